#pragma once

#include <string>

// Lua text with the font's colour escapes in front of keywords, names, numbers, strings
// and comments, each followed by a return to white. Braces and "..." switch colour
// without switching back, so the plain text after them keeps their colour until the next
// token. It only colours: it never judges whether the text is valid Lua.
std::string FormatLua(const std::string &text);
