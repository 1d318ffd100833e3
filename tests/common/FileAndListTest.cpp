/*
 * Checks the string list, the whole-file loader and the date texts, mostly at their edges: null
 * text, empty or missing files, a year's distance. The date tests share a fixture that fixes the
 * time zone to UTC and puts the old one back.
 */
#include "common/DateText.h"
#include "common/LoadFile.h"
#include "common/StringList.h"
#include "common/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace
{
TEST(StringListTest, KeepsPrivateCopies)
{
	StringList list;
	EXPECT_FALSE(ListHasString(list, "a"));
	char text[] = "fire";
	AddStringToList(list, text);
	AddStringToList(list, "water");
	AddStringToList(list, nullptr);
	text[0] = 'h'; // the list holds its own copy
	EXPECT_TRUE(ListHasString(list, "fire"));
	EXPECT_FALSE(ListHasString(list, "hire"));
	EXPECT_TRUE(ListHasString(list, "water"));
	// Null is found only because it was added above; it counts as an entry of its own.
	EXPECT_TRUE(ListHasString(list, nullptr));
	EXPECT_FALSE(ListHasString(list, "wate"));
	ASSERT_TRUE(list);
	EXPECT_EQ(list->text, nullptr); // newest first
	FreeStringList(list);
	EXPECT_FALSE(list);
}

TEST(StringListTest, LongListsFreeWithoutDeepRecursion)
{
	StringList list;
	// If each node freed the next from within its own destructor, this many nested calls could use
	// up the stack.
	for (int i = 0; i < 200000; i++)
		AddStringToList(list, "x");
	FreeStringList(list);
	EXPECT_FALSE(list);
}

TEST(LoadFileTest, ReadsWholeFilesAndRefusesEmptyOrMissingOnes)
{
	const TemporaryFolder scratch("load");
	const std::filesystem::path &folder = scratch.Path();
	const auto full = folder / "full.bin";
	const auto empty = folder / "empty.bin";
	// The length is given because the leading zero byte would end a C string at once.
	std::ofstream(full, std::ios::binary).write("\0ab\xFF", 4);
	std::ofstream(empty, std::ios::binary).flush();

	EXPECT_EQ(LoadFileBytes(full.string()), (std::vector<unsigned char>{0, 'a', 'b', 0xFF}));
	EXPECT_TRUE(LoadFileBytes(empty.string()).empty());
	EXPECT_TRUE(LoadFileBytes((folder / "missing").string()).empty());
	EXPECT_TRUE(LoadFileBytes(folder.string()).empty());
}

class DateTextTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// The value is copied before setenv, which may overwrite the text getenv points to;
		// hadZone tells an unset TZ from an empty one.
		const char *zone = std::getenv("TZ");
		savedZone = zone ? zone : "";
		hadZone = zone != nullptr;
		setenv("TZ", "UTC", 1);
		tzset();
	}
	void TearDown() override
	{
		if (hadZone)
			setenv("TZ", savedZone.c_str(), 1);
		else
			unsetenv("TZ");
		tzset();
	}

private:
	std::string savedZone;
	bool hadZone = false;
};

TEST_F(DateTextTest, RelativeDatesShortenWithDistance)
{
	const time_t now = 1718454600; // 2024-06-15 12:30:00 UTC
	EXPECT_EQ(FormatRelativeDate(now - 3600, now), "11:30:00");
	EXPECT_EQ(FormatRelativeDate(now - 86400, now), "14 June");
	EXPECT_EQ(FormatRelativeDate(now - 86400 * 31, now), "15 May");
	// 29 February 2024 lies between, so 366 days back is 15 June 2023 and 365 days back is the
	// 16th.
	EXPECT_EQ(FormatRelativeDate(now - 86400 * 366, now), "Jun 2023");
	// The same day and month of another year is not today.
	EXPECT_EQ(FormatRelativeDate(now - 86400 * 365, now), "Jun 2023");

	EXPECT_EQ(FormatUnixTime(now, "%Y-%m-%d"), "2024-06-15");
	// A result of 200 characters comes back empty, not cut short.
	EXPECT_EQ(FormatUnixTime(now, std::string(200, 'x').c_str()), "");
}
} // namespace
