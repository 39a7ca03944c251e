#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "protocol/common.h"
#include "tables/device_language.h"

namespace orvane::tables {
class TextTable;
}

namespace orvane::server {

/// The language of the texts that a client asks in; one that they are not written in reads English, as on the client.
tables::DeviceLanguage TextLanguageOf(protocol::Language language);

/// A server text in the language that the player's client last asked in, its places filled from `values`. What is no
/// key of the server texts, as the words of mails kept from before they were keys, stands as it is.
std::string ServerText(const tables::TextTable& texts, const std::string& keyOrWords, protocol::Language language,
                       std::span<const int64_t> values = {});

}  // namespace orvane::server
