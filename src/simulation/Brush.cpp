/*
 * Makes a brush's mask and outline on demand and caches both until the radius changes. FillArea
 * supplies the cells; RenderArea copies them out of the whole mask, or calls FillArea for just the
 * requested part when the brush is too large to keep one. MakeOutline reads through RenderArea, so
 * both cases share one outline rule.
 */
#include "simulation/Brush.h"

#include <algorithm>
#include <vector>

void Brush::SetRadius(ui::Point newRadius)
{
	radius = {std::clamp(newRadius.X, 0, MaxRadius), std::clamp(newRadius.Y, 0, MaxRadius)};
	size = radius * 2 + ui::Point(1, 1);
	// This frees both buffers, so pointers handed out earlier by GetBitmap or GetOutline dangle.
	bitmap.reset();
	outline.reset();
}

void Brush::FillArea(const MaskArea &area, unsigned char *out) const
{
	std::fill_n(out, std::size_t(area.width) * area.height, 255);
}

const unsigned char *Brush::GetBitmap()
{
	if (!bitmap && KeepsWholeMask()) {
		bitmap = std::make_unique<unsigned char[]>(std::size_t(size.X) * size.Y);
		FillArea(Whole(), bitmap.get());
	}
	return bitmap.get();
}

void Brush::RenderArea(const MaskArea &area, unsigned char *out)
{
	const unsigned char *whole = GetBitmap();
	if (!whole) {
		FillArea(area, out);
		return;
	}
	// Rows are size.X apart in the source but area.width apart in out: with size.X 5, left 1 and
	// top 2, copying starts at cell 11.
	for (int row = 0; row < area.height; row++)
		std::copy_n(whole + std::size_t(area.top + row) * size.X + area.left, area.width,
		            out + std::size_t(row) * area.width);
}

const unsigned char *Brush::GetOutline()
{
	if (!KeepsWholeMask())
		return nullptr;
	// The single buffer may hold a part requested through the other overload.
	if (!outline || !(outlineArea == Whole()))
		MakeOutline(Whole());
	return outline.get();
}

const unsigned char *Brush::GetOutline(const MaskArea &area)
{
	if (!outline || !(outlineArea == area))
		MakeOutline(area);
	return outline.get();
}

// A cell is on the outline when it is set and lies on the mask's border or beside a clear
// cell, so the mask is read one cell beyond the area on each side, where it has cells.
void Brush::MakeOutline(const MaskArea &area)
{
	const int left = std::max(area.left - 1, 0), top = std::max(area.top - 1, 0);
	// Inclusive, unlike left + width: columns 0..2 of a mask 5 wide give right = 3, so
	// around.width is 4.
	const int right = std::min(area.left + area.width, size.X - 1);
	const int bottom = std::min(area.top + area.height, size.Y - 1);
	const MaskArea around{left, top, right - left + 1, bottom - top + 1};
	std::vector<unsigned char> mask(std::size_t(around.width) * around.height);
	RenderArea(around, mask.data());
	auto set = [&](int x, int y) { return mask[std::size_t(y - top) * around.width + (x - left)] != 0; };

	outline = std::make_unique<unsigned char[]>(std::size_t(area.width) * area.height);
	for (int y = area.top; y < area.top + area.height; y++)
		for (int x = area.left; x < area.left + area.width; x++) {
			const bool onBorder = x == 0 || y == 0 || x == size.X - 1 || y == size.Y - 1;
			// Testing onBorder first keeps set() from reading neighbours outside the mask.
			const bool besideClear =
			    !onBorder && (!set(x - 1, y) || !set(x + 1, y) || !set(x, y - 1) || !set(x, y + 1));
			outline[std::size_t(y - area.top) * area.width + (x - area.left)] =
			    set(x, y) && (onBorder || besideClear) ? 255 : 0;
		}
	outlineArea = area;
}
