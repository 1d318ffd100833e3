#pragma once

#include <cstddef>
#include <string>

class Simulation;

// A text label in the world. Its text may be a live readout ("{p}", "{aheat}", "{t}")
// or a link: "{" letter [argument] "|" shown text "}", where the letter is c (save id),
// t (forum thread), b (spark button) or s (search).
class Sign
{
public:
	enum Justification
	{
		left = 0,
		centre = 1,
		right = 2,
		// Boxed like a centred sign, drawn without the pointer to its anchor.
		none = 3,
	};

	struct Box
	{
		int x, y, width, height;
	};

	// At most this many characters of a text are shown.
	static constexpr std::size_t maxShownLength = 255;

	Sign(std::string text, int x, int y, int justification);

	// The text as drawn: readouts filled in, links reduced to their shown text.
	std::string GetDisplayText(const Simulation &simulation) const;
	// Where the label of the given display text sits.
	Box GetLabelBox(const std::string &displayText) const;
	// The offset of the link's "|" (always above 0), or 0 when the text is no link. The
	// letter is stored only on success.
	static int ParseLink(const std::string &text, char *letter = nullptr);

	// World pixel of the anchor.
	int x, y;
	int justification;
	std::string text;
};
