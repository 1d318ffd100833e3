/*
 * Gathers a save's properties and sends them with the world to the service, in one of two ways
 * chosen by the constructor. In the full dialogue, Save checks the fields, may ask about
 * publishing another player's work, and leads to UploadSave, which reads the fields into the save
 * copy, stamps it and blocks on the client. The short form stamps the copy as it came and hands it
 * to a SaveUploadTask; OnTick polls the task and NotifyDone takes the outcome. The label and field
 * pointers stay null in that form, so Save, CheckName and ReadFields serve the full dialogue.
 */
#include "gui/save/ServerSaveActivity.h"

#include "client/Client.h"
#include "client/requestbroker/RequestBroker.h"
#include "graphics/Canvas.h"
#include "graphics/PixelImage.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/DialogueParts.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/InformationMessage.h"
#include "gui/dialogues/SaveIDMessage.h"
#include "gui/interface/Button.h"
#include "gui/interface/Checkbox.h"
#include "gui/interface/Label.h"
#include "gui/interface/Style.h"
#include "gui/interface/Textbox.h"
#include "gui/save/SaveDialogueDrawing.h"
#include "gui/save/SavePictures.h"
#include "gui/save/UploadHelpTexts.h"
#include "save/GameSave.h"

#include <ctime>
#include <json/json.h>

namespace
{
// 220 of the 440 pixels: the fields, Cancel and Save stand left of this, the preview and the help
// buttons right.
constexpr int Half = ServerSaveActivity::Width / 2;
// OnDraw also measures the window against this width to tell the two forms apart.
constexpr int QuickWidth = 200;
constexpr int QuickHeight = 50;
constexpr int thumbnailTop = 25;

std::string SignedInName()
{
	return Client::Ref().GetAuthUser().Username;
}

ui::Label *AddLeftLabel(ui::Window &window, ui::Point position, ui::Point size, std::string text)
{
	auto *label = new ui::Label(position, size, std::move(text));
	dialogue::AlignLeftMiddle(*label);
	window.AddComponent(label);
	return label;
}
} // namespace

class ServerSaveActivity::CancelAction : public ui::ButtonAction
{
public:
	explicit CancelAction(ServerSaveActivity *dialogue) : dialogue(dialogue) {}
	void Clicked(ui::Button *) override { dialogue->Exit(); }

private:
	ServerSaveActivity *dialogue;
};

class ServerSaveActivity::SaveAction : public ui::ButtonAction
{
public:
	explicit SaveAction(ServerSaveActivity *dialogue) : dialogue(dialogue) {}
	void Clicked(ui::Button *) override { dialogue->Save(); }

private:
	ServerSaveActivity *dialogue;
};

class ServerSaveActivity::PublishingAction : public ui::ButtonAction
{
public:
	explicit PublishingAction(ServerSaveActivity *dialogue) : dialogue(dialogue) {}
	void Clicked(ui::Button *) override { dialogue->ShowPublishingInfo(); }

private:
	ServerSaveActivity *dialogue;
};

class ServerSaveActivity::RulesAction : public ui::ButtonAction
{
public:
	explicit RulesAction(ServerSaveActivity *dialogue) : dialogue(dialogue) {}
	void Clicked(ui::Button *) override { dialogue->ShowRules(); }

private:
	ServerSaveActivity *dialogue;
};

class ServerSaveActivity::NameChangedAction : public ui::TextboxAction
{
public:
	explicit NameChangedAction(ServerSaveActivity *dialogue) : dialogue(dialogue) {}
	void TextChanged(ui::Textbox *sender) override { dialogue->CheckName(sender->GetText()); }

private:
	ServerSaveActivity *dialogue;
};

ServerSaveActivity::ServerSaveActivity(const SaveInfo &save, SaveUploadedCallback *callback)
    : WindowActivity({-1, -1}, {Width, Height}), save(save), callback(callback)
{
	// The label has to exist before CheckName, which sets its text.
	titleLabel = AddLeftLabel(*this, {4, 5}, {Half - 8, 16}, "");
	titleLabel->TextColour = ui::StyleColour::InformationTitle;
	CheckName(this->save.GetName());
	AddLeftLabel(*this, {Half + 4, 5}, {Half - 8, 16}, "Preview:")->TextColour = ui::StyleColour::InformationTitle;
	MakeFields();
	MakeButtons();
	if (GameSave *world = this->save.GetGameSave())
		RequestBroker::Ref().RenderThumbnail(*world, false, true, Half - 16, -1, this);
}

ServerSaveActivity::ServerSaveActivity(const SaveInfo &save, bool saveNow, SaveUploadedCallback *callback)
    : WindowActivity({-1, -1}, {QuickWidth, QuickHeight}), save(save), callback(callback)
{
	auto *label = new ui::Label({0, 0}, Size, "Saving to server...");
	label->TextColour = ui::StyleColour::InformationTitle;
	AddComponent(label);
	if (!saveNow)
		return;
	// Stamped first: the task copies the save when it is made, so the author record must already
	// be in it.
	AddAuthorInfo();
	saveUploadTask = std::unique_ptr<Task>(new SaveUploadTask(this->save));
	// Attached before the start, so that a quick finish still finds its listener.
	saveUploadTask->AttachListener(this);
	saveUploadTask->Start();
}

ServerSaveActivity::~ServerSaveActivity()
{
	// A thumbnail still being rendered is thrown away by the broker.
	RequestBroker::Ref().DetachListener(this);
}

void ServerSaveActivity::MakeFields()
{
	nameField = new ui::Textbox({8, 25}, {Half - 16, 16}, save.GetName(), "[save name]");
	dialogue::AlignLeftMiddle(*nameField);
	nameField->SetActionCallback(new NameChangedAction(this));
	AddComponent(nameField);
	FocusComponent(nameField);

	// Wrapped over several lines, though Return saves rather than breaking a line.
	descriptionField = new ui::Textbox({8, 65}, {Half - 16, Height - 85}, save.GetDescription(), "[save description]");
	descriptionField->SetMultiline(true);
	descriptionField->SetLimit(DescriptionLimit);
	descriptionField->Appearance.HorizontalAlign = ui::Style::AlignLeft;
	descriptionField->Appearance.VerticalAlign = ui::Style::AlignTop;
	AddComponent(descriptionField);

	publishedCheckbox = new ui::Checkbox({8, 45}, {Half - 80, 16}, "Publish", "");
	// Another player's save starts unticked even if it is published, so publishing it takes a
	// deliberate tick, which Save then asks about.
	publishedCheckbox->SetChecked(OwnSave() && save.GetPublished());
	AddComponent(publishedCheckbox);
	pausedCheckbox = new ui::Checkbox({160, 45}, {55, 16}, "Paused", "");
	pausedCheckbox->SetChecked(save.GetGameSave() && save.GetGameSave()->paused);
	AddComponent(pausedCheckbox);
}

void ServerSaveActivity::MakeButtons()
{
	CancelButton = dialogue::AddButton(*this, {0, Height - 16}, {Half - 75, 16}, "Cancel", new CancelAction(this));
	OkayButton = dialogue::AddButton(*this, {Half - 76, Height - 16}, {76, 16}, "Save", new SaveAction(this));
	OkayButton->Appearance.TextInactive = ui::StyleColour::InformationTitle;

	const auto addHelp = [this](int y, std::string text, ui::ButtonAction *action) {
		// Centred in the right half: 440 * 3 / 4 - 75 is 255, and 150 pixels more end at 405,
		// which leaves 35 on either side.
		ui::Button *button = dialogue::AddButton(*this, {Width * 3 / 4 - 75, y}, {150, 16}, std::move(text), action);
		button->Appearance.HorizontalAlign = ui::Style::AlignCentre;
		button->Appearance.TextInactive = ui::StyleColour::InformationTitle;
	};
	addHelp(Height - 42, "Publishing Info", new PublishingAction(this));
	addHelp(Height - 22, "Save Uploading Rules", new RulesAction(this));
}

bool ServerSaveActivity::OwnSave() const
{
	return SignedInName() == save.GetUserName();
}

void ServerSaveActivity::CheckName(const std::string &name)
{
	// The save copy keeps the name it came with until ReadFields, so this compares the typed text
	// with the original. For the player's own save "Tower", typing "Tower" gives the modify title,
	// and "Tower 2" the upload title.
	const bool modifying = !name.empty() && name == save.GetName() && OwnSave();
	titleLabel->SetText(modifying ? "Modify simulation properties:" : "Upload new simulation:");
}

void ServerSaveActivity::Save()
{
	if (nameField->GetText().empty()) {
		new ErrorMessage("Error", "You must specify a save name.");
		return;
	}
	// Asked while the copy still holds the original author; ReadFields puts the signed-in player
	// there, after which OwnSave would be true.
	if (!OwnSave() && publishedCheckbox->GetChecked()) {
		class PublishConfirmation : public ConfirmDialogueCallback
		{
		public:
			explicit PublishConfirmation(ServerSaveActivity *dialogue) : dialogue(dialogue) {}
			void ConfirmResult(int result) override
			{
				// Any other answer leaves the dialogue open with its fields as they were.
				if (result != ResultOkay)
					return;
				dialogue->Exit();
				dialogue->UploadSave();
			}

		private:
			ServerSaveActivity *dialogue;
		};
		new ConfirmPrompt("Publish",
		                  "This save was created by " + save.GetUserName() +
		                      ", you're about to publish this under your own name; If you haven't been given "
		                      "permission by the author to do so, please uncheck the publish box, otherwise continue",
		                  new PublishConfirmation(this));
		return;
	}
	Exit();
	UploadSave();
}

void ServerSaveActivity::ReadFields()
{
	save.SetName(nameField->GetText());
	save.SetDescription(descriptionField->GetText());
	save.SetPublished(publishedCheckbox->GetChecked());
	save.SetUserName(SignedInName());
	// A new save: the service gives it its id.
	save.SetID(0);
	if (GameSave *world = save.GetGameSave())
		world->paused = pausedCheckbox->GetChecked();
}

void ServerSaveActivity::UploadSave()
{
	// The fields come first because the author record is built from the save copy. The record thus
	// carries the id 0 that ReadFields sets, while the short form records the id the save came
	// with.
	ReadFields();
	AddAuthorInfo();
	Client &client = Client::Ref();
	if (client.UploadSave(save) != Client::OK) {
		// The last error is kept for each thread, so it is read on the thread that made the call.
		// The callback is not told of a failure.
		new ErrorMessage("Error", "Upload failed with error:\n" + Client::GetThreadLastError());
		return;
	}
	if (callback) {
		// ReadFields cleared the id, so a number other than 0 here was put into the save by the
		// upload. Without a callback a success shows no message.
		new SaveIDMessage(save.GetID());
		// The callback takes a reference it may change, so it gets a copy and the dialogue's save
		// stays as it was.
		SaveInfo uploaded(save);
		callback->SaveUploaded(uploaded);
	}
}

void ServerSaveActivity::AddAuthorInfo()
{
	Json::Value record(Json::objectValue);
	record["type"] = "save";
	record["id"] = save.GetID();
	record["username"] = SignedInName();
	record["title"] = save.GetName();
	record["description"] = save.GetDescription();
	record["published"] = save.GetPublished() ? 1 : 0;
	record["date"] = Json::UInt64(std::time(nullptr));
	Client::Ref().SaveAuthorInfo(record);
	if (GameSave *world = save.GetGameSave())
		world->authors = record;
}

void ServerSaveActivity::OnTick(float)
{
	// The full dialogue has no task and skips this.
	if (saveUploadTask)
		saveUploadTask->Poll();
}

void ServerSaveActivity::NotifyDone(Task *task)
{
	if (task->GetSuccess()) {
		if (callback) {
			SaveInfo uploaded(save);
			callback->SaveUploaded(uploaded);
		}
		Exit();
		return;
	}
	Exit();
	new ErrorMessage("Error", task->GetError());
}

void ServerSaveActivity::ShowPublishingInfo()
{
	new InformationMessage("Publishing Info", PublishingInfoText(), true);
}

void ServerSaveActivity::ShowRules()
{
	new InformationMessage("Save Uploading Rules", UploadRulesText(), true);
}

void ServerSaveActivity::OnDraw()
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	DrawSaveDialogueBox(*canvas, *this, ServerSavePicture(), -10);
	// The limit is 220, so the 440-pixel dialogue gets the dividing line and the 200-pixel window
	// does not.
	if (Size.X > QuickWidth + 20)
		canvas->DrawLine(Position.X + Half - 1, Position.Y, Position.X + Half - 1, Position.Y + Size.Y - 1, 255, 255,
		                 255, 255);
	if (thumbnail)
		DrawFramedThumbnail(*canvas, *thumbnail, Position.X + Half + (Half - thumbnail->Width()) / 2,
		                    Position.Y + thumbnailTop);
}

void ServerSaveActivity::OnResponseReady(RequestResult result, int)
{
	// A result that holds no image leaves the present thumbnail, or none, in place.
	if (std::unique_ptr<PixelImage> image = result.Take<PixelImage>())
		thumbnail = std::move(image);
}

// The error stays on this thread's record, which the task hands to the main thread.
bool SaveUploadTask::Work()
{
	// The upload works on the task's own copy, so the dialogue can go on reading its save on the
	// main thread.
	ReportProgress(-1);
	if (Client::Ref().UploadSave(save) == Client::OK)
		return true;
	ReportError(Client::GetThreadLastError());
	return false;
}
