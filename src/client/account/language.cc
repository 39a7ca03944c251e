/*
 * Maps a language between the system's ISO code, the tables' value, the display name and the
 * server's value through one constant table. Each query is a linear search, and what it answers
 * for a miss differs: English for the device language, the ISO code and the server, but Unknown or
 * the code itself for a name. Only GetSupportLanguage and IsOfferedLanguage look at whether a
 * language is offered.
 */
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
  std::string_view name;
  tables::DeviceLanguage device;
  protocol::Language server;
  bool offered = false;
};

// The table lives for the whole run, so pointers to its rows and views of its strings stay valid.
// A new language needs its row here to be found by any of the lookups.
constexpr SupportedLanguage kSupportedLanguages[] = {
    {"en", "English", tables::DeviceLanguage::English, protocol::Language::textEN, true},
    {"fr", "French", tables::DeviceLanguage::French, protocol::Language::textFR, true},
    {"de", "German", tables::DeviceLanguage::German, protocol::Language::textDE, true},
    {"it", "Italian", tables::DeviceLanguage::Italian, protocol::Language::textIT, true},
    {"ja", "Japanese", tables::DeviceLanguage::Japanese, protocol::Language::textJP, true},
    {"ko", "Korean", tables::DeviceLanguage::Korean, protocol::Language::textKR, true},
    {"pl", "Polish", tables::DeviceLanguage::Polish, protocol::Language::textPL, true},
    {"pt", "Portuguese", tables::DeviceLanguage::Portuguese, protocol::Language::textPT, true},
    {"ru", "Russian", tables::DeviceLanguage::Russian, protocol::Language::textRU, true},
    {"es", "Spanish", tables::DeviceLanguage::Spanish, protocol::Language::textES, true},
    {"th", "Thai", tables::DeviceLanguage::Thai, protocol::Language::textTH, true},
    {"vi", "Vietnamese", tables::DeviceLanguage::Vietnamese, protocol::Language::textVN, true},
    {"zh", "ChineseSimplified", tables::DeviceLanguage::ChineseSimplified, protocol::Language::textCN, true},
};

const SupportedLanguage* FindLanguage(tables::DeviceLanguage language) {
  return FindIf(kSupportedLanguages, [&](const auto& each) { return each.device == language; });
}

}  // namespace

tables::DeviceLanguage GetSupportLanguage() {
  // The code must match exactly: pt finds Portuguese, while a code with a region added would fall
  // back to English.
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

// For an unknown code the result is the caller's own view, so it lives only as long as the text
// behind the argument.
std::string_view LanguageNameOf(std::string_view isoCode) {
  const auto* found = FindIf(kSupportedLanguages, [&](const auto& each) { return each.isoCode == isoCode; });
  return found ? found->name : isoCode;
}

std::string_view LanguageNameOf(tables::DeviceLanguage language) {
  const auto* found = FindLanguage(language);
  return found ? found->name : "Unknown";
}

protocol::Language LanguageChange(tables::DeviceLanguage language) {
  const auto* found = FindLanguage(language);
  return found ? found->server : protocol::Language::textEN;
}

}  // namespace orvane::inline client
