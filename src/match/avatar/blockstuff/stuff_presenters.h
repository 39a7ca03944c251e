#pragma once

#include "engine/scene/routine.h"
#include "match/fwd.h"

// What each kind of block object shows beyond its model's coming and going.
namespace orvane::match::stuff_presenters {

/// Once the model is on its block.
void Install(OrvaneGame& game, const rules::BlockStuffInstallResult& result);
Routine Apply(OrvaneGame& game, rules::BlockStuffApplyResultPtr result);
void Modify(OrvaneGame& game, const rules::BlockStuffModifyResult& result);
/// While the model is still there. True for a kind that leaves in its own way, in place of the usual effect.
bool Remove(OrvaneGame& game, const rules::BlockStuffRemoveResult& result);

}  // namespace orvane::match::stuff_presenters
