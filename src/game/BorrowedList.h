#pragma once

#include <memory>
#include <vector>

// The pointers of a list that owns its entries, for callers that only look at them.
template<class T> std::vector<T *> BorrowedList(const std::vector<std::unique_ptr<T>> &owned)
{
	std::vector<T *> borrowed;
	borrowed.reserve(owned.size());
	for (const auto &entry : owned)
		borrowed.push_back(entry.get());
	return borrowed;
}
