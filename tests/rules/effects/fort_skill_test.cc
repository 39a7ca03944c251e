/*
 * Tests what fort skills do to a two-player match: the first player gets a fort with chosen
 * numbers, and the tests read HP, coins, cards, blocks and status effects afterwards. Build edits
 * the table rows, starts a match and records the condition; Run then applies the skill under that
 * condition, so Build has to come first. Several tests also read Draws() to pin down how many
 * random draws a skill used. One test stands outside the fixture and plays real turns, because a
 * skipped turn only shows in the turn order.
 */
#include "core/format.h"
#include "core/lists.h"
#include "rules/effects/forts/base_skill_element.h"
#include "rules/events/base_event_data.h"
#include "rules/support/board_fixture.h"
#include "tables/match/base_info_table.h"

namespace orvane::rules {
namespace {

using tables::FortCondition;
using tables::FortJob;
using tables::StatusJob;

class FortSkill : public test::BoardTest {
 protected:
  /// The first player has that fort, with these numbers for the one condition that it answers.
  void Build(FortJob job, FortCondition condition, std::string_view values, std::vector<test::SheetEdit> edits = {}) {
    // Read from the starter tables, not from the running match, so a second Build in one test does
    // not copy numbers that the first one edited. Both lookups are dereferenced at once, so the
    // starter rows must hold this job with this condition.
    const tables::BaseSkillData& skill = *tables::StarterTables().baseSkillTable().FindSkillWithJob(job);
    const tables::BaseSkillProp& prop =
        *skill.FindSkillProperty([&](const auto& row) { return row.applyCondition == condition; });
    // Commas split the columns here, so several numbers in values are joined with semicolons, as
    // in "5;3;2". The fixed values and the effect and object IDs are carried over from the starter
    // row.
    edits.push_back(
        {"BaseSkillProp",
         Format(
             "id,applyCondition,refSkillValues,fixedSkillValues,statusEffectID,blockStuffID\n{0},{1},{2},{3},{4},{5}",
             skill.id, EnumName(condition), values, prop.fixedSkillValues, prop.statusEffectID, prop.blockStuffID),
         true});
    edits.push_back({"BaseInfo", Format("id,skill1\n{0},{1}", test::kPlainFort, skill.id)});
    Start({.edits = edits});
    m_condition = condition;
  }

  BaseSkillElement& fort() { return me->playerBaseSkill.element(); }

  // Applies the skill to the fort's own choice of target. The result can be null when the skill
  // finds nothing to do, so a test dereferences it only where it expects one. Leaving out deal
  // stands for a visit without a choice.
  template <class Arg = BaseSkillJobArg>
  std::shared_ptr<Arg> Run(const BaseSkillApplyArg* deal = nullptr) {
    return As<Arg>(fort().Apply(m_condition, *fort().GetTargetPlayer(), deal));
  }

  BlockNumbers Covered() { return BlockInfo::GetIDsFromBlockInfos(board().FindBlocksContainBlockStuffsAll(*me)); }

 private:
  FortCondition m_condition{};
};

TEST_F(FortSkill, AnswersOnlyItsOwnSideAndConditions) {
  Build(FortJob::Tent, FortCondition::PassBase, "2");
  EXPECT_TRUE(fort().CheckSkillAvailable(*me, FortCondition::PassBase));
  // The condition is right here and only the visitor is wrong; the next check turns that round.
  EXPECT_FALSE(fort().CheckSkillAvailable(*foe, FortCondition::PassBase));
  EXPECT_FALSE(fort().CheckSkillAvailable(*me, FortCondition::ArriveBase));
  Run();
  EXPECT_EQ(me->AP.Value(), 12);
}

TEST_F(FortSkill, EveryStarterFortHasItsNumbersAtEveryLevelAndBoosted) {
  for (const tables::BaseSkillProp& prop : data().baseSkillTable().records_BaseSkillProp) {
    for (size_t i = 0; i < prop.boostedData.skillValues.size(); ++i) {
      // Reductions are stored as negative numbers, so sizes are compared without their sign: a
      // boosted -60 is stronger than -50. The last level stands for the strongest, which needs at
      // least one level in the row.
      const int strongest = std::abs(prop.changableDatas.back().skillValues[i]);
      EXPECT_LE(strongest, 100) << prop.id << " names a balance row that is not there";
      EXPECT_GE(std::abs(prop.boostedData.skillValues[i]), strongest) << prop.id;
    }
  }
}

TEST_F(FortSkill, TheGoldMinePaysAndTheCathedralBlessesForTheOwner) {
  Build(FortJob::GoldMine, FortCondition::ArriveBase, "7");
  Run();
  // Both players start with 20 coins, so the owner's 27 is 20 + 7 and the enemy's 20 shows that
  // nothing was taken from them.
  EXPECT_EQ(std::pair(me->Coin, foe->Coin), std::pair(27, 20));

  Build(FortJob::Cathedral, FortCondition::PassBase, "2");
  Place(tables::BlockType::Trap, {2, 3, 4});
  // Three blocks are on offer and the skill value is 2, so one stays unblessed and each blessing
  // costs one draw.
  EXPECT_EQ(Run<BaseSkillJobArg_Cathedral>()->blessedBlockResults.size(), 2u);
  EXPECT_EQ(Draws(), 2u);
  EXPECT_EQ(board().CancelBlessBlocksAll(*me).size(), 2u);
}

TEST_F(FortSkill, TheShopSellsAtItsDiscount) {
  Build(FortJob::Shop, FortCondition::ArriveBase, "3;50");
  EXPECT_EQ(fort().ShopTerms()->numCardSlots, 3);
  // An even price makes the 50 percent discount exact, so the expected coin change does not depend
  // on rounding.
  const tables::ActionCardData& card = *FindIf(data().actionCardDataTable().records_ActionCardData,
                                               [](const auto& row) { return row.price > 2 && row.price % 2 == 0; });
  const BaseSkillApplyArg deal{{card.id}, {}};
  EXPECT_EQ(Run<BaseSkillJobArg_Shop>(&deal)->addCoin, -card.price / 2);
  EXPECT_TRUE(me->cardHand.HasPlayerCardWithID(card.id));
}

TEST_F(FortSkill, TheElmTreeCleansesOnArrivalOnly) {
  for (const auto visit : {FortCondition::PassBase, FortCondition::ArriveBase}) {
    Build(FortJob::ElmTree, visit, "6");
    Give(*me, StatusJob::Damage);
    Run();
    // Healing is the same for both visits, 50 + 6; only the removal of the status effect depends
    // on the condition.
    EXPECT_EQ(me->HP.Value(), 56);
    EXPECT_EQ(Carried(*me, StatusJob::Damage) != nullptr, visit == FortCondition::PassBase);
  }
}

TEST_F(FortSkill, TheCommandCenterShieldsAndShells) {
  Build(FortJob::CommandCenter, FortCondition::ArriveBase, "-50;4");
  Run();
  me->BehaviourTakeBlockDamage(10);
  // The shield of -50 percent turns the 10 damage into 5, leaving 45, and the attacker loses 4 in
  // return, leaving 46.
  EXPECT_EQ(std::pair(me->HP.Value(), foe->HP.Value()), std::pair(45, 46));
}

TEST_F(FortSkill, TheCoffinCountsEachStayAnew) {
  Build(FortJob::Coffin, FortCondition::TurnEnd, "1;-2;4");
  // The enemy is not in prison yet, so there is no result.
  EXPECT_FALSE(Run());
  foe->SetToPrison(true);
  // From 50 HP the losses are 1, 2, 4 and 4: the cost grows with each turn of the stay and then
  // holds at 4.
  for (const int hp : {49, 47, 43, 39}) {
    Run();
    EXPECT_EQ(foe->HP.Value(), hp);
  }
  // Entering prison resets the count, so the next loss is 1 again (39 to 38) and not 4.
  fort().OnEventEnterPrison();
  Run();
  EXPECT_EQ(foe->HP.Value(), 38);
}

TEST_F(FortSkill, TheFlameGuildLaysFireUnlessItsBlowIsBlocked) {
  Build(FortJob::FlameGuild, FortCondition::PassBase, "5;3;2");
  // This absorbs the first blow entirely and is then used up, which is why the second Run gets
  // through and lays the fire.
  Give(*foe, StatusJob::BlockAttack, {-100});
  Run();
  EXPECT_TRUE(Covered().empty());
  Run();
  EXPECT_EQ(Covered(), (BlockNumbers{13, 14, 15}));
  board().EventBSApply_TurnEnd(*foe);
  // One blow of 5 landed and the fire took 2 at the end of the turn: 50 - 5 - 2 = 43.
  EXPECT_EQ(foe->HP.Value(), 43);
}

TEST_F(FortSkill, TheFrostTowerIcesAndFreezesAFreeEnemy) {
  Build(FortJob::FrostTower, FortCondition::ArriveBase, "1;4;2;2;3");
  HoldCards(*foe, 3, 0);
  // Prison shields the enemy from both the status effect and the ice, so the same call has to be
  // repeated after release.
  foe->SetToPrison(true);
  EXPECT_FALSE(Run<BaseSkillJobArg_FrostTower>()->statusEffectResult);
  EXPECT_TRUE(Covered().empty());

  foe->ExitToPrison();
  Run();
  EXPECT_EQ(Covered(), (BlockNumbers{12, 13, 14}));
  EXPECT_EQ(Carried(*foe, StatusJob::FreezeHandCard)->ShownStackValue(), 2);
  int move = 6;
  board().EventBSApply_RollDice(*foe, 6, move);
  // A roll of 6 is cut to 3, and 4 HP are gone by the end of the move.
  EXPECT_EQ(std::pair(move, foe->HP.Value()), std::pair(3, 46));
}

TEST_F(FortSkill, TheBreezyBastionPullsNoFurtherThanItself) {
  // Each case is values, start block, end block and draws. The fort is on block 1 and the ring
  // closes after block 24, so 20 is pulled forward to 23 and 6 back to 3. From block 3 a pull of 3
  // would overshoot, so it stops at 1. A chance of 0 or 100 is settled without a draw.
  const std::tuple<const char*, uint32_t, uint32_t, uint32_t> cases[] = {
      {"3;0", 20, 23, 0}, {"3;50", 3, 1, 1}, {"3;100", 6, 3, 0}};
  for (const auto& [values, from, to, draws] : cases) {
    Build(FortJob::BreezyBastion, FortCondition::ArriveBase, values);
    foe->BlockNumber = from;
    Run();
    EXPECT_EQ(foe->BlockNumber, to);
    EXPECT_EQ(Draws(), draws);
  }
  EXPECT_TRUE(Carried(*foe, StatusJob::SkipTurn));
}

TEST_F(FortSkill, TheTeslaCoilShocksAndThenStuns) {
  Build(FortJob::TeslaCoil, FortCondition::TurnEnd, "4;2");
  // The zone wraps round the end of the board and leaves out the fort's own block.
  EXPECT_EQ(fort().ZoneBlockNumbers(), (BlockNumbers{23, 24, 2, 3}));
  EXPECT_FALSE(Run());
  foe->BlockNumber = 23;
  Run();
  EXPECT_FALSE(Carried(*foe, StatusJob::SkipTurn));
  Run();
  EXPECT_EQ(foe->HP.Value(), 46);
  EXPECT_TRUE(Carried(*foe, StatusJob::SkipTurn));
  // The stun is the only effect left, so nothing from the first shock stays behind beside it.
  EXPECT_EQ(foe->playerStatusEffectController.statusEffectsList().size(), 1u);
}

TEST(FortSkillInPlay, TheSecondShockCostsExactlyOneTurn) {
  const auto* coil = tables::StarterTables().baseInfoTable().FindBaseInfo(tables::BaseInfoTable::CareerDataType::Ninja);
  test::TestMatch match({.seat1 = {.heroID = test::kPlainHero, .fortID = coil->id}});
  match.p2().BlockNumber = 2;

  std::vector<uint32_t> turns;
  for (int i = 0; i < 6; ++i) turns.push_back(match.NextTurn()->playerNumber);
  // Without a stun the players would simply alternate. The fifth turn goes to player 1 instead of
  // 2, and player 2 is back on the sixth.
  EXPECT_EQ(turns, (std::vector<uint32_t>{2, 1, 2, 1, 1, 2}));
  EXPECT_FALSE(match.p2().playerStatusEffectController.HasSkipTurnStatusEffect());
}

TEST_F(FortSkill, ThePoliceOfficeFinesBySpecialCardAndGuardsItsOwnerAtHome) {
  Build(FortJob::PoliceOffice, FortCondition::TurnEnd, "1;2");
  foe->BlockNumber = 2;
  EXPECT_FALSE(Run()->behaviourResult);
  // Only the three special cards count, at 2 HP each: 50 - 6 = 44. The normal card is there to
  // prove that it costs nothing.
  HoldCards(*foe, 1, 3);
  Run();
  EXPECT_EQ(foe->HP.Value(), 44);

  EXPECT_TRUE(fort().OnEventOwnerDirectHit(*foe));
  me->EnableBlockBase(1);
  EXPECT_FALSE(fort().OnEventOwnerDirectHit(*foe));
}

TEST_F(FortSkill, TheCurseTotemHandsOverDebuffsAndStopsWhenNoCurseIsLeft) {
  Build(FortJob::CurseTotem, FortCondition::ArriveBase, "3");
  Give(*me, StatusJob::Wanted, {7}, 4);
  Run();
  EXPECT_FALSE(Carried(*me, StatusJob::Wanted));
  EXPECT_EQ(Carried(*foe, StatusJob::Wanted)->GetCurrentApplyValue(), 7);
  // Index 0 is the curse handed over from the owner; index 1 is the new one, whose stack of 3
  // comes from the skill value.
  EXPECT_EQ(foe->playerStatusEffectController.statusEffectsList().at(1)->GetCurrentStackValue(), 3);
  EXPECT_EQ(Draws(), 1u);

  while (Run<BaseSkillJobArg_CurseTotem>()->targetSEResult->HasAnyProcessStatusEffect()) Draws();
  // Reading Draws() also clears it, so the loop discards the draws of the runs that still gave a
  // curse. What is left belongs to the last run, which had none to give.
  EXPECT_EQ(Draws(), 0u);
}

TEST_F(FortSkill, TheCurseTotemDrawsOnlyAmongSeveralCurses) {
  using Table = tables::StatusEffectTable;
  std::vector<uint32_t> curses;
  for (const tables::StatusEffectData& row : tables::StarterTables().statusEffectTable().records_StatusEffectData) {
    if (row.buffType == Table::BuffType::Debuff && row.gradeType == Table::GradeType::Common &&
        row.processProperties == Table::ProcessProperties::Turn)
      curses.push_back(row.ID);
  }
  ASSERT_GT(curses.size(), 2u);
  // Curses from index kept onwards are moved out of the Common grade, which leaves either none or
  // exactly one to choose from. Neither case needs a draw.
  for (const size_t kept : {0, 1}) {
    SCOPED_TRACE(kept);
    std::string others = "ID,gradeType";
    for (size_t i = kept; i < curses.size(); ++i) others += Format("\n{0},Advanced", curses[i]);
    Build(FortJob::CurseTotem, FortCondition::PassBase, "3", {{"StatusEffectData", others}});
    EXPECT_EQ(Run<BaseSkillJobArg_CurseTotem>()->targetSEResult->HasAnyProcessStatusEffect(), kept == 1);
    EXPECT_EQ(Draws(), 0u);
    if (kept == 1) EXPECT_EQ(foe->playerStatusEffectController.statusEffectsList().at(0)->ID(), curses[0]);
  }
}

TEST_F(FortSkill, TheDiceFactoryGrindsSpecialCardsOrAddsADie) {
  // Each case is special cards before, then normal and special cards after. With a value of 2,
  // three specials become two normal cards and one special, a single special becomes one normal
  // card, and an empty hand still gains one.
  const std::tuple<int, int, int> cases[] = {{3, 2, 1}, {1, 1, 0}, {0, 1, 0}};
  Build(FortJob::DiceFactory, FortCondition::PassBase, "2");
  for (const auto& [specials, diceAfter, specialsAfter] : cases) {
    // The match is built once for all cases, so cards from the previous case have to go first.
    foe->cardHand.RemovePlayerCardsAll();
    HoldCards(*foe, 0, specials);
    Run();
    EXPECT_EQ(std::pair(foe->cardHand.normalCardCount(), foe->cardHand.specialCardCount()),
              std::pair(diceAfter, specialsAfter));
  }
}

TEST_F(FortSkill, TheDiceFactoryTradesWithItsOwnerAndSurvivesAMissingChoice) {
  Build(FortJob::DiceFactory, FortCondition::ArriveBase, "3");
  // A visit without a choice still returns a result, with no coins spent.
  EXPECT_EQ(Run<BaseSkillJobArg_Shop>()->addCoin, 0);

  // A full purse keeps the price from deciding whether the purchase goes through.
  me->Coin = me->MaxCoin;
  const BaseSkillApplyArg deal{{data().actionCardDataTable().defaultCardData->id}, {}};
  EXPECT_EQ(Run<BaseSkillJobArg_Shop>(&deal)->buyCardDatas, me->cardHand.normalCards());
  EXPECT_EQ(me->cardHand.normalCardCount(), 1);
}

}  // namespace
}  // namespace orvane::rules
