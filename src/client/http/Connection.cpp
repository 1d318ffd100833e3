#include "client/http/HTTP.h"
#include "client/http/Module.h"
#include "client/http/ResponseParser.h"
#include "common/Platform.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace
{
// What one poll achieved: the pollers sleep only after a poll that did not move.
enum class Step
{
	Done,
	Moved,
	Waiting,
};

constexpr std::size_t RECEIVE_PIECE = 4096;

Step End(HTTPConnection &connection, int status)
{
	connection.status = status;
	connection.state = HTTP_STATE_DONE;
	return Step::Done;
}

Step WaitOrTimeOut(HTTPConnection &connection, std::int64_t now)
{
	if (now - connection.last_activity > HTTP_TIMEOUT_SECONDS)
		return End(connection, HTTP_STATUS_TIMED_OUT);
	return Step::Waiting;
}

// A blank or a control byte would end the request line early or start a header of the
// URI's choosing.
bool FitsOnTheWire(const std::string &uri)
{
	for (const unsigned char byte : uri)
		if (byte <= ' ' || byte == 0x7F)
			return false;
	return true;
}

bool HoldsLineBreak(const std::string &text)
{
	return text.find_first_of("\r\n") != std::string::npos;
}

void DropSocket(HTTPConnection &connection)
{
	connection.socket.Close();
	connection.connected_host.clear();
}

Step Resolve(HTTPConnection &connection)
{
	if (const auto proxy = HTTPProxyAddress()) {
		connection.address = *proxy;
	} else {
		const std::size_t colon = connection.host.find(':');
		const std::string name = connection.host.substr(0, colon);
		const std::string port = colon == std::string::npos ? "80" : connection.host.substr(colon + 1);
		const auto found = ResolveIPv4(name, port);
		if (!found)
			return End(connection, HTTP_STATUS_HOST_NOT_FOUND);
		connection.address = *found;
	}
	connection.state = HTTP_STATE_CONNECT_START;
	return Step::Moved;
}

Step Connect(HTTPConnection &connection, std::int64_t now)
{
	if (!connection.socket.IsOpen()) {
		connection.connected_host = connection.host;
		if (!connection.socket.Open())
			return End(connection, HTTP_STATUS_INTERNAL_ERROR);
	}
	switch (connection.socket.Connect(connection.address)) {
	case Socket::Progress::Done:
		connection.state = HTTP_STATE_COMPOSE;
		return WaitOrTimeOut(connection, now) == Step::Done ? Step::Done : Step::Moved;
	case Socket::Progress::WouldBlock:
		return WaitOrTimeOut(connection, now);
	default:
		return End(connection, HTTP_STATUS_INTERNAL_ERROR);
	}
}

// The request goes out in one buffer. "Connection: close" comes before the extra headers
// in a POST and after them in a GET, which is how the service has always seen them.
void Compose(HTTPConnection &connection)
{
	const bool post = !connection.request_body.empty();
	const char *close = connection.keep_alive ? "" : "Connection: close\r\n";
	std::string &out = connection.send_buffer;
	out = (post ? "POST " : "GET ") + connection.path + " HTTP/1.1\r\n";
	out += "Host: " + connection.host + "\r\n";
	if (post) {
		out += close;
		out += connection.extra_headers;
		out += "Content-Length: " + std::to_string(connection.request_body.size()) + "\r\n";
	} else {
		out += connection.extra_headers;
		out += close;
	}
	out += "User-Agent: " + HTTPUserAgent() + "\r\n\r\n";
	out += connection.request_body;
	connection.send_pos = 0;
	connection.extra_headers.clear();
	connection.request_body.clear();
}

// What a send or receive that moved no bytes means for the request; nothing when bytes moved.
std::optional<Step> Stalled(HTTPConnection &connection, Socket::Progress progress, std::int64_t now)
{
	switch (progress) {
	case Socket::Progress::Done:
		return std::nullopt;
	case Socket::Progress::Failed:
		return End(connection, HTTP_STATUS_INTERNAL_ERROR);
	case Socket::Progress::Closed:
		// The reply will never be completed: say so now rather than after the time-out.
		return End(connection, HTTP_STATUS_TIMED_OUT);
	default:
		return WaitOrTimeOut(connection, now);
	}
}

Step Send(HTTPConnection &connection, std::int64_t now)
{
	std::size_t sent = 0;
	const std::string &out = connection.send_buffer;
	const auto progress =
	    connection.socket.Send(out.data() + connection.send_pos, out.size() - connection.send_pos, sent);
	if (const auto stalled = Stalled(connection, progress, now))
		return *stalled;
	connection.send_pos += sent;
	if (connection.send_pos == out.size()) {
		connection.send_buffer.clear();
		connection.send_buffer.shrink_to_fit();
		connection.send_pos = 0;
		connection.state = HTTP_STATE_RECEIVE;
	}
	connection.last_activity = now;
	return Step::Moved;
}

Step Receive(HTTPConnection &connection, std::int64_t now)
{
	char piece[RECEIVE_PIECE];
	std::size_t received = 0;
	const auto progress = connection.socket.Receive(piece, sizeof(piece), received);
	if (const auto stalled = Stalled(connection, progress, now))
		return *stalled;
	if (ParseResponseBytes(connection, piece, received))
		return Step::Done;
	connection.last_activity = now;
	return Step::Moved;
}

// Moves the request on to the state, counting its time-out from now.
Step Reach(HTTPConnection &connection, int state, std::int64_t now)
{
	connection.state = state;
	connection.last_activity = now;
	return Step::Moved;
}

Step Poll(HTTPConnection &connection)
{
	const std::int64_t now = HTTPNow();
	switch (connection.state) {
	case HTTP_STATE_RESOLVE:
		return Resolve(connection);
	case HTTP_STATE_CONNECT_START:
		return Reach(connection, HTTP_STATE_CONNECTING, now);
	case HTTP_STATE_CONNECTING:
		return Connect(connection, now);
	case HTTP_STATE_COMPOSE:
		Compose(connection);
		return Reach(connection, HTTP_STATE_SEND, now);
	case HTTP_STATE_SEND:
		return Send(connection, now);
	case HTTP_STATE_RECEIVE:
		return Receive(connection, now);
	case HTTP_STATE_DONE:
		return Step::Done;
	default:
		return Step::Waiting;
	}
}

void WaitUntilDone(HTTPConnection &connection)
{
	while (!http_request_advance(connection))
		Platform::SleepMilliseconds(1);
}

// A request that ended before its reply was whole leaves the rest of that reply on the
// socket, where the next request on a kept connection would read it as its own.
bool ReplyWasWhole(const HTTPConnection &connection)
{
	return connection.status < HTTP_STATUS_INTERNAL_ERROR && connection.remaining == 0 && !connection.chunked &&
	       connection.line_buffer.empty();
}

MallocString TakeBody(HTTPConnection &connection, int *status, int *length)
{
	if (status)
		*status = connection.status;
	if (length)
		*length = connection.body_len;
	MallocString body;
	if (connection.body_len > 0) {
		connection.body_buffer[connection.body_len] = 0;
		body = std::move(connection.body_buffer);
	}
	connection.body_buffer.reset();
	connection.body_cap = 0;
	connection.body_len = 0;
	connection.content_length = 0;
	return body;
}

void ReleaseRequest(HTTPConnection &connection)
{
	connection.host.clear();
	connection.path.clear();
	connection.request_body.clear();
	connection.send_buffer.clear();
	connection.extra_headers.clear();
}
} // namespace

int http_split_uri(const std::string &uri, std::string &host, std::string &path)
{
	static constexpr char scheme[] = "http://";
	const std::size_t start = uri.compare(0, sizeof(scheme) - 1, scheme) == 0 ? sizeof(scheme) - 1 : 0;
	const std::size_t slash = uri.find('/', start);
	std::string foundHost = uri.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
	if (foundHost.empty() || foundHost.back() == ':')
		return 1;
	host = std::move(foundHost);
	path = slash == std::string::npos ? "/" : uri.substr(slash);
	return 0;
}

std::unique_ptr<HTTPConnection> http_request_begin(std::unique_ptr<HTTPConnection> connection, const std::string &uri,
                                                   const char *body, int bodyLength, bool keepAlive)
{
	const std::int64_t now = HTTPNow();
	if (connection && now - connection->last_activity > HTTP_TIMEOUT_SECONDS) {
		http_request_abort(*connection);
		http_request_close(std::move(connection));
		connection = nullptr;
	}
	if (!connection)
		connection = std::make_unique<HTTPConnection>();
	if (!HTTPNetworkUp()) {
		End(*connection, HTTP_STATUS_NETWORK_DOWN);
		return connection;
	}
	if (connection->state != HTTP_STATE_RESOLVE && connection->state != HTTP_STATE_COMPOSE) {
		std::fputs("HTTP: unclean request restart state.\n", stderr);
		std::exit(1);
	}
	connection->keep_alive = keepAlive;
	connection->status = HTTP_STATUS_INTERNAL_ERROR;
	std::string host, path;
	if (!FitsOnTheWire(uri) || http_split_uri(uri, host, path)) {
		End(*connection, HTTP_STATUS_BAD_URI);
		return connection;
	}
	connection->host = std::move(host);
	// Through a proxy the whole address goes on the request line.
	if (HTTPProxyAddress())
		connection->path = uri;
	else
		connection->path = std::move(path);
	if (!connection->connected_host.empty() && connection->connected_host != connection->host) {
		DropSocket(*connection);
		connection->state = HTTP_STATE_RESOLVE;
	}
	if (body)
		connection->request_body.assign(body, bodyLength > 0 ? std::size_t(bodyLength) : std::strlen(body));
	else
		connection->request_body.clear();
	connection->content_length = 0;
	connection->chunked = false;
	connection->awaiting_chunk_size = false;
	connection->remaining = 0;
	connection->server_close = false;
	connection->line_buffer.clear();
	connection->send_pos = 0;
	connection->send_buffer.clear();
	connection->last_activity = now;
	return connection;
}

void http_add_header(HTTPConnection &connection, const std::string &name, const std::string &value)
{
	if (connection.state == HTTP_STATE_DONE)
		return;
	if (HoldsLineBreak(name) || HoldsLineBreak(value)) {
		End(connection, HTTP_STATUS_BAD_URI);
		return;
	}
	connection.extra_headers += name + ": " + value + "\r\n";
}

bool http_request_poll(HTTPConnection &connection)
{
	return Poll(connection) == Step::Done;
}

bool http_request_advance(HTTPConnection &connection)
{
	for (;;) {
		const Step step = Poll(connection);
		if (step != Step::Moved)
			return step == Step::Done;
	}
}

void http_request_progress(const HTTPConnection &connection, int *total, int *done)
{
	if (total)
		*total = int(connection.content_length);
	if (done)
		*done = connection.body_len;
}

MallocString http_request_finish(std::unique_ptr<HTTPConnection> &connection, int *status, int *length)
{
	if (connection->state != HTTP_STATE_DONE)
		WaitUntilDone(*connection);
	const bool whole = ReplyWasWhole(*connection);
	ReleaseRequest(*connection);
	MallocString body = TakeBody(*connection, status, length);
	connection->line_buffer.clear();
	if (!connection->keep_alive) {
		connection.reset();
	} else if (connection->server_close || !whole) {
		DropSocket(*connection);
		connection->state = HTTP_STATE_RESOLVE;
	} else {
		connection->state = HTTP_STATE_COMPOSE;
	}
	return body;
}

void http_request_abort(HTTPConnection &connection)
{
	connection.state = HTTP_STATE_DONE;
}

void http_request_close(std::unique_ptr<HTTPConnection> connection)
{
	if (!connection)
		return;
	if (!connection->host.empty()) {
		connection->keep_alive = true;
		http_request_finish(connection, nullptr, nullptr);
	}
	DropSocket(*connection);
}
