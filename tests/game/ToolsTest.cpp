/*
 * Runs the drawing tools against a small world and checks what walls, particles, air speeds and
 * decoration colours come out. The tests call click, draw, line, box and fill separately, because
 * several tools react to only some of them. For lines the last argument tells a dragged segment
 * (true) from a finished line (false), and fans, lightning and wind treat the two differently.
 */
#include "GameFixture.h"

#include "game/DecorationTool.h"
#include "game/Tool.h"
#include "graphics/PixelImage.h"
#include "render/Renderer.h"
#include "simulation/Air.h"
#include "simulation/Brush.h"
#include "simulation/Simulation.h"
#include "simulation/Tables.h"
#include "simulation/elements/ElementList.h"

namespace
{
class ToolsTest : public GameTest
{
protected:
	std::unique_ptr<Brush> brush = std::make_unique<Brush>(ui::Point(4, 4));

	void SetUp() override
	{
		GameTest::SetUp();
		MakeModel();
	}

	// Both maps are indexed row first, hence [y][x]. An entry packs type and slot together, so
	// each is taken out with its own helper.
	int TypeAt(int x, int y) { return TypeOf(World().pmap[y][x]); }
	int SlotAt(int x, int y) { return SlotOf(World().pmap[y][x]); }
	int CountOf(int type)
	{
		int count = 0;
		// Counts slots and not map entries, so it also finds particles that the map does not show.
		for (int i = 0; i <= World().lastActiveIndex; i++)
			count += World().parts[i].type == type;
		return count;
	}
	// Counts cells, not pixels: a box of 100 by 100 pixels gives 25 by 25.
	int WallCells(int wall)
	{
		int count = 0;
		for (auto &row : World().wallMap)
			for (auto cell : row)
				count += cell == wall;
		return count;
	}
};

TEST_F(ToolsTest, ALineFromAFanAimsTheWholeFanAndPaintsNothing)
{
	Tool &fan = *Find("DEFAULT_WL_FAN");
	World().PaintWallBox(100, 100, 139, 119, WL_FAN);
	World().PaintWallBox(400, 400, 403, 403, WL_FAN);
	// Counted before the line, so any fan painted by it would show as a difference.
	const int fans = WallCells(WL_FAN);
	fan.SetStrength(2);
	fan.DrawLine(&World(), brush.get(), {104, 104}, {204, 54}, false);
	EXPECT_EQ(WallCells(WL_FAN), fans);
	// The line runs 100 right and 50 up, so at strength 2 the fan gets 100 * 0.005 * 2 = 1 across
	// and -0.5 down. The cell checked is far from the start, which shows that the connected fan
	// changes as a whole.
	EXPECT_FLOAT_EQ(World().fanVelocityX[110 / CELL][136 / CELL], 100 * 0.005f * 2);
	EXPECT_FLOAT_EQ(World().fanVelocityY[110 / CELL][136 / CELL], -50 * 0.005f * 2);
	EXPECT_EQ(World().fanVelocityX[400 / CELL][400 / CELL], 0) << "another fan keeps its own way";

	fan.DrawLine(&World(), brush.get(), {800, 500}, {900, 500}, false);
	EXPECT_EQ(World().wallMap[500 / CELL][850 / CELL], WL_FAN) << "from empty cells the line paints fans";
	fan.DrawLine(&World(), brush.get(), {104, 104}, {204, 104}, true);
	EXPECT_EQ(World().wallMap[104 / CELL][180 / CELL], WL_FAN) << "a drag paints like any wall";
}

TEST_F(ToolsTest, StreamlinesCannotBeFloodedButOtherWallsCan)
{
	// Walls everywhere except for a hole of 100 by 100 pixels, so a flood started inside cannot
	// get out.
	World().PaintWallBox(0, 0, 1599, 899, WL_WALL);
	World().PaintWallBox(100, 100, 199, 199, WL_ERASE);
	Find("DEFAULT_WL_STRM")->DrawFill(&World(), brush.get(), {150, 150});
	EXPECT_EQ(WallCells(WL_STRM), 0);
	// The streamline fill left the hole empty, so this one starts from the same state and fills
	// 625 cells.
	Find("DEFAULT_WL_DTECT")->DrawFill(&World(), brush.get(), {150, 150});
	EXPECT_EQ(WallCells(WL_DTECT), 25 * 25);
}

TEST_F(ToolsTest, StickmenComeOneAClickAndNeverFromStrokes)
{
	Tool &stickman = *model->GetElementTool(PT_STKM);
	stickman.Draw(&World(), brush.get(), {200, 200});
	// Even a dragged segment makes no stickman, unlike lightning, which strikes on just that.
	stickman.DrawLine(&World(), brush.get(), {200, 200}, {300, 200}, true);
	stickman.DrawRect(&World(), brush.get(), {200, 200}, {300, 300});
	stickman.DrawFill(&World(), brush.get(), {200, 200});
	EXPECT_EQ(CountOf(PT_STKM), 0);
	stickman.Click(&World(), brush.get(), {200, 200});
	EXPECT_EQ(CountOf(PT_STKM), 1);
}

TEST_F(ToolsTest, LightningStrikesOnlyAtTheStartOfADraggedSegment)
{
	Tool &lightning = *model->GetElementTool(PT_LIGH);
	lightning.Click(&World(), brush.get(), {300, 300});
	lightning.DrawLine(&World(), brush.get(), {300, 300}, {400, 300}, false);
	lightning.DrawRect(&World(), brush.get(), {300, 300}, {400, 400});
	lightning.DrawFill(&World(), brush.get(), {300, 300});
	EXPECT_EQ(CountOf(PT_LIGH), 0);
	lightning.DrawLine(&World(), brush.get(), {300, 300}, {400, 300}, true);
	EXPECT_EQ(CountOf(PT_LIGH), 1);
	// The bolt may be in either map. The other entry is then 0, so joining the two gives the
	// bolt's type in both cases.
	EXPECT_EQ(TypeOf(World().photons[300][300]) | TypeOf(World().pmap[300][300]), PT_LIGH);
}

TEST_F(ToolsTest, TeslaCoilBoxesAndFillsTakeTheirSizeFromTheBrush)
{
	Tool &coil = *model->GetElementTool(PT_TESC);
	coil.DrawRect(&World(), brush.get(), {100, 100}, {102, 101});
	ASSERT_EQ(CountOf(PT_TESC), 6);
	// The box holds 3 by 2 coils. Their size comes from both brush radii and not from the box: 4 *
	// (4 + 4) + 7 = 39.
	EXPECT_EQ(World().parts[SlotAt(101, 101)].tmp, 4 * (4 + 4) + 7);

	World().PaintWallBox(300, 300, 320, 320, WL_WALL);
	// Opens a single cell of 4 by 4 pixels, which keeps the fill small. Radii 1 and 2 then give 4
	// * 3 + 7 = 19.
	World().PaintWallBox(304, 304, 307, 307, WL_ERASE);
	brush->SetRadius({1, 2});
	coil.DrawFill(&World(), brush.get(), {305, 305});
	EXPECT_EQ(TypeAt(305, 305), PT_TESC);
	EXPECT_EQ(World().parts[SlotAt(305, 305)].tmp, 4 * 3 + 7);
}

TEST_F(ToolsTest, LifeToolsPaintTheirRule)
{
	const std::string name = World().lifeTypes[5].name;
	Tool &life = *Find("DEFAULT_PT_LIFE_" + name);
	life.DrawRect(&World(), brush.get(), {50, 50}, {50, 50});
	ASSERT_EQ(TypeAt(50, 50), PT_LIFE);
	// The ctype is the rule's index in lifeTypes, not an element.
	EXPECT_EQ(World().parts[SlotAt(50, 50)].ctype, 5);
	// With radius 0 the brush covers a single pixel, so Draw must place its particle exactly at
	// (60, 60).
	brush->SetRadius({0, 0});
	life.Draw(&World(), brush.get(), {60, 60});
	EXPECT_EQ(World().parts[SlotAt(60, 60)].ctype, 5);
}

TEST_F(ToolsTest, WindPushesTheAirOnceForEveryBrushPixel)
{
	Tool &wind = *Find("DEFAULT_UI_WIND");
	World().airField->airMode = 4;
	brush->SetRadius({0, 0});
	wind.DrawLine(&World(), brush.get(), {401, 401}, {401, 401}, true);
	EXPECT_EQ(World().velocityX[100][100], 0) << "a drag of no length pushes nothing";
	wind.DrawLine(&World(), brush.get(), {401, 401}, {411, 396}, true);
	// The drag goes 10 right and 5 up, and the one brush pixel pushes once: 0.1 and -0.05. Pixel
	// 401 lies in cell 401 / 4 = 100, and the cell next to it gets nothing.
	EXPECT_FLOAT_EQ(World().velocityX[100][100], 10 * 0.01f);
	EXPECT_FLOAT_EQ(World().velocityY[100][100], -5 * 0.01f);
	EXPECT_EQ(World().velocityX[100][101], 0);

	brush->SetRadius({1, 1}); // nine pixels, all in the cell of (401, 401)
	wind.SetStrength(10);
	wind.DrawLine(&World(), brush.get(), {401, 401}, {402, 401}, false);
	// The air still has 0.1 from the drag. The line is 1 long, so nine pixels at strength 10 add 9
	// * 0.002 * 10 = 0.18, which makes 0.28.
	EXPECT_FLOAT_EQ(World().velocityX[100][100], 10 * 0.01f + 9 * 0.002f * 10);
}

TEST_F(ToolsTest, SimulationToolsWorkThroughTheWorldsOwnTools)
{
	Tool &heat = *Find("DEFAULT_TOOL_HEAT");
	World().CreateParticle(PLACE_PLAIN, 500, 500, PT_STNE);
	const float before = World().parts[SlotAt(500, 500)].temp;
	heat.Draw(&World(), brush.get(), {500, 500});
	EXPECT_GT(World().parts[SlotAt(500, 500)].temp, before);
	EXPECT_EQ(heat.GetTexture(20, 20), nullptr);
	EXPECT_NE(Find("DEFAULT_WL_FAN")->GetTexture(20, 20), nullptr);
}

TEST_F(ToolsTest, DecorationFillsFloodWhatLooksAlikeAndClearingPassesNoColour)
{
	// Gives the dust a colour first, so that clearing it has something to remove.
	World().PaintParticleBox(100, 100, 109, 109, PT_DUST, 0);
	for (int y = 100; y <= 109; y++)
		for (int x = 100; x <= 109; x++)
			World().parts[SlotAt(x, y)].dcolour = 0xFF102030;
	// The picture the fill compares: one look inside the box, another outside.
	canvas->Clear();
	for (int y = 100; y <= 109; y++)
		for (int x = 100; x <= 109; x++)
			canvas->Pixels()[y * WINDOWW + x] = PixelRGB(200, 200, 200);
	// The fill compares pixels of the canvas, so it covers the grey box and stops at the cleared
	// area around it. Checking two opposite corners shows that it got through the whole box.
	auto &clear = *dynamic_cast<DecorationTool *>(Find("DEFAULT_DECOR_CLR"));
	// The clear tool must ignore this white and write 0.
	clear.SetColour({255, 255, 255, 255});
	clear.DrawFill(&World(), brush.get(), {105, 105});
	EXPECT_EQ(World().parts[SlotAt(100, 100)].dcolour, 0u);
	EXPECT_EQ(World().parts[SlotAt(109, 109)].dcolour, 0u);

	auto &set = *dynamic_cast<DecorationTool *>(Find("DEFAULT_DECOR_SET"));
	set.SetColour({1, 2, 3, 4});
	set.DrawRect(&World(), brush.get(), {100, 100}, {101, 100});
	// Red, green, blue and alpha 1, 2, 3, 4 are stored with alpha in the top byte. The box ends at
	// x = 101, so its right neighbour keeps the cleared colour.
	EXPECT_EQ(World().parts[SlotAt(101, 100)].dcolour, 0x04010203u);
	EXPECT_EQ(World().parts[SlotAt(102, 100)].dcolour, 0u);
}
} // namespace
