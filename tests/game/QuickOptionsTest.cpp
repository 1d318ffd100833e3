/*
 * Presses the quick option buttons by their icon and checks the world or model setting behind
 * them, the tip shown and the refreshes sent to listeners. One listener per option writes the
 * toggle into its own row of a shared table, so a row's length tells how often that option was
 * refreshed and its contents what it showed.
 */
#include "GameFixture.h"

#include "game/QuickOption.h"
#include "render/Renderer.h"
#include "simulation/Gravity.h"
#include "simulation/Simulation.h"

#include <cstddef>

namespace
{
// What a button of the view would see: the toggle each time its option is refreshed.
class ToggleListener : public QuickOptionListener
{
public:
	explicit ToggleListener(std::vector<bool> &seen) : seen(seen) {}
	void OnValueChanged(QuickOption *option) override { seen.push_back(option->GetToggle()); }

private:
	// A reference into the fixture's table, so the table must keep its size while listeners are
	// attached.
	std::vector<bool> &seen;
};

class QuickOptionsTest : public GameTest
{
protected:
	int consoleShown = 0;
	// One row for each option in menu order; SetUp indexes it by option without checking, so a
	// longer menu needs more rows.
	std::vector<std::vector<bool>> seen = std::vector<std::vector<bool>>(6);

	void SetUp() override
	{
		GameTest::SetUp();
		MakeModel();
		model->BuildQuickOptionMenu([this] { consoleShown++; });
		const auto options = model->GetQuickOptions();
		for (std::size_t i = 0; i < options.size(); i++)
			options[i]->AddListener(std::make_unique<ToggleListener>(seen[i]));
		// Building the model and menu may already have notified the observer. Clearing last makes
		// the counts in the tests start at zero.
		observer.heard.clear();
	}

	QuickOption &Option(const std::string &icon)
	{
		for (QuickOption *option : model->GetQuickOptions())
			if (option->GetIcon() == icon)
				return *option;
		// A reference cannot be empty, so an unknown icon ends the test with an exception.
		throw std::runtime_error(icon);
	}
};

TEST_F(QuickOptionsTest, SandEffectFlipsWithoutATip)
{
	Option("P").Perform();
	EXPECT_EQ(World().tintNewParticles, 1);
	EXPECT_TRUE(Option("P").GetToggle());
	EXPECT_EQ(observer.Count("InfoTip"), 0);
	Option("P").Perform();
	EXPECT_FALSE(Option("P").GetToggle());
}

TEST_F(QuickOptionsTest, NewtonianGravityStartsAndStopsItsWorker)
{
	Option("N").Perform();
	EXPECT_TRUE(World().newtonianGravity->Enabled());
	EXPECT_EQ(model->GetInfoTip(), "Newtonian Gravity: On");
	Option("N").Perform();
	EXPECT_FALSE(World().newtonianGravity->Enabled());
	EXPECT_EQ(model->GetInfoTip(), "Newtonian Gravity: Off");
}

TEST_F(QuickOptionsTest, DecorationsAndAmbientHeatRefreshEveryOption)
{
	Option("D").Perform();
	EXPECT_FALSE(model->GetDecoration());
	EXPECT_EQ(model->GetInfoTip(), "Decorations Layer: Off");
	// One press refreshes the whole menu, also the options whose value stayed the same.
	for (auto &option : seen)
		EXPECT_EQ(option.size(), 1u);
	EXPECT_EQ(seen[2], std::vector<bool>{false});

	Option("A").Perform();
	EXPECT_TRUE(model->GetAHeatEnable());
	EXPECT_EQ(model->GetInfoTip(), "Ambient Heat: On");
	// Row 4 belongs to ambient heat: false came with the decorations refresh, true with its own
	// press.
	EXPECT_EQ(seen[4], (std::vector<bool>{false, true}));

	Option("G").Perform();
	EXPECT_TRUE(model->GetGravityGrid());
	EXPECT_EQ(model->GetInfoTip(), "Gravity Grid: On");
	// Three presses, yet two refreshes: the gravity grid changed without a notice to the
	// listeners.
	EXPECT_EQ(seen[1].size(), 2u) << "the gravity field leaves the refresh to its caller";
}

TEST_F(QuickOptionsTest, TheConsoleOptionOpensTheConsoleAndIsNeverPressed)
{
	Option("C").Perform();
	EXPECT_EQ(consoleShown, 1);
	EXPECT_FALSE(Option("C").GetToggle());
	EXPECT_EQ(Option("C").GetDescription(), "Show Console \x08g(~)");
}

TEST_F(QuickOptionsTest, ALoadedSaveOrAClearedWorldRefreshesTheButtons)
{
	model->ClearSimulation();
	EXPECT_EQ(seen[0].size(), 1u);
	// Adding an observer refreshes the options as well, which brings the count from one to two.
	RecordingObserver late;
	model->AddObserver(&late);
	EXPECT_EQ(seen[0].size(), 2u);
}
} // namespace
