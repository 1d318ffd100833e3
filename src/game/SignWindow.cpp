/*
 * Runs the sign dialog, which works directly on the simulation's sign list. An existing sign is
 * addressed by its index and changes as the player types, while a new one joins the list only on
 * OK. Move switches the window into a mode where the dialog is hidden, mouse movement drags the
 * sign, and other input is held back until a press ends it. The index is kept while the window is
 * open, so signs before it must not be removed meanwhile.
 */
#include "game/SignWindow.h"

#include "game/GameModel.h"
#include "graphics/Canvas.h"
#include "gui/dialogues/DialogueParts.h"
#include "gui/interface/Button.h"
#include "gui/interface/DropDown.h"
#include "gui/interface/Label.h"
#include "gui/interface/Style.h"
#include "gui/interface/Textbox.h"
#include "simulation/Signs.h"
#include "simulation/Simulation.h"

namespace
{
constexpr ui::Point windowSize{250, 87};
constexpr std::size_t textLimit = 45;
// The drop-down's right edge; Move and Delete share the row after it.
constexpr int justificationRight = 52 + 50;
constexpr int pointerLength = 4;
// Signs this close to the top point down at what they name, the others up.
constexpr int pointsDownAbove = 18;

std::string GlyphLabel(unsigned char glyph, const char *word)
{
	return std::string(1, char(glyph)) + word;
}

// A link sign shows in its link's colour.
ui::Colour SignTextColour(const Sign &sign)
{
	char letter = 0;
	// ParseLink fills in the letter for a link; plain signs are white.
	if (!Sign::ParseLink(sign.text, &letter))
		return {255, 255, 255};
	return letter == 'b' ? ui::Colour(211, 211, 40) : ui::Colour(0, 191, 255);
}
} // namespace

class SignWindow::OkayAction : public ui::ButtonAction
{
public:
	explicit OkayAction(SignWindow *window) : window(window) {}
	void Clicked(ui::Button *) override { window->Accept(); }

private:
	SignWindow *window;
};

class SignWindow::MoveAction : public ui::ButtonAction
{
public:
	explicit MoveAction(SignWindow *window) : window(window) {}
	void Clicked(ui::Button *) override { window->StartMoving(); }

private:
	SignWindow *window;
};

class SignWindow::DeleteAction : public ui::ButtonAction
{
public:
	explicit DeleteAction(SignWindow *window) : window(window) {}
	void Clicked(ui::Button *) override { window->DeleteSign(); }

private:
	SignWindow *window;
};

class SignWindow::SignTextAction : public ui::TextboxAction
{
public:
	explicit SignTextAction(SignWindow *window) : window(window) {}
	void TextChanged(ui::Textbox *) override { window->UpdateSignLive(); }

private:
	SignWindow *window;
};

SignWindow::SignWindow(GameModel *model, Simulation *sim, int signIndex, ui::Point signPosition)
    : ui::Window({-1, -1}, windowSize), model(model), sim(sim), signID(signIndex), signPosition(signPosition)
{
	MakeSelfOwned();
	const bool editing = signID != -1;
	// This pointer into the vector is used only within the constructor; later methods look the
	// sign up again by index.
	Sign *edited = editing ? &sim->signs[std::size_t(signID)] : nullptr;
	dialogue::AddTitle(*this, editing ? "Edit sign" : "New sign", 15, ui::StyleColour::InformationTitle);
	OkayButton = dialogue::AddButton(*this, {0, Size.Y - 16}, {Size.X, 16}, "OK", new OkayAction(this));

	AddComponent(new ui::Label({8, 48}, {40, 15}, "Pointer:"));
	justification = new ui::DropDown({52, 48}, {50, 16});
	justification->AddOption({GlyphLabel(0xA0, " Left"), Sign::left});
	justification->AddOption({GlyphLabel(0x9E, " Middle"), Sign::centre});
	justification->AddOption({GlyphLabel(0x9F, " Right"), Sign::right});
	justification->AddOption({GlyphLabel(0x9D, " None"), Sign::none});
	justification->SetOptionByValue(editing ? edited->justification : int(Sign::centre));
	justification->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	AddComponent(justification);

	textField = new ui::Textbox({8, 25}, {Size.X - 16, 17}, editing ? edited->text : "", "[message]");
	textField->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	textField->Appearance.VerticalAlign = ui::Style::AlignMiddle;
	textField->SetLimit(textLimit);
	textField->InvalidateLayout();
	textField->SetActionCallback(new SignTextAction(this));
	AddComponent(textField);
	FocusComponent(textField);

	if (editing) {
		// The sign's own anchor replaces the clicked point, since Accept rebuilds the sign at
		// signPosition and would otherwise shift it. The parameter hides the member, hence this->.
		this->signPosition = {edited->x, edited->y};
		const int moveX = justificationRight + 3;
		// With a width of 250 and the drop-down ending at 102, Move starts at 105 and is 137 / 2 -
		// 2 = 66 wide. Delete starts at 174 and is 67 wide, ending at 241.
		const int moveWidth = (Size.X - justificationRight - 11) / 2 - 2;
		const int deleteX = moveX + moveWidth + 3;
		auto *move = new ui::Button({moveX, 48}, {moveWidth, 16}, "Move");
		move->SetActionCallback(new MoveAction(this));
		AddComponent(move);
		auto *remove = new ui::Button({deleteX, 48}, {Size.X - deleteX - 9, 16}, "Delete");
		remove->SetActionCallback(new DeleteAction(this));
		AddComponent(remove);
	}
	ShowOnTop();
}

void SignWindow::Accept()
{
	CloseIfTop();
	const std::string text = textField->GetText();
	// With empty text nothing is written to the list, so no blank new sign is added.
	if (!text.empty()) {
		Sign sign(text, signPosition.X, signPosition.Y, justification->GetOption().second);
		if (signID == -1)
			sim->signs.push_back(std::move(sign));
		else
			sim->signs[std::size_t(signID)] = std::move(sign);
	}
	ScheduleDelete();
}

void SignWindow::StartMoving()
{
	if (signID == -1)
		return;
	// Points into the signs vector, so it holds only while no sign is added or removed. OK and
	// Delete cannot be clicked during a move, because mouse and key events are kept from the
	// components.
	movingSign = &sim->signs[std::size_t(signID)];
	// Takes over the drop-down's choice now, so the dragged sign shows the pointer that was
	// picked.
	movingSign->justification = justification->GetOption().second;
	moving = true;
}

void SignWindow::DeleteSign()
{
	CloseIfTop();
	// Erasing shifts later signs down by one, so signID no longer names this sign and must not be
	// used afterwards.
	if (signID != -1)
		sim->signs.erase(sim->signs.begin() + signID);
	ScheduleDelete();
}

void SignWindow::UpdateSignLive()
{
	if (signID == -1)
		return;
	Sign &sign = sim->signs[std::size_t(signID)];
	sign.text = textField->GetText();
	// The drop-down has no callback of its own, so a new pointer choice reaches the sign with the
	// next text change, a move or OK.
	sign.justification = justification->GetOption().second;
}

void SignWindow::OnDraw()
{
	dialogue::DrawFrame(*this);
}

void SignWindow::OnTryExit(int)
{
	// An unfinished new sign is dropped, but live edits and moves of an existing one stay, as
	// nothing restores the old values.
	CloseIfTop();
	ScheduleDelete();
}

// The signs as the world shows them, so that a sign being moved can be seen; the dialog
// itself hides while moving.
void SignWindow::DispatchDraw()
{
	// The signs go first so that the dialog is drawn over them.
	DrawSigns();
	if (!moving)
		ui::Window::DispatchDraw();
}

void SignWindow::DrawSigns()
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	for (const Sign &sign : sim->signs) {
		const std::string shown = sign.GetDisplayText(*sim);
		const Sign::Box box = sign.GetLabelBox(shown);
		canvas->ClearRect(box.x, box.y, box.width + 1, box.height);
		canvas->DrawRect(box.x, box.y, box.width + 1, box.height, 192, 192, 192, 255);
		const ui::Colour colour = SignTextColour(sign);
		canvas->DrawText(box.x + 3, box.y + 3, shown, colour.Red, colour.Green, colour.Blue, 255);
		if (sign.justification == Sign::none)
			continue;
		// Justification 0 steps right, 1 stays upright and 2 steps left. A sign at (100, 50) with
		// justification 0 gets its pointer at (100, 50), (101, 49), (102, 48) and (103, 47). At y
		// 18 it would run downwards, at 19 upwards.
		const int stepX = 1 - sign.justification, stepY = sign.y <= pointsDownAbove ? 1 : -1;
		for (int i = 0; i < pointerLength; i++)
			canvas->BlendPixel(sign.x + stepX * i, sign.y + stepY * i, 192, 192, 192, 255);
	}
}

void SignWindow::DispatchMouseMove(int x, int y, int dx, int dy)
{
	if (!moving) {
		ui::Window::DispatchMouseMove(x, y, dx, dy);
		return;
	}
	// The mouse position is in screen terms, so it is converted for the zoom before it becomes a
	// place in the world.
	const ui::Point world = model->AdjustZoomCoords({x, y});
	if (world.X > XRES - 1 || world.Y > YRES - 1)
		return;
	movingSign->x = world.X;
	movingSign->y = world.Y;
	// Keeps Accept in step; otherwise OK would put the sign back where it was before the move.
	signPosition = world;
}

void SignWindow::DispatchMouseDown(int x, int y, unsigned button)
{
	// The press that drops the sign goes no further, so it cannot also click a button under the
	// hidden dialog.
	if (moving)
		moving = false;
	else
		ui::Window::DispatchMouseDown(x, y, button);
}

void SignWindow::DispatchMouseUp(int x, int y, unsigned button)
{
	// The press that ends a move has already cleared the flag, so its release does reach the
	// window.
	if (!moving)
		ui::Window::DispatchMouseUp(x, y, button);
}

void SignWindow::DispatchMouseWheel(int x, int y, int delta)
{
	if (!moving)
		ui::Window::DispatchMouseWheel(x, y, delta);
}

void SignWindow::DispatchKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	if (!moving)
		ui::Window::DispatchKeyPress(key, character, shift, ctrl, alt);
}

void SignWindow::DispatchKeyRelease(int key, char16_t character, bool shift, bool ctrl, bool alt)
{
	if (!moving)
		ui::Window::DispatchKeyRelease(key, character, shift, ctrl, alt);
}
