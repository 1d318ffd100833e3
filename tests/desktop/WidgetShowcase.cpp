// A window of every widget the shell serves, run for real on an X11 display. The desktop
// tests drive it with the pointer, the keyboard and the clipboard, and read what it did
// from the lines it writes to standard output.
#include "common/Geometry.h"
#include "graphics/Canvas.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/InformationMessage.h"
#include "gui/dialogues/SaveIDMessage.h"
#include "gui/dialogues/TextPrompt.h"
#include "gui/interface/Button.h"
#include "gui/interface/Checkbox.h"
#include "gui/interface/DropDown.h"
#include "gui/interface/Label.h"
#include "gui/interface/ProgressBar.h"
#include "gui/interface/RichLabel.h"
#include "gui/interface/ScrollPanel.h"
#include "gui/interface/Slider.h"
#include "gui/interface/Spinner.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/Window.h"
#include "gui/interface/WindowManager.h"
#include "shell/Clipboard.h"
#include "shell/FatalError.h"
#include "shell/FrameLoop.h"
#include "shell/ScreenOutput.h"
#include "shell/ShellHost.h"
#include "shell/ShellState.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

namespace
{
constexpr int keyF2 = 283, keyF3 = 284, keyF4 = 285, keyF5 = 286, keyF6 = 287, keyF7 = 288;
// Depth of the red and cyan picture that F6 turns on.
constexpr int glassesDepth = 4;

// The flush matters when output goes to a pipe, which is buffered in blocks: without it a reader
// would wait for a line already said, and a crash would lose it.
void Say(const std::string &line)
{
	std::printf("%s\n", line.c_str());
	std::fflush(stdout);
}

// Four boxes share this class, so the name in each line tells the reader which box changed.
class SayText : public ui::TextboxAction
{
public:
	explicit SayText(std::string name) : name(std::move(name)) {}
	void TextChanged(ui::Textbox *sender) override { Say("text " + name + ": " + sender->GetText()); }

private:
	std::string name;
};

// Turns any callable into a button action, so that each button needs a lambda and not a class of
// its own.
class RunOnClick : public ui::ButtonAction
{
public:
	explicit RunOnClick(std::function<void()> run) : run(std::move(run)) {}
	void Clicked(ui::Button *) override { run(); }

private:
	std::function<void()> run;
};

class SayChecked : public ui::CheckboxAction
{
public:
	void Toggled(ui::Checkbox *sender) override { Say(std::string("checkbox ") + (sender->Checked ? "on" : "off")); }
};

class SayOption : public ui::DropDownAction
{
public:
	void OptionChanged(ui::DropDown *, const std::pair<std::string, int> &option) override
	{
		Say("dropdown " + option.first);
	}
};

class SayValue : public ui::SliderAction
{
public:
	void ValueChanged(ui::Slider *sender) override { Say("slider " + std::to_string(sender->GetValue())); }
};

// The constructor builds the whole window; after that the action objects report what the widgets
// do, OnTick reports scrolling and OnKeyPress sets off the faults. Widgets stand at fixed places,
// so moving one also moves where the pointer has to go.
class Showcase : public ui::Window
{
public:
	Showcase() : ui::Window({0, 0}, {WINDOWW, WINDOWH})
	{
		auto *label = new ui::Label({20, 30}, {300, 16}, "Select this text and copy it");
		label->Appearance.HorizontalAlign = ui::Style::AlignLeft;
		AddComponent(label);
		AddBox("plain", {20, 60}, {300, 17}, "Type here");
		// AddBox returns the box it has added, so a setting for one box can be chained on.
		AddBox("masked", {20, 90}, {300, 17}, "Password")->SetHidden(true);
		AddBox("number", {20, 120}, {300, 17}, "A number")->SetInputType(ui::Textbox::Number);
		ui::Textbox *lines = AddBox("lines", {20, 150}, {300, 60}, "Several lines");
		lines->SetMultiline(true);
		lines->SetInputType(ui::Textbox::AllWithNewlines);
		lines->Appearance.VerticalAlign = ui::Style::AlignTop;

		auto *rich =
		    new ui::RichLabel({20, 220}, {300, 16}, "Read {a:https://quazelbox.example/guide|the guide} first");
		rich->Appearance.HorizontalAlign = ui::Style::AlignLeft;
		rich->SetText(rich->GetText());
		AddComponent(rich);

		auto *dropDown = new ui::DropDown({20, 250}, {120, 16});
		for (const auto &option : {std::pair<std::string, int>{"Alpha", 1}, {"Beta", 2}, {"Gamma", 3}})
			dropDown->AddOption(option);
		// Chosen before the callback is attached, so the starting option cannot be reported as a
		// change.
		dropDown->SetOptionByValue(1);
		dropDown->SetActionCallback(new SayOption);
		AddComponent(dropDown);

		auto *button = new ui::Button({20, 280}, {100, 20}, "Press me", "A plain button");
		button->SetActionCallback(new RunOnClick([] { Say("button clicked"); }));
		AddComponent(button);

		auto *checkbox = new ui::Checkbox({20, 310}, {100, 16}, "Tick me");
		checkbox->SetActionCallback(new SayChecked);
		AddComponent(checkbox);

		auto *slider = new ui::Slider({20, 340}, {200, 15}, 10);
		slider->SetActionCallback(new SayValue);
		AddComponent(slider);
		AddComponent(new ui::ProgressBar({20, 370}, {200, 16}, 40, "Loading"));
		AddComponent(new ui::Spinner({240, 370}, {16, 16}));

		auto *doubleSize = new ui::Button({20, 400}, {100, 20}, "Double size");
		// Switches between 1 and 2 from whatever the scale is now: started at 2, the first press
		// goes to 1. The line gives the scale after the change.
		doubleSize->SetActionCallback(new RunOnClick([] {
			ui::WindowManager &manager = ui::WindowManager::Instance();
			manager.Scale = manager.Scale == 1 ? 2 : 1;
			Say("scale " + std::to_string(manager.Scale));
		}));
		AddComponent(doubleSize);

		// The answer is part of the argument to Say, so the line is written after the prompt has
		// returned, never while it is open.
		AddDialogueButton({270, 280}, "Confirm", [] {
			Say(std::string("confirm ") +
			    (ConfirmPrompt::Blocking("Really?", "Go on with it?", "Go on") ? "yes" : "no"));
		});
		// The text comes back from the prompt and is written after "asked "; an empty result
		// leaves nothing after the space.
		AddDialogueButton({270, 310}, "Ask", [] {
			Say("asked " + TextPrompt::Blocking("Name", "What is it called?", "", "A name", false));
		});
		AddDialogueButton({270, 340}, "Error", [] { new ErrorMessage("Error", "Something went wrong"); });
		AddDialogueButton({270, 370}, "About", [] {
			new InformationMessage("About", "A window of every widget, for trying them out on a real display.", false);
		});
		AddDialogueButton({270, 400}, "Save ID", [] { new SaveIDMessage(1234); });

		// Kept in a member, unlike the other widgets, because OnTick reads its offset.
		list = new ui::ScrollPanel({400, 30}, {200, 200});
		AddComponent(list);
		constexpr int rows = 40;
		for (int row = 0; row < rows; row++)
			list->AddChild(new ui::Label({0, row * 16}, {190, 16}, "Row " + std::to_string(row + 1)));
		// 40 rows of 16 make 640 pixels inside a panel 200 high, which leaves 440 to scroll. Row
		// spacing and this height must change together.
		list->InnerSize = {200, rows * 16};
	}

	void OnDraw() override
	{
		GetCanvas()->DrawText(20, 8, "Every widget: click, type, scroll, copy and paste", 255, 216, 32, 255);
	}

	void OnTick(float) override
	{
		// Compares with the offset last reported, so a line is written once for each change seen
		// at a tick and not at every tick. The sign is turned round: an offset of -32 is reported
		// as "scrolled 32".
		if (list->ViewOffset.Y != reportedOffset) {
			reportedOffset = list->ViewOffset.Y;
			Say("scrolled " + std::to_string(-reportedOffset));
		}
	}

	// Faults on demand: a crash signal, an escaping exception, a floating point trap, and
	// a crash on a worker thread, and a main thread out of stack; and 3-D glasses.
	void OnKeyPress(int key, char16_t, bool, bool, bool) override
	{
		// raise signals the calling thread, so the one on the detached thread reaches the handler
		// away from the main thread. The exception is a std::exception, which main catches around
		// the frame loop.
		if (key == keyF2)
			std::raise(SIGSEGV);
		else if (key == keyF3)
			throw std::runtime_error("Showcase exception");
		else if (key == keyF4)
			std::raise(SIGFPE);
		else if (key == keyF5)
			std::thread([] { std::raise(SIGILL); }).detach();
		else if (key == keyF6)
			ToggleGlasses();
		else if (key == keyF7)
			Say("depth of " + std::to_string(Recurse(0)));
	}

	// Runs out of stack.
	static int Recurse(int depth)
	{
		// Each call takes at least these 256 bytes of stack; volatile keeps the compiler from
		// dropping the array.
		volatile char frame[256];
		frame[0] = char(depth);
		// Depth starts at 0 and grows, so this is not met before the stack runs out; it gives the
		// function a way to return on paper.
		if (frame[0] == 1 && depth < 0)
			return depth;
		// The array is read after the inner call returns, which keeps the call from being turned
		// into a loop that would use no stack.
		return Recurse(depth + 1) + frame[0];
	}

	// The red and cyan picture, with the software arrow in place of the system pointer.
	static void ToggleGlasses()
	{
		ui::WindowManager &manager = ui::WindowManager::Instance();
		// Any depth other than 0 counts as on and goes back to 0, so the key alternates between
		// "depth 4" and "depth 0".
		manager.Depth3d = manager.Depth3d ? 0 : glassesDepth;
		manager.GetHost().SetCursorVisible(manager.Depth3d == 0);
		Say("depth " + std::to_string(manager.Depth3d));
	}

private:
	// The callable is moved through to the action, which keeps it for as long as the button can be
	// clicked.
	void AddDialogueButton(ui::Point position, const std::string &text, std::function<void()> open)
	{
		auto *button = new ui::Button(position, {80, 20}, text);
		button->SetActionCallback(new RunOnClick(std::move(open)));
		AddComponent(button);
	}

	// The box starts empty, showing its hint, and reports under the given name. The caller gets
	// the pointer for further settings after the box has joined the window.
	ui::Textbox *AddBox(const std::string &name, ui::Point position, ui::Point size, const std::string &hint)
	{
		auto *box = new ui::Textbox(position, size, "", hint);
		box->Appearance.HorizontalAlign = ui::Style::AlignLeft;
		box->SetActionCallback(new SayText(name));
		AddComponent(box);
		return box;
	}

	ui::ScrollPanel *list = nullptr;
	// Starts at 0, the offset of an unscrolled list, so nothing is reported before the first
	// scroll.
	int reportedOffset = 0;
};
} // namespace

// Sets up video, then the clipboard, then the window manager, and shows the window last. Exit
// status 1 means that video failed, 255 that the clipboard did, and 0 that the loop ended and the
// closing steps ran.
int main(int argc, char **argv)
{
	// Just the exact first argument "scale:2" doubles the window; anything else, or no argument,
	// gives 1.
	const int scale = argc > 1 && std::string(argv[1]) == "scale:2" ? 2 : 1;
	if (InitialiseVideo() != 0 || !ApplyVideoMode(scale, false))
		return 1;
	if (!ConnectClipboard()) {
		std::fputs("X11 setup failed, X11 window info not found", stderr);
		return 255;
	}
	Canvas canvas;
	ShellHost host;
	ui::WindowManager &manager = ui::WindowManager::Instance();
	// The manager is given the addresses of two locals, so both must outlive its use of them and
	// are taken back before main returns.
	manager.SetHost(&host);
	manager.DrawingCanvas = &canvas;
	manager.Scale = scale;
	manager.SetMaxSize(Shell().desktopWidth, Shell().desktopHeight);
	manager.Begin(WINDOWW, WINDOWH);
	SetFatalErrorWebsite("https://quazelbox.example");
	// A named object, so that it lives until main returns and covers the frame loop; an unnamed
	// temporary would be gone at the end of this line.
	const FatalSignalHandlers fatalSignalHandlers;

	Showcase showcase;
	manager.ShowWindow(&showcase);
	HandPointerToWindows();
	// Written once the window is up and the pointer handed over, so a driver can wait for this
	// line before it sends input.
	Say("ready");
	try {
		RunFrameLoop();
	} catch (const std::exception &error) {
		// After an escaped exception the same closing steps run as after a normal end, and the
		// exit status is still 0.
		ShowFatalErrorScreen(error.what());
	}
	// Windows are closed while the host and canvas are still set, and the pointers are cleared
	// afterwards.
	manager.CloseAllWindows();
	manager.SetHost(nullptr);
	manager.DrawingCanvas = nullptr;
	Say("bye");
	return 0;
}

// The X11 and SDL libraries keep a few small strings for the life of the process.
extern "C" const char *__lsan_default_suppressions() // NOLINT(bugprone-reserved-identifier): the leak checker's hook
{
	// One suppression a line: a leak is passed over when a frame of its allocation stack matches
	// the library's name.
	return "leak:libX11.so\nleak:libSDL-1.2.so\n";
}
