#pragma once

#include "client/requestbroker/RequestListener.h"
#include "gui/interface/Component.h"

#include <memory>
#include <string>

class PixelImage;
class SaveFile;
class SaveInfo;

namespace ui
{
class SaveButton;

// Told of a save tile's clicks; the tile owns it.
class SaveButtonAction
{
public:
	virtual void Clicked(SaveButton * /*sender*/) {}
	// The history mark.
	virtual void AltClicked(SaveButton * /*sender*/) {}
	// The author's name.
	virtual void AltClicked2(SaveButton * /*sender*/) {}
	virtual void SelectionChanged(SaveButton * /*sender*/) {}
	virtual ~SaveButtonAction() = default;
};

// The tile of one save in the save browsers: its thumbnail in a frame and its name, and
// for an online save the author, a vote bar and the vote count, a mark for a private save
// and one for its history. It asks the request broker for its thumbnail on its first
// tick, and may be selectable, with a check box in its corner.
class SaveButton : public Component, public RequestListener
{
public:
	SaveButton(Point position, Point size, std::unique_ptr<SaveInfo> save);
	SaveButton(Point position, Point size, std::unique_ptr<SaveFile> file);
	~SaveButton() override;

	// 0: the menu of an online save, 1: that of a local one; any other kind adds none.
	void AddContextMenu(int menuType);
	// Deletes the previous action; null for none.
	void SetActionCallback(SaveButtonAction *action);

	void OnContextMenuItemSelected(int item) override;
	void Tick(float dt) override;
	void Draw(const Point &screenPosition) override;
	void OnMouseMovedInside(int x, int y, int dx, int dy) override;
	void OnMouseEnter(int x, int y) override;
	void OnMouseLeave(int x, int y) override;
	void OnMouseDownInside(int x, int y, unsigned button) override;
	void OnMouseUpInside(int x, int y, unsigned button) override;
	void OnResponseReady(RequestResult result, int identifier) override;

	virtual void DoAction();
	virtual void DoAltAction();
	virtual void DoAltAction2();
	// Names the menu's selection entry after the state and tells the action.
	virtual void DoSelection();

	SaveInfo *GetSave() const { return save.get(); }
	SaveFile *GetSaveFile() const { return file.get(); }
	bool GetSelected() const { return selected; }
	void SetSelected(bool value) { selected = value; }
	bool GetSelectable() const { return selectable; }
	void SetSelectable(bool value) { selectable = value; }
	void SetShowVotes(bool value) { showVotes = value; }
	bool GetShowVotes() const { return showVotes; }
	// The name as drawn, cut to the tile.
	const std::string &GetDisplayName() const { return name; }
	const std::string &GetVoteText() const { return voteString; }
	const std::string &GetVoteBubble() const { return voteBackground; }
	const std::string &GetVoteBubbleBorder() const { return voteBorder; }
	int GetVotesUpBar() const { return voteBarHeightUp; }
	int GetVotesDownBar() const { return voteBarHeightDown; }
	const PixelImage *GetThumbnail() const { return thumbnail.get(); }
	// The size the thumbnail is asked for: 16:9 under the name lines, narrower than the
	// tile so that it never covers the vote bar or the next tile.
	int ThumbnailWidth() const { return thumbWidth; }
	int ThumbnailHeight() const { return thumbHeight; }

private:
	void SetName(const std::string &fullName);
	void SetVotes(int up, int down);
	// The frame's left edge sits this far left of centre on a tile with a vote bar.
	int FrameShift() const;
	// The history mark's top row, in tile coordinates: beside the foot of the thumbnail,
	// so it moves up with a thumbnail made narrower for its tile. Its hover zone is the
	// ten rows from there.
	int HistoryMarkTop() const;
	void DrawFrame(Canvas &canvas, int x, int y) const;
	void DrawVoteBar(Canvas &canvas, int x, int y) const;
	void DrawOnlineLabels(Canvas &canvas, int x, int y) const;
	void DrawSelectionBox(Canvas &canvas, int x, int y) const;

	std::unique_ptr<SaveFile> file;
	std::unique_ptr<SaveInfo> save;
	std::unique_ptr<PixelImage> thumbnail;
	std::string name;
	// The vote difference in the font's small digits, drawn in a bubble whose background
	// and border are glyph strings of their own.
	std::string voteString;
	std::string voteBackground;
	std::string voteBorder;
	int voteBarHeightUp = 0;
	int voteBarHeightDown = 0;
	int thumbWidth = 0;
	int thumbHeight = 0;
	bool waitingForThumb = false;
	bool isMouseInsideAuthor = false;
	bool isMouseInsideHistory = false;
	bool showVotes = false;
	bool isButtonDown = false;
	bool isMouseInside = false;
	bool selected = false;
	bool selectable = false;
	std::unique_ptr<SaveButtonAction> actionCallback;
};
} // namespace ui
