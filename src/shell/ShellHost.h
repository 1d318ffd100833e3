#pragma once

#include "gui/interface/Host.h"

// The toolkit's outside world as the running program has it: the X11 clipboard, SDL's
// clock, keyboard and pointer, the desktop's opener, and the frame loop for blocking
// dialogues. Start-up installs it in the window manager.
class ShellHost : public ui::Host
{
public:
	void ClipboardCopy(const std::string &text) override;
	std::string ClipboardPaste() override;
	uint64_t MonotonicMilliseconds() override;
	uint32_t GetTicks() override;
	int GetModifierState() override;
	void SetCursorVisible(bool visible) override;
	void OpenLink(const std::string &link) override;
	void RunFrameLoop() override;
};
