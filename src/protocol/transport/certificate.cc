/*
 * Builds or loads a key and certificate as one PEM text. Create makes both in memory and
 * LoadOrCreate takes them from a file, but each ends in the private constructor, which parses the
 * text, checks that key and certificate match and derives the fingerprint. OwnOrThrow holds the
 * OpenSSL objects, so they are freed even when a later step throws.
 */
#include "protocol/transport/certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/files.h"
#include "protocol/transport/fingerprint.h"

namespace orvane::protocol {
namespace {

constexpr int kValidDays = 20 * 365;

template <auto Free, class T>
auto OwnOrThrow(T* object, const char* failure) {
  if (!object) throw std::runtime_error(failure);
  return std::unique_ptr<T, decltype(Free)>(object, Free);
}

// The BIO refers to the text without copying it, so the text must outlive it. Each call starts
// again at the first byte, which lets key and certificate stand in either order.
auto ReadingFrom(const std::string& text) {
  return OwnOrThrow<BIO_free>(BIO_new_mem_buf(text.data(), static_cast<int>(text.size())), "Cannot read a certificate");
}

bool SelfSign(X509* certificate, EVP_PKEY* key) {
  X509_NAME* name = X509_get_subject_name(certificate);
  const auto* commonName = reinterpret_cast<const unsigned char*>("Orvane local server");
  // The chain stops at the first failure. The start date lies a day back for clients whose clocks
  // run behind, and signing comes last because the signature covers the fields set before it.
  return X509_set_version(certificate, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1) &&
         X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr) &&
         X509_time_adj_ex(X509_getm_notAfter(certificate), kValidDays, 0, nullptr) &&
         X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) &&
         X509_set_issuer_name(certificate, name) && X509_set_pubkey(certificate, key) &&
         X509_sign(certificate, key, EVP_sha256()) > 0;
}

}  // namespace

Certificate::Certificate(std::string pem) : m_pem(std::move(pem)) {
  // Only the first certificate in the text is parsed, while m_pem keeps the whole chain.
  const auto certificate = OwnOrThrow<X509_free>(PEM_read_bio_X509(ReadingFrom(m_pem).get(), nullptr, nullptr, nullptr),
                                                 "The certificate is damaged");
  const auto key = OwnOrThrow<EVP_PKEY_free>(
      PEM_read_bio_PrivateKey(ReadingFrom(m_pem).get(), nullptr, nullptr, nullptr), "The certificate's key is damaged");
  if (!X509_check_private_key(certificate.get(), key.get()))
    throw std::runtime_error("The key is not the certificate's");
  m_fingerprint = FingerprintOf(certificate.get());
}

Certificate Certificate::Create() {
  constexpr const char* kFailure = "Cannot create a certificate";
  const auto key = OwnOrThrow<EVP_PKEY_free>(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), kFailure);
  const auto certificate = OwnOrThrow<X509_free>(X509_new(), kFailure);
  const auto pem = OwnOrThrow<BIO_free>(BIO_new(BIO_s_mem()), kFailure);
  const bool made = SelfSign(certificate.get(), key.get()) && PEM_write_bio_X509(pem.get(), certificate.get()) &&
                    PEM_write_bio_PrivateKey(pem.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
  if (!made) throw std::runtime_error(kFailure);

  // The BIO owns these bytes, so they are copied into a string before it is freed.
  char* text = nullptr;
  const long size = BIO_get_mem_data(pem.get(), &text);
  return Certificate(std::string(text, static_cast<size_t>(size)));
}

Certificate Certificate::LoadOrCreate(const std::filesystem::path& file) {
  // A new file is read back below like an existing one.
  if (!std::filesystem::exists(file)) WriteFile(file, Create().pem(), FileAccess::OwnerOnly);

  std::optional<std::string> pem = ReadFile(file);
  if (!pem) throw std::runtime_error("Cannot read " + file.string());
  return Certificate(std::move(*pem));
}

}  // namespace orvane::protocol
