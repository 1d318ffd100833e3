#pragma once

#include "client/Client.h"
#include "client/User.h"
#include "client/http/HTTP.h"
#include "client/requestbroker/RequestBroker.h"
#include "client/service/StandInService.h"
#include "common/TemporaryFolder.h"
#include "gui/interface/Label.h"
#include "gui/interface/Panel.h"
#include "gui/interface/Window.h"
#include "gui/interface/WindowManager.h"
#include "support/FakeHost.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <stdlib.h>
#include <string>
#include <thread>

// Tests of the screens that talk to the online service, without a display. The game's one
// client is made in a scratch working directory whose preferences name the stand-in
// service as all three hosts; the tests stay there, since the updater writes the
// preferences file. Each test starts with nobody logged in and no canned replies.
class OnlineScreenTest : public ::testing::Test
{
protected:
	using Reply = StandInService::Reply;

	static void SetUpTestSuite()
	{
		folder.emplace("online");
		scratch = folder->Path();
		const std::string host = StandInService::Get().Host();
		std::ofstream("quazel.pref") << "{\"ServiceHost\": \"" << host << "\", \"StaticHost\": \"" << host
		                             << "\", \"UpdateHost\": \"" << host << "\"}";
		Client::Ref();
		http_init("");
	}

	static void TearDownTestSuite() { folder.reset(); }

	void SetUp() override
	{
		service.Answer({});
		Client::Ref().SetAuthUser(User(0, ""));
	}

	void TearDown() override
	{
		manager.CloseAllWindows();
		RequestBroker::Ref().Shutdown();
		Client::Ref().SetAuthUser(User(0, ""));
	}

	static void LogIn(const std::string &name, User::Elevation elevation = User::ElevationNone)
	{
		User user(7, name);
		user.SessionID = "session-3";
		user.SessionKey = "key-9";
		user.UserElevation = elevation;
		Client::Ref().SetAuthUser(user);
	}

	// Frames of the game, with the client's deliveries between them, until the condition
	// holds; false when it has not after the limit.
	template<class Condition>
	bool RunUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10))
	{
		const auto end = std::chrono::steady_clock::now() + limit;
		while (!condition()) {
			if (std::chrono::steady_clock::now() > end)
				return false;
			RequestBroker::Ref().DeliverCompleted();
			manager.Tick();
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
		return true;
	}

	template<class WindowClass> WindowClass *Top() const
	{
		return dynamic_cast<WindowClass *>(manager.GetCurrentWindow());
	}

	// The first label of the window, or of a panel in it, whose text is the given one.
	static ui::Label *FindLabel(const ui::Window *window, const std::string &text)
	{
		if (!window)
			return nullptr;
		for (unsigned i = 0; i < window->GetComponentCount(); i++)
			if (ui::Label *label = Find(window->GetComponent(i), text))
				return label;
		return nullptr;
	}

	FakeHost host;
	ui::WindowManager &manager = ui::WindowManager::Instance();
	StandInService &service = StandInService::Get();

	static inline std::optional<InTemporaryFolder> folder;
	static inline std::filesystem::path scratch;

private:
	static ui::Label *Find(ui::Component *component, const std::string &text)
	{
		if (auto *label = dynamic_cast<ui::Label *>(component); label && label->GetText() == text)
			return label;
		if (auto *panel = dynamic_cast<ui::Panel *>(component))
			for (unsigned i = 0; i < panel->GetChildCount(); i++)
				if (ui::Label *label = Find(panel->GetChild(i), text))
					return label;
		return nullptr;
	}
};
