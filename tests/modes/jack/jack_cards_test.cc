/*
 * Tests the rules of a dice card game: its number helpers, buffs that last some turns, one seat's
 * draw, hand and discard piles, and a computer seat that picks cards and releases them over time.
 * The piles read one small table kept for the whole run, so rows can be compared by address. Piles
 * joins that table to a seeded generator and a card control, and AiSeat adds an AI that works on
 * the same control. An AI test deals the hand, lets the AI choose from a list of that hand's rows,
 * and only then uses, shows or changes the chosen cards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "authoring/support/edited_tables.h"
#include "core/random.h"
#include "engine/support/app_fixture.h"
#include "modes/jack/jack_card_control.h"
#include "modes/jack/turn_buff_system.h"
#include "modes/jack/vadoruv_ai.h"
#include "modes/jack/vadoruv_define.h"
#include "tables/data_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

namespace F = VadoruvDefine::Functions;
using Card = JackCardControl::CardData;

// A small sheet of cards whose values no tuning of the content changes.
constexpr uint32_t kDieA = 1;     // 1 to 6
constexpr uint32_t kDieB = 2;     // always 4
constexpr uint32_t kReverse = 3;  // RollDiceDnR, 2 or 3
constexpr uint32_t kCombo = 4;    // adds attack
constexpr uint32_t kShield = 5;   // 30 percent
constexpr uint32_t kShield50 = 6;
constexpr uint32_t kDrop = 7;
constexpr uint32_t kGenDice = 8;  // two dice
constexpr uint32_t kDefault = 9;  // the default die, 1 to 3
constexpr uint32_t kDoll = 10;
constexpr uint32_t kBadGen = 11;    // a GenDice without a number
constexpr uint32_t kNegative = 12;  // a plain die whose first value is negative
constexpr int32_t kHandLimit = 5;

// Built on the first call and kept until the program ends, so the row pointers that the tests hold
// stay valid. The ids in the sheet must match the constants above, and a change to a row's values
// shifts the numbers expected below.
const tables::DataTable& SmallTables() {
  static const std::unique_ptr<tables::DataTable> tables =
      test::EditedTables({{"ActionCardData",
                           R"(id,category,action,actionValues,probability,isDefault,enable,sortPriority
1,Dice,RollDice,1;2;3;4;5;6,100,,true,9
2,Dice,RollDice,4,100,,true,9
3,Dice,RollDiceDnR,2;3,100,,true,9
4,SpecialNormal,AddAp,2,100,,true,5
5,Passive,Shield,,30,,true,1
6,Passive,Shield,,50,,true,1
7,SpecialNormal,DropCards,,100,,true,5
8,SpecialNormal,GenDice,2,100,,true,5
9,Dice,RollDice,1;2;3,100,true,true,9
10,Passive,ReturnDamage,,100,,true,1
11,SpecialNormal,GenDice,many,100,,true,5
12,Dice,RollDice,-2;-1,100,,true,9)",
                           true}});
  return *tables;
}

/// One seat's piles on a generator of its own.
struct Piles {
  // The tests rely on the deck being dealt from the front in the order given here. The generator
  // is declared before the control, so it is built first and destroyed last.
  explicit Piles(std::vector<uint32_t> deck, uint32_t seed = 7) : random(seed), control(Cards(), kHandLimit) {
    control.Initialize(random, std::move(deck));
  }
  static const tables::ActionCardDataTable& Cards() { return SmallTables().actionCardDataTable(); }
  const tables::ActionCardData& Row(uint32_t id) const { return *Cards().FindCard(id); }
  std::vector<uint32_t> HandIds() const {
    std::vector<uint32_t> ids;
    for (const Card& card : control.HandCardPile()) ids.push_back(card.cardId);
    return ids;
  }

  SeededRandom random;
  JackCardControl control;
};

TEST(JackDefinitions, NumbersAsTheRulesTakeThem) {
  EXPECT_EQ(F::MathPowInt(10, 0), 1);
  EXPECT_EQ(F::MathPowInt(10, 3), 1000);
  // A negative exponent gives 1, just as an exponent of 0 does.
  EXPECT_EQ(F::MathPowInt(2, -1), 1);
  // 10,000,000,000 less twice 4,294,967,296 leaves 1,410,065,408.
  EXPECT_EQ(F::MathPowInt(10, 10), 1410065408);  // wraps in 32 bits

  // 250 x 15 / 100 is 37.5, and any fraction goes up to the next whole number. In the same way 1
  // percent of 1 still gives 1, and 130 percent of 7, which is 9.1, gives 10.
  EXPECT_EQ(F::CalcPercentCeiling(250, 15), 38);
  EXPECT_EQ(F::CalcPercentCeiling(100, 7), 7);  // 100 x 0.07 in floating point would round up to 8
  EXPECT_EQ(F::CalcPercentCeiling(1, 1), 1);
  EXPECT_EQ(F::CalcPercentCeiling(0, 50), 0);
  EXPECT_EQ(F::CalcPercentCeiling(7, 130), 10);

  // The % of C++ keeps the sign of the dividend, so -5 % 3 is -2, and adding 3 makes it 1. An
  // exact multiple such as -6 must stay 0 and not become 3.
  EXPECT_EQ(F::NonNegativeRemainder(-5, 3), 1);
  EXPECT_EQ(F::NonNegativeRemainder(7, 3), 1);
  EXPECT_EQ(F::NonNegativeRemainder(-6, 3), 0);
  EXPECT_EQ(F::ModOrSelf(7, 0), 7);  // a period of 0 never comes round
  EXPECT_EQ(F::ModOrSelf(7, 3), 1);
}

TEST(JackDefinitions, SkillsStartInactive) {
  MobjackSkill skill;
  skill.InitSkill();
  for (int32_t kind = 0; kind < VadoruvDefine::MobjackConsts::SKILL_MAX; ++kind) {
    EXPECT_FALSE(skill.HasSkill(static_cast<MobjackSkill::SkillType>(kind)));
  }
  skill.SetSkillActive(MobjackSkill::SkillType::Heal, true);
  EXPECT_TRUE(skill.HasSkill(MobjackSkill::SkillType::Heal));
  // Switching a skill on sets a flag in place and does not lengthen the list.
  EXPECT_EQ(skill.mobjackSkillFlag.size(), 4u);
}

TEST(TurnBuffSystem, CountsTurnsAndEndsOnce) {
  TurnBuffSystem buffs;
  int ended = 0;
  // A buff of three turns goes from 3 to 2 to 1 and ends on the third IncreaseTurn. That call
  // alone returns true and runs the end action; afterwards the buff is gone and its remaining
  // turns read 0.
  buffs.AddBuff(5, 3, false, {kNoOwner, [&] { ++ended; }});
  EXPECT_EQ(buffs.RemainTurn(5), 3);
  EXPECT_FALSE(buffs.IncreaseTurn(5));
  EXPECT_EQ(buffs.RemainTurn(5), 2);
  EXPECT_FALSE(buffs.IncreaseTurn(5));
  EXPECT_TRUE(buffs.IncreaseTurn(5));
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(buffs.HasBuff(5));
  EXPECT_EQ(buffs.RemainTurn(5), 0);
}

TEST(TurnBuffSystem, AddingAgainLengthensAndKeepsTheFirstCover) {
  TurnBuffSystem buffs;
  buffs.AddBuff(2, 3, true, {});
  buffs.AddBuff(2, 3, false, {});
  // The second add joins the buff already held, 3 + 3 = 6 turns, instead of starting a new one.
  EXPECT_EQ(buffs.GetOverTurn(2), 6);
  // False means that a cover was there and is now spent; true means that none is left. Had the
  // second add's false replaced the first cover, this call would already return true.
  EXPECT_FALSE(buffs.ConsumeCover(2));
  EXPECT_TRUE(buffs.ConsumeCover(2));
  EXPECT_TRUE(buffs.ConsumeCover(9));  // nothing held covers nothing
}

TEST(TurnBuffSystem, EndCallbacksMayChangeTheBuffs) {
  TurnBuffSystem buffs;
  std::vector<int> ended;
  // Each end adds a buff, as a seat that re-applies a debuff would; the walk must not trip over it.
  buffs.AddBuff(1, 1, false, {kNoOwner, [&] {
                                ended.push_back(1);
                                buffs.AddBuff(1, 2, false, {});
                              }});
  buffs.AddBuff(3, 4, false, {kNoOwner, [&] {
                                ended.push_back(3);
                                buffs.AddBuff(4, 1, false, {});
                              }});
  EXPECT_TRUE(buffs.IncreaseTurn(1));
  // The ended buff has to leave the list before its end action runs. If it were still held, the
  // add inside the action would lengthen it to 1 + 2 = 3 turns.
  EXPECT_EQ(buffs.GetOverTurn(1), 2);  // the new one, not lengthened by the old

  buffs.Release();
  // The 1 dates from IncreaseTurn above. Release also ends the second buff 1, but that one has an
  // empty action and leaves no mark; buff 3 adds the 3.
  EXPECT_EQ(ended, (std::vector<int>{1, 3}));
  // The one left is buff 4, added by the end action of buff 3 during the release.
  EXPECT_EQ(buffs.buffList.size(), 1u);  // what the callbacks added after the release began stays
}

TEST(JackCardControl, NumbersCopiesFromTheLastOne) {
  Piles piles({kDieA, kDieA, kDieA, kDieB});
  EXPECT_EQ(piles.control.GetFirstCards(2), (std::vector<uint32_t>{kDieA, kDieA}));
  EXPECT_EQ(piles.control.HandCardPile()[1].uniqueNumber, 1);

  // Returns whether the used card was frozen: false here, true in the frost test below. Copy 1
  // stays in the hand.
  EXPECT_FALSE(piles.control.UseCard(kDieA, 0, true));  // number 0 takes the first copy
  int32_t unique = 0;
  EXPECT_EQ(piles.control.DrawCard(unique), kDieA);
  EXPECT_EQ(unique, 2);  // one more than the last copy, not the freed 0

  // Card id 0 stands for no card: the hand keeps its two cards and the number comes back as 0.
  piles.control.AddHandCard(0, unique);
  EXPECT_EQ(unique, 0);
  EXPECT_EQ(piles.control.GetHandCardCount(), 2);
}

TEST(JackCardControl, RefillsFromTheDiscardsAndKeepsThem) {
  Piles piles({kDieA, kDieB, kCombo});
  piles.control.GetFirstCards(3);
  piles.control.RemoveCardAllFromHand();
  EXPECT_EQ(piles.control.DiscardPile(), (std::vector<uint32_t>{kDieA, kDieB, kCombo}));

  const uint32_t before = piles.random.GetRandomCount();
  int32_t unique = 0;
  // The draw pile is empty, so the discards are copied into it and shuffled before one card is
  // taken. That leaves 2 of 3 to draw while all 3 discards stay, so later refills start from the
  // full list.
  piles.control.DrawCard(unique);
  EXPECT_EQ(piles.random.GetRandomCount(), before + 2);  // a shuffle of three draws twice
  EXPECT_EQ(piles.control.DiscardPile().size(), 3u);
  EXPECT_EQ(piles.control.DrawPile().size(), 2u);
}

TEST(JackCardControl, ShieldsAndFrost) {
  Piles piles({kShield, kShield50, kShield50, kDieA});
  piles.control.GetFirstCards(4);
  const tables::ActionCardData* best = nullptr;
  ASSERT_TRUE(piles.control.HasShieldCard(best));
  // The 50 percent shield wins over the 30 percent one, although the weaker was dealt first.
  EXPECT_EQ(best, piles.control.ShieldCards()[1]);  // the first of the two likeliest

  int32_t unique = -1;
  EXPECT_EQ(piles.control.Freeze(unique), kDieA);  // passive cards are never frozen
  // The only card that can freeze is frozen already and the rest are passive, so 0 reports that
  // nothing was found.
  EXPECT_EQ(piles.control.Freeze(unique), 0u);
  EXPECT_TRUE(piles.control.UseCard(kDieA, 0, true));
}

TEST(JackCardControl, AShieldGuardsHoweverItReachedTheHand) {
  Piles piles({kShield, kDieA, kShield50, kDieB});
  const tables::ActionCardData* shield = nullptr;
  piles.control.GetFirstCards(2);
  ASSERT_TRUE(piles.control.HasShieldCard(shield)) << "dealt";
  EXPECT_EQ(shield->id, kShield);
  piles.control.DrawCards(2);
  ASSERT_TRUE(piles.control.HasShieldCard(shield)) << "drawn";
  EXPECT_EQ(shield->id, kShield50);
  int32_t unique = 0;
  piles.control.AddHandCard(kShield50, unique);
  // The doll is passive too, but its action is ReturnDamage, so it must not count as a shield.
  piles.control.AddHandCard(kDoll, unique);
  EXPECT_EQ(piles.control.ShieldCards().size(), 3u) << "given, and nothing else";
  // The likeliest shield is offered each time, so the two of 50 percent go before the one of 30.
  // Each use has to take the card from the hand as well as from the shield list, or the checks
  // after the loop fail.
  for (int uses = 0; uses < 3; ++uses) {
    ASSERT_TRUE(piles.control.HasShieldCard(shield));
    piles.control.UseShieldCard(shield->id);
  }
  EXPECT_FALSE(piles.control.HasShieldCard(shield));
  EXPECT_EQ(piles.HandIds(), (std::vector<uint32_t>{kDieA, kDieB, kDoll}));
}

TEST(JackCardControl, CardsThatLeaveTheHandLeaveTheShieldList) {
  Piles burnt({kShield, kShield, kDieA});
  burnt.control.GetFirstCards(3);
  burnt.control.BurnCard(kShield, 1);
  EXPECT_EQ(burnt.control.ShieldCards().size(), 1u);
  burnt.control.BurnCard(kShield, 7);  // no such copy: nothing burns
  EXPECT_EQ(burnt.control.ShieldCards().size(), 1u);

  Piles chaos({kShield, kDieA});
  chaos.control.GetFirstCards(2);
  // Chaos discards the whole hand and fills it to the limit with the given die: two cards go and
  // five come, numbered 0 to 4. The shield list must be emptied with the hand.
  chaos.control.GreatChaos(kDefault);
  const tables::ActionCardData* shield = nullptr;
  EXPECT_FALSE(chaos.control.HasShieldCard(shield));
  EXPECT_EQ(chaos.HandIds(), std::vector<uint32_t>(kHandLimit, kDefault));
  EXPECT_EQ(chaos.control.HandCardPile().back().uniqueNumber, kHandLimit - 1);
  EXPECT_EQ(chaos.control.DiscardPile(), (std::vector<uint32_t>{kDieA, kShield}));  // last card first
}

TEST(JackCardControl, DiceChangeAndRoll) {
  Piles piles({kCombo, kDieA, kDieB});
  piles.control.GetFirstCards(3);
  // Dice are replaced where they lie and the combo is left alone. The two new dice are copies of
  // one card, so they are numbered afresh as 0 and 1.
  piles.control.ChangeHandDiceCards(kDefault);
  EXPECT_EQ(piles.HandIds(), (std::vector<uint32_t>{kCombo, kDefault, kDefault}));
  EXPECT_EQ(piles.control.HandCardPile()[2].uniqueNumber, 1);

  for (int i = 0; i < 20; ++i) {
    EXPECT_LT(piles.control.RollDice(piles.Row(kReverse)), 0);  // DnR with positive values rolls backwards
    EXPECT_GT(piles.control.RollDice(piles.Row(kDieA)), 0);
  }
  int32_t unique = 0;
  for (int i = 0; i < 20; ++i) {
    // The whole deck is in the hand, so the card comes from the table: a die counts as reverse
    // either by its RollDiceDnR action or by a negative first value. Twenty draws give both a
    // chance to turn up.
    const uint32_t id = piles.control.DrawCardReverse(unique);
    EXPECT_TRUE(id == kReverse || id == kNegative) << id;
  }
}

using JackDollTest = test::AppTest;

TEST_F(JackDollTest, FoundOncePerApp) {
  VadoruvDefine::VadoruvActionCards::InitActionCardDataRefs(SmallTables());
  ASSERT_TRUE(VadoruvDefine::VadoruvActionCards::IsInit());
  Piles piles({kDieA, kDoll});
  const tables::ActionCardData* doll = nullptr;
  // The doll is in the deck but not yet dealt, and only the hand counts.
  EXPECT_FALSE(piles.control.HasVoodooDollCard(doll));
  piles.control.GetFirstCards(2);
  ASSERT_TRUE(piles.control.HasVoodooDollCard(doll));
  EXPECT_EQ(doll->id, kDoll);

  // Tables loaded again do not move the doll that was found first.
  const std::unique_ptr<tables::DataTable> other = test::EditedTables({});
  VadoruvDefine::VadoruvActionCards::InitActionCardDataRefs(*other);
  // Compared by address, since the other tables may hold an equal row somewhere else.
  EXPECT_EQ(VadoruvDefine::VadoruvActionCards::VoodooDollCard(), &piles.Row(kDoll));
}

/// A computer seat with the hand `hand` and a pile behind it.
struct AiSeat : Piles {
  // Puts the hand in front of the pile, so dealing hand.size() cards gives exactly that hand and
  // leaves the pile for later draws. The hand should not exceed kHandLimit. The AI is built on the
  // control of the Piles base, which exists before it and outlives it.
  explicit AiSeat(const std::vector<uint32_t>& hand, const std::vector<uint32_t>& pile = {kDieB, kDieB, kDieB, kDieB})
      : Piles(Concat(hand, pile)), ai(control) {
    control.GetFirstCards(static_cast<int32_t>(hand.size()));
    // The turn starts at 100 s; a die is released after 2 s, any other card after 1.5 s.
    ai.InitSendCardTimes(100, 2.0f, 1.5f);
  }
  static std::vector<uint32_t> Concat(std::vector<uint32_t> a, const std::vector<uint32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  std::vector<const tables::ActionCardData*> HandRows() const {
    std::vector<const tables::ActionCardData*> rows;
    for (const Card& card : control.HandCardPile()) rows.push_back(&Row(card.cardId));
    return rows;
  }
  std::vector<uint32_t> Chosen() const {
    std::vector<uint32_t> ids;
    for (const tables::ActionCardData* card : ai.selectCardList) ids.push_back(card->id);
    return ids;
  }

  VadoruvAI ai;
};

TEST(VadoruvAI, PlaysEveryComboThenOneDie) {
  AiSeat seat({kDieA, kCombo, kShield, kCombo, kDieB});
  std::vector<const tables::ActionCardData*> hand = seat.HandRows();
  seat.ai.SelectHandCardRecursive(hand);
  // The shield is passive and is passed over, and kDieB stays in the hand because a turn plays a
  // single die.
  EXPECT_EQ(seat.Chosen(), (std::vector<uint32_t>{kCombo, kCombo, kDieA}));
  // One delay for each chosen card, in the same order, with the die's longer one last.
  EXPECT_EQ(seat.ai.selectCardTimes, (std::deque<float>{1.5f, 1.5f, 2.0f}));
  EXPECT_GE(seat.ai.CurDiceNumber, 1);
}

TEST(VadoruvAI, HandEffectsOfTheChoice) {
  struct Case {
    std::vector<uint32_t> hand;
    bool sorted;
    int32_t handAfter;
  };
  const std::vector<Case> cases = {
      {{kDrop, kDieA, kCombo, kShield}, false, 5},   // four in hand, the drop included: 4 + 1
      {{kDrop, kDieA, kCombo, kShield}, true, 4},    // counted without the drop: 3 + 1
      {{kGenDice, kCombo, kDieA, kDieA}, false, 5},  // two more, up to the limit of five
  };
  for (const Case& each : cases) {
    AiSeat seat(each.hand);
    std::vector<const tables::ActionCardData*> hand = seat.HandRows();
    if (each.sorted) {
      seat.ai.SelectSortedHandCardRecursive({kDieB}, hand);
    } else {
      seat.ai.SelectHandCardRecursive(hand);
    }
    EXPECT_EQ(seat.control.GetHandCardCount(), each.handAfter) << each.sorted;
  }
}

TEST(VadoruvAI, SortedChoiceTakesTheDieInOrder) {
  AiSeat seat({kDieA, kDieB});
  std::vector<const tables::ActionCardData*> hand = seat.HandRows();
  seat.ai.SelectSortedHandCardRecursive({kReverse, kDieB, kDieA}, hand);
  // kReverse comes first in the order but is not in the hand, so the next one, kDieB, is taken,
  // although kDieA lies before it in the hand.
  EXPECT_EQ(seat.Chosen(), (std::vector<uint32_t>{kDieB}));
  EXPECT_EQ(seat.ai.CurDiceNumber, 4);
}

TEST(VadoruvAI, WithoutDiceItPlaysTheDefaultDie) {
  struct Case {
    std::vector<uint32_t> hand;
    bool sorted;
  };
  const std::vector<Case> cases = {
      {{kShield, kDoll}, false},
      {{kBadGen, kDieA}, false},
      {{kReverse, kShield}, true},  // a die, but none of the order
  };
  // In the second case the number "many" cannot be read, and the seat falls back to the default
  // die even though it holds kDieA.
  for (const Case& each : cases) {
    AiSeat seat(each.hand);
    std::vector<const tables::ActionCardData*> hand = seat.HandRows();
    if (each.sorted) {
      seat.ai.SelectSortedHandCardRecursive({kDieB, kDieA}, hand);
    } else {
      seat.ai.SelectHandCardRecursive(hand);
    }
    // Stops the test here if nothing was chosen, since back() on an empty vector is undefined.
    ASSERT_FALSE(seat.Chosen().empty());
    EXPECT_EQ(seat.Chosen().back(), kDefault);
    while (seat.ai.selectCardList.size() > 1) seat.ai.UseCard();
    // The hand does not hold the default die, yet it is played, with unique number 0.
    EXPECT_EQ(seat.ai.UseCard(), Card(kDefault, 0, false));
  }
}

TEST(VadoruvAI, ReleasesEachCardAfterItsDelay) {
  AiSeat seat({kCombo, kDieA});
  std::vector<const tables::ActionCardData*> hand = seat.HandRows();
  seat.ai.SelectHandCardRecursive(hand);
  std::vector<int> shown;
  seat.ai.QueueShow({kNoOwner, [&] { shown.push_back(1); }});
  seat.ai.QueueShow({kNoOwner, [&] { shown.push_back(2); }});

  // The first card is due at 100 + 1.5 = 101.5, so 101.4 is too early, and the queued action must
  // not run.
  EXPECT_FALSE(seat.ai.ShowIfTimeUp(101.4f));
  EXPECT_TRUE(seat.ai.ShowIfTimeUp(101.6f));  // the combo's 1.5 s from the turn's start at 100
  // Counting from when the first card was due would make the second due at 103.5. It counts from
  // the actual release at 101.6, so it is due at 103.6, and that moment itself is late enough.
  EXPECT_FALSE(seat.ai.ShowIfTimeUp(103.5f));
  EXPECT_TRUE(seat.ai.ShowIfTimeUp(103.6f));  // the die's 2 s from the last release
  EXPECT_EQ(shown, (std::vector<int>{1, 2}));
  EXPECT_FALSE(seat.ai.HasShowLeft());
}

TEST(VadoruvAI, ChaosMakesChosenDiceTheDefault) {
  AiSeat seat({kCombo, kDieB});
  std::vector<const tables::ActionCardData*> hand = seat.HandRows();
  seat.ai.SelectHandCardRecursive(hand);
  seat.ai.OnReceiveChaos(seat.Row(kDefault));
  EXPECT_EQ(seat.Chosen(), (std::vector<uint32_t>{kCombo, kDefault}));
  // Only the card changes. The 4 already rolled with kDieB stays, although the default die goes no
  // higher than 3.
  EXPECT_EQ(seat.ai.CurDiceNumber, 4);
}

}  // namespace
}  // namespace orvane::modes
