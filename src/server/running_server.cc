/*
 * Puts a `Server` behind a real HTTP server and a TLS network, and drives it with two threads. The
 * constructor of `Threads` works in a fixed order: certificate, network and web server, then the
 * web port, then the `Server`, whose options contain the port just bound, and last the threads
 * that use it. Web requests reach the `Server` through the handler in `StartWeb`, while the game
 * thread alternates between ticking it and waiting on the network. The choice between plain HTTP
 * and HTTPS hangs on whether the host is loopback.
 */
#include "server/running_server.h"

#include <asio/ip/address.hpp>
#include <asio/ip/host_name.hpp>
#include <httplib.h>

#include <atomic>
#include <limits>
#include <stdexcept>
#include <thread>

#include "protocol/transport/address.h"
#include "protocol/transport/tls_network.h"
#include "server/server.h"

namespace orvane::server {
namespace {

using namespace std::chrono_literals;

// Bounds the wait between two ticks, and so also how late the game thread notices a request to
// stop.
constexpr protocol::Milliseconds kLongestSleep = 5ms;
constexpr size_t kMaxRequestBytes = 16 << 10;
constexpr int kLengthRequired = 411;

protocol::Milliseconds SteadyNow() {
  return std::chrono::duration_cast<protocol::Milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

DateTime UtcNow() { return DateTime::FromSystemTime(std::chrono::system_clock::now()); }

// Uses the overload that reports through an error code, so a host name such as "localhost" gives
// nothing instead of throwing. No name is looked up.
std::optional<asio::ip::address> NumericAddress(const std::string& host) {
  asio::error_code error;
  const auto address = asio::ip::make_address(host, error);
  return error ? std::nullopt : std::optional(address);
}

bool IsLoopback(const std::string& host) {
  const auto address = NumericAddress(host);
  return address ? address->is_loopback() : host == "localhost";
}

// Nobody can connect to "every address".
std::string PublicNameOf(const std::string& host) {
  const auto address = NumericAddress(host);
  return address && address->is_unspecified() ? asio::ip::host_name() : host;
}

std::filesystem::path CertificateFile(const RunOptions& options) { return options.dataFolder / "server.pem"; }

// The PEM file is passed as both certificate and private key, so it must exist before this runs
// for a host that is not loopback.
std::unique_ptr<httplib::Server> MakeWebServer(const RunOptions& options) {
  const std::filesystem::path pem = CertificateFile(options);
  auto web = IsLoopback(options.host) ? std::make_unique<httplib::Server>()
                                      : std::make_unique<httplib::SSLServer>(pem.c_str(), pem.c_str());
  web->set_payload_max_length(kMaxRequestBytes);
  // An idle connection would hold a thread, and delay the stop.
  web->set_keep_alive_max_count(1);
  // The library's own options would let a second server share the port unnoticed.
  web->set_socket_options([](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
  // The limit on a request's size holds only for a plain body of announced length.
  web->set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    // A POST without Content-Length is answered with 411 here and never reaches the routes; a
    // plain GET needs no length.
    const bool isPlain = !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding");
    if (isPlain && (request.method == "GET" || request.has_header("Content-Length"))) {
      return httplib::Server::HandlerResponse::Unhandled;
    }
    response.status = kLengthRequired;
    return httplib::Server::HandlerResponse::Handled;
  });
  return web;
}

// Binds without accepting yet, and returns the port really taken, which for port 0 is known only
// now.
uint16_t BindWebPort(httplib::Server& web, const RunOptions& options) {
  if (options.port == 0) {
    if (const int port = web.bind_to_any_port(options.host); port > 0) return static_cast<uint16_t>(port);
  } else if (web.bind_to_port(options.host, options.port)) {
    return options.port;
  }
  throw std::runtime_error("Cannot listen on " + protocol::Address{options.host, options.port}.ToString() +
                           ": the port is in use, or the address is not this computer's");
}

EventSchedule ScheduleOf(const RunOptions& options) {
  if (!options.eventMode) return {.turns = true};
  return {.mode = *options.eventMode};
}

// With web port 8080 the game server gets 8081. Port 65535 is refused because adding 1 would wrap
// to 0, which asks for a free port.
uint16_t GamePortOf(const RunOptions& options) {
  if (options.port == std::numeric_limits<uint16_t>::max()) throw std::runtime_error("The port is too high");
  return options.port == 0 ? 0 : static_cast<uint16_t>(options.port + 1);
}

}  // namespace

// The order of the members matters. The threads are declared last, so they are destroyed first,
// and each is joined while the server, the web server and the network that it uses still exist.
class RunningServer::Threads {
 public:
  explicit Threads(const RunOptions& options)
      : m_certificate(protocol::Certificate::LoadOrCreate(CertificateFile(options))),
        m_network(m_certificate),
        m_web(MakeWebServer(options)) {
    // The same test as in `MakeWebServer`, so the scheme in the address matches the kind of server
    // that listens.
    const bool isSecure = !IsLoopback(options.host);
    const protocol::Address web{PublicNameOf(options.host), BindWebPort(*m_web, options)};
    const std::string origin = (isSecure ? "https://" : "http://") + web.ToString();
    m_address = isSecure ? origin + '#' + m_certificate.fingerprint() : origin;

    m_server.emplace(m_network, SteadyNow, UtcNow,
                     Options{.host = options.host,
                             .port = GamePortOf(options),
                             .publicHost = web.host,
                             .webAddress = origin,
                             .store = options.dataFolder / "server.db",
                             .ahead = options.ahead,
                             .switches = {.botWait = options.botWait, .eventMode = ScheduleOf(options)}});
    StartWeb();
    m_gameThread = std::jthread([this](const std::stop_token& stop) { RunGame(stop); });
  }

  // The web thread takes no stop token, so joining it would block for ever unless the listening
  // loop were ended here first. The game thread is stopped by its own `std::jthread` destructor.
  ~Threads() { m_web->stop(); }

  const std::string& address() const { return m_address; }

 private:
  void StartWeb() {
    // Runs on the web library's threads while the game thread may be inside `Tick`, so whatever
    // `AnswerHttp` reads must not be changed by a tick.
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      const HttpReply reply = m_server->AnswerHttp(request.method, request.path, request.body);
      response.status = reply.status;
      response.set_content(reply.body, reply.contentType);
    };
    // The library's pattern matching recurses for each character, so the length is bounded.
    constexpr const char* kAnyPath = ".{1,256}";
    m_web->Get(kAnyPath, answer).Post(kAnyPath, answer);

    m_webThread = std::jthread([this] {
      m_web->listen_after_bind();
      // Lets the constructor's wait below finish even if listening fails at once and `is_running`
      // never becomes true.
      m_hasWebEnded = true;
    });
    // A stop that comes before the loop runs is lost.
    while (!m_web->is_running() && !m_hasWebEnded) std::this_thread::sleep_for(1ms);
  }

  void RunGame(const std::stop_token& stop) {
    while (!stop.stop_requested()) {
      m_server->Tick();
      m_network.Wait(kLongestSleep);
    }
  }

  protocol::Certificate m_certificate;
  protocol::TlsNetwork m_network;
  std::unique_ptr<httplib::Server> m_web;
  // Optional because it can be built only after the web port is bound.
  std::optional<Server> m_server;
  std::string m_address;
  std::atomic<bool> m_hasWebEnded = false;
  std::jthread m_webThread;
  std::jthread m_gameThread;
};

RunningServer::RunningServer(const RunOptions& options) : m_threads(std::make_unique<Threads>(options)) {}

RunningServer::~RunningServer() = default;

const std::string& RunningServer::address() const { return m_threads->address(); }

}  // namespace orvane::server
