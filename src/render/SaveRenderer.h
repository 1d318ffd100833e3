#pragma once

#include "common/Singleton.h"

#include <memory>
#include <mutex>

class Canvas;
class GameSave;
class PixelImage;
class Renderer;
class Simulation;

// Pictures of saves and stamps for the browsers, the preview and a stamp being placed:
// the save is loaded into a private world and drawn by a private renderer onto a private
// surface, and its area is cut out. The request broker's worker and the main thread
// share the one instance, so one render runs at a time.
class SaveRenderer : public Singleton<SaveRenderer>
{
public:
	// (block width × 4) × (block height × 4) pixels, or null when the save does not
	// load. The save leaves decoded or encoded only, as it came.
	std::unique_ptr<PixelImage> RenderSave(GameSave *save, bool decorations = true, bool fire = true);
	// As RenderSave on a save read from the bytes; a 64 × 64 picture of an "x" when they
	// do not parse.
	std::unique_ptr<PixelImage> RenderSaveData(const unsigned char *bytes, int length, bool decorations = true,
	                                           bool fire = true);

	virtual ~SaveRenderer();

private:
	friend class Singleton<SaveRenderer>;
	SaveRenderer();
	// Builds up the fire glow over the passes before the picture, so that flames show in
	// a still image.
	void WarmUpFire();
	// The save's area at the world's top left, cut out of the surface.
	std::unique_ptr<PixelImage> CutOut(int width, int height) const;

	std::unique_ptr<Canvas> canvas;
	std::unique_ptr<Simulation> simulation;
	std::unique_ptr<Renderer> renderer;
	// Held for a whole render: the world, the renderer and the surface are shared.
	std::mutex renderLock;
};
