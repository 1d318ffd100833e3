#pragma once

#include "gui/interface/Panel.h"

namespace ui
{
// A panel whose content scrolls vertically: the wheel throws it with a speed that
// decays, a bar at the right widens while the mouse is over the panel, its handle can be
// dragged, and holding the button on the bar's track pages towards the pressed point.
// ViewOffset.Y is minus the integer part of the scroll position.
class ScrollPanel : public Panel
{
public:
	ScrollPanel(Point position, Point size);

	// -1 at the top (also when there is nothing to scroll), 1 at the bottom, 0 between.
	int GetScrollLimit() const;
	// Scrolls to that distance from the top at once; the next tick clamps it.
	void SetScrollPosition(int y);
	float GetScrollPosition() const { return ScrollPosition; }
	float GetScrollVelocity() const { return ScrollVelocity; }
	int GetMaxScroll() const { return MaxScroll; }
	int GetScrollBarWidth() const { return ScrollBarWidth; }

	void Draw(const Point &screenPosition) override;
	void PanelTick(float dt) override;
	void PanelMouseMoved(int x, int y, int dx, int dy) override;
	void PanelMouseUp(int x, int y, unsigned button) override;
	void PanelMouseDownInside(int x, int y, unsigned button) override;
	void PanelMouseWheelInside(int x, int y, int delta) override;

private:
	struct Handle
	{
		float top;
		float height;
	};
	Handle ScrollHandle() const;
	void ApplyVelocity();
	void AnimateBarWidth();
	void PageTowardsPress();

	// 0..6: the bar's current width.
	int ScrollBarWidth = 0;
	// max(InnerSize.Y - Size.Y, 0), recomputed every tick.
	int MaxScroll = 0;
	// How far the content is scrolled down, in pixels.
	float ScrollPosition = 0;
	// Pixels per tick, from the wheel.
	float ScrollVelocity = 0;
	bool MouseOnHandle = false;
	bool MouseInBarColumn = false;
	bool Dragging = false;
	int DragStartScroll = 0;
	// y of the last press inside the panel.
	int PressY = 0;
	// What a press on the track does: idle, pressed, paging up or down.
	static constexpr int TrackIdle = 0;
	static constexpr int TrackPressed = 100;
	static constexpr int TrackPagingUp = -1;
	static constexpr int TrackPagingDown = 1;
	int TrackPaging = TrackIdle;
};
} // namespace ui
