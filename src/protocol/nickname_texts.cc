/*
 * Judges one code point at a time, first by fixed ranges and exceptions, then by its Unicode
 * category from HarfBuzz.
 */
#include "protocol/nickname_texts.h"

#include <hb.h>

namespace orvane::protocol {

bool IsNicknameCharacter(char32_t character) {
  constexpr char32_t kThaiFirst = 0x0E00, kThaiLast = 0x0E7F, kReplacement = 0xFFFD;
  if (character < 0x20 || character == kReplacement) return false;
  // Thai letters need their own test, since the categories below would let them through.
  if (character >= kThaiFirst && character <= kThaiLast) return false;
  // The planes from U+10000 on that hold the emoji.
  if (character >= 0x1F000 && character <= 0x1FFFF) return false;
  // Must come before the switch, which refuses all four as punctuation.
  if (character == '_' || character == '*' || character == '-' || character == '/') return true;
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_CURRENCY_SYMBOL:
    case HB_UNICODE_GENERAL_CATEGORY_MODIFIER_SYMBOL:
    case HB_UNICODE_GENERAL_CATEGORY_MATH_SYMBOL:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_SYMBOL:
    case HB_UNICODE_GENERAL_CATEGORY_CONNECT_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_DASH_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_CLOSE_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_FINAL_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_INITIAL_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_OTHER_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_OPEN_PUNCTUATION:
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
    case HB_UNICODE_GENERAL_CATEGORY_SURROGATE: return false;
    // Whatever is not listed passes: letters, marks and digits, but also the space U+0020.
    default: return true;
  }
}

}  // namespace orvane::protocol
