/*
 * Shared helpers of the shop's entries: the short wait after a tap, the way to the resource tab
 * when money is lacking, the texts and message of a purchase, the look of an offer that runs out,
 * and lookups of names, money, colours and limits. The lookups answer with an empty text, zero or
 * a default look when a table has no row, so callers need no check of their own.
 */
#include "lobby/shop/shop_common.h"

#include "client/account/account_texts.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "client/widgets/ui_root.h"
#include "core/numbers.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/shell/status_bar_tab_ui.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::lobby {
namespace {

constexpr float kTapSeconds = 0.1f;

}  // namespace

// Runs the action a tenth of a second after the tap, and only if the entry still exists and is
// active and enabled by then. A tap while the event system is off is dropped.
void AfterTap(const Component& entry, Action action) {
  if (!UIRoot::IsEventSystemEnable()) return;
  Loading& loading = Loading::Instance();
  loading.Show(LoadingType::Data);
  // The wait runs on the overlay itself, so that nothing that happens to the entry meanwhile can leave it up.
  loading.CallAfter(kTapSeconds, {kNoOwner, [entry = Ref<const Component>(&entry), action = std::move(action)] {
                                    Loading::Instance().Hide();
                                    if (entry && entry->activeAndEnabled()) action();
                                  }});
}

void OpenShopResources() {
  Lobby* lobby = Lobby::Current();
  if (!lobby) return;
  LobbyUi& menu = lobby->lobbyUi();
  menu.ChangePage(LobbyTapMenu::Shop);
  // The tab is chosen only if the page change took effect.
  if (menu.LobbyTabMenu() == LobbyTapMenu::Shop) menu.StatusBarTabs->OnSelectTab(kShopResourceTab);
}

void OfferShop(std::string_view titleKey) {
  MessageDialog::DoModal(Etc(titleKey), "", BtnType::OkCancel, {kNoOwner, OpenShopResources});
}

std::string BoughtItemsText(std::span<const protocol::REWARD_ITEM> items) {
  std::string text;
  for (const protocol::REWARD_ITEM& item : items) {
    // Two rewards read like "Gold x100 Gem x5"; an empty list gives an empty text.
    text = text.empty() ? Format("{0} x{1}", ItemNameReturn(item.itemId), item.stack)
                        : Format("{0} {1} x{2}", text, ItemNameReturn(item.itemId), item.stack);
  }
  return text;
}

void ShowSoldBox(const std::string& content, Action onOk) {
  if (!onOk) {
    MessageDialog::DoModal(Etc("ShopButtonSold"), content);
    return;
  }
  MessageDialog::DoModal(Etc("ShopButtonSold"), content, BtnType::Ok, onOk, onOk);
}

// Puts the look back to its calm state, so that Update can pass both thresholds anew.
void UrgencyLook::Start() {
  calm->SetActive(true);
  urgent->SetActive(false);
  label->SetSprite(SpriteOf("ShopText", "Shop_BannerBG03"));
  underADay = false;
}

// Each threshold acts once, as underADay and the active urgent node guard it. If the first call
// comes with 30 minutes left, both blocks run, and the order matters: the sprite for the last hour
// must be set last.
void UrgencyLook::Update(int64_t remainingTicks) {
  if (remainingTicks < kTicksPerDay && !underADay) {
    underADay = true;
    label->SetSprite(SpriteOf("ShopText", "Shop_BannerBG01"));
  }
  if (remainingTicks < kTicksPerHour && !urgent->activeSelf()) {
    label->SetSprite(SpriteOf("ShopText", "Shop_BannerBG02"));
    calm->SetActive(false);
    urgent->SetActive(true);
  }
}

void UrgencyLook::Hide() {
  calm->SetActive(false);
  urgent->SetActive(false);
}

std::string PayItemName(uint32_t payItem) {
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(payItem);
  return item ? TextOf(item->GetTextDataType(), item->titleTextId) : std::string();
}

int64_t MoneyOf(uint32_t payItem) {
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(payItem);
  // An unknown item counts as no money, so no positive price can be paid with it.
  return item ? UserData().moneyData.GetMoneyAmount(item->type) : 0;
}

std::string GradeIconName(int32_t grade, int32_t topGrade) {
  // Grade 3 with a top grade of 5 gives "Icon_CardGrade03"; a grade below 0 or above the top falls
  // back to 00.
  return grade >= 0 && grade <= topGrade ? "Icon_CardGrade0" + std::to_string(grade) : "Icon_CardGrade00";
}

Color JobColor(const tables::EquipmentInfo* equipment) {
  using Job = tables::EquipmentTable::JobType;
  using enum tables::ColorTable::ColorEnum;
  // Missing equipment and jobs without a case below share the paladin's colour.
  if (!equipment) return ColorOf(CHAR_PALADIN_COLOR);
  switch (equipment->type) {
    case Job::Vampire: return ColorOf(CHAR_VAMPIRE_COLOR);
    case Job::Dwarf: return ColorOf(CHAR_DWARF_COLOR);
    case Job::FireWizard: return ColorOf(CHAR_FIREWIZARD_COLOR);
    case Job::SpiritWizard: return ColorOf(CHAR_ELFIN_COLOR);
    case Job::Archer: return ColorOf(CHAR_ARCHER_COLOR);
    default: return ColorOf(CHAR_PALADIN_COLOR);
  }
}

int64_t WholePrice(float price) { return ToInt<int64_t>(price); }

bool BuyLimitReached(const tables::ShopList& row, int32_t extra) {
  const auto counter = UserData().userEvent.FindBuyList(row.buyLimitCategory);
  // A limit of 0 means no limit, whatever the extra, and no counter means nothing bought. With a
  // limit of 5 and 2 extra, 6 purchases are still below it and 7 reach it.
  return counter && row.buyLimit != 0 && counter->counter >= row.buyLimit + extra;
}

}  // namespace orvane::lobby
