#pragma once

#include <cstdint>

#include "core/enum.h"
#include "match/fwd.h"
#include "match/hud/cards/hand_changes.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::match {

/// Why a card may not be played now; `Success` when it may. The hand answers only with the reasons of cards that wait
/// for a moment of their own, or with `Failed`.
ORVANE_ENUM(DisableUseCardReason, int32_t, Success, InfoNotyetMyTurn, InfoUseKeyCard, InfoTargetUnuseCard,
            InfoUseShieldCard, InfoUseHunterCard, InfoUseLuckyCard, InfoUseAvoidPrison, InfoUseRevival, Failed);

/// Whether the player may play the card in that situation: `None` for a card picked from the hand, or the moment at
/// which a card fires by itself. A card that waits for a moment of its own is refused at any other.
DisableUseCardReason IsAbleToUse(const GamePlayer& player, const tables::ActionCardData* card,
                                 AutoUseCardSituation situation = AutoUseCardSituation::None);

}  // namespace orvane::match
