#include "client/service/StandInService.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <strings.h>
#include <sys/wait.h>
#include <thread>

extern char **environ;

namespace
{
const std::filesystem::path script = std::filesystem::path(__FILE__).parent_path() / "stand_in_service.py";

std::string FromHex(const std::string &hex)
{
	std::string bytes;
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
	static StandInService service;
	return service;
}

StandInService::StandInService()
{
	std::string pattern = (std::filesystem::temp_directory_path() / "qz-service-XXXXXX").string();
	if (!mkdtemp(pattern.data()))
		throw std::runtime_error("no directory for the stand-in service");
	state = pattern;
	std::string python = "/usr/bin/python3", path = script.string(), flag = "--state";
	char *argv[] = {python.data(), path.data(), flag.data(), state.data(), nullptr};
	if (posix_spawn(&process, argv[0], nullptr, nullptr, argv, environ) != 0)
		throw std::runtime_error("the stand-in service did not start");
	WaitForPort();
}

StandInService::~StandInService()
{
	kill(process, SIGTERM);
	waitpid(process, nullptr, 0);
	std::filesystem::remove_all(state);
}

void StandInService::WaitForPort()
{
	const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
	const std::filesystem::path portFile = std::filesystem::path(state) / "port";
	while (!std::filesystem::exists(portFile)) {
		if (std::chrono::steady_clock::now() > deadline)
			throw std::runtime_error("the stand-in service did not listen");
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
	std::ofstream(directory / "replies.new") << Json::writeString(Json::StreamWriterBuilder(), list);
	std::filesystem::rename(directory / "replies.new", directory / "replies.json");
	std::filesystem::remove(directory / "requests.jsonl");
}

std::vector<StandInService::Request> StandInService::Received() const
{
	std::vector<Request> requests;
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
			request.parts.push_back({part["name"].asString(), part["filename"].asString(),
			                         FromHex(part["data_hex"].asString())});
		requests.push_back(std::move(request));
	}
	return requests;
}

bool StandInService::Request::HasHeader(const std::string &name) const
{
	for (const auto &[key, value] : headers)
		if (strcasecmp(key.c_str(), name.c_str()) == 0)
			return true;
	return false;
}

std::string StandInService::Request::Header(const std::string &name) const
{
	for (const auto &[key, value] : headers)
		if (strcasecmp(key.c_str(), name.c_str()) == 0)
			return value;
	return "";
}
