#pragma once

#include <optional>

#include "rules/events/move_results.h"
#include "rules/fwd.h"

namespace orvane::rules {

/// The facts of the present rule step that some status effects ask about: `{.diceNumber = 4}`.
struct SpecialParameterList {
  /// The card being played.
  PlayerCardDataPtr playerCardData = nullptr;
  /// How a prisoner is getting out.
  std::optional<EscapeType> escapeType = std::nullopt;
  std::optional<int> diceNumber = std::nullopt;
  /// The removal is a cleanse, which some debuffs withstand.
  bool debuffOff = false;
  /// The player whose turn starts.
  const Player* turnPlayer = nullptr;
};

}  // namespace orvane::rules
