#pragma once

#include "gui/interface/Component.h"

#include <exception>
#include <string>
#include <vector>

namespace ui
{
// One marked region of a rich label's shown text: characters Start up to Finish, an
// action letter and the data it acts on.
struct RichTextRegion
{
	int Start = 0;
	// The shown text's length after the region's last character.
	int Finish = 0;
	int Action = 0;
	std::string ActionData;
};

class RichTextParseException : public std::exception
{
public:
	explicit RichTextParseException(std::string message) : Message(std::move(message)) {}
	const char *what() const noexcept override { return Message.c_str(); }

	std::string Message;
};

// A text in one style whose markup marks regions of it: {a:data|text} shows text, and a
// click on it opens data as a link. The markup may come from the online service, so a
// text that does not parse is shown, in red, as the reason it failed, never thrown.
class RichLabel : public Component
{
public:
	// The only action that does anything: open the region's data as a link.
	static constexpr int LinkAction = 'a';
	// How many regions may be open at once.
	static constexpr int MaximumNesting = 256;

	RichLabel(Point position, Point size, std::string markup);

	void Draw(const Point &screenPosition) override;
	void OnMouseDownInside(int x, int y, unsigned button) override;

	virtual void SetText(std::string markup);
	virtual std::string GetDisplayText();
	virtual std::string GetText();
	const std::vector<RichTextRegion> &GetRegions() const { return Regions; }

private:
	void UpdateRichText();
	void Parse();

	// The markup as last given.
	std::string TextSource;
	// The markup without region headers and closing braces.
	std::string DisplayText;
	// In the order the regions closed.
	std::vector<RichTextRegion> Regions;
};
} // namespace ui
