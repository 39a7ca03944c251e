#pragma once

#include "client/app/mobile_ads_manager.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "tables/lobby/shop_item_table.h"

namespace orvane::protocol {
struct SC_SHOP_BUY_ITEM;
struct SC_NFT_PURCHASEGEM;
}  // namespace orvane::protocol

namespace orvane::lobby {

/// Shows the chest that a purchase has won, in the chest-opening scene, with the lobby kept behind it.
void OpenBoughtChest(uint32_t chestId);

/// The base of the shop entries that sell with the common buy request. It applies a successful reply to the account,
/// tells the player what was bought, and starts what follows: a chest, a skin, a buff.
class ShopBaseData : public Component {
 public:
  using ShopType = tables::ShopItemTable::ShopType;

  const tables::ShopList* shopInfo() const { return m_shopInfo; }

 protected:
  /// Applies a reply of the buy request; called by the buy callbacks of the derived entries.
  void ItemRefresh(const protocol::SC_SHOP_BUY_ITEM& reply);

  virtual void RefreshItemData() {}
  virtual void RefreshSoldOut() {}
  virtual void BuyEffect(ShopType /*type*/) {}
  virtual void RefreshSoldOutBuff() {}
  virtual void RefreshSoldOutDungeonPass() {}

  /// Hides and shows the mark of a finished buy, which plays it again.
  void ReplayBuyEffect();
  void AfterBuff(const protocol::SC_SHOP_BUY_ITEM& reply, const std::string& content);
  void GrantPackageSkins(const protocol::SC_SHOP_BUY_ITEM& reply);

  Ref<Node> buyEffectObj;
  Ref<ui::Button> _button;
  const tables::ShopList* m_shopInfo = nullptr;
};

/// A gem or gold pack of the resource tab.
class ShopResourceData final : public ShopBaseData {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/ShopResource";

  void Build(theme::Kit& ui);
  void SetItem(const tables::ShopList& row);
  /// Draws it again from its row.
  void DataSet();

 private:
  void OnDisabled() override { EffectOff(); }
  void OnClick();
  /// A pack that an advert pays for is bought once the advert has been watched to its end.
  void WatchAdvert();
  void HandleShowResult(MobileAdsManager::ShowResult result);
  void ResourcePayment();
  void OnItemBuy(const Response<protocol::SC_SHOP_BUY_ITEM>& response);
  void BuyEffect(ShopType type) override;
  void EffectOff();
  void BuyDiamondProduct();
  void OnReceiveBuyDiamondProduct(const Response<protocol::SC_NFT_PURCHASEGEM>& response);
  std::string DiamondPriceText() const;

  uint32_t m_shopId = 0;
  uint32_t m_eventId = 0;
  std::string m_price;

  Ref<ui::Image> MainImage;
  Ref<ui::Label> Title;
  Ref<Node> BestLabelObject;
  Ref<ui::Image> BestLabel;
  Ref<ui::Label> BestText;
  Ref<ui::Image> PriceImage;
  Ref<ui::Label> Amount;
  Ref<Node> BonusActive;
  Ref<ui::Image> BonusImage;
  Ref<ui::Label> BonusAmount;
  Ref<theme::Amount> MainValue;
  Ref<ui::Image> ResouceIcon;
  Ref<Node> SaleActive;
  Ref<Node> SoldOutActive;
  Ref<Node> GoldBuyEffectActive;
  Ref<Node> GemBuyEffectActive;
  Ref<Node> BestItemEffectActive;
};

}  // namespace orvane::lobby
