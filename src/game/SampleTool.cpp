/*
 * Picks a tool or a colour from the point under the cursor. Draw first serves the colour selector
 * if it is visible; otherwise it goes from map entry to particle to the matching menu tool, which
 * becomes active. Empty points and points outside the world change nothing.
 */
#include "game/SampleTool.h"

#include "game/GameModel.h"
#include "game/Menu.h"
#include "game/ToolIcon.h"
#include "graphics/PixelImage.h"
#include "render/Renderer.h"
#include "simulation/Helpers.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

namespace
{
constexpr unsigned char pipetteGlyph = 0xE6;
// Life tools carry their variant above the low byte of the tool ID, so variant 3 has an ID from
// 768 to 1023, and dividing by 256 gives 3 again.
constexpr int lifeVariantShift = 256;
} // namespace

SampleTool::SampleTool(GameModel *model)
    : Tool(0, "SMPL", "Sample an element on the screen.", 0, 0, 0, "DEFAULT_UI_SAMPLE", &SampleTool::GetIcon),
      model(model)
{}

// A grey frame, the pipette glyph in white, and three drops of blue at its tip.
std::unique_ptr<PixelImage> SampleTool::GetIcon(int, int width, int height)
{
	auto image = FramedToolIcon(width, height);
	image->SetGlyph(width / 2 - 5, height / 2 - 5, pipetteGlyph, 255, 255, 255, 255);
	// The drops sit at fixed pixels whatever the icon size, so the bounds test keeps small images
	// from being written outside.
	for (const ui::Point drop : {ui::Point(10, 9), ui::Point(11, 8), ui::Point(12, 7)})
		if (drop.X < width && drop.Y < height)
			image->At(drop.X, drop.Y) = PixelRGB(100, 180, 255);
	return image;
}

void SampleTool::Draw(Simulation *sim, Brush *, ui::Point position)
{
	if (model->GetColourSelectorVisibility()) {
		const Pixel sampled = model->GetRenderer()->sampledColour;
		// Red is in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0x64B4FF becomes 100, 180,
		// 255.
		model->SetColourSelectorColour(ui::Colour((sampled >> 16) & 0xFF, (sampled >> 8) & 0xFF, sampled & 0xFF, 255));
		return;
	}
	// Must precede the map lookups, which index by this position.
	if (!InWorld(position.X, position.Y))
		return;
	// The photons map has priority, so where both maps have an entry, pmap's is not looked at.
	MapEntry entry = sim->photons[position.Y][position.X];
	if (!entry)
		entry = sim->pmap[position.Y][position.X];
	if (!entry)
		return;
	const Particle &particle = sim->parts[SlotOf(entry)];
	if (particle.type == 0)
		return;
	if (particle.type == PT_LIFE) {
		for (Tool *tool : model->GetMenuList()[GameModel::MenuLife]->GetToolList())
			if (tool->GetToolID() / lifeVariantShift == particle.ctype)
				model->SetActiveTool(0, tool);
		// Returns even when no variant matched, so the active tool then stays as it was.
		return;
	}
	if (Tool *tool = model->GetElementTool(particle.type))
		model->SetActiveTool(0, tool);
}
