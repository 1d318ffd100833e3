#pragma once

#include "gui/interface/Window.h"

#include <string>
#include <vector>

class TagsController;
class TagsModel;

namespace ui
{
class Button;
class Label;
class Textbox;
} // namespace ui

// A list of the save's tags under a title, with a box and "Add" for a new one and
// "Close" at the bottom. The author, moderators and administrators get a remove button
// beside each tag. The list does not scroll: a save with many tags runs past the box.
class TagsView : public ui::Window
{
public:
	// Tags must be at least this long; the service would refuse shorter ones anyway.
	static constexpr size_t ShortestTag = 4;

	TagsView();

	void AttachController(TagsController *controller) { this->controller = controller; }
	void NotifyTagsChanged(TagsModel *sender);
	// What "Add" and Return in the box do.
	void AddTag();

	void OnDraw() override;
	void OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;

	ui::Textbox *GetTagInput() const { return tagInput; }
	ui::Button *GetAddButton() const { return addButton; }
	const std::vector<ui::Component *> &GetTagComponents() const { return tags; }

	class CloseAction;
	class AddTagAction;
	class DeleteTagAction;

private:
	void ClearTagList();
	void AddTagRow(const std::string &tag, int y, bool removable);

	TagsController *controller = nullptr;
	ui::Button *addButton = nullptr;
	ui::Button *closeButton = nullptr;
	ui::Label *title = nullptr;
	ui::Textbox *tagInput = nullptr;
	// The labels and remove buttons of the list shown; the window owns them.
	std::vector<ui::Component *> tags;
};
