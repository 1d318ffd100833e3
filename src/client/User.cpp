/*
 * Converts ranks to and from their names; matching is exact, so "admin" or an unknown name gives
 * ElevationNone.
 */
#include "client/User.h"

std::string User::ElevationName(Elevation elevation)
{
	switch (elevation) {
	case ElevationAdmin:
		return "Admin";
	case ElevationModerator:
		return "Mod";
	case ElevationNone:
		break;
	}
	return "None";
}

User::Elevation User::ElevationFromName(const std::string &name)
{
	if (name == "Admin")
		return ElevationAdmin;
	if (name == "Mod")
		return ElevationModerator;
	return ElevationNone;
}
