#pragma once

#include "simulation/elements/Element.h"

// Pieces of an element record that many elements share, whatever their family: where
// the element sits in the menu, what state of matter it is, and how it rides the air
// and falls. A constructor calls the ones that fit and then sets what is its own.

// Shown in the menu, in the given section.
inline void ShowInMenu(Element &e, int section)
{
	e.Enabled = 1;
	e.MenuVisible = 1;
	e.MenuSection = section;
}

// Most solids weigh 100, more than any powder or liquid, and are made at room
// temperature.
inline void MakeSolid(Element &e)
{
	e.Properties = TYPE_SOLID;
	e.Weight = 100;
	e.Temperature = R_TEMP + 273.15f;
}

// Liquids flow sideways and level out.
inline void MakeLiquid(Element &e)
{
	e.Properties = TYPE_LIQUID;
	e.Falldown = 2;
	e.Temperature = R_TEMP + 273.15f;
}

// Gases are the lightest of all, so nearly everything sinks through them.
inline void MakeGas(Element &e)
{
	e.Properties = TYPE_GAS;
	e.Weight = 1;
	e.Temperature = R_TEMP + 273.15f;
}

// Loose grains that fall and pile up, outside the powders menu.
inline void MakeGrains(Element &e)
{
	e.Properties = TYPE_PART;
	e.Falldown = 1;
	e.Temperature = R_TEMP + 273.15f;
}

// Stays where it is drawn: it keeps no velocity, and airLoss is how much of the air's
// speed its cell keeps (1 for elements that leave the air alone).
inline void HoldStill(Element &e, float airLoss = 0.90f)
{
	e.Loss = 0.0f;
	e.AirLoss = airLoss;
}

// Heavy grains: stone, sand, salt and their kin sink fast and bounce a little.
inline void MoveLikeSand(Element &e)
{
	e.Advection = 0.4f;
	e.AirDrag = 0.04f;
	e.AirLoss = 0.94f;
	e.Loss = 0.95f;
	e.Collision = -0.1f;
	e.Gravity = 0.3f;
}

// Runny liquids: water and everything that pours like it.
inline void MoveLikeWater(Element &e)
{
	e.Advection = 0.6f;
	e.AirDrag = 0.01f;
	e.AirLoss = 0.98f;
	e.Loss = 0.95f;
	e.Collision = 0.0f;
	e.Gravity = 0.1f;
}

// Thick, slow liquids: molten rock and metal, and what is as sluggish.
inline void MoveLikeMolten(Element &e)
{
	e.Advection = 0.3f;
	e.AirDrag = 0.02f;
	e.AirLoss = 0.95f;
	e.Loss = 0.80f;
	e.Collision = 0.0f;
	e.Gravity = 0.15f;
}

// Gases that drift with the air and spread by themselves.
inline void MoveLikeGas(Element &e)
{
	e.Advection = 1.0f;
	e.AirDrag = 0.01f;
	e.AirLoss = 0.99f;
	e.Loss = 0.30f;
	e.Collision = -0.1f;
	e.Gravity = 0.0f;
	e.Diffusion = 0.75f;
}

// Flames and smoke: carried by the air and rising.
inline void MoveLikeFlame(Element &e)
{
	e.Advection = 0.9f;
	e.AirDrag = 0.04f;
	e.AirLoss = 0.97f;
	e.Loss = 0.20f;
	e.Collision = 0.0f;
	e.Gravity = -0.1f;
}
