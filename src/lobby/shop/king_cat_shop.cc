/*
 * Shows the king cat's timed packs, from the lobby icon to the dialog that pages through them.
 * Both take the account's event offers and filter them with KingCatOfferOpen. The icon follows the
 * open offer that ends soonest and hands it to the dialog, which starts at that pack. When the
 * dialog is disabled it publishes KingCatShopDataSet, and the icon then picks its offer and badge
 * anew. The two work on the same offer objects, so clearing IsNew in the dialog also affects the
 * badge.
 */
#include "lobby/shop/king_cat_shop.h"

#include "client/account/account_texts.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/rewards/flourishes.h"
#include "lobby/rewards/item_looks.h"
#include "lobby/shop/shop_common.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::lobby {
namespace {

using tables::ItemInfoTable;
using ItemType = ItemInfoTable::ItemType;
using EventType = tables::ShopItemTable::EventType;

constexpr float kKingCellWidth = 200;
constexpr float kClosingSeconds = 2.3f;
constexpr float kKingBubbleSeconds = 5;

std::vector<EventInfoEventShopPtr> KingCatOffers() {
  const auto offers = UserData().userEvent.GetEventShops(EventType::KingCatShop);
  return {offers.begin(), offers.end()};
}

}  // namespace

// An offer counts as open while it is on sale, its time has not run out, its shop row exists and
// the buy limit is not reached. The row test has to precede BuyLimitReached, which gets the
// dereferenced row.
bool KingCatOfferOpen(const EventInfoEventShop& offer) {
  const tables::ShopList* row = Tables().shopItemTable().FindItem(offer.ShopID);
  return offer.SellItem && !IsTimeCoolEnded(offer.EndTime) && row && !BuyLimitReached(*row);
}

void KingCatShopItem::Build(theme::Kit& ui) {
  ui.Root().Name("KingCatShopItem");
  ui.Column().Width(kKingCellWidth).Gap(8).AlignItems(ui::Align::Center).Holds([&] {
    ui.Stack().Size(150).Background(theme::kWell).Holds([&] {
      EquipItemBackImage = ui.Image().Size(140).Hidden();
      CharBaseItemImage = ui.Icon(120).Hidden();
      EquipItemImage = ui.Icon(100).Hidden();
      CrystalActive = ui.Emoji("🔮", 100).Hidden();
      ItemBuyEffect = AddSparks(ui, 120);
      ItemCount = ui.Label(theme::kOutlined).Anchor(ui::kBottomRight, -8, 6);
    });
    ItemName = ui.Label(theme::kSmall).OneLine().Width(kKingCellWidth);
  });
}

// Cells are reused as the player pages, so the pictures and sparks are switched off first;
// otherwise the last pack's picture could stay beside the new one.
void KingCatShopItem::SetData(const tables::ShopPackage& entry) {
  ItemBuyEffect->SetActive(false);
  ItemCount->SetText("x" + std::to_string(entry.stack));
  ItemCount->SetActive(entry.stack > 1);
  for (const Ref<ui::Image>& image : {CharBaseItemImage, EquipItemImage, EquipItemBackImage}) image->SetActive(false);
  CrystalActive->SetActive(false);
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(entry.itemId);
  if (!item) return ItemName->SetText("");

  // Holds the picture to light after the switch; equipment swaps in its own, over a back tinted by
  // job. The crystal and unhandled kinds return early, so neither picture is lit.
  Ref<ui::Image> shown = CharBaseItemImage;
  switch (item->type) {
    case ItemType::Gold:
      CharBaseItemImage->SetSprite(SpriteOf("Shop", "shop_gold4"));
      ItemName->SetText(Etc(item->titleTextId));
      break;
    case ItemType::Cash:
      CharBaseItemImage->SetSprite(SpriteOf("Shop", "shop_gem4"));
      ItemName->SetText(Etc(item->titleTextId));
      break;
    case ItemType::EquipItem:
      shown = EquipItemImage;
      EquipItemImage->SetSprite(ItemPicture(*item));
      EquipItemBackImage->SetActive(true);
      EquipItemBackImage->SetSprite(SpriteOf("UI", "bg_Chest"));
      EquipItemBackImage->SetColor(JobColor(Tables().equipmentTable().FindEquipInfo(item->id)));
      ItemName->SetText(ItemNameReturn(item->id));
      break;
    case ItemType::Base:
    case ItemType::Character:
    case ItemType::HeroSkin:
      CharBaseItemImage->SetSprite(ItemPicture(*item));
      ItemName->SetText(ItemNameReturn(item->id));
      break;
    case ItemType::CraftCrystal:
      CrystalActive->SetActive(true);
      ItemName->SetText(Etc(item->titleTextId));
      return;
    default: ItemName->SetText(""); return;
  }
  shown->SetActive(true);
}

KingCatShopDialog* KingCatShopDialog::DoModal(const EventInfoEventShopPtr& item) {
  auto& dialog = Create<KingCatShopDialog>();
  dialog.InitEventData(item);
  dialog.Show();
  return &dialog;
}

void KingCatShopDialog::Build(theme::Kit& ui) {
  ui.Dialog("", {this, &KingCatShopDialog::OnClickCloseButton}, [&] {
      ui.Row().Gap(theme::kGap).Holds([&] {
        ui.Emoji("🤴", 110);
        m_bubble = ui.Panel().Holds([&] { ui.Localized(theme::kBody, "KingCatShopTalk"); });
      });
      m_name = ui.Label(theme::kTitle);
      m_description = ui.Label(theme::Colored(theme::kBody, theme::kMutedColor)).MaxWidth(1200);
      ui.Row().Gap(8).Holds([&] {
        ui.Emoji("⏳", 32);
        m_timeText = ui.Label(theme::kStrong).OneLine();
      });
      ui.Row().Gap(theme::kGap).Holds([&] {
        m_left = ui.ArrowButton(false).Name("PreviousPack").OnClick(this, [this] { OnClickMoveButton(-1); });
        ui.Row().Gap(theme::kGap).Holds([&] {
          for (int32_t cell = 0; cell < kContentCells; ++cell) ui.Embed<KingCatShopItem>().Into(ShopItemList);
        });
        m_right = ui.ArrowButton(true).Name("NextPack").OnClick(this, [this] { OnClickMoveButton(1); });
      });
      m_checkButton = ui.Checkbox(Etc("KingCatShopNotSeeToday")).Name("NotSeeAgain").Into(m_checkMark);
    }).MinWidth(1400);
}

void KingCatShopDialog::OnEnabled() { SoundManager::Instance().PlayManualBGM("bgm_catshop"); }

// Gives the lobby its music back and has the icon choose again, since packs may have been seen or
// have run out meanwhile.
void KingCatShopDialog::OnDisabled() {
  SoundManager::Instance().PlayBGM(SceneType::Lobby, 0, true);
  EventAggregator::Publish(events::KingCatShopDataSet{});
}

void KingCatShopDialog::OnSoundPlay(int32_t n) {
  if (n == 0) PlaySFX("Catshop_King_FirstSetting1");
  if (n == 1) PlaySFX("Catshop_King_FirstSetting2");
}

// Gathers the open offers once, at opening, and finds the given one among them by pointer. With
// offers A, B and C where B is closed, opening on C gives the list A, C, an index of 1 and a count
// of 2, so the left arrow shows and the right one does not.
void KingCatShopDialog::InitEventData(const EventInfoEventShopPtr& item) {
  m_userEventShopItemDic.clear();
  m_selectIdx = 0;
  for (const EventInfoEventShopPtr& offer : KingCatOffers()) {
    if (!KingCatOfferOpen(*offer)) continue;
    if (offer == item) m_selectIdx = static_cast<int32_t>(m_userEventShopItemDic.size());
    m_userEventShopItemDic.push_back(offer);
  }
  m_shopItemCount = static_cast<int32_t>(m_userEventShopItemDic.size());
  m_userEventShopItem = item;
  OnSoundPlay(0);
  SetShopItemData();
}

// Runs at opening and after a move. IsNew is cleared before the dialog's DoModal returns, which
// the badge update after it relies on.
void KingCatShopDialog::SetShopItemData() {
  if (!m_userEventShopItem) return;
  m_userEventShopItem->IsNew = false;
  const tables::ShopItemTable& shop = Tables().shopItemTable();
  const tables::ShopList* row = shop.FindItem(m_userEventShopItem->ShopID);
  if (!row) return;
  const auto contents = shop.FindShopPackageItemList(row->buyItem);
  if (contents.empty()) return;
  m_name->SetText(Etc(row->nameAlias));
  m_description->SetText(Etc(row->shopItemPopupNameAlias));
  for (size_t cell = 0; cell < ShopItemList.size(); ++cell) {
    ShopItemList[cell]->SetActive(cell < contents.size());
    if (cell < contents.size()) ShopItemList[cell]->SetData(*contents[cell]);
  }
  m_checkButton->SetActive(true);
  // The tick applies to the pack on view, so it must not carry over to the next one.
  m_checkMark->SetOn(false);
  m_left->SetActive(m_selectIdx > 0);
  m_right->SetActive(m_selectIdx < m_shopItemCount - 1);
  NpcTextWaitCoroutine.Stop();
  NpcTextWaitCoroutine = StartRoutine(NpcTextWait());
  // Countdown keeps the end time it started with, so the old one has to stop first, or both would
  // write to the same label.
  ItemTimeCoroutine.Stop();
  ItemTimeCoroutine = StartRoutine(Countdown());
}

// At either end the index stays put: on the last of 3 packs a step of 1 gives clamp(3, 0, 2) = 2.
// An empty list must return first, because the upper bound would be -1, below the lower one, which
// std::clamp does not allow.
void KingCatShopDialog::OnClickMoveButton(int32_t step) {
  if (m_shopItemCount == 0) return;
  m_selectIdx = std::clamp(m_selectIdx + step, 0, m_shopItemCount - 1);
  m_userEventShopItem = m_userEventShopItemDic[static_cast<size_t>(m_selectIdx)];
  OnSoundPlay(1);
  SetShopItemData();
}

// The list is not filtered again after opening, so the player can page to a pack that has ended
// meanwhile; the loop is then skipped and the closing message comes without a wait.
Routine KingCatShopDialog::Countdown() {
  const int64_t endTime = m_userEventShopItem->EndTime;
  while (GetRemainCoolTicks(endTime) > 0) {
    m_timeText->SetText(GetRemainTimeText(endTime, 1));
    co_await Seconds(1);
  }
  m_checkButton->SetActive(false);
  const Action close{this, [this] { Close(); }};
  MessageDialog::DoModal(Etc("PopupKingCatShopTimeEnd"), "", BtnType::Ok, close, close);
}

Routine KingCatShopDialog::NpcTextWait() {
  m_bubble->SetActive(true);
  theme::Flash(m_bubble, 1.1f);
  co_await Seconds(kKingBubbleSeconds);
  m_bubble->SetActive(false);
}

// Asks first only if the checkbox is both shown and ticked; Countdown hides it when the pack ends,
// so closing is then direct. Confirming marks the offer seen and closes. Cancelling has no action
// here, so the dialog stays open.
void KingCatShopDialog::OnClickCloseButton() {
  if (!m_checkButton->activeSelf() || !m_checkMark->isOn()) return Close();
  MessageDialog::DoModal(Etc("UiKingCatShopNotSeePopup"), "", BtnType::OkCancel, {this, [this] {
                                                                                    if (m_userEventShopItem)
                                                                                      m_userEventShopItem->MarkSeen();
                                                                                    Close();
                                                                                  }});
}

void KingCatShopUi::Build(theme::Kit& ui) {
  ui.Root().Name("KingCatShopUi");
  ui::Item icon = ui.Button(theme::kPanel).Vertical().Size(116, 136).Name("KingCatShop");
  KingCatShopActive = icon.OnClick(this, &KingCatShopUi::OnClickKingCatShop).Holds([&] {
    ui.Stack().Holds([&] {
      KingCatShopOnEffect = AddSparks(ui, 90);
      KingCatShopOffEffect = AddSparks(ui, 90, theme::kMutedColor);
      ui.Label(theme::Sized(theme::kBody, 52), "🤴");
    });
    KingCatShopTimeText = ui.Label(theme::kOutlined).OneLine().Width(108);
    Notice = ui.Badge();
  });
}

void KingCatShopUi::OnCreated() { KingCatShopActive->SetActive(false); }

void KingCatShopUi::OnEnabled() {
  EventAggregator::Subscribe<events::KingCatShopDataSet>(
      this, [this](const events::KingCatShopDataSet&) { KingCatShopInit(); });
  KingCatShopInit();
}

// Hiding the icon also resets state: KingCatShopIconInit reads a visible icon as one that was
// offering something, and would play the closing effect at the next enabling if no offer were
// open.
void KingCatShopUi::OnDisabled() {
  EventAggregator::Unsubscribe<events::KingCatShopDataSet>(this);
  KingCatShopActive->SetActive(false);
}

// Stopping the handle first keeps an earlier countdown or closing from running beside the new one.
void KingCatShopUi::KingCatShopInit() {
  KingCatShopOnEffect->SetActive(false);
  KingCatShopOffEffect->SetActive(false);
  KingCatShopCoroutine.Stop();
  KingCatShopIconInit();
}

// Picks the open offer that ends first: of end times 300, 100 and 200 it takes 100, and on a tie
// the earlier in the list stays. With no offers at all the icon goes at once. With offers but none
// open, a visible icon plays its closing effect and goes after kClosingSeconds.
void KingCatShopUi::KingCatShopIconInit() {
  m_eventShopItem = nullptr;
  const auto offers = KingCatOffers();
  if (offers.empty()) return KingCatShopActive->SetActive(false);
  for (const EventInfoEventShopPtr& offer : offers) {
    if (!KingCatOfferOpen(*offer)) continue;
    if (!m_eventShopItem || offer->EndTime < m_eventShopItem->EndTime) m_eventShopItem = offer;
  }
  if (m_eventShopItem) {
    UpdateNotice();
    Replay(KingCatShopOnEffect);
    KingCatShopActive->SetActive(true);
    KingCatShopCoroutine = StartRoutine(IconCountdown());
    return;
  }
  if (!KingCatShopActive->activeSelf()) return;
  Replay(KingCatShopOffEffect);
  KingCatShopCoroutine = StartRoutine(Closing());
}

Routine KingCatShopUi::Closing() {
  co_await Seconds(kClosingSeconds);
  KingCatShopActive->SetActive(false);
}

// Ends when the time runs out or the sale is switched off, and KingCatShopInit then moves on to
// the next open offer or closes the icon. That call has to stay last, because it stops the handle
// this routine is held by.
Routine KingCatShopUi::IconCountdown() {
  while (m_eventShopItem && GetRemainCoolTicks(m_eventShopItem->EndTime) > 0 && m_eventShopItem->SellItem) {
    KingCatShopTimeText->SetText(GetRemainTimeText(m_eventShopItem->EndTime, 1));
    co_await Seconds(1);
  }
  KingCatShopInit();
}

void KingCatShopUi::UpdateNotice() {
  const auto offers = KingCatOffers();
  Notice->SetActive(std::ranges::any_of(
      offers, [](const EventInfoEventShopPtr& offer) { return offer->IsNew && KingCatOfferOpen(*offer); }));
}

void KingCatShopUi::OnClickKingCatShop() {
  if (m_eventShopItem) {
    KingCatShopDialog::DoModal(m_eventShopItem);
    // The dialog has just cleared IsNew on the pack it shows, so the badge goes now unless another
    // open pack is still new.
    UpdateNotice();
    return;
  }
  // A tap can land here while the icon is still visible during its closing, when no offer is held;
  // the restart checks the offers again.
  MessageDialog::DoModal(Etc("PopupKingCatShopNoProduct"), "");
  KingCatShopInit();
}

}  // namespace orvane::lobby
