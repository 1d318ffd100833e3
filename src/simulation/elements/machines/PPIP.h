#pragma once

#include "simulation/elements/Element.h"

// A pipe that sparks switch: PSCN on, NSCN off, INST reverse.
class Element_PPIP : public Element
{
public:
	Element_PPIP();

	// Marks the whole connected body of PPIP around (x, y) with the pending trigger of a
	// spark whose source was `sparker`; it acts from the next frame start.
	static void SpreadTrigger(Simulation &sim, int x, int y, int sparker);
};
