/*
 * Copies a style field by field and gives the copy a texture of its own. The copy constructor
 * starts from the defaults in the header and then runs the assignment, so a new field must be
 * added there too or copies keep its default.
 */
#include "gui/interface/Style.h"

#include "graphics/PixelImage.h"

namespace ui
{
Style::Style() = default;

Style::Style(const Style &other)
{
	*this = other;
}

Style &Style::operator=(const Style &other)
{
	if (this == &other)
		return *this;
	VerticalAlign = other.VerticalAlign;
	HorizontalAlign = other.HorizontalAlign;
	BackgroundHover = other.BackgroundHover;
	BackgroundInactive = other.BackgroundInactive;
	BackgroundActive = other.BackgroundActive;
	BackgroundDisabled = other.BackgroundDisabled;
	TextHover = other.TextHover;
	TextInactive = other.TextInactive;
	TextActive = other.TextActive;
	TextDisabled = other.TextDisabled;
	BorderHover = other.BorderHover;
	BorderInactive = other.BorderInactive;
	BorderActive = other.BorderActive;
	BorderFavorite = other.BorderFavorite;
	BorderDisabled = other.BorderDisabled;
	Margin = other.Margin;
	Border = other.Border;
	Icon = other.Icon;
	SetTexture(other.texture.get());
	return *this;
}

// Defined where PixelImage is complete, because the unique_ptr has to delete it.
Style::~Style() = default;

void Style::SetTexture(const PixelImage *image)
{
	texture = image ? std::make_unique<PixelImage>(*image) : nullptr;
}
} // namespace ui
