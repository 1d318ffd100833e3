#pragma once

#include "common/Point.h"
#include "gui/interface/Window.h"

class LoginController;
class LoginModel;

namespace ui
{
class Button;
class Label;
class Textbox;
} // namespace ui

// Two boxes for the name and the password above "Sign Out" and "Sign in". The line the
// model reports opens between them: the window grows towards its new height a fifth of
// the way each frame, and the buttons ride on its bottom edge.
class LoginView : public ui::Window
{
public:
	static constexpr ui::Point ClosedSize{200, 87};

	LoginView();

	void AttachController(LoginController *controller) { this->controller = controller; }
	void NotifyStatusChanged(LoginModel *sender);

	void OnTick(float dt) override;
	void OnDraw() override;
	// Leaves the client's user as it was.
	void OnTryExit(int reason) override;
	void OnKeyPress(int key, char16_t character, bool shift, bool ctrl, bool alt) override;

	ui::Textbox *GetUsernameField() const { return usernameField; }
	ui::Textbox *GetPasswordField() const { return passwordField; }
	ui::Label *GetStatusLabel() const { return infoLabel; }
	ui::Point GetTargetSize() const { return targetSize; }

	class LoginAction;
	class CancelAction;

private:
	void AddButtons();
	void AddFields();

	LoginController *controller = nullptr;
	ui::Button *loginButton = nullptr;
	ui::Button *cancelButton = nullptr;
	ui::Label *titleLabel = nullptr;
	ui::Label *infoLabel = nullptr;
	ui::Textbox *usernameField = nullptr;
	ui::Textbox *passwordField = nullptr;
	ui::Point targetSize = ClosedSize;
};
