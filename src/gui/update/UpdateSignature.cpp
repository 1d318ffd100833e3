/*
 * Decides whether a package carries a valid signature for the offer it was fetched for. The signed
 * message is the offer's line followed by the package bytes, so a signature made for one kind or
 * number does not fit the same package under another.
 */
#include "gui/update/UpdateSignature.h"

#include <sodium.h>
#include <vector>

#ifndef QZ_UPDATE_PUBLIC_KEY
#define QZ_UPDATE_PUBLIC_KEY ""
#endif

namespace update_signature
{
namespace
{
const char *KindName(UpdateInfo::BuildType type)
{
	switch (type) {
	case UpdateInfo::Beta:
		return "beta";
	case UpdateInfo::Snapshot:
		return "snapshot";
	default:
		return "stable";
	}
}

// False for anything but exactly a key's worth of hex digits.
bool DecodeKey(const std::string &hex, unsigned char (&key)[crypto_sign_PUBLICKEYBYTES])
{
	size_t decoded = 0;
	const char *end = nullptr;
	// Passing end makes sodium_hex2bin stop at a non-hex character without failing, so the checks
	// on decoded and end are what refuse a string with a stray character in it.
	return hex.size() == 2 * crypto_sign_PUBLICKEYBYTES &&
	       sodium_hex2bin(key, sizeof key, hex.c_str(), hex.size(), nullptr, &decoded, &end) == 0 &&
	       decoded == sizeof key && end == hex.c_str() + hex.size();
}
} // namespace

std::string SignedLine(const UpdateInfo &offer)
{
	// A snapshot is named by its time and the other kinds by build: a beta with Build 120 gives
	// "beta 120" and a newline.
	const int number = offer.Type == UpdateInfo::Snapshot ? offer.Time : offer.Build;
	return std::string(KindName(offer.Type)) + " " + std::to_string(number) + "\n";
}

std::string BuiltInPublicKey()
{
	return QZ_UPDATE_PUBLIC_KEY;
}

std::optional<std::string> Verify(std::span<const unsigned char> package, std::span<const unsigned char> signature,
                                  const std::string &signedLine, const std::string &publicKeyHex)
{
	if (publicKeyHex.empty())
		return "No update key is configured";
	unsigned char key[crypto_sign_PUBLICKEYBYTES];
	if (sodium_init() < 0 || !DecodeKey(publicKeyHex, key))
		return "No update key is configured";
	if (signature.size() != SignatureSize)
		return "Signature is missing or not valid";
	std::vector<unsigned char> message(signedLine.begin(), signedLine.end());
	message.insert(message.end(), package.begin(), package.end());
	if (crypto_sign_verify_detached(signature.data(), message.data(), message.size(), key) != 0)
		return "Signature is missing or not valid";
	return std::nullopt;
}
} // namespace update_signature
