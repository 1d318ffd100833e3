/*
 * Splits a console line into words and evaluates them from left to right out of one shared queue.
 * Each word is classified by its spelling; a literal becomes a value at once, while a command word
 * pulls its own arguments from the same queue through Evaluate, which is how commands nest. Errors
 * travel as exceptions up to Command, which turns them into the answer text. FormatCommand uses
 * the same splitting and classification for colouring, but runs nothing.
 */
#include "lua/QZBScriptInterface.h"

#include "game/GameModel.h"
#include "graphics/Font.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <iterator>

namespace
{
using CommandOperation = ScriptValue (QZBScriptInterface::*)(std::deque<std::string> &);

struct CommandWord
{
	const char *name;
	CommandOperation run;
};

const CommandWord commandWords[] = {
    {"set", &QZBScriptInterface::CommandSet},       {"create", &QZBScriptInterface::CommandCreate},
    {"delete", &QZBScriptInterface::CommandDelete}, {"kill", &QZBScriptInterface::CommandDelete},
    {"load", &QZBScriptInterface::CommandLoad},     {"reset", &QZBScriptInterface::CommandReset},
    {"bubble", &QZBScriptInterface::CommandBubble}, {"quit", &QZBScriptInterface::CommandQuit},
};

// Matching is exact and case-sensitive: "set" is found, "Set" is not and reads as a string. The
// result points into the static table, so it stays valid.
const CommandWord *FindCommandWord(const std::string &word)
{
	const auto found = std::find_if(std::begin(commandWords), std::end(commandWords),
	                                [&word](const CommandWord &command) { return word == command.name; });
	return found == std::end(commandWords) ? nullptr : found;
}

// Every blank ends a word, so two blanks in a row make an empty word and a line always
// has at least one.
std::deque<std::string> SplitWords(const std::string &line)
{
	std::deque<std::string> words;
	std::string::size_type start = 0;
	for (;;) {
		const std::string::size_type blank = line.find(' ', start);
		if (blank == std::string::npos) {
			words.push_back(line.substr(start));
			return words;
		}
		words.push_back(line.substr(start, blank - start));
		// After a trailing blank, start equals the line's length; substr accepts that and gives
		// the empty last word.
		start = blank + 1;
	}
}

bool IsDigit(char c)
{
	return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
	return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// True when nothing follows `from`, so callers first check that a character is there.
bool AllDigitsFrom(const std::string &word, std::string::size_type from)
{
	return std::all_of(word.begin() + std::ptrdiff_t(from), word.end(), IsDigit);
}

// What follows a "#" or "0x" must be one hexadecimal digit or more.
ValueType ClassifyHexTail(const std::string &word, std::string::size_type from)
{
	// all_of is true for an empty range, so without this test a lone "#" would count as a number.
	if (from >= word.size())
		return TypeString;
	return std::all_of(word.begin() + std::ptrdiff_t(from), word.end(), IsHexDigit) ? TypeNumber : TypeString;
}

// Words keep the low 32 bits of what the C library reads, so #FFFFFFFF is -1.
int LowBits(unsigned long long value)
{
	return int(std::uint32_t(value));
}

int ParseNumberWord(const std::string &word)
{
	if (word.starts_with("#"))
		return LowBits(std::strtoull(word.c_str() + 1, nullptr, 16));
	if (word.starts_with("0x"))
		return LowBits(std::strtoull(word.c_str() + 2, nullptr, 16));
	// The signed result survives the trip through unsigned: -5 becomes 2^32 - 5 in the low 32
	// bits, which is -5 again as an int.
	return LowBits((unsigned long long)std::strtol(word.c_str(), nullptr, 10));
}

// One side of a point word: a missing number is 0, and one beyond the int range is the
// nearest int, so that a huge coordinate never wraps back into the world.
int ParseCoordinate(const std::string &text)
{
	const long long value = std::strtoll(text.c_str(), nullptr, 10);
	// strtoll already stops at the long long limits, so the clamp sees a usable value for any
	// length of digits: 99999999999 gives 2147483647.
	return int(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

// Needs a word with a comma, as ClassifyWord ensures for points. ",5" gives (0, 5).
ScriptPoint ParsePointWord(const std::string &word)
{
	const std::string::size_type comma = word.find(',');
	return ScriptPoint(ParseCoordinate(word.substr(0, comma)), ParseCoordinate(word.substr(comma + 1)));
}

char ColourLetter(ValueType type)
{
	switch (type) {
	case TypeNumber:
	case TypePoint:
		return 'o';
	case TypeFunction:
		return 't';
	case TypeFloat:
		return 'w';
	default:
		return 'g';
	}
}
} // namespace

QZBScriptInterface::QZBScriptInterface(GameController *controller, GameModel *model)
    : CommandInterface(controller, model)
{}

Simulation &QZBScriptInterface::World() const
{
	return *model->GetSimulation();
}

int QZBScriptInterface::Command(const std::string &command)
{
	std::deque<std::string> words = SplitWords(command);
	std::deque<ScriptValue> results;
	try {
		// Words left over after the first expression are evaluated too, so "1 2" runs both and
		// answers "1".
		while (!words.empty())
			results.push_back(Evaluate(words));
		// SplitWords gives at least one word, so there is a first result here.
		lastError = results.front().ToString().Value();
	} catch (const GeneralException &error) {
		lastError = error.GetMessage();
		return -1;
	}
	return 0;
}

std::string QZBScriptInterface::FormatCommand(std::string command)
{
	std::string formatted;
	for (const std::string &word : SplitWords(command)) {
		formatted += TextEscape::Preset;
		formatted += ColourLetter(ClassifyWord(word));
		formatted += word;
		formatted += ' ';
	}
	return formatted;
}

ValueType QZBScriptInterface::ClassifyWord(const std::string &word)
{
	// Command names come first because their letters would otherwise make them strings.
	if (FindCommandWord(word))
		return TypeFunction;
	for (std::string::size_type i = 0; i < word.size(); i++) {
		const char c = word[i];
		if (IsDigit(c))
			continue;
		if (c == '-') {
			if (i == 0)
				continue;
			return TypeString;
		}
		if (c == '.') {
			if (i + 1 == word.size())
				return TypeString;
			// A sign or missing digits before the point are accepted: "-.5" is a float, while "1."
			// and "1.2.3" are strings.
			return AllDigitsFrom(word, i + 1) ? TypeFloat : TypeString;
		}
		// Only digits may follow the comma, so "10,20" is a point but "10,-5" and "10," are
		// strings.
		if (c == ',')
			return i + 1 < word.size() && AllDigitsFrom(word, i + 1) ? TypePoint : TypeString;
		if (c == '#' || (c == 'x' && i > 0 && word[i - 1] == '0'))
			return ClassifyHexTail(word, i + 1);
		return TypeString;
	}
	// Also the empty word and a lone "-", which read as 0.
	return TypeNumber;
}

ScriptValue QZBScriptInterface::Evaluate(std::deque<std::string> &words)
{
	// A command that runs out of words gets Null for each missing argument.
	if (words.empty())
		return ScriptValue();
	const std::string word = std::move(words.front());
	words.pop_front();
	switch (ClassifyWord(word)) {
	case TypeNumber:
		return ScriptNumber(ParseNumberWord(word));
	case TypeFloat:
		return ScriptFloat(std::strtof(word.c_str(), nullptr));
	case TypePoint:
		return ParsePointWord(word);
	case TypeFunction:
		return RunCommandWord(word, words);
	default:
		return ScriptString(word);
	}
}

ScriptValue QZBScriptInterface::RunCommandWord(const std::string &word, std::deque<std::string> &words)
{
	// Tested before counting, so 1000 commands may be open at once and the next one throws.
	if (nesting >= MaxNesting)
		throw GeneralException("Too many nested commands");
	// The destructor also runs when a command throws; without it a failed line would leave the
	// count raised for the lines after it.
	struct Level
	{
		int &nesting;
		explicit Level(int &nesting) : nesting(++nesting) {}
		~Level() { nesting--; }
	} level(nesting);
	// The lookup cannot be null here, since Evaluate only comes this way for words ClassifyWord
	// found in the same table.
	return (this->*FindCommandWord(word)->run)(words);
}
