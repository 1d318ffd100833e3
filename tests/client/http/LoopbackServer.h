#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// A scripted HTTP peer on 127.0.0.1 for the client's tests. It reads each request whole
// (headers and Content-Length body), keeps it, and answers with the script that the test
// gives: pieces of bytes with pauses between them, after which it either waits for the
// next request on the same connection or closes it.
class LoopbackServer
{
public:
	struct Piece
	{
		std::string bytes;
		std::chrono::milliseconds pauseAfter{0};
	};
	struct Reply
	{
		std::vector<Piece> pieces;
		bool close = true;
		// Hold the connection open without a word after the pieces, until the client goes.
		bool stall = false;
	};
	// Chooses the reply from the request's text.
	using Script = std::function<Reply(const std::string &request)>;

	explicit LoopbackServer(Script script);
	// Every request gets the same reply.
	explicit LoopbackServer(const std::string &reply);
	~LoopbackServer();
	LoopbackServer(const LoopbackServer &) = delete;
	LoopbackServer &operator=(const LoopbackServer &) = delete;

	int Port() const { return port; }
	std::string Host() const { return "127.0.0.1:" + std::to_string(port); }
	std::string URL(const std::string &path) const { return "http://" + Host() + path; }

	std::vector<std::string> Requests() const;
	int Connections() const { return connections; }
	// Connections whose client has gone, noticed by a read that found the end.
	int ClosedByClient() const { return closedByClient; }

	static Reply Plain(std::string bytes) { return {{{std::move(bytes)}}}; }

private:
	void Serve();
	void Converse(int client);
	bool ReadRequest(int client, std::string &request);

	Script script;
	int listener = -1;
	int port = 0;
	std::atomic<bool> stopping = false;
	std::atomic<int> connections = 0;
	std::atomic<int> closedByClient = 0;
	mutable std::mutex requestsLock;
	std::vector<std::string> requests;
	std::vector<std::thread> conversations;
	std::mutex conversationsLock;
	std::thread acceptor;
};
