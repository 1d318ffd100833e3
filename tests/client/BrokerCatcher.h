#pragma once

#include "client/requestbroker/RequestBroker.h"
#include "client/requestbroker/RequestListener.h"

#include <atomic>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

// Catches what a broker answers for one request.
class BrokerCatcher : public RequestListener
{
public:
	explicit BrokerCatcher(RequestBroker &broker) : broker(broker) {}
	~BrokerCatcher() override { broker.DetachListener(this); }

	void OnResponseReady(RequestResult answer, int) override
	{
		result = std::move(answer);
		ready = true;
	}
	// On the broker's worker.
	void OnResponseFailed(int) override { failed = true; }

	// Delivers, as the client's tick does, until the request is answered either way.
	void Await()
	{
		const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
		while (!ready && !failed) {
			ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "the broker never answered";
			broker.DeliverCompleted();
			std::this_thread::sleep_for(std::chrono::milliseconds(5));
		}
	}

	RequestBroker &broker;
	RequestResult result;
	bool ready = false;
	std::atomic<bool> failed{false};
};
