/*
 * Tests the command interface built with a null first argument, the state in which it reports "No
 * interpreter". The tests cover how commands fail, what the event hooks answer, which property
 * names lead to which Particle fields, and where log entries go. Every test makes a model through
 * the fixture first, because the interface is handed that model and its log entries come back
 * through the fixture's observer.
 */
#include "GameFixture.h"

#include "game/CommandInterface.h"
#include "simulation/Particle.h"

#include <cstddef>
#include <tuple>

namespace
{
using CommandInterfaceTest = GameTest;

TEST_F(CommandInterfaceTest, WithoutAnInterpreterEverythingPassesAndNoCommandRuns)
{
	MakeModel();
	CommandInterface commands(nullptr, model.get());
	// Must be checked before the first command, since the failed command is what fills in the
	// error text.
	EXPECT_EQ(commands.GetLastError(), "");
	EXPECT_EQ(commands.Command("print(1)"), -1);
	EXPECT_EQ(commands.GetLastError(), "No interpreter");
	// The control byte \x08 has to survive: the text comes back byte for byte.
	EXPECT_EQ(commands.FormatCommand("a \x08r b"), "a \x08r b");
	EXPECT_TRUE(commands.OnActiveToolChanged(0, nullptr));
	EXPECT_TRUE(commands.OnMouseMove(1, 2, 3, 4));
	EXPECT_TRUE(commands.OnMouseDown(1, 2, 1));
	EXPECT_TRUE(commands.OnMouseUp(1, 2, 1, 2));
	EXPECT_TRUE(commands.OnMouseWheel(1, 2, -1));
	EXPECT_TRUE(commands.OnKeyPress('a', u'a', false, true, false));
	EXPECT_TRUE(commands.OnKeyRelease('a', u'a', false, true, false));
	EXPECT_TRUE(commands.OnMouseTick());
}

TEST_F(CommandInterfaceTest, PropertyNamesGiveTheFieldAndItsFormat)
{
	MakeModel();
	const CommandInterface commands(nullptr, model.get());
	// Each row is a name, the expected offset and the expected format. Both spellings of dcolour
	// lead to the same field.
	for (auto [name, offset, format] : {std::tuple{"type", offsetof(Particle, type), 4},
	                                    {"life", offsetof(Particle, life), 0},
	                                    {"ctype", offsetof(Particle, ctype), 0},
	                                    {"temp", offsetof(Particle, temp), 3},
	                                    {"tmp", offsetof(Particle, tmp), 0},
	                                    {"tmp2", offsetof(Particle, tmp2), 0},
	                                    {"x", offsetof(Particle, x), 3},
	                                    {"y", offsetof(Particle, y), 3},
	                                    {"vx", offsetof(Particle, vx), 3},
	                                    {"vy", offsetof(Particle, vy), 3},
	                                    {"dcolor", offsetof(Particle, dcolour), 0},
	                                    {"dcolour", offsetof(Particle, dcolour), 0},
	                                    {"pavg0", offsetof(Particle, pavg0), 3},
	                                    {"pavg1", offsetof(Particle, pavg1), 3}}) {
		// -7 occurs nowhere in the table, so a format left unwritten cannot pass by chance.
		int found = -7;
		EXPECT_EQ(commands.GetPropertyOffset(name, found), int(offset)) << name;
		EXPECT_EQ(found, format) << name;
	}
	// Names are matched with their case, so "Temp" is unknown although "temp" is not. An unknown
	// name returns -1 and leaves the caller's variable as it was.
	for (const char *unknown : {"Temp", "flags", ""}) {
		int untouched = -7;
		EXPECT_EQ(commands.GetPropertyOffset(unknown, untouched), -1);
		EXPECT_EQ(untouched, -7);
	}
}

TEST_F(CommandInterfaceTest, NoticesAreLoggedQuietlyAndTheRestAloud)
{
	MakeModel();
	CommandInterface commands(nullptr, model.get());
	testing::internal::CaptureStdout();
	commands.Log(CommandInterface::LogNotice, "Loaded autorun.lua");
	commands.Log(CommandInterface::LogError, "error");
	commands.Log(CommandInterface::LogOutput, "");
	// The notice is absent, while the empty entry still prints its line break: "error\n" followed
	// by "\n".
	EXPECT_EQ(testing::internal::GetCapturedStdout(), "error\n\n");
	EXPECT_EQ(observer.logLines, (std::vector<std::string>{"Loaded autorun.lua", "error", ""}));
}
} // namespace
