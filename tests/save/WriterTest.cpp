/*
 * Encodes small saves and compares the written bytes with values worked out by hand, so that a
 * change of the format shows even if a reader would still accept it. Each test fills a GameSave in
 * memory and encodes it; DocumentOf then unpacks the document behind the 12-byte header. BlobOf
 * fetches a binary entry from it, and Enter steps into an object or array. No test here reads the
 * save back through DecodeBytes.
 */
#include "save/GameSave.h"
#include "save/SaveFiles.h"
#include "simulation/elements/ElementList.h"

#include <gtest/gtest.h>

using namespace save_files;

namespace
{
// The single record that a one-particle save writes.
Bytes RecordOf(const Particle &part)
{
	GameSave save(1, 1);
	AddParticle(save, part);
	// Kept in a named variable because BlobOf takes the document by non-const reference.
	std::vector<char> document = DocumentOf(Encode(save));
	return BlobOf(document, "parts");
}
} // namespace

TEST(SaveWriter, WritesTheHeaderAndTheDocumentInItsOrder)
{
	GameSave save(1, 1);
	Particle water = MakeParticle(PT_WATR, 0, 0);
	water.vx = 1.0f;
	AddParticle(save, water);
	const Bytes file = Encode(save);
	ASSERT_GT(file.size(), 12u);
	// After the four magic bytes come version 92, cell size 4, and the width and height in cells.
	EXPECT_EQ(Bytes(file.begin(), file.begin() + 8), (Bytes{'O', 'Z', 'V', '1', 92, 4, 1, 1}));

	std::vector<char> document = DocumentOf(file);
	EXPECT_EQ(KeysOf(document),
	          (std::vector<std::string>{"origin", "minimumVersion", "waterEEnabled", "legacyEnable", "gravityEnable",
	                                    "aheat_enable", "paused", "gravityMode", "airMode", "edgeMode", "parts",
	                                    "partsPos", "pressMap", "vxMap", "vyMap"}));
	// Type, descriptor "vx only", temperature byte 1 (295.15 - 293.65 floored), vx 1 * 16 + 127.5.
	EXPECT_EQ(BlobOf(document, "parts"), (Bytes{0x02, 0x80, 0x00, 0x01, 0x8F}));
	// Three bytes for each of the 4 x 4 pixels, holding the number of particles there, high byte
	// first. The one particle on pixel 0 therefore sets byte 2.
	Bytes positions(4 * 4 * 3, 0);
	positions[2] = 1;
	EXPECT_EQ(BlobOf(document, "partsPos"), positions);
	// Pressure 0 is (0 + 256) * 128 = 0x8000, low byte first, for each of the one cell.
	EXPECT_EQ(BlobOf(document, "pressMap"), (Bytes{0x00, 0x80}));

	BsonIterator version;
	ASSERT_TRUE(Enter(document, "minimumVersion", BSON_OBJECT, version));
	ASSERT_EQ(version.Next(), BSON_INT);
	EXPECT_EQ(version.Int(), 90);
	ASSERT_EQ(version.Next(), BSON_INT);
	EXPECT_EQ(version.Int(), 2);
}

TEST(SaveWriter, EncodesEachParticleFieldAsTheFormatSays)
{
	// Changes one thing on a dust particle whose plain record is {1, 0, 0, 1}: type, two
	// descriptor bytes and the temperature byte. Whatever differs from that in a case comes from
	// the change.
	auto with = [](auto change) {
		Particle part = MakeParticle(PT_DUST, 0, 0);
		change(part);
		return RecordOf(part);
	};
	// Low bytes mostly come first, as in life 300 = 0x012C, written 2C 01, but wider fields have
	// their own order: tmp 0x12345678 is written 78 56 12 34, and ctype 0x01020304 as 4 1 2 3.
	// Life is held to 0..65535. The one-byte temperature is signed: floor(200 - 293.65) = -94,
	// which is 0xA2.
	const struct
	{
		const char *what;
		Bytes record;
		Bytes expected;
	} cases[] = {
	    {"life 65536", with([](Particle &p) { p.life = 65536; }), {1, 0x06, 0, 1, 0xFF, 0xFF}},
	    {"life -3", with([](Particle &p) { p.life = -3; }), {1, 0x02, 0, 1, 0}},
	    {"life 300", with([](Particle &p) { p.life = 300; }), {1, 0x06, 0, 1, 0x2C, 0x01}},
	    {"tmp -1", with([](Particle &p) { p.tmp = -1; }), {1, 0x18, 0x10, 1, 0xFF, 0xFF, 0xFF, 0xFF}},
	    {"tmp 0x12345678", with([](Particle &p) { p.tmp = 0x12345678; }), {1, 0x18, 0x10, 1, 0x78, 0x56, 0x12, 0x34}},
	    {"tmp 200", with([](Particle &p) { p.tmp = 200; }), {1, 0x08, 0, 1, 200}},
	    {"ctype 5", with([](Particle &p) { p.ctype = 5; }), {1, 0x20, 0, 1, 5}},
	    {"ctype 0x01020304", with([](Particle &p) { p.ctype = 0x01020304; }), {1, 0x20, 0x02, 1, 4, 1, 2, 3}},
	    {"tmp2 65536", with([](Particle &p) { p.tmp2 = 65536; }), {1, 0x00, 0x04, 1, 0}},
	    {"tmp2 0x1234", with([](Particle &p) { p.tmp2 = 0x1234; }), {1, 0x00, 0x0C, 1, 0x34, 0x12}},
	    {"no alpha", with([](Particle &p) { p.dcolour = 0x00FF0000; }), {1, 0, 0, 1}},
	    {"dcolour", with([](Particle &p) { p.dcolour = 0x80112233; }), {1, 0x40, 0, 1, 0x80, 0x11, 0x22, 0x33}},
	    {"slow vx", with([](Particle &p) { p.vx = 0.0005f; }), {1, 0, 0, 1}},
	    {"fast vx, vy",
	     with([](Particle &p) {
		     // 10 * 16 + 127.5 = 287.5 is held to 255, and the same sum for -10 gives -32.5, held
		     // to 0.
		     p.vx = 10;
		     p.vy = -10;
	     }),
	     {1, 0x80, 0x01, 1, 0xFF, 0x00}},
	    {"295 K", with([](Particle &p) { p.temp = 295.0f; }), {1, 0, 0, 1}},
	    {"1000.4 K", with([](Particle &p) { p.temp = 1000.4f; }), {1, 0x01, 0, 0xE8, 0x03}},
	    {"below 0 K", with([](Particle &p) { p.temp = -5.0f; }), {1, 0x01, 0, 0, 0}},
	    {"cold byte", with([](Particle &p) { p.temp = 200.0f; }), {1, 0, 0, 0xA2}},
	    {"pavg",
	     with([](Particle &p) {
		     // Both values take two bytes, low byte first, with -1 as FF FF.
		     p.pavg0 = 3;
		     p.pavg1 = -1;
	     }),
	     {1, 0, 0x20, 1, 3, 0, 0xFF, 0xFF}},
	    {"glass keeps no pavg",
	     with([](Particle &p) {
		     p.type = PT_GLAS;
		     p.pavg0 = 3;
	     }),
	     {PT_GLAS, 0, 0, 1}},
	};
	for (const auto &c : cases)
		EXPECT_EQ(c.record, c.expected) << c.what;
}

TEST(SaveWriter, WallsGoByRowsAirAndFansByColumns)
{
	GameSave save(2, 3);
	for (int y = 0; y < 3; y++)
		for (int x = 0; x < 2; x++) {
			// Each cell gets its own number, so a swap of rows and columns shows in the blob.
			save.wallMap[y][x] = std::uint8_t(10 + 2 * y + x);
			save.pressMap[y][x] = float(10 * x + y);
		}
	save.wallMap[1][0] = 5; // a fan at column 0, row 1
	save.fanVx[1][0] = 1.0f;
	save.fanVy[1][0] = -1.0f;
	// Beyond the range on both sides: 300 is held to 255 and written as 0xFF80, -300 to -255 and
	// written as 0x0080.
	save.pressMap[0][0] = 300;
	save.pressMap[2][1] = -300;
	save.aheatEnable = true;
	save.hasAmbientMap = true;
	// Column 1, row 0 is the fourth value in column order, so it lands in bytes 6 and 7.
	save.ambientMap[0][1] = 295.6f;
	save.ambientMap[1][1] = -4.0f;
	std::vector<char> document = DocumentOf(Encode(save));
	EXPECT_EQ(BlobOf(document, "wallMap"), (Bytes{10, 11, 5, 13, 14, 15}));
	// 1 * 64 + 127.5 and -1 * 64 + 127.5, truncated.
	EXPECT_EQ(BlobOf(document, "fanMap"), (Bytes{191, 63}));
	// Column 0 rows 0..2, then column 1: (v + 256) * 128 for 255 (clamped), 1, 2, 10, 11, -255.
	EXPECT_EQ(BlobOf(document, "pressMap"),
	          (Bytes{0x80, 0xFF, 0x80, 0x80, 0x00, 0x81, 0x00, 0x85, 0x80, 0x85, 0x80, 0x00}));
	// 295.6 K rounds to 296 = 0x128; below absolute zero is written as 0.
	EXPECT_EQ(BlobOf(document, "ambientMap"), (Bytes{0, 0, 0, 0, 0, 0, 0x28, 0x01, 0, 0, 0, 0}));
}

TEST(SaveWriter, LeavesOutWhatIsNotThere)
{
	GameSave empty(2, 2);
	// The palette is filled but there are no particles, and then the palette is left out too.
	empty.palette.emplace_back("DEFAULT_PT_DUST", 1);
	std::vector<char> document = DocumentOf(Encode(empty));
	for (const std::string &key : KeysOf(document))
		EXPECT_TRUE(key != "parts" && key != "palette" && key != "wallMap" && key != "fanMap" && key != "ambientMap" &&
		            key != "signs" && key != "authors" && key != "soapLinks")
		    << key;
	// The position counts are written even without particles: 8 x 8 pixels of three zero bytes.
	EXPECT_EQ(BlobOf(document, "partsPos"), Bytes(8 * 8 * 3, 0));

	GameSave walls(1, 1);
	walls.wallMap[0][0] = 8;
	document = DocumentOf(Encode(walls));
	// Braces make this a single byte of value 8, while the parentheses above give a length and a
	// fill value.
	EXPECT_EQ(BlobOf(document, "wallMap"), Bytes{8});
	EXPECT_TRUE(BlobOf(document, "fanMap").empty());

	// The ambient grid goes with the ambient-heat mode, and only when there is one to write.
	for (auto [aheat, hasGrid, written] : {std::tuple{true, true, true}, {true, false, false}, {false, true, false}}) {
		GameSave air(1, 1);
		air.aheatEnable = aheat;
		air.hasAmbientMap = hasGrid;
		document = DocumentOf(Encode(air));
		EXPECT_EQ(BlobOf(document, "ambientMap").size(), written ? 2u : 0u) << aheat << hasGrid;
	}
}

TEST(SaveWriter, WritesSignsOnTheAreaAndItsFarEdges)
{
	GameSave save(2, 2);
	// The area is 8 pixels wide, with pixels 0 to 7, yet a sign at 8 is kept: the far edge counts
	// as inside. The one at -1 and the one without text are dropped.
	save.signs.emplace_back("edge", 8, 8, 1);
	save.signs.emplace_back("left of it", -1, 0, 0);
	save.signs.emplace_back("", 2, 2, 0);
	save.signs.emplace_back("inside", 3, 4, 2);
	std::vector<char> document = DocumentOf(Encode(save));
	BsonIterator signs;
	ASSERT_TRUE(Enter(document, "signs", BSON_ARRAY, signs));
	std::vector<std::string> texts;
	// Next gives 0 at the end of the array, which ends the loop.
	for (int type = signs.Next(); type; type = signs.Next()) {
		EXPECT_STREQ(signs.Key(), "sign");
		BsonIterator member;
		signs.SubIterator(&member);
		ASSERT_EQ(member.Next(), BSON_STRING);
		EXPECT_STREQ(member.Key(), "text");
		texts.emplace_back(member.String());
	}
	EXPECT_EQ(texts, (std::vector<std::string>{"edge", "inside"}));

	GameSave none(1, 1);
	none.signs.emplace_back("far", 100, 0, 0);
	document = DocumentOf(Encode(none));
	for (const std::string &key : KeysOf(document))
		EXPECT_NE(key, "signs");
}

TEST(SaveWriter, NewerElementsRaiseTheVersionNeeded)
{
	auto version = [](Particle part, bool &newer) {
		GameSave save(1, 1);
		AddParticle(save, part);
		std::vector<char> document = DocumentOf(Encode(save));
		// Read after Encode, because encoding is what sets the flag.
		newer = save.newerVersion;
		BsonIterator sub;
		EXPECT_TRUE(Enter(document, "minimumVersion", BSON_OBJECT, sub));
		// The two members are read by position, major number first, so their order in the document
		// matters.
		sub.Next();
		const int major = sub.Int();
		sub.Next();
		return std::pair{major, sub.Int()};
	};
	Particle rpel = MakeParticle(PT_RPEL, 0, 0), nwhl = MakeParticle(PT_NWHL, 0, 0), fray = MakeParticle(PT_FRAY, 0, 0);
	rpel.ctype = 1;
	nwhl.tmp = 1;
	fray.tmp = 1;
	// For FRAY the field decides and not the type alone: plain it needs 90.2, with tmp 1 it needs
	// 92.0. The newer flag is expected just for the cases that need 92.0.
	const struct
	{
		Particle part;
		std::pair<int, int> needed;
		bool newer;
	} cases[] = {
	    {MakeParticle(PT_DUST, 0, 0), {90, 2}, false},
	    {rpel, {91, 4}, false},
	    {nwhl, {91, 5}, false},
	    {MakeParticle(PT_HEAC, 0, 0), {92, 0}, true},
	    {MakeParticle(PT_FRAY, 0, 0), {90, 2}, false},
	    {fray, {92, 0}, true},
	};
	for (const auto &c : cases) {
		bool newer = false;
		EXPECT_EQ(version(c.part, newer), c.needed) << c.part.type;
		EXPECT_EQ(newer, c.newer) << c.part.type;
	}
}

TEST(SaveWriter, SoapLinksNameRecordsAndZeroForPartnersLeftBehind)
{
	GameSave save(1, 1);
	// Slots and records differ on purpose of the positions: a is slot 0 on pixel 1, b is slot 1 on
	// pixel 0. Records are numbered from 1 in pixel order, and each bubble writes its partner's
	// number in three bytes, high byte first. So b writes 0, a writes 1, and c, which has no link,
	// writes 0.
	Particle a = MakeParticle(PT_SOAP, 1, 0), b = MakeParticle(PT_SOAP, 0, 0), c = MakeParticle(PT_SOAP, 2, 0);
	a.ctype = 2;
	a.tmp = 1; // slot 1 is b, written first, so record 1
	b.ctype = 2;
	b.tmp = 3; // slot 3 holds nothing that is written
	AddParticle(save, a);
	AddParticle(save, b);
	AddParticle(save, c);
	// Fills slot 3 with type 0, which gets no record, so b's link has nothing to name.
	AddParticle(save, Particle{});
	std::vector<char> document = DocumentOf(Encode(save));
	// Records in pixel order: b (pixel 0), a (pixel 1), c (pixel 2).
	EXPECT_EQ(BlobOf(document, "soapLinks"), (Bytes{0, 0, 0, 0, 0, 1, 0, 0, 0}));
}

TEST(SaveWriter, RefusesWhatTheFormatCannotHold)
{
	// Any value other than 0 would do: it shows that a refused save leaves the caller's length
	// untouched.
	unsigned length = 7;
	GameSave tooWide(401, 1);
	EXPECT_EQ(tooWide.EncodeBinary(length), nullptr);
	EXPECT_EQ(length, 7u);

	// A particle off the area is left out instead of landing in another pixel.
	GameSave outside(1, 1);
	// One cell covers pixels 0 to 3, so x = 4 is the first one outside.
	AddParticle(outside, MakeParticle(PT_DUST, 4, 0));
	AddParticle(outside, MakeParticle(PT_DUST, 0, -1.5f));
	std::vector<char> document = DocumentOf(Encode(outside));
	EXPECT_TRUE(BlobOf(document, "parts").empty());
	EXPECT_EQ(BlobOf(document, "partsPos"), Bytes(48, 0));

	// A palette name that is not UTF-8 gives no save, and no exception, whatever hook is in.
	SetBsonErrorHook(ThrowBsonParseError);
	GameSave badName(1, 1);
	AddParticle(badName, MakeParticle(PT_DUST, 0, 0));
	// The byte 0xC0 cannot occur in valid UTF-8. With the throwing hook set above, EncodeToVector
	// has to turn the error into an empty result itself.
	badName.palette.emplace_back("DEFAULT_PT_\xC0", 1);
	EXPECT_NO_THROW(EXPECT_TRUE(badName.EncodeToVector().empty()));

	// The whole world: 400 cells wide, stored as its low eight bits.
	GameSave world(400, 225);
	const Bytes file = Encode(world);
	ASSERT_GT(file.size(), 8u);
	// 400 - 256 = 144, while 225 fits in its byte unchanged.
	EXPECT_EQ(file[6], 144);
	EXPECT_EQ(file[7], 225);
}
