/*
 * Holds the event discounts and card craft events that the server announces, and works out prices
 * and counts from them. Ended entries stay in the maps, and the getters pass over them by checking
 * the time on each call.
 */
#include "client/account/events/event_offers.h"

#include "client/account/server_clock.h"
#include "core/lists.h"
#include "core/numbers.h"

namespace orvane::inline client {

void UserEventDiscount::ApplyProtocol(const std::vector<protocol::EVENT_DISCOUNT>& discounts, bool isEventSync) {
  if (!isEventSync) m_discountInfos.clear();
  for (const protocol::EVENT_DISCOUNT& discount : discounts)
    m_discountInfos[{discount.discountType, discount.itemId}] = discount;
}

std::optional<UserEventDiscount::DiscountData> UserEventDiscount::GetDiscountData(protocol::EventDiscountType type,
                                                                                  uint32_t itemID) const {
  const DiscountData* discount = FindValue(m_discountInfos, std::pair(type, itemID));
  if (!discount || IsTimeCoolEnded(discount->endTime)) return std::nullopt;
  return *discount;
}

int32_t UserEventDiscount::GetDiscountPrice(protocol::EventDiscountType type, uint32_t itemID, int32_t originalPrice,
                                            int32_t priceIndex) const {
  const std::optional<DiscountData> discount = GetDiscountData(type, itemID);
  // A price without a percentage of its own stays at the original.
  if (!discount || !HasIndex(discount->discounts, priceIndex)) return originalPrice;
  // Multiplied in 64 bits, since a price above about 21 million times 100 would overflow 32. For
  // 15 percent off 130 this is 11050, and the next line rounds 110.5 down to 110.
  const int64_t hundredths = (int64_t{100} - discount->discounts[priceIndex]) * originalPrice;
  return FloorToInt(static_cast<float>(hundredths) * 0.01f);
}

void UserCardCraft::ApplyProtocol(const std::vector<protocol::CARD_CRAFT_INFO>& cardCraftCounts) {
  // A craft absent from the new list thereby falls back to the count of 1 in GetCraftCount.
  m_dailyCraftCount.clear();
  for (const protocol::CARD_CRAFT_INFO& info : cardCraftCounts) ApplyProtocol(info.craftId, info.craftCount);
}

void UserCardCraft::ApplyProtocol(const std::vector<protocol::EVENT_CARD_CRAFT>& eventCardCrafts, bool isEventSync) {
  // As with discounts, a sync adds to the known events and a full list replaces them.
  if (!isEventSync) m_craftEventEndTimes.clear();
  for (const protocol::EVENT_CARD_CRAFT& event : eventCardCrafts) m_craftEventEndTimes[event.craftId] = event.endTime;
}

uint8_t UserCardCraft::GetCraftCount(uint32_t craftID) const { return ValueOr(m_dailyCraftCount, craftID, 1); }

int64_t UserCardCraft::GetEventEndTime() const {
  for (const auto& [craftId, endTime] : m_craftEventEndTimes) {
    if (!IsTimeCoolEnded(endTime)) return endTime;
  }
  return 0;
}

}  // namespace orvane::inline client
