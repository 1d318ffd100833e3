/*
 * Decodes the bytes of a save into a GameSave. DecodeBytes picks the format by the first bytes;
 * DecodeBinary checks the header, unpacks the document and walks its BSON keys, writing settings
 * straight into the save and gathering blobs and signs in a BinaryBody. BodyReader then expands
 * the blobs into grids and particles. That waits for the end of the walk because keys may come in
 * any order and the width can depend on "partsPos". The blobs point into the unpacked document,
 * which must outlive them. Unusable data throws ParseException, while a setting of the wrong type
 * is logged and keeps its value.
 */
#include "bson/Bson.h"
#include "common/Geometry.h"
#include "common/Text.h"
#include "save/BinaryFormat.h"
#include "save/Compression.h"
#include "save/GameSave.h"
#include "save/OldElements.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/liquids/SOAP.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>

using namespace save_format;

namespace
{
constexpr std::size_t MAX_SIGN_TEXT = 45;

[[noreturn]] void Corrupt()
{
	throw ParseException(DataCorrupt, "Save data corrupt");
}

[[noreturn]] void Corrupt(const char *line)
{
	std::cerr << line;
	Corrupt();
}

// Called once a walk has ended: the loops stop on a zero type alone, so without this a damaged
// document would pass for one that simply ended.
void ThrowIfBroken(const BsonIterator &it)
{
	if (it.broken)
		Corrupt();
}

bool KeyIs(const BsonIterator &it, const char *key)
{
	return std::strcmp(it.Key(), key) == 0;
}

void WrongType(const char *key)
{
	std::fprintf(stderr, "Wrong type for %s\n", key);
}

// A blob inside the decompressed document; absent while data is null.
struct Blob
{
	// Not owned: points into the decompressed document.
	const unsigned char *data = nullptr;
	int length = 0;
	bool Present() const { return data != nullptr; }
	unsigned At(std::size_t i) const { return data[i]; }
	// Neither this nor Big24 checks the length, so callers compare it first. Bytes 34 12 (hex)
	// give 0x1234 here; Big24 puts the high byte first, so 00 01 02 gives 258.
	unsigned Low16(std::size_t i) const { return data[i] | data[i + 1] << 8; }
	unsigned Big24(std::size_t i) const { return data[i] << 16 | data[i + 1] << 8 | data[i + 2]; }
};

// What the top-level walk found.
struct BinaryBody
{
	Blob parts, partsPos, wallMap, pressMap, vxMap, vyMap, ambientMap, fanMap, soapLinks;
	std::vector<Sign> signs;
};

// Does nothing unless the iterator stands on `key`, so the walk can offer an element to one field
// after another. A value of the wrong type or subtype is logged and leaves an earlier blob in
// place, whereas an empty one clears it.
void CheckBinaryField(const BsonIterator &it, const char *key, Blob &blob)
{
	if (!KeyIs(it, key))
		return;
	const int type = it.Type();
	// A BSON binary value starts with a four-byte length and a subtype byte; with fewer than five
	// bytes left, neither may be read.
	const bool wide = it.ValueBytesAvailable() >= 5;
	const int subtype = wide ? it.BinaryType() : 0;
	const int length = wide ? it.BinaryLength() : 0;
	if (type == BSON_BINDATA && subtype == BLOB_SUBTYPE) {
		// An empty blob is no blob, and later blobs of a key replace earlier ones.
		blob.length = length;
		blob.data = length > 0 ? reinterpret_cast<const unsigned char *>(it.BinaryData()) : nullptr;
		if (length > 0)
			return;
	}
	std::fprintf(stderr, "Invalid datatype for %s: %d[%d] %d[%d] %d[%d]\n", key, type, type == BSON_BINDATA, subtype,
	             subtype == BLOB_SUBTYPE, length, length > 0);
}

void CheckBoolField(const BsonIterator &it, const char *key, bool &flag)
{
	if (!KeyIs(it, key))
		return;
	if (it.Type() == BSON_BOOL)
		flag = it.Bool() != 0;
	else
		WrongType(key);
}

void CheckIntField(const BsonIterator &it, const char *key, int &value)
{
	if (!KeyIs(it, key))
		return;
	if (it.Type() == BSON_INT)
		value = it.Int();
	else
		WrongType(key);
}

std::string StringValue(const BsonIterator &it)
{
	// A BSON string length counts the closing zero byte, hence the minus one.
	const int length = it.StringLength() - 1;
	if (length <= 0)
		return {};
	std::string text(it.String(), std::size_t(length));
	// Cuts the text at the first embedded zero byte.
	text.resize(std::strlen(text.c_str()));
	return text;
}

// Properties may come in any order, and those left out keep the zeros and empty text set here. A
// known name with the wrong type ends up in the "Unknown" branch too. The text is cleaned first
// and shortened afterwards, so the limit applies to what is kept.
Sign ReadSign(BsonIterator &members)
{
	Sign sign("", 0, 0, 0);
	for (int type = members.Next(); type; type = members.Next()) {
		if (type == BSON_STRING && KeyIs(members, "text")) {
			sign.text = CleanText(StringValue(members), true, true, true, false).substr(0, MAX_SIGN_TEXT);
		} else if (type == BSON_INT && KeyIs(members, "justification")) {
			sign.justification = members.Int();
		} else if (type == BSON_INT && KeyIs(members, "x")) {
			sign.x = members.Int();
		} else if (type == BSON_INT && KeyIs(members, "y")) {
			sign.y = members.Int();
		} else {
			std::fprintf(stderr, "Unknown sign property %s\n", members.Key());
		}
	}
	ThrowIfBroken(members);
	return sign;
}

// Appends to `signs`, so a document with two "signs" arrays yields the signs of both. Elements
// under another key are passed over silently.
void ReadSigns(BsonIterator &array, std::vector<Sign> &signs)
{
	for (int type = array.Next(); type; type = array.Next()) {
		if (!KeyIs(array, "sign"))
			continue;
		if (type != BSON_OBJECT) {
			WrongType(array.Key());
			continue;
		}
		BsonIterator members;
		array.SubIterator(&members);
		signs.push_back(ReadSign(members));
	}
	ThrowIfBroken(array);
}

// Here the key of an array element is the element's identifier and its value the id used in the
// save; entries that are not integers are dropped.
void ReadPalette(BsonIterator &array, std::vector<std::pair<std::string, int>> &palette)
{
	for (int type = array.Next(); type; type = array.Next())
		if (type == BSON_INT)
			palette.emplace_back(array.Key(), array.Int());
	ThrowIfBroken(array);
}

// Refuses a save that asks for a newer program than this one.
void CheckMinimumVersion(BsonIterator &members)
{
	// Starting at INT_MAX makes an absent or wrongly typed number count as too new: without
	// "major" the save is refused, and without "minor" it is refused when major equals
	// READABLE_MAJOR.
	int major = INT_MAX, minor = INT_MAX;
	for (int type = members.Next(); type; type = members.Next()) {
		if (type != BSON_INT)
			continue;
		if (KeyIs(members, "major"))
			major = members.Int();
		else if (KeyIs(members, "minor"))
			minor = members.Int();
		else
			WrongType("minimumVersion");
	}
	ThrowIfBroken(members);
	if (major > READABLE_MAJOR || (major == READABLE_MAJOR && minor > READABLE_MINOR))
		throw ParseException(FromNewerVersion, "Save from a newer version: Requires version " + std::to_string(major) +
		                                           "." + std::to_string(minor));
}

// Where the header's width byte holds only the low eight bits of a world wider than 255
// cells, the particle positions tell: they cover every pixel of the area.
int AreaWidth(int widthByte, int height, const Blob &partsPos)
{
	// A width of 300 is stored as 300 - 256 = 44, so 44 is tried as 300. The length must match the
	// wider area exactly, otherwise the byte is taken as it stands. The product is formed in 64
	// bits so that it cannot overflow.
	const int wide = widthByte + 256;
	if (height > 0 && wide <= XCELLS && partsPos.Present() &&
	    std::int64_t(partsPos.length) == std::int64_t(POSITION_BYTES_PER_CELL) * height * wide)
		return wide;
	return widthByte;
}

// Undoes the fixed-point storage of pressure and velocity: a little-endian 16-bit number, scaled
// down and then shifted so that negative values fit.
float DecodeAir(const Blob &blob, std::size_t i)
{
	return float(blob.Low16(i)) / AIR_SCALE - AIR_OFFSET;
}

// Reads the particle records one field at a time; every byte is checked against the
// end of "parts" before it is read.
class RecordReader
{
public:
	RecordReader(const Blob &blob) : blob(blob) {}
	std::size_t position = 0;

	bool More(std::size_t bytes) const { return position + bytes <= std::size_t(blob.length); }
	unsigned Byte()
	{
		if (!More(1))
			Corrupt();
		return blob.At(position++);
	}
	// The low byte is fetched in its own statement because C++ does not fix the order in which the
	// operands of | are evaluated, and each call moves `position`.
	unsigned Bytes2()
	{
		const unsigned b0 = Byte();
		return b0 | Byte() << 8;
	}

	// The order of these steps is the layout of a record: fields carry no tags, so reading one too
	// many or too few shifts everything after it, including later records. Temperature is the one
	// field without a presence bit. Fields that are absent keep what the caller put in `part`.
	void Read(Particle &part, unsigned fields)
	{
		// The wide form is the temperature itself; the narrow one is a signed offset from
		// ROOM_TEMPERATURE, so byte F6 (hex) means 10 degrees below it.
		if (fields & TEMPERATURE_WIDE)
			part.temp = float(Bytes2());
		else
			part.temp = float(double(static_cast<signed char>(Byte())) + ROOM_TEMPERATURE);
		if (fields & LIFE_PRESENT)
			part.life = int(fields & LIFE_WIDE ? Bytes2() : Byte());
		if (fields & TMP_PRESENT)
			part.tmp = ReadTmp(fields);
		if (fields & CTYPE_PRESENT)
			part.ctype = ReadCtype(fields);
		// Stored high byte first, unlike the two-byte fields.
		if (fields & DCOLOUR_PRESENT) {
			unsigned colour = 0;
			for (int i = 0; i < 4; i++)
				colour = colour << 8 | Byte();
			part.dcolour = colour;
		}
		if (fields & VX_PRESENT)
			part.vx = (float(Byte()) - BYTE_CENTRE) / PARTICLE_SPEED_SCALE;
		if (fields & VY_PRESENT)
			part.vy = (float(Byte()) - BYTE_CENTRE) / PARTICLE_SPEED_SCALE;
		if (fields & TMP2_PRESENT)
			part.tmp2 = int(fields & TMP2_WIDE ? Bytes2() : Byte());
		if (fields & PAVG_PRESENT) {
			part.pavg0 = float(Bytes2());
			part.pavg1 = float(Bytes2());
		}
	}

private:
	const Blob &blob;

	// The two upper bytes come in swapped order: 11 22 33 44 (hex) gives 0x33442211. TMP_WIDEST
	// counts only together with TMP_WIDE.
	int ReadTmp(unsigned fields)
	{
		unsigned tmp = Byte();
		if (fields & TMP_WIDE) {
			tmp |= Byte() << 8;
			if (fields & TMP_WIDEST) {
				tmp |= Byte() << 24;
				tmp |= Byte() << 16;
			}
		}
		return int(tmp);
	}

	// The low byte comes first and the other three follow from the highest down, so 11 22 33 44
	// (hex) gives 0x22334411.
	int ReadCtype(unsigned fields)
	{
		unsigned ctype = Byte();
		if (fields & CTYPE_WIDE) {
			ctype |= Byte() << 24;
			ctype |= Byte() << 16;
			ctype |= Byte() << 8;
		}
		return int(ctype);
	}
};

// Older versions kept some elements' state in other fields. Beyond what both readers
// convert, pistons, delays and crayons changed after the legacy formats were gone.
void ConvertFromVersion(Particle &part, int version)
{
	constexpr int PISTON_LIFE_VERSION = 86;
	constexpr int LATER_CHANGES_VERSION = 90;
	constexpr float OLD_PISTON_TEMPERATURE = 283.15f;
	switch (part.type) {
	case PT_SOAP:
		// The links come back from "soapLinks".
		part.ctype &= ~(SOAP_FORWARD | SOAP_BACKWARD);
		break;
	// The stored temperature is overwritten, not adjusted, up to version 90; `life` is touched
	// only up to 86.
	case PT_PSTN:
		if (version <= PISTON_LIFE_VERSION && part.ctype)
			part.life = 1;
		if (version <= LATER_CHANGES_VERSION)
			part.temp = OLD_PISTON_TEMPERATURE;
		break;
	case PT_DLAY:
		if (version <= LATER_CHANGES_VERSION)
			part.temp -= 1.0f;
		break;
	case PT_CRAY:
		if (version <= LATER_CHANGES_VERSION && part.tmp2) {
			// Moves tmp2 above the low byte of ctype: ctype 5 with tmp2 2 becomes 5 | 512 = 517.
			// Clearing tmp2 then completes the move.
			part.ctype |= int(unsigned(part.tmp2) << 8);
			part.tmp2 = 0;
		}
		break;
	default:
		// Reached only by types without a case above, so those four never pass through the shared
		// conversion.
		ConvertOldElement(part, version);
		break;
	}
}

// Expands the blobs into the save. The cell size is copied in the constructor, so AllocateGrids
// has to run before one is built. ReadParticles fills `slotOfRecord`, which ReadSoapLinks needs.
class BodyReader
{
public:
	BodyReader(GameSave &save, const BinaryBody &body, int version)
	    : save(save), body(body), version(version), width(save.widthCells), height(save.heightCells)
	{}

	void ReadWalls()
	{
		const Blob &walls = body.wallMap;
		if (!walls.Present())
			return;
		if (std::int64_t(walls.length) < std::int64_t(width) * height)
			Corrupt("Not enough wall data\n");
		std::size_t fan = 0;
		// Wall bytes lie row by row, but the fan speeds follow one another column by column.
		// Swapping these loops would give fans each other's speeds.
		for (int x = 0; x < width; x++) {
			for (int y = 0; y < height; y++) {
				const unsigned stored = walls.At(std::size_t(y) * std::size_t(width) + std::size_t(x));
				if (!stored)
					continue;
				int wall = ConvertOldWallNumber(int(stored));
				// Tested after conversion, so a fan stored under an old number takes its two bytes
				// as well. Skipping them would shift the speeds of later fans.
				if (wall == WALL_FAN && body.fanMap.Present()) {
					if (fan + 2 > std::size_t(body.fanMap.length))
						Corrupt("Not enough fan data\n");
					save.fanVx[y][x] = (float(body.fanMap.At(fan)) - BYTE_CENTRE) / FAN_SCALE;
					save.fanVy[y][x] = (float(body.fanMap.At(fan + 1)) - BYTE_CENTRE) / FAN_SCALE;
					fan += 2;
				}
				// Unknown wall numbers become empty cells.
				if (wall >= WALL_TYPE_COUNT)
					wall = 0;
				save.wallMap[y][x] = std::uint8_t(wall);
			}
		}
	}

	void ReadAirGrid(const Blob &blob, SaveGrid<float> &grid, const char *shortLine, bool kelvin)
	{
		if (!blob.Present())
			return;
		if (std::int64_t(blob.length) < std::int64_t(2) * width * height)
			Corrupt(shortLine);
		for (int x = 0; x < width; x++) {
			for (int y = 0; y < height; y++) {
				// Air values run down each column, two bytes apiece: with height 10, cell (1, 2)
				// is at 2 * (1 * 10 + 2) = 24.
				const std::size_t i = 2 * (std::size_t(x) * std::size_t(height) + std::size_t(y));
				grid[y][x] = kelvin ? float(blob.Low16(i)) : DecodeAir(blob, i);
			}
		}
	}

	// "partsPos" holds a particle count for each pixel, row by row, and "parts" holds the records
	// in that same order without coordinates. The position of a particle therefore comes from the
	// pixel being counted.
	void ReadParticles()
	{
		if (!body.parts.Present() || !body.partsPos.Present())
			return;
		const int pixelsW = width * CELL, pixelsH = height * CELL;
		if (std::int64_t(body.partsPos.length) < std::int64_t(pixelsW) * pixelsH * POSITION_BYTES)
			Corrupt("Not enough particle position data\n");
		Reserve(pixelsW * pixelsH);
		RecordReader records(body.parts);
		for (int y = 0; y < pixelsH; y++) {
			for (int x = 0; x < pixelsW; x++) {
				const unsigned count =
				    body.partsPos.Big24(POSITION_BYTES * (std::size_t(y) * std::size_t(pixelsW) + std::size_t(x)));
				// The count comes from the save and may be huge; ReadParticle ends the loop by
				// throwing when the records or the slots run out.
				for (unsigned n = 0; n < count; n++)
					ReadParticle(records, x, y);
			}
		}
	}

	// Each SOAP particle, in record order, has a three-byte entry: 0 for no link, otherwise the
	// partner's record number plus one. An entry of 5 thus names record 4. Both ends are set from
	// the one entry. A blob that is too short ends the work quietly and keeps the links made so
	// far.
	void ReadSoapLinks()
	{
		const Blob &links = body.soapLinks;
		if (!links.Present() || slotOfRecord.empty())
			return;
		const std::size_t records = slotOfRecord.size();
		std::size_t w = 0;
		for (std::size_t r = 0; r < records; r++) {
			const int self = slotOfRecord[r] - 1;
			if (self < 0 || save.parts[std::size_t(self)].type != PT_SOAP)
				continue;
			if (w + 3 > std::size_t(links.length))
				return;
			const unsigned target = links.Big24(w);
			// Advances before the target is judged, so that a rejected link does not shift the
			// entries of later bubbles.
			w += 3;
			if (!target || target - 1 >= records || !slotOfRecord[target - 1])
				continue;
			const int partner = slotOfRecord[target - 1] - 1;
			// A link may only join two bubbles; anything else is a stranger's slot.
			if (save.parts[std::size_t(partner)].type != PT_SOAP)
				continue;
			Particle &from = save.parts[std::size_t(self)];
			Particle &to = save.parts[std::size_t(partner)];
			from.ctype |= SOAP_FORWARD;
			from.tmp = partner;
			to.ctype |= SOAP_BACKWARD;
			to.tmp2 = self;
		}
	}

private:
	GameSave &save;
	const BinaryBody &body;
	int version;
	int width, height;
	std::vector<int> slotOfRecord; // record number -> model slot + 1

	// Room for every counted particle at once: a whole world holds 80 MB of them.
	void Reserve(int pixels)
	{
		// Stops adding once NPART is passed, and the result is capped, so exaggerated counts
		// cannot cause a huge reservation.
		std::size_t total = 0;
		for (int p = 0; p < pixels && total <= std::size_t(NPART); p++)
			total += body.partsPos.Big24(POSITION_BYTES * std::size_t(p));
		total = std::min(total, std::size_t(NPART));
		save.parts.reserve(total);
		slotOfRecord.reserve(total);
	}

	void ReadParticle(RecordReader &records, int x, int y)
	{
		const int slot = save.partsCount;
		// The shortest record has four bytes: type, two bytes of field bits and a narrow
		// temperature.
		if (slot >= NPART || !records.More(4))
			Corrupt();
		save.partsCount = slot + 1;
		const unsigned type = records.Byte();
		const unsigned fields = records.Bytes2();
		// `slotOfRecord`, `parts` and `partsCount` grow together here; the links rely on that
		// match.
		slotOfRecord.push_back(slot + 1);
		save.parts.emplace_back();
		Particle &part = save.parts.back();
		part = Particle{};
		part.type = int(type);
		part.x = float(x);
		part.y = float(y);
		records.Read(part, fields);
		ConvertFromVersion(part, version);
	}
};

struct DocumentBuffer
{
	std::unique_ptr<char[]> bytes;
	std::size_t length = 0;
};

// `size` is the output size the header claims, which the caller has already limited. `length` must
// not be below HEADER_SIZE, as the subtraction is unsigned. The buffer has one byte more for a
// closing zero, and `document.length` receives the size actually unpacked.
DocumentBuffer Decompress(const unsigned char *data, unsigned length, std::uint32_t size)
{
	DocumentBuffer document;
	try {
		document.bytes.reset(new char[std::size_t(size) + 1]);
	} catch (const std::bad_alloc &) {
		throw ParseException(AllocationFailed, "Unable to allocate memory");
	}
	document.bytes[size] = 0;
	if (DecompressBzip2(reinterpret_cast<const char *>(data + HEADER_SIZE), length - HEADER_SIZE, document.bytes.get(),
	                    size, document.length) != 0)
		throw ParseException(DataCorrupt, "Unable to decompress");
	return document;
}
} // namespace

// Installed as the BSON hook so that errors found there reach callers as the same exception type
// as other damage.
void ThrowBsonParseError(const char *)
{
	throw ParseException(DataCorrupt, "BSON error when parsing save");
}

void GameSave::DecodeBytes(const unsigned char *data, int length)
{
	// Guarantees that the header bytes read by DecodeBinary, up to data[11], exist.
	if (length < 16)
		throw ParseException(DataCorrupt, "No data");
	if ((data[0] == 'f' && data[1] == 'u' && data[2] == 'C') || (data[0] == 'Z' && data[1] == 'V' && data[2] == 'v')) {
		DecodeLegacy(data, length);
		return;
	}
	if (data[0] == MAGIC[0] && data[1] == MAGIC[1] && data[2] == MAGIC[2]) {
		// Three matching bytes with a different fourth are taken as a later format, not as damage.
		if (data[3] != MAGIC[3])
			throw ParseException(FromNewerVersion, "Save format from newer version");
		DecodeBinary(data, unsigned(length));
		return;
	}
	std::cerr << "Got Magic number '" << char(data[0]) << char(data[1]) << char(data[2]) << "'" << std::endl;
	throw ParseException(DataCorrupt, "Invalid save format");
}

void GameSave::DecodeBinary(const unsigned char *data, unsigned length)
{
	const int version = data[4];
	// A higher version is only noted and reading goes on; what refuses a save as too new is its
	// "minimumVersion".
	if (version > VERSION)
		newerVersion = true;
	if (data[5] > CELL_SIZE)
		throw ParseException(SizeRefused, "Incorrect CELL size");
	const int height = data[7];
	if (height > YCELLS)
		throw ParseException(SizeRefused, "Save too large");
	// Little-endian. The cast keeps a top byte of 128 or more from being shifted into the sign bit
	// of an int.
	const std::uint32_t size = data[8] | data[9] << 8 | data[10] << 16 | std::uint32_t(data[11]) << 24;
	if (size > MAX_DOCUMENT_SIZE)
		throw ParseException(SizeRefused, "Save data too large, refusing");
	// Must stay alive until the function ends, since the blobs in `body` point into it.
	const DocumentBuffer document = Decompress(data, length, size);
	SetBsonErrorHook(ThrowBsonParseError);

	BsonBuffer view;
	view.InitFromDataSized(document.bytes.get(), int(document.length));
	BsonIterator it;
	it.Init(&view);
	BinaryBody body;
	for (int type = it.Next(); type; type = it.Next()) {
		CheckBinaryField(it, "parts", body.parts);
		CheckBinaryField(it, "partsPos", body.partsPos);
		CheckBinaryField(it, "wallMap", body.wallMap);
		CheckBinaryField(it, "pressMap", body.pressMap);
		CheckBinaryField(it, "vxMap", body.vxMap);
		CheckBinaryField(it, "vyMap", body.vyMap);
		CheckBinaryField(it, "ambientMap", body.ambientMap);
		CheckBinaryField(it, "fanMap", body.fanMap);
		CheckBinaryField(it, "soapLinks", body.soapLinks);
		CheckBoolField(it, "legacyEnable", legacyEnable);
		CheckBoolField(it, "gravityEnable", gravityEnable);
		CheckBoolField(it, "aheat_enable", aheatEnable);
		CheckBoolField(it, "waterEEnabled", waterEEnabled);
		CheckBoolField(it, "paused", paused);
		CheckIntField(it, "gravityMode", gravityMode);
		CheckIntField(it, "airMode", airMode);
		CheckIntField(it, "edgeMode", edgeMode);
		BsonIterator sub;
		if (KeyIs(it, "signs")) {
			if (type == BSON_ARRAY) {
				it.SubIterator(&sub);
				ReadSigns(sub, body.signs);
			} else {
				WrongType("signs");
			}
		} else if (KeyIs(it, "palette")) {
			// Cleared before the type is looked at, so the last "palette" replaces earlier ones,
			// even when it is not an array.
			palette.clear();
			if (type == BSON_ARRAY) {
				it.SubIterator(&sub);
				ReadPalette(sub, palette);
			}
		} else if (KeyIs(it, "minimumVersion")) {
			if (type == BSON_OBJECT) {
				it.SubIterator(&sub);
				CheckMinimumVersion(sub);
			} else {
				WrongType("minimumVersion");
			}
		} else if (KeyIs(it, "authors")) {
			if (type == BSON_OBJECT) {
				authors = Json::Value();
				it.SubIterator(&sub);
				AuthorsFromBson(sub, authors, 0);
			} else {
				WrongType("authors");
			}
		}
	}
	ThrowIfBroken(it);

	AllocateGrids(AreaWidth(data[6], height, body.partsPos), height);
	BodyReader reader(*this, body, version);
	reader.ReadWalls();
	reader.ReadAirGrid(body.pressMap, pressMap, "Not enough pressure data\n", false);
	reader.ReadAirGrid(body.vxMap, vxMap, "Not enough vx data\n", false);
	reader.ReadAirGrid(body.vyMap, vyMap, "Not enough vy data\n", false);
	if (body.ambientMap.Present()) {
		reader.ReadAirGrid(body.ambientMap, ambientMap, "Not enough ambient data\n", true);
		// Set only here, which lets loading tell a save without ambient heat from one whose map
		// was read.
		hasAmbientMap = true;
	}
	// Links are resolved through the slots and types of finished particles, so this call comes
	// first.
	reader.ReadParticles();
	reader.ReadSoapLinks();
	for (Sign &sign : body.signs) {
		if (signs.size() >= MAXSIGNS)
			break;
		signs.push_back(std::move(sign));
	}
}
