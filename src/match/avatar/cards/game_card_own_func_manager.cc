/*
 * Plays back, one by one, the effects that cards had while held in a hand. RunProcessor starts a
 * routine over the results; ActorOf drops those that are incomplete or whose player is not found,
 * and ShowHeldCardAct sends the rest to the presenter for their function type. Some presenters are
 * routines that hold up the next act, others are plain calls that return at once.
 */
#include "match/avatar/cards/game_card_own_func_manager.h"

#include "client/toolbox/timed_calls.h"
#include "core/parse.h"
#include "match/avatar/cards/card_steps.h"
#include "match/avatar/game_player.h"
#include "match/avatar/skills/presenters.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/card_use_data.h"

namespace orvane::match {
namespace {

using Kind = rules::CardOwnFuncType;

// A missing player, a missing result or a change of 0 coins skips the effect as well as the coins.
// The arguments are taken by value, so the routine keeps them while it waits.
Routine ShowTollShare(GamePlayer* player, rules::BehaviourResultPtr share, std::string effect) {
  if (!player || !share || share->addCoin == 0) co_return;
  co_await show::Effect(*player, effect);
  co_await show::Coins(*player, share->addCoin);
}

Routine ShowToll(GamePlayer& owner, const rules::CardOwnFuncApplyArg_PirateToll& toll) {
  std::vector<std::string> effects;
  ParseStringToPrimitiveValues(toll.playerCardData->tableData->secondEffectPrefab, effects);
  // Both entries are read below, so a card that lists fewer than two effects gets two empty names.
  // Even a single valid name is dropped then.
  if (effects.size() < 2) effects = {"", ""};
  co_await show::Shot(owner, CameraActionType::RevertFast);

  std::vector<Routine> shares;
  shares.push_back(ShowTollShare(&owner, toll.ownerTakeCoinBR, effects[0]));
  shares.push_back(ShowTollShare(owner.GetEnemyPlayer(), toll.enemyLoseCoinBR, effects[1]));
  // Both shares run side by side, and the act lasts until the longer one is over.
  co_await Together(std::move(shares));
}

void ShowSuit(GamePlayer& owner, const rules::CardOwnFuncApplyArg_HeroSuit& suit) {
  if (owner.PlayerInfo2D && owner.PlayerInfo2D->buffUi)
    owner.PlayerInfo2D->buffUi->ModifyStackValueForForCard(suit.playerCardData);
}

// The camera turns back after the prize has been shown. Its callback is empty, so the next act
// does not wait for it.
Routine ShowTraining(GamePlayer& owner, const rules::CardOwnFuncApplyArg_PrisonTraining_LevelUp& training) {
  co_await GrantPrize(owner, training.rewardID, rules::RewardSituation::Skill);
  owner.game->gameCamera->CameraEvent(&owner, CameraActionType::RevertFast, GameType::Play, {});
}

// The blocks belong to the player named in the result, not to the card's owner, and nothing is
// shown if that player is not found.
void ShowBlockade(GamePlayer& owner, const rules::CardOwnFuncApplyArg_PrisonTraining_Teleport& escape) {
  if (GamePlayer* jailer = owner.game->FindGamePlayer(escape.blockBaseTargetPlayer))
    jailer->ProcessActivateBlockBase(escape.unblessedBlocks);
}

Routine ShowEnvy(GamePlayer& owner, const rules::CardOwnFuncApplyArg_Envy& envy) {
  owner.game->gameCamera->FollowCamera(&owner);
  co_await show::Ap(owner, envy.addAp);
}

/// The act as its function type names it. An act whose details are of another kind shows nothing.
Routine ShowHeldCardAct(GamePlayer& owner, Kind kind, const rules::CardOwnFuncApplyArg& act) {
  switch (kind) {
    case Kind::PirateToll: return Present(owner, act, ShowToll);
    case Kind::HeroSuit: return Present(owner, act, ShowSuit);
    case Kind::PrisonTraining_LevelUp: return Present(owner, act, ShowTraining);
    case Kind::PrisonTraining_Teleport: return Present(owner, act, ShowBlockade);
    case Kind::Envy: return Present(owner, act, ShowEnvy);
    case Kind::None: break;
  }
  // An empty routine, which the caller can await like the others.
  return {};
}

/// Whose act it is, or null for one that shows nothing.
GamePlayer* ActorOf(OrvaneGame& game, const rules::CardOwnFuncApplyResultPtr& result) {
  // The presenters read the card and its table row without checks of their own, so a result that
  // lacks either has to stop here.
  if (!result || !result->cardOwnFunc || !result->applyArg || !result->applyArg->playerCardData) return nullptr;
  const tables::ActionCardData* card = result->applyArg->playerCardData->tableData;
  if (!card || card->action == tables::CardAction::Nothing) return nullptr;
  return game.FindGamePlayer(result->ownerNumber);
}

// Takes the list by value: the routine outlives the call that started it, and the presenters keep
// references into these results across their waits.
Routine ShowHeldCardActs(OrvaneGame& game, rules::CardOwnFuncApplyResultList results) {
  for (const rules::CardOwnFuncApplyResultPtr& result : results) {
    // The result and its details are held while the act is shown.
    if (GamePlayer* owner = ActorOf(game, result))
      co_await ShowHeldCardAct(*owner, result->funcType, *result->applyArg);
  }
}

}  // namespace

void GameCardOwnFuncManager::RunProcessor(const rules::CardOwnFuncApplyResultList& applyResults, Action onEnd) const {
  CallFuncAfter(m_game, ShowHeldCardActs(*m_game, applyResults), std::move(onEnd));
}

}  // namespace orvane::match
