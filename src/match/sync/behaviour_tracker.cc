/*
 * Keeps a rolling text log of a match. Each AddTrackerElement_ method formats one kind of step,
 * and they all end in AddTrackerElement, which makes room, stamps the line and stores it.
 * GenerateBehaviourTrackerString joins the stored lines without removing them. Separately,
 * GetEventTypeWithRuleEventType maps an event of the rules to the name used in these lines.
 */
#include "match/sync/behaviour_tracker.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/lists.h"
#include "engine/scene/clock.h"
#include "match/flow/game_state_type.h"

namespace orvane::match {
namespace {

// The two values depend on each other. Lines are dropped once the log holds one less than its
// capacity, so a capacity under 11 would erase more than there is; 15 leaves four lines standing.
constexpr int32_t kLeastTrackerCapacity = 15;
constexpr int32_t kElementsDroppedWhenFull = 10;

}  // namespace

// A request for 5 gives 15, while 50 stays 50.
BehaviourTracker::BehaviourTracker(int32_t numMaxElements)
    : m_numMaxElems(std::max(numMaxElements, kLeastTrackerCapacity)) {}

void BehaviourTracker::AddTrackerElement_Start() { AddTrackerElement("[Start] Behaviour Tracker Start -------"); }

// Turn 3 at behaviour 12 for player 1 reads "## ChangeTurn => TurnCount/BehaviourCount:3/12
// TurnPN:1".
void BehaviourTracker::AddTrackerElement_ChangeTurn(uint32_t turnCount, uint32_t behaviourCount, uint32_t turnPN) {
  AddTrackerElement(
      fmt::format("## ChangeTurn => TurnCount/BehaviourCount:{}/{} TurnPN:{}", turnCount, behaviourCount, turnPN));
}

void BehaviourTracker::AddTrackerElement_StateEnter(GameStateType stateType) {
  AddTrackerElement("+++ StateEnter => stateType:" + EnumName(stateType));
}

void BehaviourTracker::AddTrackerElement_StateExit(GameStateType stateType) {
  AddTrackerElement("--- StateExit => stateType:" + EnumName(stateType));
}

void BehaviourTracker::AddTrackerElement_EventProcessorStart(EventType eventType, uint32_t processorMainPN) {
  AddTrackerElement(
      fmt::format("@@ EventProcessorStart => eventType:{} processPN:{}", EnumName(eventType), processorMainPN));
}

// The " Desc:" label is written only with a description; otherwise the line ends after the player
// number.
void BehaviourTracker::AddTrackerElement_Processing(ProcessType processType, uint32_t processPN,
                                                    std::string_view additionalDesc) {
  AddTrackerElement(fmt::format("@ Processing => [{}] PN:{}{}{}", EnumName(processType), processPN,
                                additionalDesc.empty() ? "" : " Desc:", additionalDesc));
}

// Each kind of line opens with a marker of its own, as the others open with "@@", "+++" and "---"; an error's three
// X's make it stand out in a report that a person reads.
void BehaviourTracker::AddTrackerElement_Error(ErrorType errorType, uint32_t processPN, std::string_view desc) {
  const std::string marker(3, 'X');
  AddTrackerElement(fmt::format("{} Error => [{}] PN:{} {}", marker, EnumName(errorType), processPN, desc));
}

void BehaviourTracker::AddTrackerElement(std::string description) {
  // Dropping a batch makes room for several lines at once. With a capacity of 50, a line that
  // arrives when 49 are held removes the oldest 10, leaving 39 and then 40 with the new one, so
  // the log never holds more than 49.
  if (Count(m_elements) + 1 >= m_numMaxElems) {
    m_elements.erase(m_elements.begin(), m_elements.begin() + kElementsDroppedWhenFull);
  }
  // Frame and clock time are taken now, so the report shows when a step was logged, not when the
  // text was generated.
  m_elements.push_back({FrameCount(), LocalNow().ToString("HH:mm:ss"), std::move(description)});
}

std::string BehaviourTracker::GenerateBehaviourTrackerString() const {
  std::string text;
  // An empty log gives an empty string.
  for (const Element& element : m_elements) {
    text += fmt::format("[{}][{}]{}\n", element.frameCount, element.curTimeStr, element.description);
  }
  return text;
}

// Clearing the lowest bit folds an answer onto its request: 6 and 7 both become 6. One case
// therefore serves both, and a new request needs an even number and a case of its own here.
EventType BehaviourTracker::GetEventTypeWithRuleEventType(rules::RuleEventType ruleEventType) {
  using enum rules::RuleEventType;
  // An answer has the number after that of its request, which is even.
  switch (static_cast<rules::RuleEventType>(ToUnderlying(ruleEventType) & ~1)) {
    case SelectFirstTurnRequest: return EventType::SelectFirstTurn;
    case TurnInfoRequest: return EventType::TurnStart;
    case UsePlayerCardRequest: return EventType::UsePlayerCard;
    case EscapePrisonWithBailRequest: return EventType::EscapePrisonWithBail;
    case MagicFromCardRequest: return EventType::MagicFromCard;
    case RollDiceRequest: return EventType::RollDice;
    case BeforeMoveRequest: return EventType::BeforeMove;
    case MoveRequest: return EventType::Move;
    case MoveDoneRequest: return EventType::MoveDone;
    case BlockEffectRequest: return EventType::BlockEffect;
    case ActionDoneRequest: return EventType::ActionDone;
    case TurnEndRequest: return EventType::TurnEnd;
    case TurnFinishRequest: return EventType::TurnFinish;
    case LevelupEnhanceRequest: return EventType::LevelupEnhance;
    case DealerSellListRequest: return EventType::DealerSellList;
    case BuyCardFromShopCardRequest: return EventType::BuyCardFromShopCard;
    case PrizeRewardRequest: return EventType::PrizeReward;
    case SelectMagicIDRequest: return EventType::SelectMagicID;
    case GameResultRequest: return EventType::GameResult;
    case BaseSkillApplyRequest: return EventType::BaseSkillApply;
    case Admin_MoveBlockRequest: return EventType::AdminMoveBlock;
    // Any event without a case ends up here, so its line says Unknown until one is added.
    default: return EventType::Unknown;
  }
}

}  // namespace orvane::match
