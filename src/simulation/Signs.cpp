/*
 * Turns a sign's stored text into the text drawn and works out the box around it. GetDisplayText
 * cuts the text, then fills in a readout from the world or unwraps a link through ParseLink.
 * GetLabelBox expects that result, not the stored text, since the width follows what is shown.
 * Nothing is cached, so a readout is computed anew on each call.
 */
#include "simulation/Signs.h"

#include "graphics/Canvas.h"
#include "simulation/Simulation.h"

#include <cctype>
#include <cstdio>
#include <utility>

namespace
{
constexpr double celsiusZero = 273.15;

template<class... Values> std::string Format(const char *format, Values... values)
{
	// Longer output is cut to 63 characters.
	char text[64];
	std::snprintf(text, sizeof(text), format, values...);
	return text;
}

bool IsDigit(char c)
{
	// Without the cast a negative char would be undefined behaviour in isdigit.
	return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Position of the "|" that ends a link's argument, or 0.
int FindLinkBar(const std::string &text)
{
	const std::size_t length = text.size();
	if (length < 3 || text[0] != '{')
		return 0;
	switch (text[1]) {
	case 'b':
		return text[2] == '|' ? 2 : 0;
	case 'c':
	case 't': {
		if (text[2] != ':' || length < 4 || !IsDigit(text[3]))
			return 0;
		std::size_t i = 4;
		while (i < length && IsDigit(text[i]))
			i++;
		return i < length && text[i] == '|' ? int(i) : 0;
	}
	case 's': {
		// The first character of the search is taken whatever it is, so the shortest
		// search link needs five characters before its end.
		if (text[2] != ':' || length < 5)
			return 0;
		// Starting at 4 lets the search itself begin with a bar: "{s:|a|x}" gives 5, not 3.
		const std::size_t bar = text.find('|', 4);
		return bar == std::string::npos ? 0 : int(bar);
	}
	default:
		return 0;
	}
}
} // namespace

Sign::Sign(std::string text, int x, int y, int justification)
    : x(x), y(y), justification(justification), text(std::move(text))
{}

int Sign::ParseLink(const std::string &text, char *letter)
{
	const int bar = FindLinkBar(text);
	if (!bar || text.back() != '}')
		return 0;
	if (letter)
		*letter = text[1];
	return bar;
}

std::string Sign::GetDisplayText(const Simulation &simulation) const
{
	// The cut comes before parsing, so a link longer than this normally loses its closing brace
	// and is shown raw.
	std::string shown = text.substr(0, maxShownLength);
	if (shown.empty() || shown[0] != '{')
		return shown;
	const bool inside = x >= 0 && x < XRES && y >= 0 && y < YRES;
	const int cx = x / CELL, cy = y / CELL;
	if (shown == "{p}")
		return Format("Pressure: %3.2f", inside ? simulation.pressure[cy][cx] : 0.0f);
	if (shown == "{aheat}")
		return Format("%3.2f", inside ? simulation.ambientHeat[cy][cx] - celsiusZero : -celsiusZero);
	if (shown == "{t}") {
		// Energy particles are not in pmap, so a pixel holding only light reads 0.00.
		const auto entry = inside ? simulation.pmap[y][x] : 0;
		if (!entry)
			return "Temp: 0.00";
		return Format("Temp: %4.2f", simulation.parts[SlotOf(entry)].temp - celsiusZero);
	}
	// For "{c:12|Hi}" the bar is at 5 and the size is 9, so 2 characters from 6 remain: "Hi".
	if (const int bar = ParseLink(shown))
		return shown.substr(bar + 1, shown.size() - bar - 2);
	return shown;
}

Sign::Box Sign::GetLabelBox(const std::string &displayText) const
{
	constexpr int padding = 5, height = 15;
	// Labels hang below anchors near the top of the world and above all others.
	constexpr int hangBelowUntil = 19;
	const int width = Canvas::MeasureTextWidth(displayText) + padding;
	int left;
	switch (justification) {
	case Sign::left:
		left = x;
		break;
	case Sign::right:
		left = x - width;
		break;
	default:
		left = x - width / 2;
		break;
	}
	// An anchor at y 18 puts the top at 22, one at y 19 puts it at 1.
	return {left, y < hangBelowUntil ? y + 4 : y - 18, width, height};
}
