#pragma once

#include "common/Point.h"

#include <climits>
#include <cstdint>
#include <memory>

// A rectangle of a brush's mask cells: columns left..left+width-1, rows top..top+height-1.
struct MaskArea
{
	int left, top, width, height;

	bool operator==(const MaskArea &) const = default;
};

// The mask a tool paints with: (2 rx + 1) x (2 ry + 1) pixels centred on the point being
// drawn, row by row, nonzero where set. The plain brush is the full square; shapes
// override FillArea. The editing operations of the world only read the mask.
//
// A mask of moderate size is made whole once per radius and kept. Scripts may ask for
// any radius, and a mask of millions of pixels a side would not fit in memory, so a
// larger brush is made piece by piece: each use asks only for the part it needs, which
// is never more than the world holds.
class Brush
{
public:
	// The largest radius whose size, 2 × radius + 1, is still an int.
	static constexpr int MaxRadius = (INT_MAX - 1) / 2;
	// Masks of up to this many cells (16 MB) are kept whole.
	static constexpr std::int64_t largestWholeMask = std::int64_t(4001) * 4001;

	explicit Brush(ui::Point radius) { SetRadius(radius); }
	virtual ~Brush() = default;

	// Limits each axis to 0..MaxRadius and drops the masks; the next use makes them again
	// for the new size.
	virtual void SetRadius(ui::Point newRadius);

	ui::Point GetRadius() const { return radius; }
	ui::Point GetSize() const { return size; }
	// Whether the brush is small enough to keep its whole mask.
	bool KeepsWholeMask() const { return std::int64_t(size.X) * size.Y <= largestWholeMask; }
	// The whole mask, made first when absent; null for a brush too large to keep whole.
	const unsigned char *GetBitmap();
	// The set pixels that lie on the rectangle's border or beside a clear pixel, 255 each:
	// what the cursor shows. Made from the mask when absent; null for a brush too large
	// to keep whole.
	const unsigned char *GetOutline();

	// The cells of `area` (which lies within the mask), row by row into `out`, area.width
	// bytes a row.
	void RenderArea(const MaskArea &area, unsigned char *out);
	// The outline over `area` (area.width bytes a row), for a brush too large to keep
	// whole. It is kept until the area or the radius changes, so a cursor that stays
	// where it is costs nothing each frame.
	const unsigned char *GetOutline(const MaskArea &area);

protected:
	// The shape: writes the cells of `area` into `out`, row by row. The plain brush sets
	// them all.
	virtual void FillArea(const MaskArea &area, unsigned char *out) const;

	MaskArea Whole() const { return {0, 0, size.X, size.Y}; }

	ui::Point size;
	ui::Point radius;

private:
	void MakeOutline(const MaskArea &area);

	std::unique_ptr<unsigned char[]> bitmap;
	// Covers outlineArea: the whole mask, or the last part asked for.
	std::unique_ptr<unsigned char[]> outline;
	MaskArea outlineArea{};
};
