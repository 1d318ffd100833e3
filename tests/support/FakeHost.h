#pragma once

#include "gui/interface/Host.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

// The outside world for tests of widgets and screens, without a display: a clipboard in
// memory, a clock that moves only when told, modifier keys and a pointer that are just
// values, and a frame loop that plays queued input one frame at a time.
//
// Making one installs it in the window manager and gives the test a fresh manager: no
// windows, running, 1617 × 940, mouse at (0, 0), no canvas. Destroying it takes every
// window off the screen (deleting those that own themselves) and uninstalls it.
class FakeHost : public ui::Host
{
public:
	FakeHost();
	~FakeHost() override;
	FakeHost(const FakeHost &) = delete;
	FakeHost &operator=(const FakeHost &) = delete;

	void ClipboardCopy(const std::string &text) override { clipboard = text; }
	std::string ClipboardPaste() override { return clipboard; }
	uint64_t MonotonicMilliseconds() override { return now; }
	uint32_t GetTicks() override { return uint32_t(now); }
	int GetModifierState() override { return modifiers; }
	void SetCursorVisible(bool visible) override { cursorVisible = visible; }
	void OpenLink(const std::string &link) override { openedLinks.push_back(link); }
	// Like the shell's loop: each frame stops at a pending break, plays the next queued
	// step, stops at a pending break again, then ticks and draws. A loop that runs out of
	// frames fails the test instead of hanging it.
	void RunFrameLoop() override;

	// Something the user does in one frame of the next nested loop.
	void QueueFrame(std::function<void()> step) { frames.push_back(std::move(step)); }
	void Advance(uint64_t milliseconds) { now += milliseconds; }

	// Input through the window manager, in screen coordinates.
	static void MoveMouse(int x, int y);
	static void Click(int x, int y, unsigned button = 1);
	static void PressKey(int key, char16_t character = 0, bool shift = false, bool ctrl = false, bool alt = false);

	std::string clipboard;
	uint64_t now = 1000;
	int modifiers = 0;
	bool cursorVisible = true;
	std::vector<std::string> openedLinks;
	// Nested loops started so far, and the most frames one loop may run.
	int loopsRun = 0;
	int frameLimit = 200;

private:
	std::deque<std::function<void()>> frames;
};
