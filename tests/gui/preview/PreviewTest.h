#pragma once

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "client/User.h"
#include "client/http/HTTP.h"
#include "client/requestbroker/RequestBroker.h"
#include "client/service/StandInService.h"
#include "gui/common/ControllerCallback.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/interface/Label.h"
#include "gui/interface/ScreenWindowTest.h"
#include "gui/preview/PreviewController.h"
#include "gui/preview/PreviewModel.h"
#include "gui/preview/PreviewView.h"
#include "save/GameSave.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <stdlib.h>
#include <string>
#include <thread>
#include <vector>

// The preview talks to the game's one client, whose hosts are read once: here they are the
// stand-in service, for every test of this program. Each test starts logged out, with the
// service answering nothing but 404.
class PreviewTest : public ScreenWindowTest
{
protected:
	using Reply = StandInService::Reply;
	using Request = StandInService::Request;

	static void SetUpTestSuite()
	{
		static const bool made = [] {
			http_init("");
			const std::filesystem::path previous = std::filesystem::current_path();
			std::string pattern = (std::filesystem::temp_directory_path() / "qz-preview-XXXXXX").string();
			if (!mkdtemp(pattern.data()))
				return false;
			std::filesystem::current_path(pattern);
			const std::string host = StandInService::Get().Host();
			std::ofstream("quazel.pref") << "{\"ServiceHost\": \"" << host << "\", \"StaticHost\": \"" << host
			                             << "\", \"UpdateHost\": \"" << host << "\"}";
			Client::Ref();
			std::filesystem::current_path(previous);
			std::filesystem::remove_all(pattern);
			return true;
		}();
		ASSERT_TRUE(made);
	}

	void SetUp() override
	{
		ScreenWindowTest::SetUp();
		LogOut();
		Client::Ref().SetPref("ShowAvatars", false);
		Client::Ref().SetPref("PlaceholderSaveID", 0);
		service.Answer({});
	}

	void TearDown() override
	{
		preview.reset();
		manager.CloseAllWindows();
		RequestBroker::Ref().Shutdown();
		LogOut();
		ScreenWindowTest::TearDown();
	}

	static void LogIn(const std::string &name = "alice")
	{
		User user(7, name);
		user.SessionID = "session-3";
		user.SessionKey = "key-9";
		Client::Ref().SetAuthUser(user);
	}
	static void LogOut() { Client::Ref().SetAuthUser(User(0, "")); }

	// A small world of the size given in cells, as the service keeps it.
	static std::string WorldBytes(int widthCells = 10, int heightCells = 8)
	{
		GameSave world(widthCells, heightCells);
		const std::vector<unsigned char> bytes = world.EncodeToVector();
		return std::string(bytes.begin(), bytes.end());
	}

	static std::string SaveRecord(int id, const std::string &extra = "")
	{
		return "{\"ID\": " + std::to_string(id) +
		       R"(, "ScoreUp": 3, "ScoreDown": 1, "Username": "bob", "Name": "Clock", "Description": "It ticks",
		          "DateCreated": 1000, "Date": 1000, "Comments": 2, "Views": 41, "Version": 5, "Tags": ["b", "a"])" +
		       extra + "}";
	}

	// The three replies of a save that is there: its world, its record and a page of two comments.
	static std::vector<Reply> SaveThatIsThere(int id = 123)
	{
		return {{"/" + std::to_string(id) + ".czv", 200, WorldBytes()},
		        {"/Browse/View.json", 200, SaveRecord(id)},
		        {"/Browse/Comments.json", 200, Comments(2)}};
	}

	static std::string Comments(int count, const std::string &author = "carol")
	{
		std::string list = "[";
		for (int i = 0; i < count; i++)
			list += std::string(i ? "," : "") + R"({"UserID": "9", "Username": ")" + author +
			        R"(", "FormattedUsername": ")" + author + R"(", "Text": "comment )" + std::to_string(i) + "\"}";
		return list + "]";
	}

	class CountExits : public ControllerCallback
	{
	public:
		explicit CountExits(int &exits) : exits(exits) {}
		void ControllerExit() override { exits++; }

	private:
		int &exits;
	};

	PreviewController &Open(int id = 123, int date = 0, bool instant = false)
	{
		preview = std::make_unique<PreviewController>(id, date, instant, new CountExits(exits));
		manager.ShowWindow(preview->GetView());
		return *preview;
	}
	PreviewView &View() const { return *preview->GetView(); }
	PreviewModel &Model() const { return *preview->GetModel(); }

	// Frames pass, as in the game, until the condition holds or five seconds have gone.
	bool TickUntil(const std::function<bool()> &condition)
	{
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
		while (!condition()) {
			if (std::chrono::steady_clock::now() > deadline)
				return false;
			manager.Tick();
			std::this_thread::sleep_for(std::chrono::milliseconds(2));
		}
		return true;
	}
	bool SaveArrives()
	{
		return TickUntil([&] { return preview->GetSaveInfo() && preview->GetSaveInfo()->GetGameSave(); });
	}
	bool CommentsArrive()
	{
		return TickUntil([&] { return Model().GetCommentsLoaded(); });
	}

	// The requests whose target begins with the text.
	std::vector<Request> RequestsFor(const std::string &prefix) const
	{
		std::vector<Request> found;
		for (const Request &request : service.Received())
			if (request.target.rfind(prefix, 0) == 0)
				found.push_back(request);
		return found;
	}

	template<class WindowClass> WindowClass *TopWindow() const
	{
		return dynamic_cast<WindowClass *>(manager.GetCurrentWindow());
	}

	// The text of the error dialogue on top, or "" when there is none.
	std::string ErrorOnTop() const
	{
		ErrorMessage *message = TopWindow<ErrorMessage>();
		if (!message)
			return "";
		std::string texts;
		for (unsigned i = 0; i < message->GetComponentCount(); i++)
			if (auto *label = dynamic_cast<ui::Label *>(message->GetComponent(i)))
				texts += (texts.empty() ? "" : " / ") + label->GetText();
		return texts;
	}

	StandInService &service = StandInService::Get();
	std::unique_ptr<PreviewController> preview;
	int exits = 0;
};
