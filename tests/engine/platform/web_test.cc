/*
 * Sends requests from the game's web client to a real server on this machine, plain or with TLS.
 * The server runs on its own thread, and Fetch blocks the test until a request is done, so each
 * check sees a finished reply.
 */
#include "engine/platform/web.h"

#include <gmock/gmock.h>
#include <httplib.h>

#include <thread>

#include "core/files.h"
#include "engine/support/app_fixture.h"
#include "protocol/transport/certificate.h"

namespace orvane {
namespace {

/// Serves a few pages on a free loopback port.
class WebSite {
 public:
  explicit WebSite(std::unique_ptr<httplib::Server> server) : m_server(std::move(server)) {
    m_server->Post("/echo", [](const auto& request, auto& reply) { reply.set_content(request.body, "text/plain"); });
    m_server->Get("/large", [](const auto&, auto& reply) { reply.set_content(std::string(5000, 'x'), "text/plain"); });
    m_server->Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/large"); });
    // Holds the request open until the site closes, so the client can only run into its timeout.
    m_server->Get("/silent", [this](const auto&, auto&) { m_closing.wait(false); });
    // Binding here rather than on the thread makes the port known before anyone asks for an
    // address.
    m_port = m_server->bind_to_any_port("127.0.0.1");
    m_thread = std::thread([this] { m_server->listen_after_bind(); });
    while (!m_server->is_running()) std::this_thread::yield();
  }

  ~WebSite() {
    // Releases the handler of /silent first; while it waits the server cannot finish, and the join
    // would hang.
    m_closing = true;
    m_closing.notify_all();
    m_server->stop();
    m_thread.join();
  }

  std::string Address(std::string_view scheme) const { return fmt::format("{}://127.0.0.1:{}", scheme, m_port); }

 private:
  std::unique_ptr<httplib::Server> m_server;
  std::atomic<bool> m_closing = false;
  int m_port = 0;
  std::thread m_thread;
};

WebReply Fetch(WebQuery query) {
  const auto request = Web::Current().Send(std::move(query));
  while (!request->isDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return request->reply();
}

using WebClient = test::AppTest;

TEST_F(WebClient, PostsAndEndsEveryKindOfFailureWithAnError) {
  const WebSite site(std::make_unique<httplib::Server>());
  const std::string root = site.Address("http");
  // The length is given because the zero byte would otherwise end the text after one character.
  const std::string bytes("a\0b", 3);
  EXPECT_EQ(Fetch({.url = root + "/echo", .body = bytes}).body, bytes);
  EXPECT_TRUE(Fetch({.url = root + "/large", .maxBytes = 5000}).ok());

  // The page is 5000 bytes long, so a limit of 4999 is one too few, while the limit of exactly
  // 5000 above is enough. A redirect counts as a failure too.
  for (const WebQuery& query :
       {WebQuery{.url = root + "/large", .maxBytes = 4999}, WebQuery{.url = root + "/silent", .timeoutSeconds = 0.05f},
        WebQuery{.url = root + "/absent"}, WebQuery{.url = root + "/moved"}, WebQuery{.url = "file:///etc/hostname"},
        WebQuery{}}) {
    EXPECT_FALSE(Fetch(query).ok()) << query.url;
  }
}

TEST_F(WebClient, TrustsAHomeMadeCertificateOnlyByItsFingerprint) {
  const TemporaryFolder folder;
  const std::string pem = folder / "server.pem";
  // This also writes the file, from which the server below takes both its certificate and its key.
  const std::string fingerprint = protocol::Certificate::LoadOrCreate(pem).fingerprint();
  const WebSite site(std::make_unique<httplib::SSLServer>(pem.c_str(), pem.c_str()));
  const auto reaches = [&](const std::string& suffix) {
    return Fetch({.url = Web::Current().TrustAddress(site.Address("https") + suffix) + "/large"}).ok();
  };

  // The right fingerprint comes last, so the trust that it grants cannot help the three that must
  // fail.
  EXPECT_FALSE(reaches(""));
  EXPECT_FALSE(reaches("#"));
  EXPECT_FALSE(reaches("#" + protocol::Certificate::Create().fingerprint()));
  EXPECT_TRUE(reaches("#" + fingerprint));
}

}  // namespace
}  // namespace orvane
