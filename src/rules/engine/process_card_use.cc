/*
 * Plays a card from the hand, lets a prisoner pay bail, and casts a magic chosen through a card.
 * For a card, Process finds its table row, has the hand use it, notes an extra turn, runs the
 * effect and last checks whether a prisoner has given up his escape. An unknown card id yields a
 * response without cardUseData, while a null answer from the hand yields an error event.
 */
#include <fmt/format.h>

#include "rules/effects/effect_registry.h"
#include "rules/effects/hand_refills.h"
#include "rules/engine/choices.h"
#include "rules/engine/processors.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/card_use_data.h"
#include "rules/player/player.h"
#include "tables/data_table.h"
#include "tables/match/magic_data_table.h"

namespace orvane::rules {
namespace {

CardUsingTiming TimingOfRequest(const UsePlayerCardRequestEvent& request, const Player& player) {
  // A use type other than NormalUse is timed as a passive card, but not in prison, where the
  // timing of the player's turn applies instead.
  const bool playsItself =
      request.requestArg && request.requestArg->useType != UsePlayerCardRequestArg::UseType::NormalUse;
  return playsItself && !player.IsInPrison() ? CardUsingTiming::PassiveAutoUse : TurnTimingOf(player);
}

/// Whether a prisoner who plays this card has not yet thrown away the chance to get out this turn.
bool KeepsChanceToEscape(const tables::ActionCardData& card) {
  return RollsDice(card.action) || card.action == tables::CardAction::BlockBase ||
         card.action == tables::CardAction::BlackOut ||
         card.category == tables::ActionCardDataTable::CategoryType::SpecialCombo;
}

void ApplyUsedCard(UsePlayerCardResponseEvent& response, Player& player, RuleManager& game) {
  const CardUseData& use = *response.cardUseData;
  // A failed chance roll still counts as a used card and has its own effect; other failures stop
  // here and leave usedCardData as it was. The capture on a block later reads usedCardData to
  // recognise SelfJail.
  if (!use.isUseSuccess() && use.cardUseStatus != CardUseStatus::FailWithCardProbability) return;
  player.inBehaviourStatus.usedCardData = use.tableData();
  Player* target = game.FindPlayer(response.targetPlayerNumber);
  // No client offers this, and the cards that exchange things count on two sides.
  if (target == &player && TargetsEnemy(use.tableData()->action)) target = nullptr;
  if (use.isUseSuccess()) {
    UsePlayerCard(response, use, player, target, game);
  } else {
    UsePlayerCard_FailedProbability(response, use, player, target, game);
  }
  response.isGameEnd = game.DidGameEnd();
}

}  // namespace

RuleAnswer Process(const UsePlayerCardRequestEvent& request, Player& player, RuleManager& game) {
  auto response = ResponseTo(request);
  response->targetPlayerNumber = request.targetPlayerNumber;
  response->requestArg = request.requestArg;
  const tables::ActionCardData* card = game.Tables().actionCardDataTable().FindCard(request.cardID);
  if (!card) return response;

  response->cardUseData =
      player.cardHand.UsePlayerCard(*card, TimingOfRequest(request, player), request.cardUniqueNumber);
  if (!response->cardUseData) {
    return InvalidEvent(RuleEventErrorType::InvalidPlayerCard, request.playerNumber,
                        fmt::format("reqCardID:{} reqCardUID:{} ownCards:{}", request.cardID, request.cardUniqueNumber,
                                    player.cardHand.GetCardLog()));
  }

  // While this flag is set, the action-done request stops before its action-done skills and holds
  // back the wind shoes.
  if (card->isOneMoreTurnCard()) game.oneMorePlayerTurn = true;
  if (player.IsAlive()) ApplyUsedCard(*response, player, game);
  // Asked after the effect has run, because the card itself may have freed the player or put him
  // in prison.
  if (player.IsInPrison() && !KeepsChanceToEscape(*card)) {
    response->seResultCannotEscapePrison = std::make_shared<StatusEffectResult>();
    player.playerStatusEffectController.EventCannotEscapePrison(*response->seResultCannotEscapePrison, player);
  }
  return response;
}

RuleAnswer Process(const EscapePrisonWithBailRequestEvent& request, Player& player, RuleManager& game) {
  if (player.IsInPrison()) player.PrisonStatus.SetBailed();
  game.oneMorePlayerTurn = true;
  game.enableBail = true;
  auto response = ResponseTo(request);
  // Bail costs the whole purse: a player with 120 coins is asked for 120.
  response->behaviourResult = player.BehaviourLoseCoin(player.Coin);
  return response;
}

RuleAnswer Process(const MagicFromCardRequestEvent& request, Player& player, RuleManager& game) {
  auto response = ResponseTo(request);
  // An unknown magic id leaves magicSpecialArg unset.
  if (const tables::MagicData* magic = game.Tables().magicDataTable().FindMagic(request.magicID)) {
    response->magicSpecialArg =
        ApplyMagicBookEffect(*magic, player, request.targetPlayerNumber, request.targetBlockNumber, 0, game);
  }
  return response;
}

}  // namespace orvane::rules
