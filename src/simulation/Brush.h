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
	explicit Brush(ui::Point radius) { SetRadius(radius); }
	virtual ~Brush() = default;

	// Drops the mask; the next use makes it again for the new size.
	virtual void SetRadius(ui::Point newRadius);
	// (Re)allocates the mask for the current size and fills it with the shape.
	virtual void GenerateBitmap();

	ui::Point GetRadius() const { return radius; }
	ui::Point GetSize() const { return size; }
	// Null until generated.
	const unsigned char *Bitmap() const { return bitmap.get(); }

protected:
	std::unique_ptr<unsigned char[]> bitmap;
	ui::Point size;
	ui::Point radius;
};
