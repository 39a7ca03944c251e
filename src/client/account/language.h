#pragma once

#include <string_view>

#include "protocol/common.h"
#include "tables/device_language.h"

namespace orvane::inline client {

/// The device's language if the game has it, else English.
tables::DeviceLanguage GetSupportLanguage();
/// Whether the game's texts are written in the language, so that a player may choose it.
bool IsOfferedLanguage(tables::DeviceLanguage language);
/// The language's two-letter ISO 639-1 code.
std::string_view IsoCodeOf(tables::DeviceLanguage language);
/// The language's name in English, as reports give it: "German". A code that the game does not know stays as it is.
std::string_view LanguageNameOf(std::string_view isoCode);
std::string_view LanguageNameOf(tables::DeviceLanguage language);
/// The code by which the game server knows a language.
protocol::Language LanguageChange(tables::DeviceLanguage language);

}  // namespace orvane::inline client
