#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/callback.h"

namespace orvane::inline engine {

/// What to ask of a web server. A request with a body is a POST.
struct WebQuery {
  std::string url;
  std::optional<std::string> body;
  std::string contentType = "application/json";
  float timeoutSeconds = 60;
  size_t maxBytes = 64 << 20;
};

struct WebReply {
  int32_t status = 0;
  std::string body;
  /// Why there is no usable reply: the network, a certificate, a limit, or a status other than 2xx.
  std::string error;

  bool ok() const { return error.empty(); }
};

/// A request under way. Dropping it cancels it.
///
///     auto request = Web::Current().Send({.url = url});
///     co_await request;
///     if (request->reply().ok()) ...
class WebRequest {
 public:
  virtual ~WebRequest() = default;

  /// Moves the request on; it makes progress only while it is asked.
  virtual bool isDone() = 0;
  const WebReply& reply() const { return m_reply; }

 protected:
  WebReply m_reply;
};

/// The App's HTTP client. It speaks only http and https, follows no redirect, and checks a server's certificate against
/// the system's authorities or against the fingerprint that its address was given with.
class Web {
 public:
  static Web& Current();

  /// Takes an address that may end in "#" and the SHA-256 fingerprint of the server's public key in hexadecimal. From
  /// then on that key, and no other, is accepted for its host and port. Answers the address without the fingerprint.
  std::string TrustAddress(std::string_view address);

  std::shared_ptr<WebRequest> Send(WebQuery query);

  /// When set, requests go here instead of to the network: this is how a simulated network serves them.
  Callback<std::shared_ptr<WebRequest>(const WebQuery&)> carrier;

 private:
  std::map<std::string, std::string> m_fingerprintOfOrigin;
};

}  // namespace orvane::inline engine
