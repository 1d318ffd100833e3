/*
 * Runs console lines for the commands other than set and checks two things for each: the answer,
 * and what the line did to the simulation or the window manager. Success has status 0 with a text,
 * often a particle index or a plain 0; failure has status -1 with a message. Tables of failing
 * lines are mostly followed by a check that nothing was created, removed or opened.
 */
#include "CommandLanguageFixture.h"

#include "common/Geometry.h"
#include "gui/preview/PreviewView.h"

#include <set>
#include <vector>

namespace
{
using CommandWordsTest = CommandLanguageTest;

// The ctype of a soap particle whose tmp and tmp2 both hold valid links to its neighbours.
constexpr int SoapLinked = 7;
} // namespace

TEST_F(CommandWordsTest, CreateAnswersWithTheNewParticle)
{
	const Answer made = Run("create dust 10,10");
	ASSERT_EQ(made.status, 0);
	const int index = std::stoi(made.text);
	EXPECT_EQ(Sim().parts[index].type, PT_DUST);
	EXPECT_EQ(TypeAt(10, 10), PT_DUST);
	// Having no room is not an error: the status stays 0 and the index in the answer is -1.
	EXPECT_EQ(Run("create dust 10,10"), Ok("-1")) << "the pixel is taken";

	EXPECT_EQ(Run("create c4 20,10").status, 0);
	EXPECT_EQ(TypeAt(20, 10), PT_PLEX);
	EXPECT_EQ(Run("create " + std::to_string(PT_STNE) + " 21,10").status, 0);
	EXPECT_EQ(TypeAt(21, 10), PT_STNE);
	// A text that reads as a point is taken as one.
	EXPECT_EQ(Run("create stne 22,10abc").status, 0);
	EXPECT_EQ(TypeAt(22, 10), PT_STNE);
	// Above the element slots the upper bits carry the value: a Life rule here.
	const Answer life = Run("create " + std::to_string((3 << 8) | PT_LIFE) + " 30,10");
	ASSERT_EQ(life.status, 0);
	EXPECT_EQ(Sim().parts[std::stoi(life.text)].type, PT_LIFE);
	// The low eight bits choose the element, and the 3 shifted above them ends up in ctype.
	EXPECT_EQ(Sim().parts[std::stoi(life.text)].ctype, 3);

	// These read as whole numbers or names but make no particle, so they answer -1 with status 0.
	// In 256 and #FFFFFF00 the low eight bits are zero, which leaves no element to create.
	const int before = LiveCount();
	for (const std::string &type : {std::string("0"), std::string("none"), std::string("256"),
	                                std::to_string(PT_NUM - 1), std::string("-2"), std::string("#FFFFFF00")})
		EXPECT_EQ(Run("create " + type + " 40,10"), Ok("-1")) << type;
	EXPECT_EQ(LiveCount(), before);
}

TEST_F(CommandWordsTest, CreateRefusesBadTypesAndPositions)
{
	// The order of checks shows in the last line: both words of "create 1.5 10" are wrong, yet the
	// position is reported, so it is converted before the type is judged.
	ExpectErrors({
	    {"create dust 1600,10", "Invalid position"},
	    {"create dust 10,900", "Invalid position"},
	    {"create dust -1,10", "Invalid position"},
	    {"create dust 5,-3", "Invalid position"},
	    {"create dust 99999999999,5", "Invalid position"},
	    {"create 1.5 10,10", "Invalid type"},
	    {"create 1,1 10,10", "Invalid type"},
	    {"create xyz 10,10", "Invalid particle type"},
	    {"create -1 10,10", "Invalid particle type"},
	    {"create dust 10", "Invalid conversion from Number to Point"},
	    {"create dust nan", "Invalid conversion from String to Point"},
	    {"create dust 1.5", "Invalid conversion from Float to Point"},
	    {"create dust", "Invalid conversion from Null to Point"},
	    {"create 1.5 10", "Invalid conversion from Number to Point"},
	});
	EXPECT_EQ(LiveCount(), 0);
}

TEST_F(CommandWordsTest, DeleteTakesAPixelOrAnIndex)
{
	Put(PT_DUST, 5, 5);
	EXPECT_EQ(Run("delete 5,5"), Ok("0"));
	EXPECT_EQ(TypeAt(5, 5), 0);
	EXPECT_EQ(Run("kill 5,5"), Ok("0")) << "an empty pixel is no error";

	// The energy particle on a pixel goes first.
	const int stone = Put(PT_STNE, 6, 6);
	const int photon = Sim().CreateParticle(-3, 6, 6, PT_PHOT);
	ASSERT_GE(photon, 0);
	EXPECT_EQ(Run("kill 6,6"), Ok("0"));
	EXPECT_EQ(Sim().parts[photon].type, 0);
	EXPECT_EQ(Sim().parts[stone].type, PT_STNE);
	EXPECT_EQ(Run("kill " + std::to_string(stone)), Ok("0"));
	EXPECT_EQ(Sim().parts[stone].type, 0);
	EXPECT_EQ(Run("kill " + std::to_string(stone)), Ok("0")) << "an empty slot is no error";
	// The inner create runs first, and its answer, the new particle's index, is what kill
	// receives.
	EXPECT_EQ(Run("kill create dust 7,7"), Ok("0"));
	EXPECT_EQ(TypeAt(7, 7), 0);

	// Killing a free slot twice must not hand it out twice.
	const int a = Put(PT_DUST, 8, 8), b = Put(PT_DUST, 9, 8);
	// The stone's slot was killed twice above. Had the second kill put it on the free list again,
	// both new particles would have been given the same index and only one would be counted.
	EXPECT_NE(a, b);
	EXPECT_EQ(LiveCount(), 2);

	// A minus after the comma keeps a text from being read as a point here, so "5,-5" fails as a
	// reference while "-5,5" is a point and fails as a position.
	ExpectErrors({
	    {"delete 5,-5", "Invalid particle reference"},
	    {"kill", "Invalid particle reference"},
	    {"kill 1.5", "Invalid particle reference"},
	    {"kill dust", "Invalid particle reference"},
	    {"kill 1440000", "Invalid particle index"},
	    {"kill -1", "Invalid particle index"},
	    {"kill #FFFFFFFF", "Invalid particle index"},
	    {"delete 1600,5", "Invalid position"},
	    {"delete -5,5", "Invalid position"},
	});
	EXPECT_EQ(LiveCount(), 2);
}

TEST_F(CommandWordsTest, LoadOpensThePreviewOfASaveId)
{
	ExpectErrors({
	    {"load 0", "Invalid save ID"},
	    {"load -5", "Invalid save ID"},
	    {"load 0.9", "Invalid save ID"},
	    {"load abc", "Invalid conversion from String to Number"},
	    {"load 1,2", "Invalid conversion from Point to Number"},
	    {"load", "Invalid conversion from Null to Number"},
	});
	// Checked before the successful load, while no window can have been opened by this test.
	EXPECT_EQ(ui::WindowManager::Instance().GetCurrentWindow(), nullptr);

	// The fraction is dropped before the ID is checked: 1.5 becomes 1 and is accepted, while 0.9
	// above becomes 0 and is refused.
	EXPECT_EQ(Run("load 1.5"), Ok("0"));
	EXPECT_NE(dynamic_cast<PreviewView *>(ui::WindowManager::Instance().GetCurrentWindow()), nullptr);
}

TEST_F(CommandWordsTest, ResetClearsOneField)
{
	Sim().pressure[10][10] = 5;
	Sim().velocityX[20][30] = 1;
	// The last cell of the grid shows that the reset reaches the end of the array.
	Sim().velocityY[YCELLS - 1][XCELLS - 1] = -2;
	EXPECT_EQ(Run("reset pressure"), Ok("0"));
	EXPECT_EQ(Sim().pressure[10][10], 0);
	EXPECT_EQ(Sim().velocityX[20][30], 1) << "velocity is another reset";
	EXPECT_EQ(Run("reset velocity"), Ok("0"));
	EXPECT_EQ(Sim().velocityX[20][30], 0);
	EXPECT_EQ(Sim().velocityY[YCELLS - 1][XCELLS - 1], 0);

	const int metal = Put(PT_METL, 50, 50);
	// Makes a spark by hand: ctype holds the element that the reset has to bring back.
	Sim().parts[metal].type = PT_SPRK;
	Sim().parts[metal].ctype = PT_METL;
	EXPECT_EQ(Run("reset sparks"), Ok("0"));
	EXPECT_EQ(Sim().parts[metal].type, PT_METL);

	const int water = Put(PT_WATR, 60, 60);
	Sim().parts[water].temp = 9000;
	// One particle too hot and one too cold, so each must return to its own element's default and
	// not to a common value.
	Sim().parts[metal].temp = 1;
	EXPECT_EQ(Run("reset temp"), Ok("0"));
	EXPECT_EQ(Sim().parts[water].temp, Sim().elements[PT_WATR].Temperature);
	EXPECT_EQ(Sim().parts[metal].temp, Sim().elements[PT_METL].Temperature);

	ExpectErrors({
	    {"reset foo", "Unknown reset command"},
	    {"reset 5", "Unknown reset command"},
	    {"reset Pressure", "Unknown reset command"},
	    {"reset 1.5", "Invalid conversion from Float to String"},
	    {"reset", "Invalid conversion from Null to String"},
	});
}

TEST_F(CommandWordsTest, BubbleBlowsAClosedRingOfSoap)
{
	EXPECT_EQ(Run("bubble 100,100"), Ok("0"));
	EXPECT_EQ(Sim().elementCount[PT_SOAP], 31);
	// The map is indexed by row first, so this is the pixel (118, 100), 18 to the right of the
	// centre and therefore on the ring.
	const int first = SlotOf(Sim().pmap[100][118]);
	ASSERT_EQ(TypeOf(Sim().pmap[100][118]), PT_SOAP);
	// Following the links goes once round every particle and back.
	std::set<int> visited;
	int at = first;
	for (int step = 0; step < 31; step++) {
		const Particle &part = Sim().parts[at];
		ASSERT_EQ(part.type, PT_SOAP);
		EXPECT_EQ(part.ctype, SoapLinked);
		// tmp leads to the next particle and tmp2 to the previous one, so going forward and then
		// back must end at the same slot.
		EXPECT_EQ(Sim().parts[part.tmp].tmp2, at);
		EXPECT_NEAR(std::hypot(part.x - 100, part.y - 100), 18, 1.5);
		visited.insert(at);
		at = part.tmp;
	}
	EXPECT_EQ(at, first);
	// A particle linked to itself would also end the walk at its start; 31 different slots prove
	// that it is one ring.
	EXPECT_EQ(visited.size(), 31u);
}

TEST_F(CommandWordsTest, ABubbleWithMissingParticlesLinksOnlyThoseMade)
{
	// Stone on some of the ring's pixels, and a ring that crosses the world's edge.
	Put(PT_STNE, 218, 200);
	Put(PT_STNE, 217, 203);
	for (const char *line : {"bubble 200,200", "bubble 1590,5", "bubble 1599,899"})
		EXPECT_EQ(Run(line), Ok("0")) << line;
	int soap = 0;
	for (int i = 0; i <= Sim().lastActiveIndex; i++) {
		const Particle &part = Sim().parts[i];
		if (part.type != PT_SOAP)
			continue;
		soap++;
		// Soap without both links still counts towards the total, but its link fields are not
		// followed.
		if (part.ctype != SoapLinked)
			continue;
		// The range is asserted first because tmp is used as an array index just below.
		ASSERT_GE(part.tmp, 0);
		ASSERT_LT(part.tmp, NPART);
		EXPECT_EQ(Sim().parts[part.tmp].type, PT_SOAP) << "slot " << i;
		EXPECT_EQ(Sim().parts[part.tmp].tmp2, i) << "slot " << i;
	}
	// Three whole rings would have 93 particles. More than 31 shows that more than one ring left
	// soap behind, and fewer than 93 that blocked or outside pixels were skipped.
	EXPECT_GT(soap, 31);
	EXPECT_LT(soap, 3 * 31);

	ExpectErrors({{"bubble 1600,5", "Invalid position"},
	              {"bubble 5,-5", "Invalid position"},
	              {"bubble", "Invalid conversion from Null to Point"},
	              {"bubble 7", "Invalid conversion from Number to Point"}});
}

TEST_F(CommandWordsTest, QuitEndsEveryFrameLoop)
{
	ui::WindowManager &manager = ui::WindowManager::Instance();
	ASSERT_TRUE(manager.Running);
	EXPECT_EQ(Run("quit"), Ok("0"));
	EXPECT_FALSE(manager.Running);
	// The manager is shared by the whole process, so the flag is put back for the next line and
	// for later tests.
	manager.Running = true;
	EXPECT_EQ(Run("quit now"), Ok("0")) << "words after it are values of their own";
	manager.Running = true;
}
