#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/ordered_map.h"
#include "protocol/records/events.h"

namespace orvane::inline client {

/// The discounts that events grant on upgrades and card crafts.
class UserEventDiscount {
 public:
  /// The percentages off one item, one for each of its prices.
  using DiscountData = protocol::EVENT_DISCOUNT;

  /// A sync carries only changes; anything else is the whole list.
  void ApplyProtocol(const std::vector<protocol::EVENT_DISCOUNT>& discounts, bool isEventSync);
  /// Nothing once it has ended.
  std::optional<DiscountData> GetDiscountData(protocol::EventDiscountType type, uint32_t itemID) const;
  int32_t GetDiscountPrice(protocol::EventDiscountType type, uint32_t itemID, int32_t originalPrice,
                           int32_t priceIndex = 0) const;

 private:
  std::map<std::pair<protocol::EventDiscountType, uint32_t>, DiscountData> m_discountInfos;
};

/// How often each card craft was used today, and the craft events.
class UserCardCraft {
 public:
  void ApplyProtocol(uint32_t craftID, uint8_t craftCount) { m_dailyCraftCount[craftID] = craftCount; }
  void ApplyProtocol(const std::vector<protocol::CARD_CRAFT_INFO>& cardCraftCounts);
  void ApplyProtocol(const std::vector<protocol::EVENT_CARD_CRAFT>& eventCardCrafts, bool isEventSync);

  /// The number of today's next craft, which decides its price.
  uint8_t GetCraftCount(uint32_t craftID) const;
  bool HasEvent() const { return GetEventEndTime() != 0; }
  /// Of the first event that still runs; 0 for none.
  int64_t GetEventEndTime() const;

 private:
  std::map<uint32_t, uint8_t> m_dailyCraftCount;
  OrderedMap<uint32_t, int64_t> m_craftEventEndTimes;
};

}  // namespace orvane::inline client
