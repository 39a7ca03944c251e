#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/tracked.h"

namespace orvane::inline engine {

/// An SMTP server that offers STARTTLS. Nothing, the password least of all, is sent before its certificate has passed.
struct MailServer {
  std::string host;
  uint16_t port = 587;
  /// No log-in is tried when this is empty.
  std::string account;
  std::string password;
  /// A PEM file of authorities to trust in place of the system's.
  std::string authorityFile;
};

struct Mail {
  std::string from;
  std::string to;
  std::string subject;
  std::string body;
};

/// Sends mail in the background of the App's frames. A failure is logged as a warning; nothing is tried again.
class Mailer : public Tracked {
 public:
  Mailer();
  ~Mailer() override;

  static Mailer& Current();

  /// Answers whether the mail could be put on its way.
  bool Send(const MailServer& server, const Mail& mail);
  bool IsBusy() const { return !m_deliveries.empty(); }

 private:
  class Delivery;

  void Poll();

  std::vector<std::unique_ptr<Delivery>> m_deliveries;
};

}  // namespace orvane::inline engine
