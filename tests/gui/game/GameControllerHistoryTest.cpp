/*
 * Walks the undo history through the controller, using a row of dust particles as a counter of
 * edits, so that a world can be recognised by one number. Snapshots are taken before an edit, so
 * the newest one lacks the latest change. The world as it was when undo began is held apart from
 * the list, as the redo history. The history position equals the list's length while the world is
 * at the present.
 */
#include "GameControllerTest.h"

namespace
{
using ControllerHistoryTest = GameControllerTest;

// Edit k puts a particle at (10 + k, 10); the world's state is told by which are there.
int EditsInWorld()
{
	// Counting stops at the first gap, so edits have to be made in order from k = 0.
	int edits = 0;
	while (GameControllerTest::TypeAt(10 + edits, 10))
		edits++;
	return edits;
}

void Edit(GameController &controller, int k)
{
	// The snapshot has to come before the particle: snapshot k then holds k edits, and undoing
	// edit k brings back the world without it.
	controller.HistorySnapshot();
	GameControllerTest::Put(PT_DUST, 10 + k, 10);
}
} // namespace

TEST_F(ControllerHistoryTest, UndoAndRedoWalkTheHistoryAndComeBackToThePresent)
{
	for (int k = 0; k < 3; k++)
		Edit(*controller, k);
	ASSERT_EQ(Model().GetHistory().size(), 3u);
	ASSERT_EQ(Model().GetHistoryPosition(), 3u);

	// The three snapshots hold 0, 1 and 2 edits. Undo moves the position from 3 to 2 and loads the
	// one with 2.
	controller->HistoryRestore();
	EXPECT_EQ(EditsInWorld(), 2);
	EXPECT_NE(Model().GetRedoHistory(), nullptr) << "undo from the present keeps the present";
	controller->HistoryRestore();
	EXPECT_EQ(EditsInWorld(), 1);
	controller->HistoryForward();
	EXPECT_EQ(EditsInWorld(), 2);
	controller->HistoryForward();
	EXPECT_EQ(EditsInWorld(), 3) << "the last redo brings back the world undo began from";
	EXPECT_EQ(Model().GetHistoryPosition(), 3u);
	controller->HistoryForward();
	EXPECT_EQ(EditsInWorld(), 3);
}

TEST_F(ControllerHistoryTest, AnEditAfterUndoForgetsWhatLayAhead)
{
	for (int k = 0; k < 3; k++)
		Edit(*controller, k);
	controller->HistoryRestore();
	controller->HistoryRestore();
	Put(PT_WATR, 200, 200);
	// Two undos left the position at 1. The snapshot drops the two entries from there on and adds
	// its own, giving a length of 2.
	controller->HistorySnapshot();
	EXPECT_EQ(Model().GetHistory().size(), 2u);
	EXPECT_EQ(Model().GetHistoryPosition(), 2u);
	EXPECT_EQ(Model().GetRedoHistory(), nullptr);
	controller->HistoryForward();
	EXPECT_EQ(TypeAt(200, 200), PT_WATR) << "redo right after an edit does nothing";
}

TEST_F(ControllerHistoryTest, TheLimitDropsOneOldSnapshotAnEdit)
{
	struct Case
	{
		unsigned limit;
		int edits;
		std::size_t length;
	};
	// A limit of 0 still keeps one snapshot, so the latest edit can be undone.
	for (Case c : {Case{5, 6, 5}, Case{0, 3, 1}, Case{1, 2, 1}}) {
		SetUp();
		Model().SetUndoHistoryLimit(c.limit);
		for (int k = 0; k < c.edits; k++)
			Edit(*controller, k);
		EXPECT_EQ(Model().GetHistory().size(), c.length) << "limit " << c.limit;
		EXPECT_EQ(Model().GetHistoryPosition(), c.length) << "limit " << c.limit;
	}
	// The oldest went: undoing all the way shows the world before the second edit.
	SetUp();
	for (int k = 0; k < 6; k++)
		Edit(*controller, k);
	// Five snapshots are left, holding 1 to 5 edits, so the sixth undo finds nothing earlier and
	// must do no harm.
	for (int k = 0; k < 6; k++)
		controller->HistoryRestore();
	EXPECT_EQ(EditsInWorld(), 1);
	EXPECT_EQ(Model().GetHistoryPosition(), 0u);
}

TEST_F(ControllerHistoryTest, ALoweredLimitKeepsTheLengthUntilUndoMovesBack)
{
	Model().SetUndoHistoryLimit(10);
	for (int k = 0; k < 8; k++)
		Edit(*controller, k);
	Model().SetUndoHistoryLimit(3);
	// This edit drops one snapshot and adds one, so 8 stays 8 instead of being cut to the new
	// limit of 3.
	Edit(*controller, 8);
	EXPECT_EQ(Model().GetHistory().size(), 8u);
}

TEST_F(ControllerHistoryTest, UndoRestoresWhoMadeTheWork)
{
	Client::Ref().authors["username"] = "first";
	Edit(*controller, 0);
	Client::Ref().authors["username"] = "second";
	// Undo loads the authors stored before the edit and keeps the present ones with the redo
	// history, from which the redo below takes "second".
	controller->HistoryRestore();
	EXPECT_EQ(Client::Ref().authors["username"].asString(), "first");
	controller->HistoryForward();
	EXPECT_EQ(Client::Ref().authors["username"].asString(), "second");
}

TEST_F(ControllerHistoryTest, UndoOnAnEmptyHistoryChangesNothing)
{
	Put(PT_DUST, 50, 50);
	controller->HistoryRestore();
	controller->HistoryForward();
	EXPECT_EQ(TypeAt(50, 50), PT_DUST);
	EXPECT_EQ(Model().GetRedoHistory(), nullptr);
}
