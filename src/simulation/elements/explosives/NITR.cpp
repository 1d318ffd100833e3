#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Nitroglycerin: ignites at the touch of fire and goes off under pressure by itself.
Element_NITR::Element_NITR()
{
	Name = "NITR";
	Colour = 0x20E010;
	ShowInMenu(*this, SC_EXPLOSIVE);
	MakeLiquid(*this);
	Advection = 0.5f;
	AirDrag = 0.02f;
	AirLoss = 0.92f;
	Loss = 0.97f;
	Gravity = 0.2f;
	Flammable = 1000;
	Explosive = 2;
	Hardness = 3;
	PhotonReflectWavelengths = 0x0007C000;
	Weight = 23;
	HeatConduct = 50;
	HighTemperature = 673.0f;
	HighTemperatureTransition = PT_FIRE;
	Description = "Nitroglycerin. Pressure sensitive explosive. Mix with CLST to make TNT.";
}
