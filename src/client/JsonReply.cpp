#include "client/JsonReply.h"

#include <memory>

Json::Value ParseReply(const std::string &text)
{
	Json::CharReaderBuilder builder;
	builder["failIfExtra"] = true;
	const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
	Json::Value root;
	std::string errors;
	bool parsed = false;
	try {
		parsed = reader->parse(text.data(), text.data() + text.size(), &root, &errors);
	} catch (const Json::Exception &error) {
		// The reader throws, rather than reports, a document nested past its depth limit.
		errors = error.what();
	}
	if (!parsed)
		throw ReplyParseError(errors);
	return root;
}

std::string ReplyText(const char *body)
{
	return body ? std::string(body) : std::string();
}
