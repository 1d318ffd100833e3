#pragma once

#include "client/UpdateInfo.h"

#include <optional>
#include <span>
#include <string>

// Proof that an update comes from us: a detached Ed25519 signature over the line that
// names the offer ("stable 42\n", "beta 43\n" or "snapshot 1700000000\n") followed by the
// whole package. The line ties the signature to the offer, so last year's package cannot
// be offered again as this year's.
namespace update_signature
{
// 64 bytes, at the package's address with ".sig" added.
constexpr std::size_t SignatureSize = 64;

// The offer's line: its kind and build number, or its time for a snapshot.
std::string SignedLine(const UpdateInfo &offer);
// The key the game was built with, as 64 hex digits; empty when it was built without.
std::string BuiltInPublicKey();
// Nothing when the signature holds for the line and the package under the key, else the
// reason to show.
std::optional<std::string> Verify(std::span<const unsigned char> package, std::span<const unsigned char> signature,
                                  const std::string &signedLine, const std::string &publicKeyHex);
} // namespace update_signature
