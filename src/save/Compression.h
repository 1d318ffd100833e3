#pragma once

#include <cstddef>

// One-shot bzip2, as every save has been stored: block size 9, default work factor,
// decompression in the fast mode. Both return the library's result code (0 is success)
// and store the bytes produced in `produced`; neither writes beyond `capacity`.
int CompressBzip2(const char *source, std::size_t length, char *target, std::size_t capacity, std::size_t &produced);
int DecompressBzip2(const char *source, std::size_t length, char *target, std::size_t capacity, std::size_t &produced);
