// How the preview window draws itself: the picture, its frame, the vote bars, the lines
// between comments and the box shown while an asked-for save is still on its way.
#include "gui/preview/PreviewView.h"

#include "graphics/Canvas.h"
#include "gui/interface/Label.h"
#include "gui/interface/ScrollPanel.h"
#include "gui/interface/Style.h"
#include "gui/preview/PreviewController.h"
#include "gui/preview/VoteBars.h"

namespace
{
constexpr int W = PreviewView::Width;
constexpr int H = PreviewView::Height;
} // namespace

void PreviewView::OnDraw()
{
	Canvas &canvas = *GetCanvas();
	const int x = Position.X, y = Position.Y;
	canvas.ClearRect(x - 2, y - 2, W + 4, H + 4);
	if (thumbnail)
		canvas.DrawImage(*thumbnail, x + (ThumbnailWidth - thumbnail->Width()) / 2 + 1,
		                 y + (ThumbnailHeight - thumbnail->Height()) / 2 + 1, 255);
	canvas.DrawRect(x, y, ThumbnailWidth + 1, ThumbnailHeight + 1, 255, 255, 255, 100);
	canvas.DrawLine(x + ThumbnailWidth, y + 1, x + ThumbnailWidth, y + H - 2, 200, 200, 200, 255);
	DrawVoteBars();
}

// Green over red at the right end of the line below the picture, each as long as its
// share of the larger count.
void PreviewView::DrawVoteBars()
{
	if (!votesUp && !votesDown)
		return;
	Canvas &canvas = *GetCanvas();
	const int x = Position.X, y = Position.Y;
	const VoteBars bars = ScaleVoteBars(votesUp, votesDown);
	canvas.FillRect(x + 745, y + 453, 53, 7, 0, 107, 10, 255);
	canvas.FillRect(x + 745, y + 459, 53, 7, 107, 10, 0, 255);
	canvas.DrawRect(x + 745, y + 453, 53, 7, 128, 128, 128, 255);
	canvas.DrawRect(x + 745, y + 459, 53, 7, 128, 128, 128, 255);
	canvas.FillRect(x + VoteBarsRight - bars.up, y + 455, bars.up, 3, 57, 187, 57, 255);
	canvas.FillRect(x + VoteBarsRight - bars.down, y + 461, bars.down, 3, 187, 57, 57, 255);
}

void PreviewView::DispatchDraw()
{
	ui::Window::DispatchDraw();
	DrawCommentSeparators();
	if (controller && controller->GetDoOpen())
		DrawLoadingBox();
	GetCanvas()->DrawRect(Position.X, Position.Y, W, H, 255, 255, 255, 255);
}

// Under each comment, where it lies inside the visible part of the list.
void PreviewView::DrawCommentSeparators()
{
	Canvas &canvas = *GetCanvas();
	for (const ui::Label *text : commentTextComponents) {
		const int bottom = text->Position.Y + commentsPanel->ViewOffset.Y + text->Size.Y;
		if (bottom + 4 > 0 && bottom + 4 < H - commentBoxHeight)
			canvas.DrawLine(Position.X + CommentsLeft, Position.Y + bottom + 4, Position.X + W - 2,
			                Position.Y + bottom + 4, 255, 255, 255, 100);
	}
}

void PreviewView::DrawLoadingBox()
{
	Canvas &canvas = *GetCanvas();
	const int centreX = Position.X + W / 2, centreY = Position.Y + H / 2;
	const std::string text = "Loading save...";
	canvas.FillRect(centreX - 101, centreY - 26, 202, 52, 0, 0, 0, 210);
	canvas.DrawRect(centreX - 100, centreY - 25, 200, 50, 255, 255, 255, 180);
	const ui::Colour title = ui::StyleColour::InformationTitle;
	canvas.DrawText(centreX - Canvas::MeasureTextWidth(text) / 2, centreY - 5, text, title.Red, title.Green, title.Blue,
	                255);
}
