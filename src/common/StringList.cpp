/*
 * Adding puts a node in front without checking for duplicates, searching walks from the front, and
 * freeing relies on the node destructor's loop.
 */
#include "common/StringList.h"

#include <cstring>

StringListNode::~StringListNode()
{
	std::unique_ptr<StringListNode> rest = std::move(next);
	// The assignment empties the old node's link before deleting it, so the nested destructor has
	// nothing left to unlink.
	while (rest)
		rest = std::move(rest->next);
}

void AddStringToList(StringList &list, const char *text)
{
	auto node = std::make_unique<StringListNode>();
	node->text = DuplicateCString(text);
	node->next = std::move(list);
	list = std::move(node);
}

bool ListHasString(const StringList &list, const char *text)
{
	for (const StringListNode *node = list.get(); node; node = node->next.get()) {
		if (!node->text || !text) {
			if (!node->text && !text)
				return true;
			continue;
		}
		if (std::strcmp(node->text.get(), text) == 0)
			return true;
	}
	return false;
}

void FreeStringList(StringList &list)
{
	list.reset();
}
