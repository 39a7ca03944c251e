#pragma once

#include <openssl/types.h>

#include <string>

namespace orvane::protocol {

/// The fingerprint of a certificate's public key, as `Certificate::fingerprint` gives it; empty if it has no key.
std::string FingerprintOf(const X509* certificate);

}  // namespace orvane::protocol
