/*
 * Holds the steps that both sides of a fight share: filling and dropping the queue of records,
 * showing a record that needs no wait, and playing a shield card from its owner's hand.
 * SetAppliedSkillInfo has to run before the methods of either side take records from
 * m_appliedSkillInfo. What DropAppliedSkillInfo returns can go on to SpendShieldCards, which
 * relies on the card data that the drop has checked.
 */
#include "match/avatar/combat/game_player_motion_helper.h"

#include "core/action_check_list.h"
#include "core/lists.h"
#include "match/avatar/combat/fight_records.h"
#include "match/avatar/combat/motion_cue.h"
#include "match/avatar/game_player.h"
#include "match/scene/orvane_game.h"
#include "rules/events/card_use_data.h"

namespace orvane::match {

GamePlayerMotionHelper::GamePlayerMotionHelper() : m_appliedSkillInfo(std::make_unique<AppliedSkillInfo>()) {}
GamePlayerMotionHelper::~GamePlayerMotionHelper() = default;

GamePlayer& GamePlayerMotionHelper::myPlayer() const { return *Get<GamePlayer>(); }

OrvaneGame& GamePlayerMotionHelper::game() const { return *myPlayer().game; }

std::vector<std::shared_ptr<ProcessInfo>> GamePlayerMotionHelper::DropAppliedSkillInfo() {
  // Collected before Reset drops the queue. Each record kept has card data, which SpendShieldCards
  // reads without a check.
  std::vector<Record> paid = Filter(m_appliedSkillInfo->processInfos, [](const Record& record) {
    return record->cardUseData && record->cardUseData->tableData();
  });
  m_appliedSkillInfo->Reset();
  return paid;
}

void GamePlayerMotionHelper::SpendShieldCards(const std::vector<std::shared_ptr<ProcessInfo>>& records, Action onEnd) {
  ActionCheckList steps(this);
  for (const Record& record : records) {
    const Ref<GamePlayer> holder = game().FindGamePlayer(record->cardUseData->usedCardOwnerNumber);
    if (!holder) continue;
    steps.AppendAction([=](const Step& done) { holder->playerMotionHelper->UseShieldCard(*record, done); });
    // Both outcomes get the same done, so the list moves on to the next card whichever of them is
    // called.
    steps.AppendAction([=](const Step& done) { record->ProcessShieldCardBlock(holder.Get(), done, done); });
  }
  steps.Run(std::move(onEnd));
}

void GamePlayerMotionHelper::SetAppliedSkillInfo(const rules::SkillResultPtr& skillResult) {
  m_appliedSkillInfo->Reset();
  m_appliedSkillInfo->SetInfo(&myPlayer(), skillResult);
}

void GamePlayerMotionHelper::PlayMotion(MotionType motionType, const rules::SkillResultPtr& skillResult,
                                        AnimEventAction onAnimEvent, Action onEnd) {
  AppliedSkillInfo records;
  records.SetInfo(&myPlayer(), skillResult);
  myPlayer().playerMotion->Play(motionType, MotionSkillOf(records.RepresentSkillInfo()), nullptr,
                                std::move(onAnimEvent), std::move(onEnd));
}

void GamePlayerMotionHelper::ShowStatusEffect(const ProcessInfo& record, GamePlayer& on) const {
  if (!record.processStatusEffect) return;
  // No callback is passed, so the UI changes right away and does not wait for the effect, unlike
  // in PlaySkillAttackMotion.
  on.ModifyStatusEffectFX(record.processStatusEffect, nullptr);
  on.ModifyStatusEffectUI(record.processStatusEffect, true);
}

/// Shows a record that needs no motion and no wait; false for any other.
bool GamePlayerMotionHelper::ShowSideEffect(const ProcessInfo& record) const {
  // A status record without an effect shows nothing but still answers true, so callers treat it as
  // dealt with.
  switch (record.processType) {
    case RecordType::Activate:
    case RecordType::Deactive:
    case RecordType::StatusEffectModified: ShowStatusEffect(record, myPlayer()); return true;
    case RecordType::InstallBlockStuff: game().ProcessInstallBlockStuffs(record.blockStuffInstallResults); return true;
    case RecordType::RemoveBlockStuff:
      game().ProcessRemoveBlockStuffs(record.blockStuffRemoveResults, true);
      return true;
    default: return false;
  }
}

void GamePlayerMotionHelper::UseShieldCard(const ProcessInfo& record, Action onEnd) const {
  // Both sides can hold the same record, so the card is played only by its owner's helper: with
  // owner 2, the helper of player 1 goes straight to onEnd.
  if (!record.cardUseData || record.cardUseData->usedCardOwnerNumber != myPlayer().PlayerNumber()) return onEnd();
  myPlayer().UsePlayerCard(record.cardUseData, AutoUseCardSituation::Shield, std::move(onEnd));
}

}  // namespace orvane::match
