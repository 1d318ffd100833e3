/*
 * Carries the model's save, user, notification, log and tip state into the view's buttons and
 * fields, and opens the quit and recording prompts. A save change picks one of three displays, for
 * an online save, a local file or nothing, and then settles the save button's enabled state and
 * tips. A user change runs through the same path, because splitting the save button and voting
 * depend on who is signed in. Holding ctrl gives the save and open buttons their offline look, and
 * the save path reads the same flag so that both agree.
 */
#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/User.h"
#include "game/GameModel.h"
#include "game/Notification.h"
#include "graphics/Canvas.h"
#include "graphics/FontSymbols.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/game/GameController.h"
#include "gui/game/GameView.h"
#include "gui/game/SplitButton.h"
#include "gui/interface/Button.h"
#include "gui/interface/WindowManager.h"

namespace
{
constexpr int LogLineLife = 600;
constexpr size_t LogLinesShown = 20;

// The notification stack grows upwards from just above the tool row.
constexpr int NotificationTop = 877;
constexpr int NotificationPitch = 17;

const std::string OpenOnlineTip = "Find & open a simulation. Hold Ctrl to load offline saves.";
const std::string OpenOfflineTip = "Open a simulation from your hard drive.";

// A vote already cast shows as a green or red disabled button.
constexpr ui::Colour CastUpVote{0, 108, 10, 255};
constexpr ui::Colour CastDownVote{108, 0, 10, 255};
constexpr ui::Colour NoVote{0, 0, 0, 255};
constexpr ui::Colour GreyBorder{100, 100, 100, 255};

constexpr ui::Colour NotificationHover{255, 175, 0, 255};

// Holding ctrl turns the save and open buttons white: they then work on the hard drive.
constexpr ui::Colour OfflineBackground{255, 255, 255, 255};
constexpr ui::Colour OfflineText{0, 0, 0, 255};
constexpr ui::Colour OnlineBackground{0, 0, 0, 255};
constexpr ui::Colour OnlineHoverBackground{20, 20, 20, 255};
constexpr ui::Colour OnlineText{255, 255, 255, 255};

std::string JoinTags(const std::vector<std::string> &tags)
{
	std::string joined;
	for (const std::string &tag : tags) {
		// The separator goes in front of each tag but the first, so "a" and "b" give "a b" with no
		// space at either end.
		if (!joined.empty())
			joined += " ";
		joined += tag;
	}
	return joined;
}

void PaintBarButton(ui::Button &button, ui::Colour background, ui::Colour hoverBackground, ui::Colour text)
{
	button.Appearance.BackgroundInactive = background;
	button.Appearance.BackgroundHover = hoverBackground;
	button.Appearance.TextInactive = text;
	button.Appearance.TextHover = text;
}

class NotificationButtonAction : public ui::ButtonAction
{
public:
	explicit NotificationButtonAction(Notification *notification) : notification(notification) {}
	void Clicked(ui::Button *) override { notification->Action(); }

private:
	// Not owned: it comes from the model's list, and the button is replaced whenever that list is
	// announced as changed.
	Notification *notification;
};

class CloseNotificationButtonAction : public ui::ButtonAction
{
public:
	CloseNotificationButtonAction(GameController *controller, Notification *notification)
	    : controller(controller), notification(notification)
	{}
	void Clicked(ui::Button *) override { controller->RemoveNotification(notification); }
	void AltClicked(ui::Button *) override { controller->RemoveNotification(notification); }

private:
	GameController *controller;
	Notification *notification;
};

void PaintNotificationButton(ui::Button &button)
{
	button.Appearance.BorderHover = NotificationHover;
	button.Appearance.TextHover = NotificationHover;
	button.Appearance.BorderInactive = ui::StyleColour::WarningTitle;
	button.Appearance.TextInactive = ui::StyleColour::WarningTitle;
}

class ExitConfirmation : public ConfirmDialogueCallback
{
public:
	void ConfirmResult(int result) override
	{
		// Any other answer leaves the game running.
		if (result == ResultOkay)
			ui::WindowManager::Instance().Exit();
	}
};
} // namespace

class RecordingConfirmation : public ConfirmDialogueCallback
{
public:
	explicit RecordingConfirmation(bool &recording) : recording(recording) {}
	void ConfirmResult(int result) override
	{
		if (result == ResultOkay)
			recording = true;
	}

private:
	// Refers to the view's own flag, so the view has to outlive the prompt.
	bool &recording;
};

// Returns the tip for the left part first, then the one for the right. With ctrl held the split no
// longer matters. Signed out, saving goes to the hard drive in each case, so neither ctrl nor the
// split changes the answer.
std::pair<std::string, std::string> GameView::SaveButtonTips(bool signedIn, bool ctrl, bool splitShown)
{
	if (signedIn && ctrl)
		return {"Overwrite the open simulation on your hard drive.", "Save the simulation to your hard drive."};
	if (signedIn && splitShown)
		return {"Re-upload the current simulation", "Modify simulation properties"};
	if (signedIn)
		return {"Re-upload the current simulation", "Upload a new simulation. Hold Ctrl to save offline."};
	return {"Overwrite the open simulation on your hard drive.",
	        "Save the simulation to your hard drive. Login to save online."};
}

void GameView::SetSaveButtonTips()
{
	// A user ID of 0 stands for signed out.
	auto [left, right] = SaveButtonTips(Client::Ref().GetAuthUser().UserID != 0, ctrlHeld, saveButton->GetShowSplit());
	saveButton->SetToolTip(left);
	saveButton->SetRightToolTip(right);
}

void GameView::ApplyOfflineLook()
{
	// The cast gives both list entries the same pointer type, without which the braced list would
	// not compile.
	for (ui::Button *button : {static_cast<ui::Button *>(saveButton), openButton})
		PaintBarButton(*button, OfflineBackground, OfflineBackground, OfflineText);
	// Saving to the hard drive needs no permission, so saveAllowed is passed over here;
	// ApplyOnlineLook applies it again.
	saveButton->Enabled = true;
	SetSaveButtonTips();
	openButton->SetToolTip(OpenOfflineTip);
	// A local file's button is split only while ctrl is held, the same rule as in ShowLocalSave.
	// An online save keeps the split that its author check gave it.
	if (saveKind == SaveKindLocal)
		saveButton->SetShowSplit(true);
}

void GameView::ApplyOnlineLook()
{
	for (ui::Button *button : {static_cast<ui::Button *>(saveButton), openButton})
		PaintBarButton(*button, OnlineBackground, OnlineHoverBackground, OnlineText);
	saveButton->Enabled = saveAllowed;
	SetSaveButtonTips();
	openButton->SetToolTip(OpenOnlineTip);
	if (saveKind == SaveKindLocal)
		saveButton->SetShowSplit(false);
}

void GameView::NotifySaveChanged(GameModel *sender)
{
	// An online save takes precedence if the model holds a file as well.
	if (sender->GetSave())
		ShowOnlineSave(*sender);
	else if (sender->GetSaveFile())
		ShowLocalSave(*sender);
	else
		ShowNoSave();
	// Ctrl enables the button whatever saveAllowed says, so a save that changes while the key is
	// held doesn't undo the offline look.
	saveButton->Enabled = saveAllowed || ctrlHeld;
	// Comes last because the tips depend on the split, which the display chosen above has just
	// set.
	SetSaveButtonTips();
}

void GameView::ShowOnlineSave(GameModel &model)
{
	const SaveInfo &save = *model.GetSave();
	const User user = model.GetUser();
	// Only ever lowers the count: 200 becomes 50, while 30 stays 30.
	if (introTicks > 50)
		introTicks = 50;
	saveButton->SetText(save.GetName());
	// Only the save's own author gets the second half of the button.
	saveButton->SetShowSplit(user.Username == save.GetUserName());
	reloadButton->Enabled = true;

	const bool known = save.GetID() != 0 && user.UserID != 0;
	// A vote can be cast only while none is recorded. After an up vote GetVote gives 1, both
	// buttons are disabled, and only the up button takes its colour.
	const bool canVote = known && save.GetVote() == 0;
	upVoteButton->Enabled = canVote;
	downVoteButton->Enabled = canVote;
	upVoteButton->Appearance.BackgroundDisabled = known && save.GetVote() == 1 ? CastUpVote : NoVote;
	downVoteButton->Appearance.BackgroundDisabled = known && save.GetVote() == -1 ? CastDownVote : NoVote;
	// Signed in, a disabled vote button keeps its normal border; signed out, it turns grey.
	for (ui::Button *vote : {upVoteButton, downVoteButton})
		vote->Appearance.BorderDisabled = user.UserID != 0 ? vote->Appearance.BorderInactive : GreyBorder;

	// A save with ID 0 can't be tagged, and the button then shows the placeholder even if the save
	// carries tags.
	tagsButton->Enabled = save.GetID() != 0;
	const std::vector<std::string> tags = save.GetTags();
	tagsButton->SetText(save.GetID() != 0 && !tags.empty() ? JoinTags(tags) : "[no tags set]");
	// ApplyOfflineLook and ApplyOnlineLook read this kind to decide whether ctrl may change the
	// split.
	saveKind = SaveKindOnline;
}

void GameView::ShowLocalSave(GameModel &model)
{
	saveButton->SetShowSplit(ctrlHeld);
	saveButton->SetText(model.GetSaveFile()->GetDisplayName());
	reloadButton->Enabled = true;
	DisableVoting();
	saveKind = SaveKindLocal;
}

void GameView::ShowNoSave()
{
	saveButton->SetShowSplit(false);
	saveButton->SetText("[untitled simulation]");
	reloadButton->Enabled = false;
	DisableVoting();
	saveKind = SaveKindNone;
}

// Also resets the tags button, so that nothing of an online save shown earlier remains in the bar.
void GameView::DisableVoting()
{
	for (ui::Button *vote : {upVoteButton, downVoteButton}) {
		vote->Enabled = false;
		vote->Appearance.BackgroundDisabled = NoVote;
		vote->Appearance.BorderDisabled = GreyBorder;
	}
	tagsButton->Enabled = false;
	tagsButton->SetText("[no tags set]");
}

void GameView::NotifyUserChanged(GameModel *sender)
{
	const User user = sender->GetUser();
	if (user.UserID != 0) {
		loginButton->SetText(user.Username);
		loginButton->SetShowSplit(true);
		loginButton->SetRightToolTip("Edit profile");
	} else {
		loginButton->SetText("[sign in]");
		loginButton->SetShowSplit(false);
		loginButton->SetRightToolTip("Sign in to simulation server");
	}
	// Set on signing in and signing out alike. NotifySaveChanged then works out the split, the
	// votes and the enabled state again for the new user.
	saveAllowed = true;
	NotifySaveChanged(sender);
}

void GameView::NotifyPausedChanged(GameModel *sender)
{
	pauseButton->SetToggleState(sender->GetPaused());
}

void GameView::NotifyRendererChanged(GameModel *sender)
{
	// NotifyActiveToolsChanged uses this pointer for the find highlight and skips that step while
	// it is null.
	ren = sender->GetRenderer();
}

void GameView::NotifyBrushChanged(GameModel *sender)
{
	activeBrush = sender->GetBrush();
}

void GameView::NotifyZoomChanged(GameModel *sender)
{
	zoomShown = sender->GetZoomEnabled();
}

void GameView::NotifySimulationChanged(GameModel *) {}

void GameView::NotifyToolTipChanged(GameModel *sender)
{
	// ShowToolTip writes the same field, so the later of the two wins. Here only the text changes;
	// the position and the rising flag stay as they were.
	toolTipText = sender->GetToolTip();
}

void GameView::NotifyInfoTipChanged(GameModel *sender)
{
	infoTipText = sender->GetInfoTip();
	// Each new tip starts the count afresh, even if an earlier one is still showing.
	infoTipTicks = 120;
}

void GameView::NotifyNotificationsChanged(GameModel *sender)
{
	// A close button that runs now is among these: the window manager keeps it until
	// its click has returned.
	for (ui::Button *button : notificationButtons)
		RemoveAndDelete(button);
	notificationButtons.clear();

	int y = NotificationTop;
	// The first notification in the list is the lowest on the screen, and each later one sits 17
	// pixels higher.
	for (Notification *notification : sender->GetNotifications()) {
		const int width = Canvas::MeasureTextWidth(notification->message);
		// The right edge is fixed at 1578 whatever the text, two pixels short of the close button.
		// A text 100 wide starts at 1470 and is 108 wide.
		auto *message = new ui::Button({1570 - width, y}, {width + 8, 15}, notification->message);
		message->SetActionCallback(new NotificationButtonAction(notification));
		auto *close = new ui::Button({1580, y}, {15, 15}, std::string(1, char(Glyphs::Close)));
		close->Appearance.Margin.Top -= 1;
		close->Appearance.Margin.Left -= 1;
		close->SetActionCallback(new CloseNotificationButtonAction(controller, notification));
		for (ui::Button *button : {message, close}) {
			PaintNotificationButton(*button);
			AddComponent(button);
			notificationButtons.push_back(button);
		}
		y -= NotificationPitch;
	}
}

void GameView::NotifyLogChanged(GameModel *, std::string entry)
{
	// The newest entry goes to the front. Each call adds just one, so dropping one from the back
	// is enough to keep the limit.
	logEntries.emplace_front(std::move(entry), LogLineLife);
	if (logEntries.size() > LogLinesShown)
		logEntries.pop_back();
}

void GameView::ShowToolTip(ui::Point origin, const std::string &text)
{
	// The lowest 16 pixels have a tip of their own, which is held back during an area selection.
	// Origins above them use the general tip further down.
	if (origin.Y >= Size.Y - 16) {
		if (InAreaSelection())
			return;
		buttonTipText = text;
		buttonTipRising = true;
		return;
	}
	const int width = Canvas::MeasureTextWidth(text);
	toolTipText = text;
	toolTipRising = true;
	// Aligns the text to the right: it ends 27 pixels from the edge whatever its width.
	const int x = Size.X - 27 - width;
	// A tip of the right column sits level with its button until that would bring it too low. With
	// Size.Y = 900, an origin at 847 puts the tip at 850; from 848 on it takes the fixed line,
	// which is 850 too.
	const bool rightColumn = origin.X >= Size.X - 16;
	if (rightColumn && origin.Y + 12 < Size.Y - 40)
		toolTipPosition = {x, origin.Y + 3};
	else
		toolTipPosition = {x, Size.Y - 50};
}

void GameView::ExitPrompt()
{
	new ConfirmPrompt("You are about to quit", "Are you sure you want to exit the game?", new ExitConfirmation);
}

void GameView::record()
{
	// Stopping takes effect at once. Starting is left to RecordingConfirmation, so the flag stays
	// false until the user agrees.
	if (recording) {
		recording = false;
		return;
	}
	new ConfirmPrompt("Recording",
	                  "You're about to start recording all drawn frames. This may use a load of hard disk space.",
	                  new RecordingConfirmation(recording));
}
