#pragma once

#include <json/json.h>
#include <string>
#include <sys/types.h>
#include <vector>

// The stand-in for the online service, a Python program of the standard library's
// server and MIME parser, started on loopback for the tests of this process and stopped
// at its end. Tests give it canned replies and read back what it received.
class StandInService
{
public:
	// The one service of the test process, started on first use.
	static StandInService &Get();
	~StandInService();

	// host:port, for the host preferences.
	const std::string &Host() const { return host; }

	struct Reply
	{
		std::string path; // without the query
		int status = 200;
		std::string body;
		bool chunked = false;
		bool noBody = false; // neither a length nor a body
		double delaySeconds = 0;
	};
	// Replaces the canned replies and forgets the requests received so far.
	void Answer(const std::vector<Reply> &replies);

	struct Part
	{
		std::string name;
		std::string filename; // "" when the part is no file
		std::string data;
	};
	struct Request
	{
		std::string method;
		std::string target; // path and query as sent
		std::vector<std::pair<std::string, std::string>> headers;
		std::vector<Part> parts;
		// "" when the request has no such header.
		std::string Header(const std::string &name) const;
		bool HasHeader(const std::string &name) const;
	};
	std::vector<Request> Received() const;

private:
	StandInService();
	void WaitForPort();

	std::string state;
	std::string host;
	pid_t process = -1;
};
