/*
 * Sorts the hero, fort, card, deck and mail lists and remembers which order comes next. Each list
 * has a table of orders, and a number that picks one from it; the Start methods apply a given
 * number, and the Util methods handle a press of the sort button. For the collection's lists the
 * Util methods also save the number in the preferences, while the mail order lives only in memory.
 */
#include "client/account/collection/user_sort_util.h"

#include <array>

#include "client/account/user_data_manager.h"
#include "core/lists.h"
#include "engine/platform/preferences.h"

namespace orvane::inline client {

namespace {

// The orders of each list, by sort number.
constexpr std::array kHeroOrders{SortData::Grade, SortData::Attack, SortData::Health, SortData::Name};
// The preferences store positions in these tables, so moving an entry changes what a saved number
// means.
constexpr std::array kFortOrders{SortData::Grade, SortData::New, SortData::Name};
constexpr std::array kCardOrders{SortData::CardCostUp, SortData::CardCostDown, SortData::CardGradeUp};
constexpr uint8_t kNewestMailFirst = 1;
constexpr uint8_t kOldestMailFirst = 2;

/// The number that follows a press of the sort button. Numbers count as unsigned, so any but the orders' wraps to 0.
int32_t NextSortNumber(int32_t number, SortData data, int32_t orderCount) {
  // With 4 orders, a press at 3 gives 4, which the next line turns into 0.
  if (data == SortData::Default) ++number;
  return number < 0 || number >= orderCount ? 0 : number;
}

void StoreSortNumber(std::string_view key, int32_t number) {
  // Saved at once rather than left for a later save.
  Prefs().SetInt(key, number);
  Prefs().Save();
}

/// Stores and answers the number that follows a press of a tab's sort button.
uint8_t StoreNextSortNumber(std::string_view key, int32_t number, SortData data, int32_t orderCount) {
  number = NextSortNumber(number, data, orderCount);
  StoreSortNumber(key, number);
  return static_cast<uint8_t>(number);
}

}  // namespace

std::string UserSortUtil::CharSortStart(uint8_t sortNumber) {
  m_charSortNum = sortNumber;
  // A number beyond the table leaves the previous order in force.
  charSortType = ValueAt(kHeroOrders, sortNumber, charSortType);
  MyCollection().CharSort(charSortType);
  return SortText(charSortType);
}

std::string UserSortUtil::BaseSortStart(uint8_t sortNumber) {
  m_baseSortNum = sortNumber;
  baseSortType = ValueAt(kFortOrders, sortNumber, baseSortType);
  MyCollection().BaseSort(baseSortType);
  return SortText(baseSortType);
}

std::string UserSortUtil::CardSortStart(uint8_t sortNumber) {
  m_cardSortNum = sortNumber;
  cardSortType = ValueAt(kCardOrders, sortNumber, cardSortType);
  MyCollection().CardSort(cardSortType);
  return SortText(cardSortType);
}

std::string UserSortUtil::CardDeckSortStart(int32_t sortNumber) {
  m_cardDeckSortNum = sortNumber;
  // The deck editor has a number of its own but shares cardSortType with the card tab.
  cardSortType = ValueAt(kCardOrders, sortNumber, cardSortType);
  MyCollection().CardDeckListSort(cardSortType);
  return SortText(cardSortType);
}

std::string UserSortUtil::CharSortUtil(SortData data) {
  // Sorts by the present number before moving on: at 0 the list is sorted by Grade and gets that
  // label, while 1, for Attack, is what gets stored.
  const std::string label = CharSortStart(m_charSortNum);
  m_charSortNum = StoreNextSortNumber(kCharSortKey, m_charSortNum, data, Count(kHeroOrders));
  return label;
}

std::string UserSortUtil::FortSortUtil(SortData data) {
  const std::string label = BaseSortStart(m_baseSortNum);
  m_baseSortNum = StoreNextSortNumber(kBaseSortKey, m_baseSortNum, data, Count(kFortOrders));
  return label;
}

std::string UserSortUtil::CardSortUtil(SortData data) {
  const std::string label = CardSortStart(m_cardSortNum);
  m_cardSortNum = StoreNextSortNumber(kCardSortKey, m_cardSortNum, data, Count(kCardOrders));
  return label;
}

std::string UserSortUtil::CardDeckSortUtil(bool refresh, SortData data) {
  // Here the number moves first and the list is sorted afterwards, so a press at 2 wraps to 0 and
  // shows CardCostUp immediately. A refresh ignores the data.
  const int32_t number = refresh ? m_cardDeckSortNum : NextSortNumber(m_cardDeckSortNum, data, Count(kCardOrders));
  const std::string label = CardDeckSortStart(number);
  StoreSortNumber(kCardDeckSortKey, number);
  return label;
}

void UserSortUtil::MailSortInit() {
  mailSortType = SortData::New;
  mailSortNum = kNewestMailFirst;
}

// Leaves the button's own state alone. Any number but the oldest-first one sorts by New.
std::string UserSortUtil::MailSortStart(uint8_t sortNum) const {
  const SortData order = sortNum == kOldestMailFirst ? SortData::Yet : SortData::New;
  UserData().mailListData.MailSort(order);
  return SortText(order);
}

std::string UserSortUtil::MailSortUtil() {
  // Before MailSortInit the number is 0, which matches neither line, so mailSortType is used as it
  // stands.
  if (mailSortNum == kNewestMailFirst) mailSortType = SortData::New;
  if (mailSortNum == kOldestMailFirst) mailSortType = SortData::Yet;
  UserData().mailListData.MailSort(mailSortType);
  // Prepares the next press: 1 becomes 2, and 2 becomes 1 again.
  mailSortNum = mailSortNum < kOldestMailFirst ? kOldestMailFirst : kNewestMailFirst;
  return SortText(mailSortType);
}

}  // namespace orvane::inline client
