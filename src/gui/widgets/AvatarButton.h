#pragma once

#include "client/requestbroker/RequestListener.h"
#include "gui/interface/Component.h"

#include <memory>
#include <string>

class PixelImage;

namespace ui
{
class AvatarButton;

// Told of a click on an avatar; the button owns it.
class AvatarButtonAction
{
public:
	virtual void Clicked(AvatarButton * /*sender*/) {}
	virtual ~AvatarButtonAction() = default;
};

// A user's avatar, asked of the request broker at the button's size on its first tick
// and drawn once it has come. A button for no user never asks.
class AvatarButton : public Component, public RequestListener
{
public:
	AvatarButton(Point position, Point size, std::string username);
	~AvatarButton() override;

	void Tick(float dt) override;
	void Draw(const Point &screenPosition) override;
	void OnMouseDownInside(int x, int y, unsigned button) override;
	void OnMouseUpInside(int x, int y, unsigned button) override;
	void OnResponseReady(RequestResult result, int identifier) override;

	virtual void DoAction();
	// Deletes the previous action; null for none.
	void SetActionCallback(AvatarButtonAction *action);

	const std::string &GetUsername() const { return name; }
	// Another user: that user's avatar is asked for on the next tick.
	void SetUsername(std::string username);
	const PixelImage *GetAvatar() const { return avatar.get(); }

private:
	std::unique_ptr<PixelImage> avatar;
	std::string name;
	bool tried = false;
	bool isButtonDown = false;
	std::unique_ptr<AvatarButtonAction> actionCallback;
};
} // namespace ui
