#pragma once

#include <string>

// What the comment box warns of while the player types: a plea for votes in the
// author's own comments, a complaint about a stolen save that belongs in a report, or
// language that may get the comment deleted.
enum class CommentWarning
{
	None,
	AsksForVotes,
	ReportsTheft,
	BadLanguage,
};

// The warning for the text, whatever its case. Only the author is told not to ask for
// votes; the author is never told to report the save.
CommentWarning ChooseCommentWarning(const std::string &text, bool userIsAuthor);

// Whether the text, in lower case, holds one of the words that draw the warning.
bool ContainsBlockedWord(const std::string &loweredText);

// One of the two ways each warning is put, picked by a draw of chance.
std::string CommentWarningText(CommentWarning warning, bool firstWording);
