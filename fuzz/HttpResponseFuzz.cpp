#include "client/http/HTTP.h"
#include "client/http/ResponseParser.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

// Every reply byte comes from a server we do not control. The first byte chooses how the
// reply is cut into the pieces that the sockets would deliver.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
	if (size == 0)
		return 0;
	const std::size_t piece = std::size_t(data[0]) + 1;
	const char *reply = reinterpret_cast<const char *>(data + 1);
	const std::size_t length = size - 1;

	auto connection = std::make_unique<HTTPConnection>();
	connection->state = HTTP_STATE_RECEIVE;
	connection->status = HTTP_STATUS_INTERNAL_ERROR;
	connection->host = "fuzz";
	bool done = false;
	for (std::size_t at = 0; at < length && !done; at += piece)
		done = ParseResponseBytes(*connection, reply + at, std::min(piece, length - at));
	if (connection->body_len > HTTP_MAX_BODY ||
	    (connection->body_buffer && connection->body_len >= connection->body_cap))
		std::abort();
	if (!done)
		http_request_abort(*connection);
	int status = 0, bodyLength = 0;
	const MallocString body = http_request_finish(connection, &status, &bodyLength);
	if (body && body[bodyLength] != 0)
		std::abort();
	return 0;
}
