/*
 * Turns a die roll into a signed number of steps, negative meaning backwards. A prisoner must get
 * out first, and a failed try or a teleport on escape ends the request without steps. Otherwise
 * the played card sets the steps, the player's status effects change them in turn, and the board,
 * WindShoes and a limit of one lap follow. The die itself stays as rolled, since several effects
 * and the skills go by it.
 */
#include <algorithm>

#include "core/lists.h"
#include "core/numbers.h"
#include "rules/board/map_data_file.h"
#include "rules/engine/follow_ups.h"
#include "rules/engine/processors.h"
#include "rules/events/card_use_data.h"
#include "rules/events/skill_conditions.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/player.h"

namespace orvane::rules {
namespace {

constexpr int kHighestLowFace = 3;
constexpr int kStepsInExtremeTerror = 3;

// A roll without a card counts as a plain RollDice. With a die of 4 the double gives 8, the
// reverse -4, DnR -8 and the triple 12.
int StepsOfCard(const tables::ActionCardData* card, int die) {
  switch (card ? card->action : tables::CardAction::RollDice) {
    case tables::CardAction::RollDiceDouble: return 2 * die;
    case tables::CardAction::RollDiceReverse: return -die;
    case tables::CardAction::RollDiceDnR: return -2 * die;
    case tables::CardAction::RollDiceTriple: return 3 * die;
    case tables::CardAction::RollDicePlus: return die + card->GetMultipleValue2(0);
    default: return die;
  }
}

/// Passes a roll through the status effects of its player.
class RollUnderEffects {
 public:
  RollUnderEffects(Player& player, int die, int steps, StatusEffectResult& result)
      : m_player(player), m_die(die), m_steps(steps), m_result(result) {}

  int Steps() {
    ProcessStatusEffectList applied = m_player.playerStatusEffectController.ApplyStatusEffects(
        tables::StatusTiming::OnRollDice, m_result, {.diceNumber = m_die});
    // ExtremeTerror goes first, so the other effects work on the distance it sets.
    // SubtractDiceWithStack goes last, so its stack pays only for steps that are still left.
    StableSortBy(applied, Precedence);
    for (const ProcessStatusEffectPtr& effect : applied) {
      if (effect->processType == ProcessStatusEffect::ProcessType::Apply) Apply(effect);
    }
    return m_steps;
  }

 private:
  using Job = tables::StatusJob;

  static int Precedence(const ProcessStatusEffectPtr& effect) {
    if (effect->tableData->job == Job::ExtremeTerror) return -1;
    return effect->tableData->job == Job::SubtractDiceWithStack ? 1 : 0;
  }

  int Distance() const { return m_steps < 0 ? -m_steps : m_steps; }
  // Keeps the direction: -5 steps with a distance of 3 become -3.
  void SetDistance(int distance) { m_steps = m_steps < 0 ? -distance : distance; }
  bool IsLowDie() const { return m_die >= -kHighestLowFace && m_die <= kHighestLowFace; }

  void Apply(const ProcessStatusEffectPtr& effect) {
    switch (effect->tableData->job) {
      case Job::ConfusionDirection:
      case Job::ConfusionAnarchy: return Confuse(effect->applyValue);
      case Job::ReverseDice: m_steps = -m_steps; return;
      case Job::HalfDice: return Scale(effect->applyValue);
      case Job::SubtractDice: return SetDistance(std::max(0, Distance() - effect->applyValue));
      case Job::SubtractDiceWithStack: return Absorb(effect);
      // The block effects test the die and not the steps: a 3 doubled to 6 is still odd and still
      // low.
      case Job::BlockEvenDice: return StopIf(m_die % 2 == 0, effect);
      case Job::BlockOddDice: return StopIf(m_die % 2 != 0, effect);
      case Job::BlockHighDice: return StopIf(!IsLowDie(), effect);
      case Job::BlockLowDice: return StopIf(IsLowDie(), effect);
      case Job::BlockDiceCard:
      case Job::Terror: m_steps = 0; return;
      // A backward move of 8 also becomes 3 steps forward, but a roll without steps stays at none.
      case Job::ExtremeTerror: m_steps = m_steps == 0 ? 0 : kStepsInExtremeTerror; return;
      default: return;
    }
  }

  /// One draw for the roll, however many confusions there are and however certain they may be.
  void Confuse(int percent) {
    // The first confusion in the list sets the chance. Later ones are ignored even if its draw
    // changed nothing.
    if (std::exchange(m_wasConfused, true)) return;
    if (m_player.gameData().GetRandomNumber(0, 100) < percent) m_steps = -m_steps;
  }

  // A moving player keeps at least one step, so 1 step at 50 percent stays 1. Zero leaves early
  // because the minimum would raise it to 1.
  void Scale(int percent) {
    if (m_steps == 0) return;
    const float share = static_cast<float>(percent) / 100.0f;
    SetDistance(std::max(1, ToInt(share * static_cast<float>(Distance()))));
  }

  // Each step taken away costs one from the stack. Five steps against a stack of 3 leave 2 steps
  // and end the effect, while 2 steps against 3 leave none and a stack of 1.
  void Absorb(const ProcessStatusEffectPtr& effect) {
    const int absorbed = std::min(Distance(), effect->remainStackValue);
    SetDistance(Distance() - absorbed);
    int& stack = effect->element->variableData.stackValue;
    if (stack >= 0) stack -= absorbed;
    effect->remainStackValue = stack;
    if (stack > 0) return;
    m_result.RemoveProcessStatusEffect(effect);
    m_player.playerStatusEffectController.RemoveStatusEffect(effect->statusEffectID(),
                                                             CheckDestroyConditionType::DoNotCheckCondition, m_result);
  }

  /// An effect that lets the die through is not shown.
  void StopIf(bool isBlocked, const ProcessStatusEffectPtr& effect) {
    if (isBlocked) {
      m_steps = 0;
    } else {
      m_result.RemoveProcessStatusEffect(effect);
    }
  }

  Player& m_player;
  int m_die;
  int m_steps;
  StatusEffectResult& m_result;
  bool m_wasConfused = false;
};

/// Answers whether the prisoner goes on to move.
bool RollInPrison(const RollDiceRequestEvent& request, Player& player, RollDiceResponseEvent& response) {
  response.isEscapedPrison = player.CheckPrisonInRollDice(request.diceNumber);
  response.escapePrisonData = std::make_shared<EscapePrisonData>();
  response.escapePrisonData->escapeCardUseData = request.cardUseData;
  if (!response.isEscapedPrison) {
    response.seResultCannotEscapePrison = std::make_shared<StatusEffectResult>();
    player.playerStatusEffectController.EventCannotEscapePrison(*response.seResultCannotEscapePrison, player);
    return false;
  }

  response.escapePrisonData->escapeType = EscapeType::EscapeByRollDice;
  // Process reuses this result for the effects of the roll, so the escape and the move report
  // together.
  response.seResultEscapePrison = std::make_shared<StatusEffectResult>();
  player.playerStatusEffectController.RemoveStatusEffects(
      tables::DestroyTiming::OnEscapePrison, *response.seResultEscapePrison, CheckDestroyConditionType::CheckCondition,
      {.escapeType = EscapeType::EscapeByRollDice});
  response.cardOwnResultEscapePrisonByDice = player.cardHand.OnOwnEventApplyEscapePrisonByDice(player);
  // A teleport takes the place of the move, so the caller stops although the escape worked.
  return !FindTrainingTeleport(response);
}

}  // namespace

RuleAnswer Process(const RollDiceRequestEvent& request, Player& player, RuleManager& game) {
  const int die = request.diceNumber;
  auto response = ResponseTo(request);
  response->diceNumber = die;
  // Noted before the prison check, so a failed escape leaves the die on record too.
  player.inBehaviourStatus.diceNumber = die;
  if (player.IsInPrison() && !RollInPrison(request, player, *response)) return response;

  if (!response->seResultEscapePrison) response->seResultEscapePrison = std::make_shared<StatusEffectResult>();
  const int cardSteps = StepsOfCard(request.cardUseData ? request.cardUseData->tableData() : nullptr, die);
  int steps = RollUnderEffects(player, die, cardSteps, *response->seResultEscapePrison).Steps();
  response->blockStuffApplyResults = game.mapData().EventBSApply_RollDice(player, die, steps);
  if (player.cardHand.HasPlayerCardWithType(tables::CardAction::WindShoes)) steps *= 2;

  const auto lap = static_cast<int>(game.mapData().maxBlockNumber());
  // With 24 blocks, 30 steps become 24 and -30 become -24.
  response->totalMoveCount = Clamp(steps, -lap, lap);
  response->skillBR = player.BehaviourRollDice(SkillConditionSrcList::Of<SkillSpecialCondSrcElem_DiceNumber>(die));
  return response;
}

}  // namespace orvane::rules
