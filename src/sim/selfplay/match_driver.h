#pragma once

#include <deque>

#include "rules/engine/follow_ups.h"
#include "rules/events/block_effect_args.h"
#include "rules/player/player.h"
#include "sim/selfplay/random_choices.h"
#include "sim/selfplay/referee.h"

namespace orvane::selfplay {

/// Sends the requests of a match in the order that a client does, choosing at random for both players.
class MatchDriver {
 public:
  MatchDriver(rules::RuleManager& game, Referee& referee, RandomChoices& choices)
      : m_game(game), m_referee(referee), m_choices(choices) {}

  /// Plays a started match. Answers the winner's number, or 0 when the match outlasted `maxTurns` or nobody lives.
  uint32_t Play(uint32_t maxTurns);

 private:
  template <class Request>
  static Request From(const rules::Player& player) {
    Request request;
    request.playerNumber = player.PlayerNumber;
    return request;
  }

  /// Asks, and then claims whatever the answer's skills and held cards have earned.
  template <class Request>
  std::shared_ptr<typename Request::Response> Ask(const Request& request) {
    auto response = m_referee.Ask(m_game, request);
    SettleClaims();
    return response;
  }

  rules::Player& TurnPlayer() const { return *m_game.currentPlayer(); }
  bool IsOver() const { return m_game.DidGameEnd(); }
  void Enqueue(const rules::Arrivals& arrivals) {
    m_arrivals.insert(m_arrivals.end(), arrivals.begin(), arrivals.end());
  }

  // A turn.
  void PlayTurn();
  rules::TurnSkipType Act(const rules::TurnInfoResponseEvent& turn);
  void FinishAction(rules::TurnSkipType skip);
  void EndTurn(rules::TurnSkipType skip);
  void PlayCard(const rules::PlayerCardData& card, bool playsItself);
  /// False when the card was to carry somebody to a chosen block and carried nobody, so nobody arrives.
  bool ChooseForCard(const rules::UsePlayerCardResponseEvent& played);
  void ShopWithCard(rules::DealCardSourceType source);
  void CastFromCard(uint32_t magicID);
  /// Answers whether the player was carried off.
  bool TeleportByCard(const tables::ActionCardData& card, rules::Player& moved, bool isOwnTeleport);
  void Roll(const rules::UsePlayerCardResponseEvent& played);
  void Walk(const rules::RollDiceResponseEvent& roll);

  // Arrivals.
  void SettleArrivals();
  void Arrive(const rules::Arrival& arrival, rules::RollDiceMoveDoneElementPtr diceMove = nullptr);
  /// Answers whether the fort pulled somebody, which takes the place of the block's effect.
  bool VisitOwnFort(tables::FortCondition condition);
  void UseBlock(const rules::Arrival& arrival);
  void ChooseForBlock(rules::BlockEffectRequestEvent& request, rules::Player& player);
  void ChooseForMonster(rules::BlockEffectRequestEvent& request, const rules::Player& player);
  void FollowBattle(const rules::PlayerBlockEffectSpecialArg_Monster& battle, rules::Player& player);

  // Choices that come up in several places.
  /// Fills the `magicID`, `targetPlayerNumber` and `targetBlockNumber` of a request.
  template <class Request>
  void AimMagic(Request& request, uint32_t magicID, const rules::Player& caster);
  void FollowMagic(const rules::MagicSpecialArgPtr& outcome);
  rules::BaseSkillApplyArg VisitDealer(const rules::Player& buyer, rules::DealCardSourceType source,
                                       int slots = rules::kDealerSlotCount, int discountPercent = 0);
  void ClaimPrize(rules::Player& player, uint32_t rewardID, rules::RewardSituation situation, uint32_t usedCardID = 0);
  void RaiseSkill(uint32_t slot);
  void RaiseAnySkill();
  void SettleClaims();
  void FollowSkill(const rules::PlayerSkillJobArgPtr& act);

  rules::RuleManager& m_game;
  Referee& m_referee;
  RandomChoices& m_choices;
  std::deque<rules::Arrival> m_arrivals;
};

}  // namespace orvane::selfplay
