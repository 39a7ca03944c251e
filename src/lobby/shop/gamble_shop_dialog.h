#pragma once

#include <vector>

#include "client/app/mobile_ads_manager.h"
#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"

namespace orvane::protocol {
struct SC_GAMBLESHOP_BUY_ITEM;
struct SC_GAMBLESHOP_EXIT;
struct SC_GAMBLESHOP_REFRESH;
}  // namespace orvane::protocol
namespace orvane::tables {
struct ItemList;
struct ShopGamble;
struct ShopGambleTable;
struct ShopList;
}  // namespace orvane::tables
namespace orvane::inline client {
struct GambleItemData;
}

namespace orvane::lobby {

class GambleShopDialog;

/// One of the goods of the gamble shop: its price or free place, whether it is sold, and its purchase.
class GambleShopItem final : public Component {
 public:
  void Build(theme::Kit& ui);
  /// Shows the good at that place of the account's list. A first showing has no price, mark or press yet.
  void SetData(int32_t slot, GambleShopDialog& dialog, bool first);
  void BuyEffectActive(bool active);
  void OnActiveButtonData();

 private:
  void SoldOut(bool sold);
  void Cover(bool covered);
  void OnClickShopItem();
  void OnShopItemBuy(const Response<protocol::SC_GAMBLESHOP_BUY_ITEM>& response);

  Ref<GambleShopDialog> m_gambleShopDialog;
  const tables::ShopList* m_shopList = nullptr;
  const tables::ItemList* _payItem = nullptr;
  std::shared_ptr<const GambleItemData> m_gambleItemData;
  const tables::ShopGambleTable* m_shopGambleTableData = nullptr;
  bool m_itemFree = false;
  uint32_t m_shopId = 0;

  Ref<ui::Button> m_itemButton;
  Ref<ui::Image> ShopItemImage;
  Ref<ui::Image> ShopItemBackImage;
  Ref<ui::Label> ShopTitleText;
  Ref<Node> ShopSubTitleActive;
  Ref<ui::Label> ShopSubTitleText;
  Ref<ui::Label> ShopContentText;
  Ref<Node> CostActive;
  Ref<ui::Image> CostIconActive;
  Ref<ui::Label> CostText;
  Ref<Node> SoldOutActive;
  Ref<Node> RandomShopBackAcitve;
  Ref<Node> OpenShopBackActive;
  Ref<Node> BuyEffect;
  Ref<Node> LegendEffect;
};

/// The cat's shop: a handful of goods of one kind, face up in the open shop or covered and shuffled in the random one.
/// The player buys one or all, deals them again for gems or an advert, changes the kind, and leaves through the exit
/// request, which closes the shop on the server.
class GambleShopDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/GambleShopDialog";
  /// Places for goods; the server's rows beyond them are not shown.
  static constexpr int32_t kGoodsCells = 6;

  static GambleShopDialog* DoModal(bool visible, bool changeType);
  void Build(theme::Kit& ui);

  // For the goods.
  void NPCMessage(const std::string& textKey);
  static bool ItemCostCheck(const tables::ItemList* payItem, int64_t cost);
  void ResourcesDataSet();
  void ShopItemDataSet(bool first);
  /// The cell of a server's slot, or null for the buy-all row and for slots beyond the cells.
  GambleShopItem* CellOfSlot(int32_t slot) const;
  const tables::ShopGamble* settings() const { return TableShopGambleData; }

  // Called at fixed points of the draw.
  void OnMainObjectView();
  void OnSoundPlayRandomDraw(int32_t n);
  void OnAnimationButtonActive();

  bool BackKeyAction() override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void SetData(bool visible, bool changeType);
  void DialogAnimation(bool refresh, bool visible);
  Routine Draw(bool refresh, bool visible);
  void SetItemData();
  void SetButtonsInteractable(bool interactable);

  void OnClickAllShopItemBuy();
  void OnAllBuy(const Response<protocol::SC_GAMBLESHOP_BUY_ITEM>& response);
  void OnClickChangeShopItem();
  void RedrawWithGems();
  void RedrawWithAdvert();
  void OnAdvertEnded(MobileAdsManager::ShowResult result);
  void SendRefresh(bool adPlay, bool changeType);
  void OnRefresh(const Response<protocol::SC_GAMBLESHOP_REFRESH>& response, bool changeType);
  void OnClickRefreshItemType();
  void OnClickCloseShopDialog();
  void OnExit(const Response<protocol::SC_GAMBLESHOP_EXIT>& response);
  Routine HideBubbles();
  int32_t BoughtCount() const;

  bool visible = false;
  bool m_changeType = false;
  const tables::ShopGamble* TableShopGambleData = nullptr;
  const tables::ShopList* m_allBuyRow = nullptr;
  int64_t m_shopAllBuyCostValue = 0;
  std::string m_shopCloseDialogKey;
  RoutineHandle m_npcTextActiveTime;
  RoutineHandle _waitUnblock;
  RoutineHandle m_draw;

  Ref<theme::Amount> m_gold;
  Ref<theme::Amount> m_gems;
  /// The dealer's usual price and its currency, shown in the covered shop only.
  Ref<Node> m_allBuyUsualPrice;
  Ref<ui::Image> m_allBuyUsualPriceImage;
  Ref<ui::Label> AllBuyPriceText;
  Ref<ui::Label> AllBuyPriceSaleText;
  Ref<ui::Image> AllBuyPriceSaleImage;
  Ref<Node> OpenShop;
  Ref<Node> RandomShop;
  struct Bubble {
    Ref<Node> root;
    Ref<ui::Label> text;
  };
  Bubble m_openBubble;
  Bubble m_randomBubble;
  Ref<Node> MainObject;
  Ref<ui::Button> BuyAllButton;
  Ref<Node> BuyAllGrayAcitve;
  Ref<Node> SalePriceActive;
  Ref<Node> BuyAllShinyEffectActive;
  Ref<ui::Button> ShuffleButton;
  Ref<ui::Button> ItemTypeRefreshButton;
  Ref<ui::Image> ItemImage;
  Ref<ui::Label> ItemTypeDescText;
  std::vector<Ref<GambleShopItem>> GambleItemList;
};

}  // namespace orvane::lobby
