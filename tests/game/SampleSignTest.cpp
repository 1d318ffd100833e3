/*
 * Covers the tool that picks up what lies under the mouse and the tool that makes, edits, moves
 * and deletes signs. Sampling tests place particles, draw with the tool and compare the model's
 * active tool or selector colour. Sign tests click in the world, work the window that opens
 * through its controls, and then check the world's list of signs, which the window changes
 * directly.
 */
#include "GameFixture.h"

#include "game/Menu.h"
#include "game/SampleTool.h"
#include "game/SignTool.h"
#include "game/SignWindow.h"
#include "graphics/PixelImage.h"
#include "gui/interface/DropDown.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/WindowManager.h"
#include "render/Renderer.h"
#include "simulation/Signs.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

namespace
{
class SampleToolTest : public GameTest
{
protected:
	Tool *sample = nullptr;

	void SetUp() override
	{
		GameTest::SetUp();
		MakeModel();
		// The pointer is good only until the menus are rebuilt, after which the tool must be
		// looked up again.
		sample = Find("DEFAULT_UI_SAMPLE");
	}
};

TEST_F(SampleToolTest, TheParticleOnTopBecomesTheLeftTool)
{
	World().CreateParticle(PLACE_PLAIN, 100, 100, PT_GLAS);
	// Forced placement puts the light where the glass already is, so two particles share the pixel
	// and the tool has to choose.
	World().CreateParticle(PLACE_FORCED, 100, 100, PT_PHOT);
	sample->Draw(&World(), nullptr, {100, 100});
	EXPECT_EQ(model->GetActiveTool(0), model->GetElementTool(PT_PHOT)) << "light passing through glass";
	sample->Draw(&World(), nullptr, {300, 300});
	EXPECT_EQ(model->GetActiveTool(0), model->GetElementTool(PT_PHOT)) << "nothing there changes nothing";

	// The last argument is the number of the life rule, which the particle keeps in ctype. The
	// tool is then found by the name of rule 4.
	World().CreateParticle(PLACE_PLAIN, 200, 200, PT_LIFE, 4);
	sample->Draw(&World(), nullptr, {200, 200});
	EXPECT_EQ(model->GetActiveTool(0), Find(std::string("DEFAULT_PT_LIFE_") + World().lifeTypes[4].name));
	// A ctype of 99 selects nothing new, so the tool of rule 4 stays active.
	World().parts[SlotOf(World().pmap[200][200])].ctype = 99;
	sample->Draw(&World(), nullptr, {200, 200});
	EXPECT_EQ(model->GetActiveTool(0), Find(std::string("DEFAULT_PT_LIFE_") + World().lifeTypes[4].name));

	World().CreateParticle(PLACE_PLAIN, 250, 250, PT_DUST);
	// Must come before BuildMenus, which leaves disabled elements without a tool. The dust
	// particle itself is still in the world.
	World().elements[PT_DUST].Enabled = 0;
	model->BuildMenus();
	sample = Find("DEFAULT_UI_SAMPLE"); // the rebuild made every tool anew
	// Taken after the rebuild, since a pointer from before it would belong to a destroyed tool.
	const Tool *before = model->GetActiveTool(0);
	sample->Draw(&World(), nullptr, {250, 250});
	EXPECT_EQ(model->GetActiveTool(0), before) << "an element without a tool";
	World().elements[PT_DUST].Enabled = 1;
}

TEST_F(SampleToolTest, WithTheColourSelectorShownItTakesTheColourOnScreen)
{
	World().CreateParticle(PLACE_PLAIN, 100, 100, PT_WATR);
	model->SetColourSelectorVisibility(true);
	// A colour unlike that of water, so the check can tell the renderer's sample from the
	// particle's own colour. The selector adds full opacity, 255.
	model->GetRenderer()->sampledColour = PixelRGB(10, 20, 30);
	const Tool *before = model->GetActiveTool(0);
	sample->Draw(&World(), nullptr, {100, 100});
	EXPECT_EQ(model->GetColourSelectorColour(), ui::Colour(10, 20, 30, 255));
	EXPECT_EQ(model->GetActiveTool(0), before);
}

TEST(ToolIcons, TheSampleIconIsAFramedPipetteWithBlueDrops)
{
	const auto icon = SampleTool::GetIcon(0, 26, 14);
	ASSERT_EQ(icon->Width(), 26);
	EXPECT_EQ(icon->At(0, 0), PixelRGB(159, 159, 159));
	EXPECT_EQ(icon->At(25, 13), PixelRGB(159, 159, 159));
	EXPECT_EQ(icon->At(10, 9), PixelRGB(100, 180, 255));
	EXPECT_EQ(icon->At(12, 7), PixelRGB(100, 180, 255));
	// At 11 by 8 pixels the drops at (10, 9) and (12, 7) fall below and to the right of the image,
	// while the frame moves in to the corner (10, 7).
	const auto tiny = SampleTool::GetIcon(0, 11, 8);
	EXPECT_EQ(tiny->At(10, 7), PixelRGB(159, 159, 159)) << "drops outside the image are left out";
	EXPECT_EQ(SignTool::GetIcon(0, 26, 14)->At(0, 5), PixelRGB(159, 159, 159));
}

class SignToolTest : public GameTest
{
protected:
	Tool *signs = nullptr;

	void SetUp() override
	{
		GameTest::SetUp();
		MakeModel();
		signs = Find("DEFAULT_UI_SIGN");
	}

	// Null both when no window is open and when the top window is of another kind, so it also
	// serves to check that a sign window has closed.
	SignWindow *Top() { return dynamic_cast<SignWindow *>(ui::WindowManager::Instance().GetCurrentWindow()); }
	std::vector<Sign> &List() { return World().signs; }
};

TEST_F(SignToolTest, AClickStrictlyInsideASignEditsIt)
{
	List().emplace_back("hello", 200, 200, Sign::left);
	// The box depends on the text as displayed, so it is worked out from that and not from the
	// anchor alone.
	const Sign::Box box = List()[0].GetLabelBox(List()[0].GetDisplayText(World()));
	signs->Click(&World(), nullptr, {box.x, box.y + 5});
	ASSERT_NE(Top(), nullptr);
	EXPECT_EQ(Top()->textField->GetText(), "") << "the edge is outside: a new sign";
	// Closes the window for the new sign, so that the next click's window is not mistaken for it.
	Top()->OnTryExit(ui::Window::ExitByEscape);
	EXPECT_EQ(Top(), nullptr);

	signs->Click(&World(), nullptr, {box.x + 1, box.y + 1});
	ASSERT_NE(Top(), nullptr);
	EXPECT_EQ(Top()->textField->GetText(), "hello");
	EXPECT_EQ(Top()->justification->GetOption().second, Sign::left);
}

TEST_F(SignToolTest, NewSignsAreMadeOnlyWithTextAndWhileThereIsRoom)
{
	signs->Click(&World(), nullptr, {300, 300});
	ASSERT_NE(Top(), nullptr);
	EXPECT_EQ(Top()->justification->GetOption().second, Sign::centre);
	// The text is still empty, so okay adds nothing to the list.
	Top()->OkayButton->DoAction();
	EXPECT_TRUE(List().empty());

	signs->Click(&World(), nullptr, {300, 300});
	Top()->textField->SetText("label");
	Top()->OkayButton->DoAction();
	ASSERT_EQ(List().size(), 1u);
	EXPECT_EQ(List()[0].text, "label");
	EXPECT_EQ(List()[0].x, 300);
	EXPECT_EQ(List()[0].justification, Sign::centre);

	while (List().size() < 16)
		List().emplace_back("more", 10 + 20 * int(List().size()), 600, Sign::left);
	signs->Click(&World(), nullptr, {800, 800});
	EXPECT_EQ(Top(), nullptr) << "sixteen signs are the most";
	// Sign 0 is the label at (300, 300). Clicking inside its box edits it, which needs no free
	// place in the list.
	const Sign::Box box = List()[0].GetLabelBox(List()[0].GetDisplayText(World()));
	signs->Click(&World(), nullptr, {box.x + 2, box.y + 2});
	EXPECT_NE(Top(), nullptr) << "but a sign can still be edited";
}

TEST_F(SignToolTest, EditingChangesTheSignAsThePlayerTypes)
{
	List().emplace_back("old", 200, 200, Sign::right);
	// The window answers for its own life, as it does in the game.
	SignWindow &window = *new SignWindow(model.get(), &World(), 0, {0, 0});
	window.textField->SetText("ne");
	// Sends a real key press to the box, which adds w to the text and passes the result on to the
	// sign before okay is pressed.
	window.textField->OnKeyPress('w', u'w', false, false, false);
	EXPECT_EQ(List()[0].text, "new");
	EXPECT_EQ(List()[0].justification, Sign::right);
	window.textField->SetText("");
	window.textField->OnKeyPress('x', u'x', false, false, false);
	// Backspace removes the x again, so the sign's text becomes empty through typing. Okay must
	// then neither restore the old text nor drop the sign.
	window.textField->OnKeyPress(8, 0, false, false, false);
	window.OkayButton->DoAction();
	EXPECT_EQ(List()[0].text, "") << "okay with no text keeps what typing left";
}

TEST_F(SignToolTest, DeletingTakesTheSignOutOfTheList)
{
	List().emplace_back("first", 100, 100, Sign::left);
	List().emplace_back("second", 200, 200, Sign::left);
	// The label of a sign anchored at (100, 100) lies above the anchor, so (105, 90) hits the
	// first sign.
	signs->Click(&World(), nullptr, {105, 90});
	ASSERT_NE(Top(), nullptr);
	ui::Button *remove = nullptr;
	// Finds the button by its caption. If none matches, the pointer stays null and the assertion
	// below stops the test.
	for (unsigned i = 0; i < Top()->GetComponentCount(); i++)
		if (auto *button = dynamic_cast<ui::Button *>(Top()->GetComponent(i)); button && button->GetText() == "Delete")
			remove = button;
	ASSERT_NE(remove, nullptr);
	EXPECT_EQ(remove->Position, ui::Point(174, 48));
	EXPECT_EQ(remove->Size, ui::Point(67, 16));
	remove->DoAction();
	ASSERT_EQ(List().size(), 1u);
	EXPECT_EQ(List()[0].text, "second");
}

TEST_F(SignToolTest, AMovedSignFollowsTheMouseWithinTheWorldUntilAPress)
{
	List().emplace_back("sign", 100, 100, Sign::left);
	signs->Click(&World(), nullptr, {105, 90});
	SignWindow *window = Top();
	ASSERT_NE(window, nullptr);
	for (unsigned i = 0; i < window->GetComponentCount(); i++)
		if (auto *button = dynamic_cast<ui::Button *>(window->GetComponent(i)); button && button->GetText() == "Move")
			button->DoAction();
	ASSERT_TRUE(window->IsMoving());
	window->DispatchMouseMove(500, 400, 0, 0);
	EXPECT_EQ(List()[0].x, 500);
	// One coordinate is outside in each of these moves, and the whole move is dropped: x does not
	// slide to the edge, and y does not follow either.
	window->DispatchMouseMove(1610, 400, 0, 0);
	window->DispatchMouseMove(500, 920, 0, 0);
	EXPECT_EQ(List()[0].x, 500) << "over the bars the sign stays in the world";
	EXPECT_EQ(List()[0].y, 400);
	// Escape would be a way to leave the window, but during a move it must have no effect.
	window->DispatchKeyPress(27, 0, false, false, false);
	EXPECT_EQ(Top(), window) << "keys are swallowed while moving";
	// The press ends the move at the current place. Okay afterwards keeps both the new position
	// and the old text.
	window->DispatchMouseDown(500, 400, 1);
	EXPECT_FALSE(window->IsMoving());
	window->OkayButton->DoAction();
	EXPECT_EQ(List()[0].x, 500);
	EXPECT_EQ(List()[0].text, "sign");
}

TEST_F(SignToolTest, SignsAreDrawnWithAPointerTowardsTheirAnchor)
{
	// At y = 10 there is no room for a label above the anchor, so the pointer runs down to the
	// right through (301, 11) and (303, 13).
	List().emplace_back("down", 300, 10, Sign::left);
	List().emplace_back("up", 300, 300, Sign::centre);
	List().emplace_back("none", 300, 500, Sign::none);
	// Index -1 refers to none of the three signs, so none is being edited while they are drawn.
	SignWindow &window = *new SignWindow(model.get(), &World(), -1, {0, 0});
	canvas->Clear();
	window.DispatchDraw();
	// Pixels are stored row by row. The canvas was cleared before drawing, so a nonzero pixel was
	// put there by the window.
	auto lit = [&](int x, int y) { return canvas->Pixels()[y * WINDOWW + x] != 0; };
	EXPECT_TRUE(lit(300, 10) && lit(301, 11) && lit(303, 13)) << "left and near the top: right and down";
	EXPECT_FALSE(lit(299, 9) || lit(301, 9));
	EXPECT_TRUE(lit(300, 300) && lit(300, 299) && lit(300, 297)) << "centred: straight up";
	EXPECT_FALSE(lit(300, 500)) << "no pointer";
}
} // namespace
