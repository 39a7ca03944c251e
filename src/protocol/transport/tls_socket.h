#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>

#include <array>
#include <memory>

#include "protocol/transport/address.h"
#include "protocol/transport/network.h"

namespace orvane::protocol {

/// One TLS connection. The operations under way keep it alive, so it can finish writing after its stream is gone.
class TlsSocket : public std::enable_shared_from_this<TlsSocket> {
 public:
  TlsSocket(asio::ip::tcp::socket socket, asio::ssl::context& tls);

  void StartAsClient(const std::string& address);
  void StartAsServer() { Handshake(asio::ssl::stream_base::server); }

  StreamState state() const { return m_received.empty() ? m_state : StreamState::Open; }
  void Write(std::span<const uint8_t> bytes);
  Bytes Read();

  /// Closes once what is queued has been written and the other end has seen the close, or after a short while.
  void CloseGently();

 private:
  void ExpectServer(const Address& address);
  void ConnectTo(const asio::ip::tcp::resolver::results_type& endpoints);
  void Handshake(asio::ssl::stream_base::handshake_type role);
  void ReadMore();
  void WriteMore();
  void End(StreamState state);

  asio::ssl::stream<asio::ip::tcp::socket> m_stream;
  asio::ip::tcp::resolver m_resolver;
  asio::steady_timer m_linger;
  StreamState m_state = StreamState::Connecting;
  std::array<uint8_t, 16 * 1024> m_chunk{};
  Bytes m_received;
  Bytes m_queued;
  Bytes m_inFlight;
  bool m_reading = false;
  bool m_closing = false;
  bool m_rejectedCertificate = false;
};

}  // namespace orvane::protocol
