#pragma once

#include "match/flow/game_state_params.h"
#include "match/fwd.h"
#include "rules/events/requests.h"

namespace orvane::match {

/// Shows the mover's arrival on the block, has its seat make the choices that the block calls for, and asks the rules.
void ChooseAndRequestBlockEffect(GamePlayer* mover, const rules::BlockInfo& block,
                                 const GameStateParamObject_BlockEffect& arrival);

/// Has the seat choose how it fights the monster, and sends the request with that choice.
void BehaviourAttackToMonster(GamePlayer* mover, uint32_t monsterId, rules::BlockEffectRequestEvent request);

}  // namespace orvane::match
