#pragma once

#include "common/Point.h"

#include <cstdint>
#include <string>

// The kinds of value of the console's command language. The codes are part of what the
// language shows: conversion errors name them, and word classification answers with them.
enum ValueType : std::int32_t
{
	TypeNumber = 0,
	TypeFloat = 1,
	TypePoint = 2,
	TypeString = 3,
	// An argument the line ended before.
	TypeNull = 4,
	// A command word. No value ever has this kind: the command runs instead.
	TypeFunction = 5,
};

// The one failure the command language reports: its text becomes the console's answer.
class GeneralException
{
public:
	explicit GeneralException(std::string message) : message(std::move(message)) {}
	const std::string &GetMessage() const { return message; }

private:
	std::string message;
};

// A value that cannot become the kind a command needs, e.g. a float where a text is due.
class InvalidConversionException : public GeneralException
{
public:
	InvalidConversionException(ValueType from, ValueType to);
};

// "Number", "Float", ... for a kind code; "Unknown" for any other.
std::string ValueTypeName(ValueType type);

class ScriptNumber;
class ScriptFloat;
class ScriptPoint;
class ScriptString;

// A word of a command line, or a command's result: a kind and what it carries. Points
// and texts are held by value, so copies never share them.
class ScriptValue
{
public:
	// Null.
	ScriptValue() = default;

	ValueType GetType() const { return type; }

	// A float is cut toward zero; NaN gives 0 and floats beyond the int range the
	// nearest int.
	ScriptNumber ToNumber() const;
	ScriptFloat ToFloat() const;
	// A text is read as two integers joined by ",": "10,20", "5,-3", "3,4abc".
	ScriptPoint ToPoint() const;
	// A number in decimal, a point as "x,y"; floats have no text.
	ScriptString ToString() const;

protected:
	explicit ScriptValue(ValueType type) : type(type) {}

	ValueType type = TypeNull;
	// What the kind carries; the fields of the other kinds stay empty.
	int number = 0;
	float real = 0;
	ui::Point point;
	std::string text;
};

class ScriptNumber : public ScriptValue
{
public:
	explicit ScriptNumber(int value) : ScriptValue(TypeNumber) { number = value; }
	int Value() const { return number; }
};

class ScriptFloat : public ScriptValue
{
public:
	explicit ScriptFloat(float value) : ScriptValue(TypeFloat) { real = value; }
	float Value() const { return real; }
};

class ScriptPoint : public ScriptValue
{
public:
	explicit ScriptPoint(ui::Point value) : ScriptValue(TypePoint) { point = value; }
	ScriptPoint(int x, int y) : ScriptPoint(ui::Point(x, y)) {}
	ui::Point Value() const { return point; }
};

class ScriptString : public ScriptValue
{
public:
	explicit ScriptString(std::string value) : ScriptValue(TypeString) { text = std::move(value); }
	std::string Value() const { return text; }
};
