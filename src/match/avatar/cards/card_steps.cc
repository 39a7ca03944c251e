/*
 * Turns callback-driven calls on a player into steps that a coroutine can await. The short steps
 * hand `done` to one GamePlayer call and end when it is called back; the routines chain such steps
 * with delays and requests to the rules. In a move by card, the picked block goes to the rules
 * through one Reply and their answer comes back through another, so the hero does not travel
 * before the rules have agreed.
 */
#include "match/avatar/cards/card_steps.h"

#include "client/assets/client_tables.h"
#include "match/avatar/game_player.h"
#include "match/flow/orvane_game_logic.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"

namespace orvane::match {
namespace {

constexpr float kConsumeDelay = 0.4f;
constexpr float kConsumeLabelSeconds = 1.5f;
constexpr TeleportTimes kCardTeleportTimes{.firstDelayTime = 0.9f, .inScaleTime = 0.2f, .outScaleTime = 0.2f};

// The card's action picks the way to travel: EnergyPortal plays the card's own two effects,
// ElfinStorm jumps with a skill preset, and other cards teleport plainly. The lambda may capture
// by reference because a Wait has begun, and so has run it, before this returns.
Wait TravelToChosenBlock(GamePlayer& moved, const rules::TeleportResultPtr& teleport,
                         const tables::ActionCardData& card) {
  if (card.action == tables::CardAction::EnergyPortal) return TeleportWithEffects(moved, teleport, card);
  return Completion([&](Action done) {
    if (card.action != tables::CardAction::ElfinStorm) return moved.MoveToBlockForceWithTeleport(teleport, done);
    const auto presetID = static_cast<uint32_t>(card.GetMultipleValue(1));
    moved.MoveToBlockForceWithJump(teleport, Tables().skillDataTable().FindSkillPreset(presetID), done);
  });
}

}  // namespace

Wait Hurt(GamePlayer& player, const rules::BehaviourResultPtr& damage, protocol::DeadType deadType) {
  return Completion([&](Action done) { player.HitByFromNonPlayer(damage, done, deadType); });
}

// With no cards the usable flag goes down as false, whatever the caller asked for.
Wait GainCards(GamePlayer& player, const rules::PlayerCardDataList& cards, CardAddStatus style, bool isUsable) {
  return Completion([&](Action done) { player.AddPlayerCards(cards, style, done, isUsable && !cards.empty()); });
}

Wait LoseCards(GamePlayer& player, const rules::PlayerCardDataList& cards, RemoveCardReason reason) {
  return Completion([&](Action done) { player.RemovePlayerCards(cards, done, reason); });
}

Wait LoseHand(GamePlayer& player) {
  return Completion([&](Action done) { player.RemovePlayerAllCards(done); });
}

Routine ConsumeCard(GamePlayer& player, rules::PlayerCardDataPtr card) {
  if (player.isLocalPlayer) {
    co_await LoseCards(player, {card}, RemoveCardReason::ByConsume);
    co_return;
  }
  // The removal below gets an empty callback, so fixed times set the pace: 0.4 s before the card
  // goes and 1.5 s of label, 1.9 s in all.
  co_await Seconds(kConsumeDelay);
  player.RemovePlayerCard(card, {}, RemoveCardReason::ByConsume);
  player.PlayerInfo3D->PlayerStateUi->ShowSelecting(StateType::CardConsume);
  co_await Seconds(kConsumeLabelSeconds);
  player.PlayerInfo3D->PlayerStateUi->HideSelecting(StateType::CardConsume);
}

Wait ChangeCards(GamePlayer& player, const rules::PlayerCardDataList& from, const rules::PlayerCardDataList& to) {
  return Completion([&](Action done) { player.ChangePlayerCards(from, to, done); });
}

Routine GrantPrize(GamePlayer& player, uint32_t rewardID, rules::RewardSituation situation) {
  co_await Completion([&](Action done) { player.RequestPrize(rewardID, 0, situation, done); });
  // Refreshed after the prize has been shown, so that the panel does not run ahead of it.
  if (player.PlayerInfo2D) player.PlayerInfo2D->RefreshInfo(true);
}

Routine MoveToChosenBlock(GamePlayer& chooser, GamePlayer& moved, const tables::ActionCardData& card,
                          bool isTeleportPlayer, Routine withoutBlock, Reply<bool> hasMoved) {
  OrvaneGame& game = *chooser.game;
  const auto tellMoved = hasMoved.Receiver();
  const Reply<uint32_t> block;
  chooser.BehaviourSelectBlockForUseCard(&moved, &card, {&game, block.Receiver()});
  co_await block;
  // Block 0 means that none was picked. The answer goes out before the fallback runs, so whoever
  // waits for it is not held up.
  if (*block == 0) {
    tellMoved(false);
    co_await std::move(withoutBlock);
    co_return;
  }

  const Reply<std::shared_ptr<rules::MoveBlockFromCardResponseEvent>> reply;
  // A refusal fills the reply with a null pointer. Without the refuser, the wait below would never
  // end after one.
  game.gameLogic->RequestMoveBlockFromCard(moved.PlayerNumber(), *block, card.id, isTeleportPlayer, reply.Receiver(),
                                           reply.Refuser<rules::InvalidRuleEventPtr>());
  co_await reply;
  const auto& answer = *reply;
  // A null answer and a destination of 0 both mean staying put. The null test has to come first.
  const bool goes = answer && ForcedMove(answer->teleportResult).destBlockNum != 0;
  // Told before the travel begins: true means that the move was granted, not that it is over.
  tellMoved(goes);
  if (!goes) co_return;

  moved.ResetCurrentBlock();
  co_await TravelToChosenBlock(moved, answer->teleportResult, card);
  co_await show::StatusChanges(game, answer->seResultAfterTeleport);
}

Wait TeleportWithEffects(GamePlayer& player, const rules::TeleportResultPtr& teleport,
                         const tables::ActionCardData& card) {
  return Completion([&](Action done) {
    player.MoveToBlockForceWithTeleportCustom(teleport, {card.firstEffectPrefab, card.secondEffectPrefab},
                                              kCardTeleportTimes, done);
  });
}

}  // namespace orvane::match
