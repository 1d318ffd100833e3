#pragma once

#include "common/Point.h"

class Canvas;

// A diagnostic picture over the game screen, switched on by its bit in the controller's
// debug mask. The controller owns every overlay and outlives what they point to.
class DebugInfo
{
public:
	explicit DebugInfo(unsigned int id) : ID(id) {}
	virtual ~DebugInfo() = default;
	// Once a frame while enabled, after the game view has drawn.
	virtual void Draw() {}
	// A key that reached the game screen, with the mouse in window pixels; false swallows it.
	virtual bool KeyPress(int /*key*/, char16_t /*character*/, bool /*shift*/, bool /*ctrl*/, bool /*alt*/,
	                      ui::Point /*mouse*/)
	{
		return true;
	}

	// The overlay's bit in the debug mask.
	const unsigned int ID;

protected:
	// The window manager's drawing surface.
	static Canvas &Surface();
};
