#pragma once

#include <memory>
#include <utility>

#include "rules/engine/rule_manager.h"
#include "rules/events/requests.h"
#include "rules/events/responses.h"

namespace orvane::rules {

/// What a request comes to: a response (missing only when no fort skill acted), or a refusal.
struct RuleAnswer {
  template <std::derived_from<EventProtocol> Response>
  RuleAnswer(std::shared_ptr<Response> response) : response(std::move(response)) {}
  RuleAnswer(InvalidRuleEventPtr refusal) : refusal(std::move(refusal)) {}

  EventProtocolPtr response;
  InvalidRuleEventPtr refusal;
};

/// An empty response addressed to the player who asked.
template <class Request>
std::shared_ptr<typename Request::Response> ResponseTo(const Request& request) {
  auto response = std::make_shared<typename Request::Response>();
  response->playerNumber = request.playerNumber;
  return response;
}

InvalidRuleEventPtr InvalidEvent(RuleEventErrorType errorType, uint32_t errorValue, std::string errorDesc);

/// How many die faces win a battle, or open a prison, for the holder of a great-luck card.
inline constexpr int kGreatLuckFaceCount = 5;

// One processor for each request. `player` is the one that the request names, already checked.
RuleAnswer Process(const SelectFirstTurnRequestEvent& request, RuleManager& game);
RuleAnswer Process(const TurnInfoRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const UsePlayerCardRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const EscapePrisonWithBailRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const MagicFromCardRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const RollDiceRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const BeforeMoveRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const MoveRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const MoveDoneRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const BlockEffectRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const ActionDoneRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const TurnEndRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const TurnFinishRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const GameResultRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const LevelupEnhanceRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const SelectMagicIDRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const DealerSellListRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const BuyCardFromShopCardRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const PrizeRewardRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const BaseSkillApplyRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const MoveBlockFromCardRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const MoveBlockFromSkillRequestEvent& request, Player& player, RuleManager& game);
RuleAnswer Process(const AdminMoveBlockRequestEvent& request, Player& player, RuleManager& game);

/// Sends a player to the prison of a fort. The status effects that this ends are reported into `result`.
MoveToPrisonDataPtr MoveToPrison(Player& prisoner, Player& baseOwner, bool isCaughtByPlayer, bool isPlayerRestTurn,
                                 StatusEffectResult& result, RuleManager& game);
/// Fights the monster of the nest that the player stands on.
PlayerBlockEffectSpecialArgPtr FightMonster(const BlockEffectRequestEvent& request, Player& player, BlockInfo& nest,
                                            RuleManager& game);

}  // namespace orvane::rules
