/*
 * Checks saving a world to a local file through the save dialogue, where Return on a name ends in
 * a written file, a question about overwriting, or an error. Open shows the dialogue with a small
 * world, and RecordSaved copies what the callback reports into the fixture, so the call count
 * tells a finished save from a refused one. Paths are relative because the base fixture gives each
 * test an empty working directory.
 */
#include "gui/save/LocalSaveActivity.h"

#include "ScratchFolderTest.h"
#include "client/SaveFile.h"
#include "graphics/Canvas.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/interface/Textbox.h"
#include "gui/save/FileSavedCallback.h"
#include "save/GameSave.h"
#include "support/FailingDisk.h"

#include <fstream>
#include <iterator>

namespace
{
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;

struct Saved
{
	int calls = 0;
	std::string name, path;
};

class RecordSaved : public FileSavedCallback
{
public:
	// Keeps a reference to the fixture's record, which must outlive the callback; the results can
	// then be read after the dialogue has closed.
	explicit RecordSaved(Saved &saved) : saved(saved) {}
	void FileSaved(SaveFile *file) override
	{
		saved.calls++;
		saved.name = file->GetDisplayName();
		saved.path = file->GetName();
	}

private:
	Saved &saved;
};

// Reads the file in binary, so the bytes come back unchanged. A file that cannot be opened reads
// as an empty string.
std::string Contents(const std::string &path)
{
	std::ifstream file(path, std::ios::binary);
	return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class LocalSaveActivityTest : public ScratchFolderTest
{
protected:
	// A world of 10 x 8 cells with a few particles; the open file's name when one is given.
	LocalSaveActivity *Open(std::string displayName = "", std::string path = "")
	{
		auto world = std::make_unique<GameSave>(10, 8);
		world->parts.resize(3);
		for (int i = 0; i < 3; i++) {
			world->parts[size_t(i)].type = 1;
			world->parts[size_t(i)].x = float(4 + i);
			world->parts[size_t(i)].y = 5;
		}
		// The count is kept apart from the vector and has to agree with its length; the first test
		// expects three slots in use after reading the file back.
		world->partsCount = 3;
		SaveFile file(std::move(path));
		file.SetDisplayName(std::move(displayName));
		file.SetGameSave(std::move(world));
		dialogue = new LocalSaveActivity(file, new RecordSaved(saved));
		return dialogue;
	}
	// Finds the first text box in component order, or null when there is none.
	ui::Textbox *NameBox() const
	{
		for (unsigned i = 0; i < dialogue->GetComponentCount(); i++)
			if (auto *box = dynamic_cast<ui::Textbox *>(dialogue->GetComponent(i)))
				return box;
		return nullptr;
	}
	// Sends each character as a key press to whatever has the focus. Tests call it straight after
	// Open, so they also rely on the name box being focused from the start.
	void Type(const std::string &text)
	{
		for (char c : text)
			FakeHost::PressKey(c, char16_t(c));
	}
	bool DialogueOpen() { return manager.IsOnScreen(dialogue); }

	LocalSaveActivity *dialogue = nullptr;
	Saved saved;
};

TEST_F(LocalSaveActivityTest, ATypedNameIsWrittenIntoTheSavesFolderWithALocalAuthorRecord)
{
	Open();
	Type("bridge");
	FakeHost::PressKey(KeyReturn, '\r');

	// Fatal on failure, because the file is read back below.
	ASSERT_TRUE(std::filesystem::is_regular_file("Saves/bridge.czv"));
	EXPECT_EQ(saved.calls, 1);
	EXPECT_EQ(saved.name, "bridge");
	EXPECT_EQ(saved.path, "Saves/bridge.czv");
	EXPECT_FALSE(DialogueOpen());

	GameSave written(Client::ReadFile("Saves/bridge.czv"));
	written.Decode();
	EXPECT_EQ(written.authors["type"].asString(), "localsave");
	// The recorded title is the path of the file, not the name that was typed.
	EXPECT_EQ(written.authors["title"].asString(), "Saves/bridge.czv");
	EXPECT_EQ(written.authors["username"].asString(), Client::Ref().GetAuthUser().Username);
	// The date differs from run to run, so it is only required to be set.
	EXPECT_GT(written.authors["date"].asUInt64(), 0u);
	EXPECT_EQ(written.SlotsInUse(), 3);
}

TEST_F(LocalSaveActivityTest, TheOpenFilesNameIsOfferedAndTheThumbnailIsAskedFor)
{
	Open("tower", "Saves/tower.czv");
	EXPECT_EQ(NameBox()->GetText(), "tower");
	EXPECT_TRUE(Asked(dialogue));
}

TEST_F(LocalSaveActivityTest, TheDialogueBlackensOnePixelAroundItsWhiteFrame)
{
	Canvas canvas;
	manager.DrawingCanvas = &canvas;
	// A blue ground tells pixels the dialogue blackened from pixels it never touched.
	canvas.FillRect(0, 0, WINDOWW, WINDOWH, 0, 0, 255, 255);
	Open();
	dialogue->OnDraw();
	// The canvas is local to this test, so the manager must let go of it before it is destroyed.
	manager.DrawingCanvas = nullptr;

	const ui::Point at = dialogue->Position;
	const ui::Point size = dialogue->Size;
	auto pixel = [&](int x, int y) { return canvas.Pixels()[x + y * WINDOWW]; };
	constexpr Pixel blue = 0x0000ff;
	constexpr Pixel white = 0xffffff;
	// The last column inside the frame: with a left edge of 100 and a width of 200 it is 299, and
	// right + 1 is the first column outside.
	const int right = at.X + size.X - 1;
	const int bottom = at.Y + size.Y - 1;
	// White on the frame, black one pixel out and still blue two pixels out show that the border
	// is exactly one pixel wide. The mask leaves the top byte of each pixel out of the comparison.
	for (auto [x, y, want] : {std::tuple{at.X, at.Y, white},
	                          {right, bottom, white},
	                          {at.X - 1, at.Y - 1, Pixel(0)},
	                          {right + 1, bottom + 1, Pixel(0)},
	                          {at.X - 1, at.Y + 50, Pixel(0)},
	                          {right + 1, at.Y + 50, Pixel(0)},
	                          {at.X - 2, at.Y - 2, blue},
	                          {right + 2, bottom + 2, blue}})
		EXPECT_EQ(pixel(x, y) & 0xffffff, want) << x - at.X << "," << y - at.Y;
}

TEST_F(LocalSaveActivityTest, AnEmptyNameIsRefused)
{
	Open();
	FakeHost::PressKey(KeyReturn, '\r');
	auto *error = TopWindow<ErrorMessage>();
	ASSERT_NE(error, nullptr);
	EXPECT_TRUE(Shows(error, "You must specify a filename."));
	// The name is checked before the folder is made, so a refusal leaves nothing on disk.
	EXPECT_FALSE(std::filesystem::exists("Saves"));
	EXPECT_EQ(saved.calls, 0);
}

TEST_F(LocalSaveActivityTest, AnExistingFileIsOverwrittenOnlyOnceConfirmed)
{
	std::filesystem::create_directory("Saves");
	std::ofstream("Saves/bridge.czv") << "old";

	Open("bridge");
	FakeHost::PressKey(KeyReturn, '\r');
	auto *question = TopWindow<ConfirmPrompt>();
	ASSERT_NE(question, nullptr);
	EXPECT_TRUE(Shows(question, "Overwrite file"));
	// Escape answers only the question: the file is untouched and the dialogue is current again,
	// with its name still there for the next Return.
	FakeHost::PressKey(KeyEscape);
	EXPECT_EQ(Contents("Saves/bridge.czv"), "old");
	EXPECT_EQ(manager.GetCurrentWindow(), dialogue);
	EXPECT_EQ(saved.calls, 0);

	// The refusal is not remembered, so the question comes again, and a second Return confirms it.
	FakeHost::PressKey(KeyReturn, '\r');
	ASSERT_NE(TopWindow<ConfirmPrompt>(), nullptr);
	FakeHost::PressKey(KeyReturn, '\r');
	EXPECT_NE(Contents("Saves/bridge.czv"), "old");
	EXPECT_EQ(saved.calls, 1);
	EXPECT_FALSE(DialogueOpen());
}

TEST_F(LocalSaveActivityTest, AFailedWriteIsReportedAndTheDialogueStaysOpen)
{
	// A name into a folder that does not exist, and a name taken by a folder, which must
	// survive the attempt.
	std::filesystem::create_directories("Saves/taken.czv/inside");
	for (const char *name : {"missing/bridge", "taken"}) {
		Open();
		Type(name);
		FakeHost::PressKey(KeyReturn, '\r');
		// The folder taken.czv already exists under that name, so a question may come before the
		// write; for missing/bridge there is nothing to overwrite.
		if (TopWindow<ConfirmPrompt>())
			FakeHost::PressKey(KeyReturn, '\r');
		auto *error = TopWindow<ErrorMessage>();
		ASSERT_NE(error, nullptr) << name;
		EXPECT_TRUE(Shows(error, "Unable to write save file.")) << name;
		FakeHost::PressKey(KeyReturn, '\r');
		EXPECT_EQ(manager.GetCurrentWindow(), dialogue) << name;
		EXPECT_EQ(saved.calls, 0) << name;
		// The failure left the dialogue open, so each turn closes its own before the next one
		// opens.
		dialogue->Exit();
		manager.Tick();
	}
	EXPECT_TRUE(std::filesystem::is_directory("Saves/taken.czv/inside"));
	EXPECT_FALSE(std::filesystem::exists("Saves/missing"));
}
} // namespace

namespace
{
TEST_F(LocalSaveActivityTest, AFullDiskIsReportedAndTheEarlierSaveKept)
{
	std::filesystem::create_directories("Saves");
	std::ofstream("Saves/bridge.czv", std::ios::binary) << "earlier";
	Open();
	Type("bridge");
	FakeHost::PressKey(KeyReturn, '\r');
	ASSERT_NE(TopWindow<ConfirmPrompt>(), nullptr);
	{
		// Room for less than the save's header.
		FileSizeLimit limit(8);
		// Confirms the overwrite while the limit is in force; the end of the block lifts it before
		// the results are checked.
		FakeHost::PressKey(KeyReturn, '\r');
	}
	auto *error = TopWindow<ErrorMessage>();
	ASSERT_NE(error, nullptr);
	EXPECT_TRUE(Shows(error, "Unable to write save file."));
	EXPECT_EQ(saved.calls, 0);
	// Holds only if the old file is left alone until the new one is complete; opening it for
	// writing in place would have emptied it first.
	EXPECT_EQ(Contents("Saves/bridge.czv"), "earlier");
}
} // namespace
