#pragma once

#include <vector>

#include "rules/events/event_protocol.h"
#include "rules/events/move_results.h"
#include "rules/fwd.h"
#include "tables/match/base_skill_table.h"

namespace orvane::rules {

inline constexpr int kDealerSlotCount = 4;

/// Ties a request to its type number and to the record that answers it.
template <RuleEventType Type, class Answer>
struct RuleRequest : EventProtocol {
  static constexpr RuleEventType kType = Type;
  using Response = Answer;
};

/// Rolls for the first turn and deals the opening hands.
struct SelectFirstTurnRequestEvent
    : RuleRequest<RuleEventType::SelectFirstTurnRequest, struct SelectFirstTurnResponseEvent> {};

/// Starts the next turn. It carries the number of the player whose turn has just ended.
struct TurnInfoRequestEvent : RuleRequest<RuleEventType::TurnInfoRequest, struct TurnInfoResponseEvent> {};

/// Plays a card from the hand.
struct UsePlayerCardRequestEvent : RuleRequest<RuleEventType::UsePlayerCardRequest, struct UsePlayerCardResponseEvent> {
  uint32_t cardID = 0;
  int cardUniqueNumber = 0;
  uint32_t targetPlayerNumber = 0;
  UsePlayerCardRequestArgPtr requestArg;  // none is a normal use
};

/// Pays every coin for an extra turn in which any die opens the prison.
struct EscapePrisonWithBailRequestEvent
    : RuleRequest<RuleEventType::EscapePrisonWithBailRequest, struct EscapePrisonWithBailResponseEvent> {};

/// Casts the magic that a card has drawn.
struct MagicFromCardRequestEvent : RuleRequest<RuleEventType::MagicFromCardRequest, struct MagicFromCardResponseEvent> {
  uint32_t targetPlayerNumber = 0;
  uint32_t magicID = 0;
  uint32_t targetBlockNumber = 0;
};

/// Turns the die of a dice card into a number of steps.
struct RollDiceRequestEvent : RuleRequest<RuleEventType::RollDiceRequest, struct RollDiceResponseEvent> {
  CardUseDataPtr cardUseData;
  int diceNumber = 0;
};

/// Starts a dice move.
struct BeforeMoveRequestEvent : RuleRequest<RuleEventType::BeforeMoveRequest, struct BeforeMoveResponseEvent> {
  int diceNumber = 0;
  int totalMoveCount = 0;  // negative is backwards
};

/// Walks one leg of a dice move.
struct MoveRequestEvent : RuleRequest<RuleEventType::MoveRequest, struct MoveResponseEvent> {
  uint32_t firstMoveStartBlockNum = 0;
  uint32_t currentMoveStartBlockNum = 0;
  uint32_t finalDestBlockNum = 0;
  int remainMoveBlockCount = 0;
  int totalMoveCount = 0;
  int moveBehaviourCount = 0;
  bool didMovePassEnemy = false;
  std::vector<uint32_t> passedBlockNumbers;
};

/// Settles an arrival.
struct MoveDoneRequestEvent : RuleRequest<RuleEventType::MoveDoneRequest, struct MoveDoneResponseEvent> {
  ForceMoveType forceMoveType = ForceMoveType::NoForceMove;
  PrevStateOption prevStateOption = PrevStateOption::None;
  RollDiceMoveDoneElementPtr rollDiceMoveDoneElem;  // none unless the move was a dice move
};

/// Applies the block that the player stands on, with the choices that it calls for.
struct BlockEffectRequestEvent : RuleRequest<RuleEventType::BlockEffectRequest, struct BlockEffectResponseEvent> {
  uint32_t targetPlayerNumber = 0;
  uint32_t magicID = 0;
  uint32_t targetBlockNumber = 0;
  MonsterBattleStatus monsterBattleStatus = MonsterBattleStatus::None;
  uint32_t playerCardID = 0;
  int playerCardUniqueNumber = 0;
  std::vector<uint32_t> dealerBuyCardIDs;
  PlayerCardDataList dealerSellCardDatas;
  ForceMoveType forceMoveType = ForceMoveType::NoForceMove;
  PrevStateOption prevStateOption = PrevStateOption::None;
};

/// Ends the action of the turn player, or reports that there was none.
struct ActionDoneRequestEvent : RuleRequest<RuleEventType::ActionDoneRequest, struct ActionDoneResponseEvent> {
  TurnSkipType turnSkipType = TurnSkipType::NoSkip;
};

/// Runs everything that happens at the end of a turn.
struct TurnEndRequestEvent : RuleRequest<RuleEventType::TurnEndRequest, struct TurnEndResponseEvent> {
  TurnSkipType turnSkipType = TurnSkipType::NoSkip;
};

/// Closes the turn and asks whether the match is over.
struct TurnFinishRequestEvent : RuleRequest<RuleEventType::TurnFinishRequest, struct TurnFinishResponseEvent> {};

/// Learns or raises the skill of a slot.
struct LevelupEnhanceRequestEvent
    : RuleRequest<RuleEventType::LevelupEnhanceRequest, struct LevelupEnhanceResponseEvent> {
  uint32_t skillSlotNumber = 0;
};

/// Asks what a dealer offers.
struct DealerSellListRequestEvent
    : RuleRequest<RuleEventType::DealerSellListRequest, struct DealerSellListResponseEvent> {
  int numActivateCards = 0;
  int discountPercent = 0;
  DealCardSourceType dealCardSrcType = DealCardSourceType::BlockEffect;
};

/// Deals with the shop that a card has opened.
struct BuyCardFromShopCardRequestEvent
    : RuleRequest<RuleEventType::BuyCardFromShopCardRequest, struct BuyCardFromShopCardResponseEvent> {
  std::vector<uint32_t> buyCardIDs;
  PlayerCardDataList sellCardDatas;
};

/// Grants a reward set.
struct PrizeRewardRequestEvent : RuleRequest<RuleEventType::PrizeRewardRequest, struct PrizeRewardResponseEvent> {
  uint32_t rewardID = 0;
  rules::RewardData RewardData;
  RewardSituation rewardSituation = RewardSituation::None;
};

/// Draws the magic of the magic circle under the player.
struct SelectMagicIDRequestEvent : RuleRequest<RuleEventType::SelectMagicIDRequest, struct SelectMagicIDResponseEvent> {
};

/// Names the winner of a finished match.
struct GameResultRequestEvent : RuleRequest<RuleEventType::GameResultRequest, struct GameResultResponseEvent> {};

/// Applies the fort skill of the turn player.
struct BaseSkillApplyRequestEvent
    : RuleRequest<RuleEventType::BaseSkillApplyRequest, struct BaseSkillApplyResponseEvent> {
  tables::FortCondition conditionType{};
  BaseSkillApplyArgPtr applyArg;
};

/// Teleports a player to the block chosen for a card.
struct MoveBlockFromCardRequestEvent
    : RuleRequest<RuleEventType::MoveBlockFromCardRequest, struct MoveBlockFromCardResponseEvent> {
  uint32_t targetBlockNumber = 0;
  uint32_t usedCardID = 0;
  bool isTeleportPlayer = false;  // the move counts as the player's own teleport
};

/// Teleports a player to the block chosen for a skill.
struct MoveBlockFromSkillRequestEvent
    : RuleRequest<RuleEventType::MoveBlockFromSkillRequest, struct MoveBlockFromSkillResponseEvent> {
  uint32_t targetBlockNumber = 0;
  uint32_t skillID = 0;
  bool isTeleportPlayer = false;
};

/// Puts a player on a block without its effect; a development aid.
struct AdminMoveBlockRequestEvent
    : RuleRequest<RuleEventType::Admin_MoveBlockRequest, struct AdminMoveBlockResponseEvent> {
  uint32_t targetBlockNumber = 0;
};

}  // namespace orvane::rules
