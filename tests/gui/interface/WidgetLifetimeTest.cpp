/*
 * Gives widgets callbacks that remove the sender from the fixture's window, then sets them off
 * with keys and clicks sent through the manager. Two small adapters turn the text box's and the
 * drop-down's action interfaces into std::function calls, and a label subclass does the same for a
 * choice in its context menu. The outcome is read from the window's component count, from which
 * window is current and, for the menu, from the clipboard.
 */
#include "gui/interface/ContextMenu.h"
#include "gui/interface/DropDown.h"
#include "gui/interface/Label.h"
#include "gui/interface/ScreenWindowTest.h"
#include "gui/interface/Textbox.h"

#include <functional>
#include <gtest/gtest.h>

// Handlers that delete the very widget they were called from: what a screen does when
// an edit or a choice rebuilds it. Run under the address sanitizer, these show that
// nothing touches a widget after it is gone.
namespace
{
class WidgetLifetimeTest : public ScreenWindowTest
{
protected:
	// Deletes the component from its window, as a rebuilding screen would.
	void DeleteFromWindow(ui::Component *component)
	{
		for (unsigned i = 0; i < window->GetComponentCount(); i++)
			if (window->GetComponent(i) == component) {
				// The deletion shrinks the list being searched, so the search ends at the match. A
				// component that is not in the window is left alone.
				window->DeleteComponent(i);
				return;
			}
	}
};

class OnTextChanged : public ui::TextboxAction
{
public:
	explicit OnTextChanged(std::function<void(ui::Textbox *)> run) : run(std::move(run)) {}
	// Nothing may follow this call, since the function may already have deleted the sender.
	void TextChanged(ui::Textbox *sender) override { run(sender); }

private:
	std::function<void(ui::Textbox *)> run;
};

class OnOptionChanged : public ui::DropDownAction
{
public:
	explicit OnOptionChanged(std::function<void(ui::DropDown *)> run) : run(std::move(run)) {}
	void OptionChanged(ui::DropDown *sender, const std::pair<std::string, int> &) override { run(sender); }

private:
	std::function<void(ui::DropDown *)> run;
};

class SelfDeletingLabel : public ui::Label
{
public:
	SelfDeletingLabel(std::function<void(ui::Component *)> deleteMe)
	    : ui::Label({10, 10}, {200, 16}, "text"), deleteMe(std::move(deleteMe))
	{}
	void OnContextMenuItemSelected(int item) override
	{
		// The base class acts on the choice while the label is still in its window; the deletion
		// comes last.
		ui::Label::OnContextMenuItemSelected(item);
		deleteMe(this);
	}

private:
	std::function<void(ui::Component *)> deleteMe;
};
} // namespace

TEST_F(WidgetLifetimeTest, ATextBoxMayBeDeletedByItsOwnEdit)
{
	auto *box = new ui::Textbox({10, 10}, {200, 16});
	window->AddComponent(box);
	window->FocusComponent(box);
	box->SetActionCallback(new OnTextChanged([this](ui::Textbox *sender) { DeleteFromWindow(sender); }));
	// Only the press is sent, so the key is still held down when the box goes. FakeHost::PressKey
	// would send the release as well.
	manager.InputKeyPress('a', 'a', false, false, false);
	EXPECT_EQ(window->GetComponentCount(), 0u);
	// The key's repeat and release find nothing left to call.
	host.Advance(1000);
	manager.Tick();
	manager.InputKeyRelease('a', 'a', false, false, false);
}

TEST_F(WidgetLifetimeTest, ADropDownMayBeDeletedByItsOwnChoice)
{
	auto *dropDown = new ui::DropDown({50, 20}, {80, 16});
	window->AddComponent(dropDown);
	dropDown->AddOption({"One", 1});
	dropDown->AddOption({"Two", 2});
	dropDown->SetActionCallback(new OnOptionChanged([this](ui::DropDown *sender) { DeleteFromWindow(sender); }));
	FakeHost::Click(55, 25);
	// The first click must have opened the list as a window of its own, or the next one would land
	// elsewhere.
	ASSERT_NE(manager.GetCurrentWindow(), window);
	FakeHost::Click(60, 17 + 16 + 8);
	EXPECT_EQ(manager.GetCurrentWindow(), window);
	EXPECT_EQ(window->GetComponentCount(), 0u);
}

TEST_F(WidgetLifetimeTest, AComponentMayBeDeletedByAChoiceInItsOwnMenu)
{
	auto *label = new SelfDeletingLabel([this](ui::Component *self) { DeleteFromWindow(self); });
	window->AddComponent(label);
	FakeHost::Click(20, 15, 3);
	ASSERT_EQ(manager.GetCurrentWindow(), label->PopupMenu.get());
	FakeHost::Click(60, 15 + 8);
	EXPECT_EQ(manager.GetCurrentWindow(), window);
	EXPECT_EQ(window->GetComponentCount(), 0u);
	// The copy took effect although the same choice deleted the label.
	EXPECT_EQ(host.clipboard, "text");
}

TEST_F(WidgetLifetimeTest, AComponentDeletedWhileItsMenuIsOpenTakesTheMenuAway)
{
	auto *label = new ui::Label({10, 10}, {200, 16}, "text");
	window->AddComponent(label);
	FakeHost::Click(20, 15, 3);
	ASSERT_EQ(manager.GetCurrentWindow(), label->PopupMenu.get());
	// This time no handler of the label is running. Its PopupMenu must not be read after this
	// line.
	DeleteFromWindow(label);
	EXPECT_EQ(manager.GetCurrentWindow(), window);
	manager.Tick();
}
