#pragma once

#include "client/requestbroker/RequestResult.h"

// Whatever asks the request broker for something. Its ListenerID and its address together
// say who it is, so an object built later at a destroyed listener's address is never taken
// for it. A listener that submits requests detaches itself in its destructor.
class RequestListener
{
public:
	// Counts on the main thread, where listeners are made.
	static int nextListenerID;
	int ListenerID;

	RequestListener() : ListenerID(nextListenerID++) {}
	virtual ~RequestListener() = default;

	// Main thread: the result is the listener's now.
	virtual void OnResponseReady(RequestResult /*result*/, int /*identifier*/) {}
	// The broker's worker thread: record it for the next tick, no more.
	virtual void OnResponseFailed(int /*identifier*/) {}
};
