/*
 * Checks the client's authors record, a JSON object with a username, a title and a list of links.
 * MergeAuthorInfo folds the record of a placed work into it, and SaveAuthorInfo carries it into
 * the record of a work being saved. Both depend on the usernames: another user's record is linked
 * whole, while for the same user only the links pass over.
 */
#include "InDirectory.h"
#include "client/Client.h"

namespace
{
Json::Value Record(const char *username, const char *title)
{
	Json::Value record;
	record["username"] = username;
	record["title"] = title;
	return record;
}

class AuthorsTest : public InDirectory
{
protected:
	void SetUp() override
	{
		InDirectory::SetUp();
		client = std::make_unique<Client>();
	}

	std::unique_ptr<Client> client;
};

TEST_F(AuthorsTest, PlacingAnotherUsersWorkLinksItOnce)
{
	// A null record changes nothing, and the first real one is taken over as it is.
	client->MergeAuthorInfo(Json::Value());
	EXPECT_TRUE(client->authors.isNull());
	const Json::Value mine = Record("me", "mine");
	client->MergeAuthorInfo(mine);
	EXPECT_EQ(client->authors, mine);

	const Json::Value theirs = Record("them", "theirs");
	client->MergeAuthorInfo(theirs);
	client->MergeAuthorInfo(theirs);
	ASSERT_EQ(client->authors["links"].size(), 1u);
	EXPECT_EQ(client->authors["links"][0], theirs);
}

TEST_F(AuthorsTest, PlacingOwnWorkTakesItsNewLinksUpToTheCurrentRecord)
{
	client->authors = Record("me", "current");
	const Json::Value first = Record("a", "1");
	const Json::Value second = Record("b", "2");
	Json::Value placed = Record("me", "older");
	placed["links"].append(first);
	placed["links"].append(first);
	placed["links"].append(client->authors);
	placed["links"].append(second);
	// The links are taken in order: the repeated first is skipped, the entry equal to the current
	// record ends the walk, and second is never reached.
	client->MergeAuthorInfo(placed);
	ASSERT_EQ(client->authors["links"].size(), 1u);
	EXPECT_EQ(client->authors["links"][0], first);

	Json::Value derived = Record("them", "built on mine");
	derived["links"].append(client->authors);
	const Json::Value before = client->authors;
	client->MergeAuthorInfo(derived);
	EXPECT_EQ(client->authors, before) << "a work made from the current one alone adds nothing";
}

TEST_F(AuthorsTest, SavingCarriesTheRecordAlong)
{
	Json::Value untouched = Record("me", "save");
	client->SaveAuthorInfo(untouched);
	EXPECT_EQ(untouched, Record("me", "save"));

	client->authors = Record("them", "source");
	Json::Value other = Record("me", "save");
	client->SaveAuthorInfo(other);
	ASSERT_EQ(other["links"].size(), 1u);
	EXPECT_EQ(other["links"][0], client->authors);

	// With matching usernames the links are copied across instead of nesting the record in itself.
	client->authors["links"].append(Record("x", "y"));
	Json::Value same = Record("them", "save");
	client->SaveAuthorInfo(same);
	EXPECT_EQ(same["links"], client->authors["links"]);
}

TEST_F(AuthorsTest, RecordsOfTheWrongShapeReadAsEmpty)
{
	client->authors = Record("me", "current");
	Json::Value odd = Record("them", "odd");
	// Links that are no array count as none, and the record itself is still linked.
	odd["links"] = 5;
	client->MergeAuthorInfo(odd);
	ASSERT_EQ(client->authors["links"].size(), 1u);
	// A record that is a plain number is replaced by an object that can hold links.
	Json::Value record = Json::Value(3);
	client->SaveAuthorInfo(record);
	EXPECT_EQ(record["links"][0], client->authors);
}
} // namespace
