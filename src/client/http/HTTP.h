#pragma once

#include "client/http/Socket.h"
#include "common/Text.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

// The game's own HTTP/1.1 client: plain HTTP over IPv4, GET and POST, an optional proxy,
// non-blocking sockets advanced one step a poll and time-outs in whole seconds of the
// wall clock. Bodies come back as malloc'd buffers with a zero byte after their last
// byte (not counted in the length), null when no body byte arrived.

// Statuses of the client itself, beside those that servers send.
enum HTTPClientStatus
{
	HTTP_STATUS_INTERNAL_ERROR = 600, // no status line came, or a socket call failed
	HTTP_STATUS_BAD_URI = 601,        // no host and path in the URI, or bytes that may not go on the wire
	HTTP_STATUS_HOST_NOT_FOUND = 602, // the name does not resolve to an IPv4 address
	HTTP_STATUS_MALFORMED = 603,      // a reply that breaks the protocol or our limits
	HTTP_STATUS_NETWORK_DOWN = 604,   // before http_init, after http_shutdown, or no proxy
	HTTP_STATUS_TIMED_OUT = 605,      // 15 seconds without progress, or the peer closed early
};

enum HTTPState
{
	HTTP_STATE_RESOLVE = 0,
	HTTP_STATE_CONNECT_START = 1,
	HTTP_STATE_CONNECTING = 2,
	HTTP_STATE_COMPOSE = 3, // also where an idle kept-alive connection rests
	HTTP_STATE_SEND = 4,
	HTTP_STATE_RECEIVE = 5,
	HTTP_STATE_DONE = 6,
};

// Seconds without progress after which a request ends with 605, and after which a kept
// connection is not used again.
constexpr int HTTP_TIMEOUT_SECONDS = 15;

// One request at a time on one, possibly kept-alive, TCP connection. Used by one thread
// at a time.
struct HTTPConnection
{
	int state = HTTP_STATE_RESOLVE;
	std::int64_t last_activity = 0; // wall-clock seconds of the last progress
	bool keep_alive = false;
	int status = 0;
	std::string host; // host or host:port of the URI; empty when no request is held
	std::string path; // with a proxy, the whole URI
	std::string extra_headers;
	std::string request_body; // empty for a GET
	IPv4Endpoint address;     // the server's, or the proxy's
	std::string send_buffer;
	std::size_t send_pos = 0;
	std::string line_buffer; // the reply line being read, lower-cased
	MallocString body_buffer;
	int body_cap = 0;
	int body_len = 0;
	bool chunked = false;
	bool awaiting_chunk_size = false;
	std::int64_t remaining = 0; // body bytes still due in this chunk or content
	std::int64_t content_length = 0;
	bool server_close = false;
	Socket socket;
	std::string connected_host; // the host the open socket belongs to
};

// Ignores SIGPIPE, marks the network up, resolves the proxy (host or host:port; empty for
// none). A proxy that does not resolve leaves the network down.
void http_init(const std::string &proxy);
// Shuts the download manager down and marks the network down.
void http_shutdown();

// Begins a request, on the given connection when it is still fresh, else on a new one.
// A body of length 0 is taken as text up to its zero byte; an empty body makes a GET.
// Never null: a request that cannot be made comes back done, with its status.
std::unique_ptr<HTTPConnection> http_request_begin(std::unique_ptr<HTTPConnection> connection, const std::string &uri,
                                                   const char *body, int bodyLength, bool keepAlive);
// Adds "name: value" to the request; only before its first poll. A name or value holding
// CR or LF ends the request with 601.
void http_add_header(HTTPConnection &connection, const std::string &name, const std::string &value);
// One step; true when the request is done. Only the name look-up waits for the network.
bool http_request_poll(HTTPConnection &connection);
// Polls while the request moves on, and stops when it is done (true) or would wait.
bool http_request_advance(HTTPConnection &connection);
// The announced content length (0 when chunked or not given) and the body bytes so far.
void http_request_progress(const HTTPConnection &connection, int *total, int *done);
// Waits for the end of the request and hands over its body. The record is freed (and
// the pointer emptied) unless the request was kept alive.
MallocString http_request_finish(std::unique_ptr<HTTPConnection> &connection, int *status, int *length);
// Ends the request at once; its status stays what it was.
void http_request_abort(HTTPConnection &connection);
// Finishes a request still held (abort first not to wait), closes the socket, frees it.
void http_request_close(std::unique_ptr<HTTPConnection> connection);
// 0 with host and path, or 1 when the URI has no usable host.
int http_split_uri(const std::string &uri, std::string &host, std::string &path);

// Blocking requests on a connection of their own.
MallocString http_get(const std::string &uri, int *status, int *length);
MallocString http_get_with_auth(const std::string &uri, const char *user, const char *password, const char *session,
                                int *status, int *length);
MallocString http_post(const std::string &uri, const char *data, int dataLength, int *status, int *length);

// The headers that tell the service who asks: nothing for a null or empty user. The user
// is the numeric id with a session, the name without one.
void http_set_auth_headers(HTTPConnection &connection, const char *user, const char *password, const char *session);
void http_add_multipart_content_type(HTTPConnection &connection, const std::string &boundary);

// Multipart/form-data POSTs. Names end with a null entry; data and lengths run beside
// them, and null lengths take each part's text length. A name "field:file" sends a file
// name. Without names the request is a GET.
MallocString http_multipart_post(const std::string &uri, const char *const *names, const char *const *parts,
                                 const std::int64_t *lengths, const char *user, const char *password,
                                 const char *session, int *status, int *length);
// As above, begun for the caller to poll; null when no boundary can be found.
std::unique_ptr<HTTPConnection> http_multipart_post_begin(const std::string &uri, const char *const *names,
                                                          const char *const *parts, const int *lengths,
                                                          const char *user, const char *password, const char *session);

// A form: field names to values, in ascending byte order of the names.
using HTTPForm = std::map<std::string, std::string>;
// A boundary that occurs in no value, grown from the prefix, which is extended in place.
std::string http_find_multipart_boundary(const HTTPForm &form, std::string &prefix);
std::string http_multipart_body(const HTTPForm &form, const std::string &boundary);

// The text shown for an HTTP or client status; never null.
const char *http_status_text(int status);

// Tests stop time: the clock the time-outs read, in whole seconds. Null restores the wall clock.
using HTTPClock = std::int64_t (*)();
void http_set_clock(HTTPClock clock);
