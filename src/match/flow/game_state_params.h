#pragma once

#include <variant>

#include "rules/events/rule_enums.h"
#include "rules/fwd.h"

namespace orvane::match {

// What each state needs to know to put its request to the rules.

struct GameStateParamObject_RollDice {
  uint32_t targetPlayerNumber = 0;
  rules::CardUseDataPtr cardUseData = {};
  rules::UsePlayerCardDiceResultPtr diceResult = {};
};

struct GameStateParamObject_Move {
  uint32_t targetPlayerNumber = 0;
  int diceNumber = 0;
  int totalMoveCount = 0;
};

struct GameStateParamObject_MoveDone {
  uint32_t targetPlayerNumber = 0;
  rules::ForceMoveType forceMoveType = rules::ForceMoveType::NoForceMove;
  rules::PrevStateOption prevStateOption = rules::PrevStateOption::None;
  rules::RollDiceMoveDoneElementPtr rollDiceMoveDoneElem = {};
};

struct GameStateParamObject_BlockEffect {
  uint32_t targetPlayerNumber = 0;
  rules::ForceMoveType forceMoveType = rules::ForceMoveType::NoForceMove;
  rules::PrevStateOption prevStateOption = rules::PrevStateOption::None;
};

struct GameStateParamObject_ActionDone {
  rules::TurnSkipType turnSkipType = rules::TurnSkipType::NoSkip;
};

struct GameStateParamObject_TurnEnd {
  rules::TurnSkipType turnSkipType = rules::TurnSkipType::NoSkip;
};

/// One of the above, or none. For the last two, none is a turn that was not skipped.
using GameStateParamObject = std::variant<std::monostate, GameStateParamObject_RollDice, GameStateParamObject_Move,
                                          GameStateParamObject_MoveDone, GameStateParamObject_BlockEffect,
                                          GameStateParamObject_ActionDone, GameStateParamObject_TurnEnd>;

}  // namespace orvane::match
