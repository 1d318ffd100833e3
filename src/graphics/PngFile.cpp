#include "graphics/ImageFormats.h"

#include <iterator>
#include <stdexcept>
#include <string>
#include <zlib.h>

namespace
{
// One deflate stream, ended however the compression goes.
class Deflater
{
public:
	Deflater()
	{
		// Level 9 with a small 1 KiB window and little memory: screenshots are mostly
		// flat colour, which the "Up" filter turns into long runs of zeros.
		ready = deflateInit2(&stream, 9, Z_DEFLATED, 10, 1, Z_DEFAULT_STRATEGY) == Z_OK;
	}
	Deflater(const Deflater &) = delete;
	Deflater &operator=(const Deflater &) = delete;
	~Deflater()
	{
		if (ready)
			deflateEnd(&stream);
	}

	// The whole input compressed in one call; empty when zlib fails.
	std::vector<unsigned char> Compress(std::vector<unsigned char> &input)
	{
		if (!ready)
			return {};
		std::vector<unsigned char> output(deflateBound(&stream, uLong(input.size())));
		stream.next_in = input.data();
		stream.avail_in = uInt(input.size());
		stream.next_out = output.data();
		stream.avail_out = uInt(output.size());
		if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
			return {};
		output.resize(stream.total_out);
		return output;
	}

private:
	z_stream stream{};
	bool ready = false;
};

// Every PNG file begins with these bytes; the high first byte and the line ends catch a
// file mangled by a text-mode transfer.
constexpr unsigned char pngSignature[] = {137, 80, 78, 71, 13, 10, 26, 10};

struct Chunk
{
	Chunk(const std::string &chunkName, std::vector<unsigned char> chunkData)
	    : name(chunkName), data(std::move(chunkData))
	{
		if (name.size() != 4)
			throw std::runtime_error("Invalid chunk name");
	}
	std::string name;
	std::vector<unsigned char> data;
};

void PutBigEndian(std::vector<unsigned char> &bytes, uint32_t value)
{
	for (int shift = 24; shift >= 0; shift -= 8)
		bytes.push_back((value >> shift) & 0xFF);
}

std::vector<unsigned char> HeaderData(const PixelImage &image)
{
	std::vector<unsigned char> data;
	PutBigEndian(data, uint32_t(image.Width()));
	PutBigEndian(data, uint32_t(image.Height()));
	constexpr unsigned char bitDepth = 8, rgbColour = 2, deflate = 0, noFilter = 0, notInterlaced = 0;
	data.insert(data.end(), {bitDepth, rgbColour, deflate, noFilter, notInterlaced});
	return data;
}

// Every row is filtered "Up": each colour byte minus the one above it, so rows that repeat
// the one above become zeros.
std::vector<unsigned char> FilteredRows(const PixelImage &image)
{
	constexpr unsigned char upFilter = 2;
	const size_t rowSize = 3 * size_t(image.Width());
	std::vector<unsigned char> above(rowSize, 0);
	std::vector<unsigned char> row(rowSize);
	std::vector<unsigned char> filtered;
	filtered.reserve((rowSize + 1) * size_t(image.Height()));
	for (int y = 0; y < image.Height(); y++) {
		for (int x = 0; x < image.Width(); x++) {
			const Pixel pixel = image.At(x, y);
			row[3 * x] = PixelRed(pixel);
			row[3 * x + 1] = PixelGreen(pixel);
			row[3 * x + 2] = PixelBlue(pixel);
		}
		filtered.push_back(upFilter);
		for (size_t i = 0; i < rowSize; i++)
			filtered.push_back(uint8_t(row[i] - above[i]));
		std::swap(row, above);
	}
	return filtered;
}

void PutChunk(std::vector<unsigned char> &file, const Chunk &chunk)
{
	PutBigEndian(file, uint32_t(chunk.data.size()));
	const size_t nameAt = file.size();
	file.insert(file.end(), chunk.name.begin(), chunk.name.end());
	file.insert(file.end(), chunk.data.begin(), chunk.data.end());
	const uint32_t crc = ~Crc32Update(0xFFFFFFFFu, file.data() + nameAt, file.size() - nameAt);
	PutBigEndian(file, crc);
}
} // namespace

std::vector<unsigned char> ImageToPng(const PixelImage &image)
{
	std::vector<unsigned char> rows = FilteredRows(image);
	std::vector<unsigned char> compressed = Deflater().Compress(rows);
	if (compressed.empty())
		return {};
	const Chunk chunks[] = {{"IHDR", HeaderData(image)}, {"IDAT", std::move(compressed)}, {"IEND", {}}};

	std::vector<unsigned char> file(std::begin(pngSignature), std::end(pngSignature));
	for (const Chunk &chunk : chunks)
		PutChunk(file, chunk);
	return file;
}
