// The one file that sees Xlib: its macros (None, Status, Window, Bool...) would clash
// with the game's own names anywhere else.
#include "shell/Clipboard.h"

#include "common/Platform.h"
#include "shell/EventQueue.h"

#include <SDL/SDL.h>
#include <SDL/SDL_syswm.h>
#include <cstdio>

namespace
{
// A paste waits this long for the owner's answer before it gives up with empty text.
constexpr int64_t pasteTimeoutMilliseconds = 1000;
// How often the wait looks for the answer.
constexpr Uint32 pastePollMilliseconds = 2;

struct ClipboardConnection
{
	SDL_SysWMinfo windowInfo{};
	Atom clipboard = None;
	Atom targets = None;
	Atom utf8String = None;
	// Owners that send a large text in pieces announce it with this type; we take no
	// pieces and paste nothing instead.
	Atom incremental = None;
	std::string offeredText;
	// Without a window there is nobody to offer to or ask: copying only keeps the text.
	bool connected = false;

	Display *XDisplay() const { return windowInfo.info.x11.display; }
	Window XWindow() const { return windowInfo.info.x11.window; }
};

ClipboardConnection &Connection()
{
	static ClipboardConnection connection;
	return connection;
}

// SDL shares the display with its own event handling; every sequence of X11 calls on it
// runs under SDL's lock.
class DisplayLock
{
public:
	DisplayLock() { Connection().windowInfo.info.x11.lock_func(); }
	~DisplayLock() { Connection().windowInfo.info.x11.unlock_func(); }
	DisplayLock(const DisplayLock &) = delete;
	DisplayLock &operator=(const DisplayLock &) = delete;
};

// X11 hands out property data that must go back through XFree.
struct XData
{
	unsigned char *bytes = nullptr;
	~XData()
	{
		if (bytes)
			XFree(bytes);
	}
};

const XEvent &XEventOf(const SDL_SysWMmsg &message)
{
	return message.event.xevent;
}

void AnswerSelectionRequest(const XSelectionRequestEvent &request)
{
	ClipboardConnection &connection = Connection();
	XEvent reply{};
	XSelectionEvent &notify = reply.xselection;
	notify.type = SelectionNotify;
	notify.display = request.display;
	notify.requestor = request.requestor;
	notify.selection = request.selection;
	notify.target = request.target;
	notify.property = request.property;
	notify.time = request.time;

	if (request.target == connection.targets) {
		const Atom offered[] = {connection.targets, XA_STRING, connection.utf8String};
		XChangeProperty(connection.XDisplay(), request.requestor, request.property, XA_ATOM, 32, PropModeReplace,
		                reinterpret_cast<const unsigned char *>(offered), 3);
	} else if (request.target == XA_STRING || request.target == connection.utf8String) {
		// Both get the same UTF-8 bytes, with the terminating zero byte.
		const std::string &text = connection.offeredText;
		XChangeProperty(connection.XDisplay(), request.requestor, request.property, request.target, 8, PropModeReplace,
		                reinterpret_cast<const unsigned char *>(text.c_str()), int(text.size() + 1));
	} else {
		notify.property = None;
	}
	XSendEvent(connection.XDisplay(), request.requestor, False, 0, &reply);
	XFlush(connection.XDisplay());
}

bool IsAnswerToOurPaste(const XEvent &event)
{
	return event.type == SelectionNotify && event.xselection.requestor == Connection().XWindow();
}

// Takes events until the owner's answer arrives or the time is up; true when the owner
// left us its text. Clipboard traffic is
// served meanwhile (we may be the owner ourselves); everything else is held for the
// frame loop, since a window handling input now could delete the text box that pastes.
bool WaitForPasteAnswer()
{
	const int64_t deadline = Platform::MonotonicMilliseconds() + pasteTimeoutMilliseconds;
	for (;;) {
		SDL_Event event;
		while (SDL_PollEvent(&event)) {
			if (event.type != SDL_SYSWMEVENT) {
				HoldEvent(event);
				continue;
			}
			if (event.syswm.msg->subsystem != SDL_SYSWM_X11)
				continue;
			const XEvent &xevent = XEventOf(*event.syswm.msg);
			if (IsAnswerToOurPaste(xevent))
				return xevent.xselection.property != None;
			HandleWindowSystemMessage(*event.syswm.msg);
		}
		if (Platform::MonotonicMilliseconds() >= deadline)
			return false;
		SDL_Delay(pastePollMilliseconds);
	}
}

// Reads the text the owner left in the transfer property of our window, and clears it.
std::string TakeTransferredText()
{
	ClipboardConnection &connection = Connection();
	Display *display = connection.XDisplay();
	DisplayLock lock;

	Atom type = None;
	int format = 0;
	unsigned long items = 0, bytesLeft = 0;
	{
		XData data;
		XGetWindowProperty(display, connection.XWindow(), connection.clipboard, 0, 0, False, AnyPropertyType, &type,
		                   &format, &items, &bytesLeft, &data.bytes);
	}
	if (type == connection.incremental) {
		XDeleteProperty(display, connection.XWindow(), connection.clipboard);
		return {};
	}
	if (bytesLeft == 0)
		return {};

	XData data;
	const long length = long((bytesLeft + 3) / 4);
	if (XGetWindowProperty(display, connection.XWindow(), connection.clipboard, 0, length, False, AnyPropertyType,
	                       &type, &format, &items, &bytesLeft, &data.bytes) != Success) {
		std::fputs("Failed to pull from clipboard\n", stdout);
		return "?";
	}
	std::string text = data.bytes ? std::string(reinterpret_cast<const char *>(data.bytes)) : std::string();
	XDeleteProperty(display, connection.XWindow(), connection.clipboard);
	return text;
}
} // namespace

bool ConnectClipboard()
{
	ClipboardConnection &connection = Connection();
	SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
	SDL_VERSION(&connection.windowInfo.version);
	if (SDL_GetWMInfo(&connection.windowInfo) <= 0 || connection.windowInfo.subsystem != SDL_SYSWM_X11)
		return false;

	// A fresh server may not know these names yet; asking only to look them up would give
	// None, and the first copy would then end the program with an X11 error.
	DisplayLock lock;
	Display *display = connection.XDisplay();
	connection.clipboard = XInternAtom(display, "CLIPBOARD", False);
	connection.targets = XInternAtom(display, "TARGETS", False);
	connection.utf8String = XInternAtom(display, "UTF8_STRING", False);
	connection.incremental = XInternAtom(display, "INCR", False);
	connection.connected = true;
	return true;
}

void ClipboardCopy(const std::string &text)
{
	ClipboardConnection &connection = Connection();
	connection.offeredText = text;
	if (!connection.connected)
		return;
	DisplayLock lock;
	XSetSelectionOwner(connection.XDisplay(), connection.clipboard, connection.XWindow(), CurrentTime);
	XFlush(connection.XDisplay());
}

std::string ClipboardPaste()
{
	ClipboardConnection &connection = Connection();
	if (!connection.connected)
		return {};
	{
		DisplayLock lock;
		Display *display = connection.XDisplay();
		if (XGetSelectionOwner(display, connection.clipboard) == None)
			return {};
		// An answer that came too late to an earlier paste may still lie there.
		XDeleteProperty(display, connection.XWindow(), connection.clipboard);
		XConvertSelection(display, connection.clipboard, connection.utf8String, connection.clipboard,
		                  connection.XWindow(), CurrentTime);
		XFlush(display);
	}
	if (!WaitForPasteAnswer())
		return {};
	return TakeTransferredText();
}

const std::string &OfferedClipboardText()
{
	return Connection().offeredText;
}

void HandleWindowSystemMessage(const SDL_SysWMmsg &message)
{
	if (!Connection().connected || message.subsystem != SDL_SYSWM_X11)
		return;
	const XEvent &event = XEventOf(message);
	if (event.type == SelectionClear) {
		Connection().offeredText.clear();
	} else if (event.type == SelectionRequest) {
		DisplayLock lock;
		AnswerSelectionRequest(event.xselectionrequest);
	}
}
