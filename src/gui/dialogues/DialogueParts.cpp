/*
 * Supplies the nested wait behind the blocking forms, and the titles, messages, buttons and frame
 * that dialogues are built from. Wait runs a frame loop inside the caller's call, and Release
 * breaks that loop from within. The helpers that make a label or button hand back a plain pointer,
 * so that the caller can adjust it further.
 */
#include "gui/dialogues/DialogueParts.h"

#include "graphics/Canvas.h"
#include "gui/interface/Button.h"
#include "gui/interface/Host.h"
#include "gui/interface/Label.h"
#include "gui/interface/Window.h"
#include "gui/interface/WindowManager.h"

void PendingAnswer::Release()
{
	if (waiting)
		ui::WindowManager::Instance().Break();
}

void PendingAnswer::Wait()
{
	// Blocks here until something run by this loop calls Release. The flag is cleared only
	// afterwards, so a later Release leaves an outer loop alone.
	ui::WindowManager::Instance().GetHost().RunFrameLoop();
	waiting = false;
}

namespace dialogue
{
void AlignLeftMiddle(ui::Component &component)
{
	component.Appearance.HorizontalAlign = ui::Style::AlignLeft;
	component.Appearance.VerticalAlign = ui::Style::AlignMiddle;
	component.InvalidateLayout();
}

ui::Label *AddTitle(ui::Window &window, std::string title, int height, ui::Colour colour)
{
	auto *label = new ui::Label({4, 5}, {window.Size.X - 8, height}, std::move(title));
	AlignLeftMiddle(*label);
	label->TextColour = colour;
	window.AddComponent(label);
	return label;
}

ui::Label *MakeMessage(ui::Point position, int width, std::string message)
{
	auto *label = new ui::Label(position, {width, -1}, std::move(message));
	label->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	label->Appearance.VerticalAlign = ui::Style::AlignTop;
	label->SetMultiline(true);
	return label;
}

ui::Button *AddButton(ui::Window &window, ui::Point position, ui::Point size, std::string text,
                      ui::ButtonAction *action)
{
	auto *button = new ui::Button(position, size, std::move(text));
	AlignLeftMiddle(*button);
	button->Appearance.BorderInactive = {200, 200, 200, 255};
	button->SetActionCallback(action);
	window.AddComponent(button);
	return button;
}

int CentredTop(int height)
{
	// A window 100 high on a screen 400 high gets its top at 150.
	return (ui::WindowManager::Instance().Height - height) / 2;
}

void DrawFrame(const ui::Window &window)
{
	DrawFrame(window, {200, 200, 200, 255});
}

void DrawFrame(const ui::Window &window, ui::Colour frame)
{
	Canvas *canvas = window.GetCanvas();
	if (!canvas)
		return;
	const ui::Point at = window.Position;
	const ui::Point size = window.Size;
	// Starting two pixels up and left and being three larger, the cleared area reaches one pixel
	// past the right and bottom edges.
	canvas->ClearRect(at.X - 2, at.Y - 2, size.X + 3, size.Y + 3);
	canvas->DrawRect(at.X, at.Y, size.X, size.Y, frame.Red, frame.Green, frame.Blue, frame.Alpha);
}
} // namespace dialogue
