#include "match/avatar/cards/game_card_own_func_manager.h"

#include "client/toolbox/timed_calls.h"
#include "core/parse.h"
#include "match/avatar/cards/card_steps.h"
#include "match/avatar/game_player.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/card_use_data.h"

namespace orvane::match {
namespace {

Routine ShowTollShare(GamePlayer& player, rules::BehaviourResultPtr share, std::string effect) {
  if (!share || share->addCoin == 0) co_return;
  co_await show::Effect(player, effect);
  co_await show::Coins(player, share->addCoin);
}

Routine ShowToll(GamePlayer& owner, const rules::CardOwnFuncApplyArg_PirateToll& toll) {
  std::vector<std::string> effects;
  ParseStringToPrimitiveValues(toll.playerCardData->tableData->secondEffectPrefab, effects);
  if (effects.size() < 2) effects = {"", ""};
  co_await show::Shot(owner, CameraActionType::RevertFast);

  std::vector<Routine> shares;
  shares.push_back(ShowTollShare(owner, toll.ownerTakeCoinBR, effects[0]));
  shares.push_back(ShowTollShare(*owner.GetEnemyPlayer(), toll.enemyLoseCoinBR, effects[1]));
  co_await Together(std::move(shares));
}

Routine ShowHeldCardAct(GamePlayer& owner, rules::CardOwnFuncApplyArgPtr act) {
  using rules::As;
  OrvaneGame& game = *owner.game;
  if (const auto toll = As<rules::CardOwnFuncApplyArg_PirateToll>(act)) {
    co_await ShowToll(owner, *toll);
  } else if (As<rules::CardOwnFuncApplyArg_HeroSuit>(act)) {
    owner.PlayerInfo2D->buffUi->ModifyStackValueForForCard(act->playerCardData);
  } else if (const auto training = As<rules::CardOwnFuncApplyArg_PrisonTraining_LevelUp>(act)) {
    co_await GrantPrize(owner, training->rewardID, rules::RewardSituation::Skill);
    game.gameCamera->CameraEvent(&owner, CameraActionType::RevertFast, GameType::Play, {});
  } else if (const auto escape = As<rules::CardOwnFuncApplyArg_PrisonTraining_Teleport>(act)) {
    if (GamePlayer* jailer = game.FindGamePlayer(escape->blockBaseTargetPlayer))
      jailer->ProcessActivateBlockBase(escape->unblessedBlocks);
  } else if (const auto envy = As<rules::CardOwnFuncApplyArg_Envy>(act)) {
    game.gameCamera->FollowCamera(&owner);
    co_await show::Ap(owner, envy->addAp);
  }
}

Routine ShowHeldCardActs(OrvaneGame& game, rules::CardOwnFuncApplyResultList results) {
  for (const rules::CardOwnFuncApplyResultPtr& result : results) {
    co_await ShowHeldCardAct(*game.FindGamePlayer(result->ownerNumber), result->applyArg);
  }
}

}  // namespace

void GameCardOwnFuncManager::RunProcessor(const rules::CardOwnFuncApplyResultList& applyResults, Action onEnd) const {
  CallFuncAfter(m_game, ShowHeldCardActs(*m_game, applyResults), std::move(onEnd));
}

}  // namespace orvane::match
