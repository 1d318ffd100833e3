/*
 * Converts console values from one kind to another. Each conversion switches on the stored kind,
 * reads the field that kind fills and returns a new value, leaving the source unchanged. A pair
 * with no case throws InvalidConversionException, whose message names both kinds through
 * ValueTypeName.
 */
#include "lua/ScriptValue.h"

#include "simulation/Helpers.h"

#include <sstream>

std::string ValueTypeName(ValueType type)
{
	switch (type) {
	case TypeNumber:
		return "Number";
	case TypeFloat:
		return "Float";
	case TypePoint:
		return "Point";
	case TypeString:
		return "String";
	case TypeNull:
		return "Null";
	case TypeFunction:
		return "Function";
	}
	return "Unknown";
}

InvalidConversionException::InvalidConversionException(ValueType from, ValueType to)
    : GeneralException("Invalid conversion from " + ValueTypeName(from) + " to " + ValueTypeName(to))
{}

ScriptNumber ScriptValue::ToNumber() const
{
	switch (type) {
	case TypeNumber:
		return ScriptNumber(number);
	case TypeFloat:
		return ScriptNumber(SaturateToInt(real));
	default:
		throw InvalidConversionException(type, TypeNumber);
	}
}

ScriptFloat ScriptValue::ToFloat() const
{
	switch (type) {
	case TypeFloat:
		return ScriptFloat(real);
	case TypeNumber:
		// A float holds every int exactly only up to 16777216 in magnitude; 16777217 becomes
		// 16777216.
		return ScriptFloat(float(number));
	default:
		throw InvalidConversionException(type, TypeFloat);
	}
}

namespace
{
// An integer, one separator and an integer, as a formatted stream reads them: blanks
// before each are skipped, a sign is allowed, and whatever follows is left alone.
ScriptPoint ParsePoint(const std::string &text)
{
	std::istringstream stream(text);
	int x = 0, y = 0;
	char separator = 0;
	// For "3,4abc" the reads give 3, the comma and 4, leaving "abc" unread; "10.5,3" throws, as
	// the separator read after 10 is a dot. A number too large for an int fails its read and
	// throws too.
	if (!(stream >> x) || !(stream >> separator) || separator != ',' || !(stream >> y))
		throw InvalidConversionException(TypeString, TypePoint);
	return ScriptPoint(x, y);
}
} // namespace

ScriptPoint ScriptValue::ToPoint() const
{
	switch (type) {
	case TypePoint:
		return ScriptPoint(point);
	case TypeString:
		return ParsePoint(text);
	default:
		throw InvalidConversionException(type, TypePoint);
	}
}

ScriptString ScriptValue::ToString() const
{
	switch (type) {
	case TypeNumber:
		return ScriptString(std::to_string(number));
	case TypePoint:
		// ToPoint reads this form back: 5 and -3 give "5,-3".
		return ScriptString(std::to_string(point.X) + "," + std::to_string(point.Y));
	case TypeString:
		return ScriptString(text);
	default:
		throw InvalidConversionException(type, TypeString);
	}
}
