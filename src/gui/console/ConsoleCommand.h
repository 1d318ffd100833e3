#pragma once

#include <string>

// One line the player entered in the console, with what the interpreter answered.
struct ConsoleCommand
{
	std::string Command;
	// The interpreter's status; kept, not shown.
	int ReturnStatus = 0;
	// The answer: a value, printed text or an error. Empty for lines read back from the
	// preferences.
	std::string ReturnValue;
};
