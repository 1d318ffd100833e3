#pragma once

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <system_error>

// A folder of its own for one test: new and empty, under a name no other test or process
// has, and removed after.
class TemporaryFolder
{
public:
	explicit TemporaryFolder(const std::string &name) : path(MakeFresh(name)) {}
	~TemporaryFolder()
	{
		std::error_code ignored;
		std::filesystem::remove_all(path, ignored);
	}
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
	static std::filesystem::path MakeFresh(const std::string &name)
	{
		std::string pattern = (std::filesystem::temp_directory_path() / ("quazel-" + name + "-XXXXXX")).string();
		if (!mkdtemp(pattern.data()))
			throw std::system_error(errno, std::generic_category(), "making a temporary folder");
		return pattern;
	}

	std::filesystem::path path;
};

// The game reads and writes in its working directory, so many tests run in a temporary
// folder of their own: this goes into one and, before the folder is removed, back to where
// the test was.
class InTemporaryFolder
{
public:
	explicit InTemporaryFolder(const std::string &name) : previous(std::filesystem::current_path()), folder(name)
	{
		std::filesystem::current_path(folder.Path());
	}
	~InTemporaryFolder()
	{
		std::error_code ignored;
		std::filesystem::current_path(previous, ignored);
	}
	InTemporaryFolder(const InTemporaryFolder &) = delete;
	InTemporaryFolder &operator=(const InTemporaryFolder &) = delete;

	const std::filesystem::path &Path() const { return folder.Path(); }
	const std::filesystem::path &Previous() const { return previous; }

private:
	std::filesystem::path previous;
	TemporaryFolder folder;
};
