#pragma once

#include "rules/fwd.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::rules {

/// What a played card did. Several cards share a member, so readers go by the dynamic type and not by `actionType`.
struct PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg(tables::CardAction actionType, Player* cardUser, Player* cardTarget)
      : actionType(actionType), cardUser(cardUser), cardTarget(cardTarget) {}
  virtual ~PlayerActionCardSpecialArg() = default;

  tables::CardAction actionType{};
  Player* cardUser = nullptr;
  Player* cardTarget = nullptr;
};

}  // namespace orvane::rules
