#pragma once

#include "client/SaveInfo.h"
#include "gui/common/ControllerCallback.h"
#include "gui/search/SearchController.h"
#include "gui/search/SearchModel.h"
#include "gui/search/SearchView.h"
#include "support/OnlineScreenTest.h"

#include <memory>
#include <string>
#include <vector>

// The save browser against the stand-in service, its view on the screen so that frames
// reach the controller as in the game.
class SearchTest : public OnlineScreenTest
{
protected:
	void TearDown() override
	{
		search.reset();
		OnlineScreenTest::TearDown();
	}

	// A page of saves with ids first, first + 1, ...; every other one published.
	static std::string Page(int saves, int count, int first = 100)
	{
		std::string list;
		for (int i = 0; i < saves; i++)
			list += std::string(i ? "," : "") + "{\"ID\": " + std::to_string(first + i) +
			        R"(, "ScoreUp": 4, "ScoreDown": 1, "Username": "bob", "Name": "Save )" + std::to_string(i) +
			        R"(", "Version": 2, "Published": )" + (i % 2 ? "false" : "true") + "}";
		return "{\"Count\": " + std::to_string(count) + ", \"Saves\": [" + list + "]}";
	}

	static std::string Tags(int count)
	{
		std::string list;
		for (int i = 0; i < count; i++)
			list += std::string(i ? "," : "") + "{\"Tag\": \"tag" + std::to_string(i) +
			        "\", \"Count\": " + std::to_string(100 - i) + "}";
		return "{\"TagTotal\": " + std::to_string(count) + ", \"Tags\": [" + list + "]}";
	}

	class CountExits : public ControllerCallback
	{
	public:
		explicit CountExits(int &exits) : exits(exits) {}
		void ControllerExit() override { exits++; }

	private:
		int &exits;
	};

	// Opens the browser as the game does; its first page is asked for at once.
	void Open()
	{
		search = std::make_unique<SearchController>(new CountExits(exits));
		manager.ShowWindow(search->GetView());
	}

	SearchModel &Model() const { return *search->GetModel(); }
	SearchView &View() const { return *search->GetView(); }

	bool Loaded()
	{
		return RunUntil([&] { return Model().GetSavesLoaded(); });
	}

	// Requests of the path received so far.
	std::vector<StandInService::Request> RequestsFor(const std::string &path) const
	{
		std::vector<StandInService::Request> found;
		for (const StandInService::Request &request : service.Received())
			if (request.target.compare(0, path.size(), path) == 0)
				found.push_back(request);
		return found;
	}

	std::string LastBrowseTarget() const
	{
		const auto requests = RequestsFor("/Browse.json");
		return requests.empty() ? "" : requests.back().target;
	}

	// Pushes the fake clock past the typing delay and lets the frames run.
	void WaitOutTheDelay()
	{
		host.Advance(SearchController::SearchDelay + 1);
		manager.Tick();
	}

	std::unique_ptr<SearchController> search;
	int exits = 0;
};
