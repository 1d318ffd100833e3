/*
 * Fetches searches, tags, save records, comments and save data. The direct calls clear the last
 * error, wait for the reply and return what could be read of it. The async ones only build a
 * request; where it has a parser, an unreadable reply becomes an empty result. Both ways of
 * fetching a save share the path helpers and ParseSaveRecord, so they ask for and read the same
 * thing. JSON comes from the main service host, save data from the static one.
 */
#include "client/Client.h"
#include "client/JsonReply.h"
#include "client/ReplyReaders.h"
#include "client/SaveFile.h"
#include "client/WebExchange.h"
#include "client/http/HTTP.h"
#include "client/requestbroker/APIRequest.h"
#include "client/requestbroker/WebRequest.h"

namespace
{
// The sort order travels inside the query text: "cat" sorted by "date" is sent as the encoded form
// of "cat sort:date", and with no query as just "sort:date". Another sort adds nothing to the
// text.
std::string SearchQuery(const std::string &query, const std::string &sort)
{
	if (query.empty() && sort.empty())
		return "";
	std::string parameter = "&Search_Query=" + UrlEncode(query);
	if (sort == "date")
		parameter += UrlEncode((query.empty() ? "" : " ") + std::string("sort:") + sort);
	return parameter;
}

std::string SaveViewPath(int saveID, int saveDate)
{
	// The parentheses matter, since + binds tighter than ?:. Save 12 with date 0 ends in "?ID=12";
	// date 34 appends "&Date=34".
	return "/Browse/View.json?ID=" + IntegerToString(saveID) + (saveDate ? "&Date=" + IntegerToString(saveDate) : "");
}

std::string SaveDataPath(int saveID, int saveDate)
{
	// Save 12 gives "/12" before the extension, and with date 34 "/12_34".
	return "/" + IntegerToString(saveID) + (saveDate ? "_" + IntegerToString(saveDate) : "") + SaveFileExtension;
}

// A page read part-way keeps what came before the member that would not read.
template<class Read> void ReadPage(const WebReply &reply, Read read, std::string &error)
{
	// On success error is left as it was, so callers pass an empty string and test it afterwards.
	try {
		read(ParseReply(ReplyText(reply.Body())));
	} catch (const std::exception &failure) {
		error = std::string("Could not read response: ") + failure.what();
	}
}

// The status's own text: GetSave and GetTags report a failed status without a prefix.
std::string BareStatusText(const WebReply &reply)
{
	// A status of 200 gets here only when the body is missing, so it is reported as a malformed
	// reply.
	return http_status_text(reply.status == 200 ? HTTP_STATUS_MALFORMED : reply.status);
}

// Throws when the body cannot be read: GetSave turns that into the last error, the parser of
// GetSaveAsync into an empty result.
std::unique_ptr<SaveInfo> ParseSaveRecord(const char *body)
{
	const Json::Value root = ParseReply(ReplyText(body));
	return ReadSaveRecord(root);
}
} // namespace

std::vector<std::unique_ptr<SaveInfo>> Client::SearchSaves(int start, int count, const std::string &query,
                                                           const std::string &sort, const std::string &category,
                                                           int &resultCount)
{
	SetLastError("");
	// Zeroed ahead of the early return, so a failed search does not leave the caller's old count
	// standing.
	resultCount = 0;
	std::vector<std::unique_ptr<SaveInfo>> saves;
	std::string path =
	    "/Browse.json?Start=" + IntegerToString(start) + "&Count=" + IntegerToString(count) + SearchQuery(query, sort);
	if (!category.empty())
		path += "&Category=" + UrlEncode(category);
	// Searching needs no login; credentials go along only when there is a user id.
	const User user = GetAuthUser();
	const WebReply reply =
	    WebGet("http://" + serviceHost + path, user.UserID ? std::optional<Credentials>(user) : std::nullopt);
	// Only for its text: a refused search has no "Saves" to read.
	CheckServerResponse(reply.Body(), reply.status, true);
	if (reply.status != 200 || !reply.Body())
		return saves;
	std::string error;
	ReadPage(
	    reply,
	    [&](const Json::Value &root) {
		    // Read before the list: a save that fails to read leaves this count in place beside
		    // the saves already collected.
		    resultCount = root["Count"].asInt();
		    ForEachElement(root["Saves"],
		                   [&](const Json::Value &element) { saves.push_back(ReadSearchRecord(element)); });
	    },
	    error);
	// When the page was read without trouble, the text CheckServerResponse recorded stays, such as
	// the reason for a refusal that came with status 200.
	if (!error.empty())
		SetLastError(error);
	return saves;
}

std::vector<std::pair<std::string, int>> Client::GetTags(int start, int count, const std::string &query,
                                                         int &resultCount)
{
	SetLastError("");
	resultCount = 0;
	std::vector<std::pair<std::string, int>> tags;
	std::string path = "/Browse/Tags.json?Start=" + IntegerToString(start) + "&Count=" + IntegerToString(count);
	if (!query.empty())
		path += "&Search_Query=" + UrlEncode(query);
	// Sent without credentials even when somebody is logged in.
	const WebReply reply = WebGet("http://" + serviceHost + path, std::nullopt);
	if (reply.status != 200 || !reply.Body()) {
		SetLastError(BareStatusText(reply));
		return tags;
	}
	std::string error;
	ReadPage(
	    reply,
	    [&](const Json::Value &root) {
		    // Set first, as in SearchSaves, so it survives a tag that will not read.
		    resultCount = root["TagTotal"].asInt();
		    ForEachElement(root["Tags"], [&](const Json::Value &element) {
			    std::string tag = element["Tag"].asString();
			    tags.emplace_back(std::move(tag), element["Count"].asInt());
		    });
	    },
	    error);
	if (!error.empty())
		SetLastError(error);
	return tags;
}

std::unique_ptr<SaveInfo> Client::GetSave(int saveID, int saveDate)
{
	SetLastError("");
	const User user = GetAuthUser();
	const WebReply reply = WebGet("http://" + serviceHost + SaveViewPath(saveID, saveDate),
	                              user.UserID ? std::optional<Credentials>(user) : std::nullopt);
	if (reply.status != 200 || !reply.Body()) {
		SetLastError(BareStatusText(reply));
		return nullptr;
	}
	// Both a member of the wrong kind and text that is not JSON end up in the catch, so the caller
	// sees null and never an exception from a bad reply.
	try {
		return ParseSaveRecord(reply.Body());
	} catch (const std::exception &error) {
		SetLastError(std::string("Could not read response: ") + error.what());
		return nullptr;
	}
}

std::vector<unsigned char> Client::GetSaveData(int saveID, int saveDate)
{
	SetLastError("");
	const WebReply reply = WebGet("http://" + staticHost + SaveDataPath(saveID, saveDate), std::nullopt);
	// The copy goes by reply.length and not up to a zero byte, so zeros inside the data are kept.
	if (reply.status == 200 && reply.Body())
		return std::vector<unsigned char>(reply.Body(), reply.Body() + reply.length);
	// Recorded the way every failed status is; the body does not matter.
	CheckServerResponse(nullptr, reply.status == 200 ? HTTP_STATUS_MALFORMED : reply.status, true);
	return {};
}

std::unique_ptr<RequestBroker::Request> Client::GetSaveAsync(int saveID, int saveDate)
{
	class SaveInfoParser : public APIResultParser
	{
	public:
		RequestResult ProcessResponse(const unsigned char *body, int) override
		{
			try {
				return RequestResult::Of(ParseSaveRecord(reinterpret_cast<const char *>(body)));
			} catch (const std::exception &) {
				return {};
			}
		}
	};
	return std::make_unique<APIRequest>("http://" + serviceHost + SaveViewPath(saveID, saveDate),
	                                    std::make_unique<SaveInfoParser>());
}

std::unique_ptr<RequestBroker::Request> Client::GetCommentsAsync(int saveID, int start, int count)
{
	class CommentsParser : public APIResultParser
	{
	public:
		RequestResult ProcessResponse(const unsigned char *body, int) override
		{
			try {
				const Json::Value root = ParseReply(ReplyText(reinterpret_cast<const char *>(body)));
				using Comments = std::vector<std::unique_ptr<SaveComment>>;
				// ReadComments gives a vector by value; it moves to the heap because the result
				// takes over an object through a unique_ptr.
				return RequestResult::Of(std::make_unique<Comments>(ReadComments(root)));
			} catch (const std::exception &) {
				return {};
			}
		}
	};
	return std::make_unique<APIRequest>("http://" + serviceHost +
	                                        "/Browse/Comments.json?ID=" + IntegerToString(saveID) +
	                                        "&Start=" + IntegerToString(start) + "&Count=" + IntegerToString(count),
	                                    std::make_unique<CommentsParser>());
}

std::unique_ptr<RequestBroker::Request> Client::GetSaveDataAsync(int saveID, int saveDate)
{
	// Save data is not JSON, so no parser goes along; the address is the one GetSaveData uses.
	return std::make_unique<WebRequest>("http://" + staticHost + SaveDataPath(saveID, saveDate));
}
