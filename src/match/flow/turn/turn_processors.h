#pragma once

#include <string>

#include "client/net/peer/net_message.h"
#include "match/flow/event_processor.h"
#include "rules/events/status_effect_result.h"

namespace orvane::match {

// The processors of a turn, in its order. Those of the card and of the block have headers of their own.

/// Announces the turn, shows what happened at its start, and turns the player's choice into the next step.
class TurnStartEventProcessor final : public ResponseProcessor<rules::TurnInfoResponseEvent> {
 public:
  using ResponseProcessor::ResponseProcessor;

 private:
  Routine RunProcess() override;
  void AnnounceTurn();
  void CheckAndShowCardInfoText();
  void CheckTurnUpEvent();
  Routine HandleWantedMagic();
  Routine ProcessTurnInfo();
  Routine ProcessAddCardAndCamera();
  Routine ProcessCamera();
  Routine ProcessOwnSkills();
  Routine ProcessEnemySkills();
  Routine ProcessEscapeByKey();
  void StartSelectingCard();
  void AfterSelectCard(uint32_t cardID, int32_t cardUniqueNumber, SelectCardState selectCardState);
  void Pass(rules::TurnSkipType turnSkipType);
  void PayBail();
  void UseCard(uint32_t cardID, int32_t cardUniqueNumber);
};

/// Shows the coins that a prisoner has paid.
class EscapePrisonWithBailProcessor final : public ResponseProcessor<rules::EscapePrisonWithBailResponseEvent> {
 public:
  using ResponseProcessor::ResponseProcessor;

 private:
  Routine RunProcess() override;
};

/// Shows a developer's test move, after which the turn goes on as after any other.
class AdminMoveBlockProcessor final : public ResponseProcessor<rules::AdminMoveBlockResponseEvent> {
 public:
  using ResponseProcessor::ResponseProcessor;

 private:
  Routine RunProcess() override;
};

/// Shows what a die has set off before the move: an escape from prison, skills, objects and status effects.
class RollDiceEventProcessor final : public ResponseProcessor<rules::RollDiceResponseEvent> {
 public:
  using ResponseProcessor::ResponseProcessor;

 private:
  Routine RunProcess() override;
  Routine ProcessEscapePrison();
  Routine ProcessRollEffects();
  Routine ProcessRollDiceStatusEffectApply(rules::StatusEffectResultPtr result);
  Routine ProcessMoveFail();
  void EndProcess(GameStateType stateType, GameStateParamObject paramObject = {});
};

/// Shows what a player leaves behind on the first block, and asks for the first leg without waiting.
class BeforeMoveEventProcessor final : public ResponseProcessor<rules::BeforeMoveResponseEvent> {
 public:
  using ResponseProcessor::ResponseProcessor;

 private:
  Routine RunProcess() override;
};

/// Walks one leg of a dice move, past the player's fort if that is where it ends.
class MoveEventProcessor final : public ResponseProcessor<rules::MoveResponseEvent> {
 public:
  using ResponseProcessor::ResponseProcessor;

 private:
  Routine RunProcess() override;
  Routine Walk(rules::MoveElementPtr leg);
  Routine PassFort();
};

/// Shows an arrival, up to the moment at which the block itself acts.
class MoveDoneEventProcessor final : public ResponseProcessor<rules::MoveDoneResponseEvent> {
 public:
  using ResponseProcessor::ResponseProcessor;

 private:
  Routine RunProcess() override;
  Routine ProcessArrival();
  Routine ProcessArrivalSkill(GamePlayer* seat, rules::BehaviourResultPtr result);
  Routine ProcessBlockStuffs();
  Routine ProcessForts();
  Routine ProcessHomecoming();
  Routine ProcessBlockCamera();
  Routine PrepareMonsterBattle();
  Routine ProcessMonsterBlockSkill(rules::SkillResultPtr skillResult);
  bool HasMonsterSkillInfo() const;
  GameBlock* targetBlock() const;

  /// The fort has moved somebody, whose arrival takes the place of this block's effect.
  bool m_isStateEventFromQueue = false;
};

/// Shows the penalty, the cards and the skills that follow an action.
class ActionDoneEventProcessor final : public ResponseProcessor<rules::ActionDoneResponseEvent> {
 public:
  using ResponseProcessor::ResponseProcessor;

 private:
  Routine RunProcess() override;
  Routine ProcessPenalty(rules::SkipPenaltyDataPtr penalty);
  Routine ProcessContinuousAttack(rules::CardUseDataPtr use);
  Routine ProcessWindShoes(rules::CardUseDataPtr use);
};

/// Shows all that the rules settle at the end of a turn, and tidies up after it.
class TurnEndEventProcessor final : public ResponseProcessor<rules::TurnEndResponseEvent> {
 public:
  using ResponseProcessor::ResponseProcessor;

 private:
  Routine RunProcess() override;
  Routine ProcessAttacksAndDamage();
  Routine ProcessStatusEffectDamageList();
  Routine ProcessBaseSkill();
  Routine ProcessCards();
  Routine ProcessFoxBombCard(rules::CardUseDataPtr use);
  Routine ProcessPirateTollDamageCard(rules::CardUseDataPtr use);
  Routine ProcessRiskDamageCard(rules::CardUseDataPtr use);
  Routine ProcessReturnDamageCard(rules::CardUseDataPtr use);
  Routine ProcessCheckDie();
  /// Without `onEnd` the changes are shown together.
  void ProcessModifyStatusEffect(const rules::StatusEffectResultPtr& result, std::string_view keyword,
                                 Action onEnd = {});
  void TidyUp();
  void CheckPlayersCardListInRuleManager();
};

/// Ends the match, or begins the next turn once every client has finished this one.
class TurnFinishEventProcessor final : public ResponseProcessor<rules::TurnFinishResponseEvent> {
 public:
  using ResponseProcessor::ResponseProcessor;

 private:
  Routine RunProcess() override;
};

/// Whether a player who has let so many turns pass loses the match.
bool IsTurnSkipMax(int turnSkipCount);

}  // namespace orvane::match
