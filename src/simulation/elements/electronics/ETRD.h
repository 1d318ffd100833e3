#pragma once

#include "simulation/elements/Element.h"

// An electrode. A spark in it throws a plasma arc to the nearest idle electrode.
class Element_ETRD : public Element
{
public:
	Element_ETRD();

	// The slot of the nearest other ETRD particle with life 0 (by the sum of the x and y
	// distances), or -1 when there is none within reach.
	static int NearestIdleElectrode(Simulation &sim, int i);
};
