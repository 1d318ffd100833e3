#include "gui/login/LoginView.h"

#include "client/Client.h"
#include "graphics/FontSymbols.h"
#include "gui/dialogues/DialogueParts.h"
#include "gui/interface/Button.h"
#include "gui/interface/Keys.h"
#include "gui/interface/Label.h"
#include "gui/interface/Textbox.h"
#include "gui/login/LoginController.h"
#include "gui/login/LoginModel.h"

namespace
{
constexpr int ButtonHeight = 17;

// A fifth of the way there, but at least a pixel, so the window always arrives.
int StepTowards(int current, int target)
{
	if (current == target)
		return current;
	int step = (target - current) / 5;
	if (step == 0)
		step = target > current ? 1 : -1;
	return current + step;
}
} // namespace

class LoginView::LoginAction : public ui::ButtonAction
{
public:
	explicit LoginAction(LoginView *view) : view(view) {}
	void Clicked(ui::Button *) override
	{
		view->controller->Login(view->usernameField->GetText(), view->passwordField->GetText());
	}

private:
	LoginView *view;
};

class LoginView::CancelAction : public ui::ButtonAction
{
public:
	explicit CancelAction(LoginView *view) : view(view) {}
	void Clicked(ui::Button *) override { view->controller->Exit(); }

private:
	LoginView *view;
};

LoginView::LoginView() : ui::Window({-1, -1}, ClosedSize)
{
	titleLabel = new ui::Label({4, 5}, {Size.X - 16, 16}, "Server login");
	dialogue::AlignLeftMiddle(*titleLabel);
	AddComponent(titleLabel);
	AddFields();
	AddButtons();
}

void LoginView::AddFields()
{
	usernameField = new ui::Textbox({8, 25}, {Size.X - 16, 17}, Client::Ref().GetAuthUser().Username, "[username]");
	usernameField->Appearance.Icon = Icons::UserName;
	dialogue::AlignLeftMiddle(*usernameField);
	AddComponent(usernameField);

	passwordField = new ui::Textbox({8, 46}, {Size.X - 16, 17}, "", "[password]");
	passwordField->Appearance.Icon = Icons::Password;
	dialogue::AlignLeftMiddle(*passwordField);
	passwordField->SetHidden(true);
	AddComponent(passwordField);

	infoLabel = new ui::Label({8, 67}, {Size.X - 16, 16}, "");
	infoLabel->Appearance.HorizontalAlign = ui::Style::AlignCentre;
	infoLabel->Appearance.VerticalAlign = ui::Style::AlignTop;
	infoLabel->SetMultiline(true);
	infoLabel->Visible = false;
	AddComponent(infoLabel);
	FocusComponent(usernameField);
}

void LoginView::AddButtons()
{
	cancelButton = new ui::Button({0, Size.Y - ButtonHeight}, {101, ButtonHeight}, "Sign Out");
	dialogue::AlignLeftMiddle(*cancelButton);
	cancelButton->SetActionCallback(new CancelAction(this));
	AddComponent(cancelButton);

	loginButton = new ui::Button({100, Size.Y - ButtonHeight}, {100, ButtonHeight}, "Sign in");
	loginButton->Appearance.HorizontalAlign = ui::Style::AlignRight;
	loginButton->Appearance.VerticalAlign = ui::Style::AlignMiddle;
	loginButton->Appearance.TextInactive = ui::StyleColour::Highlight;
	loginButton->SetActionCallback(new LoginAction(this));
	AddComponent(loginButton);
	OkayButton = loginButton;
}

void LoginView::NotifyStatusChanged(LoginModel *sender)
{
	if (infoLabel->Visible)
		targetSize.Y = ClosedSize.Y;
	infoLabel->SetText(sender->GetStatusText());
	infoLabel->AutoHeight();
	if (!sender->GetStatusText().empty()) {
		targetSize.Y += infoLabel->Size.Y + 2;
		infoLabel->Visible = true;
	}
	if (sender->GetStatus())
		controller->Exit();
}

void LoginView::OnTick(float)
{
	Size.X = StepTowards(Size.X, targetSize.X);
	Size.Y = StepTowards(Size.Y, targetSize.Y);
	loginButton->Position.Y = Size.Y - ButtonHeight;
	cancelButton->Position.Y = Size.Y - ButtonHeight;
}

void LoginView::OnDraw()
{
	dialogue::DrawFrame(*this, {255, 255, 255, 255});
}

void LoginView::OnTryExit(int)
{
	CloseIfTop();
}

void LoginView::OnKeyPress(int key, char16_t, bool, bool, bool)
{
	if (key != ui::Key::Tab)
		return;
	FocusComponent(IsFocused(usernameField) ? static_cast<ui::Component *>(passwordField) : usernameField);
}
