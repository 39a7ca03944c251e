#pragma once

#include <filesystem>
#include <string>
#include <utility>

namespace orvane::protocol {

/// A server's private key with its certificate. The functions throw std::runtime_error when they fail.
class Certificate {
 public:
  /// A new key with a self-signed certificate, which clients can trust only by its fingerprint.
  static Certificate Create();

  /// Reads a PEM file that holds a key and its certificate chain; if there is none, makes it, for the owner's eyes
  /// only.
  static Certificate LoadOrCreate(const std::filesystem::path& file);

  /// The key and the certificate chain.
  const std::string& pem() const { return m_pem; }

  /// The SHA-256 digest of the public key in DER form, as lower-case hexadecimal digits.
  const std::string& fingerprint() const { return m_fingerprint; }

 private:
  explicit Certificate(std::string pem);

  std::string m_pem;
  std::string m_fingerprint;
};

}  // namespace orvane::protocol
