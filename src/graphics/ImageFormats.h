#pragma once

#include "graphics/PixelImage.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// Image files for screenshots and recordings: complete PNG (RGB, every row "Up"-filtered),
// 24-bit BMP and binary PPM files. The callers write the bytes. An empty PNG result means
// the compressor failed and no file should be written.
std::vector<unsigned char> ImageToPng(const PixelImage &image);
std::vector<unsigned char> ImageToBmp(const PixelImage &image);
std::vector<unsigned char> ImageToPpm(const PixelImage &image);

// The packed "QZi" form of an image (empty when encoding fails), and back (null when the
// bytes are refused).
std::vector<unsigned char> ImageToQZiBytes(const PixelImage &image);
std::unique_ptr<PixelImage> QZiBytesToImage(const std::vector<unsigned char> &bytes);

// The standard CRC-32 of PNG chunks and gzip trailers (reflected polynomial 0xEDB88320).
const std::array<uint32_t, 256> &Crc32Table();
// The table's update over the bytes, with no initial or final complement.
uint32_t Crc32Update(uint32_t crc, const unsigned char *bytes, size_t length);
// The complete CRC-32; 0 for a length of 0 or less.
uint32_t Crc32(const unsigned char *bytes, int length);
