#pragma once

#include <json/json.h>
#include <stdexcept>
#include <string>

// Reading the service's JSON replies. The library's conversions throw Json::Exception
// on a value of the wrong kind; Parse throws ReplyParseError with the reader's message.
// Every reader of a reply catches std::exception, so no reply can end the game.
class ReplyParseError : public std::runtime_error
{
public:
	using std::runtime_error::runtime_error;
};

// The whole text must be one document: without that rule the reader takes the "404" of
// "404 Not Found" for a number and stops there.
Json::Value ParseReply(const std::string &text);

// The text of a zero-terminated body up to its first zero byte; "" for none.
std::string ReplyText(const char *body);

// Visits a list member's elements in order. Anything without elements (missing, a number,
// a text, an empty object) is an empty list; a non-empty object fails on its first
// element, since it cannot be indexed.
template<class Visit> void ForEachElement(const Json::Value &list, Visit visit)
{
	for (Json::ArrayIndex index = 0; index < list.size(); index++)
		visit(list[index]);
}
