/*
 * Holds the network flag, proxy address, user agent and clock that requests consult. http_init
 * raises the flag and resolves the proxy, and http_shutdown stops the download manager before
 * lowering the flag.
 */
#include "client/http/Module.h"

#include "client/http/DownloadManager.h"
#include "client/http/HTTP.h"
#include "save/BinaryFormat.h"

#include <atomic>
#include <ctime>

namespace
{
std::atomic<bool> networkUp = false;
// Resolved once; a later http_init keeps it.
std::atomic<bool> proxySet = false;
IPv4Endpoint proxyAddress;
std::atomic<HTTPClock> clockOverride = nullptr;

std::string BuildUserAgent()
{
	using namespace save_format;
	const std::string version = std::to_string(VERSION) + "." + std::to_string(MINOR_VERSION);
	return "QuazelBox/" + version + " (LIN64; SSE2; M" + std::to_string(MOD_ID) + ") QZBPP/" + version + "." +
	       std::to_string(BUILD_NUMBER) + "R." + std::to_string(SNAPSHOT_ID);
}

void ResolveProxy(const std::string &proxy)
{
	const std::size_t colon = proxy.find(':');
	const std::string name = proxy.substr(0, colon);
	// "cache:8080" gives port 8080 and "cache" alone gives port 80.
	const std::string port = colon == std::string::npos ? "80" : proxy.substr(colon + 1);
	if (const auto found = ResolveIPv4(name, port)) {
		// The address is stored before the flag, so a thread that sees proxySet also sees the
		// whole address.
		proxyAddress = *found;
		proxySet = true;
	} else {
		networkUp = false;
	}
}
} // namespace

bool HTTPNetworkUp()
{
	return networkUp;
}

std::optional<IPv4Endpoint> HTTPProxyAddress()
{
	if (!proxySet)
		return std::nullopt;
	return proxyAddress;
}

const std::string &HTTPUserAgent()
{
	// Never destroyed: a download worker may still be composing a request while the
	// program's statics are torn down at exit.
	static const std::string &userAgent = *new std::string(BuildUserAgent());
	return userAgent;
}

std::int64_t HTTPNow()
{
	// Loaded once into a local, so a concurrent http_set_clock cannot turn it null between the
	// test and the call.
	if (const HTTPClock clock = clockOverride)
		return clock();
	return std::int64_t(std::time(nullptr));
}

void http_set_clock(HTTPClock clock)
{
	clockOverride = clock;
}

void http_init(const std::string &proxy)
{
	IgnoreBrokenPipes();
	// Set before the proxy is resolved, because ResolveProxy lowers it again when the look-up
	// fails.
	networkUp = true;
	if (!proxy.empty() && !proxySet)
		ResolveProxy(proxy);
}

void http_shutdown()
{
	DownloadManager::Ref().Shutdown();
	networkUp = false;
}
