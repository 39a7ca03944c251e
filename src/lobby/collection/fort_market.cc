/*
 * Draws a fort's market as a page of the fort popup, a header row with discount and refresh over a
 * grid of goods, and carries out refreshes and purchases. Build has to run first, because
 * UpdateData fills the labels and cells it made. UpdateData fetches the fort's market from the
 * account data and hands each cell its good by index. A click on a cell goes through a money
 * check, a question for special goods and a server request; the reply changes the account data
 * first and the widgets afterwards. Page and cells share the goods records, so a sold flag set on
 * a record shows at the cell's next UpdateSoldOut.
 */
#include "lobby/collection/fort_market.h"

#include "client/account/account_texts.h"
#include "client/account/client_data.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/dialog_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/collection/fort_popup.h"
#include "lobby/rewards/item_looks.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "protocol/records/shop.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_info_table.h"

namespace orvane::lobby {
namespace {

using Category = tables::ItemInfoTable::ItemCategory;

constexpr Vec2 kCellSize{330, 210};
constexpr float kGoodSide = 110;
constexpr float kPriceHeight = 36;
/// The special tag keeps to the cell's corner left of the good's frame, with a gap, however long its word.
constexpr float kSpecialTagGap = 8;
// With a 330 wide cell and a 110 wide good, each side has (330 - 110) / 2 = 110 left, and the gap
// of 8 brings the tag's limit to 102.
constexpr float kSpecialTagWidth = (kCellSize.x - kGoodSide) / 2 - kSpecialTagGap;

// Lists the categories a cell can show. A good of another category leaves its cell locked in
// SetData, and OnClick ignores locked cells, so a new kind of good has to be added here before it
// can be bought.
bool IsSold(Category category) {
  switch (category) {
    case Category::Character:
    case Category::Block:
    case Category::Resource:
    case Category::Card:
    case Category::Box:
    case Category::Equipment:
    case Category::Passive:
    case Category::Active:
    case Category::SlotGacha: return true;
    default: return false;
  }
}

}  // namespace

void CollectionBasePopupShop::Build(theme::Kit& ui) {
  ui.Root().Name("CollectionBasePopupShop").Fill();
  ui.Column().Fill().Gap(14).Holds([&] {
    // As tall as the refresh button, so that the goods stay put when it comes and goes.
    ui.Row().Gap(theme::kGap).Height(theme::kControlHeight).AlignItems(ui::Align::Center).Holds([&] {
      _descriptionText = ui.Label(theme::Left(theme::kSmall)).Grow();
      _unlock = ui.Label(theme::Left(theme::kBody)).Grow().Hidden();
      _dicountRoot = ui.Stack().Hidden().Holds([&] { ui.Tag("", theme::kOtherColor).LabelInto(_dicount); });
      _refreshRoot = ui.Row().Gap(8).Hidden().Holds([&] {
        ui.Emoji("⏳", 30);
        _refreshTime = ui.Label(theme::kStrong).Name("MarketTime");
      });
      _refresh = ui.Button(Etc("UiBaseMarketRefresh"), theme::kGain)
                     .Name("MarketRefresh")
                     .OnClick(this, &CollectionBasePopupShop::OnClickRefresh);
    });
    ui.Grid(kCellSize).Columns(4).Gap(14).Holds([&] {
      // The order of the cells matters: UpdateData gives cell i the good that GetGoodsDataAt(i)
      // returns.
      for (int32_t i = 0; i < kCellCount; ++i) {
        _shopItems.push_back(ui.Embed<CollectionBasePopupShopItem>().Name("MarketGood" + std::to_string(i)));
      }
    });
  });
}

// The page has to sit beneath a CollectionBasePopup in the node tree, as the result is
// dereferenced at once.
CollectionBasePopup& CollectionBasePopupShop::BasePopup() const { return *node()->FindAbove<CollectionBasePopup>(); }

// The flag lives in the shared ClientData, so it is raised and cleared in step with the page being
// enabled and disabled.
void CollectionBasePopupShop::OnEnabled() { ClientData::Instance().CardCraftGet = true; }

void CollectionBasePopupShop::OnDisabled() { ClientData::Instance().CardCraftGet = false; }

void CollectionBasePopupShop::UpdateData() {
  // The lookup runs only while no market is held, so a market that was missing is tried again at
  // the next call. Until one is found the discount counts as 0 and the cells get null, which locks
  // them.
  if (!_userBaseShopData) _userBaseShopData = MyCollection().GetUserBaseShopData(BasePopup().BaseId);
  const int32_t discount = _userBaseShopData ? _userBaseShopData->Discount : 0;
  _dicountRoot->SetActive(discount > 0);
  _dicount->SetText(Etc("UiBaseMarketSaleDesc", discount));
  UpdateRefresh();
  for (size_t i = 0; i < _shopItems.size(); ++i) {
    _shopItems[i]->SetData(*this,
                           _userBaseShopData ? _userBaseShopData->GetGoodsDataAt(static_cast<int32_t>(i)) : nullptr);
  }
}

// Picks one of three header states: below the opening level the unlock text alone, during the
// cooldown a countdown, and otherwise the refresh button. Without the fort's table row it returns
// and leaves the header as it was.
void CollectionBasePopupShop::UpdateRefresh() {
  const CollectionBasePopup& popup = BasePopup();
  if (!popup.BaseInfoTable) return;
  // The opening level itself counts as open: with a start level of 3, a fort at level 2 is locked
  // and one at level 3 is not.
  const bool locked = popup.BaseLevel < popup.BaseInfoTable->baseCraftStartLevel;
  _unlock->SetActive(locked);
  _unlock->SetText(Etc("CollectionLabelTextMarketOpen", popup.BaseInfoTable->baseCraftStartLevel));
  _descriptionText->SetActive(!locked);
  _descriptionText->SetText(Etc("UiBaseMarketDesc"));
  if (!locked && _userBaseShopData && !IsTimeCoolEnded(_userBaseShopData->RefreshTime)) {
    // Ends a countdown from an earlier call, so that two never write to the same label.
    StopRoutines();
    StartRoutine(RefreshRemainTime());
    return;
  }
  _refreshRoot->SetActive(false);
  _refresh->SetActive(!locked);
}

// Rewrites the remaining time once a second until the text comes back empty, then swaps the
// countdown for the button and has the popup work out its notices again, since a refresh has
// become possible.
Routine CollectionBasePopupShop::RefreshRemainTime() {
  _refreshRoot->SetActive(true);
  _refresh->SetActive(false);
  for (std::string left; !(left = GetRemainTimeText(_userBaseShopData->RefreshTime, 1)).empty();) {
    _refreshTime->SetText(left);
    co_await Seconds(1);
  }
  _refreshRoot->SetActive(false);
  _refresh->SetActive(true);
  BasePopup().BaseNoticeDefine();
}

void CollectionBasePopupShop::OnClickRefresh() {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestBaseShopRefresh({BasePopup().BaseId}, {this, &CollectionBasePopupShop::OnRefresh});
}

void CollectionBasePopupShop::OnRefresh(const Response<protocol::SC_BASESHOP_REFRESH>& response) {
  // Hidden before the result is checked, so a failed request doesn't leave the loading screen up.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().ApplyProtocol(response.reply);
  if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
  // The account data and the lobby's notices are updated even if the page was closed while the
  // request ran; only the page's own widgets are skipped.
  if (!active()) return;
  UpdateData();
  BasePopup().BaseNoticeDefine();
}

void CollectionBasePopupShopItem::Build(theme::Kit& ui) {
  ui.Root().Size(kCellSize.x, kCellSize.y);
  ui.Stack().Fill().OnClick(this, &CollectionBasePopupShopItem::OnClick).Holds([&] {
    ui.Well().Fill();
    ui.Column().Gap(6).Centered().Holds([&] {
      _icon = ui.RewardCell(kGoodSide);
      _title = ui.Label(theme::kSmall).OneLine().MaxWidth(280);
      // A sold good says so where its price stood, inside its cell.
      ui.Stack().Height(kPriceHeight).AlignItems(ui::Align::Center).Holds([&] {
        _priceRoot = ui.Stack().Holds([&] { _price = ui.Amount(); });
        _soldOut = ui.Tag(Etc("ShopButtonSold"), theme::kOtherShadeColor).Name("SoldTag").Hidden();
      });
    });
    _bestItemEffect = ui.Tag(Etc("UiBaseMarketSpecial"), theme::kActionColor)
                          .Name("SpecialTag")
                          .Anchor(ui::kTopLeft)
                          .Padding(10, 5)
                          .MaxWidth(kSpecialTagWidth)
                          .Hidden();
    _lock = ui.Emoji("🔒", 60).Hidden();
  });
}

// Looks up the shop row, the currency and the item, and locks the cell if one of them is missing
// or the category isn't shown. Price, sold tag and special tag are hidden before the early return,
// so a reused cell keeps nothing of its former good.
void CollectionBasePopupShopItem::SetData(CollectionBasePopupShop& page, UserBaseShopGoodsDataPtr goods) {
  m_page = &page;
  _userBaseShopGoodsData = std::move(goods);
  const UserBaseShopGoodsData* good = _userBaseShopGoodsData.get();
  _shopList = good ? Tables().shopItemTable().FindItem(good->ShopID) : nullptr;
  _payItem = _shopList ? Tables().iteminfoTable().FindItem(_shopList->payItem) : nullptr;
  _goodsItem = good ? Tables().iteminfoTable().FindItem(good->ItemID) : nullptr;
  const bool locked = !_shopList || !_payItem || !_goodsItem || !IsSold(_goodsItem->category);
  _lock->SetActive(locked);
  _icon->SetActive(!locked);
  _title->SetActive(!locked);
  _priceRoot->SetActive(false);
  _soldOut->SetActive(false);
  _bestItemEffect->SetActive(false);
  if (locked) return;
  // A single item passes 0 as its count, while a stack of 5 passes 5.
  _icon->Set(ItemPicture(*_goodsItem), good->Stack >= 2 ? good->Stack : 0);
  _title->SetText(ItemNameReturn(good->ItemID));
  _price->Set(ItemPicture(*_payItem), good->Price);
  _bestItemEffect->SetActive(good->IsSpecial);
  UpdateSoldOut();
}

// Price and sold tag take turns in the same place. The state is read from the goods record, so the
// record has to be marked before this is called.
void CollectionBasePopupShopItem::UpdateSoldOut() {
  const bool soldOut = _userBaseShopGoodsData && _userBaseShopGoodsData->IsSoldOut;
  _priceRoot->SetActive(!soldOut);
  _soldOut->SetActive(soldOut);
  _icon->icon->SetGrey(soldOut ? 1 : 0);
}

void CollectionBasePopupShopItem::OnClick() {
  // An unlocked cell with a good has passed SetData's checks, which is why _payItem is used below
  // without a null test.
  if (_lock->activeSelf() || !_userBaseShopGoodsData || _userBaseShopGoodsData->IsSoldOut || !m_page) return;
  // Having exactly the price is enough: at a price of 500, an amount of 499 brings up the message
  // and 500 goes on.
  if (UserData().moneyData.GetMoneyAmount(_payItem->type) < _userBaseShopGoodsData->Price) {
    MessageDialog::DoModal(Etc("popupBoxBuySkin"), "", BtnType::OkCancel, {this, [this] {
                                                                             OpenShopResources();
                                                                             if (m_page) m_page->BasePopup().Close();
                                                                           }});
    return;
  }
  // Ordinary goods are bought at the first click; special ones ask first, showing price and
  // currency.
  if (!_userBaseShopGoodsData->IsSpecial) return RequestBuyItem();
  MessageDialog::DoModal(
      Etc("ShopPurchaseUi", Format("{0} {1}", _userBaseShopGoodsData->Price, PayItemName(_payItem->id))), "",
      BtnType::OkCancel, {this, &CollectionBasePopupShopItem::RequestBuyItem});
}

void CollectionBasePopupShopItem::RequestBuyItem() {
  // The good holds its market weakly. If the market is gone, this returns before the loading
  // screen appears, as no reply would come to hide it.
  const UserBaseShopDataPtr market = _userBaseShopGoodsData->UserBaseShopData.lock();
  if (!market) return;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestBaseShopBuyItem({market->BaseID, _userBaseShopGoodsData->ShopID, market->SeasonIndex},
                                      {this, &CollectionBasePopupShopItem::OnReceiveRefresh});
}

void CollectionBasePopupShopItem::OnReceiveRefresh(const Response<protocol::SC_BASESHOP_BUY_ITEM>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_BASESHOP_BUY_ITEM& reply = response.reply;
  UserData().moneyData.ApplyData(reply.coin, reply.cash);
  // The good is found by the ids in the reply and not through the cell, which may have been given
  // another good in the meantime.
  const UserBaseShopDataPtr market = MyCollection().GetUserBaseShopData(reply.baseId);
  const UserBaseShopGoodsDataPtr good = market ? market->GetGoodsDataByShopID(reply.shopId) : nullptr;
  if (!good) return;
  // Marked ahead of the active() test, so the purchase is recorded even if the popup was closed
  // before the reply came.
  good->IsSoldOut = true;
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
  if (!active()) return;
  if (m_page) m_page->BasePopup().UpdateUserMoney();
  const bool isCard = _goodsItem && _goodsItem->category == Category::Card;
  const tables::OverlapReward* refund =
      isCard ? Tables().actionCardDataTable().RefundActionCardData(good->ItemID) : nullptr;
  // A card that has a refund entry and isn't found by NewCardFind shows the refund's value in
  // place of the bought items. The cell turns to sold from the message's callback, hence the early
  // return.
  if (isCard && refund && !MyCollection().NewCardFind(good->ItemID)) {
    MessageDialog::DoModal(Etc("CardOverlabText", refund->value), "", BtnType::Ok,
                           {this, &CollectionBasePopupShopItem::UpdateSoldOut});
    return;
  }
  // The server opens a bought box at once; its contents are shown as the box-opening scene shows any chest's.
  if (_goodsItem && (_goodsItem->category == Category::Box || _goodsItem->category == Category::SlotGacha)) {
    OpenBoughtBox(reply, good->ItemID);
  } else {
    ShowSoldBox(BoughtItemsText(reply.buyItemList));
  }
  UpdateSoldOut();
}

// The box opens in its own scene; the fort popup waits hidden and the lobby shows it again on the way back.
void CollectionBasePopupShopItem::OpenBoughtBox(const protocol::SC_BASESHOP_BUY_ITEM& reply, uint32_t boxId) {
  // The scene data below carries just the box's id, so the reply with the contents is stored in
  // ClientData before the scene changes.
  ClientData::Instance().BaseShopBoxDataSet(reply);
  auto opening = std::make_shared<OrvaneBoxOpenSceneData>(boxId, 0, LobbySceneOpenType::ReturnScene);
  CollectionBasePopup* popup = m_page ? &m_page->BasePopup() : nullptr;
  opening->ReturnActiveDialog = popup;
  OrvaneSceneManager::Instance().returnSaveScene = SceneType::Lobby;
  if (popup) DialogManager::Instance().DialogHide(popup);
  MainController::Instance().OnSceneChangeUIData(SceneType::BoxOpen, std::move(opening),
                                                 OpenSceneType::Collection_Base);
}

}  // namespace orvane::lobby
