#include "RenderFixture.h"

#include "graphics/PixelImage.h"
#include "render/SaveRenderer.h"
#include "save/GameSave.h"
#include "simulation/Signs.h"
#include "simulation/elements/liquids/SOAP.h"

#include <thread>
#include <vector>

class SaveRendererTest : public RenderTest
{
protected:
	// A small scene at the world's top left: dust on a wall, water beside it.
	std::unique_ptr<GameSave> SmallSave()
	{
		for (int x = 4; x < 30; x++)
			sim->wallMap[4][x / CELL] = WL_WALL;
		for (int x = 6; x < 14; x++)
			Put(PT_DUST, x, 12);
		for (int x = 20; x < 30; x++)
			Put(PT_WATR, x, 14);
		return sim->SaveArea(0, 0, 39, 19, true);
	}

	// A busier one for the threads: burning coal, lava, light and a stickman as well.
	std::unique_ptr<GameSave> BusySave()
	{
		SmallSave();
		for (int x = 40; x < 60; x++) {
			Put(PT_COAL, x, 30);
			Put(PT_LAVA, x, 36);
			Put(PT_FIRE, x, 28);
		}
		Put(PT_PHOT, 70, 10);
		Put(PT_STKM, 20, 24);
		return sim->SaveArea(0, 0, 79, 39, true);
	}

	// The same world drawn by a renderer of our own, as a thumbnail without fire.
	std::vector<Pixel> DrawnHere(int width, int height)
	{
		renderer->blackDecorationsOnly = true;
		renderer->ClearTarget();
		renderer->RenderFrame();
		renderer->CompleteFrame();
		std::vector<Pixel> pixels;
		for (int y = 0; y < height; y++)
			for (int x = 0; x < width; x++)
				pixels.push_back(At(x, y));
		return pixels;
	}

	static std::vector<Pixel> PixelsOf(const PixelImage &image)
	{
		return {image.Pixels(), image.Pixels() + image.Width() * image.Height()};
	}
};

TEST_F(SaveRendererTest, AThumbnailIsTheSavesAreaAsDrawn)
{
	const std::unique_ptr<GameSave> save = SmallSave();
	ASSERT_EQ(save->widthCells, 10);
	ASSERT_EQ(save->heightCells, 5);
	const std::unique_ptr<PixelImage> image = SaveRenderer::Ref().RenderSave(save.get(), false, false);
	ASSERT_TRUE(image);
	EXPECT_EQ(image->Width(), 40);
	EXPECT_EQ(image->Height(), 20);
	EXPECT_EQ(PixelsOf(*image), DrawnHere(40, 20));
	EXPECT_NE(image->At(8, 12), 0u);

	const std::unique_ptr<PixelImage> again = SaveRenderer::Ref().RenderSave(save.get(), false, false);
	EXPECT_EQ(PixelsOf(*again), PixelsOf(*image));
}

TEST_F(SaveRendererTest, ASaveLeavesAsItCame)
{
	const std::unique_ptr<GameSave> decoded = SmallSave();
	ASSERT_TRUE(SaveRenderer::Ref().RenderSave(decoded.get()));
	EXPECT_FALSE(decoded->IsEncodedOnly());

	GameSave encoded(decoded->EncodeToVector());
	ASSERT_TRUE(encoded.IsEncodedOnly());
	const std::unique_ptr<PixelImage> image = SaveRenderer::Ref().RenderSave(&encoded, true, true);
	ASSERT_TRUE(image);
	EXPECT_EQ(image->Width(), 40);
	EXPECT_TRUE(encoded.IsEncodedOnly());
	EXPECT_FALSE(SaveRenderer::Ref().RenderSave(nullptr));
}

TEST_F(SaveRendererTest, BytesThatDoNotParseGiveACross)
{
	const std::vector<unsigned char> noise = {0x4f, 0x5a, 0x56, 0x31, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
	const std::unique_ptr<PixelImage> image =
	    SaveRenderer::Ref().RenderSaveData(noise.data(), int(noise.size()), true, true);
	ASSERT_TRUE(image);
	ASSERT_EQ(image->Width(), 64);
	ASSERT_EQ(image->Height(), 64);
	int white = 0;
	for (int y = 0; y < 64; y++)
		for (int x = 0; x < 64; x++) {
			const Pixel pixel = image->At(x, y);
			if (x < 32 || y < 32) {
				ASSERT_EQ(pixel, 0u) << x << ", " << y;
			}
			white += pixel == 0xFFFFFF;
		}
	EXPECT_GT(white, 0);
}

TEST_F(SaveRendererTest, ThumbnailsRenderOnAnotherThreadWhileAWorldRuns)
{
	const std::unique_ptr<GameSave> save = BusySave();
	const std::unique_ptr<PixelImage> reference = SaveRenderer::Ref().RenderSave(save.get(), true, true);
	ASSERT_TRUE(reference);
	const std::vector<unsigned char> bytes = save->EncodeToVector();

	std::vector<std::vector<Pixel>> fromWorker;
	std::thread worker([&] {
		for (int render = 0; render < 3; render++) {
			GameSave copy(bytes);
			const std::unique_ptr<PixelImage> image = SaveRenderer::Ref().RenderSave(&copy, true, true);
			fromWorker.push_back(image ? PixelsOf(*image) : std::vector<Pixel>{});
		}
	});
	// Meanwhile the game's own world runs and draws, and stamps are drawn here too.
	Put(PT_DUST, 400, 100);
	for (int frame = 0; frame < 10; frame++) {
		Step();
		renderer->ClearTarget();
		renderer->RenderFrame();
		if (frame % 5 == 0) {
			const std::unique_ptr<PixelImage> image = SaveRenderer::Ref().RenderSave(save.get(), true, true);
			ASSERT_TRUE(image);
			EXPECT_EQ(PixelsOf(*image), PixelsOf(*reference));
		}
	}
	worker.join();
	ASSERT_EQ(fromWorker.size(), 3u);
	for (const std::vector<Pixel> &pixels : fromWorker)
		EXPECT_EQ(pixels, PixelsOf(*reference));
}

TEST_F(SaveRendererTest, FireBuildsUpOverFifteenPassesBeforeThePicture)
{
	for (int y = 8; y < 12; y++)
		for (int x = 12; x < 24; x++)
			Put(PT_LAVA, x, y);
	const std::unique_ptr<GameSave> save = sim->SaveArea(0, 0, 39, 19, true);
	const std::unique_ptr<PixelImage> image = SaveRenderer::Ref().RenderSave(save.get(), true, true);
	ASSERT_TRUE(image);

	// The same world drawn here as a thumbnail's steps are written: each warm-up pass
	// draws the particles, spreads the fire and clears the surface; then the frame.
	auto warmedUp = [this](int passes) {
		renderer = std::make_unique<Renderer>(canvas.get(), sim);
		for (int pass = 0; pass < passes; pass++) {
			renderer->RenderParticles();
			renderer->RenderFire();
			renderer->ClearTarget();
		}
		renderer->RenderFrame();
		renderer->CompleteFrame();
		std::vector<Pixel> pixels;
		for (int y = 0; y < 20; y++)
			for (int x = 0; x < 40; x++)
				pixels.push_back(At(x, y));
		return pixels;
	};
	EXPECT_EQ(PixelsOf(*image), warmedUp(15));
	EXPECT_NE(PixelsOf(*image), warmedUp(14)) << "the glow tells the passes apart";
	EXPECT_NE(PixelsOf(*image), warmedUp(0));
}

// What a player put into a stamp shows in its picture after the stamp went to bytes and
// back: decoration colours (all of them, or only black ones), a soap bubble's film, a
// figure with its head and legs, and a sign with its box and pointer.
TEST_F(SaveRendererTest, AStampsPictureShowsWhatTheWorldHeld)
{
	constexpr Pixel green = 0x00FF00, black = 0, frame = 0xC0C0C0, white = 0xFFFFFF;
	Part(Put(PT_DUST, 8, 12)).dcolour = 0xFF000000 | green;
	Part(Put(PT_DUST, 10, 12)).dcolour = 0xFF000000 | black;
	Part(Put(PT_DUST, 12, 12)).dcolour = 0;
	const int first = Put(PT_SOAP, 30, 10), second = Put(PT_SOAP, 36, 10);
	for (auto [self, other] : {std::pair{first, second}, {second, first}}) {
		Part(self).ctype = SOAP_BUBBLE | SOAP_FORWARD | SOAP_BACKWARD;
		Part(self).tmp = Part(self).tmp2 = other;
	}
	Put(PT_STKM, 20, 30);
	sim->signs.emplace_back("Hi", 60, 30, Sign::left);
	const std::vector<unsigned char> bytes = sim->SaveArea(0, 0, 79, 39, true)->EncodeToVector();
	ASSERT_FALSE(bytes.empty());
	GameSave stamp(bytes);
	ASSERT_TRUE(stamp.IsEncodedOnly());
	const Pixel dust = sim->elements[PT_DUST].Colour & 0xFFFFFF;

	for (bool decorations : {true, false}) {
		SCOPED_TRACE(decorations ? "with decorations" : "black decorations only");
		const std::unique_ptr<PixelImage> image = SaveRenderer::Ref().RenderSave(&stamp, decorations, false);
		ASSERT_TRUE(image);
		ASSERT_EQ(image->Width(), 80);
		EXPECT_EQ(image->At(8, 12), decorations ? green : dust);
		EXPECT_EQ(image->At(10, 12), black);
		EXPECT_EQ(image->At(12, 12), dust);
		EXPECT_NE(image->At(33, 10), black) << "the film between the two bubbles";
		// The head is a box around the figure in the colour of what it carries (dust
		// after a load); the legs are white and reach down from the hip.
		EXPECT_EQ(image->At(18, 28), dust);
		EXPECT_EQ(image->At(22, 32), dust);
		int legPixels = 0;
		for (int y = 33; y < 40; y++)
			for (int x = 10; x < 30; x++)
				legPixels += image->At(x, y) == white;
		EXPECT_GT(legPixels, 3);
		// A sign below y 19 hangs its box above its point; the pointer runs up and right.
		EXPECT_EQ(image->At(60, 12), frame);
		EXPECT_EQ(image->At(61, 29), frame);
		EXPECT_EQ(image->At(63, 27), frame);
		EXPECT_TRUE(stamp.IsEncodedOnly());
	}
}
