#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// Where a TCP connection goes: an IPv4 address and a port, both in host byte order.
struct IPv4Endpoint
{
	std::uint32_t address = 0;
	std::uint16_t port = 0;
};

// The first IPv4 address of the name for stream sockets; blocks for as long as the
// system's look-up takes. Nothing when the name does not resolve or the port is not a number
// from 1 to 65535.
std::optional<IPv4Endpoint> ResolveIPv4(const std::string &name, const std::string &port);

// One non-blocking IPv4 TCP socket, closed when the object goes.
class Socket
{
public:
	enum class Progress
	{
		Done,       // connected, or bytes moved
		WouldBlock, // try again later
		Closed,     // the peer has closed the connection (receive only)
		Failed,     // any other error
	};

	Socket() = default;
	Socket(const Socket &) = delete;
	Socket &operator=(const Socket &) = delete;
	Socket(Socket &&other) noexcept;
	Socket &operator=(Socket &&other) noexcept;
	~Socket() { Close(); }

	// A fresh non-blocking TCP socket; false when the system refuses one.
	bool Open();
	bool IsOpen() const { return descriptor != -1; }
	void Close();

	// Advances the connect; Done once the connection stands.
	Progress Connect(const IPv4Endpoint &endpoint);
	// Done with the count of bytes moved in `moved`.
	Progress Send(const char *bytes, std::size_t length, std::size_t &moved);
	Progress Receive(char *bytes, std::size_t capacity, std::size_t &moved);

private:
	int descriptor = -1;
};

// Writing to a socket whose peer has gone must fail with an error, not end the process.
void IgnoreBrokenPipes();
