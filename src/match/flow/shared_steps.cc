/*
 * Small steps that the turn's routines share: finding a block or a card's owner, playing cards,
 * leaving prison, showing status effects. Work that reports its end through a callback is wrapped
 * in Completion, so a routine can wait for it and the steps follow one another. The Routine steps
 * end at once on a null or empty input, so callers can hand on the optional parts of a response
 * without testing them.
 */
#include "match/flow/shared_steps.h"

#include "client/assets/client_tables.h"
#include "match/avatar/cards/game_card_own_func_manager.h"
#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"
#include "match/scene/hero_missions.h"
#include "match/scene/orvane_game.h"
#include "rules/events/card_use_data.h"
#include "rules/events/move_results.h"
#include "rules/events/status_effect_result.h"

namespace orvane::match {

GameBlock* BlockUnder(const GamePlayer* seat) { return seat->game->mapLoader->FindBlock(seat->player->BlockNumber); }

Wait PlayCardEffect(GamePlayer* on, const rules::CardUseDataPtr& use) {
  return show::Effect(*on, use->tableData()->firstEffectPrefab);
}

// Folds every reason for not going on into a null return: no use, no table row, an action outside
// the list, or an owner who is missing or dead. The caller needs a single test.
GamePlayer* LivingUserOf(OrvaneGame* game, const rules::CardUseDataPtr& use,
                         std::initializer_list<tables::CardAction> actions) {
  if (!use || !use->tableData() || std::ranges::count(actions, use->tableData()->action) == 0) return nullptr;
  GamePlayer* owner = game->FindGamePlayer(use->usedCardOwnerNumber);
  return owner && owner->isAliveInGame ? owner : nullptr;
}

// The owner's number must belong to a player in the game. The use is taken by value, so the
// coroutine's frame keeps it alive across the wait.
Routine PlayCardByItself(OrvaneGame* game, rules::CardUseDataPtr use, AutoUseCardSituation situation) {
  if (!use) co_return;
  GamePlayer* owner = game->FindGamePlayer(use->usedCardOwnerNumber);
  co_await Completion([&](Action done) { owner->UsePlayerCard(use, situation, done); });
}

Routine FollowAndPlayCard(OrvaneGame* game, rules::CardUseDataPtr use, AutoUseCardSituation situation) {
  if (!use) co_return;
  game->gameCamera->FollowCamera(game->FindGamePlayer(use->usedCardOwnerNumber));
  co_await PlayCardByItself(game, use, situation);
}

Routine RunCardOwnFuncs(OrvaneGame* game, rules::CardOwnFuncApplyResultList results) {
  if (results.empty()) co_return;
  co_await Completion([&](Action done) { game->cardOwnFuncManager->RunProcessor(results, done); });
}

bool IsKeyCardUse(const rules::EscapePrisonDataPtr& escape) {
  const tables::ActionCardData* card =
      escape && escape->escapeCardUseData ? escape->escapeCardUseData->tableData() : nullptr;
  return card &&
         (card->action == tables::CardAction::ExitPrison || card->action == tables::CardAction::PrisonerDestroy);
}

Routine EscapeByKeyCard(GamePlayer* prisoner, rules::EscapePrisonDataPtr escape,
                        rules::StatusEffectResultPtr endedEffects) {
  if (!IsKeyCardUse(escape)) co_return;
  OrvaneGame* game = prisoner->game.Get();
  const rules::CardUseDataPtr key = escape->escapeCardUseData;
  co_await PlayCardByItself(game, key, AutoUseCardSituation::Key);
  // The gate opens only while the two sides differ: the avatar is still shown in prison, but the
  // rules already have the player out. If the avatar is out too, the escape is not shown a second
  // time.
  if (!key->isUseSuccess() || !escape->isEscaped() || !prisoner->IsInPrison() || prisoner->player->IsInPrison())
    co_return;

  if (const auto breakOut = rules::As<rules::CardUseDataSpecialArg_PrisonerDestroy>(key->specialArg)) {
    prisoner->GetEnemyPlayer()->ProcessActivateBlockBase(breakOut->unblessedBlocks);
    game->ModifyStatusEffectFXAndUI(breakOut->enemySEResult);
  }
  const GameBlock* gate = BlockUnder(prisoner);
  co_await Completion([&](Action done) { prisoner->EffectEscapePrison(gate, endedEffects, done); });
}

bool HasChanges(const rules::StatusEffectResultPtr& result) { return result && result->HasAnyProcessStatusEffect(); }

Routine ShowStatusEffects(GamePlayer* on, rules::StatusEffectResultPtr result) {
  if (!result) co_return;
  // The loop runs over a copy, so the result's own list may change during a wait without upsetting
  // the iteration.
  for (const rules::ProcessStatusEffectPtr& change : rules::ProcessStatusEffectList(result->processStatusEffectList)) {
    co_await Completion([&](Action done) { on->ModifyStatusEffectFX(change, done); });
  }
}

void CountDeed(const GamePlayer* doer, HeroCheckCode code, HeroCheckTiming timing, uint32_t id) {
  // Null is accepted because a lookup of the doer may find nobody, as with the owner of an
  // installed object.
  if (!doer || !doer->isLocalPlayer) return;
  CountHeroMission(Tables().questinfoTable().CheckHeroQuest({doer->characterID(), code, /*me=*/true, timing, id}));
}

}  // namespace orvane::match
