#pragma once

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

// The client works in the working directory, as the game does: each test runs in a
// fresh, empty one of its own and is taken back out afterwards.
class InDirectory : public ::testing::Test
{
protected:
	void SetUp() override
	{
		previous = std::filesystem::current_path();
		std::string pattern = (std::filesystem::temp_directory_path() / "qz-client-XXXXXX").string();
		ASSERT_NE(mkdtemp(pattern.data()), nullptr);
		directory = pattern;
		std::filesystem::current_path(directory);
	}

	void TearDown() override
	{
		std::filesystem::current_path(previous);
		std::filesystem::remove_all(directory);
	}

	static void Write(const std::string &path, const std::string &text)
	{
		std::ofstream(path, std::ios::binary) << text;
	}

	static std::string Read(const std::string &path)
	{
		std::ifstream file(path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(file), {});
	}

	std::filesystem::path previous;
	std::filesystem::path directory;
};
