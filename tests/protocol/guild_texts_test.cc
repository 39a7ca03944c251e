/*
 * Checks the rules for texts that players enter for a guild: its name, its search text and its
 * link. Each rule is a plain function of its arguments, so the tests are tables of inputs and
 * verdicts, with pairs of cases on both sides of each limit.
 */
#include "protocol/guild_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane::protocol {
namespace {

TEST(GuildTexts, ANameKeepsToItsLimitsAndCharacters) {
  struct Case {
    std::string name;
    bool isAllowed;
  };
  // Lengths of 2 and 20 pass, 1 and 21 fail. The last case is U+FFFD, which decoders put in place
  // of bytes they cannot read.
  for (const auto& [name, isAllowed] : {
           Case{"Night Owls", true}, Case{"A", false},                         // a name of one byte
           Case{"Ab", true}, Case{"Owl_*-/ Club", true},                       // the punctuation that names may hold
           Case{"Owls.", false}, Case{"Owls!", false}, Case{"Owls +", false},  // a symbol
           Case{"Owls 🦉", false},                                             // an emoji
           Case{"ฮูก", false},                                                  // Thai
           Case{"Сова", true}, Case{"ふくろう", true}, Case{std::string(20, 'a'), true},
           Case{std::string(21, 'a'), false}, Case{"\xEF\xBF\xBD", false},  // the replacement character
       }) {
    EXPECT_EQ(IsGuildNameAllowed(name), isAllowed) << name;
  }
}

TEST(GuildTexts, ALimitCountsUtf16UnitsAndBytesBoth) {
  std::string threeByteLetters;
  for (int index = 0; index < 32; ++index) threeByteLetters += "あ";
  EXPECT_TRUE(Fits(threeByteLetters, kGuildSearchLimit));  // 32 units in 96 bytes
  // One more letter makes 33 units in 97 bytes.
  EXPECT_FALSE(Fits(threeByteLetters + "a", kGuildSearchLimit));
  std::string fourByteLetters;
  for (int index = 0; index < 10; ++index) fourByteLetters += "𝒜";  // two units each
  EXPECT_TRUE(Fits(fourByteLetters, kGuildNameLimit));
  // Ten letters are 20 units in 40 bytes, so the added one is unit 21.
  EXPECT_FALSE(Fits(fourByteLetters + "a", kGuildNameLimit));
}

TEST(GuildTexts, ALinkMustBeAWebAddressWithAnAllowedPrefix) {
  struct Case {
    std::string url;
    std::string prefixes;
    bool isOpenable;
  };
  // The prefixes are separated by commas. The scheme is checked apart from them: "file" matches
  // its address and still does not open it.
  for (const auto& [url, prefixes, isOpenable] : {
           Case{"https://example.org/guild", "https://,http://", true},
           Case{"http://example.org", "", true},  // an empty prefix allows every address
           Case{"ftp://example.org", "", false},
           Case{"javascript:alert(1)", "", false},
           Case{"file:///etc/passwd", "file", false},
           Case{"https://example.org", "https://discord", false},
           Case{"https://example.org/a b", "", false},
           Case{"https://example.org/\n", "", false},
           Case{"https://" + std::string(82, 'a'), "", true},  // 90 units
           Case{"https://" + std::string(83, 'a'), "", false},
       }) {
    EXPECT_EQ(IsGuildUrlOpenable(url, prefixes), isOpenable) << url;
  }
  // An empty link may be stored, whatever the prefixes, but there is nothing to open.
  EXPECT_TRUE(IsGuildUrlAllowed("", "https://"));
  EXPECT_FALSE(IsGuildUrlOpenable("", ""));
}

}  // namespace
}  // namespace orvane::protocol
