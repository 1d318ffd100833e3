#include "client/Client.h"
#include "client/JsonReply.h"
#include "client/http/HTTP.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace
{
// Each thread's own copy of the last error, written with the shared one.
thread_local std::string threadLastError;

bool BeginsWith(const std::string &text, const char *prefix)
{
	return text.compare(0, std::strlen(prefix), prefix) == 0;
}
} // namespace

std::string Client::StatusErrorText(long status)
{
	const bool fits = status >= std::numeric_limits<int>::min() && status <= std::numeric_limits<int>::max();
	return "HTTP Error " + std::to_string(status) + ": " + http_status_text(fits ? int(status) : -1);
}

std::string Client::GetLastError() const
{
	std::lock_guard lock(lastErrorMutex);
	return lastError;
}

std::string Client::GetThreadLastError()
{
	return threadLastError;
}

void Client::SetLastError(std::string error)
{
	threadLastError = error;
	std::lock_guard lock(lastErrorMutex);
	lastError = std::move(error);
}

Client::CallResult Client::CheckServerResponse(const char *body, int status, bool json)
{
	SetLastError("");
	if (status == 200 && !body)
		status = HTTP_STATUS_MALFORMED;
	// A redirect means the service took the request; it is not followed.
	if (status == 302)
		return OK;
	if (status != 200) {
		SetLastError(StatusErrorText(status));
		return Failed;
	}
	const std::string text = ReplyText(body);
	if (!json) {
		if (BeginsWith(text, "OK"))
			return OK;
		SetLastError(text);
		return Failed;
	}
	try {
		const Json::Value root = ParseReply(text);
		if (root.size() == 0)
			return OK;
		if (root.get("Status", 1).asInt() == 1)
			return OK;
		SetLastError(root.get("Error", "Unspecified Error").asString());
	} catch (const std::exception &error) {
		// Some failures come as a bare "Error: " and a status code instead of JSON.
		if (BeginsWith(text, "Error: "))
			SetLastError(StatusErrorText(std::strtol(text.c_str() + 7, nullptr, 10)));
		else
			SetLastError(std::string("Could not read response: ") + error.what());
	}
	return Failed;
}
