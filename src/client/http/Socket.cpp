/*
 * Wraps a non-blocking IPv4 stream socket and the name look-up that supplies its address. A socket
 * is opened, then connected by repeating Connect until it stops reporting WouldBlock, and then
 * used with Send and Receive. Endpoints hold address and port in host byte order and are converted
 * only at the system calls.
 */
#include "client/http/Socket.h"

#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <netdb.h>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
struct AddressListDeleter
{
	void operator()(addrinfo *list) const { freeaddrinfo(list); }
};

sockaddr_in ToSocketAddress(const IPv4Endpoint &endpoint)
{
	sockaddr_in address{};
	address.sin_family = AF_INET;
	address.sin_addr.s_addr = htonl(endpoint.address);
	address.sin_port = htons(endpoint.port);
	return address;
}

bool WouldBlock(int error)
{
	return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

// The system's look-up would take "70000" as port 4464 and "http" as a service name; a
// port is one to five digits naming 1 to 65535.
bool IsPortNumber(const std::string &port)
{
	if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos)
		return false;
	// At most five digits get this far, so the conversion cannot overflow or throw. Leading zeros
	// are accepted: "00080" is 80.
	const int value = std::stoi(port);
	return value >= 1 && value <= 65535;
}
} // namespace

std::optional<IPv4Endpoint> ResolveIPv4(const std::string &name, const std::string &port)
{
	if (!IsPortNumber(port))
		return std::nullopt;
	addrinfo hints{};
	hints.ai_family = AF_INET;
	hints.ai_socktype = SOCK_STREAM;
	hints.ai_flags = AI_NUMERICSERV;
	addrinfo *found = nullptr;
	if (getaddrinfo(name.c_str(), port.c_str(), &hints, &found) != 0 || !found)
		return std::nullopt;
	// Owns the list from here on, so each return below frees it.
	const std::unique_ptr<addrinfo, AddressListDeleter> list(found);
	if (list->ai_family != AF_INET || list->ai_addrlen < sizeof(sockaddr_in))
		return std::nullopt;
	sockaddr_in address;
	std::memcpy(&address, list->ai_addr, sizeof(address));
	return IPv4Endpoint{ntohl(address.sin_addr.s_addr), ntohs(address.sin_port)};
}

Socket::Socket(Socket &&other) noexcept : descriptor(other.descriptor)
{
	// Gives up the descriptor, so that two objects never close the same one.
	other.descriptor = -1;
}

Socket &Socket::operator=(Socket &&other) noexcept
{
	if (this != &other) {
		Close();
		descriptor = other.descriptor;
		other.descriptor = -1;
	}
	return *this;
}

bool Socket::Open()
{
	// Drops a descriptor left from earlier use, so a Socket can be opened again.
	Close();
	descriptor = socket(AF_INET, SOCK_STREAM, 0);
	if (descriptor == -1)
		return false;
	const int flags = fcntl(descriptor, F_GETFL, 0);
	if (flags == -1 || fcntl(descriptor, F_SETFL, flags | O_NONBLOCK) == -1) {
		Close();
		return false;
	}
	return true;
}

void Socket::Close()
{
	if (descriptor != -1)
		close(descriptor);
	descriptor = -1;
}

Socket::Progress Socket::Connect(const IPv4Endpoint &endpoint)
{
	const sockaddr_in address = ToSocketAddress(endpoint);
	if (connect(descriptor, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0)
		return Progress::Done;
	switch (errno) {
	// A repeated call on a connection that has meanwhile been made fails with this, which counts
	// as success.
	case EISCONN:
		return Progress::Done;
	case EINPROGRESS:
	case EALREADY:
	// An interrupted connect goes on in the background, so the caller asks again later as for
	// EINPROGRESS.
	case EINTR:
		return Progress::WouldBlock;
	default:
		return Progress::Failed;
	}
}

Socket::Progress Socket::Send(const char *bytes, std::size_t length, std::size_t &moved)
{
	moved = 0;
	// May take fewer bytes than offered; the caller must go on from moved. The flag turns a broken
	// connection into an error instead of a SIGPIPE.
	const ssize_t sent = send(descriptor, bytes, length, MSG_NOSIGNAL);
	if (sent < 0)
		return WouldBlock(errno) ? Progress::WouldBlock : Progress::Failed;
	moved = std::size_t(sent);
	return moved ? Progress::Done : Progress::WouldBlock;
}

Socket::Progress Socket::Receive(char *bytes, std::size_t capacity, std::size_t &moved)
{
	moved = 0;
	const ssize_t received = recv(descriptor, bytes, capacity, 0);
	if (received < 0)
		return WouldBlock(errno) ? Progress::WouldBlock : Progress::Failed;
	// Zero bytes mean that the peer has ended its side. A capacity of 0 would look the same, so it
	// must be above 0.
	if (received == 0)
		return Progress::Closed;
	moved = std::size_t(received);
	return Progress::Done;
}

void IgnoreBrokenPipes()
{
	// Applies to the whole process, and repeating it changes nothing.
	std::signal(SIGPIPE, SIG_IGN);
}
