#include "common/Geometry.h"
#include "save/GameSave.h"
#include "save/SaveFiles.h"
#include "simulation/elements/ElementList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace save_files;
using ::testing::HasSubstr;

namespace
{
// A 1 x 1 cell save with one particle record at pixel (0, 0).
Bytes OneParticle(const Bytes &record, int version = 92, const Bytes &soapLinks = {})
{
	Header header;
	header.version = version;
	return BinarySave(header, [&](BsonBuffer &d) {
		AppendBlob(d, "parts", record);
		Bytes positions(48, 0);
		positions[2] = 1;
		AppendBlob(d, "partsPos", positions);
		if (!soapLinks.empty())
			AppendBlob(d, "soapLinks", soapLinks);
	});
}

// A document that should make the reader print a line.
struct DocumentCase
{
	const char *what;
	std::function<void(BsonBuffer &)> fill;
	const char *line;
};

GameSave Read(const Bytes &file)
{
	GameSave save(0, 0);
	save.DecodeBytes(file.data(), int(file.size()));
	return save;
}

Particle RoundTrip(Particle part)
{
	GameSave save(1, 1);
	part.x = part.y = 0;
	save.parts.push_back(part);
	save.partsCount = 1;
	GameSave back = Read(save.EncodeToVector());
	EXPECT_EQ(back.partsCount, 1);
	return back.parts.at(0);
}
} // namespace

TEST(SaveReader, RefusesWhatIsNoSaveOrTooNewOrTooLarge)
{
	Bytes newer(16, 0);
	newer[0] = 'O', newer[1] = 'Z', newer[2] = 'V', newer[3] = '2';
	Header tall, tallest, cell, huge, roomy;
	tall.height = 225;
	tallest.height = 226;
	cell.cellSize = 5;
	const auto empty = [](BsonBuffer &) {};
	Bytes large = BinarySave(huge, empty), largeEnough = BinarySave(roomy, empty);
	large[8] = 0x00, large[9] = 0x00, large[10] = 0x80, large[11] = 0x0C; // 209,715,200
	largeEnough[8] = 0xFF, largeEnough[9] = 0xFF, largeEnough[10] = 0x7F, largeEnough[11] = 0x0C;
	const struct
	{
		const char *what;
		Bytes file;
		int code;
		const char *message;
	} cases[] = {
	    {"15 bytes", Bytes(15, 'O'), DataCorrupt, "No data"},
	    {"OZV2", newer, FromNewerVersion, "Save format from newer version"},
	    {"height 225", BinarySave(tall, empty), 0, ""},
	    {"height 226", BinarySave(tallest, empty), SizeRefused, "Save too large"},
	    {"cell 5", BinarySave(cell, empty), SizeRefused, "Incorrect CELL size"},
	    {"200 MiB", large, SizeRefused, "Save data too large, refusing"},
	    {"just under 200 MiB", largeEnough, 0, ""},
	};
	for (const auto &c : cases) {
		const Failure failure = ReadFailure(c.file);
		EXPECT_EQ(failure.code, c.code) << c.what;
		EXPECT_EQ(failure.message, c.message) << c.what;
	}

	Bytes unknown(16, 0);
	unknown[0] = 'A', unknown[1] = 'B', unknown[2] = 'C';
	::testing::internal::CaptureStderr();
	const Failure failure = ReadFailure(unknown);
	EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr("Got Magic number 'ABC'"));
	EXPECT_EQ(failure.message, "Invalid save format");
}

TEST(SaveReader, ReadsNewerVersionsButMarksThem)
{
	Header header;
	header.version = 93;
	GameSave save = Read(BinarySave(header, [](BsonBuffer &d) { d.AppendBool("paused", 1); }));
	EXPECT_TRUE(save.newerVersion);
	EXPECT_TRUE(save.paused);
}

TEST(SaveReader, FieldsComeBackWithinWhatTheFormatHolds)
{
	auto field = [](auto change) {
		Particle part{};
		part.type = PT_DUST;
		part.temp = 295.15f;
		change(part);
		return RoundTrip(part);
	};
	EXPECT_EQ(field([](Particle &p) { p.life = 65536; }).life, 65535);
	EXPECT_EQ(field([](Particle &p) { p.life = -3; }).life, 0);
	EXPECT_EQ(field([](Particle &p) { p.tmp = -1; }).tmp, -1);
	EXPECT_EQ(field([](Particle &p) { p.tmp = 0x7ABBCCDD; }).tmp, 0x7ABBCCDD);
	EXPECT_EQ(field([](Particle &p) { p.ctype = -5; }).ctype, -5);
	EXPECT_EQ(field([](Particle &p) { p.tmp2 = 65536; }).tmp2, 0);
	EXPECT_EQ(field([](Particle &p) { p.tmp2 = 0x1234; }).tmp2, 0x1234);
	EXPECT_EQ(field([](Particle &p) { p.dcolour = 0x00FFFFFF; }).dcolour, 0u);
	EXPECT_EQ(field([](Particle &p) { p.dcolour = 0x80FF1020; }).dcolour, 0x80FF1020u);
	EXPECT_EQ(field([](Particle &p) { p.vx = 0.0005f; }).vx, 0.0f);
	EXPECT_EQ(field([](Particle &p) { p.vx = 10; }).vx, 8.0f);
	EXPECT_EQ(field([](Particle &p) { p.vy = -1.5f; }).vy, -1.5f);
	EXPECT_EQ(field([](Particle &p) { p.temp = 295.0f; }).temp, 295.15f);
	EXPECT_EQ(field([](Particle &p) { p.temp = 1000.4f; }).temp, 1000.0f);
	EXPECT_EQ(field([](Particle &p) { p.pavg1 = -1; }).pavg1, 65535.0f);

	GameSave air(1, 1);
	air.pressMap[0][0] = 300;
	air.vxMap[0][0] = -300;
	air.vyMap[0][0] = 1.5f;
	GameSave back = Read(air.EncodeToVector());
	EXPECT_EQ(back.pressMap[0][0], 255.0f);
	EXPECT_EQ(back.vxMap[0][0], -255.0f);
	EXPECT_EQ(back.vyMap[0][0], 1.5f);
	EXPECT_FALSE(back.hasAmbientMap);
}

TEST(SaveReader, MinimumVersionGate)
{
	auto needing = [](std::initializer_list<std::pair<const char *, int>> members) {
		return ReadFailure(BinarySave(Header{}, [&](BsonBuffer &d) {
			d.StartObject("minimumVersion");
			for (auto [key, value] : members)
				d.AppendInt(key, value);
			d.FinishObject();
		}));
	};
	EXPECT_EQ(needing({{"major", 92}, {"minor", 1}}).code, 0);
	const Failure tooNew = needing({{"major", 92}, {"minor", 2}});
	EXPECT_EQ(tooNew.code, FromNewerVersion);
	EXPECT_EQ(tooNew.message, "Save from a newer version: Requires version 92.2");
	EXPECT_EQ(needing({}).message, "Save from a newer version: Requires version 2147483647.2147483647");
}

TEST(SaveReader, SignsAreCleanedCutAndCounted)
{
	const std::string sixty(60, 'x');
	GameSave save = Read(BinarySave(Header{}, [&](BsonBuffer &d) {
		d.StartArray("signs");
		for (int n = 0; n < 17; n++) {
			d.StartObject("sign");
			d.AppendString("text", n == 0 ? sixty.c_str()
			                              : (n == 1 ? "a\x0F\x01\x02\x03"
			                                          "b"
			                                        : "s"));
			d.AppendInt("x", n);
			d.AppendInt("y", 2 * n);
			d.AppendInt("justification", 1);
			d.FinishObject();
		}
		d.AppendInt("notASign", 1);
		d.FinishArray();
	}));
	ASSERT_EQ(save.signs.size(), std::size_t(MAXSIGNS));
	EXPECT_EQ(save.signs[0].text, std::string(45, 'x'));
	EXPECT_EQ(save.signs[1].text, "ab");
	EXPECT_EQ(save.signs[15].x, 15);
	EXPECT_EQ(save.signs[15].y, 30);
	EXPECT_EQ(save.signs[15].justification, 1);
}

TEST(SaveReader, PaletteTakesOnlyNumbers)
{
	GameSave save = Read(BinarySave(Header{}, [](BsonBuffer &d) {
		d.StartArray("palette");
		d.AppendString("DEFAULT_PT_DUST", "1");
		d.AppendInt("DEFAULT_PT_WATR", 40);
		d.AppendInt("DEFAULT_PT_GLAS", 41);
		d.FinishArray();
	}));
	EXPECT_EQ(save.palette,
	          (std::vector<std::pair<std::string, int>>{{"DEFAULT_PT_WATR", 40}, {"DEFAULT_PT_GLAS", 41}}));
}

TEST(SaveReader, WallsFromOlderNumberingsAndTheirFans)
{
	Header header;
	header.width = 5;
	GameSave save = Read(BinarySave(header, [](BsonBuffer &d) {
		AppendBlob(d, "wallMap", {140, 126, 17, 18, 127});
		AppendBlob(d, "fanMap", {191, 63});
	}));
	EXPECT_EQ(save.wallMap[0][0], 13);
	EXPECT_EQ(save.wallMap[0][1], 0);
	EXPECT_EQ(save.wallMap[0][2], 17);
	EXPECT_EQ(save.wallMap[0][3], 0);
	EXPECT_EQ(save.wallMap[0][4], 5);
	EXPECT_EQ(save.fanVx[0][4], 1.0f);
	EXPECT_EQ(save.fanVy[0][4], -1.0f);
}

TEST(SaveReader, ShortDataIsCorrupt)
{
	const DocumentCase cases[] = {
	    {"fan bytes missing",
	     [](BsonBuffer &d) {
		     AppendBlob(d, "wallMap", {5});
		     AppendBlob(d, "fanMap", {1});
	     },
	     "Not enough fan data"},
	    {"half the pressure", [](BsonBuffer &d) { AppendBlob(d, "pressMap", {0}); }, "Not enough pressure data"},
	    {"short positions",
	     [](BsonBuffer &d) {
		     AppendBlob(d, "parts", {1, 0, 0, 1});
		     AppendBlob(d, "partsPos", Bytes(47, 0));
	     },
	     "Not enough particle position data"},
	    {"two counted, one written",
	     [](BsonBuffer &d) {
		     AppendBlob(d, "parts", {1, 0, 0, 1});
		     Bytes positions(48, 0);
		     positions[2] = 2;
		     AppendBlob(d, "partsPos", positions);
	     },
	     ""},
	};
	for (const auto &c : cases) {
		::testing::internal::CaptureStderr();
		const Failure failure = ReadFailure(BinarySave(Header{}, c.fill));
		EXPECT_THAT(::testing::internal::GetCapturedStderr(), HasSubstr(c.line)) << c.what;
		EXPECT_EQ(failure.code, DataCorrupt) << c.what;
		EXPECT_EQ(failure.message, "Save data corrupt") << c.what;
	}
}

TEST(SaveReader, DocumentsThatLieAboutTheirLengthsAreCorrupt)
{
	// A blob whose length runs past the end of the data.
	Bytes file = BinarySave(Header{}, [](BsonBuffer &d) { AppendBlob(d, "pressMap", {0, 0x80}); });
	std::vector<char> document = DocumentOf(file);
	const std::size_t lengthField = document.size() - 1 - 2 - 1 - 4;
	document[lengthField] = 100;
	Header header;
	const auto lying = [&](BsonBuffer &d) {
		d.EnsureSpace(int(document.size()));
		std::memcpy(d.data, document.data(), document.size());
		d.cursor = d.data + document.size() - 1;
	};
	EXPECT_EQ(ReadFailure(BinarySave(header, lying)).message, "Save data corrupt");

	// A type that does not exist keeps its own message.
	const Failure unknown = ReadFailure(BinarySave(header, [](BsonBuffer &d) {
		d.StartElement(42, "odd", 0);
		d.AppendInt("after", 1);
	}));
	EXPECT_EQ(unknown.code, DataCorrupt);
	EXPECT_EQ(unknown.message, "BSON error when parsing save");
}

TEST(SaveReader, OldVersionsConvertTheirParticles)
{
	// DUST with life 5, tmp 3, tmp2 2 and ctype 1.
	const Bytes dust = {PT_DUST, 0x2A, 0x04, 1, 5, 3, 1, 2};
	const Particle v80 = Read(OneParticle(dust, 80)).parts.at(0);
	EXPECT_EQ(v80.type, PT_EMBR);
	EXPECT_EQ(v80.tmp, 1);
	EXPECT_EQ(v80.ctype, 1 | 2 << 16 | 3 << 8);
	const Particle v81 = Read(OneParticle(dust, 81)).parts.at(0);
	EXPECT_EQ(v81.type, PT_DUST);
	EXPECT_EQ(v81.ctype, 1);

	const Particle photon = Read(OneParticle({PT_PHOT, 0, 0, 1}, 89)).parts.at(0);
	EXPECT_EQ(photon.flags, FLAG_PHOTDECO);
	EXPECT_EQ(Read(OneParticle({PT_PHOT, 0, 0, 1}, 90)).parts.at(0).flags, 0u);
}

TEST(SaveReader, SoapLinksJoinOnlyBubblesThatCameAlong)
{
	// Two records at pixel 0: a bubble and a block of dust.
	Header header;
	auto twoAtOrigin = [&](const Bytes &second, const Bytes &links) {
		return Read(BinarySave(header, [&](BsonBuffer &d) {
			Bytes records = {PT_SOAP, 0x20, 0, 1, 6};
			records.insert(records.end(), second.begin(), second.end());
			AppendBlob(d, "parts", records);
			Bytes positions(48, 0);
			positions[2] = 2;
			AppendBlob(d, "partsPos", positions);
			AppendBlob(d, "soapLinks", links);
		}));
	};
	GameSave ring = twoAtOrigin({PT_SOAP, 0, 0, 1}, {0, 0, 2, 0, 0, 1});
	EXPECT_EQ(ring.parts[0].ctype, 6) << "the saved link bits are cleared, then both set by the links";
	EXPECT_EQ(ring.parts[0].tmp, 1);
	EXPECT_EQ(ring.parts[0].tmp2, 1);
	EXPECT_EQ(ring.parts[1].ctype, 6);

	GameSave stranger = twoAtOrigin({PT_DUST, 0, 0, 1}, {0, 0, 2});
	EXPECT_EQ(stranger.parts[0].ctype, 0) << "dust is no partner";
	GameSave beyond = twoAtOrigin({PT_SOAP, 0, 0, 1}, {0, 0, 3, 0, 0, 0});
	EXPECT_EQ(beyond.parts[0].ctype, 0) << "record 3 was never read";
}

TEST(SaveReader, TheWholeWorldsWidthSurvivesItsOneByteHeader)
{
	GameSave world(400, 225);
	Particle corner{};
	corner.type = PT_DUST;
	corner.x = 1599;
	corner.y = 899;
	world.parts.push_back(corner);
	world.partsCount = 1;
	GameSave back = Read(world.EncodeToVector());
	EXPECT_EQ(back.widthCells, 400);
	EXPECT_EQ(back.heightCells, 225);
	ASSERT_EQ(back.partsCount, 1);
	EXPECT_EQ(back.parts[0].x, 1599.0f);
	EXPECT_EQ(back.parts[0].y, 899.0f);

	// 144 cells wide with positions for 144 cells stays 144.
	GameSave narrow(144, 2);
	EXPECT_EQ(Read(narrow.EncodeToVector()).widthCells, 144);
}

TEST(SaveReader, AFailedDecodeLeavesNothingDecoded)
{
	Bytes corrupt = OneParticle({PT_DUST, 0x02, 0, 1});
	::testing::internal::CaptureStdout();
	EXPECT_THROW(GameSave(reinterpret_cast<const char *>(corrupt.data()), int(corrupt.size())), ParseException);
	EXPECT_THAT(::testing::internal::GetCapturedStdout(), HasSubstr("Save data corrupt"));

	GameSave save(1, 1);
	Bytes good = save.EncodeToVector();
	GameSave encoded(good);
	EXPECT_TRUE(encoded.IsEncodedOnly());
	EXPECT_EQ(encoded.widthCells, 1);
	encoded.Decode();
	EXPECT_FALSE(encoded.IsEncodedOnly());
}

TEST(SaveReader, EmptyOrMistypedBlobsAreAbsentAndSaySo)
{
	const DocumentCase cases[] = {
	    {"empty", [](BsonBuffer &d) { AppendBlob(d, "wallMap", {}); },
	     "Invalid datatype for wallMap: 5[1] 128[1] 0[0]\n"},
	    {"a later empty one",
	     [](BsonBuffer &d) {
		     AppendBlob(d, "wallMap", {8});
		     AppendBlob(d, "wallMap", {});
	     },
	     "Invalid datatype for wallMap: 5[1] 128[1] 0[0]\n"},
	    {"another subtype",
	     [](BsonBuffer &d) {
		     const char wall = 8;
		     d.AppendBinary("wallMap", 0, &wall, 1);
	     },
	     "Invalid datatype for wallMap: 5[1] 0[0] 1[1]\n"},
	};
	for (const auto &c : cases) {
		::testing::internal::CaptureStderr();
		const GameSave save = Read(BinarySave(Header{}, c.fill));
		EXPECT_EQ(::testing::internal::GetCapturedStderr(), c.line) << c.what;
		EXPECT_EQ(save.wallMap[0][0], 0) << c.what;
	}
}

TEST(SaveReader, EachOldElementConvertsUpToItsVersionOnly)
{
	// Records: type, descriptor (life 0x02, tmp 0x08, ctype 0x20, tmp2 0x0400), temperature
	// byte 1 (295.15 K), then the fields in record order.
	const struct
	{
		const char *what;
		int version;
		Bytes record;
		ConvertedFields expected;
		float temp;
	} cases[] = {
	    {"piston", 86, {PT_PSTN, 0x20, 0, 1, 5}, {PT_PSTN, 5, 0, 0, 1}, 283.15f},
	    {"piston later", 87, {PT_PSTN, 0x20, 0, 1, 5}, {PT_PSTN, 5, 0, 0, 0}, 283.15f},
	    {"piston today", 91, {PT_PSTN, 0x20, 0, 1, 5}, {PT_PSTN, 5, 0, 0, 0}, 295.15f},
	    {"stickman", 87, {PT_STKM, 0x20, 0, 1, 236}, {PT_STKM, 256, 0, 0, 0}, 295.15f},
	    {"stickman later", 88, {PT_STKM, 0x20, 0, 1, 236}, {PT_STKM, 236, 0, 0, 0}, 295.15f},
	    {"filter", 88, {PT_FILT, 0x28, 0, 1, 9, 4}, {PT_FILT, 0, 6, 0, 0}, 295.15f},
	    {"filter later", 89, {PT_FILT, 0x28, 0, 1, 9, 4}, {PT_FILT, 4, 9, 0, 0}, 295.15f},
	    {"quartz", 88, {PT_QRTZ, 0x28, 0, 1, 2, 3}, {PT_QRTZ, 0, 3, 2, 0}, 295.15f},
	    {"quartz later", 89, {PT_QRTZ, 0x28, 0, 1, 2, 3}, {PT_QRTZ, 3, 2, 0, 0}, 295.15f},
	    {"delay", 90, {PT_DLAY, 0, 0, 1}, {PT_DLAY, 0, 0, 0, 0}, 294.15f},
	    {"delay later", 91, {PT_DLAY, 0, 0, 1}, {PT_DLAY, 0, 0, 0, 0}, 295.15f},
	    {"conveyor", 90, {PT_CONV, 0x28, 0, 1, 2, 1}, {PT_CONV, 0x201, 0, 0, 0}, 295.15f},
	    {"conveyor later", 91, {PT_CONV, 0x28, 0, 1, 2, 1}, {PT_CONV, 1, 2, 0, 0}, 295.15f},
	    {"crayon", 90, {PT_CRAY, 0x20, 0x04, 1, 1, 3}, {PT_CRAY, 0x301, 0, 0, 0}, 295.15f},
	    {"crayon later", 91, {PT_CRAY, 0x20, 0x04, 1, 1, 3}, {PT_CRAY, 1, 0, 3, 0}, 295.15f},
	    {"vine", 90, {PT_VINE, 0, 0, 1}, {PT_VINE, 0, 1, 0, 0}, 295.15f},
	    {"vine later", 91, {PT_VINE, 0, 0, 1}, {PT_VINE, 0, 0, 0, 0}, 295.15f},
	    {"bomb", 80, {PT_BOMB, 0x08, 0, 1, 1}, {PT_EMBR, 0, 0, 0, 0}, 295.15f},
	    {"bomb later", 81, {PT_BOMB, 0x08, 0, 1, 1}, {PT_BOMB, 0, 1, 0, 0}, 295.15f},
	    {"firework", 80, {PT_FIRW, 0x08, 0, 1, 4}, {PT_EMBR, 0xFF00FF, 1, 0, 0}, 295.15f},
	    {"bubble without links", 92, {PT_SOAP, 0x20, 0, 1, 6}, {PT_SOAP, 0, 0, 0, 0}, 295.15f},
	};
	for (const auto &c : cases) {
		const GameSave save = Read(OneParticle(c.record, c.version));
		ASSERT_EQ(save.partsCount, 1) << c.what;
		const Particle &part = save.parts[0];
		ExpectFields(part, c.expected, c.what);
		EXPECT_FLOAT_EQ(part.temp, c.temp) << c.what;
	}
}
