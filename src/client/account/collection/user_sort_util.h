#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "client/account/sort_data.h"

namespace orvane::inline client {

/// The orders that the player has chosen for the collection's lists and the mailbox. A sort button cycles through its
/// list's orders by number. Every call answers the label of the order that it applied.
class UserSortUtil {
 public:
  // The preferences that hold the numbers.
  static constexpr std::string_view kCharSortKey = "CharSort";
  static constexpr std::string_view kBaseSortKey = "BaseSort";
  static constexpr std::string_view kCardSortKey = "CardSort";
  static constexpr std::string_view kCardDeckSortKey = "CardDeckSort";

  SortData charSortType{};
  SortData baseSortType{};
  SortData cardSortType{};  // Of the card tab or of the deck editor, whichever was sorted last.
  SortData mailSortType{};
  uint8_t mailSortNum = 0;

  // A list is shown: sorts it by its stored number.
  std::string CharSortStart(uint8_t sortNumber);
  std::string BaseSortStart(uint8_t sortNumber);
  std::string CardSortStart(uint8_t sortNumber);
  std::string CardDeckSortStart(int32_t sortNumber);

  // A tab's sort button: stores the next number, which the tab applies when it is shown again. Any `data` but
  // `Default` keeps the number.
  std::string CharSortUtil(SortData data = SortData::Default);
  std::string FortSortUtil(SortData data = SortData::Default);
  std::string CardSortUtil(SortData data = SortData::Default);
  /// The deck editor applies the next order at once; with `refresh` it keeps the present one.
  std::string CardDeckSortUtil(bool refresh, SortData data = SortData::Default);
  /// Sorts the card tab's list again and stores nothing.
  std::string ResortCards() { return CardSortStart(m_cardSortNum); }

  void MailSortInit();
  std::string MailSortStart(uint8_t sortNum) const;
  std::string MailSortUtil();

 private:
  uint8_t m_charSortNum = 0;
  uint8_t m_baseSortNum = 0;
  uint8_t m_cardSortNum = 0;
  int32_t m_cardDeckSortNum = 0;
};

}  // namespace orvane::inline client
