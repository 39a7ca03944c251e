/*
 * Declares a bounded log of match steps and the enums that label its lines. Callers use the public
 * adders, one for each kind of step, which pass their text to the private AddTrackerElement, and
 * they ask for the whole log as one string when a report is needed.
 */
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "core/enum.h"
#include "rules/events/rule_enums.h"

namespace orvane::match {

// Declaring the enum with its underlying type lets the methods take it by value without its
// header. The type here must match the one in the definition.
enum class GameStateType : int32_t;

/// Which answer of the rules a processor presents.
ORVANE_ENUM(EventType, int32_t, None, ChangeState, SelectFirstTurn, TurnStart, UsePlayerCard, EscapePrisonWithBail,
            MagicFromCard, RollDice, BeforeMove, Move, MoveDone, BlockEffect, ActionDone, TurnEnd, TurnFinish,
            LevelupEnhance, DealerSellList, BuyCardFromShopCard, PrizeReward, SelectMagicID, GameResult, BaseSkillApply,
            AdminMoveBlock, Unknown);

// These names are written into the log lines, so renaming one changes the text of reports.
ORVANE_ENUM(ProcessType, int32_t, ReadyGame, AddPlayerCard, UsePlayerCard, RemovePlayerCard, AfterUsePlayerCard,
            TurnStartCards, TurnStartSelecting, AddCoin, Reward, EnterPrison, EscapePrison, Camera, Move, Attack, Hit,
            Skill, BaseSkill, StatusEffect, BlockStuff, BlockEffect, Magic, PlayerDie, AddMessageSync, SendMessage,
            RecvMessage, MyNetworkDisconnect, MyNetworkReconnect, DisconnectRoomPlayer, ExitRoomPlayer, JoinRoomTimeout,
            ProcessMessageSync, EndGame, SurrenderForce, Variable);

ORVANE_ENUM(ErrorType, int32_t, AppendGamePlayer, RuleManagerError, CardDifference, Unknown);

/// The last few dozen steps of a match, for the report that is sent when something goes wrong.
class BehaviourTracker {
 public:
  /// A capacity below 15 is raised to that.
  explicit BehaviourTracker(int32_t numMaxElements = 50);

  void AddTrackerElement_Start();
  void AddTrackerElement_ChangeTurn(uint32_t turnCount, uint32_t behaviourCount, uint32_t turnPN);
  void AddTrackerElement_StateEnter(GameStateType stateType);
  void AddTrackerElement_StateExit(GameStateType stateType);
  void AddTrackerElement_EventProcessorStart(EventType eventType, uint32_t processorMainPN);
  void AddTrackerElement_Processing(ProcessType processType, uint32_t processPN, std::string_view additionalDesc = {});
  void AddTrackerElement_Error(ErrorType errorType, uint32_t processPN, std::string_view desc);

  /// A line for each step, oldest first.
  std::string GenerateBehaviourTrackerString() const;

  // Static because it needs no log, only the event type.
  static EventType GetEventTypeWithRuleEventType(rules::RuleEventType ruleEventType);

 private:
  // The time is kept as finished text, already formatted when the line was added.
  struct Element {
    int64_t frameCount;
    std::string curTimeStr;
    std::string description;
  };

  void AddTrackerElement(std::string description);

  // New lines go in at the back and old ones leave at the front, which keeps the order oldest
  // first.
  std::deque<Element> m_elements;
  // Room is made before each add, so the number of lines stays below this value.
  int32_t m_numMaxElems;
};

}  // namespace orvane::match
