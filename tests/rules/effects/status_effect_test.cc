/*
 * Gives status effects to players on a test board and checks how they combine, act, run down and
 * end. A test gives an effect, drives the owner's controller through a timing or an event, then
 * reads hit points, coins or the effects still carried. The effects of me have foe as their
 * caster, so what the owner loses may turn up there. Draws returns the random numbers taken since
 * it was last asked, which shows whether a certain outcome was left to chance. Start and StartAs
 * begin a new match without the effects given before.
 */
#include "core/lists.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/player_card_data.h"
#include "rules/support/board_fixture.h"

namespace orvane::rules {
namespace {

using tables::StatusJob;
using tables::StatusTiming;

class StatusEffect : public test::BoardTest {
 protected:
  // Removes an effect whatever its stack; CheckCondition takes it only once it has run out.
  static constexpr auto kAlways = CheckDestroyConditionType::DoNotCheckCondition;

  PlayerStatusEffectController& mine() { return me->playerStatusEffectController; }

  /// Whether anything was reported.
  bool Apply(StatusTiming timing, const SpecialParameterList& special = {}) {
    return !mine().ApplyStatusEffects(timing, effects, special).empty();
  }

  // An effect acts while it still has its stack, then the stack steps, then whatever has run out
  // is removed. Damage with a stack of 2 therefore acts at two turn ends, 50 - 4 - 4 = 42, and is
  // gone after the second.
  void EndMyTurn() {
    using Table = tables::StatusEffectTable;
    Apply(StatusTiming::OnMyTurnEnd);
    mine().ChangeStackValues(Table::ChangeStackTiming::OnMyTurnEnd, effects);
    mine().RemoveStatusEffects(Table::DestroyTiming::OnMyTurnEnd, effects, CheckDestroyConditionType::CheckCondition);
    mine().CheckAndUnlockStackChange();
  }
};

TEST_F(StatusEffect, RunsForItsStackAndNoLonger) {
  Give(*me, StatusJob::Damage, {4}, 2);
  Give(*me, StatusJob::HalfDice, {50}, 2);
  EndMyTurn();
  EndMyTurn();
  EXPECT_FALSE(Carried(*me, StatusJob::Damage));
  EXPECT_TRUE(Carried(*me, StatusJob::HalfDice)) << "it does not count the turn in which it came";
  EndMyTurn();
  EXPECT_TRUE(mine().statusEffectsList().empty());
  EXPECT_EQ(me->HP.Value(), 42);
}

TEST_F(StatusEffect, GivenAgainItCombinesByItsKind) {
  // Each row holds the values of a second gift and the result on top of {5, 5}. ReverseHeal ends
  // with the larger of each pair, {5, 9}, and SubtractDice with the smaller, {3, 5}; Terror mixes
  // the two. Instability keeps what it had, while OverWork takes the new list whole.
  const std::tuple<StatusJob, std::vector<int>, std::vector<int>> cases[] = {
      {StatusJob::Damage, {3, 9}, {5, 5}},
      {StatusJob::SubtractDice, {3, 9}, {3, 5}},
      {StatusJob::Terror, {3, 2}, {5, 2}},
      {StatusJob::ReverseHeal, {3, 9}, {5, 9}},
      {StatusJob::FreezeHandCard, {9, 9}, {5, 9}},
      {StatusJob::TurnStartInJail, {3, 9}, {3, 5}},
      {StatusJob::Instability, {9, 9}, {5, 5}},
      {StatusJob::OverWork, {1}, {1}},
      {StatusJob::Anarchy, {}, {5, 5}},
  };
  for (const auto& [job, again, combined] : cases) {
    Give(*me, job, {5, 5});
    EXPECT_EQ(Give(*me, job, again)->processType, ProcessStatusEffect::ProcessType::Modified);
    EXPECT_EQ(Carried(*me, job)->variableData.applyValues, combined) << EnumName(job);
  }
  // The rows name different jobs, so one entry for each proves that the second gift changed the
  // first and added nothing.
  EXPECT_EQ(mine().statusEffectsList().size(), std::size(cases));
}

TEST_F(StatusEffect, IsRefusedByImmunityPrisonAndARecentRemoval) {
  Give(*me, StatusJob::ImmuneDebuff);
  EXPECT_FALSE(Give(*me, StatusJob::Damage));
  EXPECT_TRUE(Give(*me, StatusJob::EnemyHeal));
  foe->SetToPrison(true);
  EXPECT_FALSE(Give(*foe, StatusJob::EnemyHeal));

  // With this row a removed Damage is barred from coming back until the controller's list of
  // barred IDs is cleared.
  Start({.edits = {{"StatusEffectData", "ID,specialFunction\n30100004,NoInstallAtRemoveSession"}}});
  Give(*me, StatusJob::Damage);
  mine().RemoveStatusEffectsAll(effects, kAlways);
  EXPECT_FALSE(Give(*me, StatusJob::Damage));
  mine().ClearCannotInstallIDList();
  EXPECT_TRUE(Give(*me, StatusJob::Damage));
}

// The row shields Damage from a cleanse with debuffOff, and EnemyHeal is no debuff. HalfDice and
// Wanted remain: the first cleanse draws between two, the second finds one candidate and draws
// nothing.
TEST_F(StatusEffect, ACleanseDrawsOnlyAmongSeveralAndSparesTheStubborn) {
  Start({.edits = {{"StatusEffectData", "ID,specialFunction\n30100004,NoRemoveIfDebuffOff"}}});
  for (const auto job : {StatusJob::Damage, StatusJob::HalfDice, StatusJob::Wanted, StatusJob::EnemyHeal})
    Give(*me, job);
  for (const uint32_t draws : {1, 0}) {
    EXPECT_TRUE(mine().RemoveStatusEffectOnlyDebuffOne(effects, kAlways, {.debuffOff = true}));
    EXPECT_EQ(Draws(), draws);
  }
  // Damage and EnemyHeal are left. Without debuffOff the shield of Damage does not count, so one
  // effect goes and EnemyHeal stays.
  EXPECT_TRUE(mine().RemoveStatusEffectsOnlyDebuffAll(effects, kAlways, {.debuffOff = true}).empty());
  EXPECT_EQ(mine().RemoveStatusEffectsOnlyDebuffAll(effects, kAlways).size(), 1u);

  Give(*me, StatusJob::Damage);
  EXPECT_TRUE(mine().RemoveStatusEffect(Effect(StatusJob::Damage)->ID, kAlways, effects, {.debuffOff = true}))
      << "a removal by name takes it all the same";
}

// Damage comes first and takes all 50 hit points. EnemyHeal shares the timing, so a result of 9
// would mean that it still ran.
TEST_F(StatusEffect, NothingMoreIsAppliedToTheDead) {
  Give(*me, StatusJob::Damage, {50});
  Give(*me, StatusJob::EnemyHeal, {9});
  Apply(StatusTiming::OnMyTurnEnd);
  EXPECT_EQ(me->HP.Value(), 0);
}

TEST_F(StatusEffect, ChangesHitPointsByItsRule) {
  using enum StatusTiming;
  struct Case {
    StatusJob job;
    std::vector<int> values;
    StatusTiming timing;
    int roll;
    int myHP;
    int foeHP;
  };
  // AbsorbHP of 70 stops at 1 hit point, so 49 pass to the caster. OverWork costs the roll, but a
  // 6 kills. Terror of {4, 25} ignores a 3, while -6 counts by its size and costs 6 plus 25
  // percent, 7.5 cut to 7.
  const Case cases[] = {
      {StatusJob::EnemyHeal, {4}, OnMyTurnEnd, 0, 54, 50},    {StatusJob::AbsorbHP, {4}, OnTurnStart, 0, 46, 54},
      {StatusJob::AbsorbHP, {70}, OnTurnStart, 0, 1, 99},     {StatusJob::OverWork, {}, OnMyTurnEnd, 5, 45, 50},
      {StatusJob::OverWork, {}, OnMyTurnEnd, 6, 0, 50},       {StatusJob::OverWork, {}, OnMyTurnEnd, 0, 50, 50},
      {StatusJob::OverWorkSoul, {}, OnMyTurnEnd, 6, 44, 56},  {StatusJob::Terror, {4, 25}, OnRollDice, -6, 43, 50},
      {StatusJob::Terror, {4, 0}, OnRollDice, 4, 46, 50},     {StatusJob::Terror, {4, 25}, OnRollDice, 3, 50, 50},
      {StatusJob::ExtremeTerror, {}, OnRollDice, -4, 42, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(&c - cases);
    Start({});
    Give(*me, c.job, c.values);
    // The roll is given both here and in the special arguments, so a rule finds it in either
    // place.
    me->inBehaviourStatus.diceMoveCount = c.roll;
    EXPECT_EQ(Apply(c.timing, {.diceNumber = c.roll, .turnPlayer = me}), c.myHP != 50);
    EXPECT_EQ(std::pair(me->HP.Value(), foe->HP.Value()), std::pair(c.myHP, c.foeHP));
    EXPECT_FALSE(Carried(*me, StatusJob::Terror)) << "any roll ends it";
    EXPECT_EQ(Draws(), 0u);
  }
}

// A hit uses up the shield that lessens it. ReduceDamage leaves 2 of 5 damage, BlockAttack leaves
// none, and the third hit finds no shield and costs the full 5: 50, 48, 48, 43.
TEST_F(StatusEffect, ShieldsLessenOneHit) {
  Give(*me, StatusJob::ReduceDamage, {-50});
  EXPECT_FALSE(me->IsDamageBlocked(50, me->BehaviourTakeBlockDamage(5)));
  EXPECT_EQ(me->HP.Value(), 48);
  Give(*me, StatusJob::BlockAttack, {-100});
  EXPECT_TRUE(me->IsDamageBlocked(48, me->BehaviourTakeBlockDamage(5)));
  me->BehaviourTakeBlockDamage(5);
  EXPECT_EQ(me->HP.Value(), 43);
}

// ReverseHeal at 50 percent makes a heal of 3 cost 2 hit points, and ReplaceToSkipTurn swaps the
// heal for a skipped turn.
TEST_F(StatusEffect, HealingCanBeTurnedAgainstThePlayer) {
  Give(*me, StatusJob::ReverseHeal, {0, 50});
  me->BehaviourHeal(3);
  EXPECT_EQ(me->HP.Value(), 48);

  Give(*foe, StatusJob::ReplaceToSkipTurn);
  foe->BehaviourHeal(9);
  EXPECT_EQ(foe->HP.Value(), 50);
  EXPECT_TRUE(foe->playerStatusEffectController.HasSkipTurnStatusEffect());

  // Without a new match ReverseHeal would still be on me and turn this heal as well.
  Start({});
  Give(*me, StatusJob::AbsorbHP, {1});
  me->BehaviourHeal(4);
  EXPECT_EQ(foe->AP.Value(), 14);
}

// AP follows the effects at hand: 10 plus 50 percent is 15, FixAP overrides that with 1, and with
// both gone the base of 10 returns.
TEST_F(StatusEffect, AttackFollowsTheEffectsCarried) {
  Give(*me, StatusJob::AddAPPercent, {50});
  EXPECT_EQ(me->AP.Value(), 15);
  SkillResult skills;
  mine().AddStatusEffect(*foe, Effect(StatusJob::FixAP), StatusEffectSource::Skill, 0, 0, {{}, 1}, skills);
  EXPECT_EQ(me->AP.Value(), 1);
  mine().RemoveStatusEffectsAll(effects, kAlways);
  EXPECT_EQ(me->AP.Value(), 10);
}

TEST_F(StatusEffect, OverheatFollowsTheLevelOfHeat) {
  StartAs(tables::CharacterInfoTable::CareerDataType::FireFox);
  const auto tupleOf = [&](tables::SkillJob job) { return *me->playerSkill.FindSkillPropTupleWithJobType(job); };
  const tables::SkillPropTuple overheat = tupleOf(tables::SkillJob::FoxAddStatusEffectOverHeat);
  mine().AddStatusEffect(*me, Effect(StatusJob::OverHeat), StatusEffectSource::Skill, overheat.skillProp->id, nullptr,
                         {{1, 1, 1}, 2}, effects);

  // The id is taken before the level-up and the data after it, because the carried OverHeat must
  // show the values of the new level.
  const uint32_t heatSkill = tupleOf(tables::SkillJob::FoxAddStatusEffectHeat).skillProp->id;
  me->AddOrLevelUpSkillWithSkillSlotNumber(me->playerSkill.FindSkill(heatSkill)->SlotNumber());
  const tables::SkillChangableData heat = tupleOf(tables::SkillJob::FoxAddStatusEffectHeat).skillChangableData;
  EXPECT_EQ(Carried(*me, StatusJob::OverHeat)->variableData.applyValues,
            (std::vector{heat.skillValue, heat.skillValue2 * overheat.skillChangableData.skillValue, heat.jobValue}));
}

// The values are the damage and the number of blocks struck. Five cover the side without a draw,
// so me on block 3 loses 8 and the bomb on block 5 is cleared. Two do not cover it, and each costs
// a draw.
TEST_F(StatusEffect, CannonsDrawOnlyWhenTheyCannotHitTheWholeSide) {
  me->BlockNumber = 3;
  Lay(*me, tables::StuffAction::Bomb, {5}, FromSkill({}));
  Give(*me, StatusJob::CannonAttack, {8, 5});
  Apply(StatusTiming::OnMyTurnEnd);
  EXPECT_EQ(Draws(), 0u);
  EXPECT_EQ(me->HP.Value(), 42);
  EXPECT_FALSE(board().FindBlock(5)->HasBlockStuffElements());

  Give(*foe, StatusJob::CannonAttack, {8, 2});
  foe->playerStatusEffectController.ApplyStatusEffects(StatusTiming::OnMyTurnEnd, effects);
  EXPECT_EQ(Draws(), 2u);
}

// At a value of 10, 9 coins are too few, and 14 are still left alone on the owner's own turn. On
// the caster's turn the owner loses 10 hit points and the whole 14 coins, so foe has 20 + 14 = 34.
TEST_F(StatusEffect, TheGoldCurseWaitsForAFullPurseAndTakesItAll) {
  Give(*me, StatusJob::GoldCurse, {10});
  me->Coin = 9;
  EXPECT_FALSE(Apply(StatusTiming::OnTurnStart, {.turnPlayer = foe}));
  me->Coin = 14;
  EXPECT_FALSE(Apply(StatusTiming::OnTurnStart, {.turnPlayer = me}));
  EXPECT_TRUE(Apply(StatusTiming::OnTurnStart, {.turnPlayer = foe}));
  EXPECT_EQ(std::tuple(me->HP.Value(), me->Coin, foe->Coin), std::tuple(40, 0, 34));
}

TEST_F(StatusEffect, MarkedCardsHurtAndTheEffectEndsWithThem) {
  HoldCards(*me, 3, 0);
  EXPECT_EQ(Give(*me, StatusJob::TaintedCard, {2})->remainStackValue, 3);
  // Three tainted cards at 2 each cost 6 hit points.
  Apply(StatusTiming::OnMyTurnEnd);
  EXPECT_EQ(me->HP.Value(), 44);

  Give(*me, StatusJob::FreezeHandCard, {1});
  for (const PlayerCardDataPtr& card : me->cardHand.GenerateAllCardsList()) {
    EXPECT_EQ(Apply(StatusTiming::OnBeforeUseCardInTurnStart, {.playerCardData = card}),
              card->HasStatus(CardStatus::Freezed));
  }
  EXPECT_EQ(me->HP.Value(), 34);

  // Marked cards in hand keep both effects alive past the turn's end; once the hand is empty, the
  // same event drops them.
  mine().EventPostTurnEnd(effects, *me);
  EXPECT_EQ(mine().statusEffectsList().size(), 2u);
  me->cardHand.RemovePlayerCardsAll();
  mine().EventPostTurnEnd(effects, *me);
  EXPECT_TRUE(mine().statusEffectsList().empty());
}

// A removal with no escape type counts as a move by force, and the controller ends the
// imprisonment itself. Other types are only passed on in the job argument.
TEST_F(StatusEffect, ACageOpensWhenItsEffectIsRemovedByForce) {
  const std::pair<std::optional<EscapeType>, EscapeType> cases[] = {
      {std::nullopt, EscapeType::EscapeByMoveForce},
      {EscapeType::EscapeByMoveForce, EscapeType::EscapeByMoveForce},
      {EscapeType::EscapeByKey, EscapeType::EscapeByKey},
      {EscapeType::EscapeByRollDice, EscapeType::EscapeByRollDice},
  };
  for (const auto& [given, reported] : cases) {
    SCOPED_TRACE(static_cast<int>(reported));
    Start({});
    Give(*me, StatusJob::TurnStartInJail);
    EXPECT_EQ(me->prisonStatusType(), PrisonStatusType::InPrisonBySkill);
    const ProcessStatusEffectList removed = mine().RemoveStatusEffectsAll(effects, kAlways, {.escapeType = given});
    ASSERT_EQ(removed.size(), 1u);
    EXPECT_EQ(As<StatusEffectJobArg_TurnStartInJail>(removed[0]->jobArgument)->escapePrisonData->escapeType, reported);
    EXPECT_EQ(me->IsInPrison(), reported != EscapeType::EscapeByMoveForce)
        << "a key or a roll is the escape's business";
  }
}

// ChangeStackValue steps the stack and returns what is left, so an unchanged number means that the
// step was withheld.
TEST_F(StatusEffect, StacksStepAsTheRowSays) {
  Give(*me, StatusJob::Damage, {3}, -1);
  EXPECT_EQ(Carried(*me, StatusJob::Damage)->ChangeStackValue(), -1) << "a negative stack never runs down";

  Start({.edits = {{"StatusEffectData", "ID,changeStackNeedSkillID\n30100004,10300001"}}});
  Give(*me, StatusJob::Damage, {3}, 2);
  const PlayerStatusEffectElementPtr poison = Carried(*me, StatusJob::Damage);
  EXPECT_EQ(poison->ChangeStackValue(), 2) << "the caster lacks the skill that counts it down";
  EXPECT_TRUE(poison->GetHidingStackNumberForce());

  // Comma, semicolon and line break each separate values, and an empty piece between separators is
  // skipped. A piece that is no number voids the list, so 3;x does not give {3}.
  const std::pair<const char*, std::vector<int>> defaults[] = {
      {"3,7", {3, 7}}, {"3;;7\n9", {3, 7, 9}}, {"3;x", {}}, {"", {}}};
  tables::StatusEffectData row;
  for (const auto& [text, values] : defaults) {
    row.defaultApplyValues = text;
    EXPECT_EQ(VariableData::CreateDefaultWithStack(row, 4).applyValues, values) << text;
  }
}

TEST_F(StatusEffect, AHeroSkillCannotRemoveWhatIsNotYetOver) {
  Give(*me, StatusJob::Damage, {3}, 2);
  SkillResult skills;
  EXPECT_TRUE(mine()
                  .RemoveStatusEffects(tables::StatusEffectTable::DestroyTiming::OnMyTurnEnd, skills,
                                       CheckDestroyConditionType::CheckCondition)
                  .empty());
  EXPECT_TRUE(skills.appliedSkillInfoList.empty());
  // Emptying the stack by hand makes the effect count as over without playing turns, so the same
  // call now removes it and notes a deactivated skill.
  Carried(*me, StatusJob::Damage)->variableData.stackValue = 0;
  EXPECT_EQ(mine()
                .RemoveStatusEffects(tables::StatusEffectTable::DestroyTiming::OnMyTurnEnd, skills,
                                     CheckDestroyConditionType::CheckCondition)
                .size(),
            1u);
  EXPECT_EQ(skills.appliedSkillInfoList.at(0)->appliedState, AppliedStateType::Deactivate);
}

// Here me is the jailer, having caged foe. Only an Icemage adds the freeze, and only if the turn
// player passed in is the prisoner.
TEST_F(StatusEffect, AFailedEscapeFreezesCardsOnlyIfTheJailerCan) {
  HoldCards(*foe, 6, 0);
  Give(*foe, StatusJob::TurnStartInJail);
  foe->playerStatusEffectController.EventCannotEscapePrison(effects, *foe);
  EXPECT_FALSE(Carried(*foe, StatusJob::FreezeHandCard));

  StartAs(tables::CharacterInfoTable::CareerDataType::Icemage);
  HoldCards(*foe, 6, 0);
  Give(*foe, StatusJob::TurnStartInJail);
  foe->playerStatusEffectController.EventCannotEscapePrison(effects, *me);
  EXPECT_FALSE(Carried(*foe, StatusJob::FreezeHandCard)) << "not the prisoner's turn";
  foe->playerStatusEffectController.EventCannotEscapePrison(effects, *foe);
  ASSERT_TRUE(Carried(*foe, StatusJob::FreezeHandCard));
  EXPECT_EQ(Carried(*foe, StatusJob::FreezeHandCard)->ShownStackValue(), 5);
}

// One of the three cards is marked, so the chance is met once. At 0 and 100 percent the result is
// certain and nothing is drawn.
TEST_F(StatusEffect, OnlyTheUnstableCardCanFizzle) {
  for (const int percent : {0, 50, 100}) {
    SCOPED_TRACE(percent);
    Start({.edits = {{"StatusEffectData", "ID,jobAssistValues\n30100045," + std::to_string(percent)}}});
    HoldCards(*me, 3, 0);
    Give(*me, StatusJob::Instability);
    // Discards the draws of dealing and marking, which would spoil the count below.
    Draws();
    const auto fizzles = std::ranges::count_if(me->cardHand.GenerateAllCardsList(), [&](const PlayerCardDataPtr& card) {
      return Apply(StatusTiming::OnUseCardInTurnStart, {.playerCardData = card});
    });
    EXPECT_EQ(Draws(), percent == 50 ? 1u : 0u);
    if (percent != 50) EXPECT_EQ(fizzles, percent / 100);
  }
}

// The bond gathers wounds and healing and settles them at the session's end: the caster's 7 fall
// on the owner, the owner's 3 go to the caster, and both end at 46. With nothing gathered, nothing
// is reported.
TEST_F(StatusEffect, ASoulBondSharesTheCastersWoundsAndTheOwnersHealing) {
  Give(*me, StatusJob::ExploitSoul);
  EXPECT_FALSE(Apply(StatusTiming::OnSessionEnd));
  foe->BehaviourTakeBlockDamage(7);
  me->BehaviourHeal(3);
  EXPECT_TRUE(Apply(StatusTiming::OnSessionEnd));
  EXPECT_EQ(std::pair(me->HP.Value(), foe->HP.Value()), std::pair(50 + 3 - 7, 50 - 7 + 3));
}

TEST_F(StatusEffect, ABountyPaysTheCasterAndCostsTheOwnerNothing) {
  Give(*me, StatusJob::Wanted, {3});
  EndMyTurn();
  EXPECT_EQ(std::pair(me->Coin, foe->Coin), std::pair(20, 23));
}

// The flag tells whether Stealth survives the action. A move ends it at the turn's end only after
// CheckCountBehaviour has been called since Stealth came.
TEST_F(StatusEffect, StealthEndsWithAnAttackADebuffOrALaterMove) {
  // The actions look up me and game when they run, which matters because Start is called after the
  // table is built.
  const std::pair<std::function<void()>, bool> cases[] = {
      {[&] { mine().EventPreDirectAttack(effects, *me); }, false},
      {[&] { Give(*me, StatusJob::Damage); }, false},
      {[&] { Give(*me, StatusJob::EnemyHeal); }, true},
      {[&] { mine().EventPreTurnEnd(effects, *me); }, true},
      {[&] { game->CheckCountBehaviour(), mine().EventPreTurnEnd(effects, *me); }, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    Start({});
    Give(*me, StatusJob::Stealth);
    me->inBehaviourStatus.moved = true;
    cases[i].first();
    EXPECT_EQ(Carried(*me, StatusJob::Stealth) != nullptr, cases[i].second) << "case " << i;
  }
}

}  // namespace
}  // namespace orvane::rules
