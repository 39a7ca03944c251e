/*
 * Shows a battle with a monster whose result is already in the MonsterBattle data. FightMonster
 * awaits the steps in turn: the UI event, the winning blow, the monster's reaction, then skills
 * and prize, and finally a card that may lead on to another block. The monster receives the
 * player's loss as a callback, so it chooses the moment of its strike. All steps read the same
 * battle object, and onAttackEnd runs when the last of them is over.
 */
#include "client/account/client_data.h"
#include "client/toolbox/timed_calls.h"
#include "match/avatar/cards/card_steps.h"
#include "match/avatar/game_player.h"
#include "match/avatar/skills/skill_job_manager.h"
#include "match/board/game_block.h"
#include "match/board/game_block_monster.h"
#include "match/flow/game_state_manager.h"
#include "match/hud/game_player_ui_event.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_ui.h"
#include "match/hud/inform/game_history_ui.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/block_effect_args.h"
#include "rules/events/card_use_data.h"

namespace orvane::match {
namespace {

constexpr float kBeforeHuntSeconds = 0.5f;
constexpr float kHuntBonusShowTime = 0.5f;

// A reversed heal counts as a change too, even if changedHP is 0 or below.
bool ChangesHP(const rules::SkillResult& result) {
  return result.totalCalcData.changedHP > 0 || result.FindAppliedSkillInfo([](const rules::AppliedSkill& skill) {
    return skill.appliedState == rules::AppliedStateType::ReverseHeal;
  });
}

}  // namespace

void GamePlayer::AttackMonster(MonsterBattle monsterSpecialArg, Action onAttackEnd) {
  // Cleared before the null check, so the mark goes away even when there is no battle to show.
  IsBattleWithMonster = false;
  if (!monsterSpecialArg) return onAttackEnd();
  if (monsterSpecialArg->isMonsterBattleWin)
    ResultDetailData(ResultBattleInfo::DataType::MonsterKill, static_cast<int>(monsterSpecialArg->monsterInfo->level));
  CallFuncAfter(this, FightMonster(std::move(monsterSpecialArg)), std::move(onAttackEnd));
}

Routine GamePlayer::FightMonster(MonsterBattle battle) {
  // Settled before the first wait, so nothing that is shown in between can alter it. It also
  // guarantees the card and table data that ProcessUseCardAfterAttackMonster reads without a
  // check.
  const bool mayHuntOn =
      player->IsAlive() && battle->cardDataAfterAttackMonster && battle->cardDataAfterAttackMonster->tableData;
  co_await Completion(
      [&](Action done) { uiEvent->UIEventAttackToMonster(battle->diceNumber, battle->isMonsterBattleWin, done); });
  // A win by skill needs no fight: it skips this pause and, in MonsterHuntingSuccess, the attack
  // motion.
  if (battle->monsterBattleStatus != rules::MonsterBattleStatus::AlwaysWinWithSkill)
    co_await Seconds(kBeforeHuntSeconds);
  game->gameUi->ViewUi->gameHistoryUi->AttackMonster(this, battle->isMonsterBattleWin);
  if (battle->isMonsterBattleWin) co_await MonsterHuntingSuccess(battle);

  // The block may be unknown or may carry something other than a monster. In both cases monster is
  // null; a loss then goes to the branch below, and a win shows no reaction.
  const GameBlock* nest = FindBlock(battle->monsterBlockInfo->firstBlockNum());
  if (const Ref<GameBlockMonster> monster = nest ? nest->decoBlock.As<GameBlockMonster>() : nullptr) {
    // The sounds are copied into the callback, so it does not depend on the monster when it is
    // run.
    const Callback<void(Action)> strike{
        this, [=, this, sounds = monster->soundInfo](Action done) { LoseFromMonster(battle, sounds, done); }};
    co_await Completion([&](Action done) { monster->HitByPlayer(this, battle.get(), strike, done); });
  } else if (!battle->isMonsterBattleWin) {
    // The damage is real even if there is no monster to deal it.
    co_await Completion([&](Action done) { LoseFromMonster(battle, {}, done); });
  }

  co_await EndAttackMonster(battle);
  if (mayHuntOn) co_await ProcessUseCardAfterAttackMonster(battle->cardDataAfterAttackMonster);
}

Routine GamePlayer::MonsterHuntingSuccess(MonsterBattle battle) {
  if (battle->monsterBattleStatus != rules::MonsterBattleStatus::AlwaysWinWithSkill) {
    // The monster falls with the blow, not after the motion.
    co_await Completion([this](Action done) {
      constexpr auto kBlow = CharacterAnimEvent::EffectType::OnAttack;
      // The motion gets done as well, as its end callback. The blow normally comes first, and the
      // end of the motion covers one that raises no OnAttack event.
      const AnimEventAction onEvent{this, [done](auto type, int, bool, const MotionInfo&) {
                                      if (type == kBlow) done();
                                    }};
      PlayMotion(CharacterType == CareerDataType::FireFox ? MotionType::Special_2 : MotionType::Attack, done, onEvent);
    });
  }
  game->CheckAndShowTutorialTip(tables::TutorialTable::OutputTiming::DefeatMonster);
  // Only the local player's hunt counts towards the quests kept on this client.
  if (!isLocalPlayer) co_return;
  ClientData::Instance().ingameQuestListData.AddQuestItemCount(InGameQuestListData::QuestType::QUEST_MONSTER_HUNT,
                                                               battle->monsterInfo->id, 1);
}

void GamePlayer::LoseFromMonster(const MonsterBattle& battle, const CharacterSoundInfo& monsterSounds,
                                 Action onHitProcessEnd) {
  // Written before the hit, so the log already names the monster if the hit turns out to be
  // deadly.
  ClientData::Instance().deathLog.blockId = battle->monsterInfo->id;
  game->ModifyStatusEffectFXAndUI(battle->failedSEResult);
  const rules::BehaviourResultPtr& hit = battle->playerHitBR;
  // A loss need not hurt. Without a hit entry for this player only the status effects above are
  // shown, and the end is reported at once so that the monster's step can finish.
  if (!hit || !hit->skillResult || !hit->skillResult->FindLatestHitInfo(PlayerNumber())) return onHitProcessEnd();
  HitByFromNonPlayer(hit, GamePlayerAttackSoundArg::Create(monsterSounds), std::move(onHitProcessEnd),
                     protocol::DeadType::HuntFail);
}

// Skills and prize need both a win and a result for it.
Routine GamePlayer::EndAttackMonster(MonsterBattle battle) {
  ShowTurnEffect(false);
  if (!battle->isMonsterBattleWin || !battle->playerAfterSuccessedBR) co_return;
  if (battle->playerAfterSuccessedBR->HasAppliedSkills()) co_await ShowHuntingSkills(battle->playerAfterSuccessedBR);
  // Checked after the skills have been shown: a player who is dead by then asks for no prize.
  if (!player->IsAlive()) co_return;
  // An ID of 0 tells the prize request that no card was used.
  const uint32_t useCardID = battle->cardUseData ? battle->cardUseData->usedCardID() : 0;
  co_await Completion([&](Action done) {
    RequestPrize(battle->monsterInfo->rewardId, useCardID, rules::RewardSituation::MonsterBattleWin, done);
  });
  PlayerInfo2D->RefreshInfo(true);
}

Routine GamePlayer::ShowHuntingSkills(rules::BehaviourResultPtr result) {
  // A cut-in that is still running is stopped before AP or HP is shown.
  const auto stopCutIn = [this] {
    if (game->IngameCutIn) OnCameraEventCutIn(CutInType::Stop);
  };
  for (const rules::AppliedSkillPtr& skill : result->skillResult->appliedSkillInfoList) {
    // No blow is struck here, so the trophy that would come with one is handed over at once.
    for (const SkillMoment moment : {SkillMoment::OnUseSkill, SkillMoment::PostHit}) {
      co_await Completion(
          [&](Action done) { game->skillJobManager->ProcessSkillJob(moment, this, skill->jobArgument, done); });
    }
  }
  // Only a gain is shown: a changedAP of 2 gives a popup of 2, while 0 or a loss skips the whole
  // block.
  if (const int addAp = result->skillResult->totalCalcData.changedAP; addAp > 0) {
    stopCutIn();
    PlayerInfo3D->ShowAddAP(addAp, kHuntBonusShowTime, nullptr);
    // If a cut-in is running when the motion reaches OnUseSkill, the amount is kept in
    // OnCutInEndAddAp.
    const AnimEventAction onEvent{this, [=, this](auto type, int, bool, const MotionInfo&) {
                                    if (type == CharacterAnimEvent::EffectType::OnUseSkill && game->IngameCutIn)
                                      OnCutInEndAddAp = addAp;
                                  }};
    co_await Completion([&](Action done) { PlayMotion(MotionType::Skill_MonsterHunt_Buff_1, done, onEvent); });
  }
  if (!ChangesHP(*result->skillResult)) co_return;
  stopCutIn();
  co_await Completion([&](Action done) { AddHPWithBehaviourResult(result, true, done); });
}

Routine GamePlayer::ProcessUseCardAfterAttackMonster(rules::PlayerCardDataPtr card) {
  // This changes the rules' state outside a request; every client does so at this same point.
  const rules::CardUseDataPtr use =
      player->cardHand.UsePlayerCard(*card->tableData, rules::CardUsingTiming::PassiveAutoUse);
  // The hand gives null when the card could not be used, and there is nothing to show.
  if (!use) co_return;
  co_await Completion([&](Action done) { UsePlayerCard(use, AutoUseCardSituation::AfterMonsterAttack, done); });
  // Any other card is finished once its use has been shown; only a successful HunterChainHunt
  // moves the player.
  if (!use->isUseSuccess() || card->tableData->action != tables::CardAction::HunterChainHunt) co_return;
  const Reply<bool> hasMoved;
  ProcessTeleportFromCard(card->tableData, true, hasMoved);
  // The teleport answers through the reply, and false means that the player stayed put, so no new
  // turn state follows.
  co_await hasMoved;
  if (!*hasMoved) co_return;
  // The move is reported like the end of an ordinary one, with an option that tells where it came
  // from. The state is only queued here, not awaited, so this battle can end first.
  game->gameStateManager->GetQueue().Enqueue(
      GameStateType::PlayerTurnMoveDone,
      GameStateParamObject_MoveDone{.targetPlayerNumber = PlayerNumber(),
                                    .prevStateOption = rules::PrevStateOption::MonsterAlwaysWinFromCard});
}

}  // namespace orvane::match
