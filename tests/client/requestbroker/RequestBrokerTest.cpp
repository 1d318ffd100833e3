/*
 * Drives the broker with scripted requests that need no network, to check its limit on active
 * requests, its handling of listeners, and the life of its worker thread. A Scripted request is
 * called once per worker cycle and notes each step in a Tally, which the test thread reads while
 * the worker runs. Tokens stand for results, so the count of live ones shows whether a result was
 * freed. Tests of the idle limit replace the clock with one they advance by hand.
 */
#include "client/requestbroker/BrokerFixture.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <new>

namespace
{
using namespace std::chrono_literals;

// What the scripted requests went through, for the tests to look at.
struct Tally
{
	// The counters are atomic and the log has a lock because the worker writes them while the test
	// polls.
	std::atomic<int> liveResults = 0;
	std::atomic<int> cleanups = 0;
	std::atomic<int> destroyed = 0;
	std::mutex logLock;
	std::vector<std::pair<int, int>> log; // (request, active requests) at each step

	std::vector<std::pair<int, int>> Log()
	{
		const std::lock_guard lock(logLock);
		return log;
	}
};

// A result that counts itself. The tally must outlive it, since its destructor writes there.
struct Token
{
	explicit Token(Tally &tally) : tally(tally) { tally.liveResults++; }
	~Token() { tally.liveResults--; }
	Tally &tally;
};

// Works for a number of cycles (for ever when negative), then ends as it was told.
class Scripted : public RequestBroker::Request
{
public:
	Scripted(Tally &tally, int name, int steps, RequestBroker::ProcessResult ending = RequestBroker::Finished)
	    : Request(RequestBroker::Http), tally(tally), name(name), steps(steps), ending(ending)
	{}
	~Scripted() override { tally.destroyed++; }

	RequestBroker::ProcessResult Process(RequestBroker &broker) override
	{
		{
			const std::lock_guard lock(tally.logLock);
			tally.log.emplace_back(name, int(broker.ActiveRequests().size()));
		}
		// A negative count is never decremented, so such a request cannot run out. With 3 steps
		// the first two calls leave 2 and 1 and go on, and the third reaches 0 and ends.
		if (steps < 0 || --steps > 0)
			return RequestBroker::Processing;
		// Only a request that finishes makes a Token, so a failed one leaves liveResults as it
		// was.
		if (ending == RequestBroker::Finished)
			Result = RequestResult::Of(std::make_unique<Token>(tally));
		return ending;
	}
	void Cleanup() override
	{
		tally.cleanups++;
		Request::Cleanup();
	}

private:
	Tally &tally;
	int name;
	int steps;
	RequestBroker::ProcessResult ending;
};

std::unique_ptr<Scripted> Script(Tally &tally, int name, int steps,
                                 RequestBroker::ProcessResult ending = RequestBroker::Finished)
{
	return std::make_unique<Scripted>(tally, name, steps, ending);
}

// Counts seconds and is shared by the tests that freeze the clock. They only add to it, so time
// does not run backwards from one to the next.
std::atomic<std::int64_t> frozenNow = 9000000;
std::int64_t FrozenClock()
{
	return frozenNow;
}

TEST_F(BrokerTest, AtMostSixRequestsAreWorkedOnAndTheRestFollowInOrder)
{
	Tally tally;
	Heard heard;
	Recorder listener(broker, heard);
	for (int i = 0; i < 10; i++)
		broker.Submit(Script(tally, i, 3), &listener, 100 + i);
	ASSERT_TRUE(DeliverUntil(broker, [&] { return heard.ready.size() == 10; }));

	// Requests worked on side by side may finish in any order, so the identifiers are sorted
	// before the comparison.
	std::vector<int> identifiers = heard.ReadyIdentifiers();
	std::sort(identifiers.begin(), identifiers.end());
	EXPECT_EQ(identifiers, (std::vector<int>{100, 101, 102, 103, 104, 105, 106, 107, 108, 109}));
	const auto log = tally.Log();
	int most = 0;
	for (const auto &[name, active] : log)
		most = std::max(most, active);
	EXPECT_EQ(most, 6);
	const auto firstOf = [&](int name) {
		return std::find_if(log.begin(), log.end(), [&](auto &entry) { return entry.first == name; });
	};
	// The base of a reverse iterator lies one past the element it points to. The comparison below
	// therefore subtracts 1 to get the last step of the request itself.
	const auto lastOf = [&](int name) {
		return std::find_if(log.rbegin(), log.rend(), [&](auto &entry) { return entry.first == name; }).base();
	};
	EXPECT_GT(firstOf(6), lastOf(0) - 1) << "the seventh starts only once one of the first six has left";
	for (auto &[identifier, result] : heard.ready)
		EXPECT_TRUE(result.Holds<Token>());
	// The delivered results belong to the listener's record by now, so clearing it must free the
	// last Tokens.
	heard.ready.clear();
	EXPECT_EQ(tally.liveResults, 0);
	EXPECT_EQ(tally.destroyed, 10);
}

TEST_F(BrokerTest, AListenerThatLeftGetsNothingAndItsResultIsFreed)
{
	Tally tally;
	Heard heard;
	auto listener = std::make_unique<Recorder>(broker, heard);
	broker.Submit(Script(tally, 0, 1), listener.get(), 1);
	// Waits without delivering, so that the result is still queued when its listener goes.
	ASSERT_TRUE(WaitUntil([&] { return tally.liveResults == 1; }));
	std::this_thread::sleep_for(20ms); // the worker queues it after the step that made the result
	listener.reset();
	broker.DeliverCompleted();
	EXPECT_TRUE(heard.ready.empty());
	EXPECT_EQ(tally.liveResults, 0);
	EXPECT_EQ(tally.destroyed, 1);
}

TEST_F(BrokerTest, ANewListenerAtALeftListenersAddressIsNotTakenForIt)
{
	Tally tally;
	Heard before, after;
	// Raw storage makes both listeners share one address, which an allocator would not promise. It
	// also means that their destructors have to be called by hand.
	alignas(Recorder) unsigned char place[sizeof(Recorder)];
	auto *first = new (place) Recorder(broker, before);
	const int firstID = first->ListenerID;
	broker.Submit(Script(tally, 0, 1), first, 1);
	// With 300 cycles to go, this request can fail after the first listener has left and the
	// second has taken its place. The failure must then reach neither.
	broker.Submit(Script(tally, 1, 300, RequestBroker::Failed), first, 2);
	ASSERT_TRUE(WaitUntil([&] { return tally.liveResults == 1; }));
	std::this_thread::sleep_for(20ms);
	first->~Recorder();

	auto *second = new (place) Recorder(broker, after);
	EXPECT_NE(second->ListenerID, firstID);
	broker.Submit(Script(tally, 2, 1), second, 3);
	// Waiting for all three requests to be destroyed gives the late failure its chance to go to
	// the wrong listener before the checks.
	ASSERT_TRUE(DeliverUntil(broker, [&] { return tally.destroyed == 3; }));
	EXPECT_EQ(after.ReadyIdentifiers(), std::vector<int>{3});
	EXPECT_TRUE(after.Failed().empty());
	EXPECT_TRUE(before.ready.empty());
	EXPECT_TRUE(before.Failed().empty());
	second->~Recorder();
}

TEST_F(BrokerTest, EverySubmissionAttachesTheListenerAndOneDetachRemovesThemAll)
{
	Tally tally;
	Heard heard;
	auto listener = std::make_unique<Recorder>(broker, heard);
	for (int i = 0; i < 3; i++)
		broker.Submit(Script(tally, i, -1), listener.get(), i);
	EXPECT_TRUE(broker.IsListenerAttached(listener->ListenerID, listener.get()));
	// One call has to undo three attachments. The listener's destructor detaches once more at the
	// end of the test, so a detach that finds nothing must do no harm.
	broker.DetachListener(listener.get());
	EXPECT_FALSE(broker.IsListenerAttached(listener->ListenerID, listener.get()));
	broker.Shutdown(); // the requests run for ever on the tally of this test
}

TEST_F(BrokerTest, ShutdownInMidRequestCleansUpAndTellsNobody)
{
	Tally tally;
	Heard heard;
	Recorder listener(broker, heard);
	for (int i = 0; i < 8; i++)
		broker.Submit(Script(tally, i, -1), &listener, i);
	// The requests have no end of their own, so whatever is cleaned up later was stopped by
	// Shutdown.
	ASSERT_TRUE(DeliverUntil(broker, [&] { return tally.Log().size() >= 12; }));
	broker.Shutdown();
	EXPECT_EQ(tally.cleanups, 6) << "the six active ones";
	EXPECT_EQ(tally.destroyed, 6);
	broker.DeliverCompleted();
	EXPECT_TRUE(heard.ready.empty());
	EXPECT_TRUE(heard.Failed().empty());
}

TEST_F(BrokerTest, AFailedRequestIsReportedOnTheWorkerAndNeverDelivered)
{
	Tally tally;
	Heard heard;
	Recorder listener(broker, heard);
	broker.Submit(Script(tally, 0, 2, RequestBroker::Failed), &listener, 7);
	// Destruction is taken as the request's last event: the failure must have been reported by
	// then. The delivery that follows shows that nothing was queued besides.
	ASSERT_TRUE(DeliverUntil(broker, [&] { return tally.destroyed == 1; }));
	broker.DeliverCompleted();
	EXPECT_EQ(heard.Failed(), std::vector<int>{7});
	EXPECT_TRUE(heard.ready.empty());
	EXPECT_EQ(tally.cleanups, 1);
}

TEST_F(BrokerTest, TheWorkerEndsThreeIdleSecondsAfterItsLastWorkAndComesBackOnDemand)
{
	http_set_clock(FrozenClock);
	Tally tally;
	Heard heard;
	Recorder listener(broker, heard);
	broker.Submit(Script(tally, 0, 1), &listener, 1);
	ASSERT_TRUE(DeliverUntil(broker, [&] { return heard.ready.size() == 1; }));
	// Taken while the idle worker still exists, so its end shows as one thread fewer.
	const int withWorker = ThreadCount();
	frozenNow += RequestBroker::IDLE_SECONDS - 1;
	// The worker needs real time to look at the frozen clock. One second short of the limit it
	// must stay; the next second reaches the limit exactly and ends it.
	std::this_thread::sleep_for(50ms);
	EXPECT_EQ(ThreadCount(), withWorker);
	frozenNow += 1;
	EXPECT_TRUE(DeliverUntil(broker, [&] { return ThreadCount() == withWorker - 1; }));
	broker.Submit(Script(tally, 1, 1), &listener, 2);
	ASSERT_TRUE(DeliverUntil(broker, [&] { return heard.ready.size() == 2; }));
	EXPECT_EQ(heard.ready[1].first, 2);
}

TEST_F(BrokerTest, AClockThatJumpsDoesNotStrandTheRequestsInHand)
{
	http_set_clock(FrozenClock);
	Tally tally;
	Heard heard;
	Recorder listener(broker, heard);
	broker.Submit(Script(tally, 0, -1), &listener, 1);
	ASSERT_TRUE(WaitUntil([&] { return !tally.Log().empty(); }));
	frozenNow += RequestBroker::IDLE_SECONDS + 1;
	// Gives the worker time to notice the jump before the steps are counted, so the steps awaited
	// below come after it.
	std::this_thread::sleep_for(20ms);
	const std::size_t steps = tally.Log().size();
	EXPECT_TRUE(WaitUntil([&] { return tally.Log().size() > steps + 5; }, 1s)) << "the worker left its request";
	broker.Shutdown();
}

// A submission racing the worker's decision to end is either taken up by it or starts
// a new one; it never waits with nobody to run it.
TEST_F(BrokerTest, ASubmissionWhileTheWorkerEndsIsStillServed)
{
	http_set_clock(FrozenClock);
	Tally tally;
	Heard heard;
	Recorder listener(broker, heard);
	for (int round = 0; round < 50; round++) {
		frozenNow += RequestBroker::IDLE_SECONDS;
		// Moves the submission from 0 to 980 microseconds after the clock's jump, over 50 rounds,
		// to meet the worker at different points of its ending.
		std::this_thread::sleep_for(std::chrono::microseconds(round * 20));
		broker.Submit(Script(tally, round, 1), &listener, round);
		ASSERT_TRUE(DeliverUntil(
		    broker, [&] { return heard.ready.size() == std::size_t(round + 1); }, 2s))
		    << "round " << round;
	}
}
} // namespace
