/*
 * Wraps bzip2's buffer-to-buffer calls, fitting size_t lengths into the library's unsigned ints
 * and reporting an output size only on success.
 */
#include "save/Compression.h"

#include <bzlib.h>
#include <climits>

namespace
{
constexpr int BLOCK_SIZE = 9;
constexpr int VERBOSITY = 0;
constexpr int DEFAULT_WORK_FACTOR = 0;
constexpr int FAST_MODE = 0;

// The library counts in unsigned ints; larger buffers are refused, not wrapped.
bool Countable(std::size_t length)
{
	return length <= UINT_MAX;
}
} // namespace

int CompressBzip2(const char *source, std::size_t length, char *target, std::size_t capacity, std::size_t &produced)
{
	produced = 0;
	if (!Countable(length))
		return BZ_PARAM_ERROR;
	// A capacity above UINT_MAX is understated, not refused: the library may then use less of
	// target than there is, never more.
	unsigned int out = Countable(capacity) ? unsigned(capacity) : UINT_MAX;
	// The library only reads the source, but its parameter is not const.
	const int result = BZ2_bzBuffToBuffCompress(target, &out, const_cast<char *>(source), unsigned(length), BLOCK_SIZE,
	                                            VERBOSITY, DEFAULT_WORK_FACTOR);
	// After a failure produced stays 0, whatever the call left in out.
	if (result == BZ_OK)
		produced = out;
	return result;
}

int DecompressBzip2(const char *source, std::size_t length, char *target, std::size_t capacity, std::size_t &produced)
{
	produced = 0;
	if (!Countable(length))
		return BZ_PARAM_ERROR;
	unsigned int out = Countable(capacity) ? unsigned(capacity) : UINT_MAX;
	const int result =
	    BZ2_bzBuffToBuffDecompress(target, &out, const_cast<char *>(source), unsigned(length), FAST_MODE, VERBOSITY);
	if (result == BZ_OK)
		produced = out;
	return result;
}
