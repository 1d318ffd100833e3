/*
 * Shows the id of a save in a small window at a fixed place, with a button that copies it. The
 * constructor measures its texts to size and centre their parts, and passes the hint label to the
 * copy button, so the label has to exist first. The OK button and OnTryExit both end in Dismiss,
 * which closes the window and schedules its deletion.
 */
#include "gui/dialogues/SaveIDMessage.h"

#include "common/Text.h"
#include "graphics/Canvas.h"
#include "gui/dialogues/DialogueParts.h"
#include "gui/interface/Button.h"
#include "gui/interface/CopyTextButton.h"
#include "gui/interface/Label.h"

namespace
{
// Centred over the world, not over the whole window.
constexpr ui::Point MessagePosition{678, 405};
constexpr ui::Point MessageSize{244, 90};
constexpr ui::Colour HintColour{150, 150, 150, 255};

int TextWidth(const std::string &text)
{
	return Canvas::MeasureTextWidth(text);
}

ui::Label *AddLabel(ui::Window &window, ui::Point position, int width, std::string text)
{
	// Vertical alignment is left to the caller.
	auto *label = new ui::Label(position, {width, 16}, std::move(text));
	label->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	window.AddComponent(label);
	return label;
}
} // namespace

class SaveIDDismissAction : public ui::ButtonAction
{
public:
	explicit SaveIDDismissAction(SaveIDMessage *message) : message(message) {}
	void Clicked(ui::Button *) override { message->Dismiss(); }

private:
	SaveIDMessage *message;
};

SaveIDMessage::SaveIDMessage(int saveID) : ui::Window(MessagePosition, MessageSize)
{
	MakeSelfOwned();
	const std::string title = "Save ID";
	// The title label shrinks from nearly the window's width to its own text plus 20.
	dialogue::AddTitle(*this, title, 16, ui::StyleColour::InformationTitle)->Size.X = TextWidth(title) + 20;

	const std::string saved = "Saved Successfully!";
	AddLabel(*this, {4, 24}, TextWidth(saved) + 20, saved)->Appearance.VerticalAlign = ui::Style::AlignTop;

	const std::string hint = "Click the box below to copy the save id";
	const int hintWidth = TextWidth(hint);
	// A text 200 wide gives a label of 220 at x = (244 - 200 - 20) / 2 = 12.
	ui::Label *hintLabel = AddLabel(*this, {(Size.X - hintWidth - 20) / 2, 35}, hintWidth + 20, hint);
	hintLabel->Appearance.HorizontalAlign = ui::Style::AlignCentre;
	hintLabel->TextColour = HintColour;

	const std::string id = IntegerToString(saveID);
	const int idWidth = TextWidth(id);
	// An id 40 wide gives a box of 50 at x = 97.
	AddComponent(new ui::CopyTextButton({(Size.X - idWidth - 10) / 2, 50}, {idWidth + 10, 18}, id, hintLabel));

	OkayButton = CancelButton =
	    dialogue::AddButton(*this, {0, Size.Y - 16}, {Size.X, 16}, "OK", new SaveIDDismissAction(this));
	ShowOnTop();
}

void SaveIDMessage::Dismiss()
{
	CloseIfTop();
	ScheduleDelete();
}

// Escape and a press outside close it too.
void SaveIDMessage::OnTryExit(int)
{
	Dismiss();
}

void SaveIDMessage::OnDraw()
{
	dialogue::DrawFrame(*this);
}
