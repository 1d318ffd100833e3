/*
 * Runs the preferences through their whole life: a client loads quazel.pref when it is
 * constructed, getters and SetPref work on the loaded document, and WritePrefs puts it back on
 * disk. Tests therefore write the file before making the client, and make a second client to see
 * what a later run would load. The logged-in user travels in the same file. The later tests cover
 * files that cannot be used and writes that fail.
 */
#include "InDirectory.h"
#include "client/Client.h"

#include <sys/stat.h>

namespace
{
class PreferencesTest : public InDirectory
{
protected:
	// Parses the file on disk without going through the client, so a test sees what was really
	// written. Text that does not parse fails the test but does not stop it.
	Json::Value Stored()
	{
		Json::Value document;
		std::istringstream text(Read("quazel.pref"));
		EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), text, &document, nullptr));
		return document;
	}
};

TEST_F(PreferencesTest, AMissingFileIsAFirstRunWithEveryDefault)
{
	Client client;
	EXPECT_TRUE(client.IsFirstRun());
	EXPECT_TRUE(client.GetPrefBool("Renderer.Decorations", true));
	EXPECT_EQ(client.GetPrefInteger("Decoration.Red", 200), 200);
	EXPECT_EQ(client.ServiceHost(), "");
	EXPECT_EQ(client.StaticHost(), "");
	EXPECT_EQ(client.UpdateHost(), "");
	const User nobody = client.GetAuthUser();
	EXPECT_EQ(nobody.UserID, 0);
	EXPECT_EQ(nobody.Username, "");
	EXPECT_EQ(nobody.SessionID, "");
	EXPECT_EQ(nobody.UserElevation, User::ElevationNone);
}

TEST_F(PreferencesTest, TypedGettersConvertAsTheLibraryDoesAndFallBackWhereItRefuses)
{
	// One value for each kind of conversion: numbers, text, a flag, null, numbers out of range,
	// nested objects and an empty object.
	Write("quazel.pref", R"({"Scale": 2.7, "Text": "2", "Answer": 42, "Nothing": null, "Flag": true,
		"Big": 5000000000, "Negative": -3, "Nested": {"Deep": {"Value": 7}}, "Object": {}, "Hosts": 1,
		"ServiceHost": "service.test:8080", "StaticHost": "static.test"})");
	Client client;
	EXPECT_FALSE(client.IsFirstRun());
	// The fraction is cut off, not rounded: 2.7 reads as 2.
	EXPECT_EQ(client.GetPrefInteger("Scale", 1), 2);
	// Text is not turned into a number even when it looks like one, so "2" gives the default 1.
	// The other way round works: 42 reads as "42".
	EXPECT_EQ(client.GetPrefInteger("Text", 1), 1);
	EXPECT_EQ(client.GetPrefString("Answer", "x"), "42");
	EXPECT_EQ(client.GetPrefString("Object", "x"), "x");
	EXPECT_EQ(client.GetPrefString("Flag", "x"), "true");
	EXPECT_EQ(client.GetPrefInteger("Flag", 5), 1);
	EXPECT_TRUE(client.GetPrefBool("Answer", false));
	EXPECT_FALSE(client.GetPrefBool("Text", false));
	// 5000000000 is above the largest 32-bit int, 2147483647, so the default comes back instead of
	// a wrapped value.
	EXPECT_EQ(client.GetPrefInteger("Big", 9), 9);
	EXPECT_EQ(client.GetPrefUInteger("Negative", 9), 9u);
	EXPECT_DOUBLE_EQ(client.GetPrefNumber("Scale", 0), 2.7);
	EXPECT_EQ(client.GetPrefInteger("Nested.Deep.Value", 0), 7);
	EXPECT_EQ(client.GetPrefInteger("Nested.Deep.Missing", 3), 3);
	// The path runs on through a number, which has no members; that counts as missing.
	EXPECT_EQ(client.GetPrefInteger("Answer.Below", 3), 3);
	// A null is there: it reads as the type's zero, not as the default.
	EXPECT_EQ(client.GetPrefInteger("Nothing", 5), 0);
	EXPECT_FALSE(client.GetPrefBool("Nothing", true));
	EXPECT_EQ(client.GetPrefString("Nothing", "x"), "");
	EXPECT_EQ(client.ServiceHost(), "service.test:8080");
	EXPECT_EQ(client.StaticHost(), "static.test");
	EXPECT_EQ(client.UpdateHost(), "");
}

TEST_F(PreferencesTest, ArrayGettersGiveAllElementsOrNone)
{
	Write("quazel.pref", R"({"Mixed": ["a", 1], "Bad": [1, "x"], "Scalar": 3, "Object": {"a": 1}, "Empty": []})");
	Client client;
	EXPECT_EQ(client.GetPrefStringArray("Mixed"), (std::vector<std::string>{"a", "1"}));
	// The 1 would convert but "x" does not, and one refusal empties the whole result.
	EXPECT_TRUE(client.GetPrefUIntegerArray("Bad").empty());
	EXPECT_TRUE(client.GetPrefIntegerArray("Scalar").empty());
	EXPECT_TRUE(client.GetPrefBoolArray("Object").empty());
	EXPECT_TRUE(client.GetPrefNumberArray("Empty").empty());
	EXPECT_TRUE(client.GetPrefStringArray("Missing").empty());
}

TEST_F(PreferencesTest, SettingMakesThePathAndRefusesToGoThroughAValue)
{
	Client client;
	client.SetPref("Decoration.Red", 1);
	EXPECT_EQ(client.GetPrefInteger("Decoration.Red", 0), 1);
	// A value may replace a whole object: Decoration.Red is gone after this.
	client.SetPref("Decoration", 2);
	EXPECT_EQ(client.GetPrefInteger("Decoration", 0), 2);
	// Decoration is now the number 2, so the path cannot pass through it. The call changes
	// nothing, and Decoration.Red reads as its default 9.
	client.SetPref("Decoration.Red", 3);
	EXPECT_EQ(client.GetPrefInteger("Decoration", 0), 2);
	EXPECT_EQ(client.GetPrefInteger("Decoration.Red", 9), 9);

	client.SetPref("Console.History", std::vector<Json::Value>{"one", "two"});
	EXPECT_EQ(client.GetPrefStringArray("Console.History"), (std::vector<std::string>{"one", "two"}));
	// An empty list is stored as null, not as []; the member exists in the file and still reads
	// back as an empty array.
	client.SetPref("Favorites", std::vector<Json::Value>{});
	EXPECT_TRUE(client.GetPrefStringArray("Favorites").empty());
	client.WritePrefs();
	const Json::Value stored = Stored();
	EXPECT_EQ(stored["Decoration"], 2);
	EXPECT_TRUE(stored.isMember("Favorites"));
	EXPECT_TRUE(stored["Favorites"].isNull());
}

TEST_F(PreferencesTest, WritingKeepsLookupsOutAndTheUserIn)
{
	Client client;
	// Looking up a missing path must not create it, or the file would fill with nulls for each
	// setting asked about.
	client.GetPrefInteger("Renderer.ColourMode", 0);
	client.WritePrefs();
	Json::Value stored = Stored();
	EXPECT_FALSE(stored.isMember("Renderer"));
	EXPECT_TRUE(stored.isMember("User"));
	// With nobody logged in, the User member is still written, as null.
	EXPECT_TRUE(stored["User"].isNull());

	User moderator(17, "Ünïcode");
	moderator.SessionID = "session";
	moderator.SessionKey = "key";
	moderator.UserElevation = User::ElevationModerator;
	client.SetAuthUser(moderator);
	client.WritePrefs();
	stored = Stored();
	EXPECT_EQ(stored["User"]["Elevation"], "Mod");
	EXPECT_NE(Read("quazel.pref").find("Ünïcode"), std::string::npos) << "written as UTF-8, not escaped";

	struct stat status;
	// The file holds the session and its key, so only its owner may read or write it.
	ASSERT_EQ(stat("quazel.pref", &status), 0);
	EXPECT_EQ(status.st_mode & 0777, 0600u);

	// A new client has just the file to go by, so these values made the full round trip.
	Client again;
	const User read = again.GetAuthUser();
	EXPECT_EQ(read.UserID, 17);
	EXPECT_EQ(read.Username, "Ünïcode");
	EXPECT_EQ(read.SessionID, "session");
	EXPECT_EQ(read.SessionKey, "key");
	EXPECT_EQ(read.UserElevation, User::ElevationModerator);
}

TEST_F(PreferencesTest, StoredUsersThatDoNotReadLogNobodyIn)
{
	// An ID stored as text voids the user, giving ID 0. An unknown elevation such as "Root" costs
	// only the elevation: user 7 stays logged in with none.
	for (auto [user, id, elevation] : {
	         std::tuple{R"({"ID": "7", "Username": "a"})", 0, User::ElevationNone},
	         {R"({"ID": 7, "Username": "a", "Elevation": "Root"})", 7, User::ElevationNone},
	         {R"({"ID": 7, "Username": "a", "Elevation": "Admin"})", 7, User::ElevationAdmin},
	     }) {
		Write("quazel.pref", std::string(R"({"Scale": 2, "User": )") + user + "}");
		Client client;
		EXPECT_EQ(client.GetAuthUser().UserID, id) << user;
		EXPECT_EQ(client.GetAuthUser().UserElevation, elevation) << user;
		EXPECT_EQ(client.GetPrefInteger("Scale", 1), 2) << "the rest stays loaded: " << user;
	}
}

TEST_F(PreferencesTest, AFileThatIsNoObjectCountsAsEmpty)
{
	// Well-formed brackets, but nested deeper than the JSON reader's limit, so this counts as a
	// parse error.
	const std::string tooDeep = std::string(5000, '[') + std::string(5000, ']');
	// The flag tells whether the text is valid JSON. Valid text that is no object is treated as
	// empty too, but without a reader error.
	for (auto [text, parses] : {std::pair<std::string, bool>{"[1, 2]", true},
	                            {"42", true},
	                            {"{\"Scale\": ", false},
	                            {"not json", false},
	                            {tooDeep, false}}) {
		Write("quazel.pref", text);
		testing::internal::CaptureStderr();
		Client client;
		const std::string errors = testing::internal::GetCapturedStderr();
		// The file exists, so this is no first run, however little could be read from it.
		EXPECT_FALSE(client.IsFirstRun()) << text.substr(0, 20);
		EXPECT_EQ(client.GetPrefInteger("Scale", 1), 1) << text.substr(0, 20);
		client.SetPref("Scale", 2);
		EXPECT_EQ(client.GetPrefInteger("Scale", 1), 2) << text.substr(0, 20);
		client.WritePrefs();
		EXPECT_EQ(Stored()["Scale"], 2) << text.substr(0, 20);
		// rfind from position 0 can match only at the very start, so this asks whether the output
		// begins with the reader's message.
		EXPECT_EQ(errors.rfind("Error from reader: ", 0) == 0, !parses) << text.substr(0, 20) << ": " << errors;
	}
}

// What the game cannot read it starts without, but the file, perhaps with a login and
// every setting in it, is moved aside before the first write takes its place.
TEST_F(PreferencesTest, AnUnreadableFileIsKeptBesideTheNewOneWithItsBytes)
{
	struct Case
	{
		std::string bytes;
		std::filesystem::perms access = std::filesystem::perms::owner_read | std::filesystem::perms::owner_write;
	};
	// In turn: an object cut short, bytes that are no text (the length is given because the first
	// is zero), and valid JSON that is no object.
	const Case cases[] = {
	    {R"({"Scale": 2, "User": {"ID": 7, "Username": "alice", "SessionKey": "k")"},
	    {std::string("\0\xff{\"Scale\"", 10)},
	    {"[1, 2]"},
	    // There, but not to be opened.
	    {R"({"Scale": 2})", std::filesystem::perms::none},
	};
	for (const Case &c : cases) {
		// Replaces the folder with a fresh one, so no .bad file from the previous case is around.
		SetUp();
		Write("quazel.pref", c.bytes);
		std::filesystem::permissions("quazel.pref", c.access);
		if (c.access == std::filesystem::perms::none && std::ifstream("quazel.pref"))
			continue; // whoever may read everything reads this too
		Client client;
		EXPECT_EQ(client.GetPrefInteger("Scale", 1), 1) << c.bytes;
		EXPECT_EQ(client.GetAuthUser().UserID, 0) << c.bytes;
		EXPECT_FALSE(std::filesystem::exists("quazel.pref.bad")) << "nothing moves before the first write";
		client.SetPref("Scale", 3);
		testing::internal::CaptureStderr();
		client.WritePrefs();
		const std::string errors = testing::internal::GetCapturedStderr();
		EXPECT_NE(errors.find("quazel.pref could not be read; it is kept as quazel.pref.bad"), std::string::npos)
		    << errors;
		EXPECT_EQ(Stored()["Scale"], 3) << c.bytes;
		std::error_code missing;
		// The kept file may still have no access rights, so reading is added before its bytes are
		// compared. The error_code form does not throw if the file is missing; the comparison
		// below then fails instead.
		std::filesystem::permissions("quazel.pref.bad", std::filesystem::perms::owner_read,
		                             std::filesystem::perm_options::add, missing);
		EXPECT_EQ(Read("quazel.pref.bad"), c.bytes);

		// The new file is the game's own: later writes go over it.
		testing::internal::CaptureStderr();
		client.WritePrefs();
		EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
		EXPECT_FALSE(std::filesystem::exists("quazel.pref.bad.1"));
	}

	// Broken again in a later run: the file kept before stays as it is.
	SetUp();
	// Each round is a new run that finds a broken file. The second finds quazel.pref.bad taken and
	// uses quazel.pref.bad.1.
	for (const char *bytes : {"first", "again"}) {
		Write("quazel.pref", bytes);
		Client client;
		testing::internal::CaptureStderr();
		client.WritePrefs();
		testing::internal::GetCapturedStderr();
	}
	EXPECT_EQ(Read("quazel.pref.bad"), "first");
	EXPECT_EQ(Read("quazel.pref.bad.1"), "again");
}

TEST_F(PreferencesTest, AReadableFileIsWrittenOverWithNoCopy)
{
	for (const std::string text : {R"({"Scale": 2})", "{}"}) {
		Write("quazel.pref", text);
		Client client;
		testing::internal::CaptureStderr();
		client.WritePrefs();
		EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << text;
		// One entry in the folder is the preferences file itself: no .bad copy and no temporary
		// file remain.
		EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), {}), 1) << text;
	}
}

TEST_F(PreferencesTest, AFailedWriteKeepsTheOldFileAndSaysSoOnce)
{
	Write("quazel.pref", R"({"Scale": 2})");
	Client client;
	client.SetPref("Scale", 1);
	// A directory where the temporary file would go cannot be written into by anyone.
	std::filesystem::create_directory("blocked");
	// The process now stands in a directory that is then removed. No file can be created there,
	// whatever the user's rights, so the write must fail.
	std::filesystem::current_path("blocked");
	std::filesystem::remove(directory / "blocked");
	testing::internal::CaptureStderr();
	client.WritePrefs();
	const std::string errors = testing::internal::GetCapturedStderr();
	// Read takes a path relative to the working directory, so go back before looking at the old
	// file.
	std::filesystem::current_path(directory);
	// One newline means one line of error output.
	EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
	EXPECT_EQ(Read("quazel.pref"), R"({"Scale": 2})");
}
} // namespace
