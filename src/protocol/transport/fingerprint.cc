/*
 * Hashes a certificate's public key and not the whole certificate, so a renewed certificate with
 * the same key keeps its fingerprint.
 */
#include "protocol/transport/fingerprint.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <openssl/sha.h>
#include <openssl/x509.h>

#include <array>

namespace orvane::protocol {

std::string FingerprintOf(const X509* certificate) {
  unsigned char* der = nullptr;
  // With a null pointer OpenSSL allocates the buffer, hence the OPENSSL_free below.
  const int size = i2d_X509_PUBKEY(X509_get_X509_PUBKEY(certificate), &der);
  if (size <= 0) return {};

  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(der, static_cast<size_t>(size), digest.data());
  OPENSSL_free(der);
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace orvane::protocol
