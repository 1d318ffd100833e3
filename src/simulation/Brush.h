#pragma once

#include "common/Point.h"

#include <memory>

// The mask a tool paints with: (2 rx + 1) x (2 ry + 1) pixels centred on the point being
// drawn, row by row, nonzero where set. The plain brush is the full square; shapes
// override GenerateBitmap. The editing operations of the world only read the mask,
// asking for it to be made when it is absent.
class Brush
{
public:
	// Scripts may ask for any radius; beyond this a mask would not fit in memory.
	static constexpr int MaxRadius = 2000;

	explicit Brush(ui::Point radius) { SetRadius(radius); }
	virtual ~Brush() = default;

	// Limits each axis to 0..MaxRadius and drops both masks; the next use makes them
	// again for the new size.
	virtual void SetRadius(ui::Point newRadius);
	// (Re)allocates the mask for the current size and fills it with the shape.
	virtual void GenerateBitmap();

	ui::Point GetRadius() const { return radius; }
	ui::Point GetSize() const { return size; }
	// Null until generated.
	const unsigned char *Bitmap() const { return bitmap.get(); }
	// The mask, made first when absent; null when the shape can make none.
	const unsigned char *GetBitmap();
	// The set pixels that lie on the rectangle's border or beside a clear pixel, 255 each:
	// what the cursor shows. Made from the mask when absent; null without a mask.
	const unsigned char *GetOutline();

protected:
	std::unique_ptr<unsigned char[]> outline;
	std::unique_ptr<unsigned char[]> bitmap;
	ui::Point size;
	ui::Point radius;

private:
	void UpdateOutline();
};
