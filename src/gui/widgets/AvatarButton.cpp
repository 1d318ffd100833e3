/*
 * Fetches one user's picture through the request broker, draws it once it is there and reports
 * left clicks to an owned action. Tick sends a single request after each change of name, and
 * OnResponseReady stores the answer. Detaching from the broker before the name changes keeps the
 * old user's late picture from being shown for the new one.
 */
#include "gui/widgets/AvatarButton.h"

#include "client/requestbroker/RequestBroker.h"
#include "graphics/Canvas.h"
#include "graphics/PixelImage.h"
#include "gui/interface/ContextMenu.h"

namespace ui
{
namespace
{
constexpr unsigned leftButton = 1;
constexpr unsigned rightButton = 3;
} // namespace

AvatarButton::AvatarButton(Point position, Point size, std::string username)
    : Component(position, size), name(std::move(username))
{}

AvatarButton::~AvatarButton()
{
	// A picture still on its way is thrown away by the broker.
	RequestBroker::Ref().DetachListener(this);
}

void AvatarButton::SetUsername(std::string username)
{
	if (username == name)
		return;
	name = std::move(username);
	RequestBroker::Ref().DetachListener(this);
	avatar.reset();
	tried = false;
}

void AvatarButton::Tick(float)
{
	if (avatar || tried || name.empty())
		return;
	// Set before asking and cleared only by a new name, so a request that brings no picture is not
	// repeated on every tick.
	tried = true;
	RequestBroker::Ref().RetrieveAvatar(name, Size.X, Size.Y, this);
}

void AvatarButton::OnResponseReady(RequestResult result, int)
{
	if (std::unique_ptr<PixelImage> image = result.Take<PixelImage>())
		avatar = std::move(image);
}

void AvatarButton::Draw(const Point &screenPosition)
{
	Canvas *canvas = GetCanvas();
	if (avatar && canvas)
		canvas->DrawImage(*avatar, screenPosition.X, screenPosition.Y, 255);
}

void AvatarButton::OnMouseDownInside(int x, int y, unsigned button)
{
	if (button != rightButton) {
		isButtonDown = true;
		return;
	}
	if (PopupMenu)
		PopupMenu->Show(GetScreenPosition() + Point(x, y));
}

void AvatarButton::OnMouseUpInside(int, int, unsigned button)
{
	if (button != leftButton || !isButtonDown)
		return;
	isButtonDown = false;
	DoAction();
}

void AvatarButton::DoAction()
{
	if (actionCallback)
		actionCallback->Clicked(this);
}

void AvatarButton::SetActionCallback(AvatarButtonAction *action)
{
	actionCallback.reset(action);
}
} // namespace ui
