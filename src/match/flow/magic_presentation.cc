/*
 * Plays the outcome of a magic card on the board and HUD. ProcessMagicBookEffect checks the
 * outcome, does the bookkeeping of the cast and starts CastMagic, which picks the Show for the
 * kind of outcome and waits for it. After that the arrivals caused by the magic are put in the
 * state queue, and then onEnd runs. Casting holds what the Show routines share, and they suspend
 * at each Completion until its done is called.
 */
#include "client/assets/client_tables.h"
#include "client/toolbox/timed_calls.h"
#include "core/action_check_list.h"
#include "match/avatar/game_player.h"
#include "match/flow/event_processor_util.h"
#include "match/flow/game_state_manager.h"
#include "match/flow/shared_steps.h"
#include "match/hud/cards/in_game_peek_card_ui.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"
#include "rules/events/magic_args.h"
#include "rules/events/skill_result.h"

namespace orvane::match {

namespace {

using tables::MagicType;

constexpr float kMagicGainSeconds = 0.7f;
constexpr float kChaosBurnSeconds = 1;
constexpr int kChaosShot = 1;

/// One magic on screen. Each kind of outcome has its own `Show`.
struct Casting {
  Routine Show(std::shared_ptr<rules::MagicSpecialArg_Teleport> teleport) const {
    // Without a result, or with block number 0 as the destination, nobody moves and the routine
    // ends at once.
    if (!teleport->teleportResult || teleport->teleportResult->destBlockNum == 0) co_return;
    co_await Completion([&](Action done) {
      // The two moves take the same effects and exactly one of them gets done, so the routine is
      // resumed by the move that was started.
      if (magic.magic == MagicType::Blink)
        return target->MoveToBlockForceWithBlink(teleport->teleportResult, moveEffects(), done);
      target->MoveToBlockForceWithTeleport(teleport->teleportResult, moveEffects(), done);
    });
  }

  /// A side without a teleport is in prison, and stays there.
  Routine Show(std::shared_ptr<rules::MagicSpecialArg_StartingPoint> homeward) const {
    // Both moves are put in the list before it runs. The list is a local of the suspended routine,
    // so it stays alive until the moves have reported back.
    ParallelActionCheckList both(game);
    both.AddAction(
        [&](Action done) { caster->MoveToBlockForceWithTeleport(homeward->myTeleportResult, moveEffects(), done); });
    both.AddAction(
        [&](Action done) { target->MoveToBlockForceWithTeleport(homeward->enemyTeleportResult, moveEffects(), done); });
    co_await Completion([&](Action done) { both.Run(done); });
  }

  // The effect plays to its end before the prize is granted.
  Routine Show(std::shared_ptr<rules::MagicSpecialArg_Realization> realization) const {
    co_await Completion([&](Action done) { target->characterEffectInfo.PlayOnce(magic.inPrefabFile, done); });
    co_await GrantPrize(*target, realization->rewardID, rules::RewardSituation::MagicCard);
  }

  // The hit comes first, then the loss of a card if the meteor took one.
  Routine Show(std::shared_ptr<rules::MagicSpecialArg_Meteor> meteor) const {
    co_await Strike(meteor->behaviourResult);
    if (!meteor->removedCardData) co_return;
    const rules::PlayerCardDataList burnt{meteor->removedCardData};
    // The burning card is shown in the peek panel only for a player other than the local one.
    // LoseCards follows in both cases.
    if (!target->isLocalPlayer)
      co_await Completion([&](Action done) { show::PeekPanel(*game).ShowBurnAnimation(show::RowsOf(burnt), done); });
    co_await LoseCards(*target, burnt, RemoveCardReason::ByCreamtionMagic);
  }

  Routine Show(std::shared_ptr<rules::MagicSpecialArg_DamageAndStatusEffect> damage) const {
    co_await Strike(damage->behaviourResult);
    // The status effect appears only after the strike has been played out.
    game->ModifyStatusEffectFXAndUI(damage->seResult);
  }

  // Hands back Strike's routine without being a coroutine itself. That is possible because Strike
  // takes the result by value and does not depend on this parameter.
  Routine Show(std::shared_ptr<rules::MagicSpecialArg_Damage> damage) const { return Strike(damage->behaviourResult); }

  Routine Show(std::shared_ptr<rules::MagicSpecialArg_AddCoin> gain) const {
    // A missing result or a gain of zero or less shows nothing, so this kind of outcome never
    // takes coins away.
    if (!gain->behaviourResult || gain->behaviourResult->addCoin <= 0) co_return;
    co_await Completion(
        [&](Action done) { target->AddCoin(gain->behaviourResult->addCoin, true, kMagicGainSeconds, done); });
  }

  Routine Show(std::shared_ptr<rules::MagicSpecialArg_AddAP> gain) const {
    if (!gain->behaviourResult || gain->behaviourResult->addAP <= 0) co_return;
    co_await Completion(
        [&](Action done) { target->AddAp(gain->behaviourResult->addAP, true, kMagicGainSeconds, done); });
  }

  // The effect is awaited first; then the status, the block base and the removed block objects are
  // updated without waiting. The healing comes last and is awaited, if there is a result for it.
  Routine Show(std::shared_ptr<rules::MagicSpecialArg_Blessing> blessing) const {
    co_await show::Effect(*target, magic.inPrefabFile);
    game->ModifyStatusEffectFXAndUI(blessing->seResult);
    if (blessing->blockBaseResult) target->ProcessBlockBase(blessing->blockBaseResult);
    game->ProcessRemoveBlockStuffs(blessing->bsRemoveResult, /*isSkipDestroyEffect=*/true);
    if (!blessing->behaviourResult) co_return;
    co_await Completion(
        [&](Action done) { target->AddHPWithBehaviourResult(blessing->behaviourResult, /*applyQuest=*/false, done); });
  }

  Routine Show(std::shared_ptr<rules::MagicSpecialArg_Chaos> chaos) const {
    // The camera move is not awaited, so the cards start while it is under way.
    game->gameCamera->AnimCameraEvent(target, kChaosShot, GameType::Play);
    // Another player's lost cards are shown in the peek panel and then burnt at the head display.
    // For the local player, or with no cards lost, both animations are skipped.
    if (!chaos->removeCards.empty() && !target->isLocalPlayer) {
      const tables::ActionCardData* blank = Tables().actionCardDataTable().defaultCardData;
      co_await Completion([&](Action done) {
        show::PeekPanel(*game).ShowIncompleteMoveAnimation(show::RowsOf(chaos->removeCards), blank, done);
      });
      co_await Completion([&](Action done) { target->PlayerInfo3D->ShowBurnCard(kChaosBurnSeconds, done); });
    }
    // The old cards leave before the new ones come in. Both steps run for the local player too.
    co_await LoseCards(*target, chaos->removeCards, RemoveCardReason::ByCreamtionMagic);
    co_await GainCards(*target, chaos->addCards, CardAddStatus::NormalAddSameTime, /*isUsable=*/false);
  }

  Routine Show(std::shared_ptr<rules::MagicSpecialArg_Balance> balance) const {
    // The caster's changes are played to the end before the target's begin.
    co_await Rebalance(caster, balance->casterAddHP, balance->casterResultHP, balance->casterAddAP,
                       balance->casterAddCoin);
    co_await Rebalance(target, balance->targetAddHP, balance->targetResultHP, balance->targetAddAP,
                       balance->targetAddCoin);
  }

  Routine Show(std::shared_ptr<rules::MagicSpecialArg_Mastery> mastery) const {
    if (!mastery->levelUpResult) co_return;
    ShowLevelChange(mastery->levelUpResult->levelModifyResult, game);
    game->ProcessQuestForModifySkillLevel(caster);
    // Slots count from 1, so the last one is included. A slot with points above zero shows a rise,
    // below zero a fall, and at zero nothing.
    for (uint32_t slot = 1; slot <= rules::kSkillSlotCount; ++slot) {
      const int points = mastery->levelUpResult->GetSkillLevelModifyPoints(slot);
      if (points > 0) game->gameUi->LevelUp(caster, slot);
      if (points < 0) game->gameUi->LevelDown(caster, slot);
    }
    // Refreshed once, after all slots have been handled.
    caster->PlayerInfo2D->skillUi->Refresh();
  }

  /// Shows the outcome as the first of these kinds that it is.
  template <class Kind, class... Others>
  Routine ShowAs(const rules::MagicSpecialArgPtr& outcome) const {
    // The kinds are tried in the order they are listed, so the order matters for an outcome that
    // fits more than one.
    if (auto matched = rules::As<Kind>(outcome)) return Show(std::move(matched));
    if constexpr (sizeof...(Others) > 0) return ShowAs<Others...>(outcome);
    // Reached when none of the kinds fits. Nothing is shown, but CastMagic still goes on to queue
    // the arrivals.
    return {};
  }

  // Three steps, each waiting for the one before: the incoming effect, the outgoing effect, then
  // the hit itself, which is recorded as a death by magic if it kills.
  Routine Strike(rules::BehaviourResultPtr damage) const {
    co_await Completion([&](Action done) {
      target->characterEffectInfo.PlayOnceWithEventTime(magic.inPrefabFile, /*worldPos=*/true, done, nullptr);
    });
    co_await show::Effect(*target, magic.outPrefabFile);
    co_await Completion([&](Action done) { HitWithoutAttacker(target, damage, protocol::DeadType::Magic, {}, done); });
  }

  // Plays health, action points and coins one after another and skips a change of zero. Negative
  // amounts are played too: with addHP -3, addAP 0 and addCoin 5, the loss of health is awaited,
  // action points are passed over and the coins follow. It is static because the seat may be the
  // caster or the target.
  static Routine Rebalance(GamePlayer* seat, int addHP, int resultHP, int addAP, int addCoin) {
    if (addHP != 0) co_await Completion([&](Action done) { seat->ModifyHP(addHP, resultHP, true, 0, done); });
    if (addAP != 0) co_await Completion([&](Action done) { seat->AddAp(addAP, true, 0, done); });
    if (addCoin != 0) co_await Completion([&](Action done) { seat->AddCoin(addCoin, true, 0, done); });
  }

  MoveEffects moveEffects() const { return {magic.inPrefabFile, magic.outPrefabFile}; }

  // These four are filled by position in ProcessMagicBookEffect, so their order must match the
  // braces there.
  OrvaneGame* game;
  // Held by reference, so the record must outlive the whole cast; copying a Casting does not copy
  // it.
  const tables::MagicData& magic;
  GamePlayer* caster;
  GamePlayer* target;
};

// Both parameters are taken by value, so the coroutine's frame owns them. The Show routines work
// on this Casting across their suspensions and would be left with a dead object if it were a
// reference to the caller's temporary.
Routine CastMagic(Casting casting, rules::MagicSpecialArgPtr outcome) {
  using namespace rules;
  co_await casting.ShowAs<MagicSpecialArg_Teleport, MagicSpecialArg_StartingPoint, MagicSpecialArg_Realization,
                          MagicSpecialArg_Meteor, MagicSpecialArg_DamageAndStatusEffect, MagicSpecialArg_Damage,
                          MagicSpecialArg_AddCoin, MagicSpecialArg_AddAP, MagicSpecialArg_Blessing,
                          MagicSpecialArg_Chaos, MagicSpecialArg_Balance, MagicSpecialArg_Mastery>(outcome);
  // Queued after the show but before onEnd, so whoever continues the turn from onEnd finds the
  // arrivals waiting. This also happens when a Show ended early.
  casting.game->gameStateManager->GetQueue().Enqueue(ArrivalsAfterMagic(outcome));
}

}  // namespace

// Wherever it stops early it calls onEnd directly, because the caller's flow goes on from there.
// The null check has to come first, as the lines below read the outcome's fields.
void ProcessMagicBookEffect(const rules::MagicSpecialArgPtr& specialArg, OrvaneGame* game, Action onEnd) {
  if (!specialArg || rules::As<rules::MagicSpecialArg_Empty>(specialArg)) return onEnd();
  GamePlayer* caster = game->FindGamePlayer(specialArg->magicUserNumber);
  GamePlayer* target = game->FindGamePlayer(specialArg->targetPlayerNumber);
  if (!caster || !target) return onEnd();

  const tables::MagicData& magic = *specialArg->magicData;
  // Applies to any kind of outcome that is also a MagicSpecialArg_BehaviourResult, before its own
  // Show is chosen.
  if (const auto acted = rules::As<rules::MagicSpecialArg_BehaviourResult>(specialArg))
    game->CheckAndAddHeroQuestSkill(acted->behaviourResult);
  game->AddTrackerElementProcessing(ProcessType::Magic, target, "StartMagic:" + EnumName(magic.magic));
  game->gameUi->OnPlayerObtainMagicBook(caster, &magic);
  caster->ResetCurrentBlock();
  CountDeed(caster, HeroCheckCode::Magic, HeroCheckTiming::OnUseMagic, magic.id);
  // The bookkeeping above is done by the time the routine is handed over, and onEnd is passed
  // along to follow it.
  CallFuncAfter(game, CastMagic({game, magic, caster, target}, specialArg), std::move(onEnd));
}

}  // namespace orvane::match
