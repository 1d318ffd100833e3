/*
 * Checks the plain records the client hands around: saves from the service, save files on disk and
 * their thumbnails. The copy tests destroy the source before reading the copy's save or picture,
 * so a copy that merely shared them would be caught. The others cover tag order, display names and
 * resizing.
 */
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/Thumbnail.h"
#include "save/GameSave.h"

#include <gtest/gtest.h>

namespace
{
using Tags = std::vector<std::string>;

TEST(SaveInfoTest, TagsAreKeptInByteOrder)
{
	SaveInfo info(1, 2, 3, 4, 5, 1, "author", "name", "text", true, {"b", "a", "c"});
	EXPECT_EQ(info.GetTags(), (Tags{"a", "b", "c"}));
	// Bytes are compared, not letters: "Capital" comes first because C is below s, and the
	// accented word last because it starts with 0xc3. Duplicates stay.
	info.SetTags({"small", "Capital", "smaller", "\xc3\xa9t\xc3\xa9", "small"});
	EXPECT_EQ(info.GetTags(), (Tags{"Capital", "small", "small", "smaller", "\xc3\xa9t\xc3\xa9"}));
}

TEST(SaveInfoTest, ACopyOwnsItsOwnSaveAndIsNoFavourite)
{
	auto source = std::make_unique<SaveInfo>(7, 100, 200, 10, 2, 1, "author", "name", "text", true, Tags{"t"});
	source->favourite = true;
	source->comments = 3;
	source->views = 40;
	source->SetVersion(5);
	source->SetGameSave(std::make_unique<GameSave>(4, 4));
	// Sets a value that can be recognised in the copy once the source is gone.
	source->GetGameSave()->edgeMode = 2;

	const SaveInfo copy(*source);
	// The one field that does not carry over: the source has it set to true.
	EXPECT_FALSE(copy.favourite);
	EXPECT_EQ(copy.GetID(), 7);
	EXPECT_EQ(copy.created, 100);
	EXPECT_EQ(copy.updated, 200);
	EXPECT_EQ(copy.GetVotesUp(), 10);
	EXPECT_EQ(copy.GetVotesDown(), 2);
	EXPECT_EQ(copy.GetVote(), 1);
	EXPECT_EQ(copy.comments, 3);
	EXPECT_EQ(copy.views, 40);
	EXPECT_EQ(copy.GetVersion(), 5);
	EXPECT_EQ(copy.GetUserName(), "author");
	EXPECT_EQ(copy.GetName(), "name");
	EXPECT_EQ(copy.GetDescription(), "text");
	EXPECT_TRUE(copy.GetPublished());
	EXPECT_EQ(copy.GetTags(), Tags{"t"});
	ASSERT_NE(copy.GetGameSave(), nullptr);
	EXPECT_NE(copy.GetGameSave(), source->GetGameSave());
	source.reset();
	EXPECT_EQ(copy.GetGameSave()->edgeMode, 2);
}

TEST(SaveInfoTest, TheSearchFormStartsBare)
{
	// The shorter constructor takes no vote, description, published flag or tags, so they start at
	// zero, empty or false.
	const SaveInfo info(1, 2, 3, 4, 5, "author", "name");
	EXPECT_EQ(info.GetVote(), 0);
	EXPECT_EQ(info.GetVersion(), 0);
	EXPECT_FALSE(info.favourite);
	EXPECT_FALSE(info.GetPublished());
	EXPECT_EQ(info.GetDescription(), "");
	EXPECT_TRUE(info.GetTags().empty());
	EXPECT_EQ(info.GetGameSave(), nullptr);
}

TEST(SaveFileTest, AFileGoesByItsNameWithoutFolderOrExtension)
{
	// Only the last extension goes, so "My.Save.czv" keeps its inner dot, and a dot in a folder
	// name does not count. "Saves/" has no file name and comes back unchanged.
	for (auto [path, name] : {std::pair{"Saves/castle.czv", "castle"},
	                          {"/home/player/Downloads/castle.czv", "castle"},
	                          {"Saves/My.Save.czv", "My.Save"},
	                          {"old.saves/castle", "castle"},
	                          {"castle.czv", "castle"},
	                          {"Saves/", "Saves/"}})
		EXPECT_EQ(SaveFileDisplayName(path), name) << path;
}

TEST(SaveFileTest, ACopyOwnsItsOwnSaveAndPicture)
{
	auto source = std::make_unique<SaveFile>("Saves/test.czv");
	EXPECT_EQ(source->GetName(), "Saves/test.czv");
	EXPECT_EQ(source->GetDisplayName(), "Saves/test.czv");
	EXPECT_EQ(source->GetError(), "");
	// Copying must also work while there is no save to duplicate.
	EXPECT_EQ(SaveFile(*source).GetGameSave(), nullptr);

	source->SetDisplayName("test");
	source->SetLoadingError("broken");
	source->SetGameSave(std::make_unique<GameSave>(4, 4));
	const Pixel pixels[2] = {0x112233, 0x445566};
	source->SetThumbnail(std::make_unique<Thumbnail>(0, 0, pixels, std::pair{2, 1}));
	const SaveFile copy(*source);
	EXPECT_EQ(copy.GetDisplayName(), "test");
	EXPECT_EQ(copy.GetError(), "broken");
	ASSERT_NE(copy.GetGameSave(), nullptr);
	ASSERT_NE(copy.GetThumbnail(), nullptr);
	EXPECT_NE(copy.GetGameSave(), source->GetGameSave());
	source.reset();
	EXPECT_EQ(copy.GetThumbnail()->pixels, (std::vector<Pixel>{0x112233, 0x445566}));
}

TEST(ThumbnailTest, ResizingShrinksToTheBoxAndNeverEnlarges)
{
	const std::vector<Pixel> pixels(200 * 50, 0x808080);
	// A side of -1 is unbounded and the proportions are kept. A box of 50 by 50 scales 200 by 50
	// to a quarter; the height 12.5 becomes 12. Boxes larger than the picture leave it alone.
	for (auto [box, size] : {
	         std::pair{std::pair{100, -1}, std::pair{100, 25}},
	         {{-1, 10}, {40, 10}},
	         {{50, 50}, {50, 12}},
	         {{300, 300}, {200, 50}},
	         {{300, -1}, {200, 50}},
	         {{-1, -1}, {200, 50}},
	     }) {
		Thumbnail picture(0, 0, pixels.data(), {200, 50});
		picture.Resize(box);
		EXPECT_EQ(std::pair(picture.width, picture.height), size) << box.first << " " << box.second;
		// The pixel buffer must shrink along with the stated size.
		EXPECT_EQ(picture.pixels.size(), size_t(size.first * size.second));
	}
}
} // namespace
