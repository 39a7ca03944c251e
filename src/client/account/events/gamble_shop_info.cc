/*
 * Keeps the gamble shop's stock as the server reports it: entering or refreshing rebuilds the list
 * with new records, and a purchase updates the held ones. New records carry Number 0 until
 * ShuffleItem numbers them by position.
 */
#include "client/account/events/gamble_shop_info.h"

#include "client/account/reply_lists.h"
#include "core/random.h"
#include "engine/scene/chance.h"

namespace orvane::inline client {

void GambleItemData::ApplyData(const protocol::GAMBLE_SHOP& item) {
  Slot = item.slot;
  ShopId = item.shopId;
  ItemId = item.itemId;
  Stack = item.stack;
  Status = item.status;
  Price = item.price;
}

void GambleShopInfo::ApplyData(const protocol::SC_GAMBLESHOP_ENTER& reply) {
  GambleType = reply.gambleType;
  Visible = reply.visible;
  FreeItem = reply.freeGamble;
  RefreshCount = reply.refreshCount;
  GambleShopItem.clear();
  for (const protocol::GAMBLE_SHOP& item : Counted(reply.gambleShop, reply.gambleShopCount)) {
    GambleShopItem.emplace_back(std::make_shared<GambleItemData>())->ApplyData(item);
  }
}

// Records are found by slot and changed in place, so a purchase disturbs neither the shuffled
// order nor Number; a slot that is not held is passed over.
void GambleShopInfo::ApplyData(const protocol::SC_GAMBLESHOP_BUY_ITEM& reply) {
  FreeItem = reply.freeGamble;
  for (const protocol::GAMBLE_SHOP& item : Counted(reply.gambleShop, reply.gambleShopCount)) {
    if (const GambleItemDataPtr held = FindRecord(GambleShopItem, &GambleItemData::Slot, item.slot))
      held->ApplyData(item);
  }
}

void GambleShopInfo::ShuffleItem() {
  if (GambleShopItem.empty()) return;
  // subspan(1) needs at least one item, hence the return above; a single item just gets Number 0.
  std::span<GambleItemDataPtr> hidden = std::span(GambleShopItem).subspan(1);
  Shuffle_GlobalRandom(hidden);
  for (int32_t place = 0; place < GambleShopCount(); ++place) GambleShopItem[place]->Number = place;
}

}  // namespace orvane::inline client
