#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/mail.h"

namespace orvane::inline client {

/// What whoever runs the game decides: where its service is, and where its links and reports go.
struct Settings {
  static Settings& Current();

  /// Takes what a JSON file sets. A file that is absent sets nothing; a damaged one throws.
  void Read(const std::filesystem::path& file);

  /// With its scheme, and perhaps "#" and the fingerprint of the server's key.
  std::string serviceAddress;
  // A link that is empty opens nothing.
  std::string marketUrl;
  std::string privacyUrl;
  std::string supportAddress;
  /// Without a host, diagnostics reports are written to the data folder and never leave the machine.
  MailServer mailServer;
  std::string mailSender;
  std::string mailRecipient;
};

}  // namespace orvane::inline client
