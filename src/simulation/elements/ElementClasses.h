/*
 * Declares the classes of the listed elements, leaving their constructors and routines to be
 * defined elsewhere. The list's fourth field decides how: a Plain entry gets its class generated
 * here, while an Own entry expands to nothing because an included header declares it.
 */
#pragma once

#include "simulation/Simulation.h"
#include "simulation/elements/Element.h"
#include "simulation/elements/ElementList.h"

// Elements marked Own in the list, whose headers declare their classes:
#include "simulation/elements/electronics/CRAY.h"
#include "simulation/elements/electronics/EMP.h"
#include "simulation/elements/electronics/ETRD.h"
#include "simulation/elements/energy/FILT.h"
#include "simulation/elements/energy/NEUT.h"
#include "simulation/elements/energy/PROT.h"
#include "simulation/elements/liquids/SOAP.h"
#include "simulation/elements/machines/PIPE.h"
#include "simulation/elements/machines/PPIP.h"
#include "simulation/elements/metals/HEAC.h"
#include "simulation/elements/special/LOLZ.h"
#include "simulation/elements/special/LOVE.h"
#include "simulation/elements/special/NONE.h"
#include "simulation/elements/stickmen/STKM.h"

// The members every element class has: the constructor that fills its record and its
// two routines (an element defines only those it has).
#define ELEMENT_ROUTINES(className)                                                                                    \
	Element_##className();                                                                                             \
	static int update(Simulation &sim, int i, int x, int y, int surroundSpace, int nt, Particle *parts,                \
	                  ParticleMap &pmap);                                                                              \
	static int graphics(GraphicsContext &gfx, const Particle &cpart, int nx, int ny, int &pixelMode, int &cola,        \
	                    int &colr, int &colg, int &colb, int &firea, int &firer, int &fireg, int &fireb);

// The routines are static so that their addresses fit the record's plain function pointers. One
// that is declared but not defined does no harm while nothing refers to it. The class adds no data
// members, so copying it into an Element loses no field.
#define QZ_DECLARE_Plain(className)                                                                                    \
	class Element_##className : public Element                                                                         \
	{                                                                                                                  \
	public:                                                                                                            \
		ELEMENT_ROUTINES(className)                                                                                    \
	};
// Empty, because a second definition of the same class would not compile.
#define QZ_DECLARE_Own(className)
// Pastes the fourth field onto QZ_DECLARE_, so Plain selects QZ_DECLARE_Plain. A word with no such
// macro fails to compile.
#define QZ_DECLARE_ELEMENT(id, shortName, className, declaration) QZ_DECLARE_##declaration(className)
QZ_ELEMENTS(QZ_DECLARE_ELEMENT)
#undef QZ_DECLARE_ELEMENT
#undef QZ_DECLARE_Own
#undef QZ_DECLARE_Plain
