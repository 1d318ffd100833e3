/*
 * Builds the table through which an element record's fields are reached by name, each entry
 * pairing a name with a value type and a byte offset. The offsets are measured on a temporary
 * default record and hold for every Element, since objects of one class share one layout. The list
 * is built anew on each call and keeps no pointer into the record it was measured on.
 */
#include "simulation/elements/Element.h"

#include "simulation/PixelModes.h"

namespace
{
// The byte position of a field in the record. The record has a virtual destructor, so
// offsetof is not defined for it; the distance within one object is.
template<class Field> std::ptrdiff_t OffsetIn(const Element &record, const Field &field)
{
	// Casting both addresses to char pointers makes the difference count bytes. The field must be
	// a member of this very record: a reference to a copy would give a meaningless distance.
	return reinterpret_cast<const char *>(&field) - reinterpret_cast<const char *>(&record);
}
} // namespace

std::vector<PropertyDescriptor> Element::GetPropertyList()
{
	// Only the positions of its fields matter, not their values.
	const Element e;
	// The offset says nothing of a field's size, so the type has to: HeatConduct is one byte and
	// therefore UChar. Colour and Color share an offset and reach the same field. State has no
	// field behind it, so its 0 is no position to read or write.
	return {
	    {"Name", PropertyType::String, OffsetIn(e, e.Name)},
	    {"Colour", PropertyType::Colour, OffsetIn(e, e.Colour)},
	    {"Color", PropertyType::Colour, OffsetIn(e, e.Colour)},
	    {"MenuVisible", PropertyType::Integer, OffsetIn(e, e.MenuVisible)},
	    {"MenuSection", PropertyType::Integer, OffsetIn(e, e.MenuSection)},
	    {"Advection", PropertyType::Float, OffsetIn(e, e.Advection)},
	    {"AirDrag", PropertyType::Float, OffsetIn(e, e.AirDrag)},
	    {"AirLoss", PropertyType::Float, OffsetIn(e, e.AirLoss)},
	    {"Loss", PropertyType::Float, OffsetIn(e, e.Loss)},
	    {"Collision", PropertyType::Float, OffsetIn(e, e.Collision)},
	    {"Gravity", PropertyType::Float, OffsetIn(e, e.Gravity)},
	    {"Diffusion", PropertyType::Float, OffsetIn(e, e.Diffusion)},
	    {"HotAir", PropertyType::Float, OffsetIn(e, e.HotAir)},
	    {"Falldown", PropertyType::Integer, OffsetIn(e, e.Falldown)},
	    {"Flammable", PropertyType::Integer, OffsetIn(e, e.Flammable)},
	    {"Explosive", PropertyType::Integer, OffsetIn(e, e.Explosive)},
	    {"Meltable", PropertyType::Integer, OffsetIn(e, e.Meltable)},
	    {"Hardness", PropertyType::Integer, OffsetIn(e, e.Hardness)},
	    {"PhotonReflectWavelengths", PropertyType::UInteger, OffsetIn(e, e.PhotonReflectWavelengths)},
	    {"Weight", PropertyType::Integer, OffsetIn(e, e.Weight)},
	    {"Temperature", PropertyType::Float, OffsetIn(e, e.Temperature)},
	    {"HeatConduct", PropertyType::UChar, OffsetIn(e, e.HeatConduct)},
	    {"Description", PropertyType::String, OffsetIn(e, e.Description)},
	    {"State", PropertyType::Removed, 0},
	    {"Properties", PropertyType::Integer, OffsetIn(e, e.Properties)},
	    {"LowPressure", PropertyType::Float, OffsetIn(e, e.LowPressure)},
	    {"LowPressureTransition", PropertyType::Integer, OffsetIn(e, e.LowPressureTransition)},
	    {"HighPressure", PropertyType::Float, OffsetIn(e, e.HighPressure)},
	    {"HighPressureTransition", PropertyType::Integer, OffsetIn(e, e.HighPressureTransition)},
	    {"LowTemperature", PropertyType::Float, OffsetIn(e, e.LowTemperature)},
	    {"LowTemperatureTransition", PropertyType::Integer, OffsetIn(e, e.LowTemperatureTransition)},
	    {"HighTemperature", PropertyType::Float, OffsetIn(e, e.HighTemperature)},
	    {"HighTemperatureTransition", PropertyType::Integer, OffsetIn(e, e.HighTemperatureTransition)},
	};
}
