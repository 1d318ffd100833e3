#pragma once

#include "common/Colour.h"
#include "common/Point.h"

#include <memory>
#include <string>

namespace ui
{
class Button;
class ButtonAction;
class Component;
class Label;
class Window;
} // namespace ui

// What a blocking form waits for. The caller's frame, the dialogue and its blocking
// callback share it, so that neither of the last two touches the answer, or breaks a
// frame loop, once the caller has stopped waiting.
struct PendingAnswer
{
	// The blocking form's frame loop still runs.
	bool waiting = true;
	bool confirmed = false;
	std::string text;

	// The dialogue was answered or left the screen: the nested frame loop may end.
	void Release();
	// Runs frames until the dialogue releases the answer; then stops waiting.
	void Wait();
};

// The pieces the standard dialogues are made of.
namespace dialogue
{
// Text and icon at the left, in the middle of the height: how a form's titles, boxes and
// buttons read.
void AlignLeftMiddle(ui::Component &component);
// Left and middle aligned, at (4, 5), as wide as the window allows.
ui::Label *AddTitle(ui::Window &window, std::string title, int height, ui::Colour colour);
// A multi-line label whose height follows its text, left and top aligned.
ui::Label *MakeMessage(ui::Point position, int width, std::string message);
// A text button, left and middle aligned, that the window owns with its action.
ui::Button *AddButton(ui::Window &window, ui::Point position, ui::Point size, std::string text,
                      ui::ButtonAction *action);
// The window's top, so that a window of that height sits in the middle of the screen.
int CentredTop(int height);
// Black behind the window, and a grey frame.
void DrawFrame(const ui::Window &window);
// The same in another colour.
void DrawFrame(const ui::Window &window, ui::Colour frame);
} // namespace dialogue
