#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/account/events/dungeon_pass_info.h"
#include "client/account/events/event_records.h"
#include "client/account/events/gamble_shop_info.h"
#include "core/callback.h"
#include "core/ordered_map.h"
#include "engine/scene/routine.h"
#include "protocol/records/event_modes.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::tables {
struct AIInfo;
struct CharacterSkin;
struct Config;
struct EventInfo;
struct TeamBossInfo;
}  // namespace orvane::tables

namespace orvane::inline client {

/// Everything about the account that is limited in time: the season, stamps, buffs, shop offers, notices and the window
/// of the event modes.
class UserEvent : public Tracked {
 public:
  using EventType = tables::ShopItemTable::EventType;

  /// Replaces all but the event-mode window.
  void ApplyProtocol(const protocol::SC_EVENT_INFO& reply);

  // The season and the stamp cards.

  std::string GetProgressSeasonText() const;
  /// Today's stamps have been shown.
  void ClearMonthlyWeeklyReward();

  bool IsPreSeason = false;
  int32_t SeasonNumber = kNoSeason;
  int64_t SeasonCloseTime = 0;
  uint32_t AwardID = 0;
  int64_t MonthlyStampResetTime = 0;
  uint32_t MonthlyStampTableID = 0;
  uint8_t MonthlyStamp = 0;
  bool MonthlyRewardGet = false;
  uint32_t WeeklyStampTableID = 0;
  uint8_t WeeklyStamp = 0;
  bool WeeklyRewardGet = false;
  DungeonPassInfo dungeonPassInfo;

  // Buffs.

  /// Adds or renews them.
  void ApplyProtocol(const std::vector<protocol::BUFF_INFO>& buffs);
  /// Also one that has ended.
  std::optional<EventInfoBuffList> FindBuffList(uint32_t buffId) const;
  void RemoveBuffList(uint32_t buffId) { m_buffDic.erase(buffId); }
  std::optional<EventInfoBuffList> GetBaseBoostBuff(uint32_t baseID) const;
  /// The running free pass for the event modes.
  std::optional<EventInfoBuffList> GetEventModeBuff() const;

  // The event modes.

  void ApplyProtocol(const protocol::SC_EVENTMODE_INFO& reply);
  /// The settings of a mode, for Wanted those of the running event; null when the tables have none.
  const tables::Config* GetConfig(protocol::GameMode mode) const;
  /// The tickets that a match of the running mode costs; none with a free pass.
  int32_t GetTicketCost(bool isBossjack) const;
  bool IsEventModePeriod() const;
  /// The ticks until the window opens; 0 once it has, or when none is announced.
  int64_t GetEventModeRemainStartTicks() const;
  /// Runs `startAction` if the mode is open and the tickets suffice, and else tells the player. `NONE` stands for
  /// whichever mode is running.
  void HandleStartMatchEventMode(const Action& startAction, protocol::GameMode startGameMode, bool isBossjack) const;
  /// Works out `IsBossJackTime` for the present moment, and answers it.
  bool ResetBossjackTime();
  /// Draws the boss of the next team battle.
  void SetTeamBattleData();

  protocol::GameMode EventGameMode = protocol::GameMode::NONE;
  int64_t EventModeStartTime = 0;
  int64_t EventModeEndTime = 0;
  int64_t SpecialStartTime = 0;
  bool EventModeFreepassSell = false;
  bool IsBossJackTime = false;
  bool IsBossJackPlay = false;
  const tables::TeamBossInfo* TeamBattleBossInfo = nullptr;

  // The Wanted mode. Its rows are copies, because its table is dropped when another mode's turn comes.

  /// One above the last level once all are cleared.
  int32_t WantedStage() const { return m_wantedStage; }
  void SetWantedStage(int32_t stage);
  void IncreaseWantedStage();
  /// Draws the opponent, if the stage has several.
  void SetWantedRandomInfo();
  std::shared_ptr<const tables::AIInfo> GetLastWantedInfo() const;

  uint32_t WantedId = 0;
  bool IsWantedRandomAI = false;
  std::shared_ptr<const tables::AIInfo> WantedAIInfo;
  std::shared_ptr<const tables::EventInfo> WantedEventInfo;

  // The shop.

  void ApplyProtocol(const protocol::EVENT_SHOP& offer);
  void ApplyProtocol(const protocol::SALE_SHOP& sale) { m_saleShop[sale.shopId] = sale; }
  void ApplyProtocol(const protocol::BUY_INFO& buy) { m_buyList[buy.category] = buy; }
  void ApplyProtocol(const protocol::COOLTIME_SHOP& item) { m_coolTimeItem[item.shopId] = item; }
  void ApplyProtocol(const protocol::SC_SHOP_REFRESH_RANDOM& reply);
  void ApplyProtocol(const protocol::GAMBLE_SHOP_INFO& info);
  void ApplyProtocol(const protocol::SC_GAMBLESHOP_ENTER& reply) { GambleShopInfo.ApplyData(reply); }
  void ApplyHalfDailyShopReset(const protocol::SC_EVENT_SYNC& reply);
  /// Drops the link offers that have been bought.
  void RemoveLinkShopItem();
  /// Lists anew the skins that the shop shows.
  void ShopSkinDataInit();

  std::span<const EventInfoEventShopPtr> GetEventShops(EventType type) const;
  // Neither finds a trigger offer.
  EventInfoEventShopPtr FindEventShop(uint32_t shopId) const;
  EventInfoEventShopPtr FindEventShop(EventType type, int32_t index) const;
  /// How many entries a section of the shop has.
  int32_t ShopEventCount(EventType type);
  std::optional<EventInfoBuyList> FindBuyList(const std::string& category) const;
  std::optional<EventInfoSaleShop> FindSaleShop(uint32_t shopId) const;
  bool SaleItemCheck(uint32_t shopId) const { return m_saleShop.contains(shopId); }
  bool ReturnBannerActive() const { return !m_saleShop.empty(); }
  std::optional<DailyShopItem> FindDailyShop(int32_t slot) const;
  std::optional<CoolTimeShopItem> FindCoolTimeItem(uint32_t shopId) const;
  const tables::Rows<tables::CharacterSkin>& GetShopCharacterSkins() const { return m_shopCharacterSkins; }
  /// The price of the next purchase of a random box.
  int32_t GetShopGachaCost(uint32_t shopId) const;
  /// Whether a free box can be opened now.
  bool FreeBoxCheckTime() const;
  /// True once for each day's stock.
  bool DailyShopCheck() const;
  /// Names the day's stock.
  std::string TimeKey() const;
  void TimeKeySave() const;

  std::vector<DailyShopItem> dailyShop;
  uint8_t dailyRefreshCount = 0;  // The number of the next refresh.
  int64_t DailyResetTime = 0;
  int64_t HalfDailyShopResetTime = 0;
  client::GambleShopInfo GambleShopInfo;
  bool GambleShopActive = false;
  bool GambleShopVisibleType = false;
  int64_t GambleShopResetTime = 0;

  // Notices.

  /// Refills or adds each notice, fetches the missing pictures in the background, and has the live message rolled.
  void ApplyNotices(const protocol::EventOffers& reply);
  // Only notices that are ready.
  std::vector<EventInfoNoticeInfoPtr> FindEventNoticeList(EventNoticeType type) const;
  std::vector<EventInfoNoticeInfoPtr> FindEventNoticeListOpen(EventNoticeType type, int32_t popup, bool todayOpen,
                                                              bool soldOut) const;

  std::vector<EventInfoNoticeInfoPtr> noticeInfo;

 private:
  static constexpr int32_t kNoSeason = -1;

  void ApplySeason(const protocol::SC_EVENT_INFO& reply);
  void ApplyStamps(const protocol::SC_EVENT_INFO& reply);
  void ApplyShop(const protocol::SC_EVENT_INFO& reply);
  void SetDailyShop(std::span<const DailyShopItem> offers, uint8_t refreshCount);
  void AddListedOffer(const protocol::EVENT_SHOP& offer, bool isTriggered);
  void AddOffer(EventType type, const protocol::EVENT_SHOP& offer);
  void OnSetWantedInfo(int32_t level);
  int32_t WantedMaxLV() const;
  bool HasEventMode() const;
  Routine ImageAssetBundleLoadProcess();

  OrderedMap<uint32_t, EventInfoBuffList> m_buffDic;
  std::map<std::string, EventInfoBuyList> m_buyList;
  std::map<uint32_t, EventInfoSaleShop> m_saleShop;
  std::map<uint32_t, CoolTimeShopItem> m_coolTimeItem;
  std::map<EventType, std::vector<EventInfoEventShopPtr>> m_eventShops;
  tables::Rows<tables::CharacterSkin> m_shopCharacterSkins;
  int32_t m_wantedStage = 0;
  std::vector<std::shared_ptr<const tables::AIInfo>> m_aIInfoList;
  RoutineHandle m_imageLoadProcess;
};

}  // namespace orvane::inline client
