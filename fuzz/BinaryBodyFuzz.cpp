#include "FuzzWorld.h"

#include <cstdint>

// The body of a binary save: the input's first four bytes give the version, cell size,
// width and height of the header; the rest is the document, compressed here.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	if (size < 4)
		return 0;
	const unsigned char header[8] = {'O', 'Z', 'V', '1', data[0], data[1], data[2], data[3]};
	fuzz_world::ReadLoadAndRun(fuzz_world::File(header, data + 4, size - 4));
	return 0;
}
