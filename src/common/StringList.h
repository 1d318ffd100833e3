#pragma once

#include "common/Text.h"

#include <memory>

// A singly linked list of private C-string copies; the newest text comes first. A list is
// a pointer to its first node, null when empty, and owns its nodes and their texts.
struct StringListNode
{
	MallocString text; // null when null was added
	std::unique_ptr<StringListNode> next;

	StringListNode() = default;
	StringListNode(const StringListNode &) = delete;
	StringListNode &operator=(const StringListNode &) = delete;
	// Unlinks the rest one node at a time, so a long list does not recurse deeply.
	~StringListNode();
};
using StringList = std::unique_ptr<StringListNode>;

void AddStringToList(StringList &list, const char *text);
// Whether some node's text equals the text, byte for byte (null matches null).
bool ListHasString(const StringList &list, const char *text);
void FreeStringList(StringList &list);
