#include "gui/save/ServerSaveActivity.h"

#include "client/SaveInfo.h"
#include "gui/dialogues/ConfirmPrompt.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/dialogues/SaveIDMessage.h"
#include "gui/interface/Checkbox.h"
#include "gui/interface/Label.h"
#include "gui/interface/Textbox.h"
#include "save/GameSave.h"
#include "simulation/Simulation.h"
#include "simulation/elements/ElementList.h"
#include "support/OnlineScreenTest.h"

#include <array>
#include <cmath>
#include <json/json.h>
#include <map>
#include <set>

namespace
{
constexpr int KeyReturn = 13;
constexpr int KeyEscape = 27;

// The client's hosts are read once, when it is made: it must be made with the stand-in's
// before any test of this program makes it without.
class StandInHosts : public ::testing::Environment
{
	// The using declarations make the two static functions public here, so that the environment,
	// which is no fixture itself, can call them.
	struct Suite : OnlineScreenTest
	{
		using OnlineScreenTest::SetUpTestSuite;
		using OnlineScreenTest::TearDownTestSuite;
	};

public:
	void SetUp() override
	{
		// Going up and straight down again is enough: only the client made on the way is wanted,
		// and the fixtures start the suite again for themselves.
		Suite::SetUpTestSuite();
		Suite::TearDownTestSuite();
	}
};
// Registered during static initialisation, so it is in place before the tests are run. GoogleTest
// owns and deletes the environment; the variable exists only to have the call made.
[[maybe_unused]] const auto *standInHosts = ::testing::AddGlobalTestEnvironment(new StandInHosts);

struct Uploaded
{
	int calls = 0;
	int id = 0;
	std::string name;
};

class RecordUpload : public SaveUploadedCallback
{
public:
	explicit RecordUpload(Uploaded &uploaded) : uploaded(uploaded) {}
	void SaveUploaded(SaveInfo &save) override
	{
		uploaded.calls++;
		// Read from the save handed to the callback, so it shows the ID the service gave: 4567 in
		// the first test, whose save began with 0.
		uploaded.id = save.GetID();
		uploaded.name = save.GetName();
	}

private:
	Uploaded &uploaded;
};

class ServerSaveActivityTest : public OnlineScreenTest
{
protected:
	void SetUp() override
	{
		OnlineScreenTest::SetUp();
		// The login decides whose save a record is: those by alice count as the user's own, those
		// by bob as another author's.
		LogIn("alice");
		// The client is shared by all tests, so an author record left by an earlier one is
		// cleared.
		Client::Ref().authors = Json::Value();
	}

	// An id of 0 stands for a save not uploaded before. The world is paused so that a test can see
	// the form take that setting from it.
	static SaveInfo Record(int id, const std::string &author, const std::string &name, bool published = false)
	{
		SaveInfo save(id, 0, 0, 0, 0, author, name);
		save.SetPublished(published);
		auto world = std::make_unique<GameSave>(10, 8);
		world->paused = true;
		save.SetGameSave(std::move(world));
		return save;
	}

	ServerSaveActivity *OpenFull(const SaveInfo &save)
	{
		new ServerSaveActivity(save, new RecordUpload(uploaded));
		// Asks the manager for the window instead of returning the new pointer, so the result is
		// null if something else is in front.
		return Top<ServerSaveActivity>();
	}

	// The parts of the one upload the stand-in received, by name.
	std::map<std::string, std::string> UploadParts() const
	{
		// Stays empty when nothing was uploaded, which is how a test shows that a cancelled
		// question sent nothing. A part with the same name in a later request replaces the earlier
		// one.
		std::map<std::string, std::string> parts;
		for (const StandInService::Request &request : service.Received())
			if (request.target == "/Save.api")
				for (const StandInService::Part &part : request.parts)
					parts[part.name] = part.data;
		return parts;
	}

	static GameSave Decoded(const std::string &bytes)
	{
		// The length is passed along because the data is binary and may hold zero bytes.
		GameSave save(bytes.data(), int(bytes.size()));
		return save;
	}

	Uploaded uploaded;
};

// The whole world goes up; what the service keeps loads back into the same world.
TEST_F(ServerSaveActivityTest, AnUploadedWorldComesBackTheSame)
{
	auto sim = std::make_unique<Simulation>();
	const int placed[][3] = {{PT_DUST, 100, 200}, {PT_WATR, 800, 450}, {PT_METL, 1500, 850}, {PT_DMND, 10, 10}};
	// A negative result means that no particle was made; the test stops here, since the comparison
	// at the end needs all four.
	for (const auto &[type, x, y] : placed)
		ASSERT_GE(sim->CreateParticle(-1, x, y, type), 0);
	SaveInfo save(0, 0, 0, 0, 0, "alice", "");
	save.SetGameSave(sim->SaveAll(true));
	ASSERT_NE(save.GetGameSave(), nullptr);

	service.Answer({{"/Save.api", 200, "OK 4567"}});
	ServerSaveActivity *dialogue = OpenFull(save);
	ASSERT_NE(dialogue, nullptr);
	dialogue->GetNameField()->SetText("Four corners");
	dialogue->GetDescriptionField()->SetText("One of each");
	dialogue->GetPublishedCheckbox()->SetChecked(true);
	FakeHost::PressKey(KeyReturn);

	EXPECT_EQ(uploaded.calls, 1);
	EXPECT_EQ(uploaded.id, 4567);
	EXPECT_NE(Top<SaveIDMessage>(), nullptr);
	const auto parts = UploadParts();
	EXPECT_EQ(parts.at("Name"), "Four corners");
	EXPECT_EQ(parts.at("Description"), "One of each");
	EXPECT_EQ(parts.at("Publish"), "Public");
	ASSERT_TRUE(parts.count("Data"));

	GameSave back = Decoded(parts.at("Data"));
	// Emptied before loading, so that the particles found afterwards can only come from the
	// uploaded bytes.
	sim->Clear();
	ASSERT_EQ(sim->LoadSave(&back, true), 0);
	// Every particle is back where it was, and nothing else came.
	std::set<std::array<int, 3>> loaded;
	// Slots of type 0 are empty. Positions are floats and are rounded to whole pixels, and sets
	// are compared because loading may put the particles into other slots.
	for (int i = 0; i < NPART; i++)
		if (const Particle &part = sim->parts[i]; part.type)
			loaded.insert({part.type, int(std::lround(part.x)), int(std::lround(part.y))});
	std::set<std::array<int, 3>> expected;
	for (const auto &[type, x, y] : placed)
		expected.insert({type, x, y});
	EXPECT_EQ(loaded, expected);

	// Who uploaded it, recorded in the world itself; a new save's record carries id 0.
	EXPECT_EQ(back.authors["type"].asString(), "save");
	EXPECT_EQ(back.authors["id"].asInt(), 0);
	EXPECT_EQ(back.authors["username"].asString(), "alice");
	EXPECT_EQ(back.authors["title"].asString(), "Four corners");
	EXPECT_EQ(back.authors["description"].asString(), "One of each");
	// asInt would also give 1 for a JSON true, so the type is checked on its own first.
	EXPECT_TRUE(back.authors["published"].isIntegral());
	EXPECT_EQ(back.authors["published"].asInt(), 1);
}

TEST_F(ServerSaveActivityTest, ANameIsNeededButSpacesAreOne)
{
	service.Answer({{"/Save.api", 200, "OK 12"}});
	ServerSaveActivity *dialogue = OpenFull(Record(0, "alice", ""));
	FakeHost::PressKey(KeyReturn);
	EXPECT_NE(FindLabel(Top<ErrorMessage>(), "You must specify a save name."), nullptr);
	FakeHost::PressKey(KeyEscape);
	EXPECT_EQ(Top<ServerSaveActivity>(), dialogue) << "the dialogue stays";
	// Only an empty name is refused; three spaces pass and are sent untrimmed.
	dialogue->GetNameField()->SetText("   ");
	FakeHost::PressKey(KeyReturn);
	EXPECT_EQ(uploaded.calls, 1);
	EXPECT_EQ(UploadParts().at("Name"), "   ");
}

TEST_F(ServerSaveActivityTest, TheTitleSaysWhetherTheSaveIsModifiedOrNew)
{
	ServerSaveActivity *dialogue = OpenFull(Record(55, "alice", "Clock"));
	EXPECT_EQ(dialogue->GetTitleLabel()->GetText(), "Modify simulation properties:");
	EXPECT_TRUE(dialogue->GetPausedCheckbox()->GetChecked()) << "from the world";
	// Clocks shows that the whole name must match, not just its beginning, and the return to Clock
	// shows that the title is worked out again on each call.
	for (auto [name, title] : {std::pair{"Clocks", "Upload new simulation:"},
	                           {"", "Upload new simulation:"},
	                           {"Clock", "Modify simulation properties:"}}) {
		dialogue->CheckName(name);
		EXPECT_EQ(dialogue->GetTitleLabel()->GetText(), title) << name;
	}
	dialogue->Exit();
	// The name matches, but the author is not the user logged in, so the save counts as new.
	dialogue = OpenFull(Record(56, "bob", "Clock"));
	EXPECT_EQ(dialogue->GetTitleLabel()->GetText(), "Upload new simulation:");
}

TEST_F(ServerSaveActivityTest, PublishingAnotherAuthorsSaveAsksFirst)
{
	ServerSaveActivity *dialogue = OpenFull(Record(56, "bob", "Clock", true));
	// The record is published, yet the box starts clear because the save is another author's.
	EXPECT_FALSE(dialogue->GetPublishedCheckbox()->GetChecked());
	dialogue->GetPublishedCheckbox()->SetChecked(true);
	FakeHost::PressKey(KeyReturn);
	ASSERT_NE(Top<ConfirmPrompt>(), nullptr);
	FakeHost::PressKey(KeyEscape);
	EXPECT_EQ(Top<ServerSaveActivity>(), dialogue);
	EXPECT_TRUE(dialogue->GetPublishedCheckbox()->GetChecked());
	EXPECT_TRUE(UploadParts().empty());

	// The reply is set only now, as nothing was to be sent before. The first Return brings the
	// question back and the second agrees to it.
	service.Answer({{"/Save.api", 200, "OK 99"}});
	FakeHost::PressKey(KeyReturn);
	FakeHost::PressKey(KeyReturn);
	EXPECT_EQ(uploaded.calls, 1);
	EXPECT_EQ(UploadParts().at("Publish"), "Public");
}

TEST_F(ServerSaveActivityTest, TheDescriptionStopsAt254Characters)
{
	ServerSaveActivity *dialogue = OpenFull(Record(0, "alice", "x"));
	// The keys go to the focused field, so the description must be given the focus first.
	dialogue->FocusComponent(dialogue->GetDescriptionField());
	// Six presses more than fit: the last six must add nothing.
	for (int i = 0; i < 260; i++)
		FakeHost::PressKey('a', u'a');
	EXPECT_EQ(dialogue->GetDescriptionField()->GetText().size(), 254u);
}

TEST_F(ServerSaveActivityTest, AFailedUploadSaysWhyAndChangesNothing)
{
	// Three ways to fail: an HTTP error, a reply with status 200 whose text is not an OK and is
	// shown as it came, and an OK without the ID that should follow it.
	for (auto [reply, reason] : {std::pair{Reply{"/Save.api", 500, "down"}, "HTTP Error 500: Internal Server Error"},
	                             {Reply{"/Save.api", 200, "No thanks"}, "No thanks"},
	                             {Reply{"/Save.api", 200, "OK "}, "Server did not return Save ID"}}) {
		service.Answer({reply});
		OpenFull(Record(0, "alice", "x"));
		FakeHost::PressKey(KeyReturn);
		EXPECT_NE(FindLabel(Top<ErrorMessage>(), std::string("Upload failed with error:\n") + reason), nullptr)
		    << reason;
		EXPECT_EQ(uploaded.calls, 0);
		FakeHost::PressKey(KeyEscape);
	}
}

TEST_F(ServerSaveActivityTest, TheQuickFormUploadsAtOnceUnderTheSavesOwnID)
{
	service.Answer({{"/Save.api", 200, "OK 77", false, false, 0.2}});
	// The upload starts with the form itself, so the reply had to be ready beforehand.
	new ServerSaveActivity(Record(77, "alice", "Clock"), true, new RecordUpload(uploaded));
	ASSERT_NE(Top<ServerSaveActivity>(), nullptr);
	FakeHost::PressKey(KeyEscape);
	EXPECT_NE(Top<ServerSaveActivity>(), nullptr) << "Escape does not stop it";
	// The upload runs in the background, so the test keeps the program going until the callback
	// has come; one more tick then lets the form leave the screen.
	ASSERT_TRUE(RunUntil([&] { return uploaded.calls == 1; }));
	manager.Tick();
	EXPECT_EQ(Top<ServerSaveActivity>(), nullptr);
	EXPECT_EQ(uploaded.name, "Clock");
	GameSave back = Decoded(UploadParts().at("Data"));
	// The record carries the save's existing ID, where a new save carries 0.
	EXPECT_EQ(back.authors["id"].asInt(), 77);
}

TEST_F(ServerSaveActivityTest, AFailedQuickUploadClosesBeforeItSaysWhy)
{
	service.Answer({{"/Save.api", 503, "busy"}});
	new ServerSaveActivity(Record(77, "alice", "Clock"), true, new RecordUpload(uploaded));
	ASSERT_TRUE(RunUntil([&] { return Top<ErrorMessage>() != nullptr; }));
	EXPECT_NE(FindLabel(Top<ErrorMessage>(), "HTTP Error 503: Service Unavailable"), nullptr);
	// Closes the error. With no form left beneath it, the quick form must have gone already,
	// unlike the full form, which stays open after an error.
	FakeHost::PressKey(KeyEscape);
	EXPECT_EQ(Top<ServerSaveActivity>(), nullptr);
	EXPECT_EQ(uploaded.calls, 0);
}
} // namespace
