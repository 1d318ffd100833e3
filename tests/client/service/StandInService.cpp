/*
 * Runs a Python HTTP service as a child process of the tests and talks to it through files in a
 * temporary state directory. The constructor spawns the script, and WaitForPort polls until the
 * child has put its port there. Answer then leaves the canned replies as JSON, and Received parses
 * the request log, one JSON object per line. Answer also deletes that log, so call it before the
 * requests whose record you want to read.
 */
#include "client/service/StandInService.h"
#include "common/Platform.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <strings.h>
#include <sys/wait.h>
#include <thread>

extern char **environ;

namespace
{
// The build names sources relative to the build's top folder, the one above the
// folder of the test programs.
std::filesystem::path Script()
{
	// The first parent_path drops the program's name, the second its folder: /b/tests/run gives
	// /b.
	const std::filesystem::path build = std::filesystem::path(Platform::ExecutableName()).parent_path().parent_path();
	// If the compiler was given an absolute source path, the path operator drops the build folder
	// and that path stands alone.
	return (build / std::filesystem::path(__FILE__).parent_path() / "stand_in_service.py").lexically_normal();
}

std::string FromHex(const std::string &hex)
{
	std::string bytes;
	// The test on at + 1 keeps to whole pairs: "4a6" gives the one byte 0x4a and the odd digit is
	// passed over.
	for (size_t at = 0; at + 1 < hex.size(); at += 2)
		bytes += char(std::stoi(hex.substr(at, 2), nullptr, 16));
	return bytes;
}

std::string ReadWhole(const std::filesystem::path &path)
{
	std::ifstream file(path, std::ios::binary);
	return std::string(std::istreambuf_iterator<char>(file), {});
}
} // namespace

StandInService &StandInService::Get()
{
	// Made once: a service that does not start is not tried again by every test.
	static std::string failure;
	// An exception leaving this initialiser would leave the static unset, and the next call would
	// run it again. So the lambda turns it into a null pointer and keeps the text, which every
	// later call throws anew.
	static std::unique_ptr<StandInService> service = [] {
		try {
			return std::unique_ptr<StandInService>(new StandInService());
		} catch (const std::exception &error) {
			failure = error.what();
			return std::unique_ptr<StandInService>();
		}
	}();
	if (!service)
		throw std::runtime_error(failure);
	return *service;
}

StandInService::StandInService()
{
	std::string pattern = (std::filesystem::temp_directory_path() / "qz-service-XXXXXX").string();
	// mkdtemp writes the name it chose over the X's, so pattern holds the real directory
	// afterwards.
	if (!mkdtemp(pattern.data()))
		throw std::runtime_error("no directory for the stand-in service");
	state = pattern;
	std::string python = "/usr/bin/python3", path = Script().string(), flag = "--state";
	if (!std::filesystem::exists(path))
		throw std::runtime_error("the stand-in service is not at " + path);
	char *argv[] = {python.data(), path.data(), flag.data(), state.data(), nullptr};
	// posix_spawn returns the error number itself, so anything but 0 is a failure.
	if (posix_spawn(&process, argv[0], nullptr, nullptr, argv, environ) != 0)
		throw std::runtime_error("the stand-in service did not start");
	WaitForPort();
}

StandInService::~StandInService()
{
	// The child is stopped and reaped before its directory goes, so that it can't write there
	// during the removal.
	kill(process, SIGTERM);
	waitpid(process, nullptr, 0);
	std::filesystem::remove_all(state);
}

void StandInService::WaitForPort()
{
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
	const std::filesystem::path portFile = std::filesystem::path(state) / "port";
	while (!std::filesystem::exists(portFile)) {
		// With WNOHANG the result is 0 while the child runs and its id once it has ended, which
		// reaps it too.
		if (waitpid(process, nullptr, WNOHANG) == process)
			throw std::runtime_error("the stand-in service ended before it listened");
		if (std::chrono::steady_clock::now() > deadline) {
			// The constructor is about to throw, so the destructor won't run; the child must be
			// ended and reaped here.
			kill(process, SIGTERM);
			waitpid(process, nullptr, 0);
			throw std::runtime_error("the stand-in service did not listen");
		}
		std::this_thread::sleep_for(std::chrono::milliseconds(20));
	}
	host = "127.0.0.1:" + ReadWhole(portFile);
}

void StandInService::Answer(const std::vector<Reply> &replies)
{
	Json::Value list(Json::arrayValue);
	for (const Reply &reply : replies) {
		Json::Value entry;
		entry["path"] = reply.path;
		entry["status"] = reply.status;
		std::string hex;
		// The byte is unsigned so that the shift gives an index from 0 to 15: 0xA5 becomes "a5".
		// Hex carries any byte through the JSON text.
		for (unsigned char byte : reply.body) {
			constexpr char digits[] = "0123456789abcdef";
			hex += digits[byte >> 4];
			hex += digits[byte & 15];
		}
		entry["body_hex"] = hex;
		entry["chunked"] = reply.chunked;
		entry["no_body"] = reply.noBody;
		entry["delay"] = reply.delaySeconds;
		list.append(entry);
	}
	const std::filesystem::path directory(state);
	// The temporary stream closes at the end of this statement, so the list is on file before the
	// rename, which swaps it in whole.
	std::ofstream(directory / "replies.new") << Json::writeString(Json::StreamWriterBuilder(), list);
	std::filesystem::rename(directory / "replies.new", directory / "replies.json");
	std::filesystem::remove(directory / "requests.jsonl");
}

std::vector<StandInService::Request> StandInService::Received() const
{
	std::vector<Request> requests;
	// With no log yet the stream fails to open, the loop doesn't run and the result is empty.
	std::ifstream log(std::filesystem::path(state) / "requests.jsonl");
	for (std::string line; std::getline(log, line);) {
		Json::Value entry;
		std::string errors;
		std::istringstream stream(line);
		if (!Json::parseFromStream(Json::CharReaderBuilder(), stream, &entry, &errors))
			throw std::runtime_error("the stand-in service wrote a line that does not read: " + errors);
		Request request;
		request.method = entry["method"].asString();
		request.target = entry["target"].asString();
		for (const Json::Value &header : entry["headers"])
			request.headers.emplace_back(header[0].asString(), header[1].asString());
		for (const Json::Value &part : entry["parts"])
			request.parts.push_back(
			    {part["name"].asString(), part["filename"].asString(), FromHex(part["data_hex"].asString())});
		requests.push_back(std::move(request));
	}
	return requests;
}

bool StandInService::Request::HasHeader(const std::string &name) const
{
	// Header names compare without regard to case, as HTTP has it.
	for (const auto &[key, value] : headers)
		if (strcasecmp(key.c_str(), name.c_str()) == 0)
			return true;
	return false;
}

std::string StandInService::Request::Header(const std::string &name) const
{
	// The first match wins when a header is repeated. HasHeader tells an empty value from an
	// absent header.
	for (const auto &[key, value] : headers)
		if (strcasecmp(key.c_str(), name.c_str()) == 0)
			return value;
	return "";
}
