#pragma once

#include <exception>
#include <string>

// Why a save could not be read. The screens show the message to the player.
enum SaveErrorCode : int
{
	DataCorrupt = 1,
	FromNewerVersion = 2,
	SizeRefused = 3,
	AllocationFailed = 4,
};

class ParseException : public std::exception
{
public:
	ParseException(int code, std::string message) : message(std::move(message)), code(code) {}
	const char *what() const noexcept override { return message.c_str(); }
	int Code() const { return code; }

	std::string message;
	int code;
};
