#pragma once

#include <exception>
#include <string>

// Why the game model refused an operation (a save that would not decode, a vote the
// service turned down). Whoever asked shows the message to the player.
class GameModelException : public std::exception
{
public:
	explicit GameModelException(std::string message) : message(std::move(message)) {}
	const char *what() const noexcept override { return message.c_str(); }

private:
	std::string message;
};
