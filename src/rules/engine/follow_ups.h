#pragma once

#include <vector>

#include "rules/events/requests.h"
#include "rules/events/responses.h"

namespace orvane::rules {

// The requests that an answer calls for. The rules check no order, so whoever drives a match asks here.

/// A player who has come onto a block and whose arrival is still to be settled.
struct Arrival {
  bool operator==(const Arrival&) const = default;

  uint32_t playerNumber = 0;
  ForceMoveType forceMoveType = ForceMoveType::NoForceMove;
  PrevStateOption prevStateOption = PrevStateOption::None;
};

/// In the order in which they are to be settled.
using Arrivals = std::vector<Arrival>;

/// After a card that was used with success, and after any block choice for it.
Arrivals ArrivalsAfterCard(const UsePlayerCardResponseEvent& response, const IGameData& game);
Arrivals ArrivalsAfterSkills(const BehaviourResultPtr& result);
/// Follows a counter attack to its end.
Arrivals ArrivalsAfterAttack(const DirectAttackResultPtr& attack);
Arrivals ArrivalsAfterMagic(const MagicSpecialArgPtr& outcome);
Arrivals ArrivalsAfterObjects(const BlockStuffApplyResultList& results);
/// Those of the capture and of the counter-jail card.
Arrivals ArrivalsAfterCapture(const BlockEffectResponseEvent& response, const IGameData& game);
/// Those of the block itself, but for a chain hunt, which needs a choice first.
Arrivals ArrivalsAfterBlock(const BlockEffectResponseEvent& response);

/// The act of a prison-training card whose teleport takes the place of this roll's move, if any.
CardOwnFuncApplyResultPtr FindTrainingTeleport(const RollDiceResponseEvent& roll);
MoveRequestEvent FirstLegOf(const BeforeMoveResponseEvent& start);
bool HasAnotherLeg(const MoveResponseEvent& leg);
MoveRequestEvent LegAfter(const MoveResponseEvent& leg);
RollDiceMoveDoneElementPtr SummaryOfMove(const MoveResponseEvent& lastLeg);

/// Whether the arrival earns the fort's reward and sets off its skill.
bool IsRewardedHomecoming(const MoveDoneResponseEvent& response);

}  // namespace orvane::rules
