#pragma once

#include <cstdint>

#include "core/enum.h"

namespace orvane::match {

/// How far the presentation of a match has come. The rules have states of their own.
ORVANE_ENUM(GameStateType, int32_t, None, Init, SelectFirstPlayer, PlayerTurn, PlayerTurnRollDice, PlayerTurnMove,
            PlayerTurnMoveDone, PlayerTurnBlockEffect, PlayerTurnActionDone, PlayerTurnEnd, PlayerTurnFinish, End);

}  // namespace orvane::match
