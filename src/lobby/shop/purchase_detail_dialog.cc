/*
 * Describes one shop row in a layout that the row's event type picks. DoModal creates the dialog,
 * fills it through SetData and only then shows it. SetData first puts the shared parts into a base
 * state, then hands over to the package grid, the buff lines with their remaining days, the
 * dungeon pass texts or a plain title and text. The buy flag turns the question into a mere notice
 * with one button that closes. The caller's action is kept until the confirm button is clicked.
 */
#include "lobby/shop/purchase_detail_dialog.h"

#include <cmath>

#include "client/account/account_texts.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "lobby/rewards/item_looks.h"
#include "lobby/shop/shop_common.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/shop_item_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::lobby {
namespace {

using tables::ItemInfoTable;
using tables::ShopItemTable;
using ItemType = ItemInfoTable::ItemType;

constexpr int kLargeColumns = 6;
constexpr float kCellWidth = 180;
constexpr int kBuffPackLines = 2;

/// The title of an item and a count after a space; an item that the tables lack gives only the count.
std::string TitleAndCount(uint32_t itemId, int32_t count) {
  // Count 30 of an item titled Gems gives "Gems 30"; without a row it gives " 30", with the space
  // still in front.
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(itemId);
  return (item ? Etc(item->titleTextId) : std::string()) + " " + std::to_string(count);
}

}  // namespace

// Stacks two picture slots of different size over one back image. They all share the same place,
// so SetItem must leave at most one of the two pictures visible.
void DetailListItemData::Build(theme::Kit& ui) {
  ui.Root().Name("DetailListItem");
  ui.Column().Width(kCellWidth).Gap(6).AlignItems(ui::Align::Center).Holds([&] {
    ui.Stack().Size(140).Background(theme::kWell).Holds([&] {
      itemBackImage = ui.Image().Size(130);
      itemImage = ui.Icon(110).Hidden();
      itemImageSquare = ui.Icon(96).Hidden();
      itemCount = ui.Label(theme::kOutlined).Anchor(ui::kBottomRight, -8, 6).Hidden();
    });
    itemName = ui.Label(theme::kSmall).OneLine().Width(kCellWidth);
  });
}

// Hides all pictures before the item is looked up, so that an item without a row, or of a type not
// handled below, shows none. A stack of 5 reads "x5", while a stack of 1 hides the count.
void DetailListItemData::SetItem(const tables::ShopPackage* entry) {
  if (!entry) return;
  itemImage->SetActive(false);
  itemImageSquare->SetActive(false);
  itemBackImage->SetActive(false);
  itemCount->SetText("x" + std::to_string(entry->stack));
  itemCount->SetActive(entry->stack > 1);
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(entry->itemId);
  if (!item) return;

  // Names the slot that is switched on after the switch. Cases that draw into the smaller square
  // slot must also point this at it, or the picture that they set stays hidden.
  Ref<ui::Image> shown = itemImage;
  switch (item->type) {
    case ItemType::Gold:
      itemImage->SetSprite(SpriteOf("Shop", "shop_gold4"));
      itemName->SetText(Etc(item->titleTextId));
      break;
    case ItemType::Cash:
      itemImage->SetSprite(SpriteOf("Shop", "shop_gem4"));
      itemName->SetText(Etc(item->titleTextId));
      break;
    case ItemType::CraftCrystal:
      shown = itemImageSquare;
      itemImageSquare->SetSprite(SpriteOf("Daily", "DailyItemCrystal"));
      itemName->SetText(Etc(item->titleTextId));
      break;
    case ItemType::EquipItem:
      shown = itemImageSquare;
      itemImageSquare->SetSprite(ItemPicture(*item));
      itemName->SetText(ItemNameReturn(item->id));
      itemBackImage->SetActive(true);
      itemBackImage->SetSprite(SpriteOf("UI", "bg_Chest"));
      // Tints the back with the colour of the equipment's job; JobColor has a fallback for an item
      // that the equipment table lacks.
      itemBackImage->SetColor(JobColor(Tables().equipmentTable().FindEquipInfo(item->id)));
      break;
    case ItemType::Emoticon:
      shown = itemImageSquare;
      itemImageSquare->SetSprite(ItemPicture(*item));
      itemName->SetText(ItemNameReturn(item->id));
      break;
    case ItemType::Base:
    case ItemType::Character:
    case ItemType::HeroSkin:
      itemImage->SetSprite(ItemPicture(*item));
      itemName->SetText(ItemNameReturn(item->id));
      break;
    // Leaves before a slot is switched on, so other types keep only the count.
    default: return;
  }
  shown->SetActive(true);
}

// The data goes in before Show, so the dialog is never shown with the empty captions from Build.
PurchaseDetailDialog* PurchaseDetailDialog::DoModal(uint32_t shopID, Action action, bool buy) {
  auto& dialog = Create<PurchaseDetailDialog>();
  dialog.SetData(shopID, std::move(action), buy);
  dialog.Show();
  return &dialog;
}

// Builds the parts of all layouts at once, with the special ones hidden; SetData later switches on
// what a row needs. The order in which the buff lines and buttons are added matters, since other
// methods reach them by index.
void PurchaseDetailDialog::Build(theme::Kit& ui) {
  ui.Dialog("", [&] {
      TitleActive = ui.Stack().Holds([&] { TitleText = ui.Label(theme::kTitle); });
      SubText = ui.Label(theme::Colored(theme::kBody, theme::kMutedColor)).MaxWidth(1000);
      _dungeonPassImageRoot = ui.Emoji("🗝️", 160).Hidden();
      MonthPackActive = ui.Column().Gap(theme::kGap).Hidden().Holds([&] {
        for (int line = 0; line < kBuffPackLines; ++line) {
          ui.Well([&] {
            Ref<ui::Image> image = ui.Icon(64);
            Ref<ui::Label> label = ui.Label(theme::Left(theme::kStrong)).Grow();
            detail_GemPackData.emplace_back(image, label);
          });
        }
      });
      PackListSmallParent = ui.Grid({kCellWidth, 200}).Columns(kSmallColumns).Gap(theme::kGap).Hidden();
      PackListLargeParent = ui.Grid({kCellWidth, 200}).Columns(kLargeColumns).Gap(theme::kGap).Hidden();
      _remainTime = ui.Label(theme::Colored(theme::kStrong, theme::kActionColor)).Hidden();
      _priceRoot =
          ui.Stack().Holds([&] { PriceText = ui.Label(theme::Colored(theme::kHeading, theme::kActionColor)); });
      // The purchase stands on the left and the way back on the right, as in every other question of the game.
      ui.Buttons([&] {
        Ref<ui::Label> otherCaption;
        Ref<ui::Label> confirmCaption;
        ui::Item confirm =
            ui.Button("").Name("Confirm").LabelInto(confirmCaption).OnClick(this, &PurchaseDetailDialog::OnClick);
        ui::Item other =
            ui.Button("", theme::kQuiet).Name("Cancel").LabelInto(otherCaption).OnClick(this, [this] { Close(); });
        // SetData relies on this order: index 0 runs the action, index 1 only closes.
        buttonObj.emplace_back(confirm, confirmCaption);
        buttonObj.emplace_back(other, otherCaption);
      });
    }).MinWidth(900);
}

// Stores the request and draws the row. All methods that it calls read m_shopList without a check,
// so they may run only after the return for an id without a row.
void PurchaseDetailDialog::SetData(uint32_t shopID, Action action, bool buy) {
  m_shopId = shopID;
  m_action = std::move(action);
  m_buyItem = buy;
  m_shopList = Tables().shopItemTable().FindItem(shopID);
  if (!m_shopList) return;
  const tables::ShopList& row = *m_shopList;

  // The base state from which the layouts below depart; each of them changes only the parts in
  // which it differs.
  TitleActive->SetActive(true);
  _dungeonPassImageRoot->SetActive(false);
  MonthPackActive->SetActive(false);
  _priceRoot->SetActive(true);
  _remainTime->SetActive(false);

  std::string price;
  // Only a row paid with an item gets a price here; for the others the text stays empty. An item
  // named Gems with the price text 500 gives "Gems : 500", and an item without a name gives just
  // "500".
  if (row.payType == ShopItemTable::PayType::Item) {
    const std::string name = PayItemName(row.payItem);
    price = name.empty() ? Etc(row.priceAlias) : name + " : " + Etc(row.priceAlias);
  }
  PriceText->SetText(price);

  // With buy set, the first button goes and the second takes over its caption, but a click on it
  // still only closes and does not run the action.
  buttonObj[0].first->SetActive(!buy);
  buttonObj[0].second->SetText(Etc("ButtonInfoConfirm"));
  buttonObj[1].first->SetActive(true);
  buttonObj[1].second->SetText(Etc(buy ? "ButtonInfoConfirm" : "ButtonInfoCancel"));

  using EventType = ShopItemTable::EventType;
  switch (row.EventType) {
    case EventType::Season:
    case EventType::Link:
    case EventType::BannerHalf: return PackageContent();
    // RemainingDays must come after BuffPack and runs even when BuffPack stops early at a popup
    // without a title, so the price is hidden in that case too.
    case EventType::Buff: BuffPack(); return RemainingDays();
    case EventType::DungeonPass:
      _dungeonPassImageRoot->SetActive(true);
      TitleText->SetText(Etc("UiDungeonpassPuchaseTitle"));
      SubText->SetText(Etc("UiDungeonpassPurchaseDesc"));
      TitleActive->SetActive(false);
      return;
    default:
      SubText->SetText(Etc(row.shopItemPopupNameAlias));
      // Popup type 1 shows the text alone, without a title; the two pack layouts follow the same
      // rule and then leave out their contents as well.
      if (row.popupType == 1) return TitleActive->SetActive(false);
      TitleText->SetText(Etc(row.nameAlias));
      return;
  }
}

// Fills one of two grids with a cell for each part of the package. Cells are only added and never
// removed, which works because DoModal calls SetData once for each dialog that it creates.
void PurchaseDetailDialog::PackageContent() {
  SubText->SetText(Etc(m_shopList->shopItemPopupNameAlias));
  if (m_shopList->popupType == 1) return TitleActive->SetActive(false);
  TitleText->SetText(Etc(m_shopList->nameAlias));
  PackListSmallParent->SetActive(false);
  PackListLargeParent->SetActive(false);
  const auto parts = Tables().shopItemTable().FindShopPackageItemList(m_shopId);
  // Four parts still fit the small grid; a fifth moves the whole package to the large one with its
  // six columns.
  Ref<ui::Layout> grid = parts.size() > kSmallColumns ? PackListLargeParent : PackListSmallParent;
  grid->SetActive(true);
  for (const tables::ShopPackage* part : parts) {
    Instantiate<DetailListItemData>(DetailListItemData::kPath, grid->node())->SetItem(part);
  }
}

// The first line shows what the purchase itself gives, the second what the buff gives, with both
// pictures taken from the row's atlas.
void PurchaseDetailDialog::BuffPack() {
  SubText->SetText(Etc(m_shopList->shopItemPopupNameAlias));
  if (m_shopList->popupType == 1) return TitleActive->SetActive(false);
  TitleText->SetText(Etc(m_shopList->nameAlias));
  MonthPackActive->SetActive(true);
  const tables::BuffList* buff = Tables().iteminfoTable().FindBuffItem(m_shopList->addBuff);
  for (size_t line = 0; line < detail_GemPackData.size(); ++line) {
    auto& [image, label] = detail_GemPackData[line];
    if (line == 0) {
      image->SetSprite(SpriteOf(m_shopList->shopTextAtlasName, m_shopList->shopText1ImageNameInAtlas));
      label->SetText(TitleAndCount(m_shopList->buyItem, m_shopList->buyCount));
    } else if (line == 1) {
      image->SetSprite(SpriteOf(m_shopList->shopTextAtlasName, m_shopList->shopText2ImageNameInAtlas));
      // Without a buff row the line reads like an item without a title and with a count of zero.
      label->SetText(buff ? TitleAndCount(buff->rewardItem, buff->rewardCount) : " 0");
    } else {
      label->SetText(" 0");
    }
  }
}

// Replaces the price of a pack with the days that its buff still runs. The price goes first, so it
// stays hidden even if no running buff is found and no days are shown.
void PurchaseDetailDialog::RemainingDays() {
  if (!m_buyItem) return;
  _priceRoot->SetActive(false);
  const auto running = UserData().userEvent.FindBuffList(m_shopList->addBuff);
  const tables::BuffList* buff = Tables().iteminfoTable().FindBuffItem(m_shopList->addBuff);
  if (!running || !buff) return;
  const int64_t remaining = GetRemainCoolTicks(running->EndTime);
  const double days = static_cast<double>(remaining) / kTicksPerDay;
  // Nothing is shown for a buff that is over, or while its full duration or more is left: with a
  // durability of 30, exactly 30 days show nothing and 29.5 days do.
  if (remaining < 1 || days >= buff->durability) return;
  // Counts the day that has begun: 2.5 days left give 2 + 1 = 3, and a last half day gives 1
  // instead of 0.
  const int64_t wholeDays = remaining / kTicksPerDay + 1;
  _remainTime->SetText(std::to_string(wholeDays) + Etc("MainMenuTimerDay") + " " + Etc("MainMenuTimerRemaining"));
  _remainTime->SetActive(true);
}

// Moves the action out before closing, so that running it does not depend on the dialog's members.
// It runs last, when the dialog has already been closed.
void PurchaseDetailDialog::OnClick() {
  Action action = std::move(m_action);
  Close();
  if (action) action();
}

}  // namespace orvane::lobby
