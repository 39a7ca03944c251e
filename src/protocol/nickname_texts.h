#pragma once

// The rule for the characters of a nickname. Both ends hold it, so that the client can refuse a character as it is
// typed and the server what a changed client sends.

namespace orvane::protocol {

/// Whether a nickname may hold this character: no control character, no Thai, no emoji, no symbol, and no punctuation
/// but `_*-/`.
bool IsNicknameCharacter(char32_t character);

}  // namespace orvane::protocol
