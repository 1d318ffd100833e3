/*
 * Checks when the avatar button asks for a picture, what it draws, which mouse buttons click it
 * and that deleting it detaches it from the broker. The fixture places 40 by 40 buttons at (50,
 * 60) in a window and counts clicks through a reference held by the callback. The drawing test
 * hands results straight to OnResponseReady, so it needs no request.
 */
#include "gui/widgets/AvatarButton.h"
#include "WidgetTest.h"
#include "graphics/Canvas.h"
#include "graphics/PixelImage.h"

namespace
{
class Clicks : public ui::AvatarButtonAction
{
public:
	explicit Clicks(int &count) : count(count) {}
	void Clicked(ui::AvatarButton *) override { count++; }
	int &count;
};

class AvatarButtonTest : public BrokerWidgetTest
{
protected:
	ui::AvatarButton *Add(const std::string &name)
	{
		auto *button = new ui::AvatarButton({50, 60}, {40, 40}, name);
		button->SetActionCallback(new Clicks(clicks));
		window->AddComponent(button);
		return button;
	}
	int clicks = 0;
};

TEST_F(AvatarButtonTest, AsksOnceForTheUsersAvatarAndNeverForNobody)
{
	ui::AvatarButton *nobody = Add("");
	ui::AvatarButton *somebody = Add("ann lee");
	// Creating the button asks for nothing; the request goes out on the first tick.
	EXPECT_FALSE(Asked(somebody));
	manager.Tick();
	EXPECT_FALSE(Asked(nobody));
	EXPECT_TRUE(Asked(somebody));
}

TEST_F(AvatarButtonTest, ADeliveredAvatarIsDrawnAndNothingElseIs)
{
	Canvas canvas;
	manager.DrawingCanvas = &canvas;
	ui::AvatarButton *button = Add("ann");
	// An empty result, as when no picture came, must leave the button without an avatar.
	button->OnResponseReady(RequestResult(), 0);
	EXPECT_EQ(button->GetAvatar(), nullptr);
	manager.Draw();
	EXPECT_EQ(canvas.target[50 + WINDOWW * 60], 0u);

	auto avatar = std::make_unique<PixelImage>(40, 40);
	for (int y = 0; y < 40; y++)
		for (int x = 0; x < 40; x++)
			avatar->At(x, y) = PixelRGB(200, x, y);
	button->OnResponseReady(RequestResult::Of(std::move(avatar)), 0);
	ASSERT_NE(button->GetAvatar(), nullptr);
	manager.Draw();
	EXPECT_EQ(canvas.target[50 + WINDOWW * 60], PixelRGB(200, 0, 0));
	// Each pixel's colour holds its own coordinates, so the far corner, 50 + 39 and 60 + 39, shows
	// whether the picture was shifted or scaled.
	EXPECT_EQ(canvas.target[89 + WINDOWW * 99], PixelRGB(200, 39, 39));
	// The canvas is a local, so the manager must let go of it before the test returns.
	manager.DrawingCanvas = nullptr;
}

TEST_F(AvatarButtonTest, AClickNeedsAPressInsideWithAnyButtonButTheRight)
{
	Add("ann");
	manager.InputMouseMove(60, 70);
	manager.InputMouseUp(60, 70, 1);
	EXPECT_EQ(clicks, 0) << "a release without a press";
	manager.InputMouseDown(60, 70, 3);
	manager.InputMouseUp(60, 70, 1);
	EXPECT_EQ(clicks, 0) << "the right button does not press";
	manager.InputMouseDown(60, 70, 2);
	manager.InputMouseUp(60, 70, 1);
	EXPECT_EQ(clicks, 1);
	FakeHost::Click(60, 70, 1);
	EXPECT_EQ(clicks, 2);
}

TEST_F(AvatarButtonTest, DeletingTheButtonWhileItWaitsDetachesIt)
{
	ui::AvatarButton *button = Add("ann");
	manager.Tick();
	ASSERT_TRUE(Asked(button));
	// Saved first, because the button is gone by the time the broker is asked.
	const int id = button->ListenerID;
	window->RemoveComponent(button);
	delete button;
	EXPECT_FALSE(RequestBroker::Ref().IsListenerAttached(id, button));
}
} // namespace
