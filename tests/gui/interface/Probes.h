/*
 * Turns the events that a component or window receives into lines of text in a log the test owns,
 * in the order they arrive. A component's handlers all go through Note to Record, which writes the
 * entry and then runs the test's reaction if the event matches. The log is held by reference and
 * has to outlive the probes.
 */
#pragma once

#include "gui/interface/Component.h"
#include "gui/interface/Window.h"

#include <functional>
#include <string>
#include <vector>

// A component and a window that write down every event they get, as "name event x,y",
// and can be told to do something when a given event arrives, so that tests can remove,
// delete or close things in the middle of a dispatch.
using EventLog = std::vector<std::string>;

class ProbeComponent : public ui::Component
{
public:
	// The parameters hide the members of the same names, so the moved-from name is the argument
	// and not the member.
	ProbeComponent(std::string name, ui::Point position, ui::Point size, EventLog &log)
	    : ui::Component(position, size), name(std::move(name)), log(log)
	{}

	// Runs after the event named is written down.
	std::string reactTo;
	std::function<void()> reaction;

	void Tick(float) override { Note("tick"); }
	void OnMouseHover(int x, int y) override { Note("hover", x, y); }
	void OnMouseMoved(int x, int y, int, int) override { Note("moved", x, y); }
	void OnMouseMovedInside(int x, int y, int, int) override { Note("moved-inside", x, y); }
	void OnMouseEnter(int x, int y) override { Note("enter", x, y); }
	void OnMouseLeave(int x, int y) override { Note("leave", x, y); }
	void OnMouseDown(int x, int y, unsigned) override { Note("down", x, y); }
	void OnMouseUp(int x, int y, unsigned) override { Note("up", x, y); }
	void OnMouseDownInside(int x, int y, unsigned) override { Note("down-inside", x, y); }
	void OnMouseUpInside(int x, int y, unsigned) override { Note("up-inside", x, y); }
	void OnMouseWheel(int x, int y, int) override { Note("wheel", x, y); }
	void OnMouseWheelInside(int x, int y, int) override { Note("wheel-inside", x, y); }
	// The key's number is written in decimal, so 'a' on a component called "box" gives "box key
	// 97". The character and the three flags are left out.
	void OnKeyPress(int key, char16_t, bool, bool, bool) override { Note("key", key); }
	void OnKeyRelease(int key, char16_t, bool, bool, bool) override { Note("key-up", key); }

private:
	void Note(const std::string &event) { Record(name + " " + event, event); }
	void Note(const std::string &event, int value) { Record(name + " " + event + " " + std::to_string(value), event); }
	void Note(const std::string &event, int x, int y)
	{
		Record(name + " " + event + " " + std::to_string(x) + "," + std::to_string(y), event);
	}
	// The reaction must stay the last step, because it may delete this very component; touching a
	// member afterwards would use freed memory. The check for an empty reaction is needed since
	// calling an empty std::function throws.
	void Record(const std::string &entry, const std::string &event)
	{
		log.push_back(entry);
		if (event == reactTo && reaction)
			reaction();
	}

	std::string name;
	EventLog &log;
};

class ProbeWindow : public ui::Window
{
public:
	// The flag is optional. When given, it must outlive the window, as the destructor writes to
	// it; that lets a test see the deletion without touching the dead window.
	ProbeWindow(ui::Point position, ui::Point size, EventLog &log, bool *deleted = nullptr)
	    : ui::Window(position, size), log(log), deleted(deleted)
	{}
	~ProbeWindow() override
	{
		if (deleted)
			*deleted = true;
	}

	void OnTick(float) override { log.push_back("window tick"); }
	void OnFocus() override { log.push_back("window focus"); }
	void OnBlur() override { log.push_back("window blur"); }
	void OnClosed() override { log.push_back("window closed"); }
	// Gives entries such as "window move 12,30 by 2,-1": the position first, then the distance
	// moved.
	void OnMouseMove(int x, int y, int dx, int dy) override
	{
		log.push_back("window move " + std::to_string(x) + "," + std::to_string(y) + " by " + std::to_string(dx) + "," +
		              std::to_string(dy));
	}
	void OnMouseDown(int x, int y, unsigned) override { Note("window down", x, y); }
	void OnMouseUp(int x, int y, unsigned) override { Note("window up", x, y); }
	void OnKeyPress(int key, char16_t, bool, bool, bool) override
	{
		log.push_back("window key " + std::to_string(key));
	}
	// This and OnTryOkay pass the call on to ui::Window, so its own response still happens, and
	// the log entry comes before any that this response causes. The other handlers here replace
	// the base behaviour.
	void OnTryExit(int reason) override
	{
		log.push_back("window try-exit " + std::to_string(reason));
		ui::Window::OnTryExit(reason);
	}
	void OnTryOkay(int reason) override
	{
		log.push_back("window try-okay " + std::to_string(reason));
		ui::Window::OnTryOkay(reason);
	}
	using ui::Window::MakeSelfOwned;

private:
	void Note(const std::string &event, int x, int y)
	{
		log.push_back(event + " " + std::to_string(x) + "," + std::to_string(y));
	}

	EventLog &log;
	bool *deleted;
};
