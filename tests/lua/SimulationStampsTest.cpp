/*
 * Saves, loads and deletes stamps through the sim script functions, and checks the result against
 * the world's element counts, the client's stamp count and the index file on disk. Saving yields
 * an id, which tests carry into later calls after clearing the world. The last tests cover the
 * neighbouring functions for saves, zoom coordinates and the preview window.
 */
#include "SimulationTest.h"

#include "client/Client.h"
#include "gui/interface/WindowManager.h"
#include "gui/preview/PreviewView.h"

#include <fstream>
#include <iterator>

using ::testing::HasSubstr;

class SimulationStampsTest : public SimulationTest
{
protected:
	static int StampCount() { return Client::Ref().GetStampsCount(); }
	// Reads the file afresh on each call, so it shows what has been written to disk, not what the
	// client holds in memory. The path is relative to the working directory.
	static std::string StampIndex()
	{
		std::ifstream index("stamps/stamps.def", std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(index), {});
	}
};

TEST_F(SimulationStampsTest, AStampOfTheWorldPastesBackElsewhere)
{
	Put(PT_DUST, 10, 10);
	// Stamps may exist already, so counts are compared with the one taken beforehand.
	const int before = StampCount();
	const std::string id = Eval("sim.saveStamp()");
	ASSERT_FALSE(id.empty());
	EXPECT_EQ(StampCount(), before + 1);
	World().Clear();

	EXPECT_EQ(Eval("sim.loadStamp('" + id + "', 100, 100)"), "1");
	EXPECT_EQ(World().elementCount[PT_DUST], 1);
	EXPECT_EQ(Eval("sim.loadStamp(0, 0, 0)"), "1") << "the newest stamp is at index 0";
	EXPECT_EQ(Eval("sim.loadStamp('no such stamp')"), "nil");
	EXPECT_EQ(Eval("sim.loadStamp({})"), "nil");
	EXPECT_EQ(Eval("sim.loadStamp(0, 1e300, -1e300)"), "1");
	// Valid indexes run from 0 to the count less one. A number outside them raises an error, while
	// an unknown name gives nil.
	for (const std::string &call :
	     {std::string("sim.loadStamp(-1)"), "sim.loadStamp(" + std::to_string(StampCount()) + ")"})
		EXPECT_THAT(Run(call), HasSubstr("Invalid stamp ID: ")) << call;
}

TEST_F(SimulationStampsTest, AStampOfARectangleIsClippedToTheWorld)
{
	Put(PT_DUST, 1599, 899);
	// The endless size is cut at the world's edge, and the rectangle still holds the last pixel,
	// (1599, 899).
	const std::string id = Eval("sim.saveStamp(1590, 890, 1e300, 1e300, 0)");
	ASSERT_FALSE(id.empty());
	World().Clear();
	ASSERT_EQ(Eval("sim.loadStamp('" + id + "', 0, 0)"), "1");
	EXPECT_EQ(World().elementCount[PT_DUST], 1);
}

TEST_F(SimulationStampsTest, DeletingAStampTakesItOutOfTheIndex)
{
	const std::string id = Eval("sim.saveStamp(0, 0, 10, 10)");
	ASSERT_EQ(id.size(), 10u);
	const int count = StampCount();
	EXPECT_EQ(Eval("sim.deleteStamp({})"), "-1");
	EXPECT_EQ(Eval("sim.deleteStamp(nil)"), "-1");
	EXPECT_EQ(StampCount(), count);
	EXPECT_THAT(Run("sim.deleteStamp(" + std::to_string(count) + ")"), HasSubstr("Invalid stamp ID: "));

	// select('#') counts returned values, which tells returning nothing apart from returning nil.
	EXPECT_EQ(Eval("select('#', sim.deleteStamp('" + id + "'))"), "0");
	EXPECT_EQ(StampCount(), count - 1);
	EXPECT_EQ(StampIndex().find(id), std::string::npos);
	EXPECT_EQ(Eval("sim.loadStamp('" + id + "')"), "nil");

	// The stamp saved last sits at index 0, so deleting by number must remove this very id.
	const std::string second = Eval("sim.saveStamp(0, 0, 10, 10)");
	ASSERT_EQ(Run("sim.deleteStamp(0)"), "");
	EXPECT_EQ(StampIndex().find(second), std::string::npos);
}

TEST_F(SimulationStampsTest, TheCurrentSaveAndTheZoomMapping)
{
	EXPECT_EQ(Eval("select('#', sim.getSaveID())"), "0");
	// With no zoom window over the point, coordinates come back unchanged; left out, they count as
	// 0.
	EXPECT_EQ(Eval("table.concat({sim.adjustCoords(120, 80)}, ' ')"), "120 80");
	EXPECT_EQ(Eval("table.concat({sim.adjustCoords()}, ' ')"), "0 0");
	EXPECT_THAT(Run("sim.adjustCoords('x')"), HasSubstr("bad argument #1"));
	ASSERT_EQ(Run("sim.reloadSave()"), "");
	EXPECT_EQ(Eval("select('#', sim.loadSave(1))"), "0");
}

TEST_F(SimulationStampsTest, LoadSaveShowsThePreviewAtOnceEvenWhenOpeningInstantly)
{
	for (const char *call : {"sim.loadSave(7)", "sim.loadSave(7, 1)", "sim.loadSave(7, 1, 1234)"}) {
		// From the second call on, the window before may itself be a preview, so the cast alone
		// would not show that a new one had opened.
		ui::Window *before = ui::WindowManager::Instance().GetCurrentWindow();
		ASSERT_EQ(Run(call), "") << call;
		ui::Window *shown = ui::WindowManager::Instance().GetCurrentWindow();
		EXPECT_NE(shown, before) << call;
		EXPECT_NE(dynamic_cast<PreviewView *>(shown), nullptr) << call;
	}
}
