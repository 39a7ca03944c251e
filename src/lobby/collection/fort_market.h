/*
 * Declares the market page of the fort popup and the cell that shows one good on it. The page
 * holds the fort's market record and a list of cells; a cell is given its page and its good
 * through SetData and has fields for both. A refresh of the page and a purchase in a cell are both
 * answered by a server reply, which goes to OnRefresh and OnReceiveRefresh.
 */
#pragma once

#include <vector>

#include "client/account/collection/collection_records.h"
#include "client/net/response.h"
#include "client/theme/kit.h"

namespace orvane::protocol {
struct SC_BASESHOP_BUY_ITEM;
struct SC_BASESHOP_REFRESH;
}  // namespace orvane::protocol
namespace orvane::tables {
struct ItemList;
struct ShopList;
}  // namespace orvane::tables

namespace orvane::lobby {

class CollectionBasePopup;
class CollectionBasePopupShopItem;

/// Tab 3 of the fort popup: the goods that the fort's market has dealt, and the countdown to the next deal.
class CollectionBasePopupShop final : public Component {
 public:
  static constexpr int32_t kCellCount = 8;

  void Build(theme::Kit& ui);
  // The popup calls this whenever OnClickTab switches to the market page.
  void UpdateData();
  void OnClickRefresh();
  CollectionBasePopup& BasePopup() const;

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void UpdateRefresh();
  Routine RefreshRemainTime();
  void OnRefresh(const Response<protocol::SC_BASESHOP_REFRESH>& response);

  UserBaseShopDataPtr _userBaseShopData;
  Ref<Node> _dicountRoot;
  Ref<ui::Label> _dicount;
  Ref<ui::Label> _unlock;
  Ref<Node> _refreshRoot;
  Ref<ui::Label> _refreshTime;
  Ref<ui::Button> _refresh;
  Ref<ui::Label> _descriptionText;
  std::vector<Ref<CollectionBasePopupShopItem>> _shopItems;
};

/// One good of a fort's market, bought once with gold or gems.
class CollectionBasePopupShopItem final : public Component {
 public:
  void Build(theme::Kit& ui);
  void SetData(CollectionBasePopupShop& page, UserBaseShopGoodsDataPtr goods);
  void OnClick();

 private:
  void RequestBuyItem();
  void OnReceiveRefresh(const Response<protocol::SC_BASESHOP_BUY_ITEM>& response);
  void UpdateSoldOut();
  void OpenBoughtBox(const protocol::SC_BASESHOP_BUY_ITEM& reply, uint32_t boxId);

  Ref<CollectionBasePopupShop> m_page;
  UserBaseShopGoodsDataPtr _userBaseShopGoodsData;
  // These table rows are borrowed, not owned, and stay null until they are set.
  const tables::ShopList* _shopList = nullptr;
  const tables::ItemList* _payItem = nullptr;
  const tables::ItemList* _goodsItem = nullptr;
  Ref<theme::RewardCell> _icon;
  Ref<ui::Label> _title;
  Ref<Node> _priceRoot;
  Ref<theme::Amount> _price;
  Ref<Node> _soldOut;
  Ref<Node> _lock;
  Ref<Node> _bestItemEffect;
};

}  // namespace orvane::lobby
