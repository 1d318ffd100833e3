#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The boundary shared by both forms of multipart POST: grown one character at a time
// from 0-9, A-Z, a-z, each the one least often following the prefix in the parts.
// Nothing when it would grow to `limit` characters without being free of the parts.
std::optional<std::string> FindBoundary(const std::vector<std::string_view> &parts, std::string prefix,
                                        std::size_t limit);

// One part of a multipart body; a name "field:file" gives the part a file name.
void AppendPart(std::string &body, const std::string &boundary, std::string_view name, std::string_view data);
void AppendClosingLine(std::string &body, const std::string &boundary);
