#include "RenderFixture.h"

#include "graphics/ImageFormats.h"
#include "graphics/PixelImage.h"
#include "simulation/Signs.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

// One busy scene drawn in every preset: a pool of water, lava, fire above coal, light
// crossing, walls of several kinds, a stickman and a sign. With QZ_RENDER_PICTURES set to
// a folder, each picture is written there as a PNG to be looked at.
class PresetPicturesTest : public RenderTest
{
protected:
	void BuildScene()
	{
		for (int cx = 10; cx < 110; cx++) {
			sim->wallMap[70][cx] = WL_WALL;
			sim->wallMap[60][cx / 2 + 100] = WL_CNDTW;
		}
		for (int cy = 40; cy < 70; cy++) {
			sim->wallMap[cy][10] = WL_WALL;
			sim->wallMap[cy][109] = WL_EWALL;
			sim->wallMap[cy][120] = WL_GRVTY;
		}
		sim->wallMap[45][30] = WL_STRM;
		sim->velocityX[45][30] = 2;
		for (int y = 250; y < 279; y++)
			for (int x = 44; x < 200; x++)
				Put(PT_WATR, x, y);
		for (int y = 250; y < 279; y++)
			for (int x = 250; x < 320; x++)
				Put(PT_LAVA, x, y);
		for (int y = 260; y < 279; y++)
			for (int x = 340; x < 420; x++)
				Put(PT_COAL, x, y);
		for (int y = 240; y < 258; y++)
			for (int x = 340; x < 420; x += 2)
				Put(PT_FIRE, x, y);
		for (int x = 60; x < 400; x += 7)
			Put(PT_PHOT, x, 200);
		sim->ambientHeatEnabled = 1;
		for (int cy = 40; cy < 60; cy++)
			for (int cx = 20; cx < 50; cx++)
				sim->pressure[cy][cx] = float(cx - 35) / 2;
		stickman = Put(PT_STKM, 220, 230);
		ASSERT_GE(stickman, 0);
		sim->signs.emplace_back("A busy scene", 150, 170, Sign::centre);
		Step(8);
	}

	int stickman = -1;
};

TEST_F(PresetPicturesTest, EveryPresetDrawsTheBusyScene)
{
	const char *folder = std::getenv("QZ_RENDER_PICTURES");
	for (int preset = 0; preset < Renderer::PresetCount; preset++) {
		Refresh();
		BuildScene();
		ASSERT_EQ(Count(PT_STKM), 1);
		const RenderPreset &modes = renderer->presets[preset];
		renderer->SetRenderModes(modes.renderModes);
		renderer->SetDisplayModes(modes.displayModes);
		renderer->SetColourMode(modes.colourMode);
		renderer->ClearAccumulation();
		// The world runs while it is drawn, so that trails and glows build up.
		for (int frame = 0; frame < 4; frame++) {
			Step();
			renderer->ClearTarget();
			renderer->RenderFrame();
			renderer->CompleteFrame();
		}
		// The sign's box is drawn over whatever lies beneath it, in every preset.
		const Sign::Box box = sim->signs[0].GetLabelBox(sim->signs[0].GetDisplayText(*sim));
		EXPECT_EQ(At(box.x, box.y), 0xC0C0C0u) << modes.name;
		EXPECT_NE(At(44, 278), 0u) << modes.name;
		// The stickman's head is an outline in the colour of what it carries, or of its
		// heat; where fire glows, the glow may lie over it.
		const Particle &man = Part(stickman);
		const int nx = int(std::lround(man.x)), ny = int(std::lround(man.y));
		const HeatColour heat = HeatColourOf(man.temp);
		const Pixel head = modes.colourMode == COLOUR_HEAT ? PixelRGB(heat.red, heat.green, heat.blue)
		                                                   : sim->elements[sim->player.element].Colour;
		if (!(renderer->renderMode & FIREMODE)) {
			EXPECT_EQ(At(nx - 2, ny + 2), head) << modes.name;
			EXPECT_EQ(At(nx + 2, ny - 2), head) << modes.name;
		}

		if (folder) {
			const auto frame = renderer->CaptureFrame();
			PixelImage crop(560, 340);
			for (int y = 0; y < crop.Height(); y++)
				for (int x = 0; x < crop.Width(); x++)
					crop.At(x, y) = frame->At(x, y);
			const std::vector<unsigned char> png = ImageToPng(crop);
			std::ofstream(std::string(folder) + "/preset_" + std::to_string(preset) + ".png", std::ios::binary)
			    .write(reinterpret_cast<const char *>(png.data()), std::streamsize(png.size()));
		}
	}
}
