/*
 * Describes the host to the App and passes accepted links on to the desktop. The Device
 * constructor reads uname and the locale variables, unless the App is headless, which keeps the
 * fixed defaults and leaves linkOpener unset. OpenLink checks the scheme before it reaches the
 * current Device's linkOpener, so replacing the opener in a test does not bypass the check.
 */
#include "engine/platform/device.h"

#include <curl/curl.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <thread>
#include <utility>

#include "core/log.h"
#include "core/per_app.h"
#include "core/text.h"
#include "engine/scene/app.h"

namespace orvane::inline engine {
namespace {

void OpenWithDesktop(std::string link) {
  std::string program = "xdg-open";
  const std::array<char*, 3> arguments = {program.data(), link.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
    return LogWarning("Could not start {} to open a link", program);
  }
  // The opener may live as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

/// Such as "pt_BR.UTF-8".
std::string_view SystemLocaleName() {
  // LC_ALL outranks LC_MESSAGES, which outranks LANG. A variable that is set but empty counts as
  // unset.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* name = std::getenv(variable); name && *name) return name;
  }
  return "C";
}

// A bare "mailto:" fails, as something must follow the scheme. The unsigned char matters: as
// negative chars, UTF-8 bytes would compare below a space and be refused as control characters.
bool IsLinkOfScheme(std::string_view link, std::string_view scheme) {
  const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7F; };
  return link.size() > scheme.size() && EqualsIgnoreCase(link.substr(0, scheme.size()), scheme) &&
         std::ranges::none_of(link, isControl);
}

// Shared by the process. A headless Device copies it when constructed, so a later change does not
// reach it.
std::string& HeadlessLanguage() {
  static std::string language = "en";
  return language;
}

}  // namespace

Device::Device() {
  if (App::Current().headless()) {
    language = HeadlessLanguage();
    return;
  }
  linkOpener = {kNoOwner, &OpenWithDesktop};

  if (utsname system{}; uname(&system) == 0) {
    model = fmt::format("Desktop {}", system.machine);
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
  }
  // "pt_BR.UTF-8" is cut to "pt_BR" and then split into "pt" and "BR"; a plain "de" leaves the
  // country empty.
  const auto parts = Split(Split(SystemLocaleName(), ".@")[0], "_");
  if (parts[0] != "C" && parts[0] != "POSIX") language = ToLower(parts[0]);
  if (parts.size() > 1) country = ToUpper(parts[1]);
}

void Device::SetHeadlessLanguage(std::string language) { HeadlessLanguage() = std::move(language); }

Device& Device::Current() {
  static PerApp<Device> device;
  return *device;
}

bool IsWebLink(std::string_view link) { return IsLinkOfScheme(link, "http://") || IsLinkOfScheme(link, "https://"); }

bool OpenLink(std::string_view link) {
  if (!IsWebLink(link) && !IsLinkOfScheme(link, "mailto:")) return false;
  Device::Current().linkOpener(std::string(link));
  return true;
}

std::string EscapeForLink(std::string_view text) {
  // curl_easy_escape takes a length of 0 to mean "measure it with strlen", and a string_view need
  // not be terminated.
  if (text.empty()) return {};
  const std::unique_ptr<char, void (*)(void*)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), &curl_free);
  return escaped ? escaped.get() : "";
}

}  // namespace orvane::inline engine
