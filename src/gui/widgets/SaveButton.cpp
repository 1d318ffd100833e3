/*
 * Lays out and draws one save tile, online or local, and turns mouse input into calls on an owned
 * action. The constructors fix the thumbnail size, from which the broker request, the frame, the
 * vote bar and the history mark are all measured. Tick asks for the picture, OnResponseReady keeps
 * it and Draw puts the frame and labels over it. OnMouseMovedInside notes which label the pointer
 * is on, and both the drawing and the click handling go by those flags.
 */
#include "gui/widgets/SaveButton.h"

#include "client/SaveFile.h"
#include "client/SaveInfo.h"
#include "client/requestbroker/RequestBroker.h"
#include "graphics/Canvas.h"
#include "graphics/PixelImage.h"
#include "gui/interface/ContextMenu.h"
#include "save/GameSave.h"

#include <algorithm>

namespace ui
{
namespace
{
constexpr unsigned leftButton = 1;
constexpr unsigned rightButton = 3;

// Thumbnails are 16:9; the factor is the float nearest 16/9.
constexpr float thumbnailAspect = 1.7777778f;
// Room under the thumbnail for the name and the author.
constexpr int labelsHeight = 25;
// Tiles are drawn a little narrower than the tile's width, leaving room for the vote bar.
constexpr int thumbnailMargin = 8;

// Glyphs of the built-in font.
constexpr int smallDigitOffset = 127; // '0' + 127 is the small 0
constexpr unsigned char bubbleLeft = 187, bubbleMiddle = 188, bubbleRightInner = 185, bubbleRightOuter = 186;
constexpr unsigned char borderOffset = 14; // the border glyphs lie 14 below the background's
const char historyMark[] = "\xA6";
const char privateMarkBack[] = "\xCD";
const char privateMarkFront[] = "\xCE";

// The two menus share the numbers 2 and 3, since a tile holds one menu at a time. A local tile's
// Rename therefore reaches the action as AltClicked and its Delete as AltClicked2.
enum MenuEntry
{
	MenuOpen = 0,
	MenuSelect = 1,
	MenuHistory = 2,
	MenuByThisUser = 3,
	MenuRename = 2,
	MenuDelete = 3,
};
} // namespace

SaveButton::SaveButton(Point position, Point size, std::unique_ptr<SaveInfo> newSave)
    : Component(position, size), save(std::move(newSave))
{
	// Height decides first, and width takes over when the result is too wide. A 100 by 85 tile
	// starts at 60 high and 106 wide; 106 is over the limit of 92, so it ends 92 wide and 51 high.
	thumbHeight = Size.Y - labelsHeight;
	thumbWidth = int(float(thumbHeight) * thumbnailAspect);
	if (thumbWidth > Size.X - thumbnailMargin) {
		thumbWidth = Size.X - thumbnailMargin;
		thumbHeight = int(float(thumbWidth) / thumbnailAspect);
	}
	if (save) {
		SetName(save->GetName());
		SetVotes(save->GetVotesUp(), save->GetVotesDown());
	}
}

SaveButton::SaveButton(Point position, Point size, std::unique_ptr<SaveFile> newFile)
    : SaveButton(position, size, std::unique_ptr<SaveInfo>())
{
	// The save stays null on a local tile, which is how Draw knows to show the plain name without
	// author or votes.
	file = std::move(newFile);
	if (file)
		SetName(file->GetDisplayName());
}

SaveButton::~SaveButton()
{
	// A result still on its way is thrown away by the broker, not handed to a dead tile.
	RequestBroker::Ref().DetachListener(this);
}

void SaveButton::SetName(const std::string &fullName)
{
	name = fullName;
	// The cut is made at the character 22 pixels short of the tile's width, so that the dots still
	// fit. Only the drawn name is shortened.
	if (Canvas::MeasureTextWidth(name) > Size.X)
		name = name.substr(0, size_t(Canvas::CharIndexAtX(name, Size.X - 22))) + "...";
}

void SaveButton::SetVotes(int up, int down)
{
	const std::string difference = std::to_string(up - down);
	voteString.clear();
	// The minus sign has no small form here and is kept as it is: 12 up and 15 down give "-3" with
	// just the 3 shifted.
	for (char c : difference)
		voteString += c == '-' ? c : char(c + smallDigitOffset);
	// The bubble has two glyphs more than the number has characters, so "-3" gets four. The number
	// has at least one character, so the size less one cannot wrap round.
	voteBackground = std::string(1, char(bubbleLeft)) + std::string(difference.size() - 1, char(bubbleMiddle)) +
	                 char(bubbleRightInner) + char(bubbleRightOuter);
	voteBorder = voteBackground;
	for (char &c : voteBorder)
		c = char(c - borderOffset);

	// The bar is 33 pixels a side at most; few votes get taller bars than many would.
	const int most = std::max(up, down);
	// Without votes there is nothing to scale by, and the last branch would divide by zero.
	if (most == 0) {
		voteBarHeightUp = voteBarHeightDown = 0;
	} else if (most > 33) {
		const float scale = float(most) * 0.030303031f;
		// With 66 up and 20 down the scale is 2, giving bars of 32 and 9.
		voteBarHeightUp = int(float(up) / scale) - 1;
		voteBarHeightDown = int(float(down) / scale) - 1;
	} else {
		float scale = 33.0f / float(most);
		// Up to seven votes the bars are shrunk, the more so the fewer there are, so that a
		// handful does not look like a landslide. With 4 up and 1 down the scale 8.25 is divided
		// by 4, giving bars of 7 and 1, where 16 up and 4 down give 32 and 7.
		if (most <= 7)
			scale = scale / float(8 - most);
		voteBarHeightUp = int(float(up) * scale) - 1;
		voteBarHeightDown = int(float(down) * scale) - 1;
	}
}

void SaveButton::AddContextMenu(int menuType)
{
	// An unknown kind returns before the old menu is replaced, so that one stays.
	if (menuType != 0 && menuType != 1)
		return;
	PopupMenu = std::make_unique<ContextMenu>(this);
	if (menuType == 0) {
		PopupMenu->AddItem({MenuOpen, "Open", true});
		PopupMenu->AddItem({MenuSelect, "Select", true});
		PopupMenu->AddItem({MenuHistory, "View History", true});
		PopupMenu->AddItem({MenuByThisUser, "More by this user", true});
	} else {
		PopupMenu->AddItem({MenuOpen, "Open", true});
		PopupMenu->AddItem({MenuRename, "Rename", true});
		PopupMenu->AddItem({MenuDelete, "Delete", true});
	}
}

void SaveButton::SetActionCallback(SaveButtonAction *action)
{
	actionCallback.reset(action);
}

void SaveButton::Tick(float)
{
	if (thumbnail || waitingForThumb)
		return;
	RequestBroker &broker = RequestBroker::Ref();
	// Save data already at hand is rendered; only without it is the picture fetched by ID and
	// version. A tile with neither asks for nothing and looks again on the next tick.
	if (save && save->GetGameSave()) {
		waitingForThumb = true;
		broker.RenderThumbnail(*save->GetGameSave(), thumbWidth, thumbHeight, this);
	} else if (save && save->GetID()) {
		waitingForThumb = true;
		broker.RetrieveThumbnail(save->GetID(), save->GetVersion(), thumbWidth, thumbHeight, this);
	} else if (file && file->GetGameSave()) {
		waitingForThumb = true;
		broker.RenderThumbnail(*file->GetGameSave(), true, false, thumbWidth, thumbHeight, this);
	}
}

void SaveButton::OnResponseReady(RequestResult result, int)
{
	std::unique_ptr<PixelImage> image = result.Take<PixelImage>();
	// An empty result leaves waitingForThumb set, so Tick does not ask again for a picture that
	// failed.
	if (!image)
		return;
	thumbnail = std::move(image);
	waitingForThumb = false;
}

int SaveButton::FrameShift() const
{
	return save && save->GetID() ? 3 : 0;
}

void SaveButton::DrawFrame(Canvas &canvas, int x, int y) const
{
	const int red = isMouseInside ? 210 : 180, green = isMouseInside ? 230 : 180, blue = isMouseInside ? 255 : 180;
	const int frameX = x + (Size.X - thumbWidth) / 2 - FrameShift();
	const int frameY = y + (Size.Y - 21 - thumbHeight) / 2;
	canvas.DrawRect(frameX, frameY, thumbWidth, thumbHeight, red, green, blue, 255);
	// The shift is nonzero in just the case where Draw also calls DrawVoteBar. This box is 7 wide
	// and starts one pixel left of the 5 wide bar, so it outlines the bar.
	if (FrameShift())
		canvas.DrawRect(x + thumbWidth + (Size.X - thumbWidth) / 2 - 4, frameY, 7, thumbHeight, red, green, blue, 255);
}

void SaveButton::DrawVoteBar(Canvas &canvas, int x, int y) const
{
	const int barX = x + thumbWidth + (Size.X - thumbWidth) / 2 - 3;
	const int middle = y + (Size.Y - 20) / 2;
	canvas.FillRect(barX, y + (Size.Y - 20 - thumbHeight) / 2 + 1, 5, (thumbHeight + 1) / 2 - 1, 0, 107, 10, 255);
	canvas.FillRect(barX, middle, 5, thumbHeight / 2 - 1, 107, 10, 0, 255);
	// Both bars start from the middle row: the up votes rise from it, hence the subtracted height,
	// and the down votes hang below it.
	canvas.FillRect(barX + 1, middle - voteBarHeightUp, 3, voteBarHeightUp, 57, 187, 57, 255);
	canvas.FillRect(barX + 1, middle, 3, voteBarHeightDown, 187, 57, 57, 255);
}

void SaveButton::DrawOnlineLabels(Canvas &canvas, int x, int y) const
{
	// The name dims while the pointer is on the author, because a click there goes to the author
	// and not to the save.
	const int nameGrey = isMouseInside && !isMouseInsideAuthor ? 255 : 180;
	canvas.DrawText(x + (Size.X - Canvas::MeasureTextWidth(name)) / 2, y + Size.Y - 21, name, nameGrey, nameGrey,
	                nameGrey, 255);
	const std::string author = save->GetUserName();
	const int authorX = x + (Size.X - Canvas::MeasureTextWidth(author)) / 2;
	if (isMouseInsideAuthor)
		canvas.DrawText(authorX, y + Size.Y - 10, author, 200, 230, 255, 255);
	else
		canvas.DrawText(authorX, y + Size.Y - 10, author, 100, 130, 160, 255);

	if (showVotes) {
		// Subtracting the bubble's own width keeps its right end in place, so longer numbers grow
		// to the left, away from the vote bar.
		const int bubbleX = x + thumbWidth + (Size.X - thumbWidth) / 2 - 7 - Canvas::MeasureTextWidth(voteBackground);
		const int bubbleY = y + thumbHeight + (Size.Y - thumbHeight) / 2 - 23;
		canvas.DrawText(bubbleX, bubbleY, voteBackground, 16, 72, 16, 255);
		canvas.DrawText(bubbleX, bubbleY, voteBorder, 192, 192, 192, 255);
		canvas.DrawText(bubbleX + 3, bubbleY, voteString, 255, 255, 255, 255);
	}
	if (isMouseInsideHistory && showVotes) {
		const int historyY = y + HistoryMarkTop();
		canvas.FillRect(x + 1, historyY + 1, 7, 8, 255, 255, 255, 255);
		canvas.DrawText(x, historyY, historyMark, 200, 100, 80, 255);
	}
	if (!save->GetPublished()) {
		canvas.DrawText(x, y - 2, privateMarkBack, 255, 255, 255, 255);
		canvas.DrawText(x, y - 2, privateMarkFront, 212, 151, 81, 255);
	}
}

void SaveButton::DrawSelectionBox(Canvas &canvas, int x, int y) const
{
	// Cleared first, so that the thumbnail does not show through an unticked box. The tick's
	// square leaves two pixels free on each side.
	canvas.ClearRect(x + Size.X - 20, y + 6, 14, 14);
	canvas.DrawRect(x + Size.X - 20, y + 6, 14, 14, 255, 255, 255, 255);
	if (selected)
		canvas.FillRect(x + Size.X - 18, y + 8, 10, 10, 255, 255, 255, 255);
}

void SaveButton::Draw(const Point &screenPosition)
{
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	const int x = screenPosition.X, y = screenPosition.Y;
	// Painted before everything else, so the tint lies behind the picture and the labels.
	if (selected && selectable)
		canvas->FillRect(x, y, Size.X, Size.Y, 100, 170, 255, 100);

	if (thumbnail) {
		canvas->DrawImage(*thumbnail, x + (Size.X - thumbWidth) / 2 - FrameShift(), y + (Size.Y - 21 - thumbHeight) / 2,
		                  255);
	} else if (file && !file->GetGameSave()) {
		// Tick requests nothing for a file without save data, so no thumbnail will come to replace
		// this message.
		const char *failed = "Error loading save";
		canvas->DrawText(x + (Size.X - Canvas::MeasureTextWidth(failed)) / 2, y + (Size.Y - 28) / 2, failed, 180, 180,
		                 180, 255);
	}

	DrawFrame(*canvas, x, y);
	if (save) {
		if (save->GetID())
			DrawVoteBar(*canvas, x, y);
		DrawOnlineLabels(*canvas, x, y);
	} else {
		const int grey = isMouseInside ? 255 : 180;
		canvas->DrawText(x + (Size.X - Canvas::MeasureTextWidth(name)) / 2, y + Size.Y - 21, name, grey, grey, grey,
		                 255);
	}

	if (isMouseInside && selectable)
		DrawSelectionBox(*canvas, x, y);
}

void SaveButton::OnMouseEnter(int, int)
{
	isMouseInside = true;
}

void SaveButton::OnMouseLeave(int, int)
{
	isMouseInside = false;
	// No more moves arrive once the pointer is outside, so the label flags have to be dropped here
	// too.
	isMouseInsideAuthor = false;
	isMouseInsideHistory = false;
}

int SaveButton::HistoryMarkTop() const
{
	return thumbHeight + (Size.Y - thumbHeight) / 2 - 15;
}

void SaveButton::OnMouseMovedInside(int x, int y, int, int)
{
	// The bottom line counts on a local tile too: the file browser offers to delete the
	// save from there.
	isMouseInsideAuthor = y >= Size.Y - 10;
	const int historyTop = HistoryMarkTop();
	// On a 100 by 85 tile with a thumbnail 51 high the mark's rows are 53 to 62, while the
	// author's line starts at 75. The mark is drawn only under showVotes, so it can be hit only
	// then.
	isMouseInsideHistory = showVotes && y >= historyTop && y < historyTop + 10 && x >= 1 && x <= 8;
}

void SaveButton::OnMouseDownInside(int x, int y, unsigned button)
{
	if (button == rightButton) {
		if (PopupMenu)
			PopupMenu->Show(GetScreenPosition() + Point(x, y));
		return;
	}
	isButtonDown = true;
	// The middle button selects on the press; its release is ignored by OnMouseUpInside.
	if (button != leftButton && selectable) {
		selected = !selected;
		DoSelection();
	}
}

void SaveButton::OnMouseUpInside(int x, int y, unsigned button)
{
	if (button != leftButton)
		return;
	const bool onCheckBox = x >= Size.X - 20 && x < Size.X - 5 && y >= 6 && y <= 20;
	// Tested ahead of the click actions, so a release on the check box changes the selection
	// instead of opening the save.
	if (selectable && onCheckBox) {
		selected = !selected;
		DoSelection();
		return;
	}
	if (!isButtonDown)
		return;
	isButtonDown = false;
	// The history mark wins over the author's line should their zones meet on a low tile.
	if (isMouseInsideHistory)
		DoAltAction();
	else if (isMouseInsideAuthor)
		DoAltAction2();
	else
		DoAction();
}

void SaveButton::OnContextMenuItemSelected(int item)
{
	switch (item) {
	case MenuOpen:
		DoAction();
		break;
	case MenuSelect:
		selected = !selected;
		DoSelection();
		break;
	case MenuHistory:
		DoAltAction();
		break;
	case MenuByThisUser:
		DoAltAction2();
		break;
	default:
		break;
	}
}

void SaveButton::DoAction()
{
	if (actionCallback)
		actionCallback->Clicked(this);
}

void SaveButton::DoAltAction()
{
	if (actionCallback)
		actionCallback->AltClicked(this);
}

void SaveButton::DoAltAction2()
{
	if (actionCallback)
		actionCallback->AltClicked2(this);
}

void SaveButton::DoSelection()
{
	// SetSelected does not pass through here, so a caller using it changes neither the menu's
	// wording nor tells the action.
	if (PopupMenu)
		PopupMenu->SetItem(MenuSelect, selected ? "Deselect" : "Select");
	if (selectable && actionCallback)
		actionCallback->SelectionChanged(this);
}
} // namespace ui
