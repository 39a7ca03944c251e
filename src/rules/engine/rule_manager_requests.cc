/*
 * Takes each request of a match from arrival to answer. Event finds the route for the request's
 * type, drops the request if the match is in another state, and lets the route check the record
 * and its sender before calling the matching Process overload. The outcome goes to the listener
 * either as an Error event or as the response type that belongs to the request. Only an accepted
 * request can change the match state here.
 */
#include <fmt/format.h>

#include <array>

#include "core/lists.h"
#include "rules/engine/processors.h"

namespace orvane::rules {
namespace {

/// Whom a request must name.
enum class Sender { AnyPlayer, TurnPlayer };

InvalidRuleEventPtr RefuseSender(uint32_t errorValue, const EventProtocol& request, const RuleManager& game) {
  return InvalidEvent(RuleEventErrorType::InvalidTurnPlayer, errorValue,
                      fmt::format("reqPN:{} curPN:{}", request.playerNumber, game.currentPlayerNumber()));
}

/// No answer when the record is not of the type that it was sent as.
template <class Request, Sender kSender>
std::optional<RuleAnswer> CheckAndProcess(const EventProtocol& record, RuleManager& game) {
  // The caller names the type separately from the record, so the cast checks that the two agree. A
  // mismatch is dropped silently, unlike a wrong sender, which gets a refusal.
  const auto* request = dynamic_cast<const Request*>(&record);
  if (!request) return std::nullopt;
  // The first turn is chosen before anyone is on turn, so this request goes on without a sender
  // lookup, and the Sender in its route has no effect.
  if constexpr (Request::kType == RuleEventType::SelectFirstTurnRequest) {
    return Process(*request, game);
  } else {
    Player* player = game.FindPlayer(request->playerNumber);
    // An unknown number is refused here too. The error value is the number of the player on turn,
    // whereas the check below reports the number that was asked for.
    if (kSender == Sender::TurnPlayer && (!player || player != game.currentPlayer()))
      return RefuseSender(game.currentPlayerNumber(), record, game);
    if (!player) return RefuseSender(request->playerNumber, record, game);
    return Process(*request, *player, game);
  }
}

struct Route {
  RuleEventType type;
  RuleState state;
  // A plain function pointer gives all requests one signature, so that differently typed handlers
  // fit in one constexpr table.
  std::optional<RuleAnswer> (*process)(const EventProtocol&, RuleManager&);
};

template <class Request, Sender kSender>
constexpr Route RouteOf(RuleState state = RuleState::Playing) {
  return {Request::kType, state, &CheckAndProcess<Request, kSender>};
}

// AnyPlayer still requires a seated player, just not the one on turn. A new request needs a row
// here, or Event ignores it.
constexpr std::array kRoutes{
    RouteOf<SelectFirstTurnRequestEvent, Sender::AnyPlayer>(RuleState::Init),
    RouteOf<TurnInfoRequestEvent, Sender::TurnPlayer>(),
    RouteOf<UsePlayerCardRequestEvent, Sender::TurnPlayer>(),
    RouteOf<EscapePrisonWithBailRequestEvent, Sender::AnyPlayer>(),
    RouteOf<MagicFromCardRequestEvent, Sender::AnyPlayer>(),
    RouteOf<RollDiceRequestEvent, Sender::AnyPlayer>(),
    RouteOf<BeforeMoveRequestEvent, Sender::AnyPlayer>(),
    RouteOf<MoveRequestEvent, Sender::AnyPlayer>(),
    RouteOf<MoveDoneRequestEvent, Sender::AnyPlayer>(),
    RouteOf<BlockEffectRequestEvent, Sender::AnyPlayer>(),
    RouteOf<ActionDoneRequestEvent, Sender::TurnPlayer>(),
    RouteOf<TurnEndRequestEvent, Sender::TurnPlayer>(),
    RouteOf<TurnFinishRequestEvent, Sender::TurnPlayer>(),
    RouteOf<LevelupEnhanceRequestEvent, Sender::TurnPlayer>(),
    RouteOf<SelectMagicIDRequestEvent, Sender::TurnPlayer>(),
    RouteOf<DealerSellListRequestEvent, Sender::TurnPlayer>(),
    RouteOf<BuyCardFromShopCardRequestEvent, Sender::AnyPlayer>(),
    RouteOf<PrizeRewardRequestEvent, Sender::AnyPlayer>(),
    RouteOf<BaseSkillApplyRequestEvent, Sender::TurnPlayer>(),
    RouteOf<MoveBlockFromCardRequestEvent, Sender::AnyPlayer>(),
    RouteOf<MoveBlockFromSkillRequestEvent, Sender::AnyPlayer>(),
    RouteOf<AdminMoveBlockRequestEvent, Sender::AnyPlayer>(),
    RouteOf<GameResultRequestEvent, Sender::TurnPlayer>(RuleState::End),
};

}  // namespace

InvalidRuleEventPtr InvalidEvent(RuleEventErrorType errorType, uint32_t errorValue, std::string errorDesc) {
  return std::make_shared<InvalidRuleEvent>(InvalidRuleEvent{
      .errorType = errorType, .errorValue = static_cast<int>(errorValue), .errorDesc = std::move(errorDesc)});
}

void RuleManager::Event(RuleEventType eventType, const EventProtocol& request) {
  const Route* route = FindIf(kRoutes, [&](const Route& candidate) { return candidate.type == eventType; });
  // A request out of its state, such as a dice roll during Init, ends here without any event.
  if (!route || route->state != m_state) return;
  const std::optional<RuleAnswer> answer = route->process(request, *this);
  if (!answer) return;
  // Returning here keeps the state as it was, so a refused SelectFirstTurnRequest can be sent
  // again.
  if (answer->refusal)
    return m_eventListener.OnEventReceive(RuleEventType::Error, nullptr, answer->refusal, GetRandomCount());

  // The state changes first, so that a listener may send the next request from inside its call.
  if (eventType == RuleEventType::SelectFirstTurnRequest) m_state = RuleState::Playing;
  // The end is looked for only when a turn finishes. A player who falls in mid-turn therefore
  // leaves the match in Playing until that request is accepted.
  if (eventType == RuleEventType::TurnFinishRequest && DidGameEnd()) m_state = RuleState::End;
  // Relies on each response standing directly after its request in RuleEventType: a request of
  // value 20 is answered as 21. An enumerator put between the two would break the pairing.
  const auto responseType = static_cast<RuleEventType>(ToUnderlying(eventType) + 1);
  m_eventListener.OnEventReceive(responseType, answer->response, nullptr, GetRandomCount());
}

}  // namespace orvane::rules
