/*
 * Turns the server's buff, shop offer and notice records into client records, adding what only the
 * client knows. That comes from the item and shop tables, the purchase counts, and preferences
 * that remember what the player has seen or dismissed.
 */
#include "client/account/events/event_records.h"

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "core/text.h"
#include "engine/platform/preferences.h"

namespace orvane::inline client {

EventInfoBuffList EventInfoBuffList::From(const protocol::BUFF_INFO& info) {
  return {info.buffId, info.startTime, info.endTime, Tables().iteminfoTable().FindBuffItem(info.buffId)};
}

// A buff without a table row never counts as running, whatever its end time.
bool EventInfoBuffList::IsRunning() const { return BuffList && !IsTimeCoolEnded(EndTime); }

void EventInfoEventShop::Apply(const protocol::EVENT_SHOP& offer) {
  ShopID = offer.shopId;
  EndTime = offer.endTime;
  // The key is built from the two fields above, so they must be set first.
  SellItem = !Prefs().Has(SeenKey());
}

void EventInfoEventShop::MarkSeen() {
  Prefs().SetInt(SeenKey(), static_cast<int32_t>(ShopID));
  Prefs().Save();
  SellItem = false;
}

// Includes the end time, so the same shop offered again with another end counts as unseen.
std::string EventInfoEventShop::SeenKey() const { return Format("I{0}T{1}", ShopID, EndTime); }

void EventInfoNoticeInfo::Apply(const protocol::NOTICE_INFO& info) {
  constexpr uint8_t kFirstImageOrder = 20;

  index = info.index;
  season = info.season;
  order = info.order;
  popup = info.popup;
  title = info.title;
  content = info.content;
  linkUrl = info.linkUrl;
  isEvent = info.isEvent;
  eventStartTime = info.eventStartTime;
  eventEndTime = info.eventEndTime;
  shopId = info.shopId;
  AssetBundleDownLoadLink = ReplaceAll(info.aosAsset, ".asset", "");
  // A path of "a/b/pic.asset" gives the link "a/b/pic" and the name "pic". Without a slash, rfind
  // gives npos, adding 1 wraps it to 0, and the whole text is the name.
  imageName = AssetBundleDownLoadLink.substr(AssetBundleDownLoadLink.rfind('/') + 1);
  noticeType = order >= kFirstImageOrder ? EventNoticeType::ImageType : EventNoticeType::WebType;
  // Only an image notice with something to download starts out as not ready.
  IsReady = noticeType == EventNoticeType::WebType || AssetBundleDownLoadLink.empty();
  ApplySoldOut();
  TodayNotOpenPopupInit();
}

std::string EventInfoNoticeInfo::TodayNotOpenKey() const { return Format("s{0}i{1}", season, index); }

void EventInfoNoticeInfo::ApplySoldOut() {
  const tables::ShopList* entry = shopId != 0 ? Tables().shopItemTable().FindItem(shopId) : nullptr;
  const auto bought = entry ? UserData().userEvent.FindBuyList(entry->buyLimitCategory) : std::nullopt;
  // A limit of 0 means no limit. With a limit of 3, the third purchase sells it out.
  soldOutItem = bought && entry->buyLimit != 0 && bought->counter >= entry->buyLimit;
}

void EventInfoNoticeInfo::TodayNotOpenPopupInit() {
  // Writes a 0 the first time, so the key exists from then on. Season and index must already be
  // set, since they form the key.
  if (!Prefs().Has(TodayNotOpenKey())) {
    Prefs().SetInt(TodayNotOpenKey(), 0);
    Prefs().Save();
  }
  todayOpen = Prefs().GetInt(TodayNotOpenKey()) != 0;
}

}  // namespace orvane::inline client
