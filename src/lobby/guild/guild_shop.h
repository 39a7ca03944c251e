#pragma once

#include <vector>

#include "client/net/response.h"
#include "client/theme/kit.h"

namespace orvane::protocol {
struct SC_GUILDSHOP_BUY_ITEM;
}

namespace orvane::tables {
struct GuildShop;
struct ItemList;
}  // namespace orvane::tables

namespace orvane::lobby {

class GuildShop;

/// One good of the guild shop, with its price now and whether it is sold out.
class GuildShopItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/GuildShopItem";

  void Build(theme::Kit& ui);
  void SetData(const tables::GuildShop* row, GuildShop& page);
  void RefreshItemData();
  void OnClickGuildShopBuy();

 private:
  void SoldOut(bool soldOut);
  bool ItemBuyCheck() const;
  void SendGuildShopBuy(const std::string& guildName);
  void OnGuildShopBuy(const Response<protocol::SC_GUILDSHOP_BUY_ITEM>& response);

  Ref<ui::Label> ItemTitle;
  Ref<ui::Label> ItemCost;
  Ref<ui::Image> ItemSprite;
  Ref<ui::Image> ItemPayType;
  Ref<Node> SoldOutActive;
  Ref<Node> PriceActive;
  Ref<Node> EffectActive;
  bool m_buySoldOut = false;
  int64_t m_buyCost = 0;
  const tables::GuildShop* m_guildShopTable = nullptr;
  const tables::ItemList* m_itemInfoTable = nullptr;
  Ref<GuildShop> m_guildShopMain;
};

/// The guild shop page: member slots, a new name, the office level and buffs, and emblems, which the leaders buy.
class GuildShop final : public Component {
 public:
  void Build(theme::Kit& ui);
  void GuildShopInit();
  void OnClickGuildShopTab(int idx);
  void RefreshResourcesData();
  void GuildShopItemBuyCheck();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void ShopTabActive(int idx);

  Ref<ui::Label> Gem;
  Ref<ui::Label> GuildCoin;
  Ref<ui::ScrollView> ScrollRect;
  Ref<ui::Layout> m_content;
  std::vector<Ref<ui::Toggle>> ShopTabList;
  int m_tabIdx = -1;
  std::vector<const tables::GuildShop*> m_guildShopItemList;
  std::vector<const tables::GuildShop*> m_guildEmbelmItemList;
  std::vector<Ref<GuildShopItem>> GuildShopItemList;
};

}  // namespace orvane::lobby
