#pragma once

#include <cstddef>

struct HTTPConnection;

// Feeds received bytes to the reply parser of a request in its receiving state. True as
// soon as the request is done (the bytes after that point are dropped). A reply beyond
// the client's limits ends the request with 603.
bool ParseResponseBytes(HTTPConnection &connection, const char *bytes, std::size_t count);

// Limits that keep a hostile server from making the client misbehave: the largest body
// (one byte is kept for the terminating zero in a buffer whose size is an int) and the
// longest status or header line.
constexpr long long HTTP_MAX_BODY = 0x7FFFFFFE;
constexpr std::size_t HTTP_MAX_LINE = 64 * 1024;
