#include "simulation/elements/ElementClasses.h"
#include "simulation/elements/Kinds.h"
#include "simulation/elements/Learning.h"
#include "simulation/elements/UsableElement.h"

// Converts its neighbours into the first element it touches.
Element_CONV::Element_CONV()
{
	Name = "CONV";
	Colour = 0x0AAB0A;
	ShowInMenu(*this, SC_SPECIAL);
	MakeSolid(*this);
	HoldStill(*this);
	Hardness = 1;
	HeatConduct = 251;
	Properties = TYPE_SOLID | PROP_DRAWONCTYPE | PROP_NOCTYPEDRAW;
	Description = "Converter. Converts everything into whatever it first touches.";
	Update = &Element_CONV::update;
}

namespace
{
constexpr int LifeRuleShift = 8; // a learned LIFE keeps its rule above the element byte

// What a converter never learns: cloners, players and other converters.
bool Unlearnable(int type)
{
	return type == PT_CLNE || type == PT_PCLN || type == PT_BCLN || type == PT_PBCN || type == PT_STKM ||
	       type == PT_STKM2 || type == PT_CONV;
}

// The element a converter makes, or 0 when ctype names none it can make. A LIFE with a
// rule past the last one is learned over instead; any lower value, a negative one too,
// goes to the creation as it stands, and the creation decides what it makes of it.
int ConvertsTo(const Simulation &sim, int ctype)
{
	const int element = ctype & 0xFF;
	if (!IsUsableElement(sim, element) || element == PT_CONV)
		return 0;
	if (element == PT_LIFE && (ctype >> LifeRuleShift) >= NGOL)
		return 0;
	return element;
}

// The entry on a pixel that passes the filter, the energy map first; 0 for none.
MapEntry Filtered(const Simulation &sim, int x, int y, int filter)
{
	for (MapEntry entry : {sim.photons[y][x], sim.pmap[y][x]})
		if (entry && (!filter || TypeOf(entry) == filter))
			return entry;
	return 0;
}
} // namespace

int Element_CONV::update(Simulation &sim, int i, int x, int y, int, int, Particle *parts, ParticleMap &)
{
	Particle &self = parts[i];
	const int element = ConvertsTo(sim, self.ctype);
	if (element) {
		const int filter = IsUsableElement(sim, self.tmp) ? self.tmp : 0;
		// Its own pixel too: light resting on the converter is converted.
		for (auto [dx, dy] : Square<1>) {
			const MapEntry entry = Filtered(sim, x + dx, y + dy, filter);
			const int type = TypeOf(entry);
			if (entry && type != PT_CONV && type != PT_DMND && type != element)
				sim.CreateParticle(SlotOf(entry), x + dx, y + dy, element, self.ctype >> LifeRuleShift);
		}
		return 0;
	}
	// Learning, light resting on it included: the last one in scan order wins.
	ForEachTouching(sim, x, y, [&](MapEntry entry) {
		const int type = TypeOf(entry);
		if (Unlearnable(type))
			return;
		self.ctype = type;
		if (type == PT_LIFE)
			self.ctype = int(unsigned(parts[SlotOf(entry)].ctype) << LifeRuleShift) + PT_LIFE;
	});
	return 0;
}
