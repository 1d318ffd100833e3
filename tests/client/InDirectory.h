#pragma once

#include "common/TemporaryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// The client works in the working directory, as the game does: each test runs in a
// fresh, empty one of its own and is taken back out afterwards.
class InDirectory : public ::testing::Test
{
protected:
	void SetUp() override
	{
		folder.emplace("client");
		directory = folder->Path();
	}

	void TearDown() override { folder.reset(); }

	static void Write(const std::string &path, const std::string &text)
	{
		std::ofstream(path, std::ios::binary) << text;
	}

	static std::string Read(const std::string &path)
	{
		std::ifstream file(path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(file), {});
	}

	std::optional<InTemporaryFolder> folder;
	std::filesystem::path directory;
};
