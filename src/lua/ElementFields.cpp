/*
 * Moves values between the Lua stack and the fields of an element record, found by byte offset and
 * typed by the field's kind. PushElementField and StoreElementField pair each kind with the same
 * C++ type, so a field is read as it was written. The argument helpers hold the differences
 * between the conversions; a value they refuse leaves by a Lua error before the field is changed.
 */
#include "lua/ElementFields.h"

#include "lua/LuaArguments.h"
#include "lua/ScriptElements.h"
#include "simulation/elements/Element.h"

#include <cstdint>
#include <vector>

namespace
{
// Value must be the member's real type and the offset that of a member of Element. Nothing checks
// this, and a wrong pair would reach into neighbouring fields.
template<class Value> Value &FieldAt(Element &element, std::ptrdiff_t offset)
{
	return *reinterpret_cast<Value *>(reinterpret_cast<char *>(&element) + offset);
}

template<class Value> const Value &FieldAt(const Element &element, std::ptrdiff_t offset)
{
	return *reinterpret_cast<const Value *>(reinterpret_cast<const char *>(&element) + offset);
}

lua_Number NumberArgument(lua_State *L, int index, lua::Conversion conversion)
{
	switch (conversion) {
	case lua::Conversion::Strict:
		return luaL_checknumber(L, index);
	case lua::Conversion::Loose:
		return lua_tonumber(L, index);
	case lua::Conversion::NilAsZero:
		break;
	}
	return lua::OptionalNumber(L, index, 0);
}

int IntArgument(lua_State *L, int index, lua::Conversion conversion)
{
	switch (conversion) {
	case lua::Conversion::Strict:
		return lua::CheckInt(L, index);
	case lua::Conversion::Loose:
		return lua::LooseInt(L, index);
	case lua::Conversion::NilAsZero:
		break;
	}
	// The older API takes the low 32 bits, so that a colour such as 0xFFFF0000 arrives whole.
	return lua::Present(L, index) ? int(lua::CheckUnsigned(L, index)) : 0;
}

uint32_t UnsignedArgument(lua_State *L, int index, lua::Conversion conversion)
{
	// Strict goes straight to the check, which raises the error. Loose asks lua_isnumber first, so
	// the text "12" counts and a table gives 0. NilAsZero only asks whether there is a value, so a
	// table still reaches the check.
	const bool taken = conversion == lua::Conversion::Strict ||
	                   (conversion == lua::Conversion::Loose ? lua_isnumber(L, index) != 0 : lua::Present(L, index));
	return taken ? lua::CheckUnsigned(L, index) : 0;
}
} // namespace

namespace lua
{
std::span<const PropertyDescriptor> ElementProperties()
{
	// Built on the first call and kept until the program ends, so spans and descriptor pointers
	// handed out stay valid.
	static const std::vector<PropertyDescriptor> properties = Element::GetPropertyList();
	return properties;
}

const PropertyDescriptor *FindElementProperty(std::string_view name)
{
	for (const PropertyDescriptor &property : ElementProperties())
		if (property.Name == name)
			return &property;
	return nullptr;
}

void PushElementField(lua_State *L, const Element &element, ElementField field)
{
	switch (field.kind) {
	case PropertyType::ElementId:
	case PropertyType::Integer:
		lua_pushinteger(L, FieldAt<int>(element, field.offset));
		break;
	case PropertyType::Colour:
	case PropertyType::UInteger:
		PushUnsigned(L, FieldAt<uint32_t>(element, field.offset));
		break;
	case PropertyType::Float:
		lua_pushnumber(L, FieldAt<float>(element, field.offset));
		break;
	case PropertyType::String:
		// Lua makes its own copy of the text, and a null pointer is pushed as nil.
		lua_pushstring(L, FieldAt<const char *>(element, field.offset));
		break;
	case PropertyType::UChar:
		lua_pushinteger(L, FieldAt<uint8_t>(element, field.offset));
		break;
	case PropertyType::Removed:
		lua_pushnil(L);
		break;
	}
}

std::string_view TextArgument(lua_State *L, int index, Conversion conversion)
{
	size_t length = 0;
	const char *text = nullptr;
	// Nil under NilAsZero takes the second path, where lua_tolstring returns null and the result
	// is an empty view.
	if (conversion == Conversion::Strict || (conversion == Conversion::NilAsZero && Present(L, index)))
		text = luaL_checklstring(L, index, &length);
	else
		text = lua_tolstring(L, index, &length);
	// The view points into Lua's own string and holds only while that value is alive, so
	// StoreElementField passes it to KeepElementText before storing a pointer.
	return text ? std::string_view(text, length) : std::string_view();
}

void StoreElementField(lua_State *L, int index, Element &element, ElementField field, Conversion conversion)
{
	switch (field.kind) {
	case PropertyType::ElementId:
	case PropertyType::Integer:
		FieldAt<int>(element, field.offset) = IntArgument(L, index, conversion);
		break;
	case PropertyType::Colour:
	case PropertyType::UInteger:
		FieldAt<uint32_t>(element, field.offset) = UnsignedArgument(L, index, conversion);
		break;
	case PropertyType::Float:
		FieldAt<float>(element, field.offset) = float(NumberArgument(L, index, conversion));
		break;
	case PropertyType::String:
		FieldAt<const char *>(element, field.offset) = KeepElementText(TextArgument(L, index, conversion));
		break;
	case PropertyType::UChar:
		// Only the low eight bits are kept: 300 is stored as 44.
		FieldAt<uint8_t>(element, field.offset) = uint8_t(IntArgument(L, index, conversion));
		break;
	case PropertyType::Removed:
		break;
	}
}
} // namespace lua
