#include "client/WebExchange.h"

#include "client/http/HTTP.h"

#include <cstdint>

WebReply WebGet(const std::string &url, const std::optional<Credentials> &credentials)
{
	WebReply reply;
	if (credentials)
		reply.body = http_get_with_auth(url, credentials->userID.c_str(), nullptr, credentials->session.c_str(),
		                                &reply.status, &reply.length);
	else
		reply.body = http_get(url, &reply.status, &reply.length);
	return reply;
}

WebReply WebPost(const std::string &url, const std::vector<FormPart> &parts,
                 const std::optional<Credentials> &credentials)
{
	std::vector<const char *> names, data;
	std::vector<std::int64_t> lengths;
	for (const FormPart &part : parts) {
		names.push_back(part.name.c_str());
		data.push_back(part.data.data());
		lengths.push_back(std::int64_t(part.data.size()));
	}
	names.push_back(nullptr);
	WebReply reply;
	reply.body = http_multipart_post(
	    url, names.data(), data.data(), lengths.data(), credentials ? credentials->userID.c_str() : nullptr, nullptr,
	    credentials ? credentials->session.c_str() : nullptr, &reply.status, &reply.length);
	return reply;
}
