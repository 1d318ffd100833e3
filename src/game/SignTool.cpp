/*
 * Finds the sign under a click and opens a SignWindow for it, or for a new sign when there is
 * none. The tool itself never changes a sign; that is left to the window.
 */
#include "game/SignTool.h"

#include "game/SignWindow.h"
#include "game/ToolIcon.h"
#include "graphics/PixelImage.h"
#include "simulation/Signs.h"
#include "simulation/Simulation.h"

namespace
{
constexpr unsigned char signBoardGlyph = 0xA1;
constexpr unsigned char signTextGlyph = 0xA0;
} // namespace

SignTool::SignTool(GameModel *model)
    : Tool(0, "SIGN", "Sign. Displays text. Click on a sign to edit it or anywhere else to place a new one.", 0, 0, 0,
           "DEFAULT_UI_SIGN", &SignTool::GetIcon),
      model(model)
{}

std::unique_ptr<PixelImage> SignTool::GetIcon(int, int width, int height)
{
	auto image = FramedToolIcon(width, height);
	// Both glyphs share one origin, and the board goes first so that the white text is blended
	// over it.
	image->SetGlyph(width / 2 - 5, height / 2 - 5, signBoardGlyph, 32, 64, 128, 255);
	image->BlendGlyph(width / 2 - 5, height / 2 - 5, signTextGlyph, 255, 255, 255, 255);
	return image;
}

int SignTool::SignAt(const Simulation &sim, ui::Point position)
{
	for (std::size_t index = 0; index < sim.signs.size(); index++) {
		const Sign &sign = sim.signs[index];
		// The box depends on the text as displayed, so it is worked out afresh for each test. With
		// x 10 and width 20, positions 11 to 29 hit.
		const Sign::Box box = sign.GetLabelBox(sign.GetDisplayText(sim));
		if (box.x < position.X && position.X < box.x + box.width && box.y < position.Y &&
		    position.Y < box.y + box.height)
			return int(index);
	}
	return -1;
}

void SignTool::Click(Simulation *sim, Brush *, ui::Point position)
{
	const int hit = SignAt(*sim, position);
	// A full list stops only new signs; existing ones can still be edited.
	if (hit == -1 && sim->signs.size() >= std::size_t(MAXSIGNS))
		return;
	// The pointer is not kept because the window owns itself.
	new SignWindow(model, sim, hit, position);
}
