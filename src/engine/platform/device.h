#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/callback.h"

namespace orvane::inline engine {

/// The machine that the App runs on. A headless App gets fixed values, so that no test depends on its host.
struct Device {
  Device();

  static Device& Current();
  /// The language that headless Apps made from now on report, so that their screens can be seen in any language.
  static void SetHeadlessLanguage(std::string language);

  std::string model = "Desktop";
  std::string operatingSystem = "Linux";
  /// Lower-case ISO 639 code.
  std::string language = "en";
  /// Upper-case ISO 3166 code; empty when the system names none.
  std::string country;
  /// Where the App may keep files; set by whoever starts it.
  std::filesystem::path dataFolder;
  /// Hands a checked link to the system. A headless App opens nothing unless a test sets this.
  Callback<void(const std::string& link)> linkOpener;
};

/// Whether a link is an http or https address.
bool IsWebLink(std::string_view link);

/// Opens an http, https or mailto link in the user's browser or mail program, without a shell. Answers false, and opens
/// nothing, for any other link.
bool OpenLink(std::string_view link);

/// Percent-encodes a text for use inside a link.
std::string EscapeForLink(std::string_view text);

}  // namespace orvane::inline engine
