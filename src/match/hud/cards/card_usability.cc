#include "match/hud/cards/card_usability.h"

#include "match/avatar/game_player.h"
#include "match/scene/orvane_game.h"
#include "rules/engine/choices.h"

namespace orvane::match {
namespace {

bool FollowsTutorial(const GamePlayer& player, uint32_t cardID) {
  const tables::TutorialFlow* flow = player.game->isTutorialGame() ? player.game->curTutorialFlow : nullptr;
  return !flow || cardID == (player.IsBattleWithMonster ? flow->monsterUseCardID : flow->turnUseCardID);
}

}  // namespace

bool IsAbleToUse(const GamePlayer& player, const tables::ActionCardData& card) {
  if (card.isPassiveCard()) return false;
  if (!player.isGame()) return true;
  if (!FollowsTutorial(player, card.id)) return false;
  const auto timing =
      player.IsBattleWithMonster ? rules::CardUsingTiming::MonsterAttack : rules::TurnTimingOf(*player.player);
  return player.player->cardHand.CheckOwnCardUsable(timing, card);
}

}  // namespace orvane::match
