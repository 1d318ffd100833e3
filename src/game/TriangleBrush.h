#pragma once

#include "simulation/Brush.h"

// A triangle with its apex at the middle of the top row and its base along the bottom.
class TriangleBrush : public Brush
{
public:
	using Brush::Brush;

protected:
	void FillArea(const MaskArea &area, unsigned char *out) const override;
};
