#pragma once

#include <string>

// Who is logged in. Id 0 is nobody; the session id and key are the service's proof of
// the login and are sent only to the main service.
class User
{
public:
	enum Elevation
	{
		ElevationAdmin = 0,
		ElevationModerator = 1,
		ElevationNone = 2,
	};

	int UserID;
	std::string Username;
	std::string SessionID;
	std::string SessionKey;
	Elevation UserElevation = ElevationNone;

	User(int id, std::string name) : UserID(id), Username(std::move(name)) {}

	// Logged in as one of the service's moderators or administrators.
	bool IsStaff() const
	{
		return UserID != 0 && (UserElevation == ElevationAdmin || UserElevation == ElevationModerator);
	}

	// The rank as the preferences file spells it: "Admin", "Mod" or "None".
	static std::string ElevationName(Elevation elevation);
	static Elevation ElevationFromName(const std::string &name);
};
