#pragma once

#include "client/Client.h"
#include "client/requestbroker/RequestBroker.h"
#include "gui/interface/ScreenWindowTest.h"

#include <filesystem>
#include <stdlib.h>

// Widget tests of tiles that ask the request broker for pictures. The client is made in an
// empty directory, so it has no hosts: a download fails at once and nothing leaves the
// machine. The broker's worker is stopped after each test.
class BrokerWidgetTest : public ScreenWindowTest
{
protected:
	static void SetUpTestSuite()
	{
		const std::filesystem::path previous = std::filesystem::current_path();
		std::string pattern = (std::filesystem::temp_directory_path() / "qz-widgets-XXXXXX").string();
		ASSERT_NE(mkdtemp(pattern.data()), nullptr);
		std::filesystem::current_path(pattern);
		Client::Ref();
		std::filesystem::current_path(previous);
		std::filesystem::remove_all(pattern);
	}

	void TearDown() override
	{
		RequestBroker::Ref().Shutdown();
		ScreenWindowTest::TearDown();
	}

	static bool Asked(RequestListener *listener)
	{
		return RequestBroker::Ref().IsListenerAttached(listener->ListenerID, listener);
	}
};
