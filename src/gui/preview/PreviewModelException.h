#pragma once

#include <stdexcept>
#include <string>

// A call of the preview that the service refused, with the text to show the player.
class PreviewModelException : public std::exception
{
public:
	explicit PreviewModelException(std::string message) : message(std::move(message)) {}
	const char *what() const noexcept override { return message.c_str(); }

private:
	std::string message;
};
