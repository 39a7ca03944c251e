/*
 * Pins the text layer with small tables of input and expected output: number styles, placeholders,
 * enum names, value lists, UTF-16 lengths and dates. The enums declared at the top feed the enum
 * cases. Refusals are checked beside results: a bad pattern comes back unchanged, while a bad
 * parse gives `nullopt` or false.
 */
#include "core/format.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

ORVANE_ENUM(Answer, int32_t, Refused = -8888, Yes = 0x10,  // A comment, with a comma.
            No, );

struct Table {
  ORVANE_NESTED_ENUM(Kind, uint8_t, None, Dice);
};

// The servers' error codes run to some 160 members.
#define ORVANE_TEN(p) p##0, p##1, p##2, p##3, p##4, p##5, p##6, p##7, p##8, p##9
ORVANE_ENUM(Wide, uint16_t, ORVANE_TEN(A), ORVANE_TEN(B), ORVANE_TEN(C), ORVANE_TEN(D), ORVANE_TEN(E), ORVANE_TEN(F),
            ORVANE_TEN(G), ORVANE_TEN(H), ORVANE_TEN(I), ORVANE_TEN(J), ORVANE_TEN(K), ORVANE_TEN(L), ORVANE_TEN(M),
            ORVANE_TEN(N), ORVANE_TEN(O), ORVANE_TEN(P));
#undef ORVANE_TEN

TEST(Format, StylesNumbers) {
  // Halves round away from zero by their decimal digits: 2.675 gives 2.68 although the nearest
  // double lies slightly below it. -0.001 loses its sign with its digits, and the digits of 130
  // fill `00:00` from the right.
  const struct {
    FormatArg value;
    const char* style;
    const char* text;
  } cases[] = {
      {5, "00", "05"},
      {123, "00", "123"},
      {-5, "00", "-05"},
      {1234567, "#,###", "1,234,567"},
      {0, "#,###", ""},
      {0, "N0", "0"},
      {0.256f, "P0", "26%"},
      {2.675, "0.00", "2.68"},
      {99.996f, "0.00", "100.00"},
      {-0.001, "0.00", "0.00"},
      {1.5, "0.##", "1.5"},
      {130, "00:00", "01:30"},
      {7, "## ", "7 "},
      {7, "D3", "007"},
      {255, "X4", "00FF"},
      {2.5f, "F0", "3"},
      {0.1f, "", "0.1"},
      {1e-7f, "", "0.0000001"},
      {3.0f, "", "3"},
      {INT64_MIN, "N0", "-9,223,372,036,854,775,808"},
  };
  for (const auto& each : cases) EXPECT_EQ(ToText(each.value, each.style), each.text) << each.style;
}

TEST(Format, FillsPlacesAndLeavesBadOnesAlone) {
  // Doubled braces stand for literal ones, and the width in `{1,3}` pads "ab" on the left to three
  // characters.
  EXPECT_EQ(Format("{1}:{0:00} {{{1,3}}}", 5, "ab"), "ab:05 { ab}");
  for (const char* bad : {"{", "}", "{}", "{1}", "{-1}", "{0", "{x}", "{0,99999}", "{99999999999999999999}"}) {
    EXPECT_EQ(Format(bad, 5), bad);
  }
}

TEST(Enum, KnowsItsNames) {
  EXPECT_THAT(EnumValues<Answer>(), testing::ElementsAre(Answer::Refused, Answer::Yes, Answer::No));
  EXPECT_EQ(Format("{0} {1} {2}", Answer::No, Table::Kind::Dice, Answer{3}), "No Dice 3");
  EXPECT_EQ(ParseEnum<Answer>("-8888"), Answer::Refused);
  EXPECT_EQ(ParseEnum<Answer>("yes"), std::nullopt);
  // 256 does not fit the enum's uint8_t; wrapping it would give 0 and pass for None.
  EXPECT_EQ(ParseEnum<Table::Kind>("256"), std::nullopt);

  EXPECT_EQ(EnumValues<Wide>().size(), 160u);
  // P is the sixteenth group of ten, so P9 is 15 * 10 + 9 = 159.
  EXPECT_EQ(EnumName(Wide{159}), "P9");
  EXPECT_EQ(ParseEnum<Wide>("P9"), Wide{159});
  EXPECT_EQ(EnumName(Wide{160}), "160");

  // A value that is no literal would otherwise be misread as 1, and name the wrong member.
  EXPECT_EQ(EnumInfo("A = 0x10u, B = -2, C").NameOf(-1), "C");
  for (const char* bad : {"A = 1 << 3", "A = 1'000", "A = B"}) {
    EXPECT_THROW(EnumInfo{bad}, std::logic_error) << bad;
  }
}

TEST(Parse, ValueListsStopAtTheFirstBadPiece) {
  std::vector<int32_t> values;
  EXPECT_TRUE(ParseStringToPrimitiveValues("+3,; -5\r\n7", values));
  // The 4 ahead of the bad piece has already been appended and stays; the 5 after it is never
  // reached.
  EXPECT_FALSE(ParseStringToPrimitiveValues("4, x,5", values));
  EXPECT_TRUE(ParseStringToPrimitiveValues("", values));
  EXPECT_THAT(values, testing::ElementsAre(3, -5, 7, 4));

  std::vector<uint32_t> ids;
  // The empty text fails here with an empty list, though it passed above with one that already
  // held values.
  for (const char* bad : {"", "-1", "4294967296", "1.5"}) EXPECT_FALSE(ParseStringToPrimitiveValues(bad, ids)) << bad;
}

TEST(Text, CountsAndCutsInUtf16Units) {
  EXPECT_EQ(Utf16Length("aé🎲"), 4u);
  // The die takes two UTF-16 units, so a limit of 3 would split its pair and the cut falls before
  // it.
  EXPECT_EQ(Utf16Prefix("aé🎲", 3), "aé");
  EXPECT_EQ(Utf16Prefix("aé🎲", 9), "aé🎲");
  EXPECT_EQ(ToUtf32("aé🎲"), U"aé🎲");
  EXPECT_EQ(ToUtf16("a\xFF"
                    "b\xF0\x9F"),
            u"a\uFFFDb\uFFFD");
}

TEST(Time, ConvertsBetweenTicksAndTheCalendar) {
  EXPECT_EQ(DateTime::FromCivil({1970, 1, 1}), DateTime::FromUnixSeconds(0));
  const DateTime leapDay = DateTime::Parse("2024-02-29 13:05:09").value() + TimeSpan::FromMilliseconds(250);
  EXPECT_EQ(leapDay.ToUnixSeconds(), 1709211909);
  EXPECT_EQ(leapDay.DayOfWeek(), 4);
  const auto systemTime = std::chrono::system_clock::from_time_t(1709211909) + std::chrono::milliseconds(250) +
                          std::chrono::nanoseconds(99);
  // The extra 99 nanoseconds are dropped in the conversion, or the two times would differ.
  EXPECT_EQ(DateTime::FromSystemTime(systemTime), leapDay);
  EXPECT_EQ(leapDay.ToString("yy/M/dd hh:mm:ss:ff"), "24/2/29 01:05:09:25");
  EXPECT_EQ(DateTime::Parse("2023-02-29"), std::nullopt);
  // Ticks outside the calendar print as its first or last second.
  EXPECT_EQ(DateTime{INT64_MIN}.ToString(), "0001-01-01 00:00:00");
  EXPECT_EQ(DateTime{INT64_MAX}.ToString(), "9999-12-31 23:59:59");
}

}  // namespace
}  // namespace orvane
