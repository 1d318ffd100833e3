#pragma once

#include <string>

// A newer build that the update server offers.
class UpdateInfo
{
public:
	enum BuildType
	{
		Stable = 0,
		Beta = 1,
		Snapshot = 2,
	};

	// Path of the package on the update server, as the server gave it.
	std::string File;
	std::string Changelog;
	int Major = 0;
	int Minor = 0;
	int Build = 0;
	// The snapshot number of an offered snapshot; 0 for the other kinds.
	int Time = 0;
	BuildType Type = Stable;

	UpdateInfo() = default;
	UpdateInfo(int time, std::string file, std::string changelog, BuildType type)
	    : File(std::move(file)), Changelog(std::move(changelog)), Time(time), Type(type)
	{}
};
