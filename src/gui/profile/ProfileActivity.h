#pragma once

#include "client/UserInfo.h"
#include "client/requestbroker/RequestListener.h"
#include "gui/interface/WindowActivity.h"

#include <atomic>
#include <mutex>
#include <string>

namespace ui
{
class Button;
class Label;
class ScrollPanel;
} // namespace ui

// A user's public profile: name, avatar, age, location, website, save statistics and
// biography, fetched through the request broker so the game keeps running meanwhile.
// The player's own profile has boxes for the location and biography and a "Save" that
// sends them back. A failure of either request is shown once and closes the window.
class ProfileActivity : public WindowActivity, public RequestListener
{
public:
	static constexpr int Width = 236;
	static constexpr int Height = 300;

	explicit ProfileActivity(const std::string &username);
	// Detaches from the broker, which then frees an answer that comes later.
	~ProfileActivity() override;

	void OnTick(float dt) override;
	void OnDraw() override;
	// Escape and a click outside both close the window.
	void OnTryExit(int reason) override;
	void OnResponseReady(RequestResult result, int identifier) override;
	// On the broker's worker: records the failure for the next tick.
	void OnResponseFailed(int identifier) override;

	bool IsEditable() const { return editable; }
	bool IsLoading() const { return loading; }
	bool IsSaving() const { return saving; }
	const UserInfo &GetInfo() const { return info; }
	ui::ScrollPanel *GetScrollPanel() const { return scrollPanel; }
	ui::Label *GetLocation() const { return location; }
	ui::Label *GetBiography() const { return bio; }
	ui::Button *GetSaveButton() const { return saveButton; }

	class CloseAction;
	class SaveAction;
	class BioChangedAction;

private:
	void setUserInfo(UserInfo newInfo);
	void ResizeBioArea();
	void Save(ui::Button *button);
	// Adds a grey caption and a value beside it; returns the value's label.
	ui::Label *AddCaption(ui::Point position, int width, const std::string &text);
	ui::Label *AddValue(ui::Point position, ui::Point size, const std::string &text);
	void AddAvatar();
	int AddLocation(int y);
	int AddSaveStatistics(int y);
	void AddBiography(int y);
	void ShowPendingError();

	// Made when the profile arrives; owned by the window.
	ui::ScrollPanel *scrollPanel = nullptr;
	// Text boxes when editable, labels otherwise; owned by the panel.
	ui::Label *location = nullptr;
	ui::Label *bio = nullptr;
	ui::Button *saveButton = nullptr;
	UserInfo info;
	bool editable = false;
	// Both requests go out with identifier 0; these say which one is out. The worker
	// reads them when a request fails.
	std::atomic<bool> loading{false};
	std::atomic<bool> saving{false};
	// Set on the main thread when the service took the changes; the next tick closes.
	bool saved = false;
	// The worker writes the message, then sets the flag; the tick sees the flag, then
	// reads the message.
	std::mutex errorLock;
	std::atomic<bool> errorPending{false};
	std::string errorMessage;
};
