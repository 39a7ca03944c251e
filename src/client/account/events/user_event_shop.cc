/*
 * Holds the shop side of the account: a full reply rebuilds the daily offers, purchase records,
 * sales, cooldowns and event offers, and smaller messages then change parts of them. The item
 * table decides which section an event offer belongs to, and event offers it does not know are
 * dropped. Link offers depend on the purchase records, so those must be filled before
 * RemoveLinkShopItem runs. Prices combine the table with these records, and a key in the
 * preferences remembers for which reset the daily shop was last reported.
 */
#include "client/account/events/user_event.h"
#include "client/account/reply_lists.h"
#include "client/account/server_clock.h"
#include "client/app/events.h"
#include "client/assets/client_tables.h"
#include "core/event_aggregator.h"
#include "engine/platform/preferences.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::inline client {

namespace {

using ShopSection = UserEvent::EventType;

constexpr std::string_view kDailyShopKey = "DailyShopActive";
constexpr int32_t kOnSale = 1;

/// Whether an offer of the full reply is kept. Some sections take their offers only from the scheduled list, one only
/// from the list of triggered offers, and the others from both while the entry is on sale.
bool IsOffered(const tables::ShopList& entry, bool isTriggered) {
  // Sections not named here, such as Daily and Gacha, fall to the default and are not stored as
  // event offers.
  switch (entry.EventType) {
    case ShopSection::Bundle:
    case ShopSection::Skin:
    case ShopSection::BannerHalf: return !isTriggered;
    case ShopSection::Trigger: return isTriggered;
    case ShopSection::Season:
    case ShopSection::Link:
    case ShopSection::KingCatShop: return entry.Sell == kOnSale;
    default: return false;
  }
}

bool TakesSyncedOffers(const tables::ShopList& entry) {
  using enum ShopSection;
  using ShopType = tables::ShopItemTable::ShopType;
  // Both the shop type and the section must fit. Trigger is left out of the sections, and the sale
  // flag is not looked at, unlike in the full reply.
  return (entry.shopType == ShopType::Event || entry.shopType == ShopType::Trigger) &&
         Contains(std::array{Bundle, Season, Skin, BannerHalf, Link, KingCatShop}, entry.EventType);
}

}  // namespace

void UserEvent::ApplyShop(const protocol::SC_EVENT_INFO& reply) {
  DailyResetTime = reply.dailyShopResetTime;
  HalfDailyShopResetTime = reply.halfDailyShopResetTime;
  SetDailyShop(Counted(reply.randomShop, reply.randomShopCount), reply.shopRefreshCount);
  ApplyProtocol(reply.gambleShopInfo);

  m_buyList.clear();
  for (const protocol::BUY_INFO& buy : Counted(reply.buyList, reply.buyListCount)) ApplyProtocol(buy);
  m_saleShop.clear();
  for (const protocol::SALE_SHOP& sale : Counted(reply.saleShop, reply.saleShopCount)) ApplyProtocol(sale);
  m_coolTimeItem.clear();
  for (const protocol::COOLTIME_SHOP& item : Counted(reply.cooltimeShop, reply.cooltimeShopCount)) ApplyProtocol(item);

  m_eventShops.clear();
  for (const protocol::EVENT_SHOP& offer : Counted(reply.eventShop, reply.eventShopCount)) AddListedOffer(offer, false);
  for (const protocol::EVENT_SHOP& offer : Counted(reply.triggerShop, reply.triggerShopCount))
    AddListedOffer(offer, true);
  RemoveLinkShopItem();
  if (!GetEventShops(EventType::KingCatShop).empty()) EventAggregator::Publish(events::KingCatShopDataSet{});
}

void UserEvent::SetDailyShop(std::span<const DailyShopItem> offers, uint8_t refreshCount) {
  dailyShop.assign(offers.begin(), offers.end());
  // Stored as one more than the server reports: 0 becomes 1, and 255 wraps to 0 in eight bits.
  dailyRefreshCount = static_cast<uint8_t>(refreshCount + 1);
}

void UserEvent::AddListedOffer(const protocol::EVENT_SHOP& offer, bool isTriggered) {
  const tables::ShopList* entry = Tables().shopItemTable().FindItem(offer.shopId);
  if (entry && IsOffered(*entry, isTriggered)) AddOffer(entry->EventType, offer);
}

void UserEvent::AddOffer(EventType type, const protocol::EVENT_SHOP& offer) {
  // Offers are held by shared pointer, so one that was handed out stays valid when its section
  // grows or drops it.
  EventInfoEventShop& added = *m_eventShops[type].emplace_back(std::make_shared<EventInfoEventShop>());
  added.Apply(offer);
  added.IsNew = type == EventType::KingCatShop;
}

void UserEvent::ApplyProtocol(const protocol::EVENT_SHOP& offer) {
  const tables::ShopList* entry = Tables().shopItemTable().FindItem(offer.shopId);
  if (!entry || !TakesSyncedOffers(*entry)) return;
  const EventType type = entry->EventType;
  if (type == EventType::Link) RemoveLinkShopItem();

  const EventInfoEventShopPtr held = FindEventShop(offer.shopId);
  if (!held) {
    AddOffer(type, offer);
  } else if (type == EventType::Link) {
    // The server withdraws a link offer by naming it again.
    RemoveFirst(m_eventShops[type], held);
  } else {
    // Updated in place, so holders of the pointer see the new values.
    held->Apply(offer);
  }
  if (type == EventType::KingCatShop) EventAggregator::Publish(events::KingCatShopDataSet{});
}

void UserEvent::ApplyProtocol(const protocol::SC_SHOP_REFRESH_RANDOM& reply) {
  SetDailyShop(Counted(reply.randomShop, reply.randomShopCount), reply.shopRefreshCount);
  // Erasing the record restarts the count of purchases, as GetShopGachaCost then falls back to a
  // default record for that category.
  for (const protocol::BUY_INFO& buy : Counted(reply.resetBuyInfo, reply.buyInfoCount)) m_buyList.erase(buy.category);
}

void UserEvent::ApplyProtocol(const protocol::GAMBLE_SHOP_INFO& info) {
  GambleShopActive = info.active;
  GambleShopVisibleType = info.visible;
  GambleShopResetTime = info.resetTime;
}

void UserEvent::ApplyHalfDailyShopReset(const protocol::SC_EVENT_SYNC& reply) {
  HalfDailyShopResetTime = reply.halfDailyShopResetTime;
  // Unlike the refresh, this writes the server's record over the held one. A category without a
  // record gets none, which matters because the mere presence of a record removes link offers.
  for (const protocol::BUY_INFO& buy : reply.resetBuyList) {
    if (m_buyList.contains(buy.category)) ApplyProtocol(buy);
  }
}

// A record in the offer's limit category counts as bought, whatever its counter says. An offer
// whose item is not in the table stays.
void UserEvent::RemoveLinkShopItem() {
  std::erase_if(m_eventShops[EventType::Link], [&](const EventInfoEventShopPtr& offer) {
    const tables::ShopList* entry = Tables().shopItemTable().FindItem(offer->ShopID);
    return entry && m_buyList.contains(entry->buyLimitCategory);
  });
}

// The list holds pointers into the tables, so it must be built again when they are reloaded.
// ShopEventCount takes its number of skins from here.
void UserEvent::ShopSkinDataInit() {
  m_shopCharacterSkins.clear();
  for (const tables::CharacterInfo* hero : Tables().characterInfoTable().characterInfoView) {
    for (const tables::CharacterSkin* skin :
         Tables().characterSkinTable().FindCharacterSkinsWithCharacterID(hero->id)) {
      if (!skin->isDefault) m_shopCharacterSkins.push_back(skin);
    }
  }
}

// The span looks into the held list, so adding or removing an offer of that section can leave it
// dangling.
std::span<const EventInfoEventShopPtr> UserEvent::GetEventShops(EventType type) const {
  const auto* offers = FindValue(m_eventShops, type);
  return offers ? *offers : std::span<const EventInfoEventShopPtr>();
}

EventInfoEventShopPtr UserEvent::FindEventShop(uint32_t shopId) const {
  const tables::ShopList* entry = Tables().shopItemTable().FindItem(shopId);
  if (!entry || entry->EventType == EventType::Trigger) return nullptr;
  return FirstOrDefault(GetEventShops(entry->EventType), [&](const auto& offer) { return offer->ShopID == shopId; });
}

EventInfoEventShopPtr UserEvent::FindEventShop(EventType type, int32_t index) const {
  return type == EventType::Trigger ? nullptr : ValueAt(GetEventShops(type), index);
}

// Not const, since asking for Link prunes bought offers first. Skin counts the table's skins
// rather than the offers, so that number is no bound for the index given to FindEventShop.
int32_t UserEvent::ShopEventCount(EventType type) {
  if (type == EventType::Daily) return Count(dailyShop);
  if (type == EventType::Skin) return Count(m_shopCharacterSkins);
  if (type == EventType::Link) RemoveLinkShopItem();
  return type == EventType::Trigger ? 0 : Count(GetEventShops(type));
}

std::optional<EventInfoBuyList> UserEvent::FindBuyList(const std::string& category) const {
  return CopyOf(FindValue(m_buyList, category));
}

std::optional<EventInfoSaleShop> UserEvent::FindSaleShop(uint32_t shopId) const {
  return CopyOf(FindValue(m_saleShop, shopId));
}

std::optional<DailyShopItem> UserEvent::FindDailyShop(int32_t slot) const {
  return CopyOf(FindIf(dailyShop, [&](const DailyShopItem& offer) { return offer.slot == slot; }));
}

std::optional<CoolTimeShopItem> UserEvent::FindCoolTimeItem(uint32_t shopId) const {
  return CopyOf(FindValue(m_coolTimeItem, shopId));
}

int32_t UserEvent::GetShopGachaCost(uint32_t shopId) const {
  const tables::ShopList* entry = Tables().shopItemTable().FindItem(shopId);
  if (!entry) return 0;
  // Renewal prices are looked up by the number of the next purchase: with a counter of 2, the row
  // for purchase 3 is asked for. Without such a row the list price holds.
  const int32_t nextPurchase = ValueOr(m_buyList, entry->buyLimitCategory).counter + 1;
  const tables::ShopGachaRenew* renewal = Tables().shopItemTable().GetShopGachaRenew(shopId, nextPurchase);
  return renewal ? renewal->costValue : ToInt(entry->price);
}

bool UserEvent::FreeBoxCheckTime() const {
  return std::ranges::any_of(Tables().shopItemTable().records_ShopList, [&](const tables::ShopList& entry) {
    return entry.EventType == EventType::Gacha && entry.price <= 0 &&
           IsTimeCoolEnded(ValueOr(m_coolTimeItem, entry.shopId).cooltime);
  });
}

// Asking has a side effect: the current key is saved at once, so true is answered once for a reset
// date and the next call with the same key gives false.
bool UserEvent::DailyShopCheck() const {
  if (Prefs().Has(kDailyShopKey) && Prefs().GetString(kDailyShopKey) == TimeKey()) return false;
  TimeKeySave();
  return true;
}

std::string UserEvent::TimeKey() const {
  if (dailyShop.empty()) return {};
  const CivilTime reset = DateTime{DailyResetTime}.ToCivil();
  // A reset on 5 March gives m3d5.
  return Format("m{0}d{1}", reset.month, reset.day);
}

void UserEvent::TimeKeySave() const {
  Prefs().SetString(kDailyShopKey, TimeKey());
  Prefs().Save();
}

}  // namespace orvane::inline client
