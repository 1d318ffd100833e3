/*
 * Tests the list of favourites, which lives in a singleton and is kept under the preference
 * "Favorites". Because the singleton outlasts each test, the fixture's SetUp empties it first.
 * Lists that adding could not produce are put into the preferences and loaded from there.
 */
#include "GameFixture.h"

namespace
{
using FavoriteTest = GameTest;

TEST_F(FavoriteTest, AddingIsOnceAndRemovingTakesEveryCopy)
{
	Favorite &favourites = Favorite::Ref();
	favourites.AddFavorite("DEFAULT_PT_DUST");
	favourites.AddFavorite("DEFAULT_PT_DUST");
	// Differs only in case and so counts as a new entry, unlike the exact repeat above.
	favourites.AddFavorite("DEFAULT_PT_dust");
	EXPECT_EQ(favourites.GetFavoritesList(), (std::vector<std::string>{"DEFAULT_PT_DUST", "DEFAULT_PT_dust"}));

	Json::Value twice(Json::arrayValue);
	twice.append("A");
	twice.append("B");
	twice.append("A");
	// Adding refuses repeats, so a list with two "A" has to come from the preferences; loading
	// keeps both.
	Client::Ref().SetPref("Favorites", twice);
	favourites.LoadFavoritesFromPrefs();
	EXPECT_EQ(favourites.GetFavoritesList(), (std::vector<std::string>{"A", "B", "A"}));
	favourites.RemoveFavorite("A");
	EXPECT_EQ(favourites.GetFavoritesList(), std::vector<std::string>{"B"});
	EXPECT_FALSE(favourites.IsFavorite("A"));
	EXPECT_TRUE(favourites.IsFavorite("B"));
}

TEST_F(FavoriteTest, ASingleStringIsNoList)
{
	Client::Ref().SetPref("Favorites", Json::Value("DEFAULT_PT_DUST"));
	Favorite::Ref().LoadFavoritesFromPrefs();
	EXPECT_TRUE(Favorite::Ref().IsEmpty());
}

TEST_F(FavoriteTest, FavouritesOutliveTheModelAndAnEmptyListIsStoredAsNull)
{
	MakeModel();
	Favorite::Ref().AddFavorite("DEFAULT_PT_GONE");
	model.reset();
	// Changes only the list in memory. The next model loads the stored list again, which brings
	// the entry back.
	Favorite::Ref().RemoveFavorite("DEFAULT_PT_GONE");
	MakeModel();
	EXPECT_EQ(Favorite::Ref().GetFavoritesList(), std::vector<std::string>{"DEFAULT_PT_GONE"})
	    << "a favourite without a tool is kept";
	Favorite::Ref().RemoveFavorite("DEFAULT_PT_GONE");
	// The model stores the list as it is destroyed, so this has to come before the preferences are
	// read.
	model.reset();
	const Json::Value stored = StoredPreferences();
	// JsonCpp also gives null for a missing key, so isNull alone would not prove that anything was
	// stored.
	EXPECT_TRUE(stored.isMember("Favorites"));
	EXPECT_TRUE(stored["Favorites"].isNull());
}
} // namespace
