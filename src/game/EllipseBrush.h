#pragma once

#include "simulation/Brush.h"

// The round brush: an ellipse filling the rectangle, its top and bottom pixel always set.
class EllipseBrush : public Brush
{
public:
	using Brush::Brush;

protected:
	void FillArea(const MaskArea &area, unsigned char *out) const override;
};
