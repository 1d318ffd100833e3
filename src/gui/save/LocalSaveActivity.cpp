/*
 * Turns a typed file name into a saved world on disk. The constructor copies the save it is given,
 * and the work goes on that copy: Save checks the name and builds the path, and WriteSaveFile, at
 * once or after a confirmed overwrite, stamps the author record, encodes and writes. An error
 * leaves the dialogue open for another try, while success tells the callback and exits. The
 * thumbnail arrives apart from this, through OnResponseReady.
 */
#include "gui/save/LocalSaveActivity.h"

#include "client/Client.h"
#include "client/SaveFile.h"
#include "client/requestbroker/RequestBroker.h"
#include "graphics/Canvas.h"
#include "graphics/PixelImage.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/DialogueParts.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/interface/Button.h"
#include "gui/interface/Label.h"
#include "gui/interface/Style.h"
#include "gui/interface/Textbox.h"
#include "gui/save/FileSavedCallback.h"
#include "gui/save/SaveDialogueDrawing.h"
#include "gui/save/SavePictures.h"
#include "save/GameSave.h"

#include <ctime>
#include <json/json.h>

namespace
{
// Shared by the path Save builds and the folder WriteSaveFile creates, so that the two agree.
const std::string savesDirectory = "Saves";
constexpr int thumbnailTop = 45;
} // namespace

class LocalSaveActivity::CancelAction : public ui::ButtonAction
{
public:
	explicit CancelAction(LocalSaveActivity *dialogue) : dialogue(dialogue) {}
	void Clicked(ui::Button *) override { dialogue->Exit(); }

private:
	LocalSaveActivity *dialogue;
};

class LocalSaveActivity::SaveAction : public ui::ButtonAction
{
public:
	explicit SaveAction(LocalSaveActivity *dialogue) : dialogue(dialogue) {}
	void Clicked(ui::Button *) override { dialogue->Save(); }

private:
	LocalSaveActivity *dialogue;
};

LocalSaveActivity::LocalSaveActivity(const SaveFile &file, FileSavedCallback *callback)
    : WindowActivity({-1, -1}, {Width, Height}), save(file), callback(callback)
{
	dialogue::AddTitle(*this, "Save to computer:", 16, ui::StyleColour::InformationTitle);

	filenameField = new ui::Textbox({8, 25}, {Width - 16, 16}, save.GetDisplayName(), "[filename]");
	dialogue::AlignLeftMiddle(*filenameField);
	AddComponent(filenameField);
	FocusComponent(filenameField);

	// Cancel covers 145 pixels and the Save button starts at 220 - 76 = 144, so their borders
	// share a column.
	CancelButton = dialogue::AddButton(*this, {0, Height - 16}, {Width - 75, 16}, "Cancel", new CancelAction(this));
	OkayButton = dialogue::AddButton(*this, {Width - 76, Height - 16}, {76, 16}, "Save", new SaveAction(this));
	OkayButton->Appearance.TextInactive = ui::StyleColour::InformationTitle;

	// Without a world no picture is asked for and the dialogue still opens; WriteSaveFile reports
	// the lack.
	if (GameSave *world = save.GetGameSave())
		RequestBroker::Ref().RenderThumbnail(*world, true, false, Width - 16, -1, this);
}

LocalSaveActivity::~LocalSaveActivity()
{
	// A thumbnail still being rendered is thrown away by the broker.
	RequestBroker::Ref().DetachListener(this);
}

void LocalSaveActivity::Save()
{
	const std::string name = filenameField->GetText();
	if (name.empty()) {
		new ErrorMessage("Error", "You must specify a filename.");
		return;
	}
	// The name is used as the player typed it.
	const std::string path = savesDirectory + "/" + name + SaveFileExtension;
	// Both names are set before the overwrite question is answered. A refusal leaves them in the
	// copy, and the next Save replaces them.
	save.SetDisplayName(name);
	save.SetFileName(path);

	if (!Client::FileExists(path)) {
		WriteSaveFile(path);
		return;
	}
	class FileOverwriteConfirmation : public ConfirmDialogueCallback
	{
	public:
		// Keeps its own copy of the path, since the string in Save ends with that call.
		FileOverwriteConfirmation(LocalSaveActivity *dialogue, std::string path)
		    : dialogue(dialogue), path(std::move(path))
		{}
		void ConfirmResult(int result) override
		{
			if (result == ResultOkay)
				dialogue->WriteSaveFile(path);
		}

	private:
		LocalSaveActivity *dialogue;
		std::string path;
	};
	new ConfirmPrompt("Overwrite file", "Are you sure you wish to overwrite\n" + path,
	                  new FileOverwriteConfirmation(this, path));
}

// The file carries who saved it, where and when, after the history of what it grew from.
void LocalSaveActivity::StampAuthors(const std::string &path)
{
	Client &client = Client::Ref();
	Json::Value record(Json::objectValue);
	record["type"] = "localsave";
	record["username"] = client.GetAuthUser().Username;
	record["title"] = path;
	record["date"] = Json::UInt64(std::time(nullptr));
	client.SaveAuthorInfo(record);
	// The world must not be null here; WriteSaveFile has checked it before it calls.
	save.GetGameSave()->authors = record;
}

void LocalSaveActivity::WriteSaveFile(const std::string &path)
{
	GameSave *world = save.GetGameSave();
	if (!world) {
		new ErrorMessage("Error", "Unable to serialize game data.");
		return;
	}
	// An existing folder is fine.
	Client::MakeDirectory(savesDirectory);
	// The record goes into the world before the encoding, because the bytes are made from the
	// world as it stands then.
	StampAuthors(path);
	const std::vector<unsigned char> bytes = world->EncodeToVector();
	if (bytes.empty()) {
		new ErrorMessage("Error", "Unable to serialize game data.");
		return;
	}
	// A failed write leaves the file that was there as it was.
	if (Client::WriteFile(bytes, path) != 0) {
		new ErrorMessage("Error", "Unable to write save file.");
		return;
	}
	// The pointer is to the dialogue's own member, so the callback hears of the file before the
	// exit.
	callback->FileSaved(&save);
	Exit();
}

void LocalSaveActivity::OnDraw()
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	// The box is blackened first; drawn the other way round, it would cover the thumbnail.
	DrawSaveDialogueBox(*canvas, *this, LocalSavePicture(), 0);
	if (thumbnail)
		DrawFramedThumbnail(*canvas, *thumbnail, Position.X + (Size.X - thumbnail->Width()) / 2,
		                    Position.Y + thumbnailTop);
}

void LocalSaveActivity::OnResponseReady(RequestResult result, int)
{
	if (std::unique_ptr<PixelImage> image = result.Take<PixelImage>())
		thumbnail = std::move(image);
}
