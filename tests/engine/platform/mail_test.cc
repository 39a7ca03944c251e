/*
 * Runs a small mail server on a thread of its own and has the game's mailer send to it, to prove
 * that nothing private leaves before the server is trusted. The server writes down each line
 * before it answers, and the test reads that record once the mailer is no longer busy. Each case
 * ends in a failed delivery, which must show as a single warning.
 */
#include "engine/platform/mail.h"

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <optional>
#include <thread>

#include "core/log.h"
#include "engine/support/app_fixture.h"
#include "protocol/transport/certificate.h"

namespace orvane {
namespace {

constexpr const char* kPassword = "hunter2-secret";

/// A mail server on a free loopback port for one client, which writes down every line that it hears, in the clear or
/// inside TLS. With a certificate it offers STARTTLS.
class MailSite {
 public:
  // The port is left at zero, so the system picks a free one and getsockname reads it back. The
  // socket listens before the thread starts, so a client may connect before Serve reaches accept.
  explicit MailSite(std::optional<protocol::Certificate> certificate) : m_certificate(std::move(certificate)) {
    m_listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(m_listener, 1) != 0 ||
        getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      throw std::runtime_error("no port for the mail server");
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { Serve(); });
  }

  // The shutdown wakes a Serve that still waits in accept for a client that never came; without it
  // the join could hang.
  ~MailSite() {
    shutdown(m_listener, SHUT_RDWR);
    close(m_listener);
    m_thread.join();
  }

  uint16_t port() const { return m_port; }
  // Gives out a copy made under the lock, because Serve may be appending on its own thread.
  std::string heard() const {
    const std::scoped_lock lock(m_mutex);
    return m_heard;
  }

 private:
  /// One side of the conversation, which TLS may take over.
  struct Line {
    int socket;
    SSL* tls = nullptr;

    void Say(std::string_view text) const {
      if (tls) {
        SSL_write(tls, text.data(), static_cast<int>(text.size()));
      } else {
        // With MSG_NOSIGNAL a client that has hung up causes an error here instead of a SIGPIPE
        // that would end the whole test program.
        send(socket, text.data(), text.size(), MSG_NOSIGNAL);
      }
    }
    // Reads up to and including the newline, one byte at a time, so that nothing beyond it is
    // taken from the socket: what follows STARTTLS is the TLS handshake, which SSL_accept must
    // find there. Returns false at the end of the stream, on an error or after the time limit.
    bool Read(std::string& line) const {
      line.clear();
      for (char c = 0; c != '\n';) {
        const long got = tls ? SSL_read(tls, &c, 1) : recv(socket, &c, 1, 0);
        if (got <= 0) return false;
        line += c;
      }
      return true;
    }
  };

  void Serve() {
    const int peer = accept(m_listener, nullptr, nullptr);
    if (peer < 0) return;
    // A client that falls silent ends the conversation after ten seconds, so the destructor's join
    // does not wait for ever.
    const timeval limit{10, 0};
    setsockopt(peer, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    const std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> context(SSL_CTX_new(TLS_server_method()), &SSL_CTX_free);
    // Owns the session that the line only points to. Freeing it leaves the socket open, since
    // SSL_set_fd does not hand over ownership, so Serve closes the peer itself.
    std::unique_ptr<SSL, void (*)(SSL*)> tls(nullptr, &SSL_free);
    Line line{peer};
    line.Say("220 test ESMTP\r\n");
    for (std::string heard; line.Read(heard);) {
      {
        const std::scoped_lock lock(m_mutex);
        m_heard += heard;
      }
      if (heard.starts_with("EHLO")) {
        // A hyphen after the code means that more lines follow, and a space marks the last.
        // Without a certificate the server offers a login in the clear, which the mailer must not
        // take up.
        line.Say(m_certificate ? "250-test\r\n250-STARTTLS\r\n250 AUTH PLAIN LOGIN\r\n"
                               : "250-test\r\n250 AUTH PLAIN\r\n");
      } else if (heard.starts_with("STARTTLS") && m_certificate && !line.tls) {
        // This answer still goes out in the clear; the line switches to TLS only after the
        // handshake has succeeded.
        line.Say("220 go ahead\r\n");
        tls.reset(SSL_new(context.get()));
        UseCertificate(*tls);
        SSL_set_fd(tls.get(), peer);
        // A client that turns the certificate down breaks off the handshake, and the conversation
        // ends here.
        if (SSL_accept(tls.get()) != 1) break;
        line.tls = tls.get();
      } else if (heard.starts_with("QUIT")) {
        line.Say("221 bye\r\n");
        break;
      } else {
        line.Say("250 ok\r\n");
      }
    }
    close(peer);
  }

  void UseCertificate(SSL& tls) const {
    const std::string& pem = m_certificate->pem();
    // The certificate and its key are in the same text, so each read starts again from its
    // beginning. The session takes its own references to both, which lets the local pointers free
    // theirs.
    const auto read = [&] { return std::unique_ptr<BIO, int (*)(BIO*)>(BIO_new_mem_buf(pem.data(), -1), &BIO_free); };
    const std::unique_ptr<X509, void (*)(X509*)> certificate(PEM_read_bio_X509(read().get(), nullptr, nullptr, nullptr),
                                                             &X509_free);
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(
        PEM_read_bio_PrivateKey(read().get(), nullptr, nullptr, nullptr), &EVP_PKEY_free);
    SSL_use_certificate(&tls, certificate.get());
    SSL_use_PrivateKey(&tls, key.get());
  }

  std::optional<protocol::Certificate> m_certificate;
  int m_listener = -1;
  uint16_t m_port = 0;
  // Guards m_heard, which the server's thread writes and the test reads.
  mutable std::mutex m_mutex;
  std::string m_heard;
  std::thread m_thread;
};

using Mailing = test::AppTest;

// A server that cannot show a certificate that the system trusts never learns the account, let alone the password.
// Nor does one that the game cannot even check, because the system has no authorities to trust; the game gives up
// the connection then, and must not die of it.
TEST_F(Mailing, SendsNothingBeforeTheServerHasProvedItself) {
  struct Case {
    std::optional<protocol::Certificate> certificate;
    std::string authorityFile;
  };
  // In turn: a server without TLS, one whose certificate no authority has signed, and one that
  // cannot be checked because the file of authorities does not exist.
  for (const Case& test : {Case{}, Case{.certificate = protocol::Certificate::Create()},
                           Case{.certificate = protocol::Certificate::Create(), .authorityFile = "/nonexistent.pem"}}) {
    SCOPED_TRACE(test.authorityFile);
    const MailSite site(test.certificate);
    std::vector<std::string> warnings;
    const LogObserver observer([&](LogLevel level, std::string_view line) {
      if (level == LogLevel::Warning) warnings.emplace_back(line);
    });

    const MailServer server{.host = "127.0.0.1",
                            .port = site.port(),
                            .account = "ann",
                            .password = kPassword,
                            .authorityFile = test.authorityFile};
    // A true result does not mean delivery: the failure comes later, as a warning.
    ASSERT_TRUE(Mailer::Current().Send(server, {.from = "ann@a.test", .to = "bob@a.test", .body = "report"}));
    ASSERT_TRUE(StepUntil([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return !Mailer::Current().IsBusy();
    }));

    // The greeting proves that the mailer did connect, without which the absence of the secrets
    // below would mean nothing.
    EXPECT_THAT(site.heard(), testing::StartsWith("EHLO"));
    for (const char* secret : {"AUTH", "MAIL FROM", "ann", kPassword}) {
      EXPECT_THAT(site.heard(), testing::Not(testing::HasSubstr(secret)));
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_THAT(warnings[0], testing::HasSubstr("not delivered"));
  }
}

}  // namespace
}  // namespace orvane
