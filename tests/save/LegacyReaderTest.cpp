#include "save/GameSave.h"
#include "save/SaveFiles.h"
#include "simulation/elements/Element.h"
#include "simulation/elements/ElementList.h"

#include <gtest/gtest.h>

using namespace save_files;

namespace
{
struct LegacyHeader
{
	const char *magic = "fuC";
	int flags = 0;
	int version = 92;
	int cellSize = 4;
	int width = 1;
	int height = 1;
};

Bytes LegacyFile(const LegacyHeader &h, const Bytes &body)
{
	Bytes file = {std::uint8_t(h.magic[0]), std::uint8_t(h.magic[1]), std::uint8_t(h.magic[2]), std::uint8_t(h.flags),
	              std::uint8_t(h.version),  std::uint8_t(h.cellSize), std::uint8_t(h.width),    std::uint8_t(h.height)};
	const int size = int(body.size());
	for (int i = 0; i < 4; i++)
		file.push_back(std::uint8_t(size >> (8 * i)));
	const Bytes packed = Compress(reinterpret_cast<const char *>(body.data()), body.size());
	file.insert(file.end(), packed.begin(), packed.end());
	return file;
}

GameSave ReadLegacy(const Bytes &file)
{
	GameSave save(0, 0);
	save.DecodeBytes(file.data(), int(file.size()));
	return save;
}

// A 1 x 1 cell body: no wall, one particle of `type` at pixel (0, 0), then `rest`
// (everything from the velocity section on).
Bytes OneParticle(int type, const Bytes &rest)
{
	Bytes body = {0};
	Bytes types(16, 0);
	types[0] = std::uint8_t(type);
	body.insert(body.end(), types.begin(), types.end());
	body.insert(body.end(), rest.begin(), rest.end());
	return body;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
	Bytes all;
	for (const Bytes &part : parts)
		all.insert(all.end(), part.begin(), part.end());
	return all;
}

// Sections 5 to 11 of one particle in a version-80 save: velocity at rest, life, tmp
// (both big-endian), a white decoration, one heat byte; no tmp2 and no ctype for these types.
Bytes Version80(int life, int tmp)
{
	return {
	    127, 127, std::uint8_t(life >> 8), std::uint8_t(life), std::uint8_t(tmp >> 8), std::uint8_t(tmp), 255, 255, 255,
	    255, 8};
}
} // namespace

TEST(LegacyReader, RefusesDamagedOrUnreadableFiles)
{
	LegacyHeader newer, cell, tall, empty, huge, negative;
	newer.version = 93;
	newer.flags = 1;
	cell.cellSize = 5;
	tall.height = 226;
	Bytes zeroLength = LegacyFile(empty, {0});
	zeroLength[8] = zeroLength[9] = zeroLength[10] = zeroLength[11] = 0;
	Bytes tooLong = LegacyFile(huge, {0});
	tooLong[8] = 1, tooLong[9] = 0, tooLong[10] = 0x80, tooLong[11] = 0x0C;
	Bytes below = LegacyFile(negative, {0});
	below[11] = 0x80;
	Bytes garbled = LegacyFile(LegacyHeader{}, {0});
	garbled[12] = 'X';
	const struct
	{
		const char *what;
		Bytes file;
		int code;
		std::string message;
	} cases[] = {
	    {"newer", LegacyFile(newer, {0}), FromNewerVersion, "Save from newer version"},
	    {"cell size", LegacyFile(cell, {0}), SizeRefused, "Save too large"},
	    {"height", LegacyFile(tall, {0}), SizeRefused, "Save too large"},
	    {"no body", zeroLength, SizeRefused, "Save data too large"},
	    {"body too long", tooLong, SizeRefused, "Save data too large"},
	    {"negative body", below, DataCorrupt, "Cannot allocate memory"},
	    {"not bzip2", garbled, DataCorrupt, "Cannot decompress: -5"},
	    {"no walls", LegacyFile(LegacyHeader{.width = 2}, {0}), DataCorrupt, "Save data corrupt (missing data)"},
	    {"types cut short", LegacyFile(LegacyHeader{}, Bytes(10, 0)), DataCorrupt, "Not enough data in section 4"},
	    {"no velocity", LegacyFile(LegacyHeader{}, OneParticle(1, {})), DataCorrupt, "Not enough data in section 5"},
	};
	for (const auto &c : cases) {
		const Failure failure = ReadFailure(c.file);
		EXPECT_EQ(failure.code, c.code) << c.what;
		EXPECT_EQ(failure.message, c.message) << c.what;
	}

	// The version is refused before the flags are applied.
	GameSave save(0, 0);
	const Bytes file = LegacyFile(newer, {0});
	EXPECT_THROW(save.DecodeLegacy(file.data(), int(file.size())), ParseException);
	EXPECT_FALSE(save.legacyEnable);
	EXPECT_EQ(ReadFailure(Bytes(15, 'f')).message, "No data");
	GameSave other(0, 0);
	try {
		const Bytes unknown(16, 'x');
		other.DecodeLegacy(unknown.data(), 16);
		ADD_FAILURE();
	} catch (const ParseException &e) {
		EXPECT_EQ(std::string(e.what()), "Unknown format");
	}
}

TEST(LegacyReader, TemperaturesByMagicAndVersion)
{
	LegacyHeader zvv{.magic = "ZVv", .version = 42}, fuc{.magic = "fuC", .version = 42};
	LegacyHeader old{.magic = "ZVv", .version = 41};
	// Version 42 lies below the tmp (44) and decoration (49) sections: velocity and life only.
	EXPECT_EQ(ReadLegacy(LegacyFile(zvv, OneParticle(PT_DUST, {127, 127, 2, 0x01, 0x2C}))).parts[0].temp, 300.0f);
	EXPECT_EQ(ReadLegacy(LegacyFile(fuc, OneParticle(PT_DUST, {127, 127, 2, 10}))).parts[0].temp, 390.0f);
	EXPECT_EQ(ReadLegacy(LegacyFile(old, OneParticle(PT_DUST, {127, 127, 2, 10}))).parts[0].temp, 140.0f);
	EXPECT_EQ(ReadLegacy(LegacyFile(zvv, OneParticle(PT_PUMP, {127, 127, 2, 0x01, 0x2C}))).parts[0].temp,
	          float(300.0 + 0.15));

	// Flags other than 0 and 1 in versions 34..43 mean no heat data: default temperatures.
	LegacyHeader noHeat{.flags = 2, .version = 40};
	const float dust = BuildElementList()[PT_DUST].Temperature;
	EXPECT_EQ(ReadLegacy(LegacyFile(noHeat, OneParticle(PT_DUST, {127, 127, 2}))).parts[0].temp, dust);
	EXPECT_EQ(ReadLegacy(LegacyFile(noHeat, OneParticle(190, {127, 127, 2}))).parts[0].temp, 273.15f);
}

TEST(LegacyReader, LifeAndTmpOnBothSidesOfVersion44)
{
	LegacyHeader v43{.flags = 1, .version = 43}, v44{.flags = 1, .version = 44};
	const GameSave older = ReadLegacy(LegacyFile(v43, OneParticle(PT_WATR, {127, 143, 5, 10})));
	EXPECT_EQ(older.parts[0].life, 20);
	EXPECT_EQ(older.parts[0].tmp, 0);
	EXPECT_EQ(older.parts[0].vy, 1.0f);
	EXPECT_TRUE(older.legacyEnable);
	const GameSave newer = ReadLegacy(LegacyFile(v44, OneParticle(PT_WATR, {127, 127, 0x01, 0x02, 0x03, 0x04, 10})));
	EXPECT_EQ(newer.parts[0].life, 0x0102);
	EXPECT_EQ(newer.parts[0].tmp, 0x0304);
	EXPECT_TRUE(newer.legacyEnable);
}

TEST(LegacyReader, WallNumbersOfEachEra)
{
	// Four cells in a row: saved walls 126, 4 (a fan: two fan bytes), 1 and 127.
	auto walls = [](int version) {
		LegacyHeader header{.version = version, .width = 4};
		const bool laterFan = version >= 44;
		Bytes body = {126, 4, 1, 127, 150};
		if (laterFan)
			body.push_back(160);
		body.push_back(100);
		if (laterFan)
			body.push_back(90);
		body.resize(body.size() + 16 * 4, 0);
		return ReadLegacy(LegacyFile(header, body));
	};
	const GameSave v60 = walls(60), v71 = walls(71), v30 = walls(30);
	for (const GameSave *save : {&v60, &v71, &v30}) {
		EXPECT_EQ(save->wallMap[0][0], 0);
		EXPECT_EQ(save->wallMap[0][1], 5);
		EXPECT_EQ(save->wallMap[0][2], 8);
	}
	EXPECT_EQ(v30.fanVx[0][1], (150.0f - 127) / 64);
	EXPECT_EQ(v30.fanVy[0][1], (100.0f - 127) / 64);
	EXPECT_EQ(v30.wallMap[0][3], 0) << "127 meant nothing before version 44";
	EXPECT_EQ(v60.wallMap[0][3], 5);
	EXPECT_EQ(v60.fanVx[0][3], (160.0f - 127) / 64);
	EXPECT_EQ(v60.fanVy[0][1], (100.0f - 127) / 64);
	EXPECT_EQ(v60.fanVy[0][3], (90.0f - 127) / 64);
}

TEST(LegacyReader, SignsOfAnEmptyArea)
{
	// Height 0: no cells, so the first byte is the sign count.
	Bytes body = {17};
	for (int n = 0; n < 17; n++) {
		const int length = n == 0 ? 255 : 1;
		body.insert(body.end(), {std::uint8_t(n), 0, 2, 1, 1, std::uint8_t(length)});
		body.insert(body.end(), std::size_t(n == 0 ? 254 : 1), 'a');
	}
	const GameSave save = ReadLegacy(LegacyFile(LegacyHeader{.width = 3, .height = 0}, body));
	ASSERT_EQ(save.signs.size(), 16u);
	EXPECT_EQ(save.signs[0].text, std::string(45, 'a')) << "254 bytes read, 45 kept";
	EXPECT_EQ(save.signs[1].x, 1) << "the next sign starts after the 254 bytes";
	EXPECT_EQ(save.signs[1].y, 258);
	EXPECT_EQ(save.signs[1].justification, 1);
	EXPECT_EQ(save.partsCount, 0);
}

TEST(LegacyReader, OldElementsBecomeTodaysOnes)
{
	LegacyHeader v80{.version = 80}, v81{.version = 81};
	const Particle firework = ReadLegacy(LegacyFile(v80, OneParticle(PT_FIRW, Version80(0, 4)))).parts[0];
	EXPECT_EQ(firework.type, PT_EMBR);
	EXPECT_EQ(firework.tmp, 1);
	EXPECT_EQ(firework.ctype, 0xFF00FF);
	EXPECT_EQ(ReadLegacy(LegacyFile(v80, OneParticle(PT_FIRW, Version80(0, 300)))).parts[0].ctype, 0xFF0000);
	EXPECT_EQ(ReadLegacy(LegacyFile(v81, OneParticle(PT_FIRW, Version80(0, 4)))).parts[0].type, PT_FIRW);
	EXPECT_EQ(firework.dcolour, 0xFFFFFFFFu);

	// Version 50: the old number of Life variant 1 becomes LIFE with that variant.
	LegacyHeader v50{.version = 50}, v51{.version = 51};
	const Bytes lifeSections = {127, 127, 0, 0, 0, 0, 0, 0, 0, 0, 10};
	const Particle life = ReadLegacy(LegacyFile(v50, OneParticle(79, lifeSections))).parts[0];
	EXPECT_EQ(life.type, PT_LIFE);
	EXPECT_EQ(life.ctype, 1);
	EXPECT_EQ(ReadLegacy(LegacyFile(v51, OneParticle(79, lifeSections))).parts[0].type, 79);

	// A clone of version 51 that stored a Life variant's old number: ctype LIFE, tmp the variant.
	const Bytes cloneSections = Concat({lifeSections, Bytes{80}});
	const Particle clone = ReadLegacy(LegacyFile(v51, OneParticle(PT_CLNE, cloneSections))).parts[0];
	EXPECT_EQ(clone.ctype, PT_LIFE);
	EXPECT_EQ(clone.tmp, 2);
}

TEST(LegacyReader, TheFlagsByteMeansMoreWithEachVersion)
{
	const Bytes noParticles(17, 0);
	const struct
	{
		int version, flags;
		bool legacy, paused;
		int gravityMode, airMode;
		bool gravity;
	} cases[] = {
	    {33, 0x00, true, false, 0, 0, false}, {34, 0x00, false, false, 0, 0, false},
	    {34, 0x01, true, false, 0, 0, false}, {43, 0x02, false, false, 0, 0, false},
	    {44, 0x03, true, true, 0, 0, false},  {45, 0xFF, true, true, 0, 0, false},
	    {46, 0xFF, true, true, 3, 7, false},  {48, 0x7C, false, false, 3, 7, false},
	    {49, 0x80, false, false, 0, 0, true},
	};
	for (const auto &c : cases) {
		const GameSave save = ReadLegacy(LegacyFile({.flags = c.flags, .version = c.version}, noParticles));
		EXPECT_EQ(save.legacyEnable, c.legacy) << c.version << " " << c.flags;
		EXPECT_EQ(save.paused, c.paused) << c.version << " " << c.flags;
		EXPECT_EQ(save.gravityMode, c.gravityMode) << c.version << " " << c.flags;
		EXPECT_EQ(save.airMode, c.airMode) << c.version << " " << c.flags;
		EXPECT_EQ(save.gravityEnable, c.gravity) << c.version << " " << c.flags;
	}
}

TEST(LegacyReader, SectionsAndFixUpsOnBothSidesOfTheirVersions)
{
	// Sections 5..11 of one "fuC" particle. From version 44: two-byte life and tmp; from 49:
	// four decoration bytes; from 42: one heat byte times 39.
	const struct
	{
		const char *what;
		int version, type;
		Bytes rest;
		ConvertedFields expected;
		unsigned flags, dcolour;
	} cases[] = {
	    {"spark ctype not yet", 20, PT_SPRK, {127, 127, 0}, {PT_SPRK, 0, 0, 0, 0}, 0, 0},
	    {"spark ctype", 21, PT_SPRK, {127, 127, 0, 5}, {PT_SPRK, 5, 0, 0, 0}, 0, 0},
	    {"beacon tmp moves to tmp2",
	     52,
	     PT_PBCN,
	     {127, 127, 0, 0, 0, 7, 0, 0, 0, 0, 10, 3},
	     {PT_PBCN, 3, 0, 7, 0},
	     0,
	     0},
	    {"beacon tmp2 byte", 53, PT_PBCN, {127, 127, 0, 0, 0, 7, 9, 0, 0, 0, 0, 10, 3}, {PT_PBCN, 3, 7, 9, 0}, 0, 0},
	    {"tron without tmp2", 76, PT_TRON, {127, 127, 0, 0, 0, 0, 0, 0, 0, 0, 10}, {PT_TRON, 0, 0, 0, 0}, 0, 0},
	    {"tron tmp2 byte", 77, PT_TRON, {127, 127, 0, 0, 0, 0, 9, 0, 0, 0, 0, 10}, {PT_TRON, 0, 0, 9, 0}, 0, 0},
	    {"old diamond", 47, 147, {127, 127, 0, 0, 0, 0, 10}, {PT_DMND, 0, 0, 0, 0}, 0, 0xFF000000},
	    {"embers by then", 48, 147, {127, 127, 0, 0, 0, 0, 10}, {147, 0, 0, 0, 0}, 0, 0},
	    {"moving sponge", 78, PT_SPNG, {143, 127, 0, 0, 0, 0, 0, 0, 0, 0, 10}, {PT_SPNG, 0, 0, 0, 0}, FLAG_MOVABLE, 0},
	    {"sponge later", 79, PT_SPNG, {143, 127, 0, 0, 0, 0, 0, 0, 0, 0, 10}, {PT_SPNG, 0, 0, 0, 0}, 0, 0},
	    {"crystal life", 66, PT_LCRY, {127, 127, 0, 12, 0, 0, 0, 0, 0, 0, 10}, {PT_LCRY, 0, 3, 10, 10}, 0, 0},
	    {"crystal later", 67, PT_LCRY, {127, 127, 0, 12, 0, 0, 0, 0, 0, 0, 10}, {PT_LCRY, 0, 0, 12, 12}, 0, 0},
	    {"filter mode", 88, PT_FILT, {127, 127, 0, 0, 0, 9, 0, 0, 0, 0, 10}, {PT_FILT, 0, 6, 0, 0}, 0, 0},
	    {"filter later", 89, PT_FILT, {127, 127, 0, 0, 0, 9, 0, 0, 0, 0, 10}, {PT_FILT, 0, 9, 0, 0}, 0, 0},
	    {"vine", 90, PT_VINE, {127, 127, 0, 0, 0, 0, 0, 0, 0, 0, 10}, {PT_VINE, 0, 1, 0, 0}, 0, 0},
	    {"vine later", 91, PT_VINE, {127, 127, 0, 0, 0, 0, 0, 0, 0, 0, 10}, {PT_VINE, 0, 0, 0, 0}, 0, 0},
	};
	for (const auto &c : cases) {
		const GameSave save = ReadLegacy(LegacyFile({.version = c.version}, OneParticle(c.type, c.rest)));
		ASSERT_EQ(save.partsCount, 1) << c.what;
		const Particle &part = save.parts[0];
		ExpectFields(part, c.expected, c.what);
		EXPECT_EQ(part.flags, c.flags) << c.what;
		EXPECT_EQ(part.dcolour, c.dcolour) << c.what;
	}
}
