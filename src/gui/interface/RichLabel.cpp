#include "gui/interface/RichLabel.h"

#include "graphics/Canvas.h"
#include "gui/interface/Host.h"
#include "gui/interface/WindowManager.h"

namespace ui
{
namespace
{
// The font's escape for red, then its letter.
constexpr char colourEscape = 0x08;
constexpr char redLetter = 'r';
} // namespace

RichLabel::RichLabel(Point position, Point size, std::string markup)
    : Component(position, size), TextSource(std::move(markup))
{
	UpdateRichText();
}

void RichLabel::SetText(std::string markup)
{
	TextSource = std::move(markup);
	UpdateRichText();
}

std::string RichLabel::GetDisplayText()
{
	return DisplayText;
}

std::string RichLabel::GetText()
{
	return TextSource;
}

// Markup: outside a header every character but '{' and '}' is shown. '{' opens a
// region; the next character is its action letter, then ':' and the region's data up to
// '|', after which the shown characters belong to the region until its '}'. The data
// may hold any character but '|'; there is no escape.
void RichLabel::Parse()
{
	enum class State
	{
		Display,
		Letter,
		Colon,
		Data
	};
	// Each open region keeps the data of its own header, so a link around another link
	// still opens its own target.
	std::vector<RichTextRegion> open;
	std::string shown;
	State state = State::Display;
	for (char character : TextSource) {
		if (character == '\0')
			break;
		switch (state) {
		case State::Display:
			if (character == '{') {
				if (int(open.size()) == MaximumNesting)
					throw RichTextParseException("Too many nested regions");
				open.push_back(RichTextRegion{int(shown.size()), int(shown.size()), 0, ""});
				state = State::Letter;
			} else if (character == '}') {
				if (open.empty())
					throw RichTextParseException("Unexpected '}'");
				Regions.push_back(std::move(open.back()));
				open.pop_back();
			} else {
				shown.push_back(character);
				// Only the innermost open region grows.
				if (!open.empty())
					open.back().Finish = int(shown.size());
			}
			break;
		case State::Letter:
			open.back().Action = static_cast<unsigned char>(character);
			state = State::Colon;
			break;
		case State::Colon:
			if (character != ':')
				throw RichTextParseException("Expected ':'");
			state = State::Data;
			break;
		case State::Data:
			if (character == '|')
				state = State::Display;
			else
				open.back().ActionData.push_back(character);
			break;
		}
	}
	if (!open.empty())
		throw RichTextParseException("Unclosed region");
	DisplayText = std::move(shown);
}

void RichLabel::UpdateRichText()
{
	Regions.clear();
	DisplayText.clear();
	try {
		Parse();
	} catch (const RichTextParseException &error) {
		DisplayText = std::string{colourEscape, redLetter} + "[Parse exception: " + error.Message + "]";
		Regions.clear();
	}
	LayoutText(DisplayText);
}

void RichLabel::Draw(const Point &screenPosition)
{
	const Colour &colour = Appearance.TextInactive;
	GetCanvas()->DrawText(screenPosition.X + TextPosition.X, screenPosition.Y + TextPosition.Y, DisplayText, colour.Red,
	                      colour.Green, colour.Blue, 255);
}

// A click on a link's text, or on the character just after it, opens the link.
void RichLabel::OnMouseDownInside(int x, int y, unsigned)
{
	const int index = Canvas::CharIndexAtPoint(DisplayText, x - TextPosition.X, y - TextPosition.Y);
	for (const RichTextRegion &region : Regions)
		if (region.Action == LinkAction && region.Start <= index && index <= region.Finish)
			WindowManager::Instance().GetHost().OpenLink(region.ActionData);
}
} // namespace ui
