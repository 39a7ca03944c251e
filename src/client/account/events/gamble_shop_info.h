#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "protocol/records/shop.h"

namespace orvane::inline client {

/// One item of the gamble shop, known by its slot.
struct GambleItemData {
  int32_t Number = 0;  // Its place after the shuffle.
  uint8_t Slot = 0;
  uint32_t ShopId = 0;
  uint32_t ItemId = 0;
  int32_t Stack = 0;
  bool Status = false;  // Can still be bought.
  int32_t Price = 0;

  void ApplyData(const protocol::GAMBLE_SHOP& item);
};
using GambleItemDataPtr = std::shared_ptr<GambleItemData>;

/// The stock of the gamble shop.
struct GambleShopInfo {
  protocol::GambleType GambleType{};
  bool Visible = false;
  bool FreeItem = false;
  uint8_t RefreshCount = 0;
  std::vector<GambleItemDataPtr> GambleShopItem;

  int32_t GambleShopCount() const { return static_cast<int32_t>(GambleShopItem.size()); }

  /// Takes the reply to entering or to refreshing.
  void ApplyData(const protocol::SC_GAMBLESHOP_ENTER& reply);
  void ApplyData(const protocol::SC_GAMBLESHOP_BUY_ITEM& reply);
  /// The first item keeps its place.
  void ShuffleItem();
};

}  // namespace orvane::inline client
