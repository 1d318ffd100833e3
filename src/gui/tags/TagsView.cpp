/*
 * Shows a save's tags as rows and passes additions and removals to the controller. A successful
 * edit returns here as NotifyTagsChanged, which discards every row and builds them again from the
 * save; a refused one arrives as a TagsModelException and opens an error box over the unchanged
 * list. AttachController must have run before a button or Return is used, though NotifyTagsChanged
 * does not need it.
 */
#include "gui/tags/TagsView.h"

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "graphics/FontSymbols.h"
#include "gui/dialogues/DialogueParts.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/interface/Button.h"
#include "gui/interface/Keys.h"
#include "gui/interface/Label.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/WindowManager.h"
#include "gui/tags/TagsController.h"
#include "gui/tags/TagsModel.h"
#include "gui/tags/TagsModelException.h"

namespace
{
constexpr int ListTop = 35;
constexpr int RowHeight = 16;

// The author looks after the save's tags, and so do the service's staff.
bool MayRemoveTags(const SaveInfo &save)
{
	// A user ID of 0 fails first, whatever the name or staff standing, the same test that decides
	// whether "Add" is enabled.
	const User user = Client::Ref().GetAuthUser();
	return user.UserID != 0 && (user.Username == save.GetUserName() || user.IsStaff());
}
} // namespace

class TagsView::CloseAction : public ui::ButtonAction
{
public:
	explicit CloseAction(TagsView *view) : view(view) {}
	void Clicked(ui::Button *) override { view->controller->Exit(); }

private:
	TagsView *view;
};

class TagsView::AddTagAction : public ui::ButtonAction
{
public:
	explicit AddTagAction(TagsView *view) : view(view) {}
	void Clicked(ui::Button *) override { view->AddTag(); }

private:
	TagsView *view;
};

// Its button goes when the list is rebuilt after the removal; the tag is our own copy.
class TagsView::DeleteTagAction : public ui::ButtonAction
{
public:
	DeleteTagAction(TagsView *view, std::string tag) : view(view), tag(std::move(tag)) {}
	void Clicked(ui::Button *) override
	{
		try {
			// The exception is caught here so that it does not leave the button's click handler;
			// the rows are untouched, so the player can try again.
			view->controller->RemoveTag(tag);
		} catch (const TagsModelException &error) {
			new ErrorMessage("Could not remove tag", error.Message());
		}
	}

private:
	TagsView *view;
	std::string tag;
};

TagsView::TagsView() : ui::Window({-1, -1}, {195, 250})
{
	closeButton = new ui::Button({0, Size.Y - 16}, {Size.X, 16}, "Close");
	dialogue::AlignLeftMiddle(*closeButton);
	closeButton->SetActionCallback(new CloseAction(this));
	AddComponent(closeButton);
	CancelButton = closeButton;

	tagInput = new ui::Textbox({8, Size.Y - 40}, {Size.X - 60, 16}, "", "[new tag]");
	tagInput->Appearance.Icon = Icons::Tags;
	dialogue::AlignLeftMiddle(*tagInput);
	AddComponent(tagInput);

	// X is 8 + 135 + 4 = 147, so the button ends at 187, 8 short of the window's right edge,
	// matching the box's margin on the left.
	addButton = new ui::Button({tagInput->Position.X + tagInput->Size.X + 4, tagInput->Position.Y}, {40, 16}, "Add");
	addButton->SetIcon(Icons::Add);
	dialogue::AlignLeftMiddle(*addButton);
	addButton->SetActionCallback(new AddTagAction(this));
	addButton->Enabled = Client::Ref().GetAuthUser().UserID != 0;
	AddComponent(addButton);

	title = new ui::Label({5, 5}, {185, 28}, "Manage tags:    \bgTags are only to \nbe used to improve search results");
	title->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	title->Appearance.VerticalAlign = ui::Style::AlignTop;
	title->SetMultiline(true);
	AddComponent(title);
}

void TagsView::NotifyTagsChanged(TagsModel *sender)
{
	ClearTagList();
	const SaveInfo *save = sender->GetSave();
	if (!save)
		return;
	// Asked anew at each rebuild, so the remove buttons follow the user signed in at that moment.
	const bool removable = MayRemoveTags(*save);
	int y = ListTop;
	for (const std::string &tag : save->GetTags()) {
		AddTagRow(tag, y, removable);
		y += RowHeight;
	}
}

// A row's button may be the one whose action is running: the window deletes the rows
// only once the click has been handled.
void TagsView::ClearTagList()
{
	for (ui::Component *component : tags) {
		RemoveComponent(component);
		ui::WindowManager::Instance().DeleteLater(component);
	}
	tags.clear();
}

void TagsView::AddTagRow(const std::string &tag, int y, bool removable)
{
	auto *label = new ui::Label({35, y}, {120, RowHeight}, tag);
	dialogue::AlignLeftMiddle(*label);
	AddComponent(label);
	tags.push_back(label);
	if (!removable)
		return;
	// At 12 high in a row of 16, the offset of 2 leaves 2 above and below. It stands left of the
	// label, which starts at 35 with or without it.
	auto *remove = new ui::Button({15, y + 2}, {11, 12}, "");
	remove->SetIcon(Icons::Remove);
	remove->Appearance.Border = {0, 0, 0, 0};
	remove->Appearance.Margin.Top += 2;
	remove->Appearance.HorizontalAlign = ui::Style::AlignCentre;
	remove->Appearance.VerticalAlign = ui::Style::AlignMiddle;
	remove->SetActionCallback(new DeleteTagAction(this, tag));
	AddComponent(remove);
	tags.push_back(remove);
}

void TagsView::AddTag()
{
	const std::string tag = tagInput->GetText();
	// A short tag returns before the service is asked and stays in the box to be extended.
	if (tag.size() < ShortestTag) {
		new ErrorMessage("Tag not long enough", "Must be at least 4 letters");
		return;
	}
	try {
		controller->AddTag(tag);
	} catch (const TagsModelException &error) {
		new ErrorMessage("Could not add tag", error.Message());
	}
	// Reached after a refusal as well, since the catch falls through, so a refused tag is cleared
	// too.
	tagInput->SetText("");
}

void TagsView::OnDraw()
{
	dialogue::DrawFrame(*this, {255, 255, 255, 255});
}

void TagsView::OnKeyPress(int key, char16_t, bool, bool, bool)
{
	if ((key == ui::Key::Return || key == ui::Key::KeypadEnter) && IsFocused(tagInput))
		AddTag();
}
