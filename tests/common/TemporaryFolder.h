#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

// A folder of its own for one test, emptied before and removed after.
class TemporaryFolder
{
public:
	explicit TemporaryFolder(const std::string &name)
	    : path(std::filesystem::temp_directory_path() / ("quazel-" + name + "-" + std::to_string(getpid())))
	{
		std::filesystem::remove_all(path);
		std::filesystem::create_directories(path);
	}
	~TemporaryFolder() { std::filesystem::remove_all(path); }
	TemporaryFolder(const TemporaryFolder &) = delete;
	TemporaryFolder &operator=(const TemporaryFolder &) = delete;

	const std::filesystem::path &Path() const { return path; }

	static std::string Read(const std::filesystem::path &file)
	{
		std::ifstream in(file, std::ios::binary);
		std::stringstream text;
		text << in.rdbuf();
		return text.str();
	}

private:
	std::filesystem::path path;
};
