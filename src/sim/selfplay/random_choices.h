#pragma once

#include <cstdint>
#include <vector>

#include "core/lists.h"
#include "core/random.h"
#include "rules/effects/forts/base_skill_args.h"
#include "rules/engine/seating.h"
#include "rules/events/responses.h"
#include "tables/match/map_table.h"

namespace orvane::selfplay {

/// Legal choices made at random, from a generator that is not the match's.
class RandomChoices {
 public:
  explicit RandomChoices(uint32_t seed);

  bool Chance(int percent) { return CheckPercentPassed(percent, m_random); }
  int Between(int least, int most) { return m_random.GetRandomNumber(least, most + 1); }
  int32_t AnySeed() { return m_random.GetRandomNumber(0, 0); }

  /// A default value for an empty list.
  template <class T>
  T OneOf(const std::vector<T>& options) {
    return options.empty() ? T{} : options[Between(0, Count(options) - 1)];
  }

  const tables::MapInfo& Map(const tables::DataTable& tables);
  /// Any hero and fort at any grade, with a deck from all cards.
  rules::SeatLoadout Loadout(const tables::DataTable& tables);
  /// Cards to buy and to sell, within the player's means.
  rules::BaseSkillApplyArg Deal(const rules::Player& player, const rules::DealerSellListResponseEvent& offer,
                                int discountPercent);

 private:
  SeededRandom m_random;
};

}  // namespace orvane::selfplay
