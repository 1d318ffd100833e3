#pragma once

#include <string>

struct SDL_SysWMmsg;

// Plain text exchanged with other programs through the X11 "CLIPBOARD" selection of the
// window SDL opened. Main thread only.

// Finds the X11 display and window behind the SDL window and makes sure the display
// knows the selection's atoms, creating them on a fresh server. Call once, after the
// video mode is set. False when SDL reports no X11 window: then there is no clipboard.
bool ConnectClipboard();

// The window becomes the clipboard's owner, offering the text to whoever asks.
void ClipboardCopy(const std::string &text);

// The clipboard's text: empty when nobody owns it, when the owner refuses or does not
// answer within a second, or sends its text in pieces; "?" when it cannot be read.
// While it waits only clipboard traffic is served, so no window sees input meanwhile.
std::string ClipboardPaste();

// The text offered while the window owns the clipboard; empty once another program took it.
const std::string &OfferedClipboardText();

// Answers the X11 selection traffic that reaches the window as an SDL window-system
// event: requests for the offered text, and the news that another program took over.
void HandleWindowSystemMessage(const SDL_SysWMmsg &message);
