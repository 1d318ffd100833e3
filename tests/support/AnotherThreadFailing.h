#pragma once

#include "client/Client.h"

#include <atomic>
#include <thread>

// Another thread whose web calls fail over and over for as long as this lives, as the
// request broker's or a task's may while the player acts on the main thread. A screen
// that reports its own failed call must show that call's reason, never this one.
class AnotherThreadFailing
{
public:
	static constexpr const char *reason = "HTTP Error 500: Internal Server Error";

	AnotherThreadFailing()
	    : thread([this] {
		      while (!stop.load(std::memory_order_relaxed))
			      Client::Ref().CheckServerResponse(nullptr, 500, false);
	      })
	{}
	~AnotherThreadFailing()
	{
		stop = true;
		thread.join();
	}
	AnotherThreadFailing(const AnotherThreadFailing &) = delete;
	AnotherThreadFailing &operator=(const AnotherThreadFailing &) = delete;

private:
	std::atomic<bool> stop = false;
	std::thread thread;
};
