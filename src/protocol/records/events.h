/*
 * Describes the records that fill the lobby with notices, shops, discounts, stamps, seasons and
 * event quests. EventOffers holds the part shared by the full event information and the later
 * sync; both derive from it, let its Fields handle the common keys first and then add their own.
 * The small records at the top are the elements of the lists. Several lists and values are guarded
 * by a test on the wire, so a message without them leaves the members as they were.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common.h"
#include "protocol/records/guild.h"
#include "protocol/records/items.h"
#include "protocol/records/rewards.h"
#include "protocol/records/shop.h"
#include "protocol/wire/layout.h"

namespace orvane::protocol {

/// One notice or event banner.
struct NOTICE_INFO {
  std::string title;
  std::string content;
  std::string linkUrl;
  bool isEvent = false;
  int64_t eventStartTime = 0;
  int64_t eventEndTime = 0;
  uint8_t order = 0;
  uint8_t popup = 0;
  uint32_t shopId = 0;
  uint64_t index = 0;
  int32_t season = 0;
  std::string iosAsset;
  std::string aosAsset;

  void Fields(auto& wire) {
    wire.Field(1, title);
    // The keys do not follow the order of the calls: content has key 22, next to the asset names
    // at 20 and 21. The key identifies a value, so keep it when moving a line.
    wire.Field(22, content);
    wire.Field(2, linkUrl);
    wire.Field(3, isEvent);
    // Both times are handled whether or not isEvent is set, so a plain notice carries these keys
    // too.
    wire.Field(4, eventStartTime);
    wire.Field(5, eventEndTime);
    wire.Field(6, order);
    wire.Field(7, popup);
    wire.Field(8, shopId);
    wire.Field(9, index);
    wire.Field(10, season);
    wire.Field(20, iosAsset);
    wire.Field(21, aosAsset);
  }
};

/// One line of a rolling live notice.
struct LIVE_MESSAGE {
  int16_t delay = 0;
  std::string message;

  void Fields(auto& wire) {
    wire.Field(1, delay);
    wire.Field(2, message);
  }
};

/// A rolling live notice; an empty table stands for none.
struct LIVE_NOTICE {
  uint32_t index = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  uint8_t rollingCount = 0;
  int16_t rollingInterval = 0;
  uint8_t msgCount = 0;
  std::vector<LIVE_MESSAGE> msgList;

  void Fields(auto& wire) {
    // This test has to come before the first key. For a blank table nothing else is touched, so in
    // a fresh record index stays 0 and msgList stays empty.
    if (wire.IsBlank()) return;
    wire.Field(1, index);
    wire.Field(2, startTime);
    wire.Field(3, endTime);
    wire.Field(4, rollingCount);
    wire.Field(5, rollingInterval);
    wire.Counted(10, msgCount, 11, msgList);
  }
};

/// An event's quest.
struct EVENT_QUEST {
  std::string eventTitle;
  uint64_t eventCode = 0;
  int64_t endTime = 0;
  uint32_t questId = 0;

  void Fields(auto& wire) {
    wire.Field(1, eventTitle);
    wire.Field(2, eventCode);
    wire.Field(3, endTime);
    wire.Field(4, questId);
  }
};

/// A discount event.
struct EVENT_DISCOUNT {
  EventDiscountType discountType{};
  int64_t endTime = 0;
  uint32_t itemId = 0;
  std::vector<int32_t> discounts;

  void Fields(auto& wire) {
    wire.Field(1, discountType);
    wire.Field(2, endTime);
    wire.Field(3, itemId);
    // The list has no count key of its own, unlike the Counted lists in this header.
    wire.Field(4, discounts);
  }
};

/// A card-crafting event.
struct EVENT_CARD_CRAFT {
  int64_t endTime = 0;
  uint32_t craftId = 0;

  void Fields(auto& wire) {
    // Keys start at 2 here, and craftId has key 3, whereas in CARD_CRAFT_INFO it has key 1.
    wire.Field(2, endTime);
    wire.Field(3, craftId);
  }
};

/// How often a card craft was used.
struct CARD_CRAFT_INFO {
  uint32_t craftId = 0;
  uint8_t craftCount = 0;

  void Fields(auto& wire) {
    wire.Field(1, craftId);
    wire.Field(2, craftCount);
  }
};

/// The notices and offers that the event information and the event sync carry under the same keys.
struct EventOffers {
  int64_t serverTime = 0;
  uint8_t noticeCount = 0;
  std::vector<NOTICE_INFO> noticeList;
  uint8_t eventShopCount = 0;
  std::vector<EVENT_SHOP> eventShop;
  uint8_t saleShopCount = 0;
  std::vector<SALE_SHOP> saleShop;
  uint8_t triggerShopCount = 0;
  std::vector<EVENT_SHOP> triggerShop;
  bool showLiveNotice = false;
  LIVE_NOTICE liveNotice;
  uint8_t eventDiscountCount = 0;
  std::vector<EVENT_DISCOUNT> eventDiscount;
  uint8_t eventCardCraftCount = 0;
  std::vector<EVENT_CARD_CRAFT> eventCardCraft;

  // The keys used here, 1 to 7, 12 to 15 and 50 to 53, are taken in both derived records. A new
  // key must be free in SC_EVENT_INFO and in SC_EVENT_SYNC alike.
  void Fields(auto& wire) {
    wire.Field(1, serverTime);
    wire.Counted(2, noticeCount, 3, noticeList);
    wire.Counted(4, eventShopCount, 5, eventShop);
    wire.Counted(6, saleShopCount, 7, saleShop);
    wire.Counted(12, triggerShopCount, 13, triggerShop);
    wire.Field(14, showLiveNotice);
    // The notice is handled whatever showLiveNotice says; the case of no notice is settled by the
    // blank test inside LIVE_NOTICE.
    wire.Field(15, liveNotice);
    // The pair is visited only if the wire has these keys. Otherwise the count and the list keep
    // their values, 0 and empty in a fresh record.
    if (wire.Has(50, 51)) wire.Counted(50, eventDiscountCount, 51, eventDiscount);
    if (wire.Has(52, 53)) wire.Counted(52, eventCardCraftCount, 53, eventCardCraft);
  }
};

/// Everything that drives the lobby's shops, notices, stamps, seasons and passes.
struct SC_EVENT_INFO : EventOffers {
  // This count is wider than the others in the record: it reaches 32767, while a uint8_t count
  // ends at 255.
  int16_t buyListCount = 0;
  std::vector<BUY_INFO> buyList;
  uint8_t buffListCount = 0;
  std::vector<BUFF_INFO> buffList;
  uint8_t cooltimeShopCount = 0;
  std::vector<COOLTIME_SHOP> cooltimeShop;
  uint8_t randomShopCount = 0;
  std::vector<RANDOM_SHOP> randomShop;
  uint8_t eventQuestCount = 0;
  std::vector<EVENT_QUEST> eventQuest;
  uint32_t stampTable = 0;
  int32_t dailySeason = 0;
  uint8_t dailyStamp = 0;
  bool dailyStampChecked = false;
  uint32_t dailyEventTable = 0;
  uint8_t dailyEventStamp = 0;
  bool dailyEventStampChecked = false;
  int64_t dailyEventTime = 0;
  uint8_t shopRefreshCount = 0;
  uint32_t dailyShopTable = 0;
  int64_t dailyShopResetTime = 0;
  int64_t halfDailyShopResetTime = 0;
  int32_t regularSeason = 0;
  int32_t previousRegularSeason = 0;
  bool preSeason = false;
  int64_t seasonUpdate = 0;
  uint32_t awardID = 0;
  int64_t dailyStampSeasonTime = 0;
  DUNGEON_INFO dungeonInfo;
  GAMBLE_SHOP_INFO gambleShopInfo;
  uint8_t cardCraftCount = 0;
  std::vector<CARD_CRAFT_INFO> cardCraftInfo;
  bool rivalEventPeriod = false;
  bool participation = false;
  uint32_t rivalAwardID = 0;
  int64_t rivalEventEndTime = 0;
  uint8_t lastGuildRankerCount = 0;
  std::vector<GUILD_SIMPLE> lastGuildRankerList;

  void Fields(auto& wire) {
    // This method hides the one in the base, so the base has to be called by its qualified name.
    // Without this call the shared notices and offers would be left out, and an unqualified call
    // would recurse into this method.
    EventOffers::Fields(wire);
    wire.Counted(8, buyListCount, 9, buyList);
    wire.Counted(10, buffListCount, 11, buffList);
    wire.Counted(16, cooltimeShopCount, 17, cooltimeShop);
    wire.Counted(18, randomShopCount, 19, randomShop);
    wire.Counted(41, eventQuestCount, 42, eventQuest);
    wire.Field(20, stampTable);
    wire.Field(21, dailySeason);
    // One key carries both the stamp number and its checked flag, which is why the next member
    // continues at 23. Key 24 does the same for the event stamp.
    NumberAndFlag(wire, 22, dailyStamp, dailyStampChecked);
    wire.Field(23, dailyEventTable);
    NumberAndFlag(wire, 24, dailyEventStamp, dailyEventStampChecked);
    wire.Field(25, dailyEventTime);
    wire.Field(26, shopRefreshCount);
    wire.Field(30, dailyShopTable);
    wire.Field(31, dailyShopResetTime);
    // Key 38 is handled beside the other reset time, although the numbers around it are lower.
    wire.Optional(38, halfDailyShopResetTime);
    wire.Field(32, regularSeason);
    wire.Field(36, previousRegularSeason);
    wire.Field(33, preSeason);
    wire.Field(34, seasonUpdate);
    wire.Field(35, awardID);
    wire.Field(37, dailyStampSeasonTime);
    wire.Field(40, dungeonInfo);
    wire.Optional(43, gambleShopInfo);
    if (wire.Has(44, 45)) wire.Counted(44, cardCraftCount, 45, cardCraftInfo);
    // The four rival values are handled even when rivalEventPeriod is false; the flag does not
    // shorten the record.
    wire.Field(55, rivalEventPeriod);
    wire.Field(56, participation);
    wire.Field(57, rivalAwardID);
    wire.Field(58, rivalEventEndTime);
    if (wire.Has(70, 71)) wire.Counted(70, lastGuildRankerCount, 71, lastGuildRankerList);
  }
};

/// What has changed since the last event information or sync.
struct SC_EVENT_SYNC : EventOffers {
  uint8_t resetBuyCount = 0;
  std::vector<BUY_INFO> resetBuyList;
  // The quests, the half-day reset time and the gamble shop also occur in SC_EVENT_INFO, but under
  // other keys: quests use 41 and 42 there and 20 and 21 here. They therefore cannot move into
  // EventOffers. Key 18, the half-day reset time here, is the random shop count there.
  uint8_t eventQuestCount = 0;
  std::vector<EVENT_QUEST> eventQuest;
  int64_t halfDailyShopResetTime = 0;
  GAMBLE_SHOP_INFO gambleShopInfo;

  void Fields(auto& wire) {
    EventOffers::Fields(wire);
    // Count and entries are handled in two steps instead of one Counted call, so that the entries
    // can depend on the count. If key 8 is missing, a fresh record keeps the count 0.
    if (wire.Has(8)) wire.Count(8, resetBuyCount, resetBuyList);
    // Needs the count from the step before, which also gives the array its length. With a count of
    // 2, two entries are handled under key 9; with 0, key 9 is not touched at all.
    if (resetBuyCount > 0) wire.Array(9, resetBuyList, resetBuyCount);
    wire.Counted(20, eventQuestCount, 21, eventQuest);
    wire.Optional(18, halfDailyShopResetTime);
    wire.Optional(22, gambleShopInfo);
  }
};

}  // namespace orvane::protocol
