/*
 * Runs the cat dealer's shop: it lays the goods out in a row of cells, takes purchases one by one
 * or all at once, and redraws the goods for gems or an advert. The shop has two forms, one with
 * the goods in sight and one with them covered until bought. Opening and redrawing both paint the
 * goods locked and start a timed routine, whose end paints them again and unlocks the buttons. The
 * goods and the money live in the shared user data: each successful reply is written there first,
 * and the cells and pills are then repainted from it. In the list of goods, row 0 is the buy-all
 * offer, so the cells begin at slot 1.
 */
#include "lobby/shop/gamble_shop_dialog.h"

#include "client/account/account_texts.h"
#include "client/account/reply_lists.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/numbers.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/rewards/item_looks.h"
#include "lobby/shell/lobby.h"
#include "lobby/shop/shop_common.h"
#include "lobby/shop/shop_ui.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::lobby {
namespace {

using tables::ItemInfoTable;
using ItemType = ItemInfoTable::ItemType;

constexpr float kGambleCellWidth = 250;
// A name, the hero that a piece of equipment is for, and the count.
constexpr float kGambleNameHeight = 110;
// Only an opening waits this long before the row of goods appears; a redraw keeps the row on
// screen.
constexpr float kMainObjectDelay = 0.3f;
// How long the buttons stay locked while the goods are drawn. The covered shop splits it among its
// sounds: 1.2 s over 3 sounds is one every 0.4 s.
constexpr float kDrawSeconds = 1.2f;
constexpr float kBubbleSeconds = 5;
// For this long after an advert is started, a further request for one is ignored.
constexpr float kGambleAdvertSeconds = 1;
/// The dealer's usual price stands paler than the price asked, and still legible on the button's yellow.
constexpr float kUsualPriceAlpha = 0.55f;
constexpr float kGreyedAlpha = 0.4f;
// Must not exceed the number of names in OnSoundPlayRandomDraw, since it is the upper bound for
// the index there.
constexpr int32_t kDrawSounds = 3;
// The countEffect value that selects the legend sparks; other values get the plain ones.
constexpr int32_t kLegendEffect = 2;

// Called after a reply has been written to the user data, so that the lobby reads the new amounts.
// With no current lobby it does nothing.
void RefreshLobbyAndDots() {
  if (Lobby* lobby = Lobby::Current()) {
    lobby->RefreshViewModel();
    lobby->NoticeUIInit();
  }
}

}  // namespace

// Lays out the pieces once and keeps references to them. SetData, Cover and SoldOut use those
// references without a null check, so this has to run before them.
void GambleShopItem::Build(theme::Kit& ui) {
  ui.Root().Name("GambleShopItem");
  ui::Item card = ui.Button(theme::kPanel).Vertical().Width(kGambleCellWidth).Padding(14, 16).Gap(8);
  card.Into(m_itemButton).OnClick(this, &GambleShopItem::OnClickShopItem).Holds([&] {
    ui.Stack().Height(170).Holds([&] {
      OpenShopBackActive = ui.Stack().Size(150).Holds([&] {
        // Equipment uses both icons, the smaller picture over a coloured back. Other goods put
        // their own picture in the back icon, and the smaller one stays hidden.
        ShopItemBackImage = ui.Icon(150);
        ShopItemImage = ui.Icon(110).Hidden();
      });
      // In the random shop the goods lie under a cover until they are bought.
      RandomShopBackAcitve =
          ui.Stack().Size(150).Background(theme::Solid(theme::kRaisedColor)).Holds([&] { ui.Emoji("❓", 90); });
      BuyEffect = AddSparks(ui, 140);
      LegendEffect = AddSparks(ui, 180, theme::kMagicColor);
    });
    // The same height whether the goods are covered or shown, so that a purchase leaves the row where it was.
    ui.Column().Height(kGambleNameHeight).Gap(4).AlignItems(ui::Align::Center).Holds([&] {
      // The 28 is the card's side padding, 14 on each side, which leaves 222 of the 250 for the
      // name.
      ShopTitleText = ui.Label(theme::kStrong).OneLine().Width(kGambleCellWidth - 28);
      ShopSubTitleActive = ui.Stack().Hidden().Holds([&] { ShopSubTitleText = ui.Label(theme::kSmall).OneLine(); });
      ShopContentText = ui.Label(theme::Colored(theme::kSmall, theme::kActionColor));
    });
    // The price and the sold-out tag share one fixed-height stack, so SoldOut can swap them
    // without moving anything else.
    ui.Stack().Height(56).Holds([&] {
      CostActive = ui.Row().Gap(8).Holds([&] {
        CostIconActive = ui.Icon(36);
        CostText = ui.Label(theme::Colored(theme::kHeading, theme::kActionColor)).OneLine();
      });
      SoldOutActive = ui.Tag(Etc("ShopSoldOut"), theme::kEdgeColor).Hidden();
    });
  });
}

// Binds the cell to one row of the shop and repaints it. With first set, the cell stays locked and
// shows neither price nor sold-out tag, because the draw is still running; a later call without it
// settles the final state. A slot outside the list hides the cell.
void GambleShopItem::SetData(int32_t slot, GambleShopDialog& dialog, bool first) {
  m_gambleShopDialog = &dialog;
  const GambleShopInfo& shop = UserData().userEvent.GambleShopInfo;
  if (slot < 0 || slot >= shop.GambleShopCount()) return SetActive(false);
  SetActive(true);
  m_gambleItemData = shop.GambleShopItem[static_cast<size_t>(slot)];
  const GambleItemData& good = *m_gambleItemData;
  const tables::ShopItemTable& table = Tables().shopItemTable();
  // Looked up before BuyEffectActive below, which reads this row to choose between the two kinds
  // of sparks.
  m_shopGambleTableData = table.FindShopGambleTable(good.ItemId, good.Stack);
  m_shopId = good.ShopId;
  node()->name = "Gamble" + std::to_string(slot);
  ShopContentText->SetText(Format("x{0}", good.Stack));
  m_shopList = table.FindItem(m_shopId);
  // Stays null when the shop row is missing. ItemCostCheck refuses a null pay item, so such a good
  // cannot be bought unless it is the free one.
  _payItem = m_shopList ? Tables().iteminfoTable().FindItem(m_shopList->payItem) : nullptr;
  // Status is true while the good is still for sale, so a bought good gets its sparks and an
  // unsold one has them switched off.
  BuyEffectActive(!good.Status);

  // Only the first cell can be free. The flag hides the currency icon here and lets
  // OnClickShopItem skip the money check.
  m_itemFree = slot == 1 && shop.FreeItem;
  CostIconActive->SetActive(!m_itemFree);
  if (m_itemFree) {
    CostText->SetText(Etc("MainMenuFreeSlotBoxText"));
  } else {
    if (_payItem) CostIconActive->SetSprite(SpriteOf(_payItem->atlasName, _payItem->atlasImageName));
    CostText->SetText(ToText(good.Price, "N0"));
  }

  // Cells are reused for different goods, so the tint, picture and subtitle of the previous one
  // are reset before the kind of item is examined.
  ShopItemBackImage->SetColor(kWhite);
  ShopItemBackImage->SetActive(true);
  ShopItemImage->SetActive(false);
  ShopSubTitleActive->SetActive(false);
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(good.ItemId);
  if (item && item->type == ItemType::EquipItem) {
    const tables::EquipmentInfo* piece = Tables().equipmentTable().FindEquipInfo(item->id);
    ShopItemImage->SetActive(true);
    ShopItemImage->SetSprite(ItemPicture(*item));
    ShopItemBackImage->SetColor(JobColor(piece));
    ShopItemBackImage->SetSprite(SpriteOf("UI", "bg_Chest"));
    ShopTitleText->SetText(ItemNameReturn(item->id));
    // The hero's name is found through the piece's equipId. If the piece or the hero is missing,
    // the subtitle is empty.
    const tables::CharacterInfo* hero =
        piece ? Tables().characterInfoTable().FindPlayerCharacterInfo(piece->equipId) : nullptr;
    ShopSubTitleActive->SetActive(true);
    ShopSubTitleText->SetText(hero ? HeroText(hero->nameAlias) : std::string());
  } else if (item && (item->type == ItemType::Base || item->type == ItemType::Character)) {
    ShopItemBackImage->SetSprite(ItemPicture(*item));
    ShopTitleText->SetText(ItemNameReturn(item->id));
  }

  if (first) {
    m_itemButton->SetInteractable(false);
    CostActive->SetActive(false);
    SoldOutActive->SetActive(false);
    // A good that is already bought lies open even during the draw; only unsold goods in a shop
    // that hides them are covered.
    Cover(good.Status && !shop.Visible);
    return;
  }
  SoldOut(!good.Status);
}

void GambleShopItem::Cover(bool covered) {
  // A covered good gives away neither its picture nor its name, so the pick stays blind.
  RandomShopBackAcitve->SetActive(covered);
  ShopTitleText->SetActive(!covered);
  ShopContentText->SetActive(!covered);
  // Uncovering does not bring the subtitle back, because only equipment has one; SetData turns it
  // on for those goods before the cover is applied.
  if (covered) ShopSubTitleActive->SetActive(false);
}

// Shows one kind of sparks at a time, switching the other off first. A good without a table row
// counts as effect 1 and so gets the plain sparks.
void GambleShopItem::BuyEffectActive(bool active) {
  const int32_t effect = m_shopGambleTableData ? m_shopGambleTableData->countEffect : 1;
  if (!active) {
    BuyEffect->SetActive(false);
    LegendEffect->SetActive(false);
    return;
  }
  if (effect == kLegendEffect) {
    BuyEffect->SetActive(false);
    Replay(LegendEffect);
  } else {
    LegendEffect->SetActive(false);
    Replay(BuyEffect);
  }
}

// Sets the cell's final state after the draw: a sold good is locked, tagged and uncovered, while
// an unsold one shows its price and stays covered if the shop hides its goods.
void GambleShopItem::SoldOut(bool sold) {
  m_itemButton->SetInteractable(!sold);
  SoldOutActive->SetActive(sold);
  CostActive->SetActive(!sold);
  Cover(!sold && !UserData().userEvent.GambleShopInfo.Visible);
  if (sold) OpenShopBackActive->SetActive(true);
}

void GambleShopItem::OnActiveButtonData() {
  if (m_gambleItemData) SoldOut(!m_gambleItemData->Status);
}

void GambleShopItem::OnClickShopItem() {
  if (!m_gambleItemData || !m_gambleShopDialog) return;
  // The free good goes straight to the server. For the others, a lack of money is answered by the
  // dealer's line and nothing is sent.
  if (!m_itemFree && !GambleShopDialog::ItemCostCheck(_payItem, m_gambleItemData->Price)) {
    if (const tables::ShopGamble* settings = m_gambleShopDialog->settings()) {
      m_gambleShopDialog->NPCMessage(settings->textDesc4);
    }
    return;
  }
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestBuyGambleItem({.shopId = m_shopId}, {this, &GambleShopItem::OnShopItemBuy});
}

void GambleShopItem::OnShopItemBuy(const Response<protocol::SC_GAMBLESHOP_BUY_ITEM>& response) {
  // Comes before the check of the reply, so that a refusal does not leave the loading screen up.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().moneyData.ApplyData(response.reply.coin, response.reply.cash);
  UserData().userEvent.GambleShopInfo.ApplyData(response.reply);
  RefreshLobbyAndDots();
  // The dialog may have closed while the request was under way. The user data and the lobby are up
  // to date by now, and only the repaint is skipped.
  if (!m_gambleShopDialog || !active()) return;
  m_gambleShopDialog->ResourcesDataSet();
  // The whole row is repainted, not just this cell, because one purchase can also change whether
  // the buy-all is still on offer.
  m_gambleShopDialog->ShopItemDataSet(false);
  BuyEffectActive(true);
  if (const tables::ShopGamble* settings = m_gambleShopDialog->settings()) {
    m_gambleShopDialog->NPCMessage(settings->textDesc2);
  }
}

// Opens the shop; visible chooses the form with the goods in sight. SetData paints the goods and
// locks the buttons, and DialogAnimation then starts the routine that unlocks them.
GambleShopDialog* GambleShopDialog::DoModal(bool visible, bool changeType) {
  auto& dialog = Create<GambleShopDialog>();
  dialog.Show();
  dialog.SetData(visible, changeType);
  dialog.DialogAnimation(false, visible);
  return &dialog;
}

// Builds the headers of both shop forms, of which DialogAnimation shows one. The goods start
// hidden, and Draw reveals them after the opening delay.
void GambleShopDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("CatShopTitle"), {this, &GambleShopDialog::OnClickCloseShopDialog}, [&] {
      ui.Row().Gap(theme::kGap).Holds([&] {
        OpenShop = ui.Row().Gap(theme::kGap).Holds([&] {
          ui.Emoji("🐈", 96);
          m_openBubble.root =
              ui.Panel().Hidden().Holds([&] { m_openBubble.text = ui.Label(theme::kBody).MaxWidth(900); });
        });
        RandomShop = ui.Row().Gap(theme::kGap).Hidden().Holds([&] {
          ui.Emoji("🐈‍⬛", 96);
          m_randomBubble.root =
              ui.Panel().Hidden().Holds([&] { m_randomBubble.text = ui.Label(theme::kBody).MaxWidth(900); });
        });
        ui.Spacer();
        m_gold = ui.CurrencyPill(SpriteOf("Reward", "icon_gold"));
        m_gems = ui.CurrencyPill(SpriteOf("Reward", "icon_gem"));
      });
      MainObject = ui.Column().Gap(theme::kGap).Hidden().Holds([&] {
        ui.Row().Gap(theme::kGap).Holds([&] {
          ItemImage = ui.Icon(56);
          ItemTypeDescText = ui.Label(theme::Left(theme::kHeading)).OneLine();
          ui.Spacer();
          ItemTypeRefreshButton = ui.SmallButton(Etc("CatShopCategoryButton"))
                                      .Name("ChangeCategory")
                                      .OnClick(this, &GambleShopDialog::OnClickRefreshItemType);
        });
        ui.Row().Gap(theme::kGap).Justify(ui::Align::Center).Holds([&] {
          for (int32_t cell = 0; cell < kGoodsCells; ++cell) ui.Embed<GambleShopItem>().Into(GambleItemList);
        });
      });
      ui.Buttons([&] {
        ShuffleButton = ui.Button(Etc("CatShopRedrawButton"), theme::kQuiet)
                            .Name("Redraw")
                            .OnClick(this, &GambleShopDialog::OnClickChangeShopItem);
        ui::Item all = ui.Button(theme::kAction.box,
                                 [&] {
                                   ui.Localized(theme::kAction.text, "CatShopBuyAllButton");
                                   // The usual total beside the asked one. SetItemData shows it in
                                   // the covered shop only.
                                   m_allBuyUsualPrice = ui.Row().Gap(6).Holds([&] {
                                     m_allBuyUsualPriceImage =
                                         ui.Icon(30).Alpha(kUsualPriceAlpha).Name("BuyAllUsualCurrency");
                                     AllBuyPriceText =
                                         ui.Label(theme::Colored(theme::kAction.text,
                                                                 theme::kAction.text.color.WithAlpha(kUsualPriceAlpha)))
                                             .OneLine();
                                   });
                                   SalePriceActive = ui.Row().Gap(6).Holds([&] {
                                     AllBuyPriceSaleImage = ui.Icon(36);
                                     AllBuyPriceSaleText = ui.Label(theme::kAction.text).OneLine();
                                   });
                                 })
                           .Name("BuyAll")
                           .Gap(12)
                           .Padding(26, 0)
                           .Height(theme::kControlHeight);
        all.Into(BuyAllButton).OnClick(this, &GambleShopDialog::OnClickAllShopItemBuy).Holds([&] {
          BuyAllShinyEffectActive = AddSparks(ui, 160);
          BuyAllGrayAcitve = ui.Area().Fill().Background(theme::Solid(kBlack.WithAlpha(0.35f), theme::kRadius));
        });
      });
    }).Width(1700);
}

// The music is tied to the dialog being enabled and disabled, not to the close button, so the
// lobby track comes back whichever way the dialog goes away.
void GambleShopDialog::OnEnabled() { SoundManager::Instance().PlayManualBGM("bgm_catshop"); }

void GambleShopDialog::OnDisabled() { SoundManager::Instance().PlayBGM(SceneType::Lobby, 0, true); }

void GambleShopDialog::SetData(bool isVisible, bool changeType) {
  m_changeType = changeType;
  // Set before NPCMessage, which uses it to pick the bubble. The table row found below must in
  // turn be there before SetItemData, which reads the usual price from it.
  visible = isVisible;
  m_shopCloseDialogKey = visible ? "CatShopExitPopupText1" : "CatShopExitPopupText";
  TableShopGambleData = Tables().shopItemTable().FindGambleItem(visible ? 1 : 0);
  if (TableShopGambleData) NPCMessage(TableShopGambleData->textDesc1);
  SetItemData();
}

void GambleShopDialog::DialogAnimation(bool refresh, bool isVisible) {
  OpenShop->SetActive(isVisible);
  RandomShop->SetActive(!isVisible);
  if (refresh) {
    PlaySFX("Catshop_Common_Refreshing");
  } else if (isVisible) {
    PlaySFX("Catshop_White_FirstSetting");
  }
  // Without the stop, a draw still running would also reach its end, and the covered goods would
  // be shuffled and unlocked a second time.
  m_draw.Stop();
  m_draw = StartRoutine(Draw(refresh, isVisible));
}

// Times the draw and then unlocks the shop. An opening with the goods in sight takes 0.3 + 1.2 =
// 1.5 s, a redraw 1.2 s. The covered shop spends the same 1.2 s on its three sounds.
Routine GambleShopDialog::Draw(bool refresh, bool isVisible) {
  if (!refresh) {
    co_await Seconds(kMainObjectDelay);
    OnMainObjectView();
  }
  if (!isVisible) {
    for (int32_t sound = 0; sound < kDrawSounds; ++sound) {
      OnSoundPlayRandomDraw(sound);
      co_await Seconds(kDrawSeconds / kDrawSounds);
    }
  } else {
    co_await Seconds(kDrawSeconds);
  }
  OnAnimationButtonActive();
}

void GambleShopDialog::OnMainObjectView() { MainObject->SetActive(true); }

void GambleShopDialog::OnSoundPlayRandomDraw(int32_t n) {
  static constexpr const char* kSounds[] = {"Catshop_Black_FirstSetting1", "Catshop_Black_FirstSetting2",
                                            "Catshop_Black_FirstSetting3"};
  if (n >= 0 && n < kDrawSounds) PlaySFX(kSounds[n]);
}

// Ends the draw. The shuffle comes before the repaint, so that the cells bind to the order it
// leaves; the dialog's buttons are freed last.
void GambleShopDialog::OnAnimationButtonActive() {
  GambleShopInfo& shop = UserData().userEvent.GambleShopInfo;
  if (!visible) shop.ShuffleItem();
  ShopItemDataSet(false);
  SetButtonsInteractable(true);
  for (const Ref<GambleShopItem>& cell : GambleItemList) cell->OnActiveButtonData();
}

// Covers the dialog's own three actions. The cells lock themselves in SetData and SoldOut, and the
// close button is not affected.
void GambleShopDialog::SetButtonsInteractable(bool interactable) {
  BuyAllButton->SetInteractable(interactable);
  ShuffleButton->SetInteractable(interactable);
  ItemTypeRefreshButton->SetInteractable(interactable);
}

void GambleShopDialog::SetItemData() {
  const GambleShopInfo& shop = UserData().userEvent.GambleShopInfo;
  // Row 0 carries the buy-all offer. With an empty list there is no row, the price becomes 0, and
  // the purchase is refused for want of a pay item.
  m_allBuyRow =
      shop.GambleShopItem.empty() ? nullptr : Tables().shopItemTable().FindItem(shop.GambleShopItem.front()->ShopId);
  m_shopAllBuyCostValue = m_allBuyRow ? WholePrice(m_allBuyRow->price) : 0;
  m_allBuyUsualPrice->SetActive(!visible);
  if (TableShopGambleData) AllBuyPriceText->SetText(ToText(TableShopGambleData->buyallCostValue, "N0"));
  AllBuyPriceSaleText->SetText(ToText(m_shopAllBuyCostValue, "N0"));
  const tables::ItemList* payItem = m_allBuyRow ? Tables().iteminfoTable().FindItem(m_allBuyRow->payItem) : nullptr;
  // The usual price is in the currency of the price asked, so that a price without the other still says what it is.
  if (payItem) {
    const Sprite currency = SpriteOf(payItem->atlasName, payItem->atlasImageName);
    AllBuyPriceSaleImage->SetSprite(currency);
    m_allBuyUsualPriceImage->SetSprite(currency);
  }

  switch (shop.GambleType) {
    case protocol::GambleType::Equipment:
      ItemImage->SetSprite(SpriteOf("Gacha", "ChestEquip"));
      ItemTypeDescText->SetText(Etc("CatShopCategoryEquipText"));
      break;
    case protocol::GambleType::Base:
      ItemImage->SetSprite(SpriteOf("Gacha", "ChestBase"));
      ItemTypeDescText->SetText(Etc("CatShopCategoryBaseText"));
      break;
    case protocol::GambleType::Hero:
      ItemImage->SetSprite(SpriteOf("Gacha", "ChestHero"));
      ItemTypeDescText->SetText(Etc("CatShopCategoryHeroText"));
      break;
    default: ItemTypeDescText->SetText(""); break;
  }
  // The end of Draw lifts this lock, so a call to this method needs a DialogAnimation with it, as
  // both opening and redrawing do.
  SetButtonsInteractable(false);
  ItemTypeRefreshButton->SetActive(m_changeType);
  ResourcesDataSet();
  ShopItemDataSet(true);
}

// Turns a server slot into a cell: slot 1 is index 0. Slot 0, which is the buy-all, and slots
// beyond the last cell give null, so callers that pass a slot from a reply must check.
GambleShopItem* GambleShopDialog::CellOfSlot(int32_t slot) const {
  if (slot < 1 || slot > static_cast<int32_t>(GambleItemList.size())) return nullptr;
  return GambleItemList[static_cast<size_t>(slot - 1)].Get();
}

// Repaints the cells from the user data, hides those without a row, and then works out whether
// buying all is still on offer. The flag first is passed on to each cell.
void GambleShopDialog::ShopItemDataSet(bool first) {
  const GambleShopInfo& shop = UserData().userEvent.GambleShopInfo;
  const int32_t count = shop.GambleShopCount();
  // Row 0 is the buy-all; a row without a cell, as a server may send, is left out.
  for (int32_t slot = 1; slot <= static_cast<int32_t>(GambleItemList.size()); ++slot) {
    GambleShopItem* cell = CellOfSlot(slot);
    if (slot < count) {
      cell->SetData(slot, *this, first);
    } else {
      cell->SetActive(false);
    }
  }

  bool offered = false;
  if (visible) {
    int64_t remaining = 0;
    // With the goods in sight, the offer stands while the unsold goods, without the free one, cost
    // at least as much as the buy-all. At an asked price of 900, goods of 400, 400 and 300 add up
    // to 1100 and keep it; if the first is free, 700 is left and the offer greys out.
    for (int32_t slot = 1; slot < count; ++slot) {
      const GambleItemData& good = *shop.GambleShopItem[static_cast<size_t>(slot)];
      if (good.Status && !(slot == 1 && shop.FreeItem)) remaining += good.Price;
    }
    offered = remaining >= m_shopAllBuyCostValue;
  } else {
    // In the covered shop a single bought good ends the offer.
    offered = BoughtCount() == 0;
  }
  BuyAllButton->node()->GetOrAdd<ui::Group>()->SetAlpha(offered ? 1 : kGreyedAlpha);
  BuyAllGrayAcitve->SetActive(!offered);
  // The asked price disappears with the offer, and in the covered shop also while a free good is
  // waiting.
  SalePriceActive->SetActive(offered && !(!visible && shop.FreeItem));
  BuyAllShinyEffectActive->SetActive(offered);
}

// Counts from slot 1, because row 0 is the offer and not a good. The result decides the covered
// shop's buy-all and whether a redraw is allowed.
int32_t GambleShopDialog::BoughtCount() const {
  const GambleShopInfo& shop = UserData().userEvent.GambleShopInfo;
  int32_t bought = 0;
  for (int32_t slot = 1; slot < shop.GambleShopCount(); ++slot) {
    if (!shop.GambleShopItem[static_cast<size_t>(slot)]->Status) ++bought;
  }
  return bought;
}

// Only gems and gold can pay here. A missing pay item or one of another type counts as not
// affordable, whatever the cost.
bool GambleShopDialog::ItemCostCheck(const tables::ItemList* payItem, int64_t cost) {
  if (!payItem) return false;
  const UserMoney& money = UserData().moneyData;
  if (payItem->type == ItemType::Cash) return money.gems >= cost;
  if (payItem->type == ItemType::Gold) return money.gold >= cost;
  return false;
}

void GambleShopDialog::ResourcesDataSet() {
  m_gold->Set(UserData().moneyData.gold);
  m_gems->Set(UserData().moneyData.gems);
}

void GambleShopDialog::NPCMessage(const std::string& textKey) {
  Bubble& shown = visible ? m_openBubble : m_randomBubble;
  Bubble& other = visible ? m_randomBubble : m_openBubble;
  other.root->SetActive(false);
  shown.text->SetText(Etc(textKey));
  shown.root->SetActive(false);
  shown.root->SetActive(true);
  theme::Flash(shown.root, 1.1f);
  // Restarts the five seconds for the new line. Otherwise a line spoken four seconds after the
  // last one would vanish after one second.
  m_npcTextActiveTime.Stop();
  m_npcTextActiveTime = StartRoutine(HideBubbles());
}

Routine GambleShopDialog::HideBubbles() {
  co_await Seconds(kBubbleSeconds);
  m_openBubble.root->SetActive(false);
  m_randomBubble.root->SetActive(false);
}

void GambleShopDialog::OnClickAllShopItemBuy() {
  const tables::ItemList* payItem = m_allBuyRow ? Tables().iteminfoTable().FindItem(m_allBuyRow->payItem) : nullptr;
  // This also catches a missing buy-all row, since its pay item is then null, so the row can be
  // used freely below.
  if (!ItemCostCheck(payItem, m_shopAllBuyCostValue)) {
    if (TableShopGambleData) NPCMessage(TableShopGambleData->textDesc4);
    return;
  }
  const std::string price = Etc(m_allBuyRow->priceAlias) + " " + PayItemName(m_allBuyRow->payItem);
  // Copied now, so that confirming buys the row whose price the message showed, even if the shop's
  // rows change in the meantime.
  const uint32_t shopId = m_allBuyRow->shopId;
  MessageDialog::DoModal(Etc("ShopPurchaseUi", price), "", BtnType::OkCancel,
                         {this, [this, shopId] {
                            Loading::Instance().Show(LoadingType::Data);
                            GameServer().RequestBuyGambleItem({.shopId = shopId}, {this, &GambleShopDialog::OnAllBuy});
                          }});
}

void GambleShopDialog::OnAllBuy(const Response<protocol::SC_GAMBLESHOP_BUY_ITEM>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_GAMBLESHOP_BUY_ITEM& reply = response.reply;
  UserData().moneyData.ApplyData(reply.coin, reply.cash);
  UserData().userEvent.GambleShopInfo.ApplyData(reply);
  RefreshLobbyAndDots();
  if (!active()) return;
  ResourcesDataSet();
  ShopItemDataSet(false);
  // Sparks follow the repaint, which sets each cell's effect itself. Entries without a cell, the
  // buy-all row among them, are skipped.
  for (const protocol::GAMBLE_SHOP& entry : Counted(reply.gambleShop, reply.gambleShopCount)) {
    if (GambleShopItem* cell = CellOfSlot(entry.slot)) cell->BuyEffectActive(true);
  }
  if (TableShopGambleData) NPCMessage(TableShopGambleData->textDesc2);
}

void GambleShopDialog::OnClickChangeShopItem() {
  if (!TableShopGambleData) return;
  // A redraw must be earned: with a condition of 3 and only 2 goods bought, the player gets a
  // message instead.
  if (BoughtCount() < TableShopGambleData->renewCondition) {
    MessageDialog::DoModal(Etc("CatFixShopPopup1Desc"), "");
    return;
  }
  const GambleShopInfo& shop = UserData().userEvent.GambleShopInfo;
  const int32_t cost = TableShopGambleData->CalcRenewCost(shop.RefreshCount);
  // The first adsCount redraws may be paid with an advert or gems, later ones with gems only. With
  // an adsCount of 2, refresh counts 0 and 1 open the popup with both choices, and count 2 asks
  // for gems.
  if (shop.RefreshCount < TableShopGambleData->adsCount) {
    ShopRefreshPopup::DoModal({this, &GambleShopDialog::RedrawWithGems}, {this, &GambleShopDialog::RedrawWithAdvert},
                              cost, ShopRefreshPopup::PopupType::Gamble);
    return;
  }
  MessageDialog::DoModal(Etc("PopupDailyshopRenew", cost), "", BtnType::OkCancel,
                         {this, &GambleShopDialog::RedrawWithGems});
}

// Works out the cost again from the current refresh count when the player confirms. The table row
// is used unchecked, because OnClickChangeShopItem has already returned if there is none.
void GambleShopDialog::RedrawWithGems() {
  const int32_t cost = TableShopGambleData->CalcRenewCost(UserData().userEvent.GambleShopInfo.RefreshCount);
  if (UserData().moneyData.gems < cost) {
    MessageDialog::DoModal(Etc("GuildShopBuyCoinDesc"), "");
    return;
  }
  SendRefresh(false, false);
}

void GambleShopDialog::RedrawWithAdvert() {
  // The timer started below does nothing when it ends; it is only there to be seen running, so
  // that a second tap does not start another advert.
  if (_waitUnblock.running()) return;
  MobileAdsManager& adverts = MobileAdsManager::Instance();
  if (!adverts.IsReady()) {
    MessageDialog::DoModal(Etc("popupDailyAdValueEndText"), "");
    return;
  }
  _waitUnblock = CallAfter(kGambleAdvertSeconds, nullptr);
  // The back key stays off through the advert. OnAdvertEnded turns it on again if the advert was
  // not finished, and otherwise OnRefresh does when the answer comes.
  MainController::Instance().BackSpaceCheck(false);
  adverts.Show(Callback<void(MobileAdsManager::ShowResult)>(this, &GambleShopDialog::OnAdvertEnded).Pinned());
}

void GambleShopDialog::OnAdvertEnded(MobileAdsManager::ShowResult result) {
  _waitUnblock.Stop();
  if (result != MobileAdsManager::ShowResult::Finished) {
    MainController::Instance().BackSpaceCheck(true);
    return;
  }
  SendRefresh(true, false);
}

// Shared by the gem, advert and category redraws. The changeType flag is kept for the reply, so
// that OnRefresh knows which kind of redraw it answers.
void GambleShopDialog::SendRefresh(bool adPlay, bool changeType) {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestRefreshGambleShop(
      {.adPlay = adPlay, .changeType = changeType},
      {this, [this, changeType](const Response<protocol::SC_GAMBLESHOP_REFRESH>& response) {
         OnRefresh(response, changeType);
       }});
}

void GambleShopDialog::OnRefresh(const Response<protocol::SC_GAMBLESHOP_REFRESH>& response, bool changeType) {
  Loading::Instance().Hide();
  // An advert took the back key away; any answer, a refusal too, gives it back.
  MainController::Instance().BackSpaceCheck(true);
  if (!response.ok()) return;
  const protocol::SC_GAMBLESHOP_REFRESH& reply = response.reply;
  UserData().moneyData.ApplyData(reply.coin, reply.cash);
  // The cast picks the ApplyData for an entered shop, the reply's base part, and not the one that
  // takes a purchase.
  UserData().userEvent.GambleShopInfo.ApplyData(static_cast<const protocol::SC_GAMBLESHOP_ENTER&>(reply));
  RefreshLobbyAndDots();
  if (!active()) return;
  // Only a category change updates this permission, and it does so before SetItemData, which shows
  // or hides the category button by it.
  if (changeType) m_changeType = reply.changeType;
  DialogAnimation(true, reply.visible);
  SetItemData();
  if (TableShopGambleData) NPCMessage(TableShopGambleData->textDesc3);
}

void GambleShopDialog::OnClickRefreshItemType() {
  if (!m_changeType || !TableShopGambleData) return;
  MessageDialog::DoModal(Etc("CatShopCategoryRenewalPopupText", TableShopGambleData->categoryCostValue), "",
                         BtnType::OkCancel, {this, [this] { SendRefresh(false, true); }});
}

// Leaving needs the player's consent and then the server's: the dialog closes in OnExit, once the
// reply is good.
void GambleShopDialog::OnClickCloseShopDialog() {
  MessageDialog::DoModal(Etc(m_shopCloseDialogKey), "", BtnType::OkCancel,
                         {this, [this] {
                            Loading::Instance().Show(LoadingType::Data);
                            GameServer().RequestExitGambleShop({this, &GambleShopDialog::OnExit});
                          }});
}

// The back key asks the same question as the close button, so it cannot skip the exit request.
bool GambleShopDialog::BackKeyAction() {
  OnClickCloseShopDialog();
  return true;
}

void GambleShopDialog::OnExit(const Response<protocol::SC_GAMBLESHOP_EXIT>& response) {
  Loading::Instance().Hide();
  // A refused exit leaves the dialog open, so the player can try again.
  if (!response.ok()) return;
  UserData().userEvent.ApplyProtocol(response.reply.gambleShopInfo);
  Close();
}

}  // namespace orvane::lobby
