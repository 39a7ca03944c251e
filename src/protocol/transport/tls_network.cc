/*
 * Puts TLS sockets behind the stream and acceptor interfaces, with one event loop for the whole
 * network and no thread of its own. Calls start operations on a `TlsSocket`, whose handlers run
 * when a stream's `Write`, `Read` or destructor polls the loop, or in `Wait`. A poll through one
 * stream therefore moves the others along too. Streams may be handed out while still connecting,
 * so a failed handshake shows in their state.
 */
#include "protocol/transport/tls_network.h"

#include <asio/executor_work_guard.hpp>

#include <stdexcept>
#include <utility>

#include "core/log.h"
#include "protocol/transport/tls_socket.h"

namespace orvane::protocol {
namespace {

using asio::ip::tcp;

/// The owner's hold on a TLS socket.
class TlsStream final : public Stream {
 public:
  TlsStream(asio::io_context& io, std::shared_ptr<TlsSocket> socket) : m_io(io), m_socket(std::move(socket)) {}

  // The socket outlives this object while operations hold it, so its last bytes can go out in
  // later polls. `Guarded` keeps an exception from leaving the destructor, which would end the
  // program.
  ~TlsStream() override {
    Guarded([&] {
      m_socket->CloseGently();
      m_io.poll();
    });
  }

  StreamState state() const override { return m_socket->state(); }

  void Write(std::span<const uint8_t> bytes) override {
    m_socket->Write(bytes);
    m_io.poll();
  }

  Bytes Read() override {
    m_io.poll();
    return m_socket->Read();
  }

 private:
  asio::io_context& m_io;
  std::shared_ptr<TlsSocket> m_socket;
};

/// A listening socket, whose streams come with their handshake begun.
class TlsAcceptor final : public Acceptor {
 public:
  TlsAcceptor(asio::io_context& io, asio::ssl::context& tls, Address address)
      : m_io(io),
        m_tls(tls),
        m_address(std::move(address)),
        m_acceptor(io, tcp::resolver(io).resolve(m_address.host, std::to_string(m_address.port)).begin()->endpoint()) {
    m_acceptor.non_blocking(true);
    // For port 0 the system picks one, and the address must name the real port for clients to find
    // it.
    m_address.port = m_acceptor.local_endpoint().port();
  }

  std::string address() const override { return m_address.ToString(); }

  std::unique_ptr<Stream> Accept() override {
    asio::error_code nobody;
    tcp::socket accepted = m_acceptor.accept(nobody);
    if (nobody) return nullptr;

    const auto socket = std::make_shared<TlsSocket>(std::move(accepted), m_tls);
    socket->StartAsServer();
    return std::make_unique<TlsStream>(m_io, socket);
  }

 private:
  asio::io_context& m_io;
  asio::ssl::context& m_tls;
  // Must stay before `m_acceptor`, whose initialiser reads the host and port from it.
  Address m_address;
  tcp::acceptor m_acceptor;
};

}  // namespace

/// The event loop and the TLS settings that all sockets of a network share.
struct TlsNetwork::Context {
  asio::ssl::context client{asio::ssl::context::tlsv13_client};
  asio::ssl::context server{asio::ssl::context::tlsv13_server};
  std::string fingerprint;
  bool hasAuthorities = false;
  asio::io_context io;
  // Without it the loop would stop once nothing was pending, and later polls and waits would
  // return at once. It must be destroyed before `io`, hence its place after it.
  asio::executor_work_guard<asio::io_context::executor_type> neverOutOfWork{io.get_executor()};
};

TlsNetwork::TlsNetwork(std::optional<Certificate> certificate) : m_context(std::make_unique<Context>()) {
  if (!certificate) return;
  m_context->server.use_certificate_chain(asio::buffer(certificate->pem()));
  m_context->server.use_private_key(asio::buffer(certificate->pem()), asio::ssl::context::pem);
  m_context->fingerprint = certificate->fingerprint();
}

TlsNetwork::~TlsNetwork() = default;

std::unique_ptr<Stream> TlsNetwork::Connect(const std::string& address) {
  // Loading the authorities takes a noticeable moment, which a local game never needs to spend.
  const auto server = Address::Parse(address);
  // The flag is set only for an address without a fingerprint, so the authorities are loaded once,
  // at the first such connection.
  if (server && server->fingerprint.empty() && !std::exchange(m_context->hasAuthorities, true)) {
    m_context->client.set_default_verify_paths();
  }

  const auto socket = std::make_shared<TlsSocket>(tcp::socket(m_context->io), m_context->client);
  socket->StartAsClient(address);
  return std::make_unique<TlsStream>(m_context->io, socket);
}

std::unique_ptr<Acceptor> TlsNetwork::Listen(const std::string& host, uint16_t port) {
  if (m_context->fingerprint.empty()) throw std::runtime_error("Cannot listen without a certificate");
  try {
    return std::make_unique<TlsAcceptor>(m_context->io, m_context->server, Address{host, port, m_context->fingerprint});
  } catch (const asio::system_error& error) {
    throw std::runtime_error("Cannot listen on " + Address{host, port}.ToString() + ": " + error.code().message());
  }
}

// Runs one handler at most; others that are ready stay for the next poll or wait.
void TlsNetwork::Wait(Milliseconds limit) { m_context->io.run_one_for(limit); }

}  // namespace orvane::protocol
