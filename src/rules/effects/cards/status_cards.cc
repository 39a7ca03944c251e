// Cards that lay or lift status effects, weaken skills, or blockade a fort.

#include "core/lists.h"
#include "rules/effects/cards/card_play.h"
#include "rules/effects/effect_steps.h"
#include "rules/effects/shared_rules.h"
#include "rules/events/card_board_args.h"
#include "rules/events/card_stat_args.h"
#include "rules/events/move_results.h"
#include "rules/events/player_card_data.h"
#include "rules/events/status_effect_args.h"
#include "rules/events/status_effect_result.h"
#include "tables/match/status_effect_table.h"

namespace orvane::rules {
namespace {

/// Gives the user the status effect that the card names, and answers whether the table has it.
bool ProtectUser(const CardPlay& play, StatusEffectResult& result) {
  const StatusEffectResultPtr added = AddCardStatusEffect(play.card, play.user, play.user, StatusValuesOf(play.card));
  // Merged into the caller's result, so that the cleansing and the new effect reach the players in
  // one record. A null result is passed on as well, so CombineResult has to accept it.
  result.CombineResult(added);
  return added != nullptr;
}

/// A blockaded fort cannot hold its prisoner.
EscapePrisonDataPtr FreeFromFort(const CardPlay& play, Player& player) {
  // Null tells the record that this player was not jailed and so did not escape.
  if (!IsJailedInEnemyFort(player)) return nullptr;
  player.ExitToPrison();
  // The escape is credited to the card being played, whose use data goes into the record.
  return std::make_shared<EscapePrisonData>(EscapePrisonData{EscapeType::EscapeByKey, play.response.cardUseData});
}

void UsePlayerCard_GiveStatusEffect(const CardPlay& play) {
  play.response.seResult = ActivateStatusEffectFromCard(play.card, play.user, play.target);
}

void UsePlayerCard_TakeStatusEffect(const CardPlay& play) {
  if (play.user.PrisonStatus.IsOn) return;
  // The user is both the giver and the receiver of the effect.
  play.response.seResult = ActivateStatusEffectFromCard(play.card, play.user, &play.user);
}

void UsePlayerCard_FrostBite(const CardPlay& play) {
  if (IsJailedInEnemyFort(*play.target)) return;
  // Counts the cards in the target's hand that are not passive.
  const int freezable =
      play.target->cardHand.CountCards([](const PlayerCardData& card) { return !card.tableData->isPassiveCard(); });
  const auto frost = freezable > 0 ? ActivateStatusEffectFromCard(play.card, play.user, play.target) : nullptr;
  // Reported even when nothing could be frozen; the count is then 0 and the effect null. Only a
  // jailed target leaves no record.
  play.Report<PlayerActionCardSpecialArg_FrostBite>(freezable, frost);
}

void UsePlayerCard_RandomDebuff(const CardPlay& play) {
  using Table = tables::StatusEffectTable;
  // The draw is limited to debuffs of the common grade, and an empty list ends the card before
  // anything is changed.
  const auto debuffs = play.game.Tables().statusEffectTable().FindEffectDatasWithTypes(Table::BuffType::Debuff,
                                                                                       Table::GradeType::Common);
  if (debuffs.empty()) return;
  // A lone debuff is taken without using up a random number. Otherwise the draw is an index, so
  // its upper bound must be exclusive.
  const auto* debuff = debuffs[debuffs.size() == 1 ? 0 : play.game.GetRandomNumber(0, Count(debuffs))];

  const auto result = std::make_shared<StatusEffectResult>();
  // The outcome is written into the result passed as the last argument, which is why it is created
  // first. The effect is attributed to the user and to this card's id.
  play.target->playerStatusEffectController.AddStatusEffectFromDefaultData(play.user, debuff, StatusEffectSource::Card,
                                                                           play.card.id, *result);
  play.Report<PlayerActionCardSpecialArg_RandomDebuff>(result);
}

void UsePlayerCard_RemoveMyStatusEffectsAll(const CardPlay& play) {
  // The user stands on both sides of the cleansing. The Pill action shares this function and so
  // behaves the same.
  const Cleansing cleansing = Cleanse(play.user, play.user);
  play.ReportShared<PlayerActionCardSpecialArg_RemoveMyStatusEffectsAll>(
      &play.user, cleansing.seResult, cleansing.blockBaseResult, cleansing.bsRemoveResult);
}

void UsePlayerCard_PaladinShield(const CardPlay& play) {
  const Cleansing cleansing = Cleanse(play.user, play.user);
  // Follows the cleansing so that the new effect is not exposed to it. The answer is ignored here,
  // so the record is made either way.
  ProtectUser(play, *cleansing.seResult);
  play.ReportOnUser<PlayerActionCardSpecialArg_PaladinShield>(cleansing.seResult, cleansing.blockBaseResult,
                                                              cleansing.bsRemoveResult);
}

/// Lifts only what harms, and keeps further harm off.
void UsePlayerCard_DebuffOff(const CardPlay& play) {
  if (IsJailedInEnemyFort(play.user)) return;
  const auto result = std::make_shared<StatusEffectResult>();
  // Removes debuffs without checking their removal conditions, and writes what was lifted into the
  // same result that ProtectUser extends below.
  play.user.playerStatusEffectController.RemoveStatusEffectsOnlyDebuffAll(
      *result, CheckDestroyConditionType::DoNotCheckCondition, {.debuffOff = true});
  // Also clears block stuff for the user's current block, with isRemoveMyBSInBlock turned off and
  // the removal credited to a card of the user.
  const BlockStuffRemoveResultList removed = play.board().RemoveBlockStuffsForDebuffOff(
      play.user, play.user.BlockNumber, /*isRemoveMyBSInBlock=*/false, RemovedByCard(play.user));
  if (ProtectUser(play, *result)) play.ReportOnUser<PlayerActionCardSpecialArg_DebuffOff>(result, removed);
}

void UsePlayerCard_LevelDownSkills(const CardPlay& play) {
  // The target's skills drop inside the call, and the record takes the returned result directly.
  play.Report<PlayerActionCardSpecialArg_LevelDownSkills>(play.target->LevelDownAllSkillsOnePoint());
}

void UsePlayerCard_BlockBase(const CardPlay& play) {
  // The target's fort is blockaded first, and then the user is let out if jailed there. The number
  // of turns comes from the card's statusStackValue.
  const BlockList unblessed = play.target->EnableBlockBase(play.card.statusStackValue);
  play.Report<PlayerActionCardSpecialArg_BlockBase>(unblessed, FreeFromFort(play, play.user));
}

/// Blockades both forts. The user's count is one higher, because this turn already runs it down.
void UsePlayerCard_BlackOut(const CardPlay& play) {
  // The names cross over: this list comes from the target's fort, the next from the user's own.
  // With a card value of 2, the target's fort gets 2 and the user's gets 3.
  const BlockList unblessedByUser = play.target->EnableBlockBase(play.card.statusStackValue);
  const BlockList unblessedOfUser = play.user.EnableBlockBase(play.card.statusStackValue + 1);
  // Both blockades stand before either player is let out. Each call returns null for a player who
  // was not jailed.
  const EscapePrisonDataPtr myEscape = FreeFromFort(play, play.user);
  const EscapePrisonDataPtr theirEscape = FreeFromFort(play, *play.target);
  play.Report<PlayerActionCardSpecialArg_BlackOut>(unblessedByUser, unblessedOfUser, myEscape, theirEscape);
}

}  // namespace

std::span<const CardEffect> StatusCards() {
  using enum tables::CardAction;
  // GiveStatusEffect passes play.target on as a pointer, and the other Aim::Target rows
  // dereference it. The Aim::None rows work on the user alone.
  static constexpr CardEffect kEffects[] = {
      {GiveStatusEffect, Aim::Target, UsePlayerCard_GiveStatusEffect},
      {TakeStatusEffect, Aim::None, UsePlayerCard_TakeStatusEffect},
      {FrostBite, Aim::Target, UsePlayerCard_FrostBite},
      {RandomDebuff, Aim::Target, UsePlayerCard_RandomDebuff},
      {RemoveMyStatusEffectsAll, Aim::None, UsePlayerCard_RemoveMyStatusEffectsAll},
      {RemoveMyStatusEffectsAllPill, Aim::None, UsePlayerCard_RemoveMyStatusEffectsAll},
      {PaladinShield, Aim::None, UsePlayerCard_PaladinShield},
      {DebuffOff, Aim::None, UsePlayerCard_DebuffOff},
      {LevelDownSkills, Aim::Target, UsePlayerCard_LevelDownSkills},
      {BlockBase, Aim::Target, UsePlayerCard_BlockBase},
      {BlackOut, Aim::Target, UsePlayerCard_BlackOut},
  };
  return kEffects;
}

}  // namespace orvane::rules
