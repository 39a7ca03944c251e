#include "client/account/language.h"

#include <string_view>

#include "core/lists.h"
#include "engine/platform/device.h"

namespace orvane::inline client {

namespace {

/// One language of the game, as the system, the tables and the server know it. One whose texts are not written
/// yet is not offered: a player who chose it would read English under its name.
struct SupportedLanguage {
  std::string_view isoCode;
  tables::DeviceLanguage device;
  protocol::Language server;
  bool offered = false;
};

constexpr SupportedLanguage kSupportedLanguages[] = {
    {"en", tables::DeviceLanguage::English, protocol::Language::textEN, true},
    {"fr", tables::DeviceLanguage::French, protocol::Language::textFR, true},
    {"de", tables::DeviceLanguage::German, protocol::Language::textDE, true},
    {"it", tables::DeviceLanguage::Italian, protocol::Language::textIT, true},
    {"ja", tables::DeviceLanguage::Japanese, protocol::Language::textJP, true},
    {"ko", tables::DeviceLanguage::Korean, protocol::Language::textKR, true},
    {"pl", tables::DeviceLanguage::Polish, protocol::Language::textPL, true},
    {"pt", tables::DeviceLanguage::Portuguese, protocol::Language::textPT, true},
    {"ru", tables::DeviceLanguage::Russian, protocol::Language::textRU, true},
    {"es", tables::DeviceLanguage::Spanish, protocol::Language::textES, true},
    {"th", tables::DeviceLanguage::Thai, protocol::Language::textTH, true},
    {"vi", tables::DeviceLanguage::Vietnamese, protocol::Language::textVN, true},
    {"zh", tables::DeviceLanguage::ChineseSimplified, protocol::Language::textCN, true},
};

const SupportedLanguage* FindLanguage(tables::DeviceLanguage language) {
  return FindIf(kSupportedLanguages, [&](const auto& each) { return each.device == language; });
}

}  // namespace

tables::DeviceLanguage GetSupportLanguage() {
  const auto* found = FindIf(
      kSupportedLanguages, [](const auto& each) { return each.offered && each.isoCode == Device::Current().language; });
  return found ? found->device : tables::DeviceLanguage::English;
}

bool IsOfferedLanguage(tables::DeviceLanguage language) {
  const auto* found = FindLanguage(language);
  return found && found->offered;
}

std::string_view IsoCodeOf(tables::DeviceLanguage language) {
  const auto* found = FindLanguage(language);
  return found ? found->isoCode : "en";
}

protocol::Language LanguageChange(tables::DeviceLanguage language) {
  const auto* found = FindLanguage(language);
  return found ? found->server : protocol::Language::textEN;
}

}  // namespace orvane::inline client
