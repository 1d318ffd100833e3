#pragma once

#include "common/Colour.h"

// Told the colour the user confirmed in the colour picker, which owns it.
class ColourPickedCallback
{
public:
	virtual ~ColourPickedCallback() = default;
	virtual void ColourPicked(ui::Colour) {}
};
