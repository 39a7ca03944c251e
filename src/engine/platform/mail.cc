/*
 * Sends mail through libcurl without holding up a frame. Send builds a Delivery, which configures
 * a Transfer and the message; if that throws a runtime_error, the mail is not queued. A hook in
 * the App's input phase then polls the queued deliveries and drops those that have ended, so
 * nothing moves while the App is not stepped.
 */
#include "engine/platform/mail.h"

#include <algorithm>
#include <stdexcept>

#include "core/log.h"
#include "core/per_app.h"
#include "engine/platform/transfer.h"
#include "engine/scene/app.h"

namespace orvane::inline engine {
namespace {

constexpr float kMailTimeoutSeconds = 60;

/// A line break in a header's value would begin another header.
std::string OnOneLine(std::string text) {
  // Turns "Hi\nBcc: x" into "Hi Bcc: x". Compared as unsigned, the bytes of UTF-8 letters are
  // kept.
  std::ranges::replace_if(text, [](unsigned char c) { return c < ' '; }, ' ');
  return text;
}

}  // namespace

class Mailer::Delivery {
 public:
  // libcurl takes the path of an smtp URL as the name to give in its EHLO.
  Delivery(const MailServer& server, const Mail& mail)
      : m_transfer(fmt::format("smtp://{}:{}/localhost", server.host, server.port), "smtp", kMailTimeoutSeconds),
        m_content(curl_mime_init(m_transfer.Handle()), &curl_mime_free) {
    // With CURLUSESSL_ALL the transfer fails if TLS cannot be had, instead of going on in clear
    // text.
    m_transfer.Set(CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_ALL));
    if (!server.authorityFile.empty()) m_transfer.Set(CURLOPT_CAINFO, server.authorityFile.c_str());
    if (!server.account.empty()) {
      m_transfer.Set(CURLOPT_USERNAME, server.account.c_str());
      m_transfer.Set(CURLOPT_PASSWORD, server.password.c_str());
    }

    const std::string from = OnOneLine(mail.from);
    const std::string to = OnOneLine(mail.to);
    m_transfer.Set(CURLOPT_MAIL_FROM, from.c_str());
    // The envelope decides where the mail goes and the headers are what the reader sees, so both
    // addresses are given twice.
    m_transfer.SetList(CURLOPT_MAIL_RCPT, {to});
    m_transfer.SetList(CURLOPT_HTTPHEADER, {"From: " + from, "To: " + to, "Subject: " + OnOneLine(mail.subject)});

    curl_mimepart* text = curl_mime_addpart(m_content.get());
    curl_mime_data(text, mail.body.data(), mail.body.size());
    curl_mime_type(text, "text/plain; charset=utf-8");
    // Base64 keeps UTF-8 and very long lines within what SMTP can carry.
    curl_mime_encoder(text, "base64");
    m_transfer.Set(CURLOPT_MIMEPOST, m_content.get());
  }

  // True means ended, not delivered: a failure is logged once and then dropped as well.
  bool Poll() {
    if (!m_transfer.Poll()) return false;
    if (!m_transfer.Error().empty()) LogWarning("A mail was not delivered: {}", m_transfer.Error());
    return true;
  }

 private:
  // Must stay before m_content, which is made from its handle.
  Transfer m_transfer;
  std::unique_ptr<curl_mime, void (*)(curl_mime*)> m_content;
};

Mailer::Mailer() { App::Current().AddHook(FramePhase::kInput, {this, &Mailer::Poll}); }

Mailer::~Mailer() = default;

Mailer& Mailer::Current() {
  static PerApp<Mailer> mailer;
  return *mailer;
}

bool Mailer::Send(const MailServer& server, const Mail& mail) {
  try {
    m_deliveries.push_back(std::make_unique<Delivery>(server, mail));
    return true;
  } catch (const std::runtime_error& refusal) {
    LogWarning("A mail could not be sent: {}", refusal.what());
    return false;
  }
}

void Mailer::Poll() {
  std::erase_if(m_deliveries, [](const auto& delivery) { return delivery->Poll(); });
}

}  // namespace orvane::inline engine
