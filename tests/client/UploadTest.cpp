/*
 * Sends a small world through Client::UploadSave and checks both directions: the form parts that
 * reach the service, and the ID or error that the reply leaves behind. Titled builds the save with
 * ID 99, so a test can tell an ID that was left alone from one that was reset or replaced. A user
 * must be logged in and the save must hold a world before a request is made.
 */
#include "ServiceTest.h"
#include "client/SaveInfo.h"
#include "save/GameSave.h"

namespace
{
class UploadTest : public ServiceTest
{
protected:
	// A small world, titled, with the description given.
	static SaveInfo Titled(std::string description, bool published)
	{
		SaveInfo save(99, 0, 0, 0, 0, "alice", "Tower");
		save.SetDescription(std::move(description));
		save.SetPublished(published);
		// The save takes ownership of the world; a save without this step counts as empty.
		save.SetGameSave(std::make_unique<GameSave>(8, 6));
		return save;
	}
};

TEST_F(UploadTest, TheWorldGoesUpWithItsTitleAndComesBackWithItsNewID)
{
	LogIn();
	service.Answer({{"/Save.api", 200, "OK 4242"}});
	SaveInfo save = Titled("", false);
	ASSERT_EQ(client->UploadSave(save), Client::OK) << client->GetLastError();
	EXPECT_EQ(save.GetID(), 4242);

	const Request request = OnlyRequest();
	EXPECT_EQ(request.method, "POST");
	EXPECT_EQ(request.target, "/Save.api");
	ExpectSignedBy7(request);
	// Stops here if the count is off, since the checks below index the parts directly and in a
	// fixed order.
	ASSERT_EQ(request.parts.size(), 4u);
	EXPECT_EQ(request.parts[0].name, "Name");
	EXPECT_EQ(request.parts[0].data, "Tower");
	EXPECT_EQ(request.parts[1].name, "Description");
	EXPECT_EQ(request.parts[1].data, "");
	EXPECT_EQ(request.parts[2].name, "Data");
	// The world travels as a file, with a filename; the title, checked at the end, is an ordinary
	// field without one.
	EXPECT_EQ(request.parts[2].filename, "save.bin");
	EXPECT_EQ(request.parts[2].data.substr(0, 4), "OZV1");
	// The world is encoded again here, once for the pointer and once for the length, so the check
	// relies on encoding giving the same bytes each time.
	EXPECT_EQ(request.parts[2].data,
	          std::string(reinterpret_cast<const char *>(save.GetGameSave()->EncodeToVector().data()),
	                      save.GetGameSave()->EncodeToVector().size()));
	EXPECT_EQ(request.parts[3].name, "Publish");
	EXPECT_EQ(request.parts[3].data, "Private");
	EXPECT_TRUE(request.parts[0].filename.empty());
}

TEST_F(UploadTest, APublishedSaveSaysSoAndItsDescriptionGoesAsItIs)
{
	LogIn();
	service.Answer({{"/Save.api", 200, "OK 7"}});
	SaveInfo save = Titled("Two lines\nof ünïcode", true);
	ASSERT_EQ(client->UploadSave(save), Client::OK);
	const Request request = OnlyRequest();
	ASSERT_EQ(request.parts.size(), 4u);
	// The line break and the non-ASCII letters must arrive byte for byte, with no escaping.
	EXPECT_EQ(request.parts[1].data, "Two lines\nof ünïcode");
	EXPECT_EQ(request.parts[3].data, "Public");
}

TEST_F(UploadTest, AReplyWithoutAUsableIDIsAFailure)
{
	LogIn();
	struct Case
	{
		Reply reply;
		Client::CallResult result;
		int id;
		std::string error;
	};
	// "OK" alone, a zero and a word all amount to no ID. In "OK42" the 4 is skipped as the
	// separator, which leaves 2. A failed upload sets the save's ID to 0, whether the text or the
	// status was at fault.
	const Case cases[] = {
	    {{"/Save.api", 200, "OK"}, Client::Failed, 0, "Server did not return Save ID"},
	    {{"/Save.api", 200, "OK 0"}, Client::Failed, 0, "Server did not return Save ID"},
	    {{"/Save.api", 200, "OK id"}, Client::Failed, 0, "Server did not return Save ID"},
	    // The character after "OK" is a separator, whatever it is.
	    {{"/Save.api", 200, "OK42"}, Client::OK, 2, ""},
	    {{"/Save.api", 200, "Your save is too big"}, Client::Failed, 0, "Your save is too big"},
	    {{"/Save.api", 503, "busy"}, Client::Failed, 0, "HTTP Error 503: Service Unavailable"},
	};
	for (const Case &test : cases) {
		service.Answer({test.reply});
		SaveInfo save = Titled("d", true);
		EXPECT_EQ(client->UploadSave(save), test.result) << test.reply.body;
		EXPECT_EQ(save.GetID(), test.id) << test.reply.body;
		EXPECT_EQ(client->GetLastError(), test.error) << test.reply.body;
	}
}

TEST_F(UploadTest, NothingGoesUpWithoutAUserOrAWorld)
{
	SaveInfo save = Titled("d", true);
	EXPECT_EQ(client->UploadSave(save), Client::Failed);
	EXPECT_EQ(client->GetLastError(), "Not authenticated");
	// A call refused before sending keeps the old ID, unlike one that the service turns down,
	// which resets it to 0.
	EXPECT_EQ(save.GetID(), 99);

	LogIn();
	// Built without SetGameSave, so it has a title but no world.
	SaveInfo empty(99, 0, 0, 0, 0, "alice", "Nothing");
	EXPECT_EQ(client->UploadSave(empty), Client::Failed);
	EXPECT_EQ(client->GetLastError(), "Empty game save");
	EXPECT_EQ(empty.GetID(), 99);
	// Covers both attempts: neither the missing user nor the missing world let a request out.
	EXPECT_TRUE(service.Received().empty());
}
} // namespace
