#pragma once

#include "game/CommandInterface.h"
#include "lua/ScriptValue.h"

#include <deque>
#include <string>

class Simulation;

// The console's own small language, for lines that start with "!". A line is words
// joined by single blanks; a word is a literal (12, #FF, 0x10, 1.5, 10,20, dust) or a
// command (set, create, delete, kill, load, reset, bubble, quit) that takes the words
// after it as its arguments, so commands nest: "set life create dust 10,10 50".
//
// It edits the world directly, between frames. The answer of a line is the text of its
// first value, or the message of the first error; an error ends the line, and what the
// commands before it did stays done.
//
// The commands are spread over files by subject: QZBScriptInterface.cpp (lines, words,
// evaluation and colouring), QZBScriptSet.cpp (set) and QZBScriptCommands.cpp (the rest).
class QZBScriptInterface : public CommandInterface
{
public:
	QZBScriptInterface(GameController *controller, GameModel *model);

	// 0 with the first value's text in GetLastError, or -1 with the error message.
	int Command(const std::string &command) override;
	// The line with a colour escape before each word and a blank after it.
	std::string FormatCommand(std::string command) override;

	// Number, Float, Point, String, or Function for a command word.
	static ValueType ClassifyWord(const std::string &word);
	// One expression from the front of the queue; Null once the line is used up.
	ScriptValue Evaluate(std::deque<std::string> &words);

	ScriptValue CommandSet(std::deque<std::string> &words);
	ScriptValue CommandCreate(std::deque<std::string> &words);
	// delete and kill.
	ScriptValue CommandDelete(std::deque<std::string> &words);
	ScriptValue CommandLoad(std::deque<std::string> &words);
	ScriptValue CommandReset(std::deque<std::string> &words);
	ScriptValue CommandBubble(std::deque<std::string> &words);
	ScriptValue CommandQuit(std::deque<std::string> &words);

	// Commands within commands, as deep as a line may go: each level is a call, and a line
	// of a hundred thousand "kill" words would otherwise run off the end of the stack.
	static constexpr int MaxNesting = 1000;

private:
	// Commands running now, the outermost included.
	int nesting = 0;

	Simulation &World() const;
	ScriptValue RunCommandWord(const std::string &word, std::deque<std::string> &words);
};
