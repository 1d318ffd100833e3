#pragma once

#include "client/Client.h"
#include "client/SaveInfo.h"
#include "client/User.h"
#include "client/service/StandInService.h"
#include "gui/common/ControllerCallback.h"
#include "gui/dialogues/ErrorMessage.h"
#include "gui/interface/Label.h"
#include "gui/preview/PreviewController.h"
#include "gui/preview/PreviewModel.h"
#include "gui/preview/PreviewView.h"
#include "save/GameSave.h"
#include "support/OnlineScreenTest.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The preview against the stand-in service, which answers nothing but 404 until a test
// says otherwise. Avatars are off unless a test turns them on, and no placeholder is set.
class PreviewTest : public OnlineScreenTest
{
protected:
	using Request = StandInService::Request;

	void SetUp() override
	{
		OnlineScreenTest::SetUp();
		Client::Ref().SetPref("ShowAvatars", false);
		Client::Ref().SetPref("PlaceholderSaveID", 0);
	}

	void TearDown() override
	{
		preview.reset();
		OnlineScreenTest::TearDown();
	}

	static void LogIn(const std::string &name = "alice") { OnlineScreenTest::LogIn(name); }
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

	bool SaveArrives()
	{
		return RunUntil([&] { return preview->GetSaveInfo() && preview->GetSaveInfo()->GetGameSave(); });
	}
	bool CommentsArrive()
	{
		return RunUntil([&] { return Model().GetCommentsLoaded(); });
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

	// The text of the error dialogue on top, or "" when there is none.
	std::string ErrorOnTop() const
	{
		ErrorMessage *message = Top<ErrorMessage>();
		if (!message)
			return "";
		std::string texts;
		for (unsigned i = 0; i < message->GetComponentCount(); i++)
			if (auto *label = dynamic_cast<ui::Label *>(message->GetComponent(i)))
				texts += (texts.empty() ? "" : " / ") + label->GetText();
		return texts;
	}

	std::unique_ptr<PreviewController> preview;
	int exits = 0;
};
