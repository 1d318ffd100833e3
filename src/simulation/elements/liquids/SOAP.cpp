#include "simulation/elements/liquids/SOAP.h"

#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"

// Soap turns into bubbles under pressure.
Element_SOAP::Element_SOAP()
{
	Name = "SOAP";
	Colour = 0xF5F5DC;
	ShowInMenu(*this, SC_LIQUID);
	MakeLiquid(*this);
	MoveLikeWater(*this);
	Hardness = 20;
	Weight = 35;
	Temperature = 293.15f;
	HeatConduct = 29;
	Properties = TYPE_LIQUID | PROP_NEUTPENETRATE | PROP_LIFE_DEC;
	Description = "Soap. Creates bubbles, washes off deco color, and cures virus.";
}

namespace
{
// A link field may hold anything a save or a script put there.
bool IsSlot(int value)
{
	return unsigned(value) < unsigned(NPART);
}

// Clears `bit` in the ctype of the particle in `slot` when it is soap that has it set.
void DropLink(Particle *parts, int slot, int bit)
{
	if (IsSlot(slot) && parts[slot].type == PT_SOAP && (parts[slot].ctype & bit))
		parts[slot].ctype &= ~bit;
}
} // namespace

void Element_SOAP::Unlink(Simulation &sim, int i)
{
	Particle &soap = sim.parts[i];
	if (soap.ctype & SOAP_FORWARD)
		DropLink(sim.parts, soap.tmp, SOAP_BACKWARD);
	if (soap.ctype & SOAP_BACKWARD)
		DropLink(sim.parts, soap.tmp2, SOAP_FORWARD);
	// The link slots stay as they are; without the bits they mean nothing.
	soap.ctype = 0;
}
