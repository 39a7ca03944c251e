#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/callback.h"
#include "engine/scene/color.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "protocol/records/items.h"

namespace orvane::tables {
struct EquipmentInfo;
struct ItemList;
struct ShopList;
}  // namespace orvane::tables

namespace orvane::lobby {

/// The shop page's tab of gem and gold packs, which every shortage of money leads to.
inline constexpr int32_t kShopResourceTab = 2;

/// The short pause after a tap on a shop entry: the overlay shuts out a second tap, and the action follows a tenth of a
/// second later. The overlay goes in any case; only the action is dropped when the entry is gone or hidden by then.
void AfterTap(const Component& entry, Action action);

/// Opens the lobby's shop page on its resource tab, when there is a lobby with its menu.
void OpenShopResources();
/// Tells the player that the money does not reach, and offers the resource tab of the shop.
void OfferShop(std::string_view titleKey);

/// What a purchase brought, one "{0} x{1}" after the other.
std::string BoughtItemsText(std::span<const protocol::REWARD_ITEM> items);
/// The box that confirms a purchase. `onOk` closes it first, and runs on its cancel too.
void ShowSoldBox(const std::string& content, Action onOk = {});

/// The look of a countdown to the end of an offer, which grows more urgent as the end nears: its label changes under a
/// day, and under an hour the calm mark gives way to the urgent one.
struct UrgencyLook {
  /// Shows it as it is with a day or more to go.
  void Start();
  void Update(int64_t remainingTicks);
  void Hide();

  Ref<ui::Image> label;
  Ref<Node> calm;
  Ref<Node> urgent;
  bool underADay = false;
};

/// The title of the item that a price is paid in, from the text section its kind uses; empty without a row.
std::string PayItemName(uint32_t payItem);
/// The amount of that currency that the player holds.
int64_t MoneyOf(uint32_t payItem);
/// The tint of a piece of equipment, by the job of the hero who wears it.
Color JobColor(const tables::EquipmentInfo* equipment);
/// The grade badge of the "UI" atlas for a grade from 0 to `topGrade`; any other grade has the blank badge.
std::string GradeIconName(int32_t grade, int32_t topGrade);
/// A whole price of the table, truncated.
int64_t WholePrice(float price);
/// The counter of a row's limit has reached it.
bool BuyLimitReached(const tables::ShopList& row, int32_t extra = 0);

}  // namespace orvane::lobby
