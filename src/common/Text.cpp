#include "common/Text.h"

#include <sstream>

std::string IntegerToString(int number)
{
	std::ostringstream stream;
	stream << number;
	return stream.str();
}
