/*
 * Sets cells of the fire grids by hand, runs the fire pass and checks both its results: the glow
 * added to the picture and the blurred grids left for the next frame. Each lit cell adds a 12 by
 * 12 square weighted by the fireAlpha kernel, and then each colour is blurred in place. The last
 * test repeats both steps with plain loops and compares the whole picture and all three grids.
 */
#include "RenderFixture.h"

using FireTest = RenderTest;

// The grid keeps its 255 because the blur is skipped along with the drawing.
TEST_F(FireTest, WithoutFireModesTheFirePassDoesNothing)
{
	renderer->SetRenderModes({RENDER_BASC});
	renderer->fireRed[50][50] = 255;
	renderer->RenderFire();
	EXPECT_EQ(renderer->fireRed[50][50], 255);
	EXPECT_EQ(At(201, 201), 0u);
}

TEST_F(FireTest, ALoneCellGlowsThenBlursInWalkingOrder)
{
	// Cell 50 starts at pixel 200 and its square spans 196 to 207. Pixels 201 and 202 fall on
	// kernel entries 5 and 6, the middle; 196 and 207 fall on corners, where the weight is 0.
	renderer->fireRed[50][50] = 255;
	renderer->RenderFire();
	// The kernel's centre is 193: the cell's middle pixels get 255 at that alpha.
	EXPECT_EQ(At(201, 201), PixelRGB((255 * 193) >> 8, 0, 0));
	EXPECT_EQ(At(202, 202), PixelRGB((255 * 193) >> 8, 0, 0));
	EXPECT_EQ(At(196, 196), 0u);
	EXPECT_EQ(At(207, 207), 0u);
	// The neighbours walked before the cell saw its old 255, those after its new value.
	const int expected[3][3] = {{11, 12, 12}, {13, 126, 5}, {4, 5, 4}};
	// A cell becomes (8 × itself + its neighbours) / 16 - 4. The first one sees 255 alone: 15 - 4
	// = 11. The middle has 8 × 255 + 11 + 12 + 12 + 13 = 2088, giving 130 - 4 = 126. The next sees
	// 126 + 12 + 12 = 150, giving 5.
	for (int dy = -1; dy <= 1; dy++)
		for (int dx = -1; dx <= 1; dx++)
			EXPECT_EQ(renderer->fireRed[50 + dy][50 + dx], expected[dy + 1][dx + 1]) << dx << ", " << dy;
	EXPECT_EQ(renderer->fireGreen[50][50], 0);
}

TEST_F(FireTest, FaintCellsFadeToNothing)
{
	// A sum under 80 becomes 0: 8 × 9 = 72 goes out, while 8 × 10 = 80 leaves 5 - 4 = 1. Without
	// that limit small sums would go below zero and wrap round in a byte.
	for (auto [value, after] : {std::pair{9, 0}, {10, 1}, {100, 46}}) {
		Refresh();
		renderer->fireBlue[100][200] = std::uint8_t(value);
		renderer->RenderFire();
		EXPECT_EQ(renderer->fireBlue[100][200], after) << value;
	}
}

// The kernel weight is halved as an integer, 193 to 96; the cell's value is not.
TEST_F(FireTest, TheGlowIsHalvedWhileAnElementIsFound)
{
	renderer->highlightedElement = PT_WATR;
	renderer->fireRed[50][50] = 255;
	renderer->RenderFire();
	EXPECT_EQ(At(201, 201), PixelRGB((255 * 96) >> 8, 0, 0));
}

TEST_F(FireTest, TheGlowOfTheTopLeftCellIsCutAtTheEdges)
{
	renderer->fireGreen[0][0] = 255;
	renderer->fireGreen[YCELLS - 1][XCELLS - 1] = 255;
	renderer->RenderFire();
	EXPECT_GT(PixelGreen(At(0, 0)), 0);
	// The last cell's square runs past the world into the rest of the window, up to (1603, 903),
	// and is not cut at the world's edge.
	EXPECT_GT(PixelGreen(At(1602, 902)), 0);
}

TEST_F(FireTest, TheKernelFollowsTheIntensity)
{
	const int centre = 193, corner = 0, edge = 11;
	EXPECT_EQ(renderer->fireAlpha[5][5], centre);
	EXPECT_EQ(renderer->fireAlpha[0][5], edge);
	EXPECT_EQ(renderer->fireAlpha[11][11], corner);
	EXPECT_EQ(renderer->fireAlpha[8][3], 68);
	// Zero, negative and NaN intensities must all give an empty kernel.
	for (float intensity : {0.0f, -1.0f, NAN}) {
		renderer->SetFireIntensity(intensity);
		EXPECT_EQ(renderer->fireAlpha[5][5], 0) << intensity;
	}
	renderer->SetFireIntensity(1e30f);
	EXPECT_GT(renderer->fireAlpha[5][5], 255);
}

// Glows drawn a band at a time and colours blurred on threads of their own must give what
// walking the cells one by one gives: every lit cell's square added in walking order onto
// a lit background, then each colour blurred in place cell by cell, dark rows included.
TEST_F(FireTest, ManyOverlappingGlowsComeOutAsTheCellByCellWalk)
{
	using Grid = std::uint8_t[YCELLS][XCELLS];
	// A fixed seed makes each run the same. The upper bits are taken because the low bits of such
	// a generator repeat after short periods.
	std::uint32_t state = 99;
	auto next = [&state] {
		state = state * 1103515245u + 12345u;
		return state >> 16;
	};
	Grid *grids[3] = {&renderer->fireRed, &renderer->fireGreen, &renderer->fireBlue};
	// Lights bands of 12 rows in each 50 and strips of 3 columns in each 97, with about a third of
	// those cells left dark, so that squares overlap across rows and some rows are nearly empty.
	for (int cy = 0; cy < YCELLS; cy++)
		for (int cx = 0; cx < XCELLS; cx++)
			for (Grid *grid : grids)
				(*grid)[cy][cx] = (cy % 50 < 12 || cx % 97 < 3) && next() % 3 ? std::uint8_t(next()) : 0;
	for (int i = 0; i < WINDOWW * WINDOWH; i++)
		canvas->Pixels()[i] = next() % 4 ? 0 : (next() & 0xFFFFFF);

	std::vector<Pixel> picture(canvas->Pixels(), canvas->Pixels() + WINDOWW * WINDOWH);
	for (int cy = 0; cy < YCELLS; cy++)
		for (int cx = 0; cx < XCELLS; cx++) {
			const int r = renderer->fireRed[cy][cx], g = renderer->fireGreen[cy][cx], b = renderer->fireBlue[cy][cx];
			if (!r && !g && !b)
				continue;
			for (int dy = 0; dy < Renderer::FireGlowSide; dy++)
				for (int dx = 0; dx < Renderer::FireGlowSide; dx++) {
					const int px = CELL * cx - 4 + dx, py = CELL * cy - 4 + dy;
					// The left and top need a check; on the right and at the bottom the squares
					// still end inside the window.
					if (px >= 0 && py >= 0)
						picture[px + WINDOWW * py] =
						    AddedPixel(picture[px + WINDOWW * py], r, g, b, renderer->fireAlpha[dy][dx]);
				}
		}
	std::vector<std::vector<std::uint8_t>> blurred;
	for (Grid *grid : grids) {
		// Works on a copy, since RenderFire below must start from the same unblurred grid.
		std::vector<std::uint8_t> cells(&(*grid)[0][0], &(*grid)[0][0] + XCELLS * YCELLS);
		auto cell = [&cells](int x, int y) -> std::uint8_t & { return cells[size_t(x + XCELLS * y)]; };
		for (int cy = 0; cy < YCELLS; cy++)
			for (int cx = 0; cx < XCELLS; cx++) {
				// The loop below counts the cell itself once more, which makes its weight 8.
				int sum = 7 * cell(cx, cy);
				for (int y = std::max(cy - 1, 0); y <= std::min(cy + 1, YCELLS - 1); y++)
					for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, XCELLS - 1); x++)
						sum += cell(x, y);
				cell(cx, cy) = std::uint8_t(sum < 80 ? 0 : (sum >> 4) - 4);
			}
		blurred.push_back(cells);
	}

	// Runs after both expectations are built, because it changes the canvas and the grids they
	// start from.
	renderer->RenderFire();
	int wrongPixels = 0;
	for (int i = 0; i < WINDOWW * WINDOWH; i++)
		wrongPixels += canvas->Pixels()[i] != picture[size_t(i)];
	EXPECT_EQ(wrongPixels, 0);
	for (int colour = 0; colour < 3; colour++) {
		const std::uint8_t *cells = &(*grids[colour])[0][0];
		EXPECT_TRUE(std::equal(cells, cells + XCELLS * YCELLS, blurred[size_t(colour)].begin())) << colour;
	}
}
