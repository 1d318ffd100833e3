/*
 * Checks how texts become property values and how the property tool writes such a value into
 * particles under a brush, line, box or fill. The tool tests hand over a value directly, mark
 * particles with life 7 and then scan the slots for that mark. The window tests go the longer way:
 * they set preferences, open the window, enter a text or press keys, and then look at the tool,
 * the preferences and the open windows.
 */
#include "GameFixture.h"

#include "game/PropertyTool.h"
#include "game/PropertyWindow.h"
#include "gui/interface/DropDown.h"
#include "gui/interface/Textbox.h"
#include "gui/interface/WindowManager.h"
#include "simulation/Brush.h"
#include "simulation/Particle.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"

#include <climits>
#include <cstring>
#include <optional>
#include <set>

namespace
{
class PropertyToolTest : public GameTest
{
protected:
	PropertyTool *tool = nullptr;

	void SetUp() override
	{
		GameTest::SetUp();
		MakeModel();
		tool = dynamic_cast<PropertyTool *>(Find("DEFAULT_UI_PROPERTY"));
		ASSERT_NE(tool, nullptr);
	}

	// An unknown name records a failure but does not stop the test, so the caller goes on with an
	// empty descriptor.
	PropertyDescriptor Field(const std::string &name)
	{
		for (const PropertyDescriptor &field : Particle::GetPropertyList())
			if (field.Name == name)
				return field;
		ADD_FAILURE() << name;
		return {};
	}

	// Drops the error and keeps the optional value. Callers that dereference it need a text that
	// parses; refused texts go to ParsePropertyValue directly.
	std::optional<PropertyValue> Parse(const std::string &name, const std::string &text)
	{
		return ParsePropertyValue(Field(name), text, World()).value;
	}

	int Put(int x, int y) { return World().CreateParticle(PLACE_PLAIN, x, y, PT_DUST); }
	// Whose life the tool set to 7.
	std::set<std::pair<int, int>> Touched()
	{
		std::set<std::pair<int, int>> touched;
		// The last active slot counts too, hence <=. The type check skips empty slots, so a life
		// left behind in one is not taken for a mark.
		for (int i = 0; i <= World().lastActiveIndex; i++)
			if (World().parts[i].type && World().parts[i].life == 7)
				touched.insert({PixelOf(World().parts[i].x), PixelOf(World().parts[i].y)});
		return touched;
	}
	void WriteLifeSeven()
	{
		// Goes round the window: the integer is written at the offset of life, so the ElementId
		// type only says how the value is stored.
		PropertyValue seven;
		seven.Integer = 7;
		tool->SetValue(PropertyType::ElementId, seven, offsetof(Particle, life));
	}
	// Both limits are included, so (10, 10) places 11 by 11 particles.
	void FillBlock(int right, int bottom)
	{
		for (int y = 0; y <= bottom; y++)
			for (int x = 0; x <= right; x++)
				Put(x, y);
	}
};

TEST_F(PropertyToolTest, TextsAreReadAsTheirFieldReadsThem)
{
	auto integer = [&](const std::string &name, const std::string &text) { return Parse(name, text)->Integer; };
	EXPECT_EQ(integer("type", "watr"), PT_WATR);
	EXPECT_EQ(integer("type", "WaTr"), PT_WATR);
	EXPECT_EQ(integer("type", "0x2"), 2);
	EXPECT_EQ(integer("type", "#2"), 2);
	EXPECT_EQ(integer("ctype", "dust"), PT_DUST);
	EXPECT_EQ(integer("life", "dust"), PT_DUST);
	EXPECT_EQ(integer("ctype", "0x"), 0) << "a bare prefix is no hexadecimal";
	EXPECT_EQ(integer("tmp", "12abc"), 12);
	EXPECT_EQ(integer("tmp", "abc"), 0);
	EXPECT_EQ(integer("tmp", "  -5"), -5);
	// A number too large for int stops at the limit instead of wrapping round.
	EXPECT_EQ(integer("tmp", "99999999999"), INT_MAX);
	EXPECT_EQ(integer("life", "300"), 300) << "only type is checked";
	EXPECT_EQ(Parse("dcolour", "#FF0000")->UInteger, 0xFF0000u);
	// Unsigned fields take a negative number modulo 2^32, so -1 becomes 4294967295.
	EXPECT_EQ(Parse("flags", "-1")->UInteger, 4294967295u);
	EXPECT_FLOAT_EQ(Parse("temp", "25C")->Float, 298.15f);
	// (77 - 32) * 5 / 9 + 273.15 = 298.15; the tolerance allows for rounding in the conversion.
	EXPECT_NEAR(Parse("temp", "77F")->Float, 298.15f, 0.01f);
	EXPECT_FLOAT_EQ(Parse("temp", "25")->Float, 25.0f);
	// Only the capital letter is a unit. Here the number ends at the c and is taken as it stands.
	EXPECT_FLOAT_EQ(Parse("temp", "25c")->Float, 25.0f);
	EXPECT_FLOAT_EQ(Parse("vx", "1.5C")->Float, 1.5f) << "units belong to the temperature";

	EXPECT_EQ(ParsePropertyValue(Field("type"), "300", World()).error, "Invalid particle type");
	EXPECT_EQ(ParsePropertyValue(Field("type"), "-1", World()).error, "Invalid particle type");
	EXPECT_EQ(ParsePropertyValue(Field("type"), "250", World()).error, "Invalid particle type");
	EXPECT_EQ(ParsePropertyValue({"name", PropertyType::String, 0}, "x", World()).error, "Invalid property");
}

TEST_F(PropertyToolTest, TheToolWritesRawValuesOnlyOnParticlesInTheWorld)
{
	Brush brush({0, 0});
	Put(10, 10);
	tool->Draw(&World(), &brush, {10, 10});
	EXPECT_TRUE(Touched().empty()) << "nothing is written before the window applied a value";
	WriteLifeSeven();
	tool->Draw(&World(), &brush, {10, 10});
	// The world is 1600 by 900, so x = 1600 and y = 900 are the first column and row past it. Both
	// writes must be ignored.
	tool->SetProperty(&World(), {1600, 10});
	tool->SetProperty(&World(), {10, 900});
	tool->Draw(&World(), &brush, {11, 10}); // empty
	EXPECT_EQ(Touched(), (std::set<std::pair<int, int>>{{10, 10}}));

	PropertyValue hot;
	hot.Float = 5000;
	tool->SetValue(PropertyType::Float, hot, offsetof(Particle, temp));
	tool->DrawRect(&World(), &brush, {10, 10}, {10, 10});
	// The temperature arrives as given. The map is indexed row first, which does not show here
	// because x and y are equal.
	EXPECT_FLOAT_EQ(World().parts[SlotOf(World().pmap[10][10])].temp, 5000);
}

TEST_F(PropertyToolTest, LinesWalkWithoutDiagonalGapsForAThinBrush)
{
	FillBlock(10, 10);
	WriteLifeSeven();
	Brush thin({0, 0});
	// Consecutive points differ in one coordinate only: the walk goes down to (0, 1), right to (2,
	// 1), down to (2, 2) and right to (3, 2).
	tool->DrawLine(&World(), &thin, {0, 0}, {3, 2}, false);
	EXPECT_EQ(Touched(), (std::set<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}, {3, 2}}));

	// Takes the marks of the first line away, so the next set holds only what the wide brush
	// touched.
	World().Clear();
	FillBlock(10, 10);
	Brush wide({1, 0});
	// Radius 1 across and 0 down covers x - 1 to x + 1 in one row. Centre (0, 0) marks only two
	// pixels, since (-1, 0) is outside, and the rows of (1, 1) and (2, 1) overlap.
	tool->DrawLine(&World(), &wide, {3, 2}, {0, 0}, false);
	EXPECT_EQ(Touched(),
	          (std::set<std::pair<int, int>>{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}, {2, 2}, {3, 2}, {4, 2}}))
	    << "brush centres (0, 0), (1, 1), (2, 1), (3, 2)";

	World().Clear();
	FillBlock(10, 10);
	// The centres at x = -1 cover x from -2 to 0, so just column 0 is inside the world.
	tool->DrawLine(&World(), &wide, {-1, 3}, {-1, 5}, false);
	EXPECT_EQ(Touched(), (std::set<std::pair<int, int>>{{0, 3}, {0, 4}, {0, 5}}))
	    << "a line just off the world reaches it with its brush";
}

TEST_F(PropertyToolTest, FillsFloodTheStartParticlesElement)
{
	for (int y = 100; y <= 105; y++)
		for (int x = 100; x <= 105; x++)
			Put(x, y);
	World().CreateParticle(PLACE_PLAIN, 120, 120, PT_DUST);
	WriteLifeSeven();
	// The block is 6 by 6, hence 36 marks. The dust at (120, 120) is the same element but does not
	// touch the block, so the flood misses it. A fill needs no brush.
	tool->DrawFill(&World(), nullptr, {102, 102});
	EXPECT_EQ(Touched().size(), 36u);
}

class PropertyWindowTest : public PropertyToolTest
{
protected:
	// Preferences must be set before this call, because the window takes its field and text from
	// them when it opens. The result is null if another window is on top.
	PropertyWindow *Open()
	{
		tool->OpenWindow(&World());
		auto *window = dynamic_cast<PropertyWindow *>(ui::WindowManager::Instance().GetCurrentWindow());
		EXPECT_NE(window, nullptr);
		return window;
	}
	// Gives the type name of the actual window, or an empty string when none is open. The spelling
	// depends on the compiler, so search it for a part instead of comparing the whole.
	static std::string Top()
	{
		ui::Window *top = ui::WindowManager::Instance().GetCurrentWindow();
		return top ? typeid(*top).name() : "";
	}
};

TEST_F(PropertyWindowTest, TheWindowRemembersTheLastChoiceAndAppliesToTheCurrentTool)
{
	Client::Ref().SetPref("Prop.Type", 9); // tmp
	Client::Ref().SetPref("Prop.Value", "42");
	PropertyWindow *window = Open();
	EXPECT_EQ(window->property->GetOption().first, "tmp");
	EXPECT_EQ(window->textField->GetText(), "42");
	EXPECT_EQ(window->property->GetOptions().size(), 14u);

	model->BuildMenus(); // the tool that opened the window is gone
	// The rebuild destroyed the old tool, so the pointer must be fetched again before it is used.
	// Okay has to reach this new tool, not the one that opened the window.
	tool = dynamic_cast<PropertyTool *>(Find("DEFAULT_UI_PROPERTY"));
	window->textField->SetText("0x10");
	window->OkayButton->DoAction();
	EXPECT_TRUE(tool->HasProperty());
	EXPECT_EQ(tool->GetValue().Integer, 16);
	EXPECT_EQ(tool->GetOffset(), offsetof(Particle, tmp));
	EXPECT_EQ(Client::Ref().GetPrefString("Prop.Value", ""), "0x10");
	EXPECT_EQ(ui::WindowManager::Instance().GetWindowCount(), 0u);
}

TEST_F(PropertyWindowTest, BadInputShowsAnErrorAndChangesNothing)
{
	Client::Ref().SetPref("Prop.Type", 0);
	Client::Ref().SetPref("Prop.Value", "old");
	PropertyWindow *window = Open();
	// No element has the number 300, so parsing fails. Neither the tool nor the stored text may
	// change, and the error window ends up on top.
	window->textField->SetText("300");
	window->OkayButton->DoAction();
	EXPECT_FALSE(tool->HasProperty());
	EXPECT_EQ(Client::Ref().GetPrefString("Prop.Value", ""), "old");
	EXPECT_NE(Top().find("ErrorMessage"), std::string::npos);
}

TEST_F(PropertyWindowTest, ArrowKeysStepThroughTheFieldsAndStopAtTheEnds)
{
	Client::Ref().SetPref("Prop.Type", 0);
	PropertyWindow *window = Open();
	// At option 0 the key 273 has nowhere to go and the choice stays. Key 274 steps the other way,
	// from there to life.
	window->OnKeyPress(273, 0, false, false, false);
	EXPECT_EQ(window->property->GetOption().second, 0);
	window->OnKeyPress(274, 0, false, false, false);
	EXPECT_EQ(window->property->GetOption().first, "life");
	// With 14 options numbered from 0, 13 is the last one, so another step on must leave it.
	window->property->SetOptionByValue(13);
	window->OnKeyPress(274, 0, false, false, false);
	EXPECT_EQ(window->property->GetOption().second, 13);
}

TEST_F(PropertyWindowTest, WithoutAKnownFieldOkayOnlyCloses)
{
	// 99 matches no option, which shows as the value -1. Okay then closes the window without
	// giving the tool the 5.
	Client::Ref().SetPref("Prop.Type", 99);
	PropertyWindow *window = Open();
	EXPECT_EQ(window->property->GetOption().second, -1);
	window->textField->SetText("5");
	window->OkayButton->DoAction();
	EXPECT_FALSE(tool->HasProperty());
	EXPECT_EQ(ui::WindowManager::Instance().GetWindowCount(), 0u);
}
} // namespace
