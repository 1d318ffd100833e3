#pragma once

#include <cstddef>
#include <string>

// How scripts and the property tool read and write a field of a record: by name,
// by the kind of value it holds and by its byte offset in the record.
enum class PropertyType : int
{
	ElementId = 0,
	Colour = 1,
	Integer = 2,
	UInteger = 3,
	Float = 4,
	String = 5,
	UChar = 7,
	// The name is still accepted, but the record has no such field any more.
	Removed = 8,
};

struct PropertyDescriptor
{
	std::string Name;
	PropertyType Type;
	std::ptrdiff_t Offset;
};

// A four-byte field value as the property tool carries it.
union PropertyValue
{
	int Integer;
	unsigned int UInteger;
	float Float;
};
