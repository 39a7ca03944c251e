/*
 * The jobs here move cards into or out of a hand at once and report the cards concerned. Gifts are
 * limited by the free slots of the receiving hand, and the card count for the report is read
 * before anything is added. A job that answers false, for example because no card was given or
 * removed, loses its record in ApplySkillJobAction. The two jobs that spend cards for damage only
 * remove and report them and do not calculate the damage.
 */
#include <algorithm>

#include "core/lists.h"
#include "core/numbers.h"
#include "rules/skills/jobs/skill_jobs.h"
#include "tables/data_table.h"

// Jobs that give, copy and take cards.
namespace orvane::rules::jobs {
namespace {

const tables::ActionCardDataTable& CardTableOf(const SkillJobCall& call) {
  return call.run.game.Tables().actionCardDataTable();
}

// With 2 free slots and 3 cards wanted the answer is 2, and with a full hand it is 0.
int RoomFor(const Player& player, int wanted) { return std::min(player.cardHand.GetLeftCardSlotCount(), wanted); }

}  // namespace

// The first value names the card that the target must not hold yet, whichever card is then given.
bool GiveCardOne(const SkillJobCall& call) {
  const tables::SkillProp& prop = call.prop();
  // For GiveCardOneID the check and the gift can differ: with 7 here and 9 as the assist value, a
  // target without card 7 receives card 9. For the other job the same ID serves for both.
  const auto unheldID = static_cast<uint32_t>(call.values().skillValue);
  if (!call.target || call.target->cardHand.HasPlayerCardWithID(unheldID)) return false;
  const int cardsBefore = call.target->cardHand.totalOwnCardCount();
  const PlayerCardDataPtr card =
      call.target->AddPlayerCard(prop.job == SkillJob::GiveCardOneID ? prop.GetJobAssistToUInt() : unheldID);
  // The hand may refuse the card, in which case there is nothing to report.
  if (!card) return false;
  call.Report<PlayerSkillJobArg_GiveCardOne>(prop.job, call.target->PlayerNumber, cardsBefore, card, prop.applyProcess);
  return true;
}

// The report is made even when the hand is full and no card could be drawn, unlike in
// CopyEnemyRandomCards.
bool GiveCardGroup(const SkillJobCall& call) {
  if (!call.target) return false;
  Player& target = *call.target;
  const int cardsBefore = target.cardHand.totalOwnCardCount();
  const uint32_t group[] = {static_cast<uint32_t>(call.values().skillValue2)};
  const auto ids =
      CardTableOf(call).GetRandomCardIDsByGroupIDs(group, RoomFor(target, call.values().skillValue), call.run.game);
  call.Report<PlayerSkillJobArg_GiveCardGroup>(target.PlayerNumber, cardsBefore, target.AddPlayerCards(ids));
  return true;
}

bool CopyEnemyRandomCards(const SkillJobCall& call) {
  if (!call.target) return false;
  // The limit is the room in the owner's hand, because that is where the copies go.
  const auto ids = call.target->cardHand.PickRandomCardIDs(RoomFor(call.owner, call.values().skillValue));
  const PlayerCardDataList copies = call.owner.AddPlayerCards(ids);
  if (copies.empty()) {
    // A failed copy also clears the motion slot of the basic attack in the same result, if there
    // is one, before this job's own record is dropped.
    if (const AppliedSkillPtr hit = call.result().FindBasicAttackSkillInfo()) hit->baseAttackMotionSkillSlot = 0;
    return false;
  }
  call.Report<PlayerSkillJobArg_CopyEnemyRandomCards>(call.target->PlayerNumber, copies);
  return true;
}

// Gives the owner a card, unless one of its group is held already. With a full hand it is thrown at the enemy.
bool AddPlayerCard(const SkillJobCall& call) {
  Player& owner = call.owner;
  const auto group = CardTableOf(call).FindCardsWithGroupID(call.prop().GetJobAssistToUInt());
  // The whole group counts, not just the card about to be given, which is named by the first
  // value.
  if (owner.cardHand.CountCards([&](const PlayerCardData& card) { return Contains(group, card.tableData); }) > 0)
    return false;

  AppliedSkill& record = *call.record;
  if (owner.cardHand.CanAddPlayerCard()) {
    using Arg = PlayerSkillJobArg_AddPlayerCardOrDamage;
    call.Report<Arg>(Arg::ProcessType::AddCard, owner.AddPlayerCard(call.values().skillValue));
    record.appliedState = AppliedStateType::AttackNoMotionNoHit;
  } else if (const Player* enemy = owner.GetEnemyPlayer()) {
    // The second value is a percentage of the owner's AP, rounded and not below 1: 6 AP at 55
    // percent is 3.3 and gives 3.
    const int damage = CalcUnit(owner.AP.Value(), call.values().skillValue2, DecimalPointType::Round,
                                MinMaxValueType::MinValue, 1, CalcUnitType::Percent);
    record.skillCalc = {.damage = DamageData::NewSkillDamage(damage)};
    record.appliedState = AppliedStateType::BasicAttack;
    // The record is redirected to the enemy, since this branch turns a gift to the owner into an
    // attack.
    record.targetPlayerNumber = enemy->PlayerNumber;
  }
  // Reached with a card given, with a card thrown, and also with a full hand and no enemy. Only a
  // card of the group already in the hand leaves the counter alone.
  owner.turnCountNoDamaged = 0;
  return true;
}

// Takes all cards of the listed groups from the target at once, and fails if there were none.
bool AddDamageByPillCard(const SkillJobCall& call) {
  if (!call.target) return false;
  const auto pills = CardTableOf(call).FindCardsWithGroupIDs(call.prop().entityAssistList);
  const PlayerCardDataList removed = call.target->cardHand.RemovePlayerCardsByPredicate(
      [&](const PlayerCardData& card) { return Contains(pills, card.tableData); });
  if (removed.empty()) return false;
  call.Report<PlayerSkillJobArg_AddDamageByPillCard>(call.target->PlayerNumber, removed, call.preset());
  return true;
}

// The card comes from the owner's hand, and its lowest sort priority decides which one. An empty
// result means that nothing was spent, and the record goes.
bool AddDamageByOneRightCard(const SkillJobCall& call) {
  const PlayerCardDataPtr spent = call.owner.cardHand.RemovePlayerCardLowestSortPriority();
  if (!spent) return false;
  call.Report<PlayerSkillJobArg_AddDamageByOneRightCard>(call.owner.PlayerNumber, spent);
  return true;
}

}  // namespace orvane::rules::jobs
