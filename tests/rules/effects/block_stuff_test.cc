/*
 * Drives the stuff that heroes lay on blocks through laying, going off and removal, in a match
 * between the owner "me" and the enemy "foe". A test lays pieces with numbers taken from a skill,
 * card, fort or status effect, then calls the board's apply and remove events and reads the
 * outcome from health, attack, status effects and covered blocks. Applying and removing are
 * separate calls, so their order matters; Stop bundles them for an arrival. The damage figures
 * rest on 50 health and, unless a test sets it, 10 attack.
 */
#include "rules/effects/blockstuff/cube.h"
#include "rules/effects/blockstuff/emp.h"
#include "rules/effects/forts/base_skill_element.h"
#include "rules/events/block_stuff_args.h"
#include "rules/events/player_card_data.h"
#include "rules/events/requests.h"
#include "rules/support/board_fixture.h"

namespace orvane::rules {
namespace {

using tables::StatusJob;
using tables::StuffAction;

class BlockStuff : public test::BoardTest {
 protected:
  // Applies the arrival first and removes afterwards, since a piece taken away too early could not
  // go off. The caller gets the applied results, while the board is already in its state after the
  // removal.
  BlockStuffApplyResultList Stop(Player& player, uint32_t number) {
    player.BlockNumber = number;
    const auto applied = board().EventBSApply_MoveDone(player, number);
    board().EventBSRemove_MoveDone(player, number, nullptr);
    return applied;
  }

  BlockNumbers Covered(const Player& owner) {
    return BlockInfo::GetIDsFromBlockInfos(board().FindBlocksContainBlockStuffsAll(owner));
  }

  // Advances the round counter without running turn events, so a piece whose time is up stays
  // until a test calls the matching event.
  void PassRounds(int count) {
    for (int i = 0; i < count; ++i) game->CheckCountTurn();
  }

  /// A walk by the dice from one block to another, as the rules see it before and after.
  void RollDice(Player& player, uint32_t start, uint32_t dest) {
    MoveRequestEvent move;
    move.firstMoveStartBlockNum = start;
    move.finalDestBlockNum = dest;
    move.totalMoveCount = static_cast<int>(dest - start);
    // The status effects see the move before the arrival is handled, and the done element marks
    // the arrival as a dice move. Stop passes null there instead, which is how the fire trail
    // tells the two apart.
    player.playerStatusEffectController.EventBeforeDiceMove(move, start, dest);
    RollDiceMoveDoneElement done;
    done.destBlockNumber = dest;
    done.totalMoveCount = move.totalMoveCount;
    board().EventBSRemove_MoveDone(player, dest, &done);
  }
};

TEST(BlockStuffOverlap, FollowsTheTable) {
  // A row for each kind laid and a digit for each kind present: 0 refuses, 1 shares, 2 replaces.
  const char* const onOwn[] = {"000111100100", "200111100100", "000111100100", "111211111111",
                               "111121111111", "111112011111", "111112011111", "000111100100",
                               "222111120122", "111111111211", "000111100100", "000111100100"};
  const char* const onOthers[] = {"000111100100", "000111100100", "002111100100", "111111111111",
                                  "111111111111", "111112011111", "111112211111", "000111100100",
                                  "222111122122", "111111111111", "000111100100", "000111100100"};
  // Kinds are addressed by their numbers 0 to 11, so a new kind needs a new row and one more digit
  // in each row of both tables. For example, digit 3 of row 3 is 2 in onOwn and 1 in onOthers:
  // kind 3 replaces the owner's own kind 3 but shares the block with an enemy's.
  for (int laid = 0; laid < 12; ++laid) {
    for (const bool isMine : {true, false}) {
      std::string row;
      for (int present = 0; present < 12; ++present) {
        row += std::to_string(
            static_cast<int>(CheckBlockStuffInstallOverlapType(StuffAction{laid}, StuffAction{present}, isMine)));
      }
      EXPECT_EQ(row, (isMine ? onOwn : onOthers)[laid]) << EnumName(StuffAction{laid});
    }
  }
}

TEST_F(BlockStuff, CoversTheBlocksThatTakeIt) {
  Lay(*foe, StuffAction::Skull, {5}, FromSkill({}));
  // Blocks 4 and 6 take the bomb, while 5 holds the enemy's skull and 7 refuses as well. The two
  // blocks still belong to a single element.
  EXPECT_EQ(Lay(*me, StuffAction::Bomb, {4, 5, 6, 7}, FromSkill({})).size(), 2u);
  EXPECT_EQ(board().FindBlockStuffElementsWithPlayer(*me).size(), 1u);

  const auto upgrade = Lay(*me, StuffAction::RangeBomb, {4}, FromSkill({}));
  EXPECT_EQ(upgrade.at(0)->installType, BlockStuffInstallType::ModifyCategory);
  EXPECT_EQ(upgrade[0]->replacedBlockStuffResults.at(0)->removeSource.srcType,
            BlockStuffRemoveSrcType::ReplacedOtherBS);

  EXPECT_TRUE(Lay(*me, StuffAction::CardBomb, {9}, FromSkill({})).empty()) << "the wrong source";
  // A block named twice is laid once.
  EXPECT_EQ(Lay(*me, StuffAction::Firewall, {10, 10}, FromSkill({})).size(), 1u);
  // The numbers come grouped by piece, older pieces first: 6 is what the bomb kept, 4 went to the
  // RangeBomb and 10 is the firewall.
  EXPECT_EQ(Covered(*me), (BlockNumbers{6, 4, 10}));
}

TEST_F(BlockStuff, AnImmuneEnemyIsSparedAndClearsWhereTheyStop) {
  Give(*foe, StatusJob::ImmuneDebuff);
  Lay(*me, StuffAction::IceRoads, {13, 14, 15}, FromSkill({}));
  EXPECT_EQ(board().EventBSRemove_MoveDoneWithImmuneDebuff(*foe, 14).size(), 1u);
  // Block 13 is the enemy's fort, where the immune enemy starts, and 14 is where they stop, so 15
  // alone stays covered.
  EXPECT_EQ(Covered(*me), BlockNumbers{15});
}

TEST_F(BlockStuff, TakesItsNumbersOnlyFromASourceThatHasThem) {
  using tables::FortCondition;
  using tables::FortJob;
  const auto fort = [&](FortJob job) {
    std::unique_ptr<BaseSkillElement> element = CreateBaseSkillElement(job);
    element->Initialize(*game, *me, *data().baseSkillTable().FindSkillWithJob(job), 1, false);
    return element;
  };
  const auto guild = fort(FortJob::FlameGuild);
  const auto tower = fort(FortJob::FrostTower);
  const auto coil = fort(FortJob::TeslaCoil);
  Give(*me, StatusJob::Heat, {0, 3, 50});
  Give(*me, StatusJob::ReverseHeal);
  const tables::ActionCardData plainCard;

  // A null damage means that the source has no numbers for this kind of stuff, and laying it must
  // give no result.
  const struct {
    StuffAction type;
    RefValueSource source;
    const char* damage;
  } cases[] = {
      // The guild's fire burns for the third of its numbers: 5, 4 and 3 on arrival at level 1.
      {StuffAction::CardFirewall, RefValueSourceFromBaseSkill{guild.get(), FortCondition::ArriveBase}, "3"},
      {StuffAction::CardFirewall, RefValueSourceFromBaseSkill{coil.get(), FortCondition::TurnEnd}, nullptr},
      {StuffAction::CardFirewall, RefValueSourceFromBaseSkill{coil.get(), FortCondition::PassBase}, nullptr},
      {StuffAction::IceRoads, RefValueSourceFromBaseSkill{tower.get(), FortCondition::PassBase}, "3"},
      {StuffAction::IceRoads, RefValueSourceFromBaseSkill{tower.get(), FortCondition::ForceMoveDone}, nullptr},
      {StuffAction::IceRoads, RefValueSourceFromBaseSkill{guild.get(), FortCondition::ArriveBase}, nullptr},
      {StuffAction::IceRoads, RefValueSourceFromCard{&plainCard}, nullptr},
      {StuffAction::HeatFire, RefValueSourceFromStatusEffect{Carried(*me, StatusJob::Heat).get()}, "50"},
      {StuffAction::HeatFire, RefValueSourceFromStatusEffect{Carried(*me, StatusJob::ReverseHeal).get()}, nullptr},
      {StuffAction::HeatFire, RefValueSourceFromStatusEffect{nullptr}, nullptr},
  };
  // Each case lays on its own block, so a piece left by one case cannot decide the next one by
  // overlap.
  uint32_t number = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(number);
    const BlockStuffInstallResultList laid = Lay(*me, c.type, {number++}, c.source);
    ASSERT_EQ(laid.size(), c.damage ? 1u : 0u);
    if (c.damage) EXPECT_EQ(laid[0]->installBSElement->GetTextTagValue(TextTagValueType::Damage), c.damage);
  }
}

TEST_F(BlockStuff, BombsInALineGoOffTogetherAtThePresentAttack) {
  for (const uint32_t number : {2, 3, 4, 6}) Lay(*me, StuffAction::Bomb, {number}, FromSkill({.skillValue = 55}));
  Lay(*foe, StuffAction::Bomb, {5}, FromSkill({.skillValue = 55}));
  // Raised after the bombs were laid, to show that the damage uses the attack at the time of the
  // blast: 55 percent of 12 is 6.6, rounded down to 6, where an attack of 10 would give 5.
  me->AP.SetBase(12);
  EXPECT_TRUE(Stop(*me, 2).empty());

  const auto blast = Stop(*foe, 3);
  ASSERT_EQ(blast.size(), 1u);
  EXPECT_EQ(blast[0]->targetBlockNumber, 3u);
  // The bombs on 2, 3 and 4 go off together for 6 each and are reported as one result on block 3.
  // The enemy's own bomb on 5 breaks the line, so the one on 6 stays.
  EXPECT_EQ(foe->HP.Value(), 50 - 3 * 6);
  EXPECT_EQ(Covered(*me), BlockNumbers{6});
}

TEST_F(BlockStuff, LaidBombsGrowWithTheirSkills) {
  StartAs(tables::CharacterInfoTable::CareerDataType::Dwarf);
  const auto plainRate = [&] {
    return me->playerSkill.FindSkillPropTupleWithJobType(tables::SkillJob::InstallBSToCasterNumberLimit)
        ->skillChangableData.skillValue;
  };
  // Read before the level-up, because the same lambda answers the new rate afterwards.
  const int firstRate = plainRate();
  const auto bomb = Lay(*me, StuffAction::Bomb, {3}, FromSkill({.skillValue = firstRate})).at(0)->installBSElement;
  const auto big = Lay(*me, StuffAction::RangeBomb, {9}, FromSkill({.skillValue = 7})).at(0)->installBSElement;

  me->AddOrLevelUpSkillWithSkillSlotNumber(1);
  ASSERT_GT(plainRate(), firstRate);
  EXPECT_EQ(bomb->GetTextTagValue(TextTagValueType::Damage), std::to_string(plainRate()));
  // The RangeBomb was laid with 7 and shows that amount on top of the plain bomb's rate, so the
  // rise of the plain skill reaches both pieces.
  EXPECT_EQ(big->GetTextTagValue(TextTagValueType::Damage), std::to_string(plainRate() + 7));
}

TEST_F(BlockStuff, ACardBombReachesOneBlock) {
  tables::ActionCardData card;
  card.actionValues = "7";
  Lay(*me, StuffAction::CardBomb, {10}, RefValueSourceFromCard{&card});
  // Block 12 is two away from the bomb and out of reach; block 11 is one away and sets it off.
  EXPECT_TRUE(Stop(*foe, 12).empty());
  EXPECT_EQ(Stop(*foe, 11).at(0)->installBSElement->GetTextTagValue(TextTagValueType::Damage), "7");
  EXPECT_EQ(foe->HP.Value(), 43);
}

TEST_F(BlockStuff, AFirewallBurnsUntilTheEnemyLeaves) {
  Lay(*me, StuffAction::Firewall, {13, 14}, FromSkill({.skillValue = 45}));
  EXPECT_TRUE(board().EventBSApply_TurnEnd(*me).empty());
  Stop(*me, 5);
  Stop(*foe, 14);
  board().EventBSApply_TurnEnd(*foe);
  // Stopping on the fire and ending the turn there cost 4 in total: 45 percent of an attack of 10
  // is 4.5, rounded down.
  EXPECT_EQ(foe->HP.Value(), 46);
  // The owner's turn start must not clear the wall while the enemy still stands on it.
  EXPECT_TRUE(board().EventBSRemove_TurnStart(*me).empty());
  Stop(*foe, 15);
  // Leaving clears the whole wall, block 13 included, although the enemy stopped on 14.
  EXPECT_TRUE(Covered(*me).empty());
}

TEST_F(BlockStuff, IceTripsHighRollsUntilItMelts) {
  Lay(*me, StuffAction::IceRoads, {13}, FromSkill({.skillValue = 2, .skillValue2 = 3, .jobValue = 2}));
  // Columns are the die, the move before, the move after and the damage. The die decides: 3 passes
  // and 4 trips. A trip takes 3 steps from the length of the move and stops at zero, so 2 becomes
  // 0 and -5 becomes -2.
  const std::tuple<int, int, int, int> cases[] = {{3, 3, 3, 0}, {6, 6, 3, 2}, {4, 2, 0, 2}, {-5, -5, -2, 2}};
  // Bound by value because EventBSApply_RollDice shortens the move in place.
  for (auto [die, move, shortened, damage] : cases) {
    foe->HP.SetBase(50);
    board().EventBSApply_RollDice(*foe, die, move);
    EXPECT_EQ(move, shortened) << die;
    EXPECT_EQ(foe->HP.Value(), 50 - damage) << die;
  }
  // The ice lasts two rounds, from jobValue. After one round it stays, and after two it goes at
  // its owner's turn end, not at the enemy's.
  PassRounds(1);
  EXPECT_TRUE(board().EventBSRemove_TurnEnd(*me).empty());
  PassRounds(1);
  EXPECT_TRUE(board().EventBSRemove_TurnEnd(*foe).empty());
  EXPECT_EQ(board().EventBSRemove_TurnEnd(*me).size(), 1u);
}

TEST_F(BlockStuff, AGlacierIsAsStrongAsItsOwnersIceAndNeverMelts) {
  EXPECT_TRUE(Lay(*me, StuffAction::InfinityIceRoads, {13}, FromSkill({})).empty()) << "a hero who lays no ice";

  StartAs(tables::CharacterInfoTable::CareerDataType::Icemage);
  // The source holds no numbers, so the strength checked below has to come from the owner's own
  // ice skill in slot 1.
  Lay(*me, StuffAction::InfinityIceRoads, {13}, FromSkill({}));
  const auto ice = me->playerSkill.FindSkillBySlot(1)
                       ->FindPropTupleByPredicate([](const tables::SkillPropTuple& tuple) {
                         return tuple.skillProp->blockStuffInstallID != 0;
                       })
                       ->skillChangableData;
  PassRounds(20);
  EXPECT_TRUE(board().EventBSRemove_TurnEnd(*me).empty());
  int move = 6;
  board().EventBSApply_RollDice(*foe, 6, move);
  EXPECT_EQ(std::pair(move, foe->HP.Value()), std::pair(6 - ice.skillValue2, 50 - ice.skillValue));
}

TEST_F(BlockStuff, ASkullRefreshesItsOwnerAndCursesTheEnemy) {
  for (const uint32_t number : {2, 3})
    Lay(*me, StuffAction::Skull, {number}, FromSkill({.skillValue = 4, .statusEffectStackCount = 3}));
  Stop(*me, 2);
  // The owner gains 1 attack and 3 health from the first skull; the enemy instead gets a curse
  // with the value 4 and stack 3 of the second.
  EXPECT_EQ(std::pair(me->AP.Value(), me->HP.Value()), std::pair(11, 53));
  Stop(*foe, 3);
  const auto curse = foe->playerStatusEffectController.statusEffectsList().at(0);
  EXPECT_EQ(std::pair(curse->GetCurrentApplyValue(), curse->GetCurrentStackValue()), std::pair(4, 3));
  EXPECT_TRUE(Covered(*me).empty());
}

TEST_F(BlockStuff, ASkullWithoutACurseWaitsForItsOwnerAndASoulForTheEnemy) {
  // Blanks the reference of this row, which leaves the skull without a curse to lay. The enemy
  // then passes it without effect and it waits for its owner. The soul below works the other way
  // round.
  Start({.edits = {{"BlockStuffData", "id,referenceIDs\n30500008,"}}});
  Lay(*me, StuffAction::Skull, {3}, FromSkill({.skillValue = 4, .statusEffectStackCount = 3}));
  EXPECT_TRUE(Stop(*foe, 3).empty());
  EXPECT_EQ(Covered(*me), BlockNumbers{3});
  EXPECT_EQ(Stop(*me, 3).size(), 1u);
  EXPECT_TRUE(Covered(*me).empty());

  Lay(*me, StuffAction::Soul, {5}, FromSkill({}));
  Stop(*me, 5);
  EXPECT_EQ(Covered(*me), BlockNumbers{5});
  Stop(*foe, 5);
  EXPECT_TRUE(Covered(*me).empty());
}

TEST_F(BlockStuff, OnlyAWitchAttacksThroughASoul) {
  Lay(*me, StuffAction::Soul, {3}, FromSkill({}));
  EXPECT_TRUE(board().EventBSApply_BasicBlockEffect(*me, 3).empty());

  StartAs(tables::CharacterInfoTable::CareerDataType::Witch);
  Lay(*me, StuffAction::Soul, {3}, FromSkill({}));
  EXPECT_TRUE(As<BlockStuffApplyArg_SoulAttack>(board().EventBSApply_BasicBlockEffect(*me, 3).at(0)->applyArg));
  EXPECT_LT(foe->HP.Value(), 50);
  EXPECT_FALSE(board().RemoveBlockStuffsForDebuffOff(*foe, 13, false, {}).empty());
}

TEST_F(BlockStuff, TheFireTrailFollowsDiceMovesOnly) {
  Give(*me, StatusJob::Heat, {0, 3, 50});
  me->inBehaviourStatus.usedCardData = data().actionCardDataTable().defaultCardData;
  RollDice(*me, 8, 14);
  // The trail covers the last three blocks behind the owner and leaves out the block of arrival.
  // Three is the second number of the Heat effect.
  EXPECT_EQ(Covered(*me), (BlockNumbers{11, 12, 13}));
  RollDice(*me, 14, 16);
  EXPECT_EQ(Covered(*me), (BlockNumbers{13, 14, 15}));

  board().EventBSApply_TurnEnd(*foe);
  // The enemy's fort, block 13, lies under the trail, so ending a turn there costs 50 percent of
  // the attack of 10.
  EXPECT_EQ(foe->HP.Value(), 45);
  // Stop carries no done element, so this arrival does not count as a dice move and the trail is
  // dropped.
  Stop(*me, 20);
  EXPECT_TRUE(Covered(*me).empty());
}

TEST_F(BlockStuff, TheFireTrailEndsAtTheFirstGapBehindItsOwner) {
  Give(*me, StatusJob::Heat, {0, 3, 50});
  me->inBehaviourStatus.usedCardData = data().actionCardDataTable().defaultCardData;
  RollDice(*me, 8, 14);
  board().RemoveBlockStuffBlocks(board().FindBlocks({13}), {});
  RollDice(*me, 14, 15);
  // Without the gap at 13 the trail would be 12, 13 and 14. The walk back from the owner ends at
  // the gap, so the older fire on 11 and 12 is dropped too.
  EXPECT_EQ(Covered(*me), BlockNumbers{14});
}

TEST_F(BlockStuff, APulseTrapsZoneLeavesOutItsBlockAtAMoveAndGrowsUnderAFireFox) {
  const RefValueSource dud = FromSkill({.skillValue = 0, .jobValue = 1, .jobValue2 = 2}, 2);
  Lay(*me, StuffAction::EMP, {10}, dud);
  EXPECT_TRUE(Stop(*foe, 10).empty()) << "a trap without damage does not go off, and its own block is outside";
  EXPECT_EQ(board().EventBSApply_TurnEnd(*foe).size(), 1u);
  EXPECT_TRUE(Carried(*foe, StatusJob::EMP));

  for (const bool isFireFox : {false, true}) {
    // Starts a new match for each hero, so the trap of the previous one cannot block the new one.
    isFireFox ? StartAs(tables::CharacterInfoTable::CareerDataType::FireFox) : Start({});
    const auto trap = As<BlockStuffElement_EMP>(Lay(*me, StuffAction::EMP, {10}, dud).at(0)->installBSElement);
    me->BlockNumber = 10;
    EXPECT_FALSE(trap->CheckEMPInside(13, false, false));
    // Block 13 is three away from the trap, the sum of jobValue 1 and jobValue2 2. It counts as
    // inside for a fire fox who stands on the trap's block, and no longer once the owner is on 9.
    EXPECT_EQ(trap->CheckEMPInside(13, true, false), isFireFox);
    me->BlockNumber = 9;
    EXPECT_FALSE(trap->CheckEMPInside(13, true, false));
  }
}

TEST_F(BlockStuff, APulseTrapJamsFromLevelTwoAndStunsAtThree) {
  for (const uint32_t level : {1, 2, 3}) {
    SCOPED_TRACE(level);
    Start({});
    const RefValueSource trap = FromSkill({.skillValue = 6, .jobValue = 1}, level);
    Lay(*me, StuffAction::EMP, {10}, trap);
    EXPECT_TRUE(Lay(*me, StuffAction::EMP, {11}, trap).empty());

    // Block 11 is next to the trap, not on it, so this arrival can jam from level 2 but costs no
    // health.
    Stop(*foe, 11);
    EXPECT_EQ(Carried(*foe, StatusJob::EMP) != nullptr, level >= 2);
    EXPECT_TRUE(board().EventBSApply_TurnEnd(*me).empty()) << "jammed once";

    // Stepping on the trap itself costs 6 of 50 health at each of the three levels.
    Stop(*foe, 10);
    foe->playerStatusEffectController.EventPreTurnEnd(effects, *foe);
    EXPECT_EQ(foe->HP.Value(), 44);
    EXPECT_EQ(Carried(*foe, StatusJob::SkipTurn) != nullptr, level == 3);
    EXPECT_FALSE(Carried(*foe, StatusJob::EMP)) << "the trap is spent";
  }
}

TEST_F(BlockStuff, APlainCubeOnlyChargesAndShocks) {
  Lay(*me, StuffAction::Cube, {4}, FromSkill({.skillValue = 2, .skillValue2 = 5}));
  Stop(*me, 4);
  EXPECT_EQ(me->AP.Value(), 12);
  // A plain hero cannot use the cube as a block effect; the Engineer tests below rely on that
  // effect.
  EXPECT_TRUE(board().EventBSApply_BasicBlockEffect(*me, 4).empty());
  Stop(*foe, 4);
  EXPECT_EQ(foe->HP.Value(), 45);
  EXPECT_TRUE(Covered(*me).empty());
}

TEST_F(BlockStuff, AnEnhancedCubeTriesToUnsettleAnEnemyWhoEndsATurnNearIt) {
  StartAs(tables::CharacterInfoTable::CareerDataType::Engineer);
  const auto cube = As<BlockStuffElement_Cube>(Lay(*me, StuffAction::Cube, {4}, FromSkill({})).at(0)->installBSElement);
  HoldCards(*foe, 1, 0);
  // Empties the draw counter, so the check below counts just the two turn ends.
  Draws();
  // One block beyond the range for the enemy's own turn end, then one step inside it for the
  // owner's turn end. Neither may make a draw.
  foe->BlockNumber = 4 + cube->GetCubeRange() + 1;
  board().EventBSApply_TurnEnd(*foe);
  --foe->BlockNumber;
  board().EventBSApply_TurnEnd(*me);
  EXPECT_EQ(Draws(), 0u);

  // An attempt can miss, so the turn end is repeated until the effect shows, with 50 as a bound
  // that keeps a broken cube from looping forever.
  for (int turn = 0; turn < 50 && !Carried(*foe, StatusJob::Instability); ++turn) board().EventBSApply_TurnEnd(*foe);
  EXPECT_TRUE(foe->cardHand.normalCards().at(0)->HasStatus(CardStatus::Instable));
}

TEST_F(BlockStuff, AnEnhancedCubeWidensForAWhileAndSendsBothHome) {
  StartAs(tables::CharacterInfoTable::CareerDataType::Engineer);
  const auto enhance =
      me->playerSkill.FindSkillPropTupleWithJobType(tables::SkillJob::EngineerCubeEnhanceTeleport)->skillChangableData;
  const auto cube = As<BlockStuffElement_Cube>(Lay(*me, StuffAction::Cube, {4}, FromSkill({})).at(0)->installBSElement);

  EXPECT_EQ(board().ModifyBlockStuffDataAtLevelUp(*me).size(), 1u);
  // The widening does not stack: a second level-up while it runs changes nothing.
  EXPECT_TRUE(board().ModifyBlockStuffDataAtLevelUp(*me).empty());
  EXPECT_EQ(cube->GetCubeRange(), enhance.skillValue + 1);
  // Stops one round short of skillValue2 to show that the wider range lasts until the final round.
  PassRounds(enhance.skillValue2 - 1);
  EXPECT_TRUE(board().EventBSApply_TurnEnd(*me).empty());
  PassRounds(1);
  EXPECT_EQ(board().EventBSApply_TurnEnd(*me).size(), 1u);
  EXPECT_EQ(cube->GetCubeRange(), enhance.skillValue);

  me->BlockNumber = 4;
  foe->BlockNumber = 20;
  board().EventBSApply_BasicBlockEffect(*me, 4);
  // Both heroes are sent to their own forts, 1 for the owner and 13 for the enemy.
  EXPECT_EQ(std::pair(me->BlockNumber, foe->BlockNumber), std::pair(1u, 13u));
  EXPECT_TRUE(cube->IsEmptyBlocks());

  // A prisoner stays in the cell; the owner still goes home and the cube is spent.
  Lay(*me, StuffAction::Cube, {4}, FromSkill({}));
  me->BlockNumber = 4;
  foe->BlockNumber = 1;
  foe->SetToPrison(true);
  board().EventBSApply_BasicBlockEffect(*me, 4);
  EXPECT_EQ(std::pair(me->BlockNumber, foe->BlockNumber), std::pair(1u, 1u));
  EXPECT_TRUE(Covered(*me).empty());
}

}  // namespace
}  // namespace orvane::rules
