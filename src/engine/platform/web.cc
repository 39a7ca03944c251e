/*
 * Runs HTTP requests that move on only while they are asked whether they are done, and holds
 * chosen servers to a known public key. Pins are kept by host and port; sending looks one up for
 * the request's address and builds a request around a libcurl transfer, unless a carrier takes it
 * instead. Received bytes gather in the reply through a callback. When the transfer ends, its
 * status or failure goes into the reply and the transfer is dropped, which is what marks the
 * request as done.
 */
#include "engine/platform/web.h"

#include <fmt/core.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>

#include "core/ordered_map.h"
#include "core/per_app.h"
#include "core/text.h"
#include "engine/platform/transfer.h"

namespace orvane::inline engine {
namespace {

/// Host and port as libcurl itself reads them, so that a pin applies to exactly the server that is reached.
std::string OriginOf(const std::string& url) {
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), &curl_url_cleanup);
  if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return {};

  // Host and port are each followed by a space: Web.Test over https gives "web.test 443 ", whether
  // or not the address names port 443.
  std::string origin;
  for (const CURLUPart part : {CURLUPART_HOST, CURLUPART_PORT}) {
    char* text = nullptr;
    if (curl_url_get(parsed.get(), part, &text, CURLU_DEFAULT_PORT) != CURLUE_OK) return {};
    origin += ToLower(text) + ' ';
    curl_free(text);
  }
  return origin;
}

/// libcurl wants the digest in base 64.
std::string PinOf(const std::string& fingerprint) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  size_t length = 0;
  if (!OPENSSL_hexstr2buf_ex(digest.data(), digest.size(), &length, fingerprint.c_str(), '\0') ||
      length != digest.size()) {
    throw std::runtime_error("the fingerprint in the server's address is malformed");
  }
  // The 32 bytes of the digest become 44 characters and a closing zero, which the returned size
  // leaves out.
  std::array<unsigned char, 2 * SHA256_DIGEST_LENGTH> encoded{};
  const int size = EVP_EncodeBlock(encoded.data(), digest.data(), static_cast<int>(digest.size()));
  return "sha256//" + std::string(encoded.begin(), encoded.begin() + size);
}

class NetworkRequest final : public WebRequest {
 public:
  NetworkRequest(WebQuery query, const std::string* fingerprint) : m_query(std::move(query)) {
    try {
      Prepare(fingerprint);
    } catch (const std::runtime_error& refusal) {
      // With no transfer left, isDone() answers true at once and the caller finds the refusal in
      // the reply.
      m_transfer.reset();
      m_reply.error = refusal.what();
    }
  }

  bool isDone() override {
    if (m_transfer && m_transfer->Poll()) Finish();
    return !m_transfer;
  }

 private:
  void Prepare(const std::string* fingerprint) {
    // A pinned server is asked over https only, since plain http presents no key to compare.
    Transfer& transfer = m_transfer.emplace(m_query.url, fingerprint ? "https" : "http,https", m_query.timeoutSeconds);
    transfer.Set(CURLOPT_WRITEFUNCTION, &Receive);
    transfer.Set(CURLOPT_WRITEDATA, this);
    if (m_query.body) {
      transfer.Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(m_query.body->size()));
      // libcurl keeps this pointer and copies nothing, so m_query must hold the body unchanged for
      // as long as the transfer lives.
      transfer.Set(CURLOPT_POSTFIELDS, m_query.body->data());
      transfer.SetList(CURLOPT_HTTPHEADER, {"Content-Type: " + m_query.contentType});
    }
    if (fingerprint) {
      // The key itself is the identity; a home-made certificate has no authority and no name to check.
      transfer.Set(CURLOPT_PINNEDPUBLICKEY, PinOf(*fingerprint).c_str());
      transfer.Set(CURLOPT_SSL_VERIFYPEER, 0L);
      transfer.Set(CURLOPT_SSL_VERIFYHOST, 0L);
    }
  }

  // libcurl passes 1 as the second argument, so `count` is in bytes. Answering with fewer than it
  // offered makes libcurl end the transfer as failed.
  static size_t Receive(char* bytes, size_t, size_t count, void* receiver) {
    auto& self = *static_cast<NetworkRequest*>(receiver);
    if (self.m_reply.body.size() + count > self.m_query.maxBytes) {
      self.m_reply.error = fmt::format("the reply is larger than {} bytes", self.m_query.maxBytes);
      return 0;
    }
    self.m_reply.body.append(bytes, count);
    return count;
  }

  void Finish() {
    long status = 0;
    curl_easy_getinfo(m_transfer->Handle(), CURLINFO_RESPONSE_CODE, &status);
    m_reply.status = static_cast<int32_t>(status);
    // The first reason stands: a size limit noted by Receive is not replaced by the write error
    // that it causes, and the status counts only when nothing else failed.
    if (m_reply.ok()) m_reply.error = m_transfer->Error();
    if (m_reply.ok() && status / 100 != 2) m_reply.error = fmt::format("HTTP status {}", status);
    m_transfer.reset();
  }

  WebQuery m_query;
  std::optional<Transfer> m_transfer;
};

}  // namespace

Web& Web::Current() {
  static PerApp<Web> web;
  return *web;
}

std::string Web::TrustAddress(std::string_view address) {
  const size_t mark = address.find('#');
  std::string plain(address.substr(0, mark));
  // A later fingerprint for the same origin replaces this one. Its form is checked only when a
  // request is prepared.
  if (mark != std::string_view::npos) m_fingerprintOfOrigin[OriginOf(plain)] = address.substr(mark + 1);
  return plain;
}

std::shared_ptr<WebRequest> Web::Send(WebQuery query) {
  if (carrier.WouldRun()) return carrier(query);
  const std::string* fingerprint = FindValue(m_fingerprintOfOrigin, OriginOf(query.url));
  return std::make_shared<NetworkRequest>(std::move(query), fingerprint);
}

}  // namespace orvane::inline engine
