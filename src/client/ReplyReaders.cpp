#include "client/ReplyReaders.h"

#include "client/JsonReply.h"
#include "common/Text.h"

#include <array>
#include <string_view>

namespace
{
// The service's own accounts, which post its news and speak for its moderators: their
// comments are shown in a colour of their own, so that players can tell them from the
// rest. Only the exact shown name counts, so nobody borrows the colour with a name that
// merely contains one of these.
constexpr std::array<std::string_view, 2> highlightedAccounts{"Quazelbox", "QuazelboxModerators"};
constexpr char highlightEscape[] = "\x08t";

std::string ShownCommenterName(std::string formatted)
{
	for (std::string_view account : highlightedAccounts)
		if (formatted == account)
			return highlightEscape + formatted;
	return formatted;
}
} // namespace

UserInfo ReadUserProfile(const Json::Value &root)
{
	const Json::Value &user = root["User"];
	UserInfo info;
	info.UserID = user["ID"].asInt();
	info.Age = user["Age"].asInt();
	info.Username = user["Username"].asString();
	info.Biography = user["Biography"].asString();
	info.Location = user["Location"].asString();
	info.Website = user["Website"].asString();
	const Json::Value &saves = user["Saves"];
	info.SaveCount = saves["Count"].asInt();
	// The service sends a whole number; a fraction is cut off before it becomes a float.
	info.AverageScore = float(saves["AverageScore"].asInt());
	info.HighestScore = saves["HighestScore"].asInt();
	const Json::Value &forum = user["Forum"];
	info.TopicCount = forum["Topics"].asInt();
	info.TopicReplies = forum["Replies"].asInt();
	info.Reputation = forum["Reputation"].asInt();
	return info;
}

std::vector<std::string> ReadTextList(const Json::Value &list)
{
	std::vector<std::string> texts;
	ForEachElement(list, [&](const Json::Value &element) { texts.push_back(element.asString()); });
	return texts;
}

std::unique_ptr<SaveInfo> ReadSaveRecord(const Json::Value &root)
{
	const int id = root["ID"].asInt();
	const int votesUp = root["ScoreUp"].asInt();
	const int votesDown = root["ScoreDown"].asInt();
	const int vote = root["ScoreMine"].asInt();
	std::string userName = root["Username"].asString();
	std::string name = root["Name"].asString();
	std::string description = root["Description"].asString();
	const int created = root["DateCreated"].asInt();
	const int updated = root["Date"].asInt();
	const bool published = root["Published"].asBool();
	const bool favourite = root["Favourite"].asBool();
	const int comments = root["Comments"].asInt();
	const int views = root["Views"].asInt();
	const int version = root["Version"].asInt();
	auto save =
	    std::make_unique<SaveInfo>(id, created, updated, votesUp, votesDown, vote, std::move(userName), std::move(name),
	                               std::move(description), published, ReadTextList(root["Tags"]));
	save->favourite = favourite;
	save->comments = comments;
	save->views = views;
	save->SetVersion(version);
	return save;
}

std::unique_ptr<SaveInfo> ReadSearchRecord(const Json::Value &element)
{
	const int id = element["ID"].asInt();
	const int created = element["Created"].asInt();
	const int updated = element["Updated"].asInt();
	const int votesUp = element["ScoreUp"].asInt();
	const int votesDown = element["ScoreDown"].asInt();
	std::string userName = element["Username"].asString();
	std::string name = element["Name"].asString();
	const int version = element["Version"].asInt();
	const bool published = element["Published"].asBool();
	auto save =
	    std::make_unique<SaveInfo>(id, created, updated, votesUp, votesDown, std::move(userName), std::move(name));
	save->SetVersion(version);
	save->SetPublished(published);
	return save;
}

std::vector<std::unique_ptr<SaveComment>> ReadComments(const Json::Value &root)
{
	std::vector<std::unique_ptr<SaveComment>> comments;
	ForEachElement(root, [&](const Json::Value &element) {
		auto comment = std::make_unique<SaveComment>();
		// Sent as a number or as a text holding one; a number is read as its decimal text.
		comment->authorID = ParseInteger(element["UserID"].asString());
		comment->authorName = element["Username"].asString();
		comment->authorNameFormatted = ShownCommenterName(element["FormattedUsername"].asString());
		comment->comment = element["Text"].asString();
		comments.push_back(std::move(comment));
	});
	return comments;
}
