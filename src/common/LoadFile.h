#pragma once

#include <string>
#include <vector>

// The whole file's bytes; empty when it cannot be opened or read whole, or is empty.
std::vector<unsigned char> LoadFileBytes(const std::string &path);
