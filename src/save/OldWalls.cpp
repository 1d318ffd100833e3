#include "save/BinaryFormat.h"

// Before walls were numbered from 1, saves stored them as 122 and up.
int save_format::ConvertOldWallNumber(int wall)
{
	switch (wall) {
	case 122:
		return 1;
	case 123:
		return 2;
	case 124:
		return 3;
	case 125:
		return 4;
	case 127:
	case 255:
		return 5;
	case 128:
		return 6;
	case 129:
		return 7;
	case 130:
		return 0;
	case 131:
		return 8;
	case 132:
		return 9;
	case 133:
		return 10;
	case 134:
		return 11;
	case 135:
		return 12;
	case 140:
		return 13;
	case 142:
		return 14;
	case 145:
		return 15;
	default:
		return wall;
	}
}
