#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/powered/Powered.h"

// Holds one captured particle; its ctype may name the only element it takes.
Element_STOR::Element_STOR()
{
	Name = "STOR";
	Colour = 0x50DFDF;
	MakePoweredDevice(*this);
	HeatConduct = 0;
	Properties = TYPE_SOLID | PROP_NOCTYPEDRAW;
	Description =
	    "Storage. Captures and stores a single particle. Releases when charged with PSCN, also passes to PIPE.";
}
