#pragma once

#include "match/fwd.h"
#include "match/hud/cards/hand_changes.h"

namespace orvane::match {

enum class DisableUseCardReason {
  Success,
  InfoUseKeyCard,
  InfoUseShieldCard,
  InfoUseHunterCard,
  InfoUseLuckyCard,
  InfoUseAvoidPrison,
  InfoUseRevival,
  Failed,
};

/// Whether the card would be of any use to the player now, going by what has been shown so far.
DisableUseCardReason IsAbleToUse(const GamePlayer& player, const tables::ActionCardData* card,
                                 AutoUseCardSituation situation = AutoUseCardSituation::None);

}  // namespace orvane::match
