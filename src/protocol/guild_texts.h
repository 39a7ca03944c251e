#pragma once

#include <cstddef>
#include <string_view>

// The rules for what players write into a guild: its name, notice and link, and the search for one. Both ends hold
// them, so that the client can refuse a character as it is typed and the server what a changed client sends.

namespace orvane::protocol {

/// A text may hold at most `units` UTF-16 units and `bytes` bytes of UTF-8.
struct TextLimit {
  size_t units = 0;
  size_t bytes = 0;
};

inline constexpr TextLimit kGuildNameLimit{20, 100};
inline constexpr TextLimit kGuildNoticeLimit{90, 300};
inline constexpr TextLimit kGuildUrlLimit{90, 300};
inline constexpr TextLimit kGuildSearchLimit{32, 128};
/// A name needs more bytes than this.
inline constexpr size_t kGuildNameShortestBytes = 1;

bool Fits(std::string_view text, TextLimit limit);

/// Thai letters, symbols, emoji, the replacement character and punctuation other than `_`, `*`, `-` and `/`.
bool IsForbiddenInGuildText(char32_t character);
bool HasForbiddenGuildCharacter(std::string_view text);

/// A name or notice that the guild may carry.
bool IsGuildNameAllowed(std::string_view name);
bool IsGuildNoticeAllowed(std::string_view notice);

/// A link that other players may be sent to: empty, or a web address that begins with one of the comma-separated
/// `prefixes` (an empty one allows every address) and fits its limit.
bool IsGuildUrlAllowed(std::string_view url, std::string_view prefixes);
/// A web address with one of the allowed prefixes; the empty link is not one.
bool IsGuildUrlOpenable(std::string_view url, std::string_view prefixes);

}  // namespace orvane::protocol
