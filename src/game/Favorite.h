#pragma once

#include "common/Singleton.h"

#include <string>
#include <vector>

// The player's favourite tools, by identifier, in the order they were marked. Keeping
// identifiers rather than tools lets a favourite outlive every rebuild of the menus, and
// even an element a script has taken away for now. Stored under "Favorites".
class Favorite : public Singleton<Favorite>
{
public:
	std::vector<std::string> GetFavoritesList() const { return favoritesList; }
	bool IsEmpty() const { return favoritesList.empty(); }
	bool IsFavorite(const std::string &identifier) const;
	// Nothing when it is there already.
	void AddFavorite(const std::string &identifier);
	// Every entry equal to it.
	void RemoveFavorite(const std::string &identifier);

	void LoadFavoritesFromPrefs();
	// In memory; the client writes the file at shutdown.
	void SaveFavoritesToPrefs() const;

private:
	friend class Singleton<Favorite>;
	Favorite() = default;

	std::vector<std::string> favoritesList;
};
