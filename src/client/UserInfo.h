#pragma once

#include <string>

// A user's public profile as the service shows it.
class UserInfo
{
public:
	int UserID = 0;
	int Age = 0;
	std::string Username;
	std::string Biography;
	std::string Location;
	std::string Website;
	int SaveCount = 0;
	float AverageScore = 0;
	int HighestScore = 0;
	int TopicCount = 0;
	int TopicReplies = 0;
	int Reputation = 0;
};
