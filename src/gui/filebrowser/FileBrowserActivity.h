#pragma once

#include "gui/interface/WindowActivity.h"
#include "tasks/Task.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class FileSelectedCallback;
class LoadFilesTask;
class SaveFile;

namespace ui
{
class Label;
class ProgressBar;
class SaveButton;
class ScrollPanel;
class Textbox;
} // namespace ui

// A small window that finds the save files of one folder by name, shows them as a
// scrolling grid of tiles with thumbnails, and opens, renames or deletes them. The folder
// is listed by a task; the tiles are then made one a tick, so that a large folder never
// stalls the screen, and join the grid together once all are made.
class FileBrowserActivity : public TaskListener, public WindowActivity
{
public:
	static constexpr int Width = 450;
	static constexpr int Height = 300;
	static constexpr int Columns = 4;
	static constexpr int Rows = 3;
	static constexpr int Spacing = 2;

	// Owns the callback, which may be null. Shows itself and lists the whole folder.
	FileBrowserActivity(const std::string &directory, FileSelectedCallback *callback);
	~FileBrowserActivity() override;

	void LoadDirectory(std::string directory, std::string search);
	// Lists the folder anew for the text; while a listing runs, once it has ended.
	void DoSearch(std::string search);
	// Hands a copy of the record to the callback and closes.
	void SelectSave(SaveFile *file);
	void DeleteSave(SaveFile *file);
	void RenameSave(SaveFile *file);

	void NotifyDone(Task *task) override;
	void NotifyProgress(Task *task) override;

	void OnTick(float dt) override;
	void OnDraw() override;
	void OnMouseDown(int x, int y, unsigned button) override;
	void OnTryExit(int reason) override;

	bool IsListing() const { return loadFiles != nullptr; }
	ui::ScrollPanel *GetPanel() const { return itemList; }
	ui::ProgressBar *GetProgressBar() const { return progressBar; }
	ui::Label *GetNoSavesLabel() const { return infoText; }
	ui::Textbox *GetSearchBox() const { return searchBox; }
	const std::vector<ui::SaveButton *> &GetTiles() const { return components; }

	class SearchAction;

private:
	void MakeNextTile();
	void PlaceTiles();
	void RelistWholeFolder();

	std::unique_ptr<LoadFilesTask> loadFiles;
	// The listing that has just ended, deleted once its poll has returned.
	std::unique_ptr<LoadFilesTask> finishedListing;
	std::unique_ptr<FileSelectedCallback> callback;
	ui::ScrollPanel *itemList;
	ui::Label *infoText;
	ui::Textbox *searchBox;
	// Records waiting for a tile; the last is made first.
	std::vector<std::unique_ptr<SaveFile>> files;
	// Tiles in the panel, which owns them.
	std::vector<ui::SaveButton *> components;
	// Tiles made but not yet in the panel.
	std::vector<std::unique_ptr<ui::SaveButton>> componentsQueue;
	// Tiles of the last listing, out of the panel; deleted when the next listing ends, as a
	// listing may start inside one of their own clicks.
	std::vector<std::unique_ptr<ui::SaveButton>> retiredTiles;
	std::string directory;
	// The search text typed while a listing ran, to be listed once it ends.
	std::optional<std::string> pendingSearch;
	ui::ProgressBar *progressBar;
	int totalFiles = 0;
	int buttonXOffset = 0;
	int buttonYOffset = 0;
	int fileX = 0;
	int fileY = 0;
	int buttonWidth;
	int buttonHeight;
};
