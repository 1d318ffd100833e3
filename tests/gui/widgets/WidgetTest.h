#pragma once

#include "client/Client.h"
#include "client/requestbroker/RequestBroker.h"
#include "common/TemporaryFolder.h"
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
		const InTemporaryFolder empty("widgets");
		Client::Ref();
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
