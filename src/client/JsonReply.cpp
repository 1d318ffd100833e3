#include "client/JsonReply.h"

#include <memory>

Json::Value ParseReply(const std::string &text)
{
	Json::CharReaderBuilder builder;
	builder["failIfExtra"] = true;
	const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
	Json::Value root;
	std::string errors;
	if (!reader->parse(text.data(), text.data() + text.size(), &root, &errors))
		throw ReplyParseError(errors);
	return root;
}

std::string ReplyText(const char *body)
{
	return body ? std::string(body) : std::string();
}
