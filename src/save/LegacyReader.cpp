/*
 * Reads a save in either old format into a GameSave. DecodeLegacy checks the header, sizes the
 * grids, decompresses the body and hands it to LegacyReader, which walks it once from front to
 * back. Sections carry no lengths or markers: how many bytes one takes follows from the version,
 * the area, and the walls and types read before it, so the order of reads is the format itself.
 * The raw wall and type bytes are therefore kept beside the converted ones. Failures travel as
 * ParseException.
 */
#include "common/Geometry.h"
#include "common/Text.h"
#include "save/BinaryFormat.h"
#include "save/Compression.h"
#include "save/GameSave.h"
#include "save/OldElements.h"
#include "simulation/Helpers.h"
#include "simulation/Tables.h"
#include "simulation/elements/Element.h"
#include "simulation/elements/ElementList.h"

#include <cmath>
#include <memory>
#include <new>
#include <string>

// The two formats saves had before the binary one: "fuC" and "ZVv", the same layout
// except for how temperatures are stored from version 42 on. The body grows section by
// section with the version byte; every version from 0 to 92 must still open.

namespace
{
constexpr int NEWEST_VERSION = 92;
constexpr int MAX_BODY_SIZE = 0x0C800000;
constexpr std::size_t MAX_SIGN_TEXT = 45;
constexpr int LONGEST_SIGN_TEXT = 254;
// Saved types of version 47 and before that became diamond walls.
constexpr int OLD_DIAMOND = 147;
constexpr int OLD_DIAMOND_DUST = 127;
// What the first saves stored for an empty cell in versions 44..70.
constexpr int OLD_EMPTY_WALL = 126;
constexpr int OLD_FAN_WALL = 4;
constexpr int OLD_FAN_WALL_LATER = 127;

enum class Magic
{
	oneByteHeat, // "fuC"
	twoByteHeat, // "ZVv"
};

[[noreturn]] void Fail(int code, const std::string &message)
{
	throw ParseException(code, message);
}

// Default temperatures of the built-in elements, read once. Ids beyond the built-in ones
// get the freezing point, as elements without a temperature of their own do.
float DefaultTemperature(int type)
{
	static const std::vector<float> temperatures = [] {
		std::vector<float> list;
		for (const Element &element : BuildElementList())
			list.push_back(element.Temperature);
		return list;
	}();
	if (type >= 0 && std::size_t(type) < temperatures.size())
		return temperatures[std::size_t(type)];
	return 273.15f;
}

const std::vector<int> &LifeTypes()
{
	static const std::vector<int> types = CopyLifeTypeTable();
	return types;
}

const std::vector<LifeRuleRow> &LifeRules()
{
	static const std::vector<LifeRuleRow> rules = CopyLifeRuleTable();
	return rules;
}

// The variant whose old element number this is, or -1.
int LifeVariantOf(int oldType)
{
	const std::vector<int> &types = LifeTypes();
	for (std::size_t k = 0; k < types.size(); k++)
		if (types[k] == oldType)
			return int(k);
	return -1;
}

// Sequential reads of the decompressed body; running out names the section.
class Body
{
public:
	Body(const unsigned char *data, std::size_t length) : data(data), length(length) {}
	std::size_t position = 0;

	bool Has(std::size_t bytes) const { return position + bytes <= length; }
	bool AtEnd() const { return position >= length; }
	void Require(std::size_t bytes, int section) const
	{
		if (!Has(bytes))
			Fail(DataCorrupt, "Not enough data in section " + std::to_string(section));
	}
	unsigned Byte(int section)
	{
		Require(1, section);
		return data[position++];
	}
	unsigned BigEndian16(int section)
	{
		// The first byte needs its own statement, as C++ leaves open in which order the operands
		// of | are evaluated.
		const unsigned high = Byte(section);
		return high << 8 | Byte(section);
	}
	unsigned LittleEndian16(int section)
	{
		const unsigned low = Byte(section);
		return low | Byte(section) << 8;
	}
	std::string Text(std::size_t bytes, int section)
	{
		Require(bytes, section);
		std::string text(reinterpret_cast<const char *>(data + position), bytes);
		position += bytes;
		return text;
	}

private:
	const unsigned char *data;
	std::size_t length;
};

// The values show up in the exception text: a body ending among the signs gives "Not enough data
// in section 12".
enum Section
{
	SECTION_WALLS = 1,
	SECTION_FAN_X,
	SECTION_FAN_Y,
	SECTION_TYPES,
	SECTION_VELOCITY,
	SECTION_LIFE,
	SECTION_TMP,
	SECTION_TMP2,
	SECTION_DECORATION,
	SECTION_TEMPERATURE,
	SECTION_CTYPE,
	SECTION_SIGNS,
};

// Numbers 1 to 8 are mirrored first, so below version 44 a stored 4 ends as 5, which is WALL_FAN;
// from version 44 on the shared conversion follows. Results beyond today's wall types become 0.
int ConvertWall(int saved, int version)
{
	static constexpr int firstNumbering[] = {0, 8, 7, 6, 5, 4, 3, 2, 1};
	int wall = saved >= 1 && saved <= 8 ? firstNumbering[saved] : saved;
	if (version >= 44)
		wall = save_format::ConvertOldWallNumber(wall);
	return wall >= save_format::WALL_TYPE_COUNT ? 0 : wall;
}

// Tells whether the ctype section has a byte for this particle. Nothing in the section marks its
// owner, so a wrong answer for one element would shift the later ctypes and the signs after them.
bool SavedCtypeStored(int savedType, int version)
{
	switch (savedType) {
	case PT_CLNE:
		return true;
	case PT_SPRK:
		return version >= 21;
	case PT_LAVA:
		return version >= 34;
	case PT_PCLN:
	case PT_PIPE:
		return version >= 43;
	case PT_BCLN:
		return version >= 44;
	case PT_LIFE:
		return version >= 51;
	case PT_PBCN:
		return version >= 52;
	case PT_WIRE:
		return version >= 55;
	case PT_STOR:
		return version >= 59;
	case PT_CONV:
		return version >= 60;
	default:
		return false;
	}
}

class LegacyReader
{
public:
	// Width and height are copied from the save here, so AllocateGrids must have run before.
	LegacyReader(GameSave &save, Body &body, int version, Magic magic, bool heatData)
	    : save(save), body(body), version(version), magic(magic), heatData(heatData), width(save.widthCells),
	      height(save.heightCells)
	{}

	void Read()
	{
		ReadWalls();
		ReadFans();
		ReadTypes();
		ReadVelocities();
		ReadLives();
		if (version >= 44)
			ReadTmps();
		if (version >= 53)
			ReadTmp2s();
		if (version >= 49)
			ReadDecorations();
		ReadTemperatures();
		ReadCtypesAndFixUps();
		if (!body.AtEnd())
			ReadSigns();
	}

private:
	GameSave &save;
	Body &body;
	int version;
	Magic magic;
	bool heatData;
	int width, height;
	std::vector<std::uint8_t> savedWalls;
	std::vector<int> savedTypes; // by slot, before conversion

	Particle &Part(int i) { return save.parts[std::size_t(i)]; }
	int Count() const { return save.partsCount; }

	void ReadWalls()
	{
		savedWalls.assign(std::size_t(width) * std::size_t(height), 0);
		for (int y = 0; y < height; y++) {
			for (int x = 0; x < width; x++) {
				const int saved = int(body.Byte(SECTION_WALLS));
				// The fan sections are laid out by these raw bytes, which wallMap no longer shows.
				savedWalls[std::size_t(y) * std::size_t(width) + std::size_t(x)] = std::uint8_t(saved);
				if (!saved || (version >= 44 && version <= 70 && saved == OLD_EMPTY_WALL))
					continue;
				save.wallMap[y][x] = std::uint8_t(ConvertWall(saved, version));
			}
		}
	}

	bool HoldsFanBytes(int x, int y) const
	{
		const int saved = savedWalls[std::size_t(y) * std::size_t(width) + std::size_t(x)];
		return saved == OLD_FAN_WALL || (version >= 44 && saved == OLD_FAN_WALL_LATER);
	}

	// One byte per fan cell and none for other cells: 127 stands for 0, and 191 gives (191 - 127)
	// / 64 = 1.
	void ReadFanComponent(SaveGrid<float> &grid, int section)
	{
		for (int y = 0; y < height; y++)
			for (int x = 0; x < width; x++)
				if (HoldsFanBytes(x, y))
					grid[y][x] = (float(body.Byte(section)) - 127.0f) / 64.0f;
	}

	void ReadFans()
	{
		ReadFanComponent(save.fanVx, SECTION_FAN_X);
		ReadFanComponent(save.fanVy, SECTION_FAN_Y);
	}

	// One byte per pixel, row by row, 0 for an empty one. The order of creation becomes the slot
	// order, which the later per-particle sections follow.
	void ReadTypes()
	{
		for (int y = 0; y < height * CELL; y++) {
			for (int x = 0; x < width * CELL; x++) {
				const int type = int(body.Byte(SECTION_TYPES));
				if (type)
					CreateParticle(type, x, y);
			}
		}
	}

	void CreateParticle(int type, int x, int y)
	{
		Particle part{};
		part.type = type;
		part.x = float(x);
		part.y = float(y);
		// Starting values for fields the body may not supply. From version 44 on ReadTmps
		// overwrites the 50, while the ctypes set here stay, as SavedCtypeStored is false for
		// these types.
		switch (type) {
		case PT_PHOT:
			part.ctype = 0x3FFFFFFF;
			break;
		case PT_COAL:
		case PT_FUSE:
			part.tmp = 50;
			break;
		case PT_BIZR:
		case PT_BIZRG:
		case PT_BIZRS:
			part.ctype = 0x47FFFF;
			break;
		default:
			break;
		}
		save.parts.push_back(part);
		savedTypes.push_back(type);
		save.partsCount = int(save.parts.size());
	}

	void ReadVelocities()
	{
		for (int i = 0; i < Count(); i++) {
			Part(i).vx = (float(body.Byte(SECTION_VELOCITY)) - 127.0f) / 16.0f;
			Part(i).vy = (float(body.Byte(SECTION_VELOCITY)) - 127.0f) / 16.0f;
		}
	}

	void ReadLives()
	{
		// Before version 44 life took one byte in steps of 4: 25 reads as 100, and 1020 is the
		// most.
		for (int i = 0; i < Count(); i++)
			Part(i).life = version >= 44 ? int(body.BigEndian16(SECTION_LIFE)) : int(body.Byte(SECTION_LIFE)) * 4;
	}

	void ReadTmps()
	{
		for (int i = 0; i < Count(); i++) {
			Particle &part = Part(i);
			part.tmp = int(body.BigEndian16(SECTION_TMP));
			// Two-state Life variants of these versions start alive.
			if (version <= 52 && !part.tmp) {
				const int k = LifeVariantOf(part.type);
				// Rule rows are shifted by one against the type table: variant k has row k + 1.
				if (k >= 0 && LifeRules()[std::size_t(k) + 1][LIFE_RULE_STATES] == 2)
					part.tmp = 1;
			}
			if ((version == 51 || version == 52) && part.type == PT_PBCN) {
				part.tmp2 = part.tmp;
				part.tmp = 0;
			}
		}
	}

	void ReadTmp2s()
	{
		for (int i = 0; i < Count(); i++) {
			// The byte exists just for these stored types; reading one for another particle would
			// misalign the rest of the body.
			const int saved = savedTypes[std::size_t(i)];
			if (saved == PT_PBCN || (saved == PT_TRON && version >= 77))
				Part(i).tmp2 = int(body.Byte(SECTION_TMP2));
		}
	}

	void ReadDecorations()
	{
		// Colours lie in planes: the top bytes of all particles come first, then the next lower
		// ones. The bytes 0xFF, 0x10, 0x20 and 0x30 of one particle, each Count() apart, give
		// 0xFF102030.
		for (int shift : {24, 16, 8, 0})
			for (int i = 0; i < Count(); i++)
				Part(i).dcolour |= body.Byte(SECTION_DECORATION) << shift;
	}

	void ReadTemperatures()
	{
		// heatData is false just for some saves of versions 34 to 43, and versions up to 33 have
		// no such section. Nothing is read in either case; defaults go by the type as saved,
		// because retyping happens in the next pass.
		if (!heatData || version < 34) {
			for (int i = 0; i < Count(); i++)
				Part(i).temp = DefaultTemperature(Part(i).type);
			return;
		}
		for (int i = 0; i < Count(); i++) {
			Particle &part = Part(i);
			if (version < 42) {
				part.temp = float(body.Byte(SECTION_TEMPERATURE) * 14);
			} else if (magic == Magic::oneByteHeat) {
				part.temp = float(body.Byte(SECTION_TEMPERATURE) * 39);
			} else {
				const unsigned kelvin = body.BigEndian16(SECTION_TEMPERATURE);
				part.temp = part.type == PT_PUMP ? float(double(kelvin) + 0.15) : float(kelvin);
			}
		}
	}

	void ReadCtypesAndFixUps()
	{
		for (int i = 0; i < Count(); i++) {
			const int saved = savedTypes[std::size_t(i)];
			// The stored type decides, and ctype must be in place before FixUp, which may read or
			// replace it.
			if (SavedCtypeStored(saved, version))
				Part(i).ctype = int(body.Byte(SECTION_CTYPE));
			FixUp(Part(i), saved);
		}
	}

	// What later versions changed about old particles, in the order it must happen. Those
	// changes the binary format shares come last, once the type is settled.
	void FixUp(Particle &part, int saved)
	{
		if (version <= 78 && part.type == PT_SPNG && (std::fabs(part.vx) > 0 || std::fabs(part.vy) > 0))
			part.flags |= FLAG_MOVABLE;
		if (version <= 47 && (saved == OLD_DIAMOND || (saved == OLD_DIAMOND_DUST && part.life == 0))) {
			part.dcolour = 0xFF000000;
			part.type = PT_DMND;
		}
		// Up to version 50 each Life variant had an element number of its own; its index in the
		// table becomes the ctype of PT_LIFE.
		const int variant = LifeVariantOf(saved);
		if (version <= 50 && variant >= 0) {
			part.type = PT_LIFE;
			part.ctype = variant;
		} else {
			FixUpStoredTypes(part, saved);
		}
		save_format::ConvertOldElement(part, version);
	}

	void FixUpStoredTypes(Particle &part, int saved)
	{
		// The same old numbers can sit in ctype; the variant index then goes to tmp, over whatever
		// ReadTmps stored there.
		if (version <= 51 && (saved == PT_CLNE || saved == PT_PCLN || saved == PT_BCLN)) {
			const int variant = LifeVariantOf(part.ctype);
			if (variant >= 0) {
				part.ctype = PT_LIFE;
				part.tmp = variant;
			}
		}
		if (saved == PT_LCRY) {
			// Above version 66 life is just copied to tmp2. Before that, a life of 25 ends as life
			// 10, tmp2 10 and tmp 3, a life of 4 stays and sets tmp to 1, and 0 clears all three.
			if (version > 66) {
				part.tmp2 = part.life;
			} else if (part.life > 9) {
				part.life = 10;
				part.tmp2 = 10;
				part.tmp = 3;
			} else if (part.life > 0) {
				part.tmp = 1;
			} else {
				part.life = part.tmp2 = part.tmp = 0;
			}
		}
	}

	void ReadSigns()
	{
		// Signs are collected first and added afterwards: each one must parse, even those beyond
		// MAXSIGNS, which are then dropped.
		const int count = int(body.Byte(SECTION_SIGNS));
		std::vector<Sign> signs;
		for (int n = 0; n < count; n++) {
			body.Require(6, SECTION_SIGNS);
			const int x = int(body.LittleEndian16(SECTION_SIGNS));
			const int y = int(body.LittleEndian16(SECTION_SIGNS));
			const int justification = int(body.Byte(SECTION_SIGNS));
			int length = int(body.Byte(SECTION_SIGNS));
			if (length > LONGEST_SIGN_TEXT)
				length = LONGEST_SIGN_TEXT;
			const std::string text = body.Text(std::size_t(length), SECTION_SIGNS);
			signs.emplace_back(CleanText(text, true, true, true, false).substr(0, MAX_SIGN_TEXT), x, y, justification);
		}
		for (Sign &sign : signs) {
			if (save.signs.size() >= MAXSIGNS)
				break;
			save.signs.push_back(std::move(sign));
		}
	}
};

Magic MagicOf(const unsigned char *d)
{
	if (d[0] == 'f' && d[1] == 'u' && d[2] == 'C')
		return Magic::oneByteHeat;
	if (d[0] == 'Z' && d[1] == 'V' && d[2] == 'v')
		return Magic::twoByteHeat;
	Fail(DataCorrupt, "Unknown format");
}

// The flags byte's meaning grew with the versions. Returns whether heat data follows.
bool ApplyFlags(GameSave &save, int flags, int version)
{
	if (version <= 33) {
		save.legacyEnable = true;
		return true;
	}
	// In these versions the byte is a value, not a set of bits: 0 and 1 set legacyEnable, others
	// leave it alone and announce a body without temperatures.
	if (version <= 43) {
		if (flags != 0 && flags != 1)
			return false;
		save.legacyEnable = flags == 1;
		return true;
	}
	// From version 44 on the byte is a set of bits: in version 49, 0x96 means paused, gravity mode
	// 1, air mode 1 and gravity enabled.
	save.legacyEnable = flags & 0x01;
	save.paused = flags & 0x02;
	if (version >= 46) {
		save.gravityMode = (flags >> 2) & 0x03;
		save.airMode = (flags >> 4) & 0x07;
	}
	if (version >= 49)
		save.gravityEnable = flags & 0x80;
	return true;
}
} // namespace

void GameSave::DecodeLegacy(const unsigned char *d, int n)
{
	// The header takes 12 bytes, so this asks for at least 4 bytes of compressed data too.
	if (n < 16)
		Fail(DataCorrupt, "No save data");
	const Magic magic = MagicOf(d);
	const int version = d[4];
	if (version > NEWEST_VERSION)
		Fail(FromNewerVersion, "Save from newer version");
	const bool heatData = ApplyFlags(*this, d[3], version);
	const int width = d[6], height = d[7];
	if (d[5] != CELL || height > YCELLS)
		Fail(SizeRefused, "Save too large");
	const int bodySize =
	    int(std::uint32_t(d[8]) | std::uint32_t(d[9]) << 8 | std::uint32_t(d[10]) << 16 | std::uint32_t(d[11]) << 24);
	if (bodySize == 0 || bodySize > MAX_BODY_SIZE)
		Fail(SizeRefused, "Save data too large");
	std::unique_ptr<unsigned char[]> body;
	// A size with its top bit set has turned negative and passed the test above; nothing is
	// allocated for it, so it ends at the null check like a failed allocation.
	if (bodySize > 0)
		body.reset(new (std::nothrow) unsigned char[std::size_t(bodySize)]);
	if (!body)
		Fail(DataCorrupt, "Cannot allocate memory");
	AllocateGrids(width, height);
	std::size_t produced = 0;
	const int result = DecompressBzip2(reinterpret_cast<const char *>(d + 12), std::size_t(n - 12),
	                                   reinterpret_cast<char *>(body.get()), std::size_t(bodySize), produced);
	if (result != 0)
		Fail(DataCorrupt, "Cannot decompress: " + std::to_string(result));
	// The walls alone need one byte per cell; shortages further on are reported by Body, section
	// by section.
	if (produced < std::size_t(width) * std::size_t(height))
		Fail(DataCorrupt, "Save data corrupt (missing data)");
	if (version <= 45)
		gravityMode = airMode = 0;
	// Bounded by the bytes produced, not by bodySize: the rest of the buffer was never
	// initialised. The reader borrows the buffer, so body must outlive it.
	Body reader(body.get(), produced);
	LegacyReader(*this, reader, version, magic, heatData).Read();
}
