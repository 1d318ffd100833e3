#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/electronics/Electronics.h"

// Instant wire: a whole body is sparked at once. It carries no conduction flag; the spark rules treat it by name.
Element_INST::Element_INST()
{
	Name = "INST";
	Colour = 0x404039;
	MakeElectronic(*this);
	Meltable = 1;
	Properties = TYPE_SOLID | PROP_LIFE_DEC;
	Description = "Instantly conducts, PSCN to charge, NSCN to take.";
}
