#pragma once

#include <memory>
#include <optional>

#include "protocol/transport/certificate.h"
#include "protocol/transport/network.h"

namespace orvane::protocol {

/// The real network: TCP, with TLS 1.3 over the whole of every connection.
///
/// A server must show the key whose fingerprint ends its address or, if the address has none, a certificate for its
/// host name from one of the system's authorities. Bytes move during the calls of streams and acceptors, and in `Wait`.
class TlsNetwork final : public Network {
 public:
  /// Only a network with a certificate can listen; the addresses of its acceptors end in the fingerprint.
  explicit TlsNetwork(std::optional<Certificate> certificate = std::nullopt);
  ~TlsNetwork() override;

  std::unique_ptr<Stream> Connect(const std::string& address) override;
  std::unique_ptr<Acceptor> Listen(const std::string& host, uint16_t port) override;

  /// Sleeps until something happens on a stream, or for `limit` at most. For a loop that has no frames to pace it.
  void Wait(Milliseconds limit);

 private:
  struct Context;

  std::unique_ptr<Context> m_context;
};

}  // namespace orvane::protocol
