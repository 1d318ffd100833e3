/*
 * Lists the saves of a folder as tiles to open, rename or delete, and narrows the list by a typed
 * search. LoadDirectory starts a task; OnTick polls it, and NotifyDone takes over the files it
 * found. Further ticks turn one file each into a tile held in componentsQueue, and once files is
 * empty PlaceTiles moves the tiles into the panel. A successful rename or a confirmed delete lists
 * the folder again, which restarts this path.
 */
#include "gui/filebrowser/FileBrowserActivity.h"

#include "client/Client.h"
#include "client/SaveFile.h"
#include "graphics/Canvas.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/DialogueParts.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/TextPrompt.h"
#include "gui/filebrowser/FileSelectedCallback.h"
#include "gui/filebrowser/LoadFilesTask.h"
#include "gui/interface/Label.h"
#include "gui/interface/ProgressBar.h"
#include "gui/interface/ScrollPanel.h"
#include "gui/interface/Style.h"
#include "gui/interface/Textbox.h"
#include "gui/widgets/SaveButton.h"

#include <cstdio>

namespace
{
// The tile's menu of a local save: "Open", "Rename", "Delete".
constexpr int localSaveMenu = 1;
constexpr float tileFrameStep = 1.0f;

class SaveSelectedAction : public ui::SaveButtonAction
{
public:
	explicit SaveSelectedAction(FileBrowserActivity *browser) : browser(browser) {}
	void Clicked(ui::SaveButton *sender) override { browser->SelectSave(sender->GetSaveFile()); }
	void AltClicked(ui::SaveButton *sender) override { browser->RenameSave(sender->GetSaveFile()); }
	void AltClicked2(ui::SaveButton *sender) override { browser->DeleteSave(sender->GetSaveFile()); }

private:
	FileBrowserActivity *browser;
};
} // namespace

class FileBrowserActivity::SearchAction : public ui::TextboxAction
{
public:
	explicit SearchAction(FileBrowserActivity *browser) : browser(browser) {}
	void TextChanged(ui::Textbox *sender) override { browser->DoSearch(sender->GetText()); }

private:
	FileBrowserActivity *browser;
};

FileBrowserActivity::FileBrowserActivity(const std::string &directory, FileSelectedCallback *callback)
    : WindowActivity({-1, -1}, {Width, Height}), callback(callback), directory(directory)
{
	dialogue::AddTitle(*this, "Save Browser", 18, ui::StyleColour::WarningTitle);

	searchBox = new ui::Textbox({8, 25}, {Size.X - 16, 16}, "", "[search]");
	dialogue::AlignLeftMiddle(*searchBox);
	searchBox->SetActionCallback(new SearchAction(this));
	AddComponent(searchBox);
	FocusComponent(searchBox);

	itemList = new ui::ScrollPanel({4, 45}, {Size.X - 8, Size.Y - 53});
	itemList->Visible = false;
	AddComponent(itemList);

	progressBar = new ui::ProgressBar({(Size.X - 200) / 2, (Size.Y - 66) / 2 + 45}, {200, 17}, 0, "");
	AddComponent(progressBar);

	infoText = new ui::Label(progressBar->Position, progressBar->Size, "No saves found");
	AddComponent(infoText);

	buttonWidth = itemList->Size.X / Columns - 4;
	buttonHeight = itemList->Size.Y / Rows - 4;

	LoadDirectory(directory, "");
}

// Checking every file of a large folder takes seconds; the game should not wait for it.
FileBrowserActivity::~FileBrowserActivity()
{
	if (loadFiles)
		loadFiles->Abandon();
}

void FileBrowserActivity::LoadDirectory(std::string listedDirectory, std::string search)
{
	for (ui::SaveButton *tile : components) {
		itemList->RemoveChild(tile);
		// A rename or delete gets here from the tile's own callback, so the tile must outlive this
		// call; NotifyDone frees it.
		retiredTiles.emplace_back(tile);
	}
	components.clear();
	componentsQueue.clear();
	files.clear();

	infoText->Visible = false;
	itemList->Visible = false;
	progressBar->Visible = true;
	progressBar->SetProgress(ui::ProgressBar::Indeterminate);
	progressBar->SetStatus("Loading files");

	// One listing at a time: one still running would be of no use any more.
	if (loadFiles)
		loadFiles->Abandon();
	loadFiles = std::make_unique<LoadFilesTask>(std::move(listedDirectory), std::move(search));
	loadFiles->AttachListener(this);
	loadFiles->Start();
}

void FileBrowserActivity::DoSearch(std::string search)
{
	// While a listing runs, only the latest text is kept: typing "a" and then "ab" leads to one
	// further listing, for "ab".
	if (loadFiles)
		pendingSearch = std::move(search);
	else
		LoadDirectory(directory, std::move(search));
}

void FileBrowserActivity::SelectSave(SaveFile *file)
{
	// The callback gets a copy of its own, as the original belongs to the tile.
	if (callback)
		callback->FileSelected(new SaveFile(*file));
	Exit();
}

void FileBrowserActivity::RelistWholeFolder()
{
	// A search still waiting would otherwise replace the full list as soon as that is loaded.
	pendingSearch.reset();
	LoadDirectory(directory, "");
}

void FileBrowserActivity::DeleteSave(SaveFile *file)
{
	const std::string question = "Are you sure you want to delete " + file->GetDisplayName() + SaveFileExtension + "?";
	if (!ConfirmPrompt::Blocking("Delete Save", question, "Confirm"))
		return;
	std::remove(file->GetName().c_str());
	RelistWholeFolder();
}

void FileBrowserActivity::RenameSave(SaveFile *file)
{
	const std::string newName = TextPrompt::Blocking("Rename", "Change save name", file->GetDisplayName(), "", false);
	if (newName.empty()) {
		ErrorMessage::Blocking("Error", "No save name given");
		return;
	}
	// An unchanged name has to be caught here, since the check below would find the save's own
	// file and report an error.
	if (newName == file->GetDisplayName()) {
		RelistWholeFolder();
		return;
	}
	// A name with a slash would move the file out of the folder, and a name that is taken
	// would destroy the other save.
	const std::string newPath = directory + "/" + newName + SaveFileExtension;
	// The tests run from left to right, so the file is renamed only after both checks have passed.
	if (newName.find('/') != std::string::npos || Client::FileExists(newPath) ||
	    std::rename(file->GetName().c_str(), newPath.c_str()) != 0) {
		ErrorMessage::Blocking("Error", "Could not rename file");
		return;
	}
	RelistWholeFolder();
}

void FileBrowserActivity::NotifyDone(Task *)
{
	fileX = 0;
	fileY = 0;
	files = loadFiles->TakeSaveFiles();
	totalFiles = int(files.size());
	// Deleted after its poll has returned.
	finishedListing = std::move(loadFiles);
	if (!files.empty()) {
		itemList->Visible = true;
	} else {
		progressBar->Visible = false;
		infoText->Visible = true;
	}
	retiredTiles.clear();
	// The files just taken are dropped unseen, because LoadDirectory clears them before a tile is
	// made. loadFiles is already empty here, so nothing is abandoned.
	if (pendingSearch) {
		std::string search = std::move(*pendingSearch);
		pendingSearch.reset();
		LoadDirectory(directory, std::move(search));
	}
}

void FileBrowserActivity::NotifyProgress(Task *task)
{
	progressBar->SetProgress(task->GetProgress());
}

void FileBrowserActivity::MakeNextTile()
{
	// Files are taken from the back, so the tiles appear in the reverse of the list's order.
	std::unique_ptr<SaveFile> file = std::move(files.back());
	files.pop_back();
	// The row changes only when another tile needs it, so fileY stays the last row in use and
	// PlaceTiles can size the panel from it.
	if (fileX == Columns) {
		fileX = 0;
		fileY++;
	}
	const ui::Point position{Spacing + buttonXOffset + fileX * (buttonWidth + 2 * Spacing),
	                         Spacing + buttonYOffset + fileY * (buttonHeight + 2 * Spacing)};
	auto tile = std::make_unique<ui::SaveButton>(position, ui::Point{buttonWidth, buttonHeight}, std::move(file));
	tile->AddContextMenu(localSaveMenu);
	// Its first tick asks for its thumbnail.
	tile->Tick(tileFrameStep);
	tile->SetActionCallback(new SaveSelectedAction(this));
	progressBar->SetStatus("Rendering thumbnails");
	// The current file is already off the list: the third of four leaves one, which gives 75, and
	// the last gives 100.
	progressBar->SetProgress(int(float(totalFiles - int(files.size())) / float(totalFiles) * 100.0f));
	componentsQueue.push_back(std::move(tile));
	fileX++;
}

void FileBrowserActivity::PlaceTiles()
{
	// components keeps plain pointers while the panel receives the tiles; the queue is left with
	// null entries, so clearing it deletes no tile.
	for (std::unique_ptr<ui::SaveButton> &tile : componentsQueue) {
		components.push_back(tile.get());
		itemList->AddChild(tile.release());
	}
	componentsQueue.clear();
	itemList->InnerSize.Y = (buttonHeight + 2 * Spacing) * (fileY + 1);
	progressBar->Visible = false;
}

void FileBrowserActivity::OnTick(float)
{
	if (loadFiles)
		loadFiles->Poll();
	// Frees a task that finished in the poll above; at other times there is nothing to free.
	finishedListing.reset();
	// One tile a tick spreads the work over many frames. The tiles are placed on the tick after
	// the last one is made.
	if (!files.empty())
		MakeNextTile();
	else if (!componentsQueue.empty())
		PlaceTiles();
}

void FileBrowserActivity::OnDraw()
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	canvas->ClearRect(Position.X - 2, Position.Y - 2, Size.X + 4, Size.Y + 4);
	canvas->DrawRect(Position.X, Position.Y, Size.X, Size.Y, 255, 255, 255, 255);
}

void FileBrowserActivity::OnMouseDown(int x, int y, unsigned)
{
	// With the left edge at 100 and a width of 200, x from 101 to 299 counts as inside.
	const bool inside = x > Position.X && x < Position.X + Size.X && y > Position.Y && y < Position.Y + Size.Y;
	if (!inside)
		Exit();
}

void FileBrowserActivity::OnTryExit(int)
{
	Exit();
}
