#pragma once

#include "client/http/Socket.h"

#include <cstdint>
#include <optional>
#include <string>

// The HTTP client's process-wide state: written by http_init and http_shutdown only,
// read by requests on any thread.
bool HTTPNetworkUp();
std::optional<IPv4Endpoint> HTTPProxyAddress();
const std::string &HTTPUserAgent();
// Whole seconds of the wall clock, or of the clock a test put in its place.
std::int64_t HTTPNow();
