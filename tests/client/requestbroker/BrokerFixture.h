/*
 * Gives the broker tests a listener that records what it is told, loops that wait with or without
 * delivering results, and a fixture that owns the broker. Results arrive on the thread that calls
 * DeliverCompleted, so a test gets none until it runs that call.
 */
#pragma once

#include "client/http/HTTP.h"
#include "client/requestbroker/RequestBroker.h"
#include "client/requestbroker/RequestListener.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// What a listener heard: results on the main thread, failures on the worker.
struct Heard
{
	// Needs no lock, as it is filled and read on the main thread alone.
	std::vector<std::pair<int, RequestResult>> ready;
	std::mutex failedLock;
	std::vector<int> failed;

	// Returns a copy, so the caller can compare it while the worker goes on adding failures.
	std::vector<int> Failed()
	{
		const std::lock_guard lock(failedLock);
		return failed;
	}
	std::vector<int> ReadyIdentifiers() const
	{
		std::vector<int> identifiers;
		for (const auto &entry : ready)
			identifiers.push_back(entry.first);
		return identifiers;
	}
};

// A listener as the tiles are one: it detaches itself when it goes.
class Recorder : public RequestListener
{
public:
	Recorder(RequestBroker &broker, Heard &heard) : broker(broker), heard(heard) {}
	~Recorder() override { broker.DetachListener(this); }

	void OnResponseReady(RequestResult result, int identifier) override
	{
		heard.ready.emplace_back(identifier, std::move(result));
	}
	void OnResponseFailed(int identifier) override
	{
		const std::lock_guard lock(heard.failedLock);
		heard.failed.push_back(identifier);
	}

	RequestBroker &broker;
	Heard &heard;
};

// The client's tick, run until the condition holds or the time is up.
template<class Condition>
bool DeliverUntil(RequestBroker &broker, Condition condition,
                  std::chrono::milliseconds limit = std::chrono::seconds(10))
{
	// The condition is tested after a delivery and before the time, so it gets at least one try
	// even with a limit of 0.
	const auto end = std::chrono::steady_clock::now() + limit;
	for (;;) {
		broker.DeliverCompleted();
		if (condition())
			return true;
		if (std::chrono::steady_clock::now() > end)
			return false;
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
}

// Waits without delivering anything.
template<class Condition>
bool WaitUntil(Condition condition, std::chrono::milliseconds limit = std::chrono::seconds(10))
{
	const auto end = std::chrono::steady_clock::now() + limit;
	while (!condition()) {
		if (std::chrono::steady_clock::now() > end)
			return false;
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	return true;
}

inline int ThreadCount()
{
	// Linux lists one entry here for each thread of the process.
	const std::filesystem::directory_iterator tasks("/proc/self/task");
	return int(std::distance(std::filesystem::begin(tasks), std::filesystem::end(tasks)));
}

class BrokerTest : public ::testing::Test
{
protected:
	void SetUp() override { http_init(""); }
	void TearDown() override
	{
		// The broker stops before the clock is put back, so its worker does not see the time
		// change. This runs after the test's locals are gone: a test whose requests still use them
		// must call Shutdown itself, which makes this the second call.
		broker.Shutdown();
		http_set_clock(nullptr);
	}

	RequestBroker broker;
};
