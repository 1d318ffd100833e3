/*
 * Keeps a scroll position for the panel's content and mirrors it, negated and in whole pixels,
 * into ViewOffset.Y, which shifts the children. The wheel changes the speed, dragging writes the
 * position at once, and a press on the track moves it tick by tick. None of these checks the
 * range; ApplyVelocity, run every tick, clamps the result.
 */
#include "gui/interface/ScrollPanel.h"

#include "graphics/Canvas.h"

#include <algorithm>

namespace ui
{
namespace
{
constexpr int FullBarWidth = 6;
// Each tick the wheel's throw keeps this much of its speed, and stops below half a pixel.
constexpr float VelocityDecay = 0.98f;
constexpr float VelocityCutoff = 0.5f;
// One wheel step throws the content this many pixels a tick.
constexpr float WheelThrow = 2.0f;
// Holding the button on the track pages by a tenth of the handle a tick.
constexpr float PagingFraction = 0.1f;
} // namespace

ScrollPanel::ScrollPanel(Point position, Point size) : Panel(position, size) {}

int ScrollPanel::GetScrollLimit() const
{
	// With MaxScroll 0 both tests would match, so the top is tested first.
	if (ViewOffset.Y == 0)
		return -1;
	if (ViewOffset.Y == -MaxScroll)
		return 1;
	return 0;
}

void ScrollPanel::SetScrollPosition(int y)
{
	ScrollPosition = float(y);
	ViewOffset.Y = -y;
}

ScrollPanel::Handle ScrollPanel::ScrollHandle() const
{
	// The handle takes the same share of the bar as the panel does of the content: 100 pixels
	// showing 400 give a height of 25, and scrolled 150 of 300 the top is 75 * 0.5 = 37.5. Callers
	// first rule out an InnerSize.Y of 0, which would divide by zero here.
	const float height = float(Size.Y) / float(InnerSize.Y) * float(Size.Y);
	const float top = ViewOffset.Y < 0 ? (float(Size.Y) - height) * (ScrollPosition / float(MaxScroll)) : 0.0f;
	return {top, height};
}

void ScrollPanel::PanelTick(float)
{
	// Runs first because it refreshes MaxScroll, by which ScrollHandle divides when paging.
	ApplyVelocity();
	AnimateBarWidth();
	PageTowardsPress();
}

void ScrollPanel::ApplyVelocity()
{
	if (-VelocityCutoff < ScrollVelocity && ScrollVelocity < VelocityCutoff)
		ScrollVelocity = 0;
	MaxScroll = std::max(InnerSize.Y - Size.Y, 0);
	const float old = ScrollPosition;
	const float next = ScrollPosition + ScrollVelocity;
	ScrollVelocity *= VelocityDecay;
	ScrollPosition = next;
	// The view follows whole pixels only.
	const bool movedAPixel = int(next) != int(old);
	if (next < 0) {
		ScrollPosition = 0;
		ScrollVelocity = 0;
		ViewOffset.Y = 0;
	} else if (next > float(MaxScroll)) {
		ScrollPosition = float(MaxScroll);
		ViewOffset.Y = -MaxScroll;
		if (movedAPixel)
			ScrollVelocity = 0;
	} else if (movedAPixel) {
		ViewOffset.Y = -int(next);
	}
}

void ScrollPanel::AnimateBarWidth()
{
	if (MouseInside) {
		if (ScrollBarWidth < FullBarWidth)
			ScrollBarWidth++;
	} else if (ScrollBarWidth > 0 && !Dragging) {
		ScrollBarWidth--;
	}
}

void ScrollPanel::PageTowardsPress()
{
	if (!MouseInBarColumn || TrackPaging == TrackIdle || Dragging || InnerSize.Y <= 0)
		return;
	// The handle is measured anew each tick, so paging ends once it covers PressY.
	const Handle handle = ScrollHandle();
	float step = 0;
	if (handle.top >= float(PressY)) {
		TrackPaging = TrackPagingUp;
		step = -PagingFraction * handle.height;
	} else if (float(PressY) >= handle.top + handle.height) {
		TrackPaging = TrackPagingDown;
		step = PagingFraction * handle.height;
	} else {
		TrackPaging = TrackIdle;
	}
	ScrollPosition += step;
	ViewOffset.Y = int(float(ViewOffset.Y) - step);
}

void ScrollPanel::PanelMouseWheelInside(int, int, int delta)
{
	if (delta != 0)
		ScrollVelocity -= WheelThrow * float(delta);
}

void ScrollPanel::PanelMouseMoved(int x, int y, int, int)
{
	if (MaxScroll <= 0 || InnerSize.Y <= 0)
		return;
	const Handle handle = ScrollHandle();
	// Mouse travel is scaled by content over panel height: 10 pixels down in a 100-pixel panel
	// with 400 pixels of content scroll 40 further than DragStartScroll.
	if (Dragging) {
		// Left of the panel the drag lets go of the content, which springs back.
		const int scroll = x > 0 ? int(float(y - PressY) / float(Size.Y) * float(InnerSize.Y) + float(DragStartScroll))
		                         : DragStartScroll;
		ViewOffset.Y = -scroll;
		ScrollPosition = float(scroll);
	}
	if (Size.X - ScrollBarWidth < x && x < Size.X) {
		MouseInBarColumn = true;
		if (handle.top < float(y) && float(y) < handle.top + handle.height)
			MouseOnHandle = true;
	} else {
		MouseOnHandle = false;
	}
}

void ScrollPanel::PanelMouseDownInside(int, int y, unsigned)
{
	if (MouseOnHandle) {
		Dragging = true;
		DragStartScroll = int(ScrollPosition);
	}
	// Serves as the drag's origin and as the paging target; Dragging keeps a press on the handle
	// from paging.
	PressY = y;
	TrackPaging = TrackPressed;
}

void ScrollPanel::PanelMouseUp(int, int, unsigned)
{
	Dragging = false;
	MouseInBarColumn = false;
	TrackPaging = TrackIdle;
}

void ScrollPanel::Draw(const Point &screenPosition)
{
	// The children are drawn first so that the bar lies over them.
	Panel::Draw(screenPosition);
	Canvas *canvas = GetCanvas();
	if (!canvas || MaxScroll < 1 || InnerSize.Y < 1)
		return;
	const Handle handle = ScrollHandle();
	const int barX = screenPosition.X + Size.X - ScrollBarWidth;
	canvas->FillRect(barX, screenPosition.Y, ScrollBarWidth, Size.Y, 125, 125, 125, 100);
	canvas->FillRect(barX, int(float(screenPosition.Y) + handle.top), ScrollBarWidth, int(handle.height + 1), 255, 255,
	                 255, 255);
}
} // namespace ui
