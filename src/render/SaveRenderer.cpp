#include "render/SaveRenderer.h"

#include "graphics/Canvas.h"
#include "graphics/PixelImage.h"
#include "render/Renderer.h"
#include "save/GameSave.h"
#include "simulation/Simulation.h"

#include <algorithm>
#include <exception>
#include <vector>

namespace
{
// Fire is built up over this many passes before the picture, so that flames and glows
// show in a still image.
constexpr int fireWarmUpPasses = 15;

constexpr int errorImageSide = 64;
} // namespace

SaveRenderer::SaveRenderer()
    : canvas(std::make_unique<Canvas>()), simulation(std::make_unique<Simulation>()),
      renderer(std::make_unique<Renderer>(canvas.get(), simulation.get()))
{
	renderer->decorations = 1;
	renderer->blackDecorationsOnly = true;
}

SaveRenderer::~SaveRenderer() = default;

std::unique_ptr<PixelImage> SaveRenderer::RenderSave(GameSave *save, bool decorations, bool fire)
{
	const std::lock_guard<std::mutex> hold(renderLock);
	if (!save)
		return nullptr;
	const int width = save->widthCells * CELL;
	const int height = save->heightCells * CELL;
	const bool encodedOnly = save->IsEncodedOnly();

	canvas->BeginDrawing();
	canvas->Clear();
	simulation->Clear();
	std::unique_ptr<PixelImage> image;
	if (simulation->LoadSave(save, true) == 0) {
		// Without decorations, only near-black ones are drawn.
		renderer->decorations = 1;
		renderer->blackDecorationsOnly = !decorations;
		renderer->ClearAccumulation();
		if (fire)
			WarmUpFire();
		renderer->RenderFrame();
		renderer->CompleteFrame();
		image = CutOut(width, height);
	}
	if (encodedOnly)
		save->DropDecodedData();
	canvas->EndDrawing();
	return image;
}

void SaveRenderer::WarmUpFire()
{
	for (int pass = 0; pass < fireWarmUpPasses; pass++) {
		renderer->RenderParticles();
		renderer->RenderFire();
	}
	// Each pass would clear the surface after it, but nothing reads what a pass drew, so
	// one clear after the last gives the same picture for a fifteenth of the cost.
	renderer->ClearTarget();
}

std::unique_ptr<PixelImage> SaveRenderer::CutOut(int width, int height) const
{
	width = std::clamp(width, 0, XRES);
	height = std::clamp(height, 0, YRES);
	auto image = std::make_unique<PixelImage>(width, height);
	for (int y = 0; y < height; y++)
		std::copy_n(canvas->Pixels() + WINDOWW * y, width, image->Pixels() + width * y);
	return image;
}

std::unique_ptr<PixelImage> SaveRenderer::RenderSaveData(const unsigned char *bytes, int length, bool decorations,
                                                         bool fire)
{
	std::unique_ptr<GameSave> save;
	try {
		save = std::make_unique<GameSave>(reinterpret_cast<const char *>(bytes), length);
	} catch (const std::exception &) {
		auto image = std::make_unique<PixelImage>(errorImageSide, errorImageSide);
		image->BlendGlyph(errorImageSide / 2, errorImageSide / 2, 'x', 255, 255, 255, 255);
		return image;
	}
	return RenderSave(save.get(), decorations, fire);
}
