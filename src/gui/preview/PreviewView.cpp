// The preview window's layout, the save's record as it shows, and the window's input.
// The comment column is in PreviewViewComments.cpp, the drawing in PreviewViewDrawing.cpp.
#include "gui/preview/PreviewView.h"

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "common/DateText.h"
#include "common/Text.h"
#include "graphics/Canvas.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/TextPrompt.h"
#include "gui/interface/Button.h"
#include "gui/interface/CopyTextButton.h"
#include "gui/interface/Label.h"
#include "gui/interface/ScrollPanel.h"
#include "gui/interface/Style.h"
#include "gui/interface/Textbox.h"
#include "gui/preview/PreviewController.h"
#include "gui/preview/PreviewModel.h"
#include "gui/profile/ProfileActivity.h"
#include "gui/widgets/AvatarButton.h"
#include "render/SaveRenderer.h"
#include "save/GameSave.h"

#include <algorithm>

namespace
{
constexpr int W = PreviewView::Width;
constexpr int H = PreviewView::Height;
constexpr int KeyReturn = 13;
constexpr int KeyKeypadEnter = 271;
constexpr int buttonHeight = 19;
constexpr int buttonsTop = H - buttonHeight;

// The font's colour escapes: grey for captions, white for values.
const std::string grey = "\x08"
                         "g";
const std::string white = "\x08"
                          "w";

const std::string reportAdvice =
    "Things to consider when reporting:\n" + white + "1)" + grey +
    " When reporting stolen saves, please include the ID of the original save.\n" + white + "2)" + grey +
    " Do not ask for saves to be removed from front page unless they break the rules.\n" + white + "3)" + grey +
    " You may report saves for comments or tags too (including your own saves)";

bool SomeoneLoggedIn()
{
	return Client::Ref().GetAuthUser().UserID != 0;
}

ui::Label *AddLabel(ui::Window &window, ui::Point position, ui::Point size, int horizontal, int vertical)
{
	auto *label = new ui::Label(position, size, "");
	label->Appearance.HorizontalAlign = horizontal;
	label->Appearance.VerticalAlign = vertical;
	window.AddComponent(label);
	return label;
}

} // namespace

class PreviewView::AvatarAction : public ui::AvatarButtonAction
{
public:
	explicit AvatarAction(PreviewView *view) : view(view) {}
	void Clicked(ui::AvatarButton *sender) override { view->OpenProfile(sender->GetUsername()); }

private:
	PreviewView *view;
};

PreviewView::PreviewView()
    : ui::Window({-1, -1}, {Width, Height}), showAvatars(Client::Ref().GetPrefBool("ShowAvatars", true))
{
	AddBottomButtons();
	AddSaveLabels();
	commentsPanel = new ui::ScrollPanel({CommentsLeft, 1}, {W - 802, H - 20});
	AddComponent(commentsPanel);
}

PreviewView::~PreviewView() = default;

void PreviewView::AddBottomButtons()
{
	// The actions reach the controller through the view: it is attached after they are made.
	class FavAction : public ui::ButtonAction
	{
	public:
		explicit FavAction(PreviewView *view) : view(view) {}
		void Clicked(ui::Button *) override { view->controller->FavouriteSave(); }

	private:
		PreviewView *view;
	};
	// The reason goes to the controller only when the player chose "Okay".
	class ReportPromptCallback : public TextDialogueCallback
	{
	public:
		explicit ReportPromptCallback(PreviewView *view) : view(view) {}
		void TextResult(int result, const std::string &text) override
		{
			if (result == ResultOkay)
				view->controller->Report(text);
		}

	private:
		PreviewView *view;
	};
	class ReportAction : public ui::ButtonAction
	{
	public:
		explicit ReportAction(PreviewView *view) : view(view) {}
		void Clicked(ui::Button *) override
		{
			new TextPrompt("Report Save", reportAdvice, "", "[reason]", true, new ReportPromptCallback(view));
		}

	private:
		PreviewView *view;
	};
	class OpenAction : public ui::ButtonAction
	{
	public:
		explicit OpenAction(PreviewView *view) : view(view) {}
		void Clicked(ui::Button *) override { view->controller->DoOpen(); }

	private:
		PreviewView *view;
	};
	class BrowserOpenAction : public ui::ButtonAction
	{
	public:
		explicit BrowserOpenAction(PreviewView *view) : view(view) {}
		void Clicked(ui::Button *) override { view->controller->OpenInBrowser(); }

	private:
		PreviewView *view;
	};

	auto add = [this](int left, int width, std::string text, ui::ButtonAction *action) {
		auto *button = new ui::Button({left, buttonsTop}, {width, buttonHeight}, std::move(text));
		button->SetActionCallback(action);
		AddComponent(button);
		return button;
	};
	// The first three share their border columns.
	favButton = add(50, 51, "Fav", new FavAction(this));
	reportButton = add(100, 51, "Report", new ReportAction(this));
	openButton = add(0, 51, "Open", new OpenAction(this));
	browserOpenButton = add(693, 108, "Open in browser", new BrowserOpenAction(this));
	// Only the logged-in may mark or report a save.
	const bool loggedIn = SomeoneLoggedIn();
	favButton->Enabled = loggedIn;
	reportButton->Enabled = loggedIn;
}

void PreviewView::AddSaveLabels()
{
	using ui::Style;
	const int left = showAvatars ? 39 : 5;
	saveNameLabel = AddLabel(*this, {left, 454}, {100, 16}, Style::AlignLeft, Style::AlignMiddle);
	saveDescriptionLabel = showAvatars ? AddLabel(*this, {5, 490}, {790, H - 511}, Style::AlignLeft, Style::AlignTop)
	                                   : AddLabel(*this, {5, 488}, {790, H - 509}, Style::AlignLeft, Style::AlignTop);
	saveDescriptionLabel->SetMultiline(true);
	saveDescriptionLabel->TextColour = ui::Colour(180, 180, 180, 255);
	authorDateLabel = AddLabel(*this, {left, 469}, {showAvatars ? 180 : 200, 16}, Style::AlignLeft, Style::AlignMiddle);
	if (showAvatars) {
		avatarButton = new ui::AvatarButton({4, 454}, {34, 34}, "");
		AttachProfileAction(avatarButton);
		AddComponent(avatarButton);
	}
	viewsLabel = AddLabel(*this, {720, 469}, {80, 16}, Style::AlignRight, Style::AlignMiddle);
	pageInfo = AddLabel(*this, {885, H + 1}, {70, 16}, Style::AlignCentre, Style::AlignMiddle);
	pageInfo->SetText("Page 1 of 1");
}

void PreviewView::AttachController(PreviewController *newController)
{
	controller = newController;
	const std::string hint = "Click the box below to copy the save ID";
	const std::string id = IntegerToString(controller->GetSaveID());
	const int hintWidth = Canvas::MeasureTextWidth(hint), idWidth = Canvas::MeasureTextWidth(id);

	saveIDHint = AddLabel(*this, {(W - hintWidth - 20) / 2, H + 5}, {hintWidth + 20, 16}, ui::Style::AlignCentre,
	                      ui::Style::AlignMiddle);
	saveIDHint->SetText(hint);
	saveIDHint->TextColour = ui::Colour(150, 150, 150, 255);
	ui::Label *caption = AddLabel(*this, {(W - idWidth - 20) / 2 - 37, H + 22}, {40, 16}, ui::Style::AlignCentre,
	                              ui::Style::AlignMiddle);
	caption->SetText("Save ID:");
	AddComponent(new ui::CopyTextButton({(W - idWidth - 10) / 2, H + 20}, {idWidth + 10, 18}, id, saveIDHint));
}

void PreviewView::NotifySaveChanged(PreviewModel *sender)
{
	thumbnail.reset();
	if (sender->GetSaveInfo())
		ShowSaveInfo(*sender);
	else
		ClearSaveInfo(*sender);
}

void PreviewView::ClearSaveInfo(PreviewModel &model)
{
	votesUp = votesDown = 0;
	saveNameLabel->SetText("");
	authorDateLabel->SetText("");
	saveDescriptionLabel->SetText("");
	favButton->Enabled = false;
	if (!model.GetCanOpen())
		openButton->Enabled = false;
}

void PreviewView::ShowSaveInfo(PreviewModel &model)
{
	const SaveInfo &save = *model.GetSaveInfo();
	votesUp = save.GetVotesUp();
	votesDown = save.GetVotesDown();
	saveNameLabel->SetText(save.GetName());

	const std::string author = save.GetUserName();
	const std::string dated = grey + (save.created == save.updated ? "Created:" : "Updated:") + " " + white +
	                          FormatRelativeDate(save.updated);
	if (showAvatars) {
		avatarButton->SetUsername(author);
		authorDateLabel->SetText(white + author + " " + dated);
	} else {
		authorDateLabel->SetText(grey + "Author:" + white + " " + author + " " + dated);
	}
	const User user = Client::Ref().GetAuthUser();
	userIsAuthor = user.UserID && author == user.Username;

	viewsLabel->SetText(grey + "Views:" + white + " " + IntegerToString(save.views));
	saveDescriptionLabel->SetText(save.GetDescription());

	favButton->SetText(save.favourite ? "Unfav" : "Fav");
	favButton->Enabled = save.favourite || user.UserID;
	RenderThumbnail(model);
}

void PreviewView::RenderThumbnail(PreviewModel &model)
{
	GameSave *world = model.GetSaveInfo()->GetGameSave();
	if (!world) {
		if (!model.GetCanOpen())
			openButton->Enabled = false;
		return;
	}
	if (std::unique_ptr<PixelImage> picture = SaveRenderer::Ref().RenderSave(world, false, true))
		thumbnail = FitThumbnail(std::move(picture));
}

std::unique_ptr<PixelImage> PreviewView::FitThumbnail(std::unique_ptr<PixelImage> image)
{
	const int width = image->Width(), height = image->Height();
	if (!width || !height || (width == ThumbnailWidth && height == ThumbnailHeight))
		return image;
	const float factor = std::min(float(ThumbnailWidth) / float(width), float(ThumbnailHeight) / float(height));
	const int fittedWidth = int(float(width) * factor), fittedHeight = int(float(height) * factor);
	std::vector<Pixel> pixels = Canvas::ResampleImage(image->Pixels(), width, height, fittedWidth, fittedHeight);
	if (pixels.empty())
		return nullptr;
	return std::make_unique<PixelImage>(std::move(pixels), fittedWidth, fittedHeight);
}

void PreviewView::SaveLoadingError(std::string error)
{
	loadingErrorPending = true;
	loadingError = std::move(error);
}

void PreviewView::OnTick(float)
{
	AnimateCommentBox();
	controller->Update();
	if (loadingErrorPending)
		ShowLoadingError();
}

// The preview cannot go on without its save: the player reads why, and it ends.
void PreviewView::ShowLoadingError()
{
	loadingErrorPending = false;
	ErrorMessage::Blocking("Error loading save", loadingError);
	controller->Exit();
}

void PreviewView::OnTryExit(int)
{
	controller->Exit();
}

void PreviewView::OnKeyPress(int key, char16_t, bool, bool, bool)
{
	if (key != KeyReturn && key != KeyKeypadEnter)
		return;
	// Return in the comment box belongs to the comment.
	if (addCommentBox && addCommentBox->IsFocused())
		return;
	openButton->DoAction();
}

void PreviewView::AttachProfileAction(ui::AvatarButton *avatar)
{
	avatar->SetActionCallback(new AvatarAction(this));
}

void PreviewView::OpenProfile(const std::string &username)
{
	if (!username.empty())
		new ProfileActivity(username);
}
