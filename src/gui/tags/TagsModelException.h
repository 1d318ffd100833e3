#pragma once

#include <string>

// A tag the service would not add or remove, with the reason it gave.
class TagsModelException
{
public:
	explicit TagsModelException(std::string message) : message(std::move(message)) {}
	const std::string &Message() const { return message; }

private:
	std::string message;
};
