/*
 * Offers the ready-made requests: plain GET and POST, GET with credentials, and multipart POST.
 * Each one begins a connection, adds its headers and then, except in http_multipart_post_begin,
 * hands it to RunToEnd for the reply. Multipart requests first build the whole body in memory,
 * because the boundary depends on all the parts.
 */
#include "client/http/HTTP.h"
#include "client/http/MD5.h"
#include "client/http/Multipart.h"

#include <climits>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

namespace
{
// A boundary longer than this is not looked for: parts that hold every shorter one are
// not sent.
constexpr std::size_t MULTIPART_BOUNDARY_LIMIT = 31;

// Hashes user, "-" and password as one message, without joining them first: "ann" and "pw" give
// the digest of "ann-pw".
std::string CredentialHash(const char *user, const char *password)
{
	MD5Context context;
	md5_init(context);
	md5_update(context, reinterpret_cast<const unsigned char *>(user), std::uint32_t(std::strlen(user)));
	md5_update(context, reinterpret_cast<const unsigned char *>("-"), 1);
	md5_update(context, reinterpret_cast<const unsigned char *>(password), std::uint32_t(std::strlen(password)));
	unsigned char digest[16];
	md5_final(digest, context);
	char hex[33];
	md5_digest_to_hex(hex, digest);
	return hex;
}

// The names as the service lists them: each cut before its first ":".
std::string ObjectNames(const char *const *names)
{
	// The array ends with a null pointer. "Data:a.bin" and "Icon:b.png" become "Data Icon".
	std::string joined;
	for (; *names; names++) {
		if (!joined.empty())
			joined += ' ';
		joined.append(*names, std::strcspn(*names, ":"));
	}
	return joined;
}

struct MultipartBody
{
	std::string body;
	std::string boundary;
};

// Nothing when no boundary short enough exists.
template<class Length>
std::optional<MultipartBody> BuildMultipartBody(const char *const *names, const char *const *parts,
                                                const Length *lengths)
{
	std::vector<std::string_view> data;
	// These views point into the caller's parts, which must stay unchanged until the body has been
	// built from them.
	for (std::size_t i = 0; names[i]; i++)
		data.emplace_back(parts[i], lengths ? std::size_t(lengths[i]) : std::strlen(parts[i]));
	// A free boundary of exactly 31 characters is still accepted; the search gives up only if one
	// that long still occurs in the parts.
	const auto boundary = FindBoundary(data, "", MULTIPART_BOUNDARY_LIMIT);
	if (!boundary)
		return std::nullopt;
	MultipartBody built{"", *boundary};
	for (std::size_t i = 0; names[i]; i++)
		AppendPart(built.body, built.boundary, names[i], data[i]);
	AppendClosingLine(built.body, built.boundary);
	return built;
}

// Any user that is given counts here, an empty one too, and so does an empty session.
void AddMultipartAuthHeaders(HTTPConnection &connection, const char *const *names, const char *user,
                             const char *password, const char *session)
{
	if (!user)
		return;
	if (password) {
		if (names)
			http_add_header(connection, "X-Auth-Objects", ObjectNames(names));
		http_add_header(connection, "X-Auth-Hash", CredentialHash(user, password));
	}
	if (session) {
		http_add_header(connection, "X-Auth-User-Id", user);
		http_add_header(connection, "X-Auth-Session-Key", session);
	} else {
		http_add_header(connection, "X-Auth-User", user);
	}
}

template<class Length>
std::unique_ptr<HTTPConnection> BeginMultipart(const std::string &uri, const char *const *names,
                                               const char *const *parts, const Length *lengths, const char *user,
                                               const char *password, const char *session, bool &noBoundary)
{
	// Set on each path, so that a caller can tell this refusal from other outcomes.
	noBoundary = false;
	std::optional<MultipartBody> built;
	// Null names mean a request with an empty body and no multipart content type; the auth headers
	// are still added.
	if (names) {
		built = BuildMultipartBody(names, parts, lengths);
		// The length is passed on as an int, so a larger body is refused in the same way as a
		// missing boundary.
		if (!built || built->body.size() > std::size_t(INT_MAX)) {
			noBoundary = true;
			return nullptr;
		}
	}
	const std::string body = built ? built->body : "";
	auto connection = http_request_begin(nullptr, uri, body.data(), int(body.size()), false);
	AddMultipartAuthHeaders(*connection, names, user, password, session);
	if (built)
		http_add_multipart_content_type(*connection, built->boundary);
	return connection;
}

// Takes ownership, so the result of http_request_begin can be passed straight in while
// http_request_finish still gets a named pointer.
MallocString RunToEnd(std::unique_ptr<HTTPConnection> connection, int *status, int *length)
{
	return http_request_finish(connection, status, length);
}
} // namespace

void http_set_auth_headers(HTTPConnection &connection, const char *user, const char *password, const char *session)
{
	if (!user || !*user)
		return;
	if (password)
		http_add_header(connection, "X-Auth-Hash", CredentialHash(user, password));
	// An empty session counts as none, so the user then goes out as X-Auth-User instead of as an
	// id with a key.
	if (session && *session) {
		http_add_header(connection, "X-Auth-User-Id", user);
		http_add_header(connection, "X-Auth-Session-Key", session);
	} else {
		http_add_header(connection, "X-Auth-User", user);
	}
}

void http_add_multipart_content_type(HTTPConnection &connection, const std::string &boundary)
{
	http_add_header(connection, "Content-type", "multipart/form-data; boundary=" + boundary);
}

MallocString http_get(const std::string &uri, int *status, int *length)
{
	return RunToEnd(http_request_begin(nullptr, uri, nullptr, 0, false), status, length);
}

MallocString http_get_with_auth(const std::string &uri, const char *user, const char *password, const char *session,
                                int *status, int *length)
{
	auto connection = http_request_begin(nullptr, uri, nullptr, 0, false);
	http_set_auth_headers(*connection, user, password, session);
	return RunToEnd(std::move(connection), status, length);
}

MallocString http_post(const std::string &uri, const char *data, int dataLength, int *status, int *length)
{
	return RunToEnd(http_request_begin(nullptr, uri, data, dataLength, false), status, length);
}

MallocString http_multipart_post(const std::string &uri, const char *const *names, const char *const *parts,
                                 const std::int64_t *lengths, const char *user, const char *password,
                                 const char *session, int *status, int *length)
{
	bool noBoundary;
	auto connection = BeginMultipart(uri, names, parts, lengths, user, password, session, noBoundary);
	// Nothing was begun, so there is no connection to finish. The outputs are filled in here, and
	// either pointer may be null.
	if (noBoundary) {
		if (status)
			*status = HTTP_STATUS_INTERNAL_ERROR;
		if (length)
			*length = 0;
		return nullptr;
	}
	return RunToEnd(std::move(connection), status, length);
}

std::unique_ptr<HTTPConnection> http_multipart_post_begin(const std::string &uri, const char *const *names,
                                                          const char *const *parts, const int *lengths,
                                                          const char *user, const char *password, const char *session)
{
	bool noBoundary;
	// The flag is dropped here: the caller learns of a refused body only from the null connection.
	return BeginMultipart(uri, names, parts, lengths, user, password, session, noBoundary);
}
