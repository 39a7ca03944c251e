/*
 * Presents skill outcomes that add, remove or copy cards in a hand. What is shown depends on whose
 * hand changes: the local player can read its own cards, while a change in the other hand is
 * explained by a panel or a label. The waits are arranged so that the next step of the fight
 * starts after the player has had time to see the change.
 */
#include "match/avatar/cards/card_steps.h"
#include "match/avatar/skills/show.h"
#include "match/avatar/skills/skill_jobs.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/cards/game_player_info_action_card_ui.h"
#include "match/hud/cards/in_game_peek_card_ui.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/in_game_ui.h"
#include "match/scene/orvane_game.h"

namespace orvane::match::skill_jobs {
namespace {

/// The other player's hand shows only backs, so a label over the hero says what happens in it.
constexpr float kLabelSeconds = 1.5f;
// Keeps the label up a little longer after the local player's copies have arrived.
constexpr float kSecondsAfterCopy = 0.5f;

Wait GainCard(GamePlayer& hero, const rules::PlayerCardDataPtr& card) {
  return GainCards(hero, {card}, CardAddStatus::NormalAdd, false);
}

// Divides one record between GiveCardAtOnce and GiveCardAfterHit, which test it in opposite ways.
// Presented through both, a record of type Apply hands its card over in the second and any other
// type in the first, so the card is given once.
bool ComesWithHit(const rules::PlayerSkillJobArg_GiveCardOne& job) {
  return job.skillApplyProcessType == tables::SkillDataTable::ApplyProcessType::Apply;
}

Routine GiveCard(OrvaneGame& game, const rules::PlayerSkillJobArg_GiveCardOne& job) {
  const Ref<GamePlayer> target = game.FindGamePlayer(job.targetPlayerNumber);
  if (!target || !job.addPlayerCard) co_return;
  co_await GainCard(*target, job.addPlayerCard);
  if (!target->isLocalPlayer) co_await show::RevealAdded(game, job.numCardsBeforeApply, {job.addPlayerCard});
}

}  // namespace

Routine SpendCard(GamePlayer& hero, const rules::PlayerSkillJobArg_AddDamageByOneRightCard& job) {
  const Ref<GamePlayer> caster = hero.game->FindGamePlayer(job.casterPlayerNumber);
  if (!caster || !job.removeCardData) co_return;
  // The camera goes to the caster named by the record, who need not be the hero passed in.
  hero.game->gameCamera->FollowCamera(caster);
  co_await ConsumeCard(*caster, job.removeCardData);
}

Routine CashInCharge(GamePlayer& hero, const rules::PlayerSkillJobArg_BreezeTrapCounter& job) {
  // Records of other timings are passed over entirely, the MP effect included.
  if (job.processTiming != rules::SkillProcessTiming::TurnEnd) co_return;
  hero.CheckMPEffect();
  // Also for the other player, whose row of backs would else stay one card short.
  if (job.addedCardData) co_await GainCard(hero, job.addedCardData);
}

Routine ExplodePills(GamePlayer& hero, const rules::PlayerSkillJobArg_AddDamageByPillCard& job) {
  const Ref<GamePlayer> target = hero.game->FindGamePlayer(job.targetPlayerNumber);
  if (!target) co_return;
  const std::string effect = job.presetData ? job.presetData->specialEffectPrefab : "";
  const auto explode = [&](Action done) {
    target->RemovePlayerCards(job.removeCardList, done, RemoveCardReason::ByExplode);
  };
  if (target->isLocalPlayer) {
    show::AttachEffect(*target, effect);
    co_await Completion(explode);
    co_return;
  }
  // Starts the removal without waiting for it; the routine waits for the effect's moment below
  // instead. The removal may therefore finish after the routine has ended, which is why its
  // callback holds copies of the target and the rows, not references.
  explode({target, [target, pills = show::RowsOf(job.removeCardList)] {
             show::PeekPanel(*target->game).ShowExplodeAnimation(pills, false, nullptr);
           }});
  co_await Completion([&](Action done) { show::AttachEffect(*target, effect, done); });
}

Routine GiveCardAtOnce(GamePlayer& hero, const rules::PlayerSkillJobArg_GiveCardOne& job) {
  return ComesWithHit(job) ? Routine() : GiveCard(*hero.game, job);
}

Routine GiveCardAfterHit(GamePlayer& hero, const rules::PlayerSkillJobArg_GiveCardOne& job) {
  return ComesWithHit(job) ? GiveCard(*hero.game, job) : Routine();
}

Routine GiveCards(GamePlayer& hero, const rules::PlayerSkillJobArg_GiveCardGroup& job) {
  const Ref<GamePlayer> target = hero.game->FindGamePlayer(job.targetPlayerNumber);
  if (!target || job.addPlayerCards.empty()) co_return;
  co_await GainCards(*target, job.addPlayerCards, CardAddStatus::NormalAdd, false);
  if (!target->isLocalPlayer) co_await show::RevealAdded(*hero.game, job.numCardsBeforeApply, job.addPlayerCards);
}

Routine DrawCard(GamePlayer& hero, const rules::PlayerSkillJobArg_AddPlayerCardOrDamage& job) {
  using Outcome = rules::PlayerSkillJobArg_AddPlayerCardOrDamage::ProcessType;
  // The record may also report the other outcome, for which there is no card to show.
  if (job.processType == Outcome::AddCard && job.addPlayerCardData) co_await GainCard(hero, job.addPlayerCardData);
}

Routine CopyCards(GamePlayer& hero, const rules::PlayerSkillJobArg_CopyEnemyRandomCards& job) {
  const Ref<GamePlayerInfoActionCardUi> hand = hero.game->gameUi->cardHub()->HandOf(&hero);
  const Ref<GamePlayer> target = hero.game->FindGamePlayer(job.targetPlayerNumber);
  hand->DisablePlayerCardsTurnEffectAll();
  if (!target) {
    // With no target there is nobody to carry the label, but the copied cards still arrive.
    co_await GainCards(hero, job.addPlayerCards, CardAddStatus::NormalAdd, false);
    co_return;
  }

  target->PlayerInfo3D->PlayerStateUi->ShowSelecting(StateType::CardCopy);
  if (hero.isLocalPlayer) {
    co_await GainCards(hero, job.addPlayerCards, CardAddStatus::NormalAdd, false);
    co_await Seconds(kSecondsAfterCopy);
  } else {
    // Not awaited, so the cards are added while the label stays up for its fixed 1.5 seconds.
    hero.AddPlayerCards(job.addPlayerCards, CardAddStatus::NormalAdd, nullptr);
    co_await Seconds(kLabelSeconds);
  }
  target->PlayerInfo3D->PlayerStateUi->HideSelecting(StateType::CardCopy);
  // Repeated because the hand now holds new cards, which were not there at the first call.
  hand->DisablePlayerCardsTurnEffectAll();
}

}  // namespace orvane::match::skill_jobs
