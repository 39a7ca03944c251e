/*
 * Checks the tables that a match draws on: blocks, maps, cards, skills, heroes, forts, magics and
 * equipment. Tests give a few sheets as CSV text, load them through EditedTables and compare what
 * one look-up answers; gaps, duplicates and ids without a row are part of those sheets. Where
 * chance decides, LoadedDie replaces the random source: its number settles the pick, and its noted
 * ranges show how many choices there were and whether a draw took place. Tests that pass no edits
 * check rules that span several sheets of the data itself.
 */
#include <gmock/gmock.h>

#include "authoring/support/edited_tables.h"
#include "core/random.h"
#include "core/text.h"
#include "tables/const_data_table.h"
#include "tables/format/row_search.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/base_skill_table.h"
#include "tables/match/block_property_table.h"
#include "tables/match/block_set_table.h"
#include "tables/match/block_stuff_data_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_message_table.h"
#include "tables/match/equipment_table.h"
#include "tables/match/item_data_table.h"
#include "tables/match/magic_data_table.h"
#include "tables/match/map_table.h"
#include "tables/match/skill_data_table.h"
#include "tables/match/status_effect_table.h"

namespace orvane::tables {
namespace {

using test::EditedTables;
using testing::ElementsAre;
using testing::IsEmpty;

/// Always draws one number, or the highest that the range allows, and notes each range.
struct LoadedDie : SeededRandom {
  explicit LoadedDie(int32_t number) : SeededRandom(0), number(number) {}

  // The cap keeps the pick inside the range, so a high number such as 99 means the last choice.
  // For an empty range, with maxOnExclude 0, it returns -1.
  int32_t GetRandomNumber(int32_t /*min*/, int32_t maxOnExclude) override {
    ranges.push_back(maxOnExclude);
    return std::min(number, maxOnExclude - 1);
  }

  int32_t number;
  // One entry for each draw, in order; an empty list proves that a look-up left the random source
  // alone.
  std::vector<int32_t> ranges;
};

TEST(BlockSets, ARefillDrawsASetAndShufflesIt) {
  const auto tables = EditedTables({{"BlockProperty", "id\n10200051\n10200091", true},
                                    {"BlockSetInfo", "blockSetId,_10200091,_10200051,_10200031\n1,,1\n2,1,2,5", true},
                                    {"MapBlockSetData", "mapID,setGroupId01,setGroupId06\n7,,\"1,9;;2\"", true},
                                    {"DeathMatchBlockSet", "setID", true}});
  const BlockSetTable& sets = tables->blockSetTable();

  LoadedDie last(99);
  // Neither map 404 nor group 9 is in the sheet, so the call falls back to the row of map 7 and
  // its filled cell, where the last choice is set 2. That set gives two 10200051 and one 10200091;
  // its five 10200031 drop out, as no BlockProperty row has that id.
  EXPECT_THAT(ColumnOf(sets.CopyBlockSet(404, 9, last), &BlockProperty::id), ElementsAre(10200051, 10200051, 10200091));
  // The first draw picks one of three choices in the cell; the other two, from 3 and from 2,
  // shuffle the three blocks.
  EXPECT_THAT(last.ranges, ElementsAre(3, 3, 2));

  LoadedDie unused(0);
  // The cell of group 1 is empty, so set 1 answers without a draw, and its single block needs none
  // for the shuffle.
  EXPECT_THAT(ColumnOf(sets.CopyBlockSet(7, 1, unused), &BlockProperty::id), ElementsAre(10200051));
  // DeathMatchBlockSet has a header but no rows, so there is nothing to draw from.
  EXPECT_EQ(sets.GetRandomDeathMatchBlockSetFromCard(unused), nullptr);
  EXPECT_THAT(unused.ranges, IsEmpty());
}

TEST(BoardTables, LookUpsTakeTheFirstRowInSheetOrderAndAnswerNothingForMissingOnes) {
  const auto tables =
      EditedTables({{"BlockProperty", "id,categoryId,level,block\n3,5,1,AddHP\n2,9,2,Trap\n1,9,2,Trap", true},
                    {"MapInfo", "id\n1", true},
                    {"MapBlockSkin", "id,blockLevel", true},
                    {"MapSpecificData",
                     "mapID,targetType,targetID,level,value\n2,Block,7,1,5\n1,Monster,7,1,10\n1,Block,7,2,20", true},
                    {"BlockStuffData", "id,skillIDsForLevelup\n1,\n2,5;6", true},
                    {"BlockStuffPresetData", "presetID,blockStuffID,isDefault\n10,2,true\n11,2,true\n12,2", true}});
  const BlockPropertyTable& properties = tables->blockPropertyTable();
  EXPECT_EQ(properties.FindBlockTypeWithCaregoryID(9), BlockType::Trap);
  // An unknown category does not fail: it gives BaseCamp, which a caller cannot tell from a real
  // answer.
  EXPECT_EQ(properties.FindBlockTypeWithCaregoryID(77), BlockType::BaseCamp);
  // Rows 2 and 1 both match; 2 stands first in the sheet and wins over the lower id.
  EXPECT_EQ(properties.FindPropertyByTypeAndLevel(BlockType::Trap, 2)->id, 2u);
  EXPECT_THAT(properties.FindPropertiesByType(BlockType::Dealer), IsEmpty());

  const MapInfo& map = *tables->mapTable().GetMapInfo(1);
  // The row with value 5 comes first in the sheet but belongs to map 2, so map 1 does not see it.
  EXPECT_EQ(map.FindMapSpecificDataWithID(7)->value, 10) << "Whatever its target type.";
  EXPECT_EQ(map.FindMapSpecificDataWithLevel(MapTable::MapSpecificTargetType::Block, 2)->value, 20);
  EXPECT_EQ(map.FindDeathMatchTurnDataWithTurnNumber(1), nullptr);
  EXPECT_EQ(tables->mapTable().FindMapBlockSkin(1, 1), nullptr);

  const BlockStuffDataTable& stuff = tables->blockStuffDataTable();
  EXPECT_THAT(stuff.FindStuff(1)->presetDataList, IsEmpty());
  EXPECT_EQ(stuff.FindStuff(1)->defaultPresetData, nullptr);
  // The cell is empty, and that means no skills; it must not be read as the id 0.
  EXPECT_FALSE(stuff.FindStuff(1)->IsContainSkillIDForLevelUp(0));
  EXPECT_EQ(stuff.FindStuff(2)->defaultPresetData->presetID, 11u) << "The last default holds.";
  EXPECT_TRUE(stuff.FindStuff(2)->IsContainSkillIDForLevelUp(6));
  // Preset 12 is not a default, yet it is kept in the list and can be found by its id.
  EXPECT_EQ(stuff.FindStuff(2)->FindPresetDataWithPresetID(12)->presetID, 12u);
}

TEST(Maps, TrainingTakesTheMapsThatAllowItInRowOrder) {
  const auto tables = EditedTables({{"MapInfo", "id,trainingEnable\n30,true\n10,\n20,true", true}});
  // The order is that of the rows, not of the ids, and map 10 stays out because its cell is empty.
  EXPECT_THAT(tables->mapTable().mapIDsForTraining, ElementsAre(30, 20));
}

TEST(Cards, DiceFacesFollowTheAction) {
  const auto tables = EditedTables({{"ActionCardData",
                                     "id,action,actionValues,actionValues2\n1,RollDice,1;x;3\n2,RollDiceDnR,1;2\n3,"
                                     "RollDicePlus,1;2,4\n4,RollDicePlus,1;2\n5,RollDicePlus,,4\n6,Shield,1",
                                     true}});
  // In the order of the card ids: RollDice ends its list at the x; RollDiceDnR doubles and
  // negates, so 1;2 gives -2 and -4; RollDicePlus adds the second value, 1 + 4 and 2 + 4, or
  // nothing if that is absent. Without faces the list is empty, and a card that rolls no dice
  // gives nullopt.
  const std::optional<std::vector<int32_t>> steps[] = {std::vector{1},    std::vector{-2, -4},    std::vector{5, 6},
                                                       std::vector{1, 2}, std::vector<int32_t>(), std::nullopt};
  // The ids count up alongside the expected values, so both have to stay in the same order.
  for (uint32_t id = 1; const auto& expected : steps)
    EXPECT_EQ(tables->actionCardDataTable().FindCard(id++)->GetDiceNumbersTypeApplied(), expected);
}

// The detail of a passive card adds a note that it works from the hand, so the card's own text does not say it again.
TEST(Cards, APassiveCardsInfoLeavesWorkingFromTheHandToTheNoteOfItsDetail) {
  const auto tables = EditedTables({});
  for (const DeviceLanguage language : {DeviceLanguage::English, DeviceLanguage::German}) {
    // One language is held at a time, so the note and the card texts have to be read again after
    // each switch.
    tables->ReloadTextTable(language);
    const std::string note = ToLower(tables->GetEtcText("DiceCardPurpleInfo"));
    // An empty note is contained in any text, so the check below would fail for each passive card
    // without a real cause.
    ASSERT_FALSE(note.empty());
    for (const ActionCardData& card : tables->actionCardDataTable().records_ActionCardData) {
      if (!card.isPassiveCard()) continue;
      // Both sides are in lower case, so a different capital at the start of a sentence does not
      // hide a repetition.
      EXPECT_THAT(ToLower(tables->GetEtcText(card.cardInfoAlias)), testing::Not(testing::HasSubstr(note))) << card.id;
    }
  }
}

TEST(Cards, GroupsHoldEachCardOnceAndDrawOnlyWithCandidates) {
  const auto tables = EditedTables(
      {{"ActionCardData", "id\n1\n2\n3", true}, {"CardGroupData", "groupID,cardIDs\n1,3;9;1;3\n2,1;2", true}});
  LoadedDie die(2);
  // Group 1 gives 3 and 1, as 9 is no card and the second 3 is a duplicate; group 5 does not
  // exist; group 2 adds 2. Index 2 of the candidates 3, 1, 2 is card 2, and it comes twice because
  // a drawn card stays among the candidates.
  EXPECT_THAT(tables->actionCardDataTable().GetRandomCardIDsByGroupIDs(std::vector{1u, 5u, 2u}, 2, die),
              ElementsAre(2, 2));
  EXPECT_THAT(tables->actionCardDataTable().GetRandomCardIDsByGroupIDs(std::vector{5u}, 2, die), IsEmpty());
  EXPECT_THAT(die.ranges, ElementsAre(3, 3));
}

TEST(Skills, ARefIsABalanceRowOrTheValueItself) {
  const auto tables = EditedTables(
      {{"GameBalanceData", "ID,level1,level2,level3,level2_wanted\n5001,10,20,30,25\n100,1,1,1", true},
       {"SkillData", "id,applyTiming\n1,OnHeal;1\n2,OnHeal", true},
       {"SkillCondition", "id\n1", true},
       {"SkillProp", "id,applyTimingType,refProbability,refSkillValue,refJobValue\n1,OnHeal,100,5001,5002\n2,OnHeal",
        true},
       {"CharacterInfo", "id,skill1,skill3,skillOrder\n9,1,2,Skill_3_1_2", true}});
  const SkillDataTable& skills = tables->skillDataTable();
  const SkillProp& prop = *skills.FindSkillProp(1, SkillTiming::OnHeal);
  // 5001 names a balance row, so level 2 reads 20 from it, or 25 from level2_wanted when the
  // second argument is true.
  EXPECT_EQ(prop.FindChangableDataByLevel(2, false)->skillValue, 20);
  EXPECT_EQ(prop.FindChangableDataByLevel(2, true)->skillValue, 25);
  // No balance row has the ID 5002, so the number itself is the value.
  EXPECT_EQ(prop.FindChangableDataByLevel(3, false)->jobValue, 5002);
  // A probability is taken as it stands: there is a balance row 100, and following it would give
  // 1.
  EXPECT_EQ(prop.FindChangableDataByLevel(1, false)->probability, 100);
  // Levels start at 1, so 0 has no data.
  EXPECT_EQ(prop.FindChangableDataByLevel(0, false), nullptr);
  // The timing list is OnHeal;1, and its 1 stands for OnTurnStart by number.
  EXPECT_TRUE(skills.FindSkill(1)->CheckApplyTiming(SkillTiming::OnTurnStart));
  EXPECT_EQ(skills.FindSkillProp(2, SkillTiming::OnHeal), nullptr) << "It has no condition.";
  // Skill_3_1_2 puts the skill of slot 3 first, which is skill 2, then skill 1 from slot 1. Slot 2
  // is empty and keeps its place as a null, so users of the list have to expect one.
  EXPECT_THAT(tables->characterInfoTable().FindPlayerCharacterInfo(9u)->reorderedSkillData,
              ElementsAre(skills.FindSkill(2), skills.FindSkill(1), nullptr));
}

TEST(Heroes, WhatIsNotThereAnswersNothingAndDrawsNothing) {
  using Message = CharacterMessageTable::MessageType;
  const auto tables =
      EditedTables({{"CharacterInfo", "id,charData,level,hp,winDiceCount\n1,Player,2,40,3;4\n2,Monster,2,4,", true},
                    {"CharacterMessage", "id,message,textKey,textViewTime\n1,StartBattle,Hello,3", true}});
  const CharacterInfoTable& characters = tables->characterInfoTable();
  LoadedDie die(0);
  // The one monster has level 2, so level 3 finds none; level 0 finds none either and does not
  // mean any level.
  EXPECT_EQ(characters.GetRandomMonster(die, 3), nullptr);
  EXPECT_EQ(characters.GetRandomMonster(die, 0), nullptr);
  // Its winDiceCount is empty, which gives 0 without a draw.
  EXPECT_EQ(characters.FindMonsterInfo(2)->GetMonsterWinDiceCount(die), 0u);
  EXPECT_THAT(die.ranges, IsEmpty());
  EXPECT_EQ(characters.FindMonsterInfo(2)->MonsterDiceNumber(), 4u);
  // A player character has no monster dice, so the answer is 0 even with 40 hp.
  EXPECT_EQ(characters.FindPlayerCharacterInfo(1u)->MonsterDiceNumber(), 0u);

  const CharacterMessageTable::Line missing = tables->characterMessageTable().GetTextKey(1, Message::LevelUp, die);
  // A missing message gives a visible placeholder that names its type, with a view time of 0, so
  // the caller always has a text to show.
  EXPECT_EQ(missing.textKey, "> No Message: LevelUp");
  EXPECT_EQ(missing.textTime, 0u);
  EXPECT_EQ(tables->characterMessageTable().GetTextKey(1, Message::StartBattle, die).textTime, 3u);
}

TEST(MatchTables, ABadListOrAnAbsurdCountFailsTheLoad) {
  // Dice faces and constants simply end at a bad entry, but these lists make the load fail: onHeal
  // is not the spelling OnHeal, 5 lacks the second half of its pair, and x is no number. The
  // counts fail by their size: two times 2,000,000,000 is more than an int32_t holds, although
  // each one fits.
  const test::SheetEdit edits[] = {{"StatusEffectData", "ID,applyTimings\n1,onHeal"},
                                   {"SkillCondition", "id,requiredCastedSkillIDAndSubID\n1,5"},
                                   {"SkillProp", "id,entityAssists\n1,x"},
                                   {"RewardData", "refRewardList\n-1"},
                                   {"BlockSetInfo", "blockSetId,_10200041\n1,60000\n2,60000"},
                                   {"BasicsDeckSetInfo", "id,cardCount\n1,2000000000\n2,2000000000"}};
  // Each edit gets its own tables, so one failure cannot hide another, and the sheet name in the
  // message tells which edit was accepted.
  for (const test::SheetEdit& edit : edits) EXPECT_THROW(EditedTables({edit}), TableError) << edit.sheet;
}

TEST(StatusEffects, EndByTheirConditionRow) {
  const auto tables = EditedTables({{"StatusEffectData", "ID,destroyCondition\n1,StackEmpty\n2,DistanceFar", true},
                                    {"DestroyConditionData",
                                     "destroyConditionType,destroyConditionCalcType,leftValueType,rightValueType,"
                                     "compareExp\nStackEmpty,CompareValue,StackValue,AssistValue,EqualOrLess",
                                     true}});
  const StatusEffectTable& effects = tables->statusEffectTable();
  // The condition row asks for a stack equal to or less than the assist value. None is set for
  // this effect and it acts as 0, so a stack of 0 ends the effect and a stack of 1 does not.
  EXPECT_TRUE(effects.FindEffectDataWithID(1)->CheckDestroyCondition({.stackValue = 0}));
  EXPECT_FALSE(effects.FindEffectDataWithID(1)->CheckDestroyCondition({.stackValue = 1}));
  // DistanceFar has no row in DestroyConditionData, so this effect does not end, whatever its name
  // suggests about a distance of 12.
  EXPECT_FALSE(effects.FindEffectDataWithID(2)->CheckDestroyCondition({.enemyDistance = 12}));
  // Without a predicate nothing matches, as opposed to everything.
  EXPECT_EQ(effects.FindEffectDataWithPredicate({}), nullptr);
  EXPECT_THAT(effects.FindEffectDatasWithPredicate({}), IsEmpty());
}

TEST(Forts, BoostWantedValuesAndPrisonDice) {
  const auto tables = EditedTables({{"BaseSkillBalanceData", "ID,level2,levelB,level2_wanted\n7001,20,50,22", true},
                                    {"BaseSkillProp", "refSkillValues\n7001;40", true},
                                    {"BaseUpgrade", "id,prisonDices\n1,2;3;4\n2,6\n3", true}});
  const BaseSkillProp& prop = tables->baseSkillTable().records_BaseSkillProp.at(0);
  // The list 7001;40 mixes both kinds of reference: 7001 leads to a balance row, 20 at level 2,
  // and 40 has no row and stands for itself.
  EXPECT_THAT(prop.GenerateTuple(2, false, false)->changableData->skillValues, ElementsAre(20, 40));
  // A boost reads the levelB column, 50. The plain number 40 has no boosted form and becomes 0.
  EXPECT_THAT(prop.GenerateTuple(2, true, false)->changableData->skillValues, ElementsAre(50, 0));
  // The wanted value takes precedence over the boost: 22 comes from level2_wanted, and the plain
  // 40 is back.
  EXPECT_THAT(prop.GenerateTuple(2, true, true)->changableData->skillValues, ElementsAre(22, 40));
  EXPECT_THAT(tables->baseSkillTable().FindSkillAll({}), IsEmpty());

  // Fort 1 lists 2;3;4: attempt 0 takes the 2, and attempt 5 is past the end and takes the last,
  // 4. A negative attempt gives 5, and so do fort 2, whose cell holds 6, and fort 3, whose cell is
  // empty.
  for (const auto& [fort, attempt, faces] : {std::tuple{1, 0, 2}, {1, 5, 4}, {1, -1, 5}, {2, 0, 5}, {3, 0, 5}}) {
    EXPECT_EQ(tables->baseInfoTable().FindUpgradeCost(fort, 0)->GetPrisonDiceWithTryCount(attempt), faces);
  }
}

TEST(Draws, MagicsGoByWeightAndItemsByLevel) {
  const auto tables = EditedTables(
      {{"MagicData", "id,enable,level,randomMagicRate\n1,true,1,10\n2,,1,50\n3,true,1,0\n4,true,2,30", true},
       {"ItemData", "id,blockLevel\n1,2\n2,2\n3,0", true}});
  LoadedDie nine(9), ten(10), two(2);
  // Level 0 admits magics of any level. The enabled weights are 10, 0 and 30, so 0 to 9 belongs to
  // magic 1 and 10 to 39 to magic 4; magic 3, with a weight of 0, cannot come up.
  EXPECT_EQ(tables->magicDataTable().GetRandomMagicByRate(nine, 0)->id, 1u);
  EXPECT_EQ(tables->magicDataTable().GetRandomMagicByRate(ten, 0)->id, 4u);
  EXPECT_EQ(tables->magicDataTable().GetRandomMagicByRate(ten, 3), nullptr);
  EXPECT_EQ(tables->magicDataTable().GetRandomMagicByLevel(3, ten), nullptr);
  // 40 is the sum of the weights, without the 50 of the disabled magic 2. The 0 comes from the
  // draw by rate at level 3, which has no magics; the look-up by level made no draw at all.
  EXPECT_THAT(ten.ranges, ElementsAre(40, 0));
  // A disabled magic cannot be found by its id either.
  EXPECT_EQ(tables->magicDataTable().FindMagic(2), nullptr);

  // The range noted below, 4, is the sum of the block levels 2 + 2 + 0. Item 1 covers 0 and 1, so
  // a draw of 2 lands on item 2.
  EXPECT_EQ(tables->itemDataTable().GetRandomBlockItem(5, two)->id, 2u);
  // Both items with a weight need level 2, so level 1 has nothing to offer and makes no draw.
  EXPECT_EQ(tables->itemDataTable().GetRandomBlockItem(1, two), nullptr);
  EXPECT_THAT(two.ranges, ElementsAre(4));
}

TEST(Equipment, MatchesASkillByItsFirstEightDigits) {
  using Kind = EquipmentTable::EquipType;
  const auto tables = EditedTables(
      {{"EquipmentInfo", "id\n1", true},
       {"EquipmentUpgrade",
        "id,grade,equipType1,linkedSkillId1,skill1ValueType,typeValue1\n1,2,SKILL,12345678,jobValue,5", true}});
  // The id asked for has nine digits and the sheet has eight: 123456789 matches 12345678 because
  // the ninth digit is left out of the comparison.
  const std::optional<EquipSkillData> bonus =
      tables->equipmentTable().FindUpgradeSkillData(Kind::SKILL, 1, 2, 123456789);
  ASSERT_TRUE(bonus);
  // The bonus is added to the value of the skill, 1 + 5 = 6, and does not replace it.
  EXPECT_EQ(SkillChangableData{.jobValue = 1}.CloneWithEquipData(&*bonus).jobValue, 6);
  // The skill id fits here, but the upgrade is of the kind SKILL, so STUFF finds nothing.
  EXPECT_FALSE(tables->equipmentTable().FindUpgradeSkillData(Kind::STUFF, 1, 2, 12345678));
}

// A limit break is worth its price only if the set can climb to the cap it raises: each piece of the hero's set has an
// upgrade for every grade that the new cap opens.
TEST(Equipment, EveryGradeThatALimitBreakOpensHasItsUpgrade) {
  const auto tables = EditedTables({});
  const EquipmentTable& equipment = tables->equipmentTable();
  // Without limit breaks the loop would pass and prove nothing; the check for an empty set below
  // has the same purpose.
  ASSERT_FALSE(equipment.records_LimitBreak.empty());
  for (const LimitBreak& step : equipment.records_LimitBreak) {
    const Rows<EquipmentInfo> set = equipment.GetEquipmentInfos(step.heroId);
    EXPECT_FALSE(set.empty()) << step.heroId;
    for (const EquipmentInfo* piece : set) {
      // Grades up to maxLevel were open before this step, so the check starts one above. A step
      // from 5 to 8, say, needs upgrades for 6, 7 and 8.
      for (int32_t grade = step.maxLevel + 1; grade <= step.nextMaxLevel; ++grade)
        EXPECT_TRUE(equipment.FindEquipUpgrade(piece->id, grade)) << piece->id << " at grade " << grade;
    }
  }
}

// A grade that no cap reaches would show its pieces as wanted and tell the player to break a limit that the hero has
// not: no piece has an upgrade above the highest cap that its hero's limit breaks open, or the first cap without any.
TEST(Equipment, NoPieceHasAGradeAboveTheCapsItsHeroCanReach) {
  const auto tables = EditedTables({});
  const EquipmentTable& equipment = tables->equipmentTable();
  const int32_t firstCap =
      tables->constDataTable().FindConstValueToInt(ConstDataTable::ConstEnumType::DEFAULT_EQUIPMENT_MAXGRADE);
  // A constant without a row reads as 0, and then the comparison below would blame the upgrades
  // for a missing constant.
  ASSERT_GT(firstCap, 0);
  for (const EquipmentUpgrade& upgrade : equipment.records_EquipmentUpgrade) {
    const EquipmentInfo* piece = equipment.FindEquipInfo(static_cast<uint32_t>(upgrade.id));
    ASSERT_TRUE(piece) << upgrade.id;
    int32_t cap = firstCap;
    for (const LimitBreak& step : equipment.records_LimitBreak) {
      // equipId is compared with heroId, so it names the hero who owns the piece. Taking the
      // maximum makes the order of the limit breaks irrelevant, and a hero without any keeps the
      // first cap.
      if (step.heroId == piece->equipId) cap = std::max(cap, step.nextMaxLevel);
    }
    EXPECT_LE(upgrade.grade, cap) << upgrade.id << " of hero " << piece->equipId;
  }
}

}  // namespace
}  // namespace orvane::tables
