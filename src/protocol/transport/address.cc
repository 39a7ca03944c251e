/*
 * Turns an address from text into its parts and back. Parse peels the text from the right,
 * fingerprint first and then port, and what is left is the host.
 */
#include "protocol/transport/address.h"

#include "core/parse.h"
#include "core/text.h"

namespace orvane::protocol {
namespace {

constexpr size_t kFingerprintDigits = 64;

bool IsFingerprint(std::string_view text) {
  return text.size() == kFingerprintDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

}  // namespace

std::optional<Address> Address::Parse(std::string_view text) {
  Address address;
  if (const size_t hash = text.find('#'); hash != std::string_view::npos) {
    address.fingerprint = ToLower(text.substr(hash + 1));
    // A '#' with nothing after it is refused, since 64 digits are needed.
    if (!IsFingerprint(address.fingerprint)) return std::nullopt;
    text = text.substr(0, hash);
  }

  // The last colon precedes the port, so "[::1]:7000" splits into "[::1]" and "7000".
  const size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  const auto port = core::Parse<uint16_t>(text.substr(colon + 1));
  if (!port) return std::nullopt;
  address.port = *port;

  std::string_view host = text.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  if (host.empty()) return std::nullopt;
  address.host = host;
  return address;
}

std::string Address::ToString() const {
  // Parse has removed the brackets of an IPv6 host, so they are put back here.
  const bool isIpv6 = host.find(':') != std::string::npos;
  const std::string endpoint = (isIpv6 ? '[' + host + ']' : host) + ':' + std::to_string(port);
  return fingerprint.empty() ? endpoint : endpoint + '#' + fingerprint;
}

}  // namespace orvane::protocol
