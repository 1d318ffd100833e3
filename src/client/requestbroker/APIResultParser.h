#pragma once

#include "client/requestbroker/RequestResult.h"

// Turns a web API reply into the object that the caller asked for, on the broker's
// worker. It touches nothing but the body and what it makes, and throws nothing.
class APIResultParser
{
public:
	virtual ~APIResultParser() = default;
	// The reply as text with a zero byte after its last byte; an empty result means the
	// reply is not acceptable.
	virtual RequestResult ProcessResponse(const unsigned char * /*body*/, int /*length*/) { return {}; }
	// Frees a result that is never delivered.
	virtual void Cleanup(RequestResult &result) { result.Reset(); }
};
