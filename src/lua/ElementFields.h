#pragma once

#include "simulation/Properties.h"

#include <cstddef>
#include <span>
#include <string_view>

class Element;
struct lua_State;

// Reading and writing one field of an element record as a script value, by the field's
// kind and byte offset. Both the elements namespace and the older `el` tables go
// through here; they differ only in their names for the fields and in how forgiving
// they are about the value given.
namespace lua
{
// How a written value is taken.
enum class Conversion
{
	// The kind's own type, else the library's "bad argument" error.
	Strict,
	// Whatever the interpreter makes of it: a non-number is 0, a non-text the empty text.
	Loose,
	// As the older API takes it: as Strict, except that nil is 0 or the empty text and
	// integers keep the low 32 bits of the number.
	NilAsZero,
};

struct ElementField
{
	PropertyType kind;
	std::ptrdiff_t offset;
};

// The elements namespace's names for the fields, in the element record's own list
// order, and one of them by name (matched exactly), null when it is not there.
std::span<const PropertyDescriptor> ElementProperties();
const PropertyDescriptor *FindElementProperty(std::string_view name);

// Pushes the field's value: texts as strings, colours and unsigned fields as
// non-negative numbers, a removed field as nil.
void PushElementField(lua_State *L, const Element &element, ElementField field);
// Stores the value at the stack position into the field; a removed field takes nothing.
// Texts are kept for as long as the records that point at them.
void StoreElementField(lua_State *L, int index, Element &element, ElementField field, Conversion conversion);
// The text a write of a text field would store, read by the same rule.
std::string_view TextArgument(lua_State *L, int index, Conversion conversion);
} // namespace lua
