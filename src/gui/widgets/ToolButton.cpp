#include "gui/widgets/ToolButton.h"

#include "game/Favorite.h"
#include "graphics/Canvas.h"
#include "graphics/FontSymbols.h"

namespace
{
constexpr unsigned LeftMouseButton = 1;
constexpr unsigned MiddleMouseButton = 2;
constexpr unsigned RightMouseButton = 3;
// A tool's short name fits the button only this long; it is cut without "...".
constexpr size_t LabelLength = 7;
// The mark drawn at the top left of a favourite tool's button.
constexpr char FavoriteMark[] = {char(Glyphs::FavouriteMark), 0};

ui::Colour SelectionColour(int state)
{
	switch (state) {
	case ToolButton::LeftSlot:
		return {255, 0, 0, 255};
	case ToolButton::RightSlot:
		return {0, 0, 255, 255};
	case ToolButton::MiddleSlot:
		return {0, 255, 0, 255};
	case ToolButton::ReplaceSlot:
		return {0, 255, 255, 255};
	default:
		return {0, 0, 0, 255};
	}
}

// A light label on dark tools, a dark one on light tools; the eye weighs green most.
bool WantsLightLabel(ui::Colour background)
{
	return 2 * background.Red + 3 * background.Green + background.Blue < 544;
}
} // namespace

ToolButton::ToolButton(ui::Point position, ui::Point size, std::string text, std::string toolIdentifier,
                       std::string toolTip)
    : ui::Button(position, size, std::move(text), std::move(toolTip)), toolIdentifier(std::move(toolIdentifier))
{
	Appearance.BorderInactive = {0, 0, 0, 255};
	Appearance.BorderActive = {255, 0, 0, 255};
	Appearance.BorderFavorite = {255, 255, 0, 255};
	LayOutLabel();
}

void ToolButton::LayOutLabel()
{
	DisplayText = ButtonText.substr(0, LabelLength);
	// A tool's label is cut short plainly, without the ellipsis a button would add.
	Component::LayoutText(DisplayText); // NOLINT(bugprone-parent-virtual-call): skips the ellipsis on purpose
	LaidOut = true;
}

void ToolButton::SetSelectionState(int state)
{
	selectionState = state;
	Appearance.BorderInactive = SelectionColour(state);
}

void ToolButton::Draw(const ui::Point &screenPosition)
{
	if (!LaidOut)
		LayOutLabel();
	Canvas *canvas = GetCanvas();
	if (!canvas)
		return;
	const int x = screenPosition.X;
	const int y = screenPosition.Y;
	const ui::Colour background = Appearance.BackgroundInactive;
	if (const PixelImage *icon = Appearance.GetTexture())
		canvas->DrawImage(*icon, x + 2, y + 2, 255);
	else
		canvas->FillRect(x + 2, y + 2, Size.X - 4, Size.Y - 4, background.Red, background.Green, background.Blue,
		                 background.Alpha);

	const ui::Colour frame =
	    MouseInside && selectionState == NotSelected ? Appearance.BorderActive : Appearance.BorderInactive;
	canvas->DrawRect(x, y, Size.X, Size.Y, frame.Red, frame.Green, frame.Blue, frame.Alpha);

	if (Favorite::Ref().IsFavorite(toolIdentifier)) {
		const ui::Colour mark = Appearance.BorderFavorite;
		canvas->DrawText(x, y, FavoriteMark, mark.Red, mark.Green, mark.Blue, mark.Alpha);
	}

	const int shade = WantsLightLabel(background) ? 255 : 0;
	canvas->DrawText(x + TextPosition.X, y + TextPosition.Y, DisplayText, shade, shade, shade, 255);
}

void ToolButton::OnMouseDownInside(int, int, unsigned)
{
	Pressed = true;
}

void ToolButton::OnMouseUpInside(int, int, unsigned button)
{
	if (!Pressed)
		return;
	Pressed = false;
	switch (button) {
	case LeftMouseButton:
		SetSelectionState(LeftSlot);
		break;
	case RightMouseButton:
		SetSelectionState(RightSlot);
		break;
	case MiddleMouseButton:
		SetSelectionState(MiddleSlot);
		break;
	default:
		break;
	}
	DoAction();
}

void ToolButton::OnMouseUp(int, int, unsigned)
{
	Pressed = false;
}
