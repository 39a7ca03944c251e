/*
 * Plays out a player's arrival on a block from the results in m_response, then picks the next
 * state. RunProcess awaits ProcessArrival, which shows skills, objects on the block, forts, a
 * homecoming, the block's camera shot and, if there are monster dice numbers, the prelude to that
 * battle. A death cuts this short. The flag m_isStateEventFromQueue links the two:
 * ProcessHomecoming sets it when a fort skill moves somebody, and RunProcess then takes the queued
 * state instead of the block's effect.
 */
#include "match/avatar/combat/game_player_motion_helper.h"
#include "match/avatar/forts/base_skill_processor.h"
#include "match/avatar/game_player.h"
#include "match/board/block_decorations.h"
#include "match/board/map_loader.h"
#include "match/flow/shared_steps.h"
#include "match/flow/turn/turn_processors.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"
#include "rules/effects/blockstuff/block_stuff_element.h"
#include "rules/engine/game_data.h"
#include "rules/events/block_results.h"
#include "rules/events/skill_result.h"

namespace orvane::match {

namespace {

using TipTiming = tables::TutorialTable::OutputTiming;

constexpr float kPauseBeforeHuntingSkill = 1;

CameraActionType ShotOfBlock(tables::BlockType kind) {
  using enum tables::BlockType;
  switch (kind) {
    case Basic: return CameraActionType::BlockNormal;
    case BaseCamp: return CameraActionType::BlockBase;
    case Attack: return CameraActionType::BlockAttack;
    case AddHP: return CameraActionType::BlockHP;
    case MagicCircle: return CameraActionType::BlockMagicBook;
    case ItemBox: return CameraActionType::BlockItem;
    case MonsterNest: return CameraActionType::BlockMonster;
    case Trap: return CameraActionType::BlockTrap;
    case Dealer: return CameraActionType::BlockShop;
    default: return CameraActionType::BlockEffect;
  }
}

std::optional<TipTiming> TipOfBlock(const tables::BlockProperty& property) {
  using enum tables::BlockType;
  switch (property.block) {
    case Portal: return TipTiming::BlockPortal;
    case Attack: return TipTiming::BlockAttack;
    case AddHP: return TipTiming::BlockAddHP;
    case MagicCircle: return TipTiming::BlockMagic;
    // The type alone does not settle this one: an ItemBox of level 2 gives the BlockItemBox tip,
    // one of level 1 gives BlockGold.
    case ItemBox: return property.level > 1 ? TipTiming::BlockItemBox : TipTiming::BlockGold;
    case MonsterNest: return TipTiming::BlockMonster;
    case Trap: return TipTiming::BlockTrap;
    default: return std::nullopt;
  }
}

// Builds the text of a tracker entry with one place for each result: elements 7 and 9 with an
// element-less result between them give [7,null,9], and an empty list gives [].
std::string DescribeObjects(const rules::BlockStuffApplyResultList& results) {
  std::string ids;
  for (const rules::BlockStuffApplyResultPtr& result : results) {
    if (!ids.empty()) ids += ',';
    ids += result->installBSElement ? std::to_string(result->installBSElement->ID()) : "null";
  }
  return "[" + ids + "]";
}

}  // namespace

/// Looked up each time, because an object that is put down may replace the view.
GameBlock* MoveDoneEventProcessor::targetBlock() const { return m_game->mapLoader->FindBlock(m_response->blockNumber); }

Routine MoveDoneEventProcessor::RunProcess() {
  // Cleared first, because ProcessHomecoming does not run on every arrival: a value left over from
  // before would send RunProcess to the queue without a forced move having been put there.
  m_isStateEventFromQueue = false;
  // Registered before anything plays, so that a death which ends ProcessArrival early cannot leave
  // these results out.
  for (const rules::BehaviourResultPtr& result : {m_response->preEnemyBehaviourResult, m_response->behaviourResult,
                                                  m_response->beforeEnemyMonsterBR, m_response->beforeMonsterBR}) {
    m_game->CheckAndAddHeroQuestSkill(result);
  }
  co_await ProcessArrival();

  // The end of the match outranks a queued move. An early return from ProcessArrival lands here
  // too, so exactly one of the three states below is chosen.
  if (m_game->ruleManagerData->DidGameEnd()) co_return ChangeState(GameStateType::PlayerTurnFinish);
  if (m_isStateEventFromQueue) co_return ChangeStateFromQueue();
  ChangeState(GameStateType::PlayerTurnBlockEffect,
              GameStateParamObject_BlockEffect{m_response->playerNumber, m_response->forceMoveType,
                                               m_response->prevStateOption});
}

Routine MoveDoneEventProcessor::ProcessArrival() {
  // Both changes to the block come before the first skill, which therefore plays on the changed
  // block.
  if (m_response->isForceChangeBaseBlock)
    m_game->mapLoader->ChangeToEmptyBlock(targetBlock()->BlockInfo()->firstBlockNum());
  if (m_response->isBlessBlockCancel) targetBlock()->CancelBlessBlock();
  m_game->ModifyStatusEffectFXAndUI(m_response->preMoveDoneSEResult);
  // The enemy has one result from before the player's own and one from after it. Each is awaited,
  // so the skills do not overlap.
  co_await ProcessArrivalSkill(m_player->GetEnemyPlayer(), m_response->preEnemyBehaviourResult);
  co_await ProcessArrivalSkill(m_player, m_response->behaviourResult);
  co_await ProcessArrivalSkill(m_player->GetEnemyPlayer(), m_response->enemyBehaviourResult);
  co_await ProcessBlockStuffs();
  co_await ProcessForts();
  if (!m_game->IsAllPlayerAlive()) co_return;

  m_game->CheckAllPlayersBlockStuffMiniInfoIcon();
  if (const auto tip = TipOfBlock(*targetBlock()->BlockInfo()->blockProp)) m_game->CheckAndShowTutorialTip(*tip);
  if (rules::IsRewardedHomecoming(*m_response)) co_await ProcessHomecoming();
  // ProcessHomecoming also returns early on a death, so the question is asked again before the
  // camera moves.
  if (!m_game->IsAllPlayerAlive()) co_return;

  if (!m_game->ruleManagerData->DidGameEnd()) co_await ProcessBlockCamera();
  if (m_response->monsterDiceNumbers) co_await PrepareMonsterBattle();
}

// Plays one seat's skills and then gives the camera back. A null result ends it at once, so
// callers pass the fields of the response unchecked. If none of the skills was cast by this seat,
// or somebody has died, the camera is not reverted.
Routine MoveDoneEventProcessor::ProcessArrivalSkill(GamePlayer* seat, rules::BehaviourResultPtr result) {
  if (!result) co_return;
  if (result->HasAppliedSkills()) m_game->AddTrackerElementProcessing(ProcessType::Skill, seat, "MoveDoneSkill");
  co_await ShowSkill(seat, result, AttackReason::MoveDoneEvent);
  if (m_game->DidAnyOfThePlayersDie() || !HasSkillsCastBy(result, seat)) co_return;
  m_game->AddTrackerElementProcessing(ProcessType::Camera, seat, "AfterSkill Revert");
  co_await show::Shot(*seat, CameraActionType::Revert);
  co_await NextFrame();
}

// Objects are installed, then applied, then removed, so one that is used up by this arrival is
// still there while its effect plays.
Routine MoveDoneEventProcessor::ProcessBlockStuffs() {
  m_game->ProcessInstallBlockStuffs(m_response->blockStuffInstallResults);
  const rules::BlockStuffApplyResultList& applied = m_response->blockStuffApplyResults;
  if (!applied.empty()) Track(ProcessType::BlockStuff, "ApplyBlockStuffs:MoveDone " + DescribeObjects(applied));
  // This call is made for an empty list too, so the wait relies on ProcessApplyBlockStuffs calling
  // done in that case as well.
  co_await Completion([&](Action done) { m_game->ProcessApplyBlockStuffs(applied, done); });
  m_game->ProcessRemoveBlockStuffs(m_response->blockStuffRemoveResults);
}

Routine MoveDoneEventProcessor::ProcessForts() {
  // Either event may be null. The arrival is shown to its end before the leaving begins.
  for (const rules::BaseEventDataPtr& event : {m_response->baseArriveEventData, m_response->baseLeaveEventData}) {
    if (event) co_await Completion([&](Action done) { m_game->ProcessBaseEvent(event, done); });
  }
  const rules::BaseSkillApplyResponseEventPtr skill = m_response->baseSkillResForceMoveDone;
  if (!m_game->IsAllPlayerAlive() || !skill || !skill->jobArg) co_return;
  // The skill names its own player, who need not be m_player, so the seat is looked up by number.
  GamePlayer* seat = m_game->FindGamePlayer(skill->playerNumber);
  m_game->AddTrackerElementProcessing(ProcessType::BaseSkill, seat, "ForceMoveDone");
  co_await Completion([&](Action done) {
    // The processor hands its callback an argument, while done takes none, hence the lambda around
    // it.
    m_game->baseSkillProcessor->CheckAndProcessBaseSkill(seat, skill, {this, [done](const auto&) { done(); }});
  });
}

// Shows the prize first and waits for it; the fort skill is dropped if somebody is dead by then.
Routine MoveDoneEventProcessor::ProcessHomecoming() {
  Track(ProcessType::Reward);
  co_await Completion(
      [&](Action done) { m_player->ProcessPrizeRewardBaseCamp(rules::BaseCampPassType::ArriveBase, done); });
  if (!m_game->IsAllPlayerAlive()) co_return;
  Track(ProcessType::BaseSkill, "MoveDone");
  co_await Completion([&](Action done) {
    const auto onShown = [this, done](const rules::BaseSkillApplyResponseEventPtr& skill) {
      // Only BreezyBastion redirects the turn. A null skill, or one without an element, leaves the
      // flag false and the block's effect follows as usual.
      m_isStateEventFromQueue = skill && skill->element && skill->applyJob() == tables::FortJob::BreezyBastion;
      // The move is queued before done is called, because done lets RunProcess go on to
      // ChangeStateFromQueue. It is meant for the skill's target, who may be another player than
      // the one arriving.
      if (m_isStateEventFromQueue)
        stateQueue().Enqueue({{skill->targetPlayerNumber, rules::ForceMoveType::ForceMoveBySkill}});
      done();
    };
    m_player->ProcessBaseSkillOnBaseCamp(rules::BaseCampPassType::ArriveBase, {this, onShown});
  });
}

bool MoveDoneEventProcessor::HasMonsterSkillInfo() const {
  const rules::AttackDiceNumberInfoPtr& dice = m_response->monsterDiceNumbers;
  return dice && dice->skillResult && dice->skillResult->HasAnyAppliedSkill();
}

Routine MoveDoneEventProcessor::ProcessBlockCamera() {
  CameraActionType shot =
      ShotOfBlock(m_game->mapLoader->FindBlock(m_player->currentBlockNum)->BlockInfo()->blockProp->block);
  // Monster dice with applied skills turn BlockMonster into BlockNormal. The check of the camera
  // has to come after this swap, or BlockNormal would be used without asking whether the camera
  // has it.
  if (shot == CameraActionType::BlockMonster && HasMonsterSkillInfo()) shot = CameraActionType::BlockNormal;
  if (!m_game->gameCamera->IsCameraAction(shot)) shot = CameraActionType::BlockEffect;
  Track(ProcessType::Camera, "Block CameraEvent");
  co_await show::Shot(*m_player, shot);
}

Routine MoveDoneEventProcessor::PrepareMonsterBattle() {
  // ProcessArrival calls this only with dice numbers present, so the pointer is used below without
  // another check.
  const rules::AttackDiceNumberInfoPtr dice = m_response->monsterDiceNumbers;
  Track(ProcessType::Variable, "Process MonsterDiceNumber");
  // Stored before PlayerArrived, so that the player already carries the numbers when the block
  // handles the arrival.
  m_player->attackDiceNumbers = dice;
  co_await Completion([&](Action done) { BlockUnder(m_player)->PlayerArrived(m_player, nullptr, done); });

  if (HasSkillsCastBy(m_response->beforeEnemyMonsterBR, m_player->GetEnemyPlayer()))
    co_await ProcessMonsterBlockSkill(m_response->beforeEnemyMonsterBR->skillResult);
  // The enemy's skill has played by now; only the player's own is held back, by 1 second.
  if (HasSkillsCastBy(m_response->beforeMonsterBR, m_player)) {
    co_await Seconds(kPauseBeforeHuntingSkill);
    co_await ProcessMonsterBlockSkill(m_response->beforeMonsterBR->skillResult);
    if (m_game->IngameCutIn) m_player->OnCameraEventCutIn(CutInType::Stop);
  }
  if (!m_response->appendCardDatas.empty()) {
    co_await GainCards(*m_player, m_response->appendCardDatas, CardAddStatus::NormalDraw, /*isUsable=*/false);
    m_game->gameUi->ViewUi->DisableCardUseInput(m_player);
  }
  // The dice are not shown after a forced move, nor for a battle that is won in any case.
  if (m_response->forceMoveType == rules::ForceMoveType::NoForceMove && !dice->IsMonsterBattleAlwaysWin()) {
    m_game->gameUi->ShowMonsterAttackDiceInfo(m_player, targetBlock(), dice, m_response->isEnableMonsterLuck);
  }
}

// Plays the first applied skill of the result towards the block's decoration. The list must not be
// empty, which is why PrepareMonsterBattle asks HasSkillsCastBy before each call.
Routine MoveDoneEventProcessor::ProcessMonsterBlockSkill(rules::SkillResultPtr skillResult) {
  const rules::AppliedSkillPtr skill = skillResult->appliedSkillInfoList.front();
  GamePlayer* caster = m_game->FindGamePlayer(skill->GetOwnerNumber());
  const GameBlock* nest = BlockUnder(m_player);
  // The lambda holds the nodes itself instead of referring to locals, since onEnd may still need
  // them after this routine has finished. Either node may be null.
  const auto moveToLayer = [stage = std::array{nest->decoBlockParentTm, m_game->mapLoader->mapCenterTm}](int layer) {
    for (const Ref<Node>& part : stage) {
      if (part) part->SetLayerOfTree(layer);
    }
  };
  moveToLayer(kCutInLayer);
  if (nest->decoBlock) caster->LookAt(nest->decoBlock);
  m_game->AddTrackerElementProcessing(ProcessType::Skill, caster, "MonsterBlockSkill");

  // A skill that wins the battle goes straight on to it, without playing out.
  const bool winsBattle = skill->skillProp && skill->skillProp->job == tables::SkillJob::SuccessHunt;
  // With a SuccessHunt skill the wait ends at OnUseSkill while the motion is still running, and
  // the layers go back later, in onEnd. With other skills the caller waits until onEnd.
  co_await Completion([&](Action done) {
    const auto onAnimEvent = [=](CharacterAnimEvent::EffectType type, auto&&...) {
      if (winsBattle && type == CharacterAnimEvent::EffectType::OnUseSkill) done();
    };
    const auto onEnd = [=] {
      moveToLayer(kBlockLayer);
      done();
    };
    caster->playerMotionHelper->PlayMotion(MotionType::Attack, skillResult, {this, onAnimEvent}, {this, onEnd});
  });
}

}  // namespace orvane::match
