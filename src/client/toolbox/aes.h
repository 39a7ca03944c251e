#pragma once

#include <optional>
#include <string>
#include <string_view>

// AES-128 in chained blocks with PKCS#7 padding. A key has 16 bytes. It hides the text, but does not prove who wrote
// it.

namespace orvane::inline client {

/// A fresh initialisation vector followed by the ciphertext; nothing for a bad key.
std::optional<std::string> EncryptAES128(std::string_view plainBytes, std::string_view key);
std::optional<std::string> DecryptAES128(std::string_view cipherBytes, std::string_view key);

/// The same in Base64. Any failure gives an empty text.
std::string EncryptAES128ToText(std::string_view plainText, std::string_view key);
std::string DecryptAES128FromText(std::string_view base64Text, std::string_view key);

}  // namespace orvane::inline client
