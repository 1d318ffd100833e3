#pragma once

#include "bson/Bson.h"
#include "save/Compression.h"
#include "save/GameSave.h"

#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// Save files made by hand for the tests: a header and a document built element by
// element, or the document taken back out of a written file.
namespace save_files
{
using Bytes = std::vector<unsigned char>;

inline Bytes Compress(const char *data, std::size_t length)
{
	Bytes out(length * 2 + 600);
	std::size_t produced = 0;
	EXPECT_EQ(CompressBzip2(data, length, reinterpret_cast<char *>(out.data()), out.size(), produced), 0);
	out.resize(produced);
	return out;
}

struct Header
{
	unsigned char magic[4] = {'O', 'Z', 'V', '1'};
	int version = 92;
	int cellSize = 4;
	int width = 1;
	int height = 1;
};

// A binary save whose document the builder fills.
inline Bytes BinarySave(const Header &header, const std::function<void(BsonBuffer &)> &fill)
{
	BsonBuffer document;
	document.Init();
	fill(document);
	EXPECT_EQ(document.Finish(), 0);
	const int size = document.Size();
	Bytes file = {header.magic[0],
	              header.magic[1],
	              header.magic[2],
	              header.magic[3],
	              std::uint8_t(header.version),
	              std::uint8_t(header.cellSize),
	              std::uint8_t(header.width),
	              std::uint8_t(header.height),
	              std::uint8_t(size),
	              std::uint8_t(size >> 8),
	              std::uint8_t(size >> 16),
	              std::uint8_t(size >> 24)};
	const Bytes packed = Compress(document.Data(), std::size_t(size));
	file.insert(file.end(), packed.begin(), packed.end());
	document.Destroy();
	return file;
}

inline void AppendBlob(BsonBuffer &document, const char *key, const Bytes &blob)
{
	document.AppendBinary(key, 0x80, reinterpret_cast<const char *>(blob.data()), int(blob.size()));
}

// The decompressed document of a written save.
inline std::vector<char> DocumentOf(const Bytes &file)
{
	const std::size_t size = file[8] | file[9] << 8 | file[10] << 16 | std::size_t(file[11]) << 24;
	std::vector<char> document(size);
	std::size_t produced = 0;
	EXPECT_EQ(DecompressBzip2(reinterpret_cast<const char *>(file.data() + 12), file.size() - 12, document.data(), size,
	                          produced),
	          0);
	EXPECT_EQ(produced, size);
	return document;
}

// The top-level keys of a document, in order.
inline std::vector<std::string> KeysOf(std::vector<char> &document)
{
	BsonBuffer view;
	view.InitFromDataSized(document.data(), int(document.size()));
	BsonIterator it;
	it.Init(&view);
	std::vector<std::string> keys;
	while (it.Next())
		keys.emplace_back(it.Key());
	return keys;
}

// The bytes of a top-level blob, empty when absent.
inline Bytes BlobOf(std::vector<char> &document, const char *key)
{
	BsonBuffer view;
	view.InitFromDataSized(document.data(), int(document.size()));
	BsonIterator it;
	if (it.Find(&view, key) != BSON_BINDATA)
		return {};
	const auto *data = reinterpret_cast<const unsigned char *>(it.BinaryData());
	return Bytes(data, data + it.BinaryLength());
}

// Walks into a top-level document or array of a written save's document.
inline bool Enter(std::vector<char> &document, const char *key, int type, BsonIterator &members)
{
	BsonBuffer view;
	view.InitFromDataSized(document.data(), int(document.size()));
	BsonIterator it;
	if (it.Find(&view, key) != type)
		return false;
	it.SubIterator(&members);
	return true;
}

// A particle at room temperature, and a save that takes it into its next slot.
inline Particle MakeParticle(int type, float x, float y)
{
	Particle part{};
	part.type = type;
	part.x = x;
	part.y = y;
	part.temp = 295.15f;
	return part;
}

inline void AddParticle(GameSave &save, const Particle &part)
{
	save.parts.push_back(part);
	save.partsCount++;
}

// The fields that old-element conversions change, for tables of expected particles.
struct ConvertedFields
{
	int type, ctype, tmp, tmp2, life;
};

inline void ExpectFields(const Particle &part, const ConvertedFields &expected, const char *what)
{
	EXPECT_EQ(part.type, expected.type) << what;
	EXPECT_EQ(part.ctype, expected.ctype) << what;
	EXPECT_EQ(part.tmp, expected.tmp) << what;
	EXPECT_EQ(part.tmp2, expected.tmp2) << what;
	EXPECT_EQ(part.life, expected.life) << what;
}

inline Bytes Encode(GameSave &save)
{
	return save.EncodeToVector();
}

// The message and code a read of these bytes fails with; code 0 when it succeeds.
struct Failure
{
	int code = 0;
	std::string message;
};

inline Failure ReadFailure(const Bytes &file)
{
	GameSave save(0, 0);
	try {
		save.DecodeBytes(file.data(), int(file.size()));
	} catch (const ParseException &e) {
		return {e.code, e.what()};
	}
	return {};
}
} // namespace save_files
