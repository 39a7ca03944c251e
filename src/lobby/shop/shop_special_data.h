#pragma once

#include "lobby/shop/shop_entries.h"

namespace orvane::tables {
struct ItemList;
}

namespace orvane::lobby {

/// An offer that is more than a resource pack: a season, link or half-banner pack with its countdown, a daily offer, a
/// monthly buff pack or the dungeon pass. Packs open their detail dialog; a daily offer is bought at once.
class ShopSpecialData final : public ShopBaseData {
 public:
  using EventType = tables::ShopItemTable::EventType;

  /// The look of the template: a wide card, a bundle, a half banner, or a small cell of the daily offers.
  enum class Look { Season, Bundle, BannerHalf, Daily };

  static constexpr const char* kSeasonPath = "prefabs/UI/Lobby/SeasonShopItem";
  static constexpr const char* kBundlePath = "Prefabs/UI/Lobby/EventShopItem";
  static constexpr const char* kBannerHalfPath = "prefabs/UI/Lobby/BannerHalfShopItem";
  static constexpr const char* kDailyPath = "Prefabs/UI/Lobby/DailyShopItem";
  /// The widths of the cards, which the page's grids take for their cells.
  static constexpr float kWideWidth = 580;
  static constexpr float kHalfWidth = 440;
  static constexpr float kDailyWidth = 270;

  void Build(theme::Kit& ui, Look look);
  /// `number` counts the account's offers of that type from 0; `row` is given only for a monthly buff pack.
  void SetItem(EventType eventType, int32_t number, const tables::ShopList* row);

  EventType eventType() const { return m_eventType; }
  int32_t sortNumber = 0;

 private:
  void OnDisabled() override { StopRoutines(); }
  bool ItemSoldOut() const;
  void SeasonItemFind();
  void DailyItemFind(const tables::ItemList* item);
  void BuffItemFind();
  void BuffListTimeCheck();
  bool ActiveTimer(int64_t endTime);
  Routine TimeLoop(int64_t endTime);
  void SetMainTexts();
  /// The currency beside the price, for a price in gold or gems.
  void ShowPayIcon();

  void RefreshItemData() override;
  void RefreshSoldOut() override;
  void RefreshSoldOutBuff() override;
  void RefreshSoldOutDungeonPass() override;
  void RefreshSoldOutBuffCheck(bool active, bool buff);
  void SetGrey(bool grey);

  void OnClick();
  void Buy();
  void OnItemBuy(const Response<protocol::SC_SHOP_BUY_ITEM>& response);
  std::string PriceText() const;

  EventType m_eventType = EventType::None;
  uint32_t _shopID = 0;
  int64_t m_shopItemPrice = 0;
  bool m_buffPackBuy = false;
  bool m_dailyItem = false;
  bool m_guildBuff = false;
  Color m_dailyTint = kWhite;

  Ref<ui::Image> MainImage;
  Ref<ui::Image> BackImage;
  Ref<ui::Image> IconImage;
  Ref<ui::Label> Title;
  Ref<ui::Label> SubText;
  Ref<ui::Label> MainText;
  Ref<ui::Label> ItemPrice;
  Ref<ui::Label> ItemBuyTime;
  Ref<ui::Label> DailyItemCharName;
  Ref<Node> SubTextActive;
  Ref<Node> timeIcon;
  Ref<Node> edge_Effect;
  Ref<Node> timeIconActive;
  Ref<Node> timeIdleEffect;
  Ref<Node> timeLimitEffect;
  Ref<ui::Image> timeLabelImage;
  Ref<Node> GuildBuffBadge;
  std::vector<Ref<Node>> BuyItemActive;
  std::vector<Ref<Node>> SoldOutActive;
  std::vector<Ref<Node>> BuffBuyItemActive;
  std::vector<Ref<Node>> BuffSoldOutActive;
};

}  // namespace orvane::lobby
