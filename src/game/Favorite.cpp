/*
 * Keeps the favourite identifiers as an ordered list in memory and exchanges it with the client's
 * preferences.
 */
#include "game/Favorite.h"

#include "client/Client.h"

#include <algorithm>

namespace
{
const char *const preferenceKey = "Favorites";
}

bool Favorite::IsFavorite(const std::string &identifier) const
{
	return std::find(favoritesList.begin(), favoritesList.end(), identifier) != favoritesList.end();
}

void Favorite::AddFavorite(const std::string &identifier)
{
	// Adding never makes a duplicate, but a loaded list is taken as it is stored.
	if (!IsFavorite(identifier))
		favoritesList.push_back(identifier);
}

void Favorite::RemoveFavorite(const std::string &identifier)
{
	std::erase(favoritesList, identifier);
}

void Favorite::LoadFavoritesFromPrefs()
{
	// Replaces the whole list, so marks made before loading are lost.
	favoritesList = Client::Ref().GetPrefStringArray(preferenceKey);
}

void Favorite::SaveFavoritesToPrefs() const
{
	std::vector<Json::Value> values(favoritesList.begin(), favoritesList.end());
	Client::Ref().SetPref(preferenceKey, values);
}
