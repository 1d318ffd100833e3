/*
 * Listens on a loopback port and answers HTTP requests from a script. One thread accepts
 * connections and starts another for each, which reads a request, records it and sends the
 * scripted pieces with their pauses. Waits for incoming data are cut into 20 ms steps so that the
 * threads notice the stop flag set by the destructor.
 */
#include "client/http/LoopbackServer.h"

#include <arpa/inet.h>
#include <cstdlib>
#include <netinet/in.h>
#include <poll.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
// Waits up to the time for the descriptor to become readable; false on time-out.
bool Readable(int descriptor, int milliseconds)
{
	// A closed connection also counts as readable, and the following recv then reports it; an
	// error in poll reads as false.
	pollfd entry{descriptor, POLLIN, 0};
	return poll(&entry, 1, milliseconds) > 0;
}

std::size_t AnnouncedLength(const std::string &headers)
{
	std::string lower;
	for (const char c : headers)
		lower += char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
	// The search text is 18 characters long, which is where the number begins. Without the header
	// the length is 0, so a GET is complete after its headers.
	const std::size_t at = lower.find("\r\ncontent-length: ");
	return at == std::string::npos ? 0 : std::strtoul(lower.c_str() + at + 18, nullptr, 10);
}
} // namespace

LoopbackServer::LoopbackServer(Script script) : script(std::move(script))
{
	listener = socket(AF_INET, SOCK_STREAM, 0);
	// The port stays 0, which lets the system pick a free one; getsockname then tells which.
	sockaddr_in address{};
	address.sin_family = AF_INET;
	address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
	socklen_t size = sizeof(address);
	if (listener < 0 || bind(listener, reinterpret_cast<sockaddr *>(&address), size) != 0 ||
	    listen(listener, 64) != 0 || getsockname(listener, reinterpret_cast<sockaddr *>(&address), &size) != 0)
		throw std::runtime_error("no loopback listener");
	port = ntohs(address.sin_port);
	// Started last, as the thread uses the listener at once.
	acceptor = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::LoopbackServer(const std::string &reply)
    : LoopbackServer([reply](const std::string &) { return Plain(reply); })
{}

LoopbackServer::~LoopbackServer()
{
	// The acceptor has to be joined first: after that no conversation can be added while the
	// others are joined.
	stopping = true;
	acceptor.join();
	const std::lock_guard lock(conversationsLock);
	for (auto &conversation : conversations)
		conversation.join();
	close(listener);
}

std::vector<std::string> LoopbackServer::Requests() const
{
	const std::lock_guard lock(requestsLock);
	return requests;
}

void LoopbackServer::Serve()
{
	while (!stopping) {
		if (!Readable(listener, 20))
			continue;
		const int client = accept(listener, nullptr, nullptr);
		if (client < 0)
			continue;
		connections++;
		const std::lock_guard lock(conversationsLock);
		conversations.emplace_back(&LoopbackServer::Converse, this, client);
	}
}

bool LoopbackServer::ReadRequest(int client, std::string &request)
{
	std::size_t headersEnd = std::string::npos;
	while (!stopping) {
		// With headers of 100 bytes and an announced length of 5, the request is complete at 105
		// bytes.
		if (headersEnd != std::string::npos && request.size() >= headersEnd + AnnouncedLength(request))
			return true;
		if (!Readable(client, 20))
			continue;
		char piece[4096];
		const ssize_t got = recv(client, piece, sizeof(piece), 0);
		if (got <= 0) {
			if (got == 0)
				closedByClient++;
			return false;
		}
		request.append(piece, std::size_t(got));
		// Searches everything received so far, because the blank line may be split between two
		// pieces.
		if (headersEnd == std::string::npos && request.find("\r\n\r\n") != std::string::npos)
			headersEnd = request.find("\r\n\r\n") + 4;
	}
	return false;
}

void LoopbackServer::Converse(int client)
{
	for (;;) {
		std::string request;
		if (!ReadRequest(client, request))
			break;
		{
			// Recorded before the reply goes out, so a client that has its answer finds its
			// request in the list.
			const std::lock_guard lock(requestsLock);
			requests.push_back(request);
		}
		const Reply reply = script(request);
		for (const Piece &piece : reply.pieces) {
			// Without the flag, sending to a client that has gone would raise SIGPIPE and end the
			// test program.
			send(client, piece.bytes.data(), piece.bytes.size(), MSG_NOSIGNAL);
			std::this_thread::sleep_for(piece.pauseAfter);
		}
		if (reply.stall) {
			// Say nothing until the client goes away (or the test ends).
			char piece[256];
			while (!stopping) {
				if (!Readable(client, 20))
					continue;
				if (recv(client, piece, sizeof(piece), 0) <= 0) {
					closedByClient++;
					break;
				}
			}
			break;
		}
		// Otherwise the loop reads the next request from the same connection.
		if (reply.close)
			break;
	}
	close(client);
}
