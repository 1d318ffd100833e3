#pragma once

#include <string>

// One comment on an online save.
class SaveComment
{
public:
	int authorID = 0;
	std::string authorName;
	// The name as shown, with colour escapes where the service or the client added them.
	std::string authorNameFormatted;
	std::string comment;
};
