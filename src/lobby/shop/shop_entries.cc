/*
 * Carries a purchase from the tap on a pack to what the player sees afterwards. The base class
 * takes a successful reply, brings the account up to date first, and then branches on the shop
 * type to a message box, an effect or the chest scene, with virtual hooks that let a derived entry
 * redraw itself. The gem and gold pack fills its nodes from its table row and pays by the common
 * request, by an advert followed by that request, or by a separate diamond request whose reply
 * bypasses the base. Build has to run before SetItem, which writes straight into the nodes.
 */
#include "lobby/shop/shop_entries.h"

#include "client/account/account_texts.h"
#include "client/account/client_data.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/mobile_ads_manager.h"
#include "client/app/scene_manager.h"
#include "client/app/scene_parameters.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/shell/top_bar.h"
#include "lobby/shop/shop_common.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::lobby {
namespace {

using tables::ItemInfoTable;
using tables::ShopItemTable;

// Inner sizes are derived from this: the title may take 330 - 40 = 290 and the buy button 330 - 60
// = 270.
constexpr float kEntryWidth = 330;
constexpr float kBuyEffectSeconds = 2;

void RefreshLobby() {
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
}

/// Counts a balance of the top bar up by what the account last gained of it.
void CountUp(ItemInfoTable::ItemType type) {
  Lobby* lobby = Lobby::Current();
  if (!lobby) return;
  const UserMoney& money = UserData().moneyData;
  // Any type but Cash takes the gold change, so AfterBuff checks the type before it calls this.
  lobby->lobbyUi().topBar->RefreshResourceCount(
      type, type == ItemInfoTable::ItemType::Cash ? money.ChangeGem : money.ChangeGold);
}

}  // namespace

void OpenBoughtChest(uint32_t chestId) {
  OrvaneSceneManager& scenes = OrvaneSceneManager::Instance();
  // The flag has to be lowered before the change of scene is asked for, or the lobby would not be
  // kept.
  scenes.destroySceneOnChange = false;
  scenes.ChangeScene(SceneType::BoxOpen,
                     std::make_shared<OrvaneBoxOpenSceneData>(chestId, 0, LobbySceneOpenType::Normal));
  if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
}

void ShopBaseData::ReplayBuyEffect() {
  // ShopResourceData builds no such node and has sparks of its own, so a null mark is a normal
  // case.
  if (buyEffectObj) Replay(buyEffectObj);
}

// Works in two halves. Balances, buy info, buffs and skins are applied whatever has become of the
// entry; only then does it check that the entry is active and draw. The hooks called from the
// switch read the account, so they have to come after the ApplyProtocol calls.
void ShopBaseData::ItemRefresh(const protocol::SC_SHOP_BUY_ITEM& reply) {
  ClientData::Instance().resourceEffect = false;
  UserData().moneyData.ApplyData(reply.coin, reply.cash);
  UserEvent& events = UserData().userEvent;
  events.ApplyProtocol(reply.buyInfo);
  // Without a row the shop type is unknown, so the balances and the buy info are all that can be
  // applied.
  if (!m_shopInfo) return;
  const ShopType shopType = m_shopInfo->shopType;
  if (shopType == ShopType::Buff || shopType == ShopType::DungeonPass) events.ApplyProtocol(reply.buyBuffList);
  if (shopType == ShopType::Trigger) GrantPackageSkins(reply);
  // The account is up to date; what follows is for the entry, which may have gone with its page.
  if (!active()) return;
  const std::string content = BoughtItemsText(reply.buyItemList);

  switch (shopType) {
    case ShopType::Gem:
    case ShopType::Gold: {
      const auto type = shopType == ShopType::Gem ? ItemInfoTable::ItemType::Cash : ItemInfoTable::ItemType::Gold;
      // The sparks and the counting balance wait for the box to close. Both types are captured by
      // value, so the callback does not need m_shopInfo, which DataSet looks up afresh after this
      // method returns.
      ShowSoldBox(content, {this, [this, shopType, type] {
                              BuyEffect(shopType);
                              CountUp(type);
                            }});
      return;
    }
    case ShopType::Event:
      RefreshLobby();
      RefreshItemData();
      RefreshSoldOut();
      ShowSoldBox(content);
      return;
    case ShopType::Daily:
    case ShopType::Random: {
      RefreshLobby();
      RefreshItemData();
      RefreshSoldOut();
      // The row is found by the shop ID in the reply, because the buy type of the row that was
      // sold decides between effect, chest and box.
      const tables::ShopList* bought = Tables().shopItemTable().FindItem(reply.shopId);
      if (!bought) return;
      if (bought->buyType == ShopItemTable::BuyType::Random) return ReplayBuyEffect();
      if (bought->buyType == ShopItemTable::BuyType::Gacha) {
        // A gacha without a chest ID has nothing to open, and ends after the redraw.
        if (reply.gachaId == 0) return;
        // The reply is stored before the scene changes, as the scene's own data carries the
        // chest's ID but not the reply.
        ClientData::Instance().ShopItemDataSet(reply);
        return OpenBoughtChest(reply.gachaId);
      }
      ShowSoldBox(content, {this, &ShopBaseData::ReplayBuyEffect});
      return;
    }
    case ShopType::Buff: return AfterBuff(reply, content);
    case ShopType::Trigger:
      RefreshLobby();
      RefreshItemData();
      RefreshSoldOut();
      ShowSoldBox(content, {this, &ShopBaseData::ReplayBuyEffect});
      return;
    case ShopType::DungeonPass:
      ShowSoldBox(content, {this, &ShopBaseData::ReplayBuyEffect});
      RefreshItemData();
      RefreshSoldOutDungeonPass();
      return;
    default: return;
  }
}

// Expects m_shopInfo to be set, which ItemRefresh has checked. The category of the row's buyItem
// decides the ending: a Card or a missing item stops after the redraw with no box, SlotGacha and
// Box open the chest scene with the item's own ID, and the rest get the box with its effects.
void ShopBaseData::AfterBuff(const protocol::SC_SHOP_BUY_ITEM& reply, const std::string& content) {
  RefreshItemData();
  RefreshSoldOutBuff();
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(m_shopInfo->buyItem);
  if (!item || item->category == ItemInfoTable::ItemCategory::Card) return;
  if (item->category == ItemInfoTable::ItemCategory::SlotGacha) {
    ClientData::Instance().ShopItemDataSet(reply);
    return OpenBoughtChest(item->id);
  }
  if (item->category == ItemInfoTable::ItemCategory::Box) {
    ClientData::Instance().ShopItemBoxDataSet(reply);
    return OpenBoughtChest(item->id);
  }
  const ItemInfoTable::ItemType type = item->type;
  ShowSoldBox(content, {this, [this, type] {
                          ReplayBuyEffect();
                          BuyEffect(m_shopInfo->shopType);
                          if (type == ItemInfoTable::ItemType::Cash || type == ItemInfoTable::ItemType::Gold) {
                            CountUp(type);
                          }
                        }});
}

// Runs before the active check in ItemRefresh, so the skins reach the collection even if the page
// has closed. Only a Package row is opened up: its buyItem names the package, each part names an
// item, and parts that are not hero skins are passed over.
void ShopBaseData::GrantPackageSkins(const protocol::SC_SHOP_BUY_ITEM& reply) {
  const ShopItemTable& shop = Tables().shopItemTable();
  const tables::ShopList* bought = shop.FindItem(reply.shopId);
  if (!bought || bought->buyType != ShopItemTable::BuyType::Package) return;
  for (const tables::ShopPackage* part : shop.FindShopPackageItemList(bought->buyItem)) {
    const tables::ItemList* item = Tables().iteminfoTable().FindItem(part->itemId);
    if (!item || item->type != ItemInfoTable::ItemType::HeroSkin) continue;
    const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(item->id);
    if (!skin) return;
    MyCollection().ApplyProtocol(skin->skinid, reply);
  }
}

// Lays out the nodes and keeps references to those that DataSet and the effects change later.
// Nothing here depends on a table row.
void ShopResourceData::Build(theme::Kit& ui) {
  ui.Root().Name("ShopResource");
  ui.Panel().Width(kEntryWidth).Gap(12).Padding(20, 22).AlignItems(ui::Align::Center).Holds([&] {
    ui.Stack().Height(170).Holds([&] {
      MainImage = ui.Icon(150);
      BestItemEffectActive = AddHalo(ui, 220).Hidden();
      GoldBuyEffectActive = AddSparks(ui, 200);
      GemBuyEffectActive = AddSparks(ui, 200, theme::kOwnColor);
    });
    Title = ui.Label(theme::kHeading).OneLine().MaxWidth(kEntryWidth - 40);
    // The pictures of the amount and the bonus are the currency's, so the figures stand beside them.
    ui.Row().Gap(16).Height(44).Holds([&] {
      ui.Row().Gap(6).Holds([&] {
        PriceImage = ui.Icon(36);
        Amount = ui.Label(theme::Colored(theme::kStrong, theme::kActionColor)).OneLine();
      });
      BonusActive = ui.Row().Gap(6).Holds([&] {
        BonusImage = ui.Icon(30);
        BonusAmount = ui.Label(theme::Colored(theme::kStrong, theme::kHealthColor)).OneLine();
      });
      SaleActive = ui.Tag(Etc("ShopSaleLabel"), theme::kOtherColor).Hidden();
    });
    ui::Item price = ui.PriceButton().Name("Buy").Width(kEntryWidth - 60).OnClick(this, &ShopResourceData::OnClick);
    // One button fills two references: MainValue for the icon and label of the price, _button for
    // the node that DataSet names after the shop ID. MainValue has to be filled before its icon is
    // taken on the next line.
    price.Into(MainValue).Into(_button);
    ResouceIcon = MainValue->icon;
  });
  // The ribbon and the sold-out cover are made outside the panel, so they take no place in its
  // column.
  ui::Item ribbon = ui.Row().Gap(6).Padding(16, 6).Background(theme::Solid(theme::kOtherColor, theme::kFullyRound));
  BestLabelObject = ribbon.Anchor(ui::kTop, 0, 20).Holds([&] {
    BestLabel = ui.Icon(28);
    BestText = ui.Label(theme::kOutlined).OneLine();
  });
  // Built visible; DataSet turns it off for each row it draws.
  SoldOutActive = ui.Stack().Fill().Background(theme::kScrim).Holds([&] {
    ui.Localized(theme::Colored(theme::kHeading, theme::kMutedColor), "ShopSoldOut");
  });
}

void ShopResourceData::SetItem(const tables::ShopList& row) {
  // DataSet looks the row up again by m_shopId, so the ID is what later redraws depend on.
  m_shopInfo = &row;
  m_shopId = row.shopId;
  m_eventId = row.eventId;
  DataSet();
}

std::string ShopResourceData::DiamondPriceText() const {
  // A wallet price of -1 means there is none for this pack, and the table's text is used. A wallet
  // price of 120 gives "120".
  const int32_t dia = UserData().UserWallet.GetDiamondShopPrice(m_shopId);
  return dia == -1 ? Etc(m_shopInfo->priceAlias) : std::to_string(dia);
}

void ShopResourceData::DataSet() {
  // If the row is no longer found, m_shopInfo becomes null: the old picture stays and OnClick does
  // nothing.
  m_shopInfo = Tables().shopItemTable().FindItem(m_shopId);
  if (!m_shopInfo) return;
  const tables::ShopList& row = *m_shopInfo;
  _button->node()->name = "Buy" + std::to_string(m_shopId);
  MainImage->SetSprite(SpriteOf(row.shopAtlasName, row.shopImageNameInAtlas));
  Title->SetText(Etc(row.nameAlias));
  PriceImage->SetSprite(SpriteOf(row.shopTextAtlasName, row.shopText1ImageNameInAtlas));
  PriceImage->SetActive(!row.shopText1ImageNameInAtlas.empty());
  Amount->SetText(Format("{0:#,###}", row.buyCount));
  // The name of the bonus picture decides whether the bonus row shows at all. With a picture and a
  // plusCount of 0 it stands without a figure; a plusCount of 1500 reads "+1,500".
  BonusActive->SetActive(!row.shopText2ImageNameInAtlas.empty());
  if (!row.shopText2ImageNameInAtlas.empty()) {
    BonusImage->SetSprite(SpriteOf(row.shopTextAtlasName, row.shopText2ImageNameInAtlas));
    BonusAmount->SetText(row.plusCount > 0 ? Format("+{0:#,###}", row.plusCount) : std::string());
  }
  SoldOutActive->SetActive(false);
  ResouceIcon->SetActive(false);
  BestLabel->SetActive(false);
  // Cleared so that a row that fits none of the branches below shows an empty price, not the one
  // before. OnClick puts m_price into its question too, so button and question agree.
  m_price.clear();

  // A gem pack for diamonds takes its price from the wallet, and one for an advert shows its text
  // without an icon. Gold packs are paid in gems, hence the gem icon.
  if (row.shopType == ShopType::Gem && row.payType == ShopItemTable::PayType::DIA) {
    m_price = DiamondPriceText();
    ResouceIcon->SetSprite(SpriteOf("Reward", "Pomerix_DIA_84"));
    ResouceIcon->SetActive(true);
  } else if (row.shopType == ShopType::Gem && row.payType == ShopItemTable::PayType::AD) {
    m_price = Etc(row.priceAlias);
  } else if (row.shopType == ShopType::Gold) {
    m_price = Etc(row.priceAlias);
    ResouceIcon->SetSprite(SpriteOf("Reward", "icon_gem"));
    ResouceIcon->SetActive(true);
  }
  MainValue->label->SetText(m_price);

  // Any flag other than Popular gets the best-item ribbon, but the halo below is lit for Best
  // alone.
  const bool flagged = row.itemFlag != ShopItemTable::FlagType::None;
  BestLabelObject->SetActive(flagged);
  BestLabel->SetActive(flagged);
  if (flagged) {
    const bool popular = row.itemFlag == ShopItemTable::FlagType::Popular;
    BestText->SetText(Etc(popular ? "MainMenuPopularItem" : "MainMenuBestItem"));
    BestLabel->SetSprite(SpriteOf("ShopText", popular ? "Shop_BannerBG01" : "Shop_BannerBG00"));
  }
  BestItemEffectActive->SetActive(row.itemFlag == ShopItemTable::FlagType::Best);
  // The same check fills applySale in ResourcePayment, so tag and request follow one rule.
  SaleActive->SetActive(UserData().userEvent.SaleItemCheck(m_shopId));
}

// Gold and diamond packs ask first, advert packs announce the advert, and any other pack goes
// straight to the request. resourceEffect is raised only once the player agrees, and a successful
// purchase lowers it again.
void ShopResourceData::OnClick() {
  if (!m_shopInfo) return;
  const ShopType type = m_shopInfo->shopType;
  if (type == ShopType::Gold) {
    MessageDialog::DoModal(Etc("ShopPurchaseUi", Etc("ShopPurchaseUseGemUi", m_price)), "", BtnType::OkCancel,
                           {this, [this] {
                              ClientData::Instance().resourceEffect = true;
                              ResourcePayment();
                            }});
    return;
  }
  if (type == ShopType::Gem && m_shopInfo->payType == ShopItemTable::PayType::DIA) {
    MessageDialog::DoModal(Etc("ShopPurchaseUi", Etc("ShopPurchaseUseDiaUi", m_price)), "", BtnType::OkCancel,
                           {this, [this] {
                              ClientData::Instance().resourceEffect = true;
                              BuyDiamondProduct();
                            }});
    return;
  }
  if (type == ShopType::Gem && m_shopInfo->payType == ShopItemTable::PayType::AD) {
    MessageDialog::DoModal(Etc("ShopAdViewUiText"), "", BtnType::Ok, {this, &ShopResourceData::WatchAdvert});
    return;
  }
  ResourcePayment();
}

void ShopResourceData::WatchAdvert() {
  MobileAdsManager& adverts = MobileAdsManager::Instance();
  // The overlay goes up only when an advert is ready, so this early return leaves nothing to take
  // down.
  if (!adverts.IsReady()) {
    MessageDialog::DoModal(Etc("popupDailyAdValueEndText"), "");
    return;
  }
  Loading::Instance().Show(LoadingType::Data);
  // The reward is due even if the shop has been left behind the advert.
  adverts.Show(Callback<void(MobileAdsManager::ShowResult)>(this, &ShopResourceData::HandleShowResult).Pinned());
}

void ShopResourceData::HandleShowResult(MobileAdsManager::ShowResult result) {
  // The overlay goes whatever the result, and ResourcePayment raises it again for its own request.
  // Any result but Finished ends without a purchase.
  Loading::Instance().Hide();
  if (result == MobileAdsManager::ShowResult::Finished) ResourcePayment();
}

void ShopResourceData::ResourcePayment() {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestItemBuy({.shopId = m_shopId, .applySale = UserData().userEvent.SaleItemCheck(m_shopId)},
                              {this, &ShopResourceData::OnItemBuy});
}

void ShopResourceData::OnItemBuy(const Response<protocol::SC_SHOP_BUY_ITEM>& response) {
  // Hidden before the check, so a failed response does not leave the overlay up.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  ItemRefresh(response.reply);
  // Comes after ItemRefresh, as the sale tag is read from the account that the reply has just
  // changed.
  DataSet();
}

void ShopResourceData::BuyEffect(ShopType type) {
  // Puts out the sparks of an earlier buy first, so that two quick buys do not show both effects.
  // EffectOff is then due 2 seconds later, and OnDisabled calls it too.
  EffectOff();
  if (type == ShopType::Gem) Replay(GemBuyEffectActive);
  if (type == ShopType::Gold) Replay(GoldBuyEffectActive);
  CallAfter(kBuyEffectSeconds, {this, &ShopResourceData::EffectOff});
}

void ShopResourceData::EffectOff() {
  GoldBuyEffectActive->SetActive(false);
  GemBuyEffectActive->SetActive(false);
  StopRoutines();
}

void ShopResourceData::BuyDiamondProduct() {
  Loading::Instance().Show(LoadingType::Data);
  // The figure is read from the wallet again instead of being parsed from m_price, which may hold
  // table text.
  const int32_t dia = UserData().UserWallet.GetDiamondShopPrice(m_shopId);
  GameServer().RequestBuyDiamondProduct({.shopID = m_shopId, .diaAmount = dia},
                                        {this, &ShopResourceData::OnReceiveBuyDiamondProduct});
}

// Checks twice: response.ok() for the exchange itself, errorCode for the outcome of the purchase.
// This path does not go through ItemRefresh, so it writes the diamond balance and lowers
// resourceEffect itself.
void ShopResourceData::OnReceiveBuyDiamondProduct(const Response<protocol::SC_NFT_PURCHASEGEM>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_NFT_PURCHASEGEM& reply = response.reply;
  UserWallet& wallet = UserData().UserWallet;
  if (reply.errorCode == protocol::NFTErrorCode::Success) {
    wallet.Diamond = reply.dia;
    ClientData::Instance().resourceEffect = false;
    MessageDialog::DoModal(Etc("ShopButtonSold"), Format("{0} x{1}", ItemNameReturn(reply.itemID), reply.amount),
                           BtnType::Ok, {this, [this] {
                                           BuyEffect(ShopType::Gem);
                                           CountUp(ItemInfoTable::ItemType::Cash);
                                         }});
    DataSet();
    return;
  }
  // Any other code brings a price list. It has to be stored before DiamondPriceText asks the
  // wallet, so that the button and the next question show the new price.
  wallet.diamondShopPrices = reply.productInfos;
  m_price = DiamondPriceText();
  MainValue->label->SetText(m_price);
  MessageDialog::DoModal(Tables().GetNFTErrorText(reply.error), "");
}

}  // namespace orvane::lobby
