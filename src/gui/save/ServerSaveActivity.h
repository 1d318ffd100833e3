#pragma once

#include "client/SaveInfo.h"
#include "client/requestbroker/RequestListener.h"
#include "gui/interface/WindowActivity.h"
#include "gui/save/SaveUploadedCallback.h"
#include "tasks/Task.h"

#include <memory>
#include <string>

class PixelImage;

namespace ui
{
class Checkbox;
class Label;
class Textbox;
} // namespace ui

// Puts the world on the online service. The full dialogue ("Upload new simulation:", or
// "Modify simulation properties:" for the player's own save under its own name) takes a
// name, a description and the published and paused flags, shows a thumbnail of the world
// and uploads on "Save", on the main thread. The quick form re-uploads the player's open
// save as it is: a small "Saving to server..." window over a background upload that
// closes itself when the upload ends. Either way the save carries an author record of
// type "save", and the opener hears of a successful upload through its callback.
class ServerSaveActivity : public WindowActivity, public RequestListener, public TaskListener
{
public:
	using SaveUploadedCallback = ::SaveUploadedCallback;

	// The full dialogue; the save carries the world. Owns the callback, which may be null.
	ServerSaveActivity(const SaveInfo &save, SaveUploadedCallback *callback);
	// The quick form: uploads at once when asked to.
	ServerSaveActivity(const SaveInfo &save, bool saveNow, SaveUploadedCallback *callback);
	~ServerSaveActivity() override;

	virtual void Save();
	virtual void ShowPublishingInfo();
	virtual void ShowRules();
	virtual void CheckName(const std::string &name);
	// The full dialogue's upload, blocking.
	void UploadSave();
	// Stores who uploads what, with the history of the world, as the world's authors.
	void AddAuthorInfo();

	void OnTick(float dt) override;
	void OnDraw() override;
	void OnResponseReady(RequestResult result, int identifier) override;
	void NotifyDone(Task *task) override;

	const SaveInfo &GetSave() const { return save; }
	ui::Label *GetTitleLabel() const { return titleLabel; }
	ui::Textbox *GetNameField() const { return nameField; }
	ui::Textbox *GetDescriptionField() const { return descriptionField; }
	ui::Checkbox *GetPublishedCheckbox() const { return publishedCheckbox; }
	ui::Checkbox *GetPausedCheckbox() const { return pausedCheckbox; }
	const PixelImage *GetThumbnail() const { return thumbnail.get(); }

	static constexpr int Width = 440;
	static constexpr int Height = 200;
	static constexpr size_t DescriptionLimit = 254;

	class CancelAction;
	class SaveAction;
	class PublishingAction;
	class RulesAction;
	class NameChangedAction;

private:
	void MakeFields();
	void MakeButtons();
	// The player is the save's author.
	bool OwnSave() const;
	// Takes what the dialogue shows into the save copy.
	void ReadFields();

	std::unique_ptr<PixelImage> thumbnail;
	SaveInfo save;
	std::unique_ptr<SaveUploadedCallback> callback;
	std::unique_ptr<Task> saveUploadTask;
	ui::Label *titleLabel = nullptr;
	ui::Textbox *nameField = nullptr;
	ui::Textbox *descriptionField = nullptr;
	ui::Checkbox *publishedCheckbox = nullptr;
	ui::Checkbox *pausedCheckbox = nullptr;
};

// Uploads its own copy of a save, world included, on the task's thread.
class SaveUploadTask : public Task
{
public:
	explicit SaveUploadTask(const SaveInfo &save) : save(save) {}

protected:
	bool Work() override;

private:
	SaveInfo save;
};
