/*
 * Sorts the matching tools into three groups by how closely the name fits and joins them, best
 * first.
 */
#include "gui/elementsearch/ToolMatching.h"

#include "common/Text.h"
#include "game/Tool.h"

std::vector<Tool *> MatchTools(const std::vector<Tool *> &tools, const std::string &query)
{
	const std::string wanted = LowerCase(query);
	std::vector<Tool *> exact, prefix, contains;
	for (Tool *tool : tools) {
		const std::string name = LowerCase(tool->GetName());
		// A name lands in one group at most, so no list entry is returned twice.
		if (name == wanted)
			exact.push_back(tool);
		else if (name.starts_with(wanted))
			prefix.push_back(tool);
		else if (name.find(wanted) != std::string::npos)
			contains.push_back(tool);
	}
	exact.insert(exact.end(), prefix.begin(), prefix.end());
	exact.insert(exact.end(), contains.begin(), contains.end());
	return exact;
}
