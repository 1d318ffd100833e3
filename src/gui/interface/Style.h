#pragma once

#include "common/Colour.h"

#include <memory>

class PixelImage;

namespace ui
{
// Widths of the four sides of a margin or a border, in pixels.
struct Sides
{
	int Top = 0;
	int Right = 0;
	int Bottom = 0;
	int Left = 0;

	constexpr bool operator==(const Sides &) const = default;
};

// The look of one widget: where its text sits, its colours in each of the four states
// (Inactive is the normal state, Hover the mouse over it, Active pressed or toggled on,
// Disabled), its margin and border widths and its icon. A copy of a style gets its own
// copy of the texture.
class Style
{
public:
	// Alignments.
	static constexpr int AlignTop = 0;
	static constexpr int AlignMiddle = 1;
	static constexpr int AlignBottom = 2;
	static constexpr int AlignLeft = 0;
	static constexpr int AlignCentre = 1;
	static constexpr int AlignRight = 2;

	Style();
	Style(const Style &other);
	Style &operator=(const Style &other);
	~Style();

	int VerticalAlign = AlignMiddle;
	int HorizontalAlign = AlignCentre;

	Colour BackgroundHover{20, 20, 20, 255};
	Colour BackgroundInactive{0, 0, 0, 255};
	Colour BackgroundActive{255, 255, 255, 255};
	Colour BackgroundDisabled{10, 10, 10, 255};

	Colour TextHover{255, 255, 255, 255};
	Colour TextInactive{255, 255, 255, 255};
	Colour TextActive{0, 0, 0, 255};
	Colour TextDisabled{100, 100, 100, 255};

	Colour BorderHover{255, 255, 255, 255};
	Colour BorderInactive{200, 200, 200, 255};
	Colour BorderActive{235, 235, 235, 255};
	// The mark of a favourite tool; only the tool buttons read it, and they set it first.
	Colour BorderFavorite{255, 255, 0, 255};
	Colour BorderDisabled{100, 100, 100, 255};

	Sides Margin{1, 4, 1, 4};
	Sides Border{1, 1, 1, 1};

	// An icon of the font's icon set; 0 for none.
	int Icon = 0;

	// Null when there is none.
	PixelImage *GetTexture() const { return texture.get(); }
	// Keeps a copy of the image (the caller keeps its own); null removes the texture.
	void SetTexture(const PixelImage *image);

private:
	std::unique_ptr<PixelImage> texture;
};

// The toolkit's named colours, shared by the screens.
namespace StyleColour
{
inline constexpr Colour InformationTitle{140, 140, 255, 255};
inline constexpr Colour WarningTitle{255, 216, 32, 255};
inline constexpr Colour ErrorTitle{255, 64, 32, 255};
inline constexpr Colour Highlight{255, 255, 50, 255};
inline constexpr Colour Black{0, 0, 0, 255};
} // namespace StyleColour
} // namespace ui
