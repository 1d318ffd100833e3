/*
 * Shows a notice whose message sits in a scroll panel, in a fixed large form or a small one that
 * fits its text. The constructor has to measure the message first, since the small form's panel,
 * window and button place follow from its height. The button leads to Dismiss, which closes the
 * window and schedules its deletion.
 */
#include "gui/dialogues/InformationMessage.h"

#include "gui/dialogues/DialogueParts.h"
#include "gui/interface/Button.h"
#include "gui/interface/Label.h"
#include "gui/interface/ScrollPanel.h"

namespace
{
constexpr ui::Point SmallSize{200, 35};
constexpr ui::Point LargeSize{400, 250};
constexpr int MessageHeight = 206;
} // namespace

class InformationDismissAction : public ui::ButtonAction
{
public:
	explicit InformationDismissAction(InformationMessage *message) : message(message) {}
	void Clicked(ui::Button *) override { message->Dismiss(); }

private:
	InformationMessage *message;
};

InformationMessage::InformationMessage(std::string title, std::string message, bool large)
    : ui::Window({-1, -1}, large ? LargeSize : SmallSize)
{
	MakeSelfOwned();
	auto *panel = new ui::ScrollPanel({4, 24}, {Size.X - 8, MessageHeight});
	AddComponent(panel);
	// The large form keeps its size and scrolls; the small one grows up to the panel's height.
	ui::Label *text = dialogue::MakeMessage({4, 0}, large ? Size.X - 28 : Size.X - 8, std::move(message));
	panel->AddChild(text);
	const int textHeight = text->Size.Y;
	panel->InnerSize = {panel->Size.X, textHeight + 4};
	if (!large) {
		// Text 50 high gives a panel of 54 and a window of 35 + 54 + 12 = 101. From 206 on, the
		// panel stays at 206 and the window at 253, and the text scrolls.
		if (textHeight < MessageHeight)
			panel->Size.Y = textHeight + 4;
		Size.Y = SmallSize.Y + panel->Size.Y + 12;
		Position.Y = dialogue::CentredTop(Size.Y);
	}
	dialogue::AddTitle(*this, std::move(title), 16, ui::StyleColour::InformationTitle);
	OkayButton = CancelButton =
	    dialogue::AddButton(*this, {0, Size.Y - 16}, {Size.X, 16}, "Dismiss", new InformationDismissAction(this));
	ShowOnTop();
}

void InformationMessage::Dismiss()
{
	CloseIfTop();
	ScheduleDelete();
}

void InformationMessage::OnDraw()
{
	dialogue::DrawFrame(*this);
}
