#pragma once

#include <filesystem>
#include <string>
#include <string_view>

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

/// Where the preferences and the cache for one server lie, so that a visit to another never replaces the account at
/// home, nor shows its identifier to that server. The game's own server has no address, and the data folder itself.
std::filesystem::path ProfileFolder(const std::filesystem::path& dataFolder, std::string_view serverAddress);

}  // namespace orvane::inline client
