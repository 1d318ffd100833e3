/*
 * Turns a decoded GameSave into the binary save: a BSON document, compressed with bzip2 behind a
 * short header. GameSave::EncodeBinary drives the work: GridBlobs packs the cell grids, PixelIndex
 * groups the particles by pixel, and RecordWriter turns each indexed particle into a record of
 * variable length. The records, the counts per pixel and the SOAP links fit together only because
 * all three follow the order of PixelIndex::ForEach. The Append functions then fill the document,
 * and Compress produces the bytes handed to the caller.
 */
#include "bson/Bson.h"
#include "common/Geometry.h"
#include "save/BinaryFormat.h"
#include "save/Compression.h"
#include "save/GameSave.h"
#include "simulation/Helpers.h"
#include "simulation/elements/ElementList.h"
#include "simulation/elements/liquids/SOAP.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iostream>
#include <new>

using namespace save_format;

namespace
{
using Bytes = std::vector<unsigned char>;

// Low byte first, and bits above the sixteenth are dropped: 0x1234 becomes 0x34, 0x12.
void PutLow16(Bytes &out, int value)
{
	out.push_back(std::uint8_t(value & 0xFF));
	out.push_back(std::uint8_t((value >> 8) & 0xFF));
}

// Converting NaN to int is undefined, so it becomes zero here. Infinities pass through and are
// left to the clamp in EncodeAir.
float Finite(float value)
{
	return std::isnan(value) ? 0.0f : value;
}

int EncodeAir(float v)
{
	return int((Clamp(Finite(v), -AIR_LIMIT, AIR_LIMIT) + AIR_OFFSET) * AIR_SCALE);
}

// Kelvin, rounded; the format has no room below absolute zero.
int EncodeAmbient(float kelvin)
{
	const int n = SaturateToInt(double(kelvin) + 0.5);
	return n < 0 ? 0 : n;
}

// The 127.5 puts zero in the middle of the byte's range. A value beyond either end sticks at 0 or
// 255 instead of wrapping round.
std::uint8_t EncodeScaledByte(float v, float scale)
{
	return std::uint8_t(Clamp(SaturateToInt(double(v) * scale + 127.5), 0, 255));
}

struct Version
{
	int major, minor;
	// Compares major first and minor only on a tie, and never lowers the version, so particles may
	// come in any order: 90.2 raised to 91.5 stays 91.5 when 91.4 is asked for later.
	void RaiseTo(int newMajor, int newMinor)
	{
		if (newMajor > major || (newMajor == major && newMinor > minor)) {
			major = newMajor;
			minor = newMinor;
		}
	}
};

// The cell grids as the document stores them: walls row by row, everything else column
// by column, fans only for fan cells.
struct GridBlobs
{
	Bytes walls, fans, pressure, velocityX, velocityY, ambient;
	bool anyWall = false;

	explicit GridBlobs(const GameSave &save)
	{
		const int w = save.widthCells, h = save.heightCells;
		// AddCell stores walls by index, so this blob needs its full size beforehand. The others
		// grow by appending and get their column order from the loops below, with x outermost.
		walls.assign(std::size_t(w) * std::size_t(h), 0);
		for (Bytes *blob : {&pressure, &velocityX, &velocityY, &ambient})
			blob->reserve(std::size_t(w) * std::size_t(h) * 2);
		for (int x = 0; x < w; x++)
			for (int y = 0; y < h; y++)
				AddCell(save, x, y);
		// An empty blob tells EncodeBinary to leave the "wallMap" key out.
		if (!anyWall)
			walls.clear();
	}

	void AddCell(const GameSave &save, int x, int y)
	{
		const std::uint8_t wall = save.wallMap[y][x];
		walls[std::size_t(y) * std::size_t(save.widthCells) + std::size_t(x)] = wall;
		PutLow16(pressure, EncodeAir(save.pressMap[y][x]));
		PutLow16(velocityX, EncodeAir(save.vxMap[y][x]));
		PutLow16(velocityY, EncodeAir(save.vyMap[y][x]));
		PutLow16(ambient, EncodeAmbient(save.ambientMap[y][x]));
		anyWall |= wall != 0;
		// The pair carries no position of its own: it belongs to the next fan cell in column
		// order, so it can only be matched up by walking the wall map that way.
		if (wall == WALL_FAN) {
			fans.push_back(EncodeScaledByte(save.fanVx[y][x], FAN_SCALE));
			fans.push_back(EncodeScaledByte(save.fanVy[y][x], FAN_SCALE));
		}
	}
};

// The particles by pixel, each pixel's in ascending slot order.
struct PixelIndex
{
	int width, height; // pixels
	// Per pixel, a linked list threaded through the slots, with -1 for "none". If slots 3 and 7
	// share a pixel, first is 3, next[3] is 7, last is 7, next[7] stays -1 and count is 2. Keeping
	// last makes each Add constant time and preserves slot order.
	std::vector<int> first, last, count, next;

	// Members are initialised in the order they are declared: last and count take their size from
	// first, which needs width and height.
	explicit PixelIndex(const GameSave &save)
	    : width(save.widthCells * CELL), height(save.heightCells * CELL),
	      first(std::size_t(width) * std::size_t(height), -1), last(first.size(), -1), count(first.size(), 0),
	      next(std::size_t(save.SlotsInUse()), -1)
	{
		for (int i = 0; i < save.SlotsInUse(); i++)
			Add(save.parts[i], i);
	}

	// Particles of no valid element or outside the area cannot be written; they are left out.
	void Add(const Particle &part, int i)
	{
		if (!IsElementId(part.type))
			return;
		const int x = PixelOf(part.x), y = PixelOf(part.y);
		if (x < 0 || x >= width || y < 0 || y >= height)
			return;
		const std::size_t p = std::size_t(y) * std::size_t(width) + std::size_t(x);
		if (first[p] < 0)
			first[p] = i;
		else
			next[std::size_t(last[p])] = i;
		last[p] = i;
		count[p]++;
	}

	// Goes through the pixels row by row, the same order in which Positions lists its counts.
	template<class F> void ForEach(F &&visit) const
	{
		for (std::size_t p = 0; p < first.size(); p++)
			for (int i = first[p]; i >= 0; i = next[std::size_t(i)])
				visit(i);
	}

	// Three bytes for each pixel, high byte first, empty pixels included: a count of 258 gives 0,
	// 1, 2. Since no record states its pixel, these counts are what assigns the records to places.
	Bytes Positions() const
	{
		Bytes out;
		out.reserve(count.size() * 3);
		for (int n : count) {
			out.push_back(std::uint8_t(n >> 16));
			out.push_back(std::uint8_t(n >> 8));
			out.push_back(std::uint8_t(n));
		}
		return out;
	}
};

class RecordWriter
{
public:
	Bytes records;

	// Appends one record: the type byte, two bytes of field flags, then the fields. The flags are
	// known only after the fields are out, so their places are filled with zeros and patched at
	// the end, by index because appending may move the storage. The order of the Put calls is the
	// byte order of the record.
	void Write(const Particle &part)
	{
		out = &records;
		const std::size_t start = records.size();
		records.push_back(std::uint8_t(part.type));
		records.push_back(0);
		records.push_back(0);
		unsigned fields = 0;
		fields |= PutTemperature(part.temp);
		fields |= PutLife(part.life);
		fields |= PutTmp(part.tmp);
		fields |= PutCtype(part.ctype);
		fields |= PutDecoration(part.dcolour);
		fields |= PutVelocity(part.vx, VX_PRESENT);
		fields |= PutVelocity(part.vy, VY_PRESENT);
		fields |= PutTmp2(part.tmp2);
		fields |= PutPressureMemory(part);
		records[start + 1] = std::uint8_t(fields & 0xFF);
		records[start + 2] = std::uint8_t(fields >> 8);
	}

private:
	Bytes *out = nullptr;

	void Put(unsigned value) { out->push_back(std::uint8_t(value & 0xFF)); }

	// Near room temperature a single byte holds the whole degrees above NARROW_TEMPERATURE_BASE,
	// and no flag is set. Otherwise two bytes follow, low byte first, holding rounded Kelvin no
	// lower than 0. A temperature is thus present in every record, and the flag tells only its
	// width.
	unsigned PutTemperature(float t)
	{
		if (std::fabs(double(t) - ROOM_TEMPERATURE) < NARROW_TEMPERATURE_RANGE) {
			Put(unsigned(int(std::floor(double(t) - NARROW_TEMPERATURE_BASE))));
			return 0;
		}
		const int n = std::max(0, SaturateToInt(double(t) + 0.5));
		Put(unsigned(n));
		Put(unsigned(n >> 8));
		return TEMPERATURE_WIDE;
	}

	// Zero takes no bytes. 300 (0x012C) is written as 0x2C, 0x01 with both flags, and 70000 is
	// stored as 65535. A negative life is clamped to 0 but still takes one byte, marked as
	// present.
	unsigned PutLife(int life)
	{
		if (!life)
			return 0;
		const int n = Clamp(life, 0, 0xFFFF);
		Put(unsigned(n));
		if (n < 256)
			return LIFE_PRESENT;
		Put(unsigned(n >> 8));
		return LIFE_PRESENT | LIFE_WIDE;
	}

	// Takes no bytes, one, two or four. The widest form puts the top byte before the third:
	// 0x12345678 gives 0x78, 0x56, 0x12, 0x34. Working on the unsigned value sends negative
	// numbers to that form with all their bits.
	unsigned PutTmp(int tmp)
	{
		if (!tmp)
			return 0;
		const auto v = unsigned(tmp);
		Put(v);
		if (!(v & 0xFFFFFF00))
			return TMP_PRESENT;
		Put(v >> 8);
		if (!(v & 0xFFFF0000))
			return TMP_PRESENT | TMP_WIDE;
		Put(v >> 24);
		Put(v >> 16);
		return TMP_PRESENT | TMP_WIDE | TMP_WIDEST;
	}

	// Has no two-byte form, and after the low byte the rest goes from the top down: 0x12345678
	// gives 0x78, 0x12, 0x34, 0x56.
	unsigned PutCtype(int ctype)
	{
		if (!ctype)
			return 0;
		const auto v = unsigned(ctype);
		Put(v);
		if (!(v & 0xFFFFFF00))
			return CTYPE_PRESENT;
		Put(v >> 24);
		Put(v >> 16);
		Put(v >> 8);
		return CTYPE_PRESENT | CTYPE_WIDE;
	}

	// The top byte decides: when it is zero the colour is not stored, whatever the lower three
	// bytes hold.
	unsigned PutDecoration(unsigned colour)
	{
		if (!(colour >> 24))
			return 0;
		Put(colour >> 24);
		Put(colour >> 16);
		Put(colour >> 8);
		Put(colour);
		return DCOLOUR_PRESENT;
	}

	unsigned PutVelocity(float v, unsigned bit)
	{
		// Written as a negated "greater than" so that NaN, which fails every comparison, is
		// skipped along with the tiny speeds.
		if (!(std::fabs(v) > 0.001f))
			return 0;
		Put(EncodeScaledByte(v, PARTICLE_SPEED_SCALE));
		return bit;
	}

	unsigned PutTmp2(int tmp2)
	{
		if (!tmp2)
			return 0;
		const auto v = unsigned(tmp2);
		Put(v);
		if (!(v & 0xFF00))
			return TMP2_PRESENT;
		Put(v >> 8);
		return TMP2_PRESENT | TMP2_WIDE;
	}

	// Glass, quartz and tungsten keep the pressure they were made under here; a load
	// gives them the pressure they land in instead.
	unsigned PutPressureMemory(const Particle &part)
	{
		if (part.type == PT_GLAS || part.type == PT_QRTZ || part.type == PT_TUNG)
			return 0;
		// The two values share one flag, so if either is nonzero both are written, two bytes each.
		if (part.pavg0 == 0.0f && part.pavg1 == 0.0f)
			return 0;
		const int p0 = SaturateToInt(part.pavg0), p1 = SaturateToInt(part.pavg1);
		Put(unsigned(p0));
		Put(unsigned(p0 >> 8));
		Put(unsigned(p1));
		Put(unsigned(p1 >> 8));
		return PAVG_PRESENT;
	}
};

// Elements that older programs cannot read raise the version a reader needs.
void RaiseMinimumVersion(const Particle &part, Version &version, bool &newer)
{
	// For some elements only a nonzero field raises the version. The newer flag is set by the 92.0
	// cases alone and is never cleared here, so one such particle is enough.
	switch (part.type) {
	case PT_RPEL:
		if (part.ctype)
			version.RaiseTo(91, 4);
		break;
	case PT_NWHL:
		if (part.tmp)
			version.RaiseTo(91, 5);
		break;
	case PT_HEAC:
	case PT_SAWD:
	case PT_POLO:
	case PT_RFRG:
	case PT_RFGL:
	case PT_LSNS:
		version.RaiseTo(92, 0);
		newer = true;
		break;
	case PT_INVIS:
	case PT_FRAY:
		if (part.tmp) {
			version.RaiseTo(92, 0);
			newer = true;
		}
		break;
	default:
		break;
	}
}

void Put24(Bytes &out, int value)
{
	out.push_back(std::uint8_t(value >> 16));
	out.push_back(std::uint8_t(value >> 8));
	out.push_back(std::uint8_t(value));
}

// Each written SOAP particle's forward link as the 1-based record number of its partner,
// 0 when it has none or the partner was not written.
Bytes SoapLinks(const GameSave &save, const PixelIndex &index, const std::vector<int> &recordOf)
{
	Bytes links;
	// This needs a complete recordOf, because a partner may be written after the particle that
	// links to it. The tmp field holds the partner's slot, checked against the slots in use before
	// it serves as an index. If that slot went out as the third record, 3 is stored. Slots that
	// were left out still hold 0, which also means "no partner".
	index.ForEach([&](int i) {
		const Particle &part = save.parts[i];
		if (part.type != PT_SOAP)
			return;
		int partner = 0;
		if ((part.ctype & SOAP_FORWARD) && part.tmp >= 0 && part.tmp < save.SlotsInUse())
			partner = recordOf[std::size_t(part.tmp)];
		Put24(links, partner);
	});
	return links;
}

void AppendBlob(BsonBuffer &document, const char *key, const Bytes &blob)
{
	document.AppendBinary(key, BLOB_SUBTYPE, reinterpret_cast<const char *>(blob.data()), int(blob.size()));
}

void AppendOrigin(BsonBuffer &document)
{
	document.StartObject("origin");
	document.AppendInt("majorVersion", VERSION);
	document.AppendInt("minorVersion", MINOR_VERSION);
	document.AppendInt("buildNum", BUILD_NUMBER);
	document.AppendInt("snapshotId", SNAPSHOT_ID);
	document.AppendInt("modId", MOD_ID);
	document.AppendString("releaseType", "R");
	document.AppendString("platform", "LIN64");
	document.AppendString("builtType", "SSE2");
	document.FinishObject();
}

void AppendMinimumVersion(BsonBuffer &document, Version minimum)
{
	document.StartObject("minimumVersion");
	document.AppendInt("major", minimum.major);
	document.AppendInt("minor", minimum.minor);
	document.FinishObject();
}

void AppendModes(BsonBuffer &document, const GameSave &save)
{
	document.AppendBool("waterEEnabled", save.waterEEnabled);
	document.AppendBool("legacyEnable", save.legacyEnable);
	document.AppendBool("gravityEnable", save.gravityEnable);
	document.AppendBool("aheat_enable", save.aheatEnable);
	document.AppendBool("paused", save.paused);
	document.AppendInt("gravityMode", save.gravityMode);
	document.AppendInt("airMode", save.airMode);
	document.AppendInt("edgeMode", save.edgeMode);
}

// Keyed by element identifier, not by position: a reader maps the numbers by name.
void AppendPalette(BsonBuffer &document, const std::vector<std::pair<std::string, int>> &palette)
{
	document.StartArray("palette");
	for (const auto &[identifier, id] : palette)
		document.AppendInt(identifier.c_str(), id);
	document.FinishArray();
}

// Both far edges count as inside, so a sign at x == width is kept, whereas PixelIndex leaves out a
// particle there.
bool SignInArea(const Sign &sign, int width, int height)
{
	return !sign.text.empty() && sign.x >= 0 && sign.x <= width && sign.y >= 0 && sign.y <= height;
}

void AppendSigns(BsonBuffer &document, const std::vector<Sign> &signs, int width, int height)
{
	// The array is opened at the first sign that passes the check, so a save without one gets no
	// "signs" key.
	bool opened = false;
	for (const Sign &sign : signs) {
		if (!SignInArea(sign, width, height))
			continue;
		if (!opened)
			document.StartArray("signs");
		opened = true;
		document.StartObject("sign");
		document.AppendString("text", sign.text.c_str());
		document.AppendInt("justification", sign.justification);
		document.AppendInt("x", sign.x);
		document.AppendInt("y", sign.y);
		document.FinishObject();
	}
	if (opened)
		document.FinishArray();
}

// Owns a document being built.
struct DocumentBuilder
{
	// The destructor releases the buffer on early returns and exceptions too. Copying is barred so
	// that each Init is matched by one Destroy.
	BsonBuffer document;
	DocumentBuilder() { document.Init(); }
	~DocumentBuilder() { document.Destroy(); }
	DocumentBuilder(const DocumentBuilder &) = delete;
	DocumentBuilder &operator=(const DocumentBuilder &) = delete;
};

// The header holds the magic bytes, version, cell size, width and height in cells, then the
// uncompressed size, low byte first: 300 gives 0x2C, 0x01, 0, 0. The bzip2 data follows. A width
// of 400 keeps only its low byte, 144. The result is a copy of its own, so the document may be
// destroyed afterwards.
std::unique_ptr<unsigned char[]> Compress(const BsonBuffer &document, int widthCells, int heightCells, unsigned &length)
{
	const std::size_t size = std::size_t(document.Size());
	std::vector<char> packed(HEADER_SIZE + 2 * size);
	std::memcpy(packed.data(), MAGIC, 4);
	packed[4] = char(VERSION);
	packed[5] = char(CELL_SIZE);
	packed[6] = char(widthCells & 0xFF); // a 400-cell world reads back by its partsPos length
	packed[7] = char(heightCells & 0xFF);
	for (int i = 0; i < 4; i++)
		packed[8 + std::size_t(i)] = char((size >> (8 * i)) & 0xFF);
	std::size_t produced = 0;
	// The codec is told how much room lies behind the header. A nonzero result means failure,
	// reported as a null pointer and zero length.
	if (CompressBzip2(document.Data(), size, packed.data() + HEADER_SIZE, 2 * size, produced) != 0) {
		std::cout << "Save Error\n" << std::endl;
		length = 0;
		return nullptr;
	}
	length = unsigned(HEADER_SIZE + produced);
	auto bytes = std::make_unique<unsigned char[]>(length);
	std::memcpy(bytes.get(), packed.data(), length);
	return bytes;
}
} // namespace

std::unique_ptr<unsigned char[]> GameSave::EncodeBinary(unsigned &length)
{
	if (!decoded || widthCells < 0 || heightCells < 0 || widthCells > XCELLS || heightCells > YCELLS)
		return nullptr;
	// Whatever goes wrong in the codec comes back as an exception here, never an exit.
	SetBsonErrorHook(ThrowBsonParseError);
	try {
		const GridBlobs grids(*this);
		const PixelIndex index(*this);
		RecordWriter writer;
		writer.records.reserve(std::size_t(SlotsInUse()) * 8);
		std::vector<int> recordOf(std::size_t(SlotsInUse()), 0);
		Version minimum{90, 2};
		int written = 0, soapCount = 0;
		index.ForEach([&](int i) {
			// Numbers start at 1, leaving 0 in the slots that were not written.
			// RaiseMinimumVersion must see each particle before the minimum version goes into the
			// document, and may set the save's own newerVersion on the way.
			recordOf[std::size_t(i)] = ++written;
			writer.Write(parts[i]);
			soapCount += parts[i].type == PT_SOAP;
			RaiseMinimumVersion(parts[i], minimum, newerVersion);
		});
		const Bytes positions = index.Positions();
		const Bytes soapLinks = soapCount ? SoapLinks(*this, index, recordOf) : Bytes();

		DocumentBuilder builder;
		BsonBuffer &document = builder.document;
		AppendOrigin(document);
		AppendMinimumVersion(document, minimum);
		AppendModes(document, *this);
		if (written)
			AppendBlob(document, "parts", writer.records);
		// Written even without particles: its length, three bytes per pixel, reflects the size of
		// the world.
		AppendBlob(document, "partsPos", positions);
		if (!grids.walls.empty())
			AppendBlob(document, "wallMap", grids.walls);
		if (!grids.fans.empty())
			AppendBlob(document, "fanMap", grids.fans);
		AppendBlob(document, "pressMap", grids.pressure);
		AppendBlob(document, "vxMap", grids.velocityX);
		AppendBlob(document, "vyMap", grids.velocityY);
		// Without the grid a load would set the air to absolute zero.
		if (aheatEnable && hasAmbientMap)
			AppendBlob(document, "ambientMap", grids.ambient);
		if (soapCount)
			AppendBlob(document, "soapLinks", soapLinks);
		if (written && !palette.empty())
			AppendPalette(document, palette);
		AppendSigns(document, signs, widthCells * CELL, heightCells * CELL);
		if (authors.isObject() && authors.size()) {
			document.StartObject("authors");
			AuthorsToBson(&document, Json::Value(authors), 0);
			document.FinishObject();
		}
		if (document.Finish() != 0)
			return nullptr;
		return Compress(document, widthCells, heightCells, length);
	} catch (const std::bad_alloc &) {
		std::cout << "Save Error, out of memory\n" << std::endl;
		return nullptr;
	} catch (const std::exception &) {
		// A key that is not UTF-8, or an authors number that does not fit its type.
		return nullptr;
	}
}
