#pragma once

#include <string>
#include <vector>

class Tool;

// The tools whose names match the query, ignoring case: those named exactly so first,
// then those whose names begin with it, then those that merely contain it, each group in
// list order. Only names are searched, so the empty query lists every tool.
std::vector<Tool *> MatchTools(const std::vector<Tool *> &tools, const std::string &query);
