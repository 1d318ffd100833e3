/*
 * Forwards the toolkit's requests to the shell's free functions and to Platform, keeping no state
 * of its own. The leading :: matters: without it, a method named like its target would find itself
 * first.
 */
#include "shell/ShellHost.h"

#include "common/Platform.h"
#include "shell/Clipboard.h"
#include "shell/FrameLoop.h"
#include "shell/ScreenOutput.h"

void ShellHost::ClipboardCopy(const std::string &text)
{
	::ClipboardCopy(text);
}

std::string ShellHost::ClipboardPaste()
{
	return ::ClipboardPaste();
}

uint64_t ShellHost::MonotonicMilliseconds()
{
	return uint64_t(Platform::MonotonicMilliseconds());
}

uint32_t ShellHost::GetTicks()
{
	return ::GetTicks();
}

int ShellHost::GetModifierState()
{
	return ::GetModifierState();
}

void ShellHost::SetCursorVisible(bool visible)
{
	::SetCursorVisible(visible ? 1 : 0);
}

void ShellHost::OpenLink(const std::string &link)
{
	Platform::OpenLink(link);
}

void ShellHost::RunFrameLoop()
{
	::RunFrameLoop();
}
