#include "bson/Bson.h"
#include "save/GameSave.h"
#include "save/SaveFiles.h"
#include "simulation/elements/ElementList.h"

#include <gtest/gtest.h>

using namespace save_files;

namespace
{
Particle Dust(float x, float y)
{
	return MakeParticle(PT_DUST, x, y);
}

// The authors record written as a document.
struct AuthorsDocument
{
	BsonBuffer document;
	explicit AuthorsDocument(const Json::Value &authors)
	{
		document.Init();
		GameSave::AuthorsToBson(&document, authors, 0);
		document.Finish();
	}
	~AuthorsDocument() { document.Destroy(); }
	Json::Value Read() const
	{
		BsonIterator it;
		it.Init(&document);
		Json::Value back;
		GameSave::AuthorsFromBson(it, back, 0);
		return back;
	}
};
} // namespace

TEST(SaveModel, StatesOfDecodingAndDropping)
{
	GameSave built(2, 2);
	AddParticle(built, Dust(1, 1));
	built.DropDecodedData();
	EXPECT_FALSE(built.IsEncodedOnly()) << "a built save has no bytes to go back to";
	EXPECT_EQ(built.partsCount, 1);

	built.aheatEnable = true;
	built.hasAmbientMap = true;
	built.ambientMap[1][0] = 300.0f;
	built.palette.emplace_back("DEFAULT_PT_DUST", 1);
	GameSave encoded(built.EncodeToVector());
	EXPECT_TRUE(encoded.IsEncodedOnly());
	EXPECT_EQ(encoded.widthCells, 2);
	EXPECT_TRUE(encoded.aheatEnable);
	EXPECT_EQ(encoded.palette.size(), 1u);
	encoded.Decode();
	encoded.parts[0].life = 99; // a second Decode must not read the bytes again
	encoded.Decode();
	EXPECT_EQ(encoded.parts[0].life, 99);
	EXPECT_EQ(encoded.ambientMap[1][0], 300.0f);

	// Every save and paste goes through a copy; the ambient heat goes with it.
	encoded.newerVersion = true;
	const GameSave copy(encoded);
	EXPECT_TRUE(copy.hasAmbientMap);
	EXPECT_FALSE(copy.newerVersion);
	EXPECT_EQ(copy.partsCount, 1);
	EXPECT_EQ(copy.ambientMap[1][0], 300.0f);
	EXPECT_FALSE(copy.IsEncodedOnly());
}

TEST(SaveModel, AQuarterTurnTurnsParticlesFansAndSize)
{
	GameSave stamp(10, 5);
	Particle moving = Dust(3, 2);
	moving.vx = 1;
	AddParticle(stamp, moving);
	AddParticle(stamp, Dust(39, 19));
	stamp.wallMap[0][0] = 5;
	stamp.fanVx[0][0] = 1;
	stamp.vxMap[0][0] = 2;
	stamp.signs.emplace_back("s", 0, 0, 0);
	stamp.ApplyTransform({0, 1, -1, 0}, {0, 0});
	EXPECT_EQ(stamp.widthCells, 5);
	EXPECT_EQ(stamp.heightCells, 10);
	// (x, y) -> (y, -x), then moved back into the area by the largest x, 39.
	EXPECT_EQ(stamp.parts[0].x, 2.0f);
	EXPECT_EQ(stamp.parts[0].y, 36.0f);
	EXPECT_EQ(stamp.parts[0].vx, 0.0f);
	EXPECT_EQ(stamp.parts[0].vy, -1.0f);
	EXPECT_EQ(stamp.parts[1].x, 19.0f);
	EXPECT_EQ(stamp.parts[1].y, 0.0f);
	// The corner cell lands in the bottom-left cell with its fan turned; air is not turned.
	EXPECT_EQ(stamp.wallMap[9][0], 5);
	EXPECT_EQ(stamp.fanVy[9][0], -1.0f);
	EXPECT_EQ(stamp.vxMap[9][0], 2.0f);
	EXPECT_EQ(stamp.signs[0].x, 0);
	EXPECT_EQ(stamp.signs[0].y, 39);
}

TEST(SaveModel, MovingOnePixelDropsWhatFallsOff)
{
	GameSave stamp(2, 1);
	AddParticle(stamp, Dust(0, 0));
	AddParticle(stamp, Dust(7, 3));
	stamp.signs.emplace_back("gone", 7, 0, 0);
	stamp.wallMap[0][1] = 8;
	stamp.ApplyTransform({1, 0, 0, 1}, {1, 0});
	EXPECT_EQ(stamp.widthCells, 2);
	EXPECT_EQ(stamp.parts[0].x, 1.0f);
	EXPECT_EQ(stamp.parts[1].type, 0) << "the last column falls off";
	EXPECT_EQ(stamp.partsCount, 2);
	EXPECT_EQ(stamp.signs[0].text[0], '\0');
	EXPECT_EQ(stamp.wallMap[0][1], 8) << "cells stay in their cells";
}

TEST(SaveModel, TurningTheWholeWorldKeepsWhatFitsUnderItsHeight)
{
	GameSave world(400, 225);
	AddParticle(world, Dust(0, 0));
	AddParticle(world, Dust(1599, 0));
	world.ApplyTransform({0, 1, -1, 0}, {0, 0});
	EXPECT_EQ(world.widthCells, 225);
	EXPECT_EQ(world.heightCells, 225);
	EXPECT_EQ(world.parts[0].type, 0) << "(0, 0) turns to the bottom, 1599 pixels down";
	EXPECT_EQ(world.parts[1].type, PT_DUST);
	EXPECT_EQ(world.parts[1].y, 0.0f);
}

TEST(SaveModel, AuthorsKeepTheirNestingWithinBounds)
{
	Json::Value authors;
	authors["username"] = "maker";
	authors["id"] = 12;
	authors["published"] = true;
	authors["ratio"] = 0.5;
	authors["big"] = Json::UInt64(1) << 40;
	for (int n = 0; n < 45; n++) {
		Json::Value link;
		link["id"] = 1000 + n;
		if (n == 44)
			link["links"].append(7);
		authors["links"].append(link);
	}
	const AuthorsDocument written(authors);
	BsonIterator it, links;
	ASSERT_EQ(it.Find(&written.document, "links"), BSON_ARRAY);
	it.SubIterator(&links);
	int records = 0;
	std::vector<int> ids;
	for (int type = links.Next(); type; type = links.Next()) {
		if (type == BSON_OBJECT && std::string(links.Key()) == "part")
			records++;
		else if (type == BSON_INT && std::string(links.Key()) == "saveID")
			ids.push_back(links.Int());
	}
	EXPECT_EQ(records, 41);
	// The records beyond 41 are written as their ids, and those nested in them, sorted.
	EXPECT_EQ(ids, (std::vector<int>{7, 1041, 1042, 1043, 1044}));

	const Json::Value back = written.Read();
	EXPECT_EQ(back["username"].asString(), "maker");
	EXPECT_EQ(back["id"].asInt(), 12);
	EXPECT_TRUE(back["published"].isInt()) << "booleans come back as numbers";
	EXPECT_EQ(back["published"].asInt(), 1);
	EXPECT_FALSE(back.isMember("ratio"));
	EXPECT_EQ(back["big"].asUInt64(), Json::UInt64(1) << 40);
	ASSERT_EQ(back["links"].size(), 41u) << "reading stops once 41 records are in";
	EXPECT_EQ(back["links"][40]["id"].asInt(), 1040);
}

TEST(SaveModel, ReadingLinksStopsAfterFiftyOneAndSkipsWhatIsNotUtf8)
{
	Json::Value authors;
	for (int n = 0; n < 60; n++)
		authors["links"].append(n);
	authors["kk"] = "v";
	authors["name"] = "ab";
	authors["title"] = "fine";
	AuthorsDocument written(authors);
	// Spoil one key and one text after writing, as a foreign file might have them.
	char *data = written.document.data;
	const int size = written.document.Size();
	for (int i = 0; i + 3 < size; i++) {
		if (std::memcmp(data + i, "kk", 3) == 0)
			data[i] = char(0xC0);
		if (std::memcmp(data + i, "ab", 3) == 0)
			data[i] = char(0xC0);
	}
	const Json::Value back = written.Read();
	EXPECT_EQ(back["links"].size(), 51u);
	EXPECT_FALSE(back.isMember("name")) << "a text that is not UTF-8";
	EXPECT_EQ(back.size(), 2u) << "links and title";
	EXPECT_EQ(back["title"].asString(), "fine");
	// And the record read back can be written again.
	GameSave save(1, 1);
	save.authors = back;
	EXPECT_FALSE(save.EncodeToVector().empty());
}

TEST(SaveModel, AuthorsLinksFollowAnyEarlierMemberOfThatName)
{
	// A foreign record may hold "links" as a text before an array whose entries go there.
	BsonBuffer document;
	document.Init();
	document.AppendString("links", "not a list");
	document.StartArray("from");
	document.AppendInt("saveID", 5);
	document.FinishArray();
	document.AppendInt("links", 3);
	document.StartArray("more");
	document.StartObject("part");
	document.AppendString("username", "x");
	document.FinishObject();
	document.FinishArray();
	document.Finish();
	BsonIterator it;
	it.Init(&document);
	Json::Value back;
	EXPECT_NO_THROW(GameSave::AuthorsFromBson(it, back, 0));
	document.Destroy();
	ASSERT_TRUE(back["links"].isArray());
	ASSERT_EQ(back["links"].size(), 1u) << "the number 3 replaced the first list, and the record starts a new one";
	EXPECT_EQ(back["links"][0]["username"].asString(), "x");
}
