/*
 * Gives the game tests their surroundings: one scratch directory and one canvas shared by the
 * whole run, and a new host with emptied preferences and favourites for each test. A test then
 * calls MakeModel, after setting any preferences or files the model should read.
 */
#include "GameFixture.h"

#include "common/TemporaryFolder.h"
#include "game/Tool.h"
#include "gui/interface/WindowManager.h"

#include <cstdlib>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace
{
// The working directory of the whole run, removed as the program ends.
std::optional<InTemporaryFolder> scratch;
} // namespace

// GoogleTest calls this once per suite, so the checks keep later suites from replacing the shared
// directory and canvas.
void GameTest::SetUpTestSuite()
{
	if (!scratch)
		scratch.emplace("game");
	if (!canvas)
		canvas = std::make_unique<Canvas>();
}

void GameTest::SetUp()
{
	host = std::make_unique<FakeHost>();
	ui::WindowManager::Instance().DrawingCanvas = canvas.get();
	ForgetPreferences();
	for (const std::string &identifier : Favorite::Ref().GetFavoritesList())
		Favorite::Ref().RemoveFavorite(identifier);
	std::filesystem::remove_all("Brushes");
	Client::Ref().authors = Json::Value();
}

void GameTest::TearDown()
{
	host.reset();
	model.reset();
}

void GameTest::MakeModel()
{
	// Without this, make_unique would build the new model before the assignment destroyed the old
	// one, and the old one's settings would be stored too late to be read.
	model.reset();
	model = std::make_unique<GameModel>(canvas.get());
	model->AddObserver(&observer);
	// AddObserver notifies a new observer at once; those entries would spoil the counts in the
	// tests.
	observer.heard.clear();
}

void GameTest::ForgetPreferences()
{
	Client &client = Client::Ref();
	for (const char *group : {"Renderer", "Simulation", "Decoration", "Prop"})
		client.SetPref(group, Json::Value(Json::objectValue));
	client.SetPref("Favorites", Json::Value());
}

void GameTest::Write(const std::string &path, const std::vector<unsigned char> &bytes)
{
	// An ofstream does not create missing folders.
	std::filesystem::create_directories(std::filesystem::path(path).parent_path());
	std::ofstream(path, std::ios::binary)
	    .write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<std::string> GameTest::ActiveIdentifiers()
{
	std::vector<std::string> identifiers;
	for (int slot = 0; slot < GameModel::ToolSlots; slot++) {
		Tool *tool = model->GetActiveTool(slot);
		identifiers.push_back(tool ? tool->GetIdentifier() : "");
	}
	return identifiers;
}

Json::Value GameTest::StoredPreferences()
{
	// Brings the file up to date with the preferences in memory before it is read.
	Client::Ref().WritePrefs();
	Json::Value document;
	std::ifstream file("quazel.pref", std::ios::binary);
	// A failed parse marks the test as failed but does not end it, so the caller still gets a
	// document.
	EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), file, &document, nullptr));
	return document;
}
