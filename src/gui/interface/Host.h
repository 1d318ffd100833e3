#pragma once

#include <cstdint>
#include <string>

namespace ui
{
// Everything the toolkit needs from outside the program: the clipboard, the clocks, the
// keyboard's modifier keys, the system pointer, the desktop's link opener and the frame
// loop, which blocking dialogues run nested. The shell fills it in; tests use a fake, so
// that widgets and screens run without a display. All of it is called on the main thread.
class Host
{
public:
	virtual ~Host() = default;

	// Makes the text the clipboard's contents and offers it to other programs.
	virtual void ClipboardCopy(const std::string &text) = 0;
	// The clipboard's text; empty when there is none or its owner does not answer, "?" when
	// it came but could not be read.
	virtual std::string ClipboardPaste() = 0;

	// Milliseconds of the monotonic clock (the window manager's tick time, key repeat).
	virtual uint64_t MonotonicMilliseconds() = 0;
	// Milliseconds since the program started (the frame loop's clock).
	virtual uint32_t GetTicks() = 0;

	// The keyboard's modifier bits as the platform reports them: 0x1 and 0x2 the shift
	// keys, 0x40 and 0x80 the control keys, 0x100 and 0x200 the alt keys.
	virtual int GetModifierState() = 0;
	// Shows or hides the system's mouse pointer.
	virtual void SetCursorVisible(bool visible) = 0;
	// Opens a link or a folder with the desktop's opener, without waiting for it.
	virtual void OpenLink(const std::string &link) = 0;

	// Runs frames (events, tick, draw, screen) until the window manager's break is set,
	// which it then clears, or until the window manager stops running.
	virtual void RunFrameLoop() = 0;
};
} // namespace ui
