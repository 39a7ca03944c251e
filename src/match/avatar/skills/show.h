#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/routine.h"
#include "match/avatar/game_player.h"
#include "match/board/in_game_camera.h"
#include "match/fwd.h"

namespace orvane::match {
class InGamePeekCardUi;
}

// The steps of which skills, forts, block objects and status effects are made. A `Wait` has begun by the time it is
// returned, and is for a routine to await. Whatever is given a missing result shows nothing.
namespace orvane::match::show {

// Stats.
Wait Coins(GamePlayer& hero, int amount);
Wait Ap(GamePlayer& hero, int amount);
Wait Heal(GamePlayer& hero, const rules::BehaviourResultPtr& result, bool applyQuest);
/// One after another.
Wait StatusChanges(OrvaneGame& game, const rules::StatusEffectResultPtr& result);

// Effects.
/// Until the moment at which the effect lands.
Wait Effect(GamePlayer& hero, std::string_view path);
/// Plays an effect that moves and turns with the hero.
void AttachEffect(GamePlayer& hero, std::string_view path, Action onEvent = {});
/// Shells the blocks one by one, `hitBlock` last, until the last shell lands.
Routine Salvo(OrvaneGame& game, std::vector<uint32_t> blocks, uint32_t hitBlock, std::string effect,
              float addedYaw = 0);
/// In degrees: the way along the side of the board that the block is on.
float SideYaw(uint32_t blockNumber);

// The camera and the HUD.
Wait Shot(GamePlayer& subject, CameraActionType type);
/// Back to the whole board.
Wait Overview(OrvaneGame& game);
/// For as long as it takes to read.
Routine Message(OrvaneGame& game, std::string_view key);
/// Lays the cards open for the local player, or else tells them that their hand is being looked at.
Routine Peek(OrvaneGame& game, bool isLocalLooking, std::vector<const tables::ActionCardData*> cards,
             std::string_view noCardsKey);
InGamePeekCardUi& PeekPanel(OrvaneGame& game);

// Cards.
std::vector<const tables::ActionCardData*> RowsOf(const rules::PlayerCardDataList& cards);
Wait Burn(GamePlayer& hero, const rules::PlayerCardDataList& cards);
/// Shows the local player which cards have been slipped into the other's hand.
Wait RevealAdded(OrvaneGame& game, int cardsBefore, const rules::PlayerCardDataList& cards);

// Forced moves.
/// The living hero whom that teleport moves, or null.
GamePlayer* Traveller(OrvaneGame& game, const rules::TeleportResultPtr& teleport);
Routine Throw(GamePlayer& hero, rules::TeleportResultPtr teleport, const tables::SkillPresetData* preset);
/// Side by side, through portals, seen from afar.
Routine Warp(OrvaneGame& game, std::vector<rules::TeleportResultPtr> teleports);

}  // namespace orvane::match::show
