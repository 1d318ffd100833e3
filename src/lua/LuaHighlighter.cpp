#include "lua/LuaHighlighter.h"

#include "graphics/Font.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace
{
struct TokenColour
{
	unsigned char red, green, blue;
};

// No byte of these is 0, which would end the text for the font.
constexpr TokenColour keywordColour{181, 137, 1};
constexpr TokenColour constantColour{203, 75, 22};
constexpr TokenColour nameColour{42, 161, 152};
constexpr TokenColour numberColour{211, 54, 130};
constexpr TokenColour stringColour{220, 50, 47};
constexpr TokenColour commentColour{133, 153, 1};
constexpr TokenColour braceColour{203, 75, 22};
constexpr TokenColour varargColour{42, 161, 152};

constexpr std::array<std::string_view, 18> keywords{"and", "break",    "do",     "else", "elseif", "end",
                                                    "for", "function", "if",     "in",   "local",  "not",
                                                    "or",  "repeat",   "return", "then", "until",  "while"};
constexpr std::array<std::string_view, 3> constants{"false", "nil", "true"};

bool IsLetter(char c)
{
	return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool IsDigit(char c)
{
	return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
	return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

template<std::size_t N> bool OneOf(const std::array<std::string_view, N> &words, std::string_view word)
{
	return std::find(words.begin(), words.end(), word) != words.end();
}

// Scans one text; each Read function returns where its token ends.
class Highlighter
{
public:
	explicit Highlighter(std::string_view text) : text(text) {}

	std::string Run()
	{
		while (at < text.size())
			Step();
		return out;
	}

private:
	std::string_view text;
	std::size_t at = 0;
	std::string out;

	char Peek(std::size_t offset) const { return at + offset < text.size() ? text[at + offset] : '\0'; }

	void Colour(TokenColour colour)
	{
		out += TextEscape::Colour;
		out += char(colour.red);
		out += char(colour.green);
		out += char(colour.blue);
	}

	// The token from the current position to `end`, in its colour and then white again.
	void Emit(TokenColour colour, std::size_t end)
	{
		Colour(colour);
		out += text.substr(at, end - at);
		out += TextEscape::Preset;
		out += 'w';
		at = end;
	}

	void Step()
	{
		const char c = Peek(0);
		if (IsLetter(c))
			EmitWord();
		else if (IsDigit(c) || (c == '.' && IsDigit(Peek(1))))
			Emit(numberColour, NumberEnd());
		else if (c == '"' || c == '\'')
			Emit(stringColour, QuotedEnd(c));
		else if (c == '[' && (Peek(1) == '[' || Peek(1) == '='))
			Emit(stringColour, LongBracketEnd(at + 1));
		else if (c == '-' && Peek(1) == '-')
			Emit(commentColour, CommentEnd());
		else if (c == '.' && Peek(1) == '.' && Peek(2) == '.')
			Switch(varargColour, 3);
		else if (c == '{' || c == '}')
			Switch(braceColour, 1);
		else
			out += text[at++];
	}

	// A colour change that lasts past the token.
	void Switch(TokenColour colour, std::size_t length)
	{
		Colour(colour);
		out += text.substr(at, length);
		at += length;
	}

	void EmitWord()
	{
		std::size_t end = at;
		while (end < text.size() && (IsLetter(text[end]) || IsDigit(text[end])))
			end++;
		const std::string_view word = text.substr(at, end - at);
		Emit(OneOf(keywords, word) ? keywordColour : OneOf(constants, word) ? constantColour : nameColour, end);
	}

	std::size_t NumberEnd() const
	{
		std::size_t end = at;
		if (Peek(0) == '0' && Peek(1) == 'x') {
			end += 2;
			while (end < text.size() && IsHexDigit(text[end]))
				end++;
			return end;
		}
		bool point = false;
		while (end < text.size() && (IsDigit(text[end]) || (text[end] == '.' && !point))) {
			point = point || text[end] == '.';
			end++;
		}
		if (end < text.size() && text[end] == 'e') {
			end++;
			if (end < text.size() && (text[end] == '+' || text[end] == '-'))
				end++;
			while (end < text.size() && IsDigit(text[end]))
				end++;
		}
		return end;
	}

	// Up to and including the closing quote; a backslash takes the next character along.
	std::size_t QuotedEnd(char quote) const
	{
		std::size_t end = at + 1;
		while (end < text.size()) {
			if (text[end] == '\\')
				end += 2;
			else if (text[end++] == quote)
				return end;
		}
		return text.size();
	}

	// `from` is just after an opening "[": its run of "=" sets the level, and the text ends
	// after the first "]" with as many "=" and another "]", or at the end.
	std::size_t LongBracketEnd(std::size_t from) const
	{
		std::size_t level = 0;
		while (from + level < text.size() && text[from + level] == '=')
			level++;
		const std::string closing = "]" + std::string(level, '=') + "]";
		const std::size_t found = text.find(closing, from + level);
		return found == std::string_view::npos ? text.size() : found + closing.size();
	}

	std::size_t CommentEnd() const
	{
		if (Peek(2) == '[')
			return LongBracketEnd(at + 3);
		const std::size_t newline = text.find('\n', at);
		return newline == std::string_view::npos ? text.size() : newline;
	}
};
} // namespace

std::string FormatLua(const std::string &text)
{
	return Highlighter(text).Run();
}
