/*
 * Drives one TLS connection through callbacks: a client resolves, connects and shakes hands, a
 * server only shakes hands, and then reading and writing go on independently until `End`. Pending
 * operations hold a shared pointer to the socket, so one must own it before it is started.
 * Received bytes wait in `m_received` for `Read`, while outgoing ones pass from `m_queued` to
 * `m_inFlight`.
 */
#include "protocol/transport/tls_socket.h"

#include <asio/connect.hpp>
#include <asio/write.hpp>

#include <utility>

#include "protocol/transport/fingerprint.h"
#include "protocol/transport/frame.h"

namespace orvane::protocol {
namespace {

/// Reading pauses at this many bytes not yet taken, which leaves it to TCP to slow the sender down.
constexpr size_t kMaxUnread = kMaxFrameSize;

/// A peer that lets this many bytes pile up has stopped reading, and loses its connection.
constexpr size_t kMaxUnsent = 8 * kMaxFrameSize;

constexpr auto kLingerTime = std::chrono::seconds(2);

}  // namespace

TlsSocket::TlsSocket(asio::ip::tcp::socket socket, asio::ssl::context& tls)
    : m_stream(std::move(socket), tls), m_resolver(m_stream.get_executor()), m_linger(m_stream.get_executor()) {}

void TlsSocket::StartAsClient(const std::string& address) {
  const auto server = Address::Parse(address);
  if (!server) return End(StreamState::Unreachable);

  ExpectServer(*server);
  m_resolver.async_resolve(server->host, std::to_string(server->port),
                           [this, self = shared_from_this()](asio::error_code error, const auto& endpoints) {
                             // A stream dropped meanwhile has already ended the socket, which must
                             // not go on to connect; `End` then changes nothing.
                             if (error || m_state != StreamState::Connecting) return End(StreamState::Unreachable);
                             ConnectTo(endpoints);
                           });
}

void TlsSocket::ExpectServer(const Address& address) {
  asio::error_code isName;
  asio::ip::make_address(address.host, isName);
  // Server Name Indication takes host names only, so a literal IP address is not sent.
  if (isName) SSL_set_tlsext_host_name(m_stream.native_handle(), address.host.c_str());

  m_stream.set_verify_mode(asio::ssl::verify_peer);
  // Kept inside `m_stream`, so it captures a bare `this`: a shared pointer would keep the socket
  // alive for good. With a fingerprint `chainIsSound` plays no part, and a self-signed certificate
  // passes if it matches.
  m_stream.set_verify_callback([this, address](bool chainIsSound, asio::ssl::verify_context& context) {
    // A fingerprint is compared with the server's own certificate, never with one further up the chain it sent.
    const bool trusted = address.fingerprint.empty()
                             ? asio::ssl::host_name_verification(address.host)(chainIsSound, context)
                             : FingerprintOf(X509_STORE_CTX_get0_cert(context.native_handle())) == address.fingerprint;
    if (!trusted) m_rejectedCertificate = true;
    return trusted;
  });
}

void TlsSocket::ConnectTo(const asio::ip::tcp::resolver::results_type& endpoints) {
  asio::async_connect(m_stream.next_layer(), endpoints,
                      [this, self = shared_from_this()](asio::error_code error, const asio::ip::tcp::endpoint&) {
                        if (error) return End(StreamState::Unreachable);
                        Handshake(asio::ssl::stream_base::client);
                      });
}

void TlsSocket::Handshake(asio::ssl::stream_base::handshake_type role) {
  asio::error_code ignored;
  m_stream.next_layer().set_option(asio::ip::tcp::no_delay(true), ignored);
  m_stream.async_handshake(role, [this, self = shared_from_this()](asio::error_code error) {
    if (error || m_state != StreamState::Connecting) {
      return End(m_rejectedCertificate ? StreamState::Untrusted : StreamState::Unreachable);
    }
    m_state = StreamState::Open;
    ReadMore();
  });
}

Bytes TlsSocket::Read() {
  Bytes received = std::exchange(m_received, {});
  ReadMore();
  return received;
}

void TlsSocket::ReadMore() {
  // One read runs at a time, as they share `m_chunk`. The limit is checked before a read, so
  // `m_received` can pass it by up to 16,383 bytes.
  if (m_state != StreamState::Open || m_reading || m_received.size() >= kMaxUnread) return;

  m_reading = true;
  m_stream.async_read_some(asio::buffer(m_chunk),
                           [this, self = shared_from_this()](asio::error_code error, size_t size) {
                             m_reading = false;
                             if (error) return End(StreamState::Closed);
                             m_received.insert(m_received.end(), m_chunk.data(), m_chunk.data() + size);
                             ReadMore();
                           });
}

void TlsSocket::Write(std::span<const uint8_t> bytes) {
  if (m_state != StreamState::Open) return;
  if (m_inFlight.size() + m_queued.size() + bytes.size() > kMaxUnsent) return End(StreamState::Closed);

  m_queued.insert(m_queued.end(), bytes.begin(), bytes.end());
  WriteMore();
}

void TlsSocket::WriteMore() {
  if (!m_inFlight.empty()) return;
  if (m_queued.empty()) {
    // Closing outright with bytes unread would reset the connection, and could cost the other end our last ones.
    asio::error_code ignored;
    if (m_closing) m_stream.next_layer().shutdown(asio::socket_base::shutdown_send, ignored);
    return;
  }

  // Everything queued goes in one write: of 10, 20 and 30 bytes written in a row, the first 10 go
  // alone and the rest follow as 50. `m_inFlight` stays untouched until the handler runs, since
  // the operation reads from it.
  m_inFlight.swap(m_queued);
  asio::async_write(m_stream, asio::buffer(m_inFlight),
                    [this, self = shared_from_this()](asio::error_code error, size_t) {
                      if (error) return End(StreamState::Closed);
                      m_inFlight.clear();
                      WriteMore();
                    });
}

void TlsSocket::CloseGently() {
  if (m_state != StreamState::Open) return End(StreamState::Closed);

  m_closing = true;
  m_linger.expires_after(kLingerTime);
  // Runs after two seconds, or early when `End` cancels the timer, and then finds the state
  // already final.
  m_linger.async_wait([this, self = shared_from_this()](asio::error_code) { End(StreamState::Closed); });
  WriteMore();
}

void TlsSocket::End(StreamState state) {
  // The first ending stands. Closing makes pending operations fail, and their handlers come back
  // here.
  if (m_state != StreamState::Connecting && m_state != StreamState::Open) return;

  m_state = state;
  m_resolver.cancel();
  m_linger.cancel();
  asio::error_code ignored;
  m_stream.next_layer().close(ignored);
}

}  // namespace orvane::protocol
