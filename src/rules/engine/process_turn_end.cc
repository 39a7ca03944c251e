/*
 * Settles the end of a turn and answers the two requests that close a game: whether it has ended,
 * and who won. TurnEndProcessor fills one response step by step, and because each step can kill a
 * player, most of them ask again whether both still live. When the same player is to have another
 * turn, the turn end and its follow-up are left out, but the session end and the held cards still
 * run. A turn that ran out of time also silences a number of cards.
 */
#include <algorithm>

#include "core/lists.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/shared_rules.h"
#include "rules/engine/processors.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/card_use_data.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

/// Gives a card that fired its outcome: magic damage to the victim.
template <class Outcome>
std::shared_ptr<Outcome> StrikeWithCard(CardUseData& use, Player& victim, int damage) {
  // The card use and the caller share this outcome, so what the caller adds after the strike, such
  // as the burnt cards of UseFoxBomb, belongs to the use as well.
  auto outcome = std::make_shared<Outcome>();
  outcome->damageBR = victim.BehaviourTakeMagicDamage(damage);
  use.specialArg = outcome;
  return outcome;
}

// False both when no card was used and when the use failed, so callers may read the use after a
// true answer.
bool Worked(const CardUseDataPtr& use) { return use && use->isUseSuccess(); }

/// Everything that happens at the end of a turn. The order is part of the rules, and a death cuts most of it short.
class TurnEndProcessor {
 public:
  TurnEndProcessor(TurnEndResponseEvent& response, bool isTimeOver, Player& player, RuleManager& game)
      : m_response(response),
        m_isTimeOver(isTimeOver),
        m_game(game),
        m_player(player),
        m_enemy(player.GetEnemyPlayer()) {}

  void Run() {
    // Read once before any step runs, so that all the steps and the response go by the same answer
    // even if the game's flag changes on the way.
    const bool isExtraTurnComing = m_game.oneMorePlayerTurn;
    if (!isExtraTurnComing) EndTurn();
    EndSession();
    if (!isExtraTurnComing) FollowTurnEnd();
    if (BothLive() && !m_isTimeOver) RunHeldCards(isExtraTurnComing);
    // Runs even after a death or a time over, unlike the held cards above.
    SetToBasicBlock(m_player.BlockNumber, m_game);
    m_response.oneMorePlayerTurn = isExtraTurnComing;
    // Called for its side effect: the response gets an own result even when EndTurn was left out
    // or gave none.
    OwnResult();
  }

 private:
  // Also false when there is no enemy, so m_enemy may be used after a true answer.
  bool BothLive() const { return m_player.IsAlive() && m_enemy && m_enemy->IsAlive(); }

  BehaviourResult& OwnResult() {
    if (!m_response.behaviourResult) m_response.behaviourResult = std::make_shared<BehaviourResult>();
    return *m_response.behaviourResult;
  }

  /// A new result, filled by every player's status effects in seat order.
  StatusEffectResultPtr AskEveryone(auto ask) {
    auto result = std::make_shared<StatusEffectResult>();
    for (Player* each : m_game.players()) ask(each->playerStatusEffectController, *result);
    return result;
  }

  StatusEffectResultPtr ApplyEveryonesEffects(tables::StatusTiming timing) {
    return AskEveryone([&](auto& effects, auto& result) { effects.ApplyStatusEffects(timing, result); });
  }

  // The stacks change first, so the check for removal sees the new values and an effect can end in
  // the same step that uses up its stack.
  static void Age(Player& owner, tables::ChangeStackTiming step, tables::DestroyTiming end,
                  StatusEffectResult& result) {
    owner.playerStatusEffectController.ChangeStackValues(step, result);
    owner.playerStatusEffectController.RemoveStatusEffects(end, result, CheckDestroyConditionType::CheckCondition);
  }

  // The steps share the response, and each field stays empty if its step was cut off. The
  // conditions are asked anew on every line because an answer from before the last step may no
  // longer hold.
  void EndTurn() {
    m_response.statusEffectResultPreTurnEnd =
        AskEveryone([&](auto& effects, auto& result) { effects.EventPreTurnEnd(result, m_player); });
    m_response.behaviourResult = m_player.BehaviourTurnEnd();
    if (m_response.behaviourResult) CheckSkillMoveDataList(*m_response.behaviourResult, m_game);
    if (BothLive()) EndEffectsOfAttack();
    if (BothLive()) m_response.enemyBehaviourResult = m_enemy->BehaviourEnemyTurnEnd();
    if (BothLive()) m_response.blockStuffApplyResultsTurnEnd = m_game.mapData().EventBSApply_TurnEnd(m_player);
    if (BothLive()) RunTurnEndEffects();
    if (BothLive()) m_response.behaviourResultAfterSE = m_player.BehaviourTurnEndAfterSE();
    if (BothLive()) m_response.enemyBehaviourResultAfterSE = m_enemy->BehaviourEnemyTurnEndAfterSE();
    if (BothLive()) m_response.blockStuffRemoveResultsTurnEnd = m_game.mapData().EventBSRemove_TurnEnd(m_player);
    // Magic points need just a living player, and the base skill below needs an enemy whose block
    // is off, though not a living one.
    if (m_player.IsAlive()) GainMagicPoints();
    if (m_player.IsAlive() && m_enemy && !m_enemy->BlockBaseStatus.IsOn) {
      m_response.baseSkillResponseEvent =
          m_game.baseSkillManager().ApplyBaseSkill(tables::FortCondition::TurnEnd, m_player);
    }
    CountPrisonTurn();
    if (BothLive() && !m_isTimeOver) m_response.playerFoxBombCardUseData = UseFoxBomb();
    if (BothLive() && !m_isTimeOver) m_response.playerPirateTollCardUseData = UsePirateToll();
  }

  // Runs at the end of an extra turn's predecessor too, since Run does not tie it to the coming
  // turn.
  void EndSession() {
    if (BothLive()) m_response.statusEffectResultSessionEnd = ApplyEveryonesEffects(tables::StatusTiming::OnSessionEnd);
    if (BothLive()) m_response.blockStuffRemoveResultsSessionEnd = m_game.mapData().EventBSRemove_SessionEnd(m_player);
  }

  void FollowTurnEnd() {
    if (BothLive()) RunPostTurnEndEffects();
    if (BothLive()) {
      // The enemy's card goes first. It strikes its own holder, so if the enemy dies of it, the
      // player's card is no longer used.
      m_response.enemyDoubleDamageCardUseData = UseRisk(*m_enemy);
      if (m_enemy->IsAlive()) m_response.playerDoubleDamageCardUseData = UseRisk(m_player);
    }
    if (BothLive()) {
      // Here the enemy's card strikes the player, who must survive it to use his own.
      m_response.enemyReturnDamageCardUseData = UseReturnDamage(*m_enemy, m_player);
      if (m_player.IsAlive()) m_response.playerReturnDamageCardUseData = UseReturnDamage(m_player, *m_enemy);
    }
    if (BothLive()) m_response.behaviourResultPost = m_player.BehaviourTurnEndPost();
    if (BothLive()) m_response.enemyBehaviourResultPost = m_enemy->BehaviourEnemyTurnEndPost();
    // From here on a death no longer matters: stack changes are unlocked, magic points reset and
    // the block base counted down in any case.
    for (Player* each : m_game.players()) each->playerStatusEffectController.CheckAndUnlockStackChange();
    for (Player* each : {&m_player, m_enemy}) {
      // Comes after GainMagicPoints, so for such a character the points gained at this turn end
      // are lost as well.
      if (each && each->characterInfo->resetMPOnTurnEnd) each->MP.SetBase(0);
    }
    m_response.blockBaseProcessResult = m_player.DecreaseCountBlockBase();
  }

  void EndEffectsOfAttack() {
    // Made before the early return, so the response holds an empty result when there was no basic
    // attack or it was aimed at someone other than the enemy.
    m_response.statusEffectResultAfterAttack = std::make_shared<StatusEffectResult>();
    const SkillResultPtr& skills = OwnResult().skillResult;
    const AppliedSkillPtr attack = skills ? skills->FindBasicAttackSkillInfo() : nullptr;
    if (!attack || attack->targetPlayerNumber != m_enemy->PlayerNumber) return;
    m_player.playerStatusEffectController.RemoveStatusEffects(tables::DestroyTiming::OnAfterAttack,
                                                              *m_response.statusEffectResultAfterAttack,
                                                              CheckDestroyConditionType::CheckCondition);
  }

  // Effects act before they age, so one with a single stack left still works this time. In both
  // rounds the timing shared by all players comes before the one for the player's own turn, and
  // everything is gathered in one result.
  void RunTurnEndEffects() {
    m_response.statusEffectResultTurnEnd = ApplyEveryonesEffects(tables::StatusTiming::OnTurnEnd);
    StatusEffectResult& result = *m_response.statusEffectResultTurnEnd;
    m_player.playerStatusEffectController.ApplyStatusEffects(tables::StatusTiming::OnMyTurnEnd, result);
    for (Player* each : m_game.players())
      Age(*each, tables::ChangeStackTiming::OnTurnEnd, tables::DestroyTiming::OnTurnEnd, result);
    Age(m_player, tables::ChangeStackTiming::OnMyTurnEnd, tables::DestroyTiming::OnMyTurnEnd, result);
  }

  void RunPostTurnEndEffects() {
    m_response.statusEffectResultPostTurnEnd =
        AskEveryone([&](auto& effects, auto& result) { effects.EventPostTurnEnd(result, m_player); });
    StatusEffectResult& result = *m_response.statusEffectResultPostTurnEnd;
    for (Player* each : m_game.players())
      Age(*each, tables::ChangeStackTiming::OnPostTurnEnd, tables::DestroyTiming::OnPostTurnEnd, result);
    Age(m_player, tables::ChangeStackTiming::OnPostMyTurnEnd, tables::DestroyTiming::OnPostMyTurnEnd, result);
  }

  void GainMagicPoints() {
    // With full magic points addMP is left unset.
    if (m_player.MP.IsMax()) return;
    BehaviourResult& result = OwnResult();
    result.addMP =
        m_player.CheckAddMpByTiming(tables::CharacterInfoTable::AddMpTimingType::TurnEnd, result.skillResult.get());
  }

  void CountPrisonTurn() {
    // A player jailed during the current behaviour has not sat out a turn yet. Jailed at count 7,
    // he gets nothing at the end of 7 and his first count at the end of 8.
    const bool wasInsideAllTurn =
        m_player.IsInPrison() && m_player.prisonOnBehaviourCount < m_game.currentBehaviourCount();
    if (wasInsideAllTurn && !m_isTimeOver) m_player.PrisonStatus.IncreaseCount();
  }

  // Needs a living enemy, which Run checks beforehand. Both hands are told whose turn ended, and
  // the player's cards come first in the list.
  void RunHeldCards(bool isExtraTurnComing) {
    for (Player* holder : {&m_player, m_enemy}) {
      AppendAll(m_response.cardOwnFuncApplyResultsPostTurnEnd,
                holder->cardHand.OnOwnEventApplyPostTurnEnd(m_player, isExtraTurnComing));
    }
  }

  /// A curse does not strike in the turn in which it was handed over.
  bool HeldSinceEarlierTurn(const Player& holder, tables::CardAction action) const {
    const PlayerCardDataPtr card = holder.cardHand.FindOwnPlayerCardWithType(action);
    // A card made at count 12 stays quiet at 12 and can strike from 13 on.
    return card && card->createdBehaviourCount < m_game.currentBehaviourCount();
  }

  /// What the player lost in this half turn. The cards of a player who let the time run out do not react.
  int DamageToReactTo(const Player& holder) const {
    // The enemy's cards still react when the player's time ran out.
    return m_isTimeOver && &holder == &m_player ? 0 : holder.deltaStatPlayerHalfTurn.totalDamage();
  }

  CardUseDataPtr UseFoxBomb() {
    if (!HeldSinceEarlierTurn(m_player, tables::CardAction::FoxBomb)) return nullptr;
    const CardUseDataPtr use = m_player.cardHand.UsePassiveCard(tables::CardAction::FoxBomb);
    if (!Worked(use)) return use;
    const tables::ActionCardData& bomb = *use->tableData();
    // The special cards are counted before they are burnt below. With table values of 10 and 5,
    // three special cards make 25 damage.
    const int damage = bomb.GetMultipleValue(0) + bomb.GetMultipleValue(1) * m_player.cardHand.specialCardCount();
    if (damage <= 0) return use;

    const PlayerCardDataList burnt = m_player.cardHand.RemovePlayerCardsDicesOrSpecialAll(/*isNormalCard=*/false);
    // Kept from before the strike, because IsDamageBlocked needs the old value to judge the blow.
    const int hpBefore = m_player.HP.Value();
    const auto blast = StrikeWithCard<CardUseDataSpecialArg_FoxBomb>(*use, m_player, damage);
    blast->removedCardData = burnt;
    // The stun needs both a burnt card and damage that was not blocked.
    if (!burnt.empty() && !m_player.IsDamageBlocked(hpBefore, blast->damageBR)) {
      blast->stunSEResult = AddCardStatusEffect(bomb, *m_enemy, m_player, VariableData::CreateOnlyStack(1));
    }
    return use;
  }

  CardUseDataPtr UsePirateToll() {
    const PlayerCardDataPtr toll = m_player.cardHand.FindOwnPlayerCardWithType(tables::CardAction::PirateToll);
    // The enemy pays for the coins missing from the toll: with a toll of 10 and 4 coins he owes 6,
    // and at 3 damage per coin takes 18. With 10 coins or more the card is not used at all.
    const int owed = toll ? toll->tableData->GetMultipleValue(0) - m_enemy->Coin : 0;
    if (owed <= 0) return nullptr;
    const CardUseDataPtr use = m_player.cardHand.UsePassiveCard(tables::CardAction::PirateToll);
    const int damage = toll->tableData->GetMultipleValue2(0) * owed;
    if (Worked(use) && damage > 0) StrikeWithCard<CardUseDataSpecialArg_PirateToll>(*use, *m_enemy, damage);
    return use;
  }

  // The holder suffers the damage of this half turn a second time: after losing 12 he is struck
  // for 12 more. Risk goes before RiskWitch when both are held, and the rule about earlier turns
  // is for RiskWitch alone.
  CardUseDataPtr UseRisk(Player& holder) {
    const int damage = DamageToReactTo(holder);
    if (damage < 1) return nullptr;
    const bool holdsRisk = holder.cardHand.HasPlayerCardWithType(tables::CardAction::Risk);
    if (!holdsRisk && !HeldSinceEarlierTurn(holder, tables::CardAction::RiskWitch)) return nullptr;
    const CardUseDataPtr use =
        holder.cardHand.UsePassiveCard(holdsRisk ? tables::CardAction::Risk : tables::CardAction::RiskWitch);
    if (Worked(use)) StrikeWithCard<CardUseDataSpecialArg_Risk>(*use, holder, damage);
    return use;
  }

  // Sends the holder's losses to the other side: 12 lost in the half turn become 12 magic damage
  // to the victim.
  CardUseDataPtr UseReturnDamage(Player& holder, Player& victim) {
    const int damage = DamageToReactTo(holder);
    if (damage < 1) return nullptr;
    const CardUseDataPtr use = holder.cardHand.UsePassiveCard(tables::CardAction::ReturnDamage);
    if (Worked(use)) StrikeWithCard<CardUseDataSpecialArg_ReturnDamage>(*use, victim, damage);
    return use;
  }

  TurnEndResponseEvent& m_response;
  bool m_isTimeOver;
  RuleManager& m_game;
  Player& m_player;
  Player* m_enemy;
};

}  // namespace

RuleAnswer Process(const TurnEndRequestEvent& request, Player& player, RuleManager& game) {
  auto response = ResponseTo(request);
  // Any other skip type is handled as an ordinary turn end.
  TurnEndProcessor(*response, request.turnSkipType == TurnSkipType::TimeOver, player, game).Run();
  return response;
}

RuleAnswer Process(const TurnFinishRequestEvent& request, Player& player, RuleManager& game) {
  auto response = ResponseTo(request);
  response->turnSkipCount = player.skipCount;
  response->gameEnd = game.DidGameEnd();
  if (!response->gameEnd) return response;
  const std::vector<Player*> dead = Filter(game.players(), [](const Player* each) { return !each->IsAlive(); });
  // A dead player is named just when there is exactly one. If both died, or the game ended with
  // nobody dead, the number keeps its default.
  if (dead.size() == 1) response->deadPlayerNumber = dead.front()->PlayerNumber;
  return response;
}

RuleAnswer Process(const GameResultRequestEvent& request, Player& /*player*/, RuleManager& game) {
  auto response = ResponseTo(request);
  const Player* winner = FirstOrDefault(game.players(), [](const Player* each) { return each->IsAlive(); });
  // The first living player in the list wins, and 0 means that nobody is left alive.
  response->winPlayerNumber = winner ? winner->PlayerNumber : 0;
  return response;
}

}  // namespace orvane::rules
