/*
 * Runs a played card from start to finish. The cost of using it comes first, then the use itself
 * on the avatar, then the card's presentation, and last the prison status effects. Each step is
 * awaited, so they play in that order. At the end the outcome decides which state is queued, and
 * the queue moves the match on. A response without card data skips all of this and finishes as a
 * failure.
 */
#include "match/flow/cards/use_player_card_event_processor.h"

#include "client/assets/client_tables.h"
#include "core/action_check_list.h"
#include "match/avatar/cards/card_steps.h"
#include "match/avatar/game_player.h"
#include "match/flow/cards/card_presentation.h"
#include "match/flow/game_state_queue.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/hero_missions.h"
#include "match/scene/orvane_game.h"
#include "rules/effects/hand_refills.h"
#include "rules/engine/choices.h"
#include "rules/events/card_attack_args.h"
#include "rules/events/card_use_data.h"
#include "rules/events/skill_result.h"
#include "rules/events/status_effect_result.h"

namespace orvane::match {
namespace {

constexpr float kFailedCardPause = 1;
constexpr float kCardPenaltyPause = 0.5f;

AutoUseCardSituation AutoUseOf(const rules::UsePlayerCardRequestArgPtr& request) {
  using enum rules::UsePlayerCardRequestArg::UseType;
  // A missing request counts as normal use. Of the automatic kinds only the sword is told apart;
  // the rest map to PrisonTraining.
  if (!request || request->useType == NormalUse) return AutoUseCardSituation::None;
  return request->useType == AutoUse_InvSword ? AutoUseCardSituation::InvSword : AutoUseCardSituation::PrisonTraining;
}

}  // namespace

Routine UsePlayerCardEventProcessor::RunProcess() {
  // The processor is run again for later cards, so the flag of the last one must not carry over.
  m_hasMovedToChosenBlock = false;
  const rules::CardUseDataPtr use = m_response->cardUseData;
  // A card that the player does not hold.
  if (!use || !use->cardData) {
    co_await Seconds(kFailedCardPause);
    // Has to be false: the other branches of DidFinishProcess read the card data that is missing
    // here.
    co_return DidFinishProcess(false);
  }

  ProcessQuest();
  // Cards that roll dice leave the prison info on screen.
  if (!rules::RollsDice(use->tableData()->action)) m_game->gameUi->HidePrisonExitInfo();
  co_await ProcessStartUseCardSEDamage(use->startUseCardSEResult);

  const int diceNumber = m_response->diceResult ? m_response->diceResult->baseDiceNumber : 0;
  // Any request argument makes this AutoUse, even one whose type is NormalUse; AutoUseOf then
  // returns None.
  const auto situation = m_response->requestArg ? UseCardSituation::AutoUse : UseCardSituation::SelectedInTurnStart;
  co_await Completion([&](Action done) {
    m_player->UsePlayerCard(use, diceNumber, situation, AutoUseOf(m_response->requestArg), done);
  });

  // Read after the use has played, since its cost may have killed the player. A card that
  // succeeded for a dead user is treated as failed from here on.
  const bool isCardUseSuccess = use->isUseSuccess() && m_player->isAliveInGame;
  co_await AfterUsePlayerCard(isCardUseSuccess);
  co_await Completion(
      [&](Action done) { ProcessCannotEscapePrisonStatusEffectApply(m_response->seResultCannotEscapePrison, done); });
  DidFinishProcess(isCardUseSuccess);
}

void UsePlayerCardEventProcessor::ProcessQuest() const {
  const auto stopper =
      rules::As<rules::CardUseInterference_EnemySkill>(m_response->cardUseData->cardUseInterfereceData);
  const GamePlayer& enemy = *m_player->GetEnemyPlayer();
  // Counts only where the enemy is the local player, so the mission goes to the one whose skill
  // stopped the card. The check for an empty list guards back() below.
  if (stopper && stopper->skillResult && !stopper->skillResult->appliedSkillInfoList.empty() && enemy.isLocalPlayer) {
    const tables::SkillQuestFacts skill = QuestFactsOf(*stopper->skillResult->appliedSkillInfoList.back());
    CountHeroMission(Tables().questinfoTable().CheckHeroQuestSkill(
        enemy.characterID(), true, tables::QuestInfoTable::HeroCheckTiming::OnActive, skill));
  }
  m_game->CheckAndAddHeroQuestSkill(m_response->behaviourResult);
  if (const auto attack = m_response->GetDirectAttackSpecialArg())
    m_game->CheckAndAddHeroQuestSkill(attack->directAttackResult);
}

Routine UsePlayerCardEventProcessor::ProcessStartUseCardSEDamage(rules::StatusEffectResultPtr seResult) {
  if (!HasChanges(seResult)) co_return;
  Track(ProcessType::StatusEffect, "UseCardSEResult");
  // What the card costs its user, whoever's effect it is.
  co_await ShowStatusEffects(m_player, seResult);
  m_player->ModifyStatusEffectUI(seResult);
  co_await Seconds(kCardPenaltyPause);
  // A dead user gets no camera shot back.
  if (!m_player->isAliveInGame) co_return;
  Track(ProcessType::Camera, "UseCardSEResult");
  co_await show::Shot(*m_player, CameraActionType::RevertFast);
}

Routine UsePlayerCardEventProcessor::AfterUsePlayerCard(bool isCardUseSuccess) {
  const rules::CardUseData& use = *m_response->cardUseData;
  // Lives in this routine's frame, so its flag has to be copied to the member before the routine
  // ends.
  CardPresentation presentation(*m_player, m_response);
  if (isCardUseSuccess) {
    Track(ProcessType::AfterUsePlayerCard, EnumName(use.tableData()->action));
    co_await presentation.ShowSuccess();
    m_hasMovedToChosenBlock = presentation.HasMovedToChosenBlock();
  } else if (use.cardUseStatus == rules::CardUseStatus::FailWithCardProbability && m_response->specialArg) {
    // Failing by the card's own odds has a presentation if there is an argument for it. Other
    // failures just pause.
    co_await presentation.ShowFailedProbability();
  } else {
    co_await Seconds(kFailedCardPause);
  }
}

void UsePlayerCardEventProcessor::ProcessCannotEscapePrisonStatusEffectApply(
    const rules::StatusEffectResultPtr& seResult, Action onEnd) const {
  // The caller awaits onEnd, so it must be called even when there is nothing to show.
  if (!HasChanges(seResult)) return onEnd();
  Track(ProcessType::StatusEffect, "CannotEscapePrison");
  ParallelActionCheckList effects(this);
  for (const rules::ProcessStatusEffectPtr& change : seResult->processStatusEffectList) {
    // The capture copies the shared pointer, so each action keeps its change alive until it runs.
    effects.AddAction([this, change](Action done) { m_player->ModifyStatusEffectFX(change, done); });
  }
  effects.Run(std::move(onEnd));
  // The UI changes as the effects start and does not wait for them to end.
  m_player->ModifyStatusEffectUI(seResult);
}

// A failure ends the turn action and a dice card goes on to the roll with its dice result. Other
// cards queue their arrivals, except one that chooses a block and did not move: it queues nothing
// and leaves the next state to what the queue already holds.
void UsePlayerCardEventProcessor::DidFinishProcess(bool isCardUseSuccess) {
  if (!isCardUseSuccess) {
    stateQueue().Enqueue(GameStateType::PlayerTurnActionDone, GameStateParamObject_ActionDone{});
  } else if (rules::RollsDice(m_response->cardUseData->tableData()->action)) {
    stateQueue().Enqueue(
        GameStateType::PlayerTurnRollDice,
        GameStateParamObject_RollDice{m_player->PlayerNumber(), m_response->cardUseData, m_response->diceResult});
  } else if (!rules::ChoosesBlockAfterUse(m_response->cardUseData->tableData()->action) || m_hasMovedToChosenBlock) {
    stateQueue().Enqueue(rules::ArrivalsAfterCard(*m_response, *m_game->ruleManagerData));
  }
  ChangeStateFromQueue();
}

}  // namespace orvane::match
