/*
 * Picks the warning shown for a comment by searching its text for fixed words. The text is
 * lower-cased once, and the searches then look for plain substrings, so "votes" and "voted" match
 * as "vote" does. At most one warning comes back, the first that applies, and its wording is
 * looked up separately.
 */
#include "gui/preview/CommentWarning.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace
{
// Matched anywhere in the lower-cased text. The spaces keep two of them from firing
// inside harmless words ("cucumber", "parse").
constexpr std::array<std::string_view, 8> blockedWords{
    "fuck", "shit", "bitch", "cunt", "asshole", "faggot", "cum ", " arse",
};

bool Contains(const std::string &text, std::string_view part)
{
	return text.find(part) != std::string::npos;
}

std::string Lowered(std::string text)
{
	// The character goes through unsigned char because std::tolower() is undefined for negative
	// values other than EOF, which bytes beyond ASCII can be where char is signed.
	std::transform(text.begin(), text.end(), text.begin(),
	               [](unsigned char character) { return char(std::tolower(character)); });
	return text;
}
} // namespace

bool ContainsBlockedWord(const std::string &loweredText)
{
	return std::any_of(blockedWords.begin(), blockedWords.end(),
	                   [&](std::string_view word) { return Contains(loweredText, word); });
}

// The order decides when several apply: "STOLEN, shit" from another player gives ReportsTheft, not
// BadLanguage. The first two tests exclude each other through userIsAuthor, while the language
// test holds for everyone.
CommentWarning ChooseCommentWarning(const std::string &text, bool userIsAuthor)
{
	const std::string lowered = Lowered(text);
	if (!userIsAuthor && (Contains(lowered, "stolen") || Contains(lowered, "copied")))
		return CommentWarning::ReportsTheft;
	if (userIsAuthor && Contains(lowered, "vote"))
		return CommentWarning::AsksForVotes;
	if (ContainsBlockedWord(lowered))
		return CommentWarning::BadLanguage;
	return CommentWarning::None;
}

std::string CommentWarningText(CommentWarning warning, bool firstWording)
{
	// The plea for votes has a single wording, so firstWording makes no difference to it. None
	// gives an empty string.
	switch (warning) {
	case CommentWarning::ReportsTheft:
		return firstWording ? "Stolen? Report the save instead" : "Please report stolen saves";
	case CommentWarning::AsksForVotes:
		return "Do not ask for votes";
	case CommentWarning::BadLanguage:
		return firstWording ? "Please do not swear" : "Bad language may be deleted";
	case CommentWarning::None:
		break;
	}
	return "";
}
