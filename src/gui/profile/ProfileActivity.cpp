/*
 * Fetches a user's details in the background, lays them out in a scrolling panel and, for the
 * signed-in user's own name, sends edits back. The constructor makes only the bottom buttons and
 * submits the load; the rows are built once OnResponseReady gets the answer, each placed from the
 * height of the one above. Save submits a second request under the same identifier, told apart by
 * the loading and saving flags. Failures come in on another thread and only leave a message;
 * OnTick shows it and closes the window, and also ends a successful save.
 */
#include "gui/profile/ProfileActivity.h"

#include "client/Client.h"
#include "client/requestbroker/RequestBroker.h"
#include "gui/dialogues/DialogueParts.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/interface/Button.h"
#include "gui/interface/Host.h"
#include "gui/interface/Label.h"
#include "gui/interface/ScrollPanel.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/WindowManager.h"
#include "gui/widgets/AvatarButton.h"

#include <sstream>

namespace
{
constexpr int W = ProfileActivity::Width;
constexpr int H = ProfileActivity::Height;
constexpr int ButtonHeight = 15;
constexpr int LineHeight = 15;
// Long enough for any biography the service keeps.
constexpr size_t LongestBiography = 20000;
const std::string notProvided = "\bgNot Provided";
constexpr ui::Colour captionGrey{180, 180, 180, 255};

void AlignLeft(ui::Component &component)
{
	component.Appearance.HorizontalAlign = ui::Style::AlignLeft;
	component.Appearance.VerticalAlign = ui::Style::AlignMiddle;
}

// Six significant digits without trailing zeros: 4.5 stays 4.5, 3 shows as 3.
std::string ScoreText(float score)
{
	// Stream output rather than std::to_string, which prints six decimals: 4.5 would read
	// 4.500000. From a million up the stream turns to exponents, so 1234567 shows as 1.23457e+06.
	std::ostringstream text;
	text << score;
	return text.str();
}

std::string OrNotProvided(const std::string &text)
{
	return text.empty() ? notProvided : text;
}

class EditAvatarAction : public ui::ButtonAction
{
public:
	void Clicked(ui::Button *) override
	{
		ui::WindowManager::Instance().GetHost().OpenLink("http://" + Client::Ref().ServiceHost() +
		                                                 "/Profile/Avatar.html");
	}
};
} // namespace

class ProfileActivity::CloseAction : public ui::ButtonAction
{
public:
	explicit CloseAction(ProfileActivity *profile) : profile(profile) {}
	void Clicked(ui::Button *) override { profile->Exit(); }

private:
	ProfileActivity *profile;
};

// Being nested in ProfileActivity lets it call the private Save; the clicked button goes along so
// that Save can disable and relabel it.
class ProfileActivity::SaveAction : public ui::ButtonAction
{
public:
	explicit SaveAction(ProfileActivity *profile) : profile(profile) {}
	void Clicked(ui::Button *sender) override { profile->Save(sender); }

private:
	ProfileActivity *profile;
};

class ProfileActivity::BioChangedAction : public ui::TextboxAction
{
public:
	explicit BioChangedAction(ProfileActivity *profile) : profile(profile) {}
	void TextChanged(ui::Textbox *) override { profile->ResizeBioArea(); }

private:
	ProfileActivity *profile;
};

ProfileActivity::ProfileActivity(const std::string &username) : WindowActivity({-1, -1}, {W, H})
{
	const User user = Client::Ref().GetAuthUser();
	// A UserID of 0 rules out editing even if the names match, and the names must match exactly,
	// case included.
	editable = user.UserID != 0 && user.Username == username;

	auto *closeButton = new ui::Button({0, H - ButtonHeight}, {W, ButtonHeight}, "Close");
	closeButton->SetActionCallback(new CloseAction(this));
	if (editable) {
		closeButton->Size.X = W / 2 + 1;
		saveButton = new ui::Button({W / 2, H - ButtonHeight}, {W / 2, ButtonHeight}, "Save");
		saveButton->SetActionCallback(new SaveAction(this));
		AddComponent(saveButton);
	}
	AddComponent(closeButton);

	// Set before Submit, because the worker may fail the request at once and OnResponseFailed
	// ignores a failure while neither flag is set.
	loading = true;
	RequestBroker::Ref().Submit(Client::Ref().GetUserInfoAsync(username), this, 0);
}

ProfileActivity::~ProfileActivity()
{
	RequestBroker::Ref().DetachListener(this);
}

void ProfileActivity::setUserInfo(UserInfo newInfo)
{
	info = std::move(newInfo);
	// Left empty on an editable profile: there these two fill text boxes, and Save would read the
	// placeholder back as the user's own text.
	if (!editable) {
		info.Biography = OrNotProvided(info.Biography);
		info.Location = OrNotProvided(info.Location);
	}
	info.Website = OrNotProvided(info.Website);

	// Made before any row, since the Add methods put their components into it. It runs from 1 to
	// 285, where the 15 pixel button row begins.
	scrollPanel = new ui::ScrollPanel({1, 1}, {W - 2, H - 16});
	AddComponent(scrollPanel);

	AddValue({4, 5}, {W - 131, LineHeight}, info.Username);
	AddAvatar();
	// Rows are placed by running heights. If the components keep the heights asked for, age at 28
	// puts the location at 45, the website at 64, the statistics at 81 and the biography caption
	// at 143.
	const int ageWidth = AddCaption({4, 28}, 18, "Age:")->Size.X;
	const auto *age = AddValue({ageWidth + 8, 28}, {40, LineHeight}, info.Age ? std::to_string(info.Age) : notProvided);
	const int websiteY = AddLocation(age->Size.Y + 30);
	const int websiteCaption = AddCaption({4, websiteY}, 38, "Website:")->Size.X;
	const auto *website = AddValue({websiteCaption + 8, websiteY}, {W - websiteCaption - 16, LineHeight}, info.Website);
	AddBiography(AddSaveStatistics(websiteY + website->Size.Y + 2));
}

void ProfileActivity::AddAvatar()
{
	scrollPanel->AddChild(new ui::AvatarButton({W - 48, 5}, {40, 40}, info.Username));
	if (!editable)
		return;
	auto *editAvatar = new ui::Button({W - 131, 5}, {75, 15}, "Edit Avatar");
	editAvatar->SetActionCallback(new EditAvatarAction);
	scrollPanel->AddChild(editAvatar);
}

// The row below the location.
int ProfileActivity::AddLocation(int y)
{
	const int captionWidth = AddCaption({4, y}, 45, "Location:")->Size.X;
	if (editable) {
		location = new ui::Textbox({captionWidth + 8, y}, {W - captionWidth - 16, 17}, info.Location);
		AlignLeft(*location);
		scrollPanel->AddChild(location);
	} else {
		location = AddValue({captionWidth + 4, y}, {W - captionWidth - 14, 17}, info.Location);
	}
	return y + location->Size.Y + 2;
}

// The row below the statistics.
int ProfileActivity::AddSaveStatistics(int y)
{
	AddCaption({4, y}, 35, "Saves:");
	const int countCaption = AddCaption({12, y + 15}, 30, "Count:")->Size.X;
	const auto *count =
	    AddValue({countCaption + 12, y + 15}, {W - countCaption - 16, LineHeight}, std::to_string(info.SaveCount));
	const int averageY = y + 15 + count->Size.Y;
	const int averageCaption = AddCaption({12, averageY}, 70, "Average Score:")->Size.X;
	const auto *average =
	    AddValue({averageCaption + 12, averageY}, {W - averageCaption - 16, LineHeight}, ScoreText(info.AverageScore));
	const int highestY = averageY + average->Size.Y;
	const int highestCaption = AddCaption({12, highestY}, 69, "Highest Score:")->Size.X;
	const auto *highest = AddValue({highestCaption + 12, highestY}, {W - highestCaption - 16, LineHeight},
	                               std::to_string(info.HighestScore));
	return highestY + highest->Size.Y + 2;
}

void ProfileActivity::AddBiography(int y)
{
	AddCaption({4, y}, 50, "Biography:");
	if (editable) {
		auto *box = new ui::Textbox({4, y + 17}, {W - 12, -1}, "");
		box->SetMultiline(true);
		box->SetInputType(ui::Textbox::AllWithNewlines);
		box->SetLimit(LongestBiography);
		box->SetText(info.Biography);
		box->SetActionCallback(new BioChangedAction(this));
		bio = box;
	} else {
		bio = new ui::Label({4, y + 17}, {W - 12, -1}, "");
		bio->SetMultiline(true);
		bio->SetText(info.Biography);
	}
	bio->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	bio->Appearance.VerticalAlign = ui::Style::AlignTop;
	scrollPanel->AddChild(bio);
	// Read after SetText, as the component was made with height -1 and its real height depends on
	// the text. The 17 is the caption's row and the 10 a margin below; ResizeBioArea must arrive
	// at the same sum.
	scrollPanel->InnerSize = {W, y + 17 + bio->Size.Y + 10};
}

ui::Label *ProfileActivity::AddCaption(ui::Point position, int width, const std::string &text)
{
	ui::Label *caption = AddValue(position, {width, LineHeight}, text);
	caption->TextColour = captionGrey;
	return caption;
}

ui::Label *ProfileActivity::AddValue(ui::Point position, ui::Point size, const std::string &text)
{
	auto *label = new ui::Label(position, size, text);
	AlignLeft(*label);
	scrollPanel->AddChild(label);
	return label;
}

// A reader at the bottom of the biography stays at its bottom while it grows.
void ProfileActivity::ResizeBioArea()
{
	const int oldHeight = scrollPanel->InnerSize.Y;
	// Must be read before InnerSize changes. ViewOffset.Y is negative once scrolled: with 400
	// pixels of content in the 284 pixel panel, the bottom is at -116, as 400 - 116 = 284. Growing
	// to 412 then scrolls to 412 - 284 = 128. Content shorter than the panel fails the test at
	// offset 0 and is not scrolled.
	const bool atBottom = oldHeight + scrollPanel->ViewOffset.Y == scrollPanel->Size.Y;
	const int newHeight = bio->Position.Y + bio->Size.Y + 10;
	scrollPanel->InnerSize = {W, newHeight};
	if (atBottom)
		scrollPanel->SetScrollPosition(newHeight - scrollPanel->Size.Y);
}

void ProfileActivity::Save(ui::Button *button)
{
	// Until the profile arrives location and bio are null, so loading bars a save; saving bars a
	// second one. A failed load leaves loading set, which keeps this shut until OnTick closes the
	// window.
	if (loading || saving || !editable)
		return;
	button->Enabled = false;
	button->SetText("Saving...");
	saving = true;
	info.Location = location->GetText();
	info.Biography = bio->GetText();
	RequestBroker::Ref().Submit(Client::Ref().SaveUserInfoAsync(info), this, 0);
}

void ProfileActivity::OnResponseReady(RequestResult result, int)
{
	if (loading) {
		loading = false;
		if (std::unique_ptr<UserInfo> delivered = result.Take<UserInfo>())
			setUserInfo(*delivered);
	} else if (saving) {
		saved = true;
	}
}

void ProfileActivity::OnResponseFailed(int)
{
	// This runs on the broker's thread, where the failed call was made: its own copy of the
	// last error is this request's reason, whatever another thread has failed at since.
	const std::string reason = Client::GetThreadLastError();
	const std::lock_guard lock(errorLock);
	if (loading)
		errorMessage = "Could not load user info: " + reason;
	else if (saving)
		errorMessage = "Could not save user info: " + reason;
	else
		return;
	errorPending.store(true, std::memory_order_release);
}

void ProfileActivity::OnTick(float)
{
	// The exchange clears the flag before the box opens, so a failure is shown once. It is tested
	// ahead of saved, so a failure wins if both are set.
	if (errorPending.exchange(false, std::memory_order_acquire)) {
		ShowPendingError();
		Exit();
	} else if (saved) {
		Exit();
	}
}

void ProfileActivity::ShowPendingError()
{
	std::string message;
	{
		// The message is copied so that the lock is released before the box opens; held across
		// Blocking, it would stall a worker that reports a failure meanwhile.
		const std::lock_guard lock(errorLock);
		message = errorMessage;
	}
	ErrorMessage::Blocking("Error", message);
}

void ProfileActivity::OnTryExit(int)
{
	Exit();
}

void ProfileActivity::OnDraw()
{
	dialogue::DrawFrame(*this, {255, 255, 255, 255});
}
