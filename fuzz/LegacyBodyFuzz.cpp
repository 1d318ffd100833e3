#include "FuzzWorld.h"

#include <cstdint>

// The body of a legacy save: the input's first five bytes choose the magic (by the low
// bit of the first), then give the flags, version, width and height; the rest is the body.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	if (size < 5)
		return 0;
	const bool twoByteHeat = data[0] & 1;
	const unsigned char header[8] = {std::uint8_t(twoByteHeat ? 'Z' : 'f'),
	                                 std::uint8_t(twoByteHeat ? 'V' : 'u'),
	                                 std::uint8_t(twoByteHeat ? 'v' : 'C'),
	                                 data[1],
	                                 data[2],
	                                 4,
	                                 data[3],
	                                 data[4]};
	fuzz_world::ReadLoadAndRun(fuzz_world::File(header, data + 5, size - 5));
	return 0;
}
