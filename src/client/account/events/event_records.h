#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/enum.h"
#include "protocol/records/events.h"

namespace orvane::tables {
struct BuffList;
}  // namespace orvane::tables

namespace orvane::inline client {

// These are held as they arrive.
using EventInfoBuyList = protocol::BUY_INFO;
using EventInfoSaleShop = protocol::SALE_SHOP;
using CoolTimeShopItem = protocol::COOLTIME_SHOP;
using DailyShopItem = protocol::RANDOM_SHOP;
using NoticeLiveMessage = protocol::LIVE_NOTICE;

/// A buff of the account or of its guild.
struct EventInfoBuffList {
  uint32_t BuffID = 0;
  int64_t StartTime = 0;
  int64_t EndTime = 0;
  const tables::BuffList* BuffList = nullptr;  // Null for a buff that the tables lack.

  static EventInfoBuffList From(const protocol::BUFF_INFO& info);
  /// Known to the tables and not yet ended.
  bool IsRunning() const;
};

/// A time-limited offer of the shop.
struct EventInfoEventShop {
  uint32_t ShopID = 0;
  int64_t EndTime = 0;
  bool SellItem = false;  // The player has not seen it yet.
  bool IsNew = false;

  void Apply(const protocol::EVENT_SHOP& offer);
  /// Remembers on the device that the offer was seen. With a new end time it counts as a new offer.
  void MarkSeen();

 private:
  std::string SeenKey() const;
};
using EventInfoEventShopPtr = std::shared_ptr<EventInfoEventShop>;

ORVANE_ENUM(EventNoticeType, int32_t, WebType, ImageType);

/// One notice of the lobby's board: a web page or a picture.
struct EventInfoNoticeInfo {
  uint64_t index = 0;
  int32_t season = 0;
  EventNoticeType noticeType{};
  uint8_t order = 0;
  uint8_t popup = 0;  // 1 opens by itself as a promotion.
  std::string title;
  std::string content;
  std::string linkUrl;
  std::string AssetBundleDownLoadLink;
  std::string imageName;
  bool isEvent = false;
  int64_t eventStartTime = 0;
  int64_t eventEndTime = 0;
  uint32_t shopId = 0;
  // These two are as of the last `Apply`.
  bool todayOpen = false;  // The player has asked not to see its pop-up again.
  bool soldOutItem = false;
  bool IsReady = false;  // Its picture, if it has one, has arrived.

  void Apply(const protocol::NOTICE_INFO& info);
  /// The preference that is 1 once the player has asked not to see the pop-up again.
  std::string TodayNotOpenKey() const;

 private:
  void ApplySoldOut();
  void TodayNotOpenPopupInit();
};
using EventInfoNoticeInfoPtr = std::shared_ptr<EventInfoNoticeInfo>;

}  // namespace orvane::inline client
