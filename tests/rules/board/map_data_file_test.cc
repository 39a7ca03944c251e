/*
 * Tests the ring of blocks that makes up a board: how it is dealt, rerolled, walked, searched and
 * changed. The expected numbers rest on a ring of 24 blocks, where 24 is followed by 1 and the
 * corners are 1, 7, 13 and 19, which leaves 20 blocks to deal. Draws() gives the random draws
 * since it was last called, so its place among the other calls matters. Many checks use it to pin
 * down when chance is used, since an extra draw would shift every later random result.
 */
#include "rules/board/map_data_file.h"

#include "rules/board/map_file.h"
#include "rules/support/board_fixture.h"

namespace orvane::rules {
namespace {

using Board = test::BoardTest;
using tables::BlockType;

/// A new board of the same layout, whose blocks are all dealt by the match.
MapDataFile DealAnew(IGameData& game) {
  // Copies only the numbers and types from the model, so that Initialize has to find a property
  // for each block itself.
  const MapDataFile& model = game.mapData();
  std::vector<BlockInfo> blocks(model.blockList.size());
  for (size_t i = 0; i < blocks.size(); ++i) {
    blocks[i].blockNums = model.blockList[i].blockNums;
    blocks[i].blockType = model.blockList[i].blockType;
  }
  MapDataFile dealt(std::move(blocks), model.mapInfo);
  dealt.Initialize({}, game);
  return dealt;
}

TEST_F(Board, DealsBothHalvesAlikeFromOneSet) {
  // Set 1 holds six attack and four trap properties, ten in all, which is what one half needs:
  // blocks 1 to 12 less the corners 1 and 7. Both halves use it, hence 12 attack and 8 trap blocks
  // on the whole ring.
  Start({.edits = {{"BlockSetInfo", "blockSetId,_10200041,_10200091\n1,6,4", true},
                   {"MapBlockSetData", "mapID,setGroupId01,setGroupId02\n10700001,1,1", true}}});
  MapDataFile dealt = DealAnew(*game);

  EXPECT_EQ(Draws(), 10u) << "one for the set and nine to shuffle it";
  EXPECT_EQ(dealt.GetCountBlocksWithType(BlockType::Attack), 12);
  EXPECT_EQ(dealt.GetCountBlocksWithType(BlockType::Trap), 8);
  for (uint32_t n = 1; n <= 12; ++n) EXPECT_EQ(dealt.FindBlock(n)->blockProp, dealt.FindBlock(n + 12)->blockProp);

  // A corner is turned away before anything is drawn. The deal used up the set, so block 2 then
  // needs a new one: one draw to pick it and nine to shuffle its ten properties.
  EXPECT_EQ(dealt.ChangeBlockToRandom(7), 0u);
  EXPECT_EQ(Draws(), 0u);
  EXPECT_NE(dealt.ChangeBlockToRandom(2), 0u);
  EXPECT_EQ(Draws(), 10u) << "the next set";
}

TEST_F(Board, ARerollReportsOnlyTheBlocksThatChangedButUsesUpAPropertyForEach) {
  Start({.edits = {{"BlockSetInfo", "blockSetId,_10200041,_10200091\n1,6,4", true},
                   {"MapBlockSetData", "mapID,setGroupId01,setGroupId02\n10700001,1,1", true}}});
  MapDataFile dealt = DealAnew(*game);
  // Throws away the count from the deal, so that the next check sees the reroll alone.
  Draws();

  // Blocks 7 and 2 each take a property from the new set, while 99 is not on the board and takes
  // none. That leaves eight, just enough for the eight blocks rerolled next.
  EXPECT_EQ(dealt.ChangeBlocksToRandom({7, 2, 99}), BlockNumbers{2}) << "a portal stays a portal";
  EXPECT_TRUE(dealt.FindBlock(7)->Is(BlockType::Portal));
  EXPECT_EQ(Draws(), 10u) << "a new set";
  EXPECT_EQ(dealt.ChangeBlocksToRandom({3, 4, 5, 6, 8, 9, 10, 11}).size(), 8u);
  EXPECT_EQ(Draws(), 0u);
  dealt.ChangeBlocksToRandom({12});
  EXPECT_NE(Draws(), 0u) << "the portal took the tenth property, so the queue is empty";
}

TEST_F(Board, TheTutorialFixesSomeBlocksAndMirrorsNone) {
  // The set is all attack, so a trap can only come from the tutorial table. Its row for block 3
  // counts and its row for the portal at 7 does not. Block 15, opposite 3, stays attack, which
  // gives 20 - 1 = 19.
  Start({.edits = {{"BlockSetInfo", "blockSetId,_10200041\n1,10", true},
                   {"MapBlockSetData", "mapID,setGroupId01,setGroupId02\n10700001,1,1", true},
                   {"TutorialBlock", "blockID,blockPropID\n3,10200091\n7,10200091", true}},
         .isTutorial = true});
  const MapDataFile dealt = DealAnew(*game);
  EXPECT_EQ(BlockInfo::GetIDsFromBlockInfos(dealt.FindBlocksWithType(BlockType::Trap)), BlockNumbers{3});
  EXPECT_EQ(dealt.GetCountBlocksWithType(BlockType::Attack), 19);
}

TEST_F(Board, RefusesARingThatCannotBePlayed) {
  const auto starts = [&](const std::vector<BlockLayout>& layouts) {
    std::vector<BlockInfo> blocks(layouts.size());
    // Assigns only the BlockLayout part of the block and leaves its other fields at their
    // defaults.
    for (size_t i = 0; i < layouts.size(); ++i) static_cast<BlockLayout&>(blocks[i]) = layouts[i];
    MapDataFile(std::move(blocks), board().mapInfo).Initialize({}, *game);
  };
  // Two blocks are enough for a ring, so each refusal below comes from what was altered: a number
  // used twice, a block without a number, the 99, and a portal in one half only.
  EXPECT_NO_THROW(starts({{{1}}, {{2}}}));
  EXPECT_THROW(starts({{{1}}, {{1}}}), MapFileError);
  EXPECT_THROW(starts({{{1}}, {}}), MapFileError);
  EXPECT_THROW(starts({{{1}, BlockType::Basic, 99}, {{2}}}), MapFileError);
  EXPECT_THROW(starts({{{1}, BlockType::Portal}, {{2}}}), MapFileError) << "nothing to mirror";
}

TEST_F(Board, WalksAndRanges) {
  using enum VertexSrcCondition;
  using enum VertexDestCondition;
  const MapDataFile& b = board();
  // Each pair holds the computed list and the expected one; single results are bundled into a
  // list. Walks wrap round: 22 + 5 = 27 becomes 3, and 3 - 5 = -2 becomes 22. A walk of 27 steps
  // back, or one from block 25, gives 0. The opposite side is straight across the square and not
  // half-way round, so 2 faces 18, not 14.
  const std::pair<BlockNumbers, BlockNumbers> cases[] = {
      {{b.GetNextBlockNumber(22, 5), b.GetNextBlockNumber(3, -5), b.GetNextBlockNumber(3, -27),
        b.GetNextBlockNumber(25, 1)},
       {3, 22, 0, 0}},
      {b.GetBetweenBlocks(23, 2, true, {.includeStart = true, .includeEnd = true}), {23, 24, 1, 2}},
      {b.GetBetweenBlocks(2, 23, false), {1, 24}},
      {b.GetBetweenBlocks(5, 5, true, {.includeStart = true, .includeEnd = true}), {5}},
      {b.GetBlockNumbersNearByRange(24, 2), {22, 23, 24, 1, 2}},
      {b.GetBlockNumbersNearByRange(8, 2, {.changeableOnly = true, .exceptTarget = true}), {6, 9, 10}},
      {b.GetBlockNumbersNearByRange(12, 1, {.exceptPlayers = true}), {11, 12}},
      {b.GetBlockNumbersNearByStep(5, 4), {4, 5, 6, 7}},
      {b.GetBlockNumbersNearByStep(5, 0), {}},
      {b.GetBlockNumbersNearByTotal(5, 0), {5}},
      {b.GetBlockNumbersFront(5, 2), {5, 6}},
      {b.GetBlockNumbersBack(5, 2), {3, 4, 5}},
      {b.GetBlockNumbersCurrentEdge(9, NoContain, ContainEdgeOnly), {8, 9, 10, 11, 12}},
      {b.GetBlockNumbersCurrentEdge(7, NoContain, ContainAllVertex), {}},
      {b.GetBlockNumbersCurrentEdge(1, ContainBackEdge, ContainFrontVertex), {20, 21, 22, 23, 24, 1}},
      {b.GetBlockNumbersCurrentEdge(1, ContainAllEdge, ContainAllVertex),
       {19, 20, 21, 22, 23, 24, 1, 2, 3, 4, 5, 6, 7}},
      {b.GetBlockNumbersOppositeEdge(21, NoContain, ContainEdgeOnly), {8, 9, 10, 11, 12}},
      {{b.GetBlockNumberOppositeSide(1), b.GetBlockNumberOppositeSide(2), b.GetBlockNumberOppositeSide(8)},
       {13, 18, 24}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;

  // From 2 to 4 with the end included is 2 blocks, and one more lap adds 24. Nine laps would give
  // 1 + 9 * 24 = 217, but the list stops at 50. An end that is not on the board gives an empty
  // list.
  EXPECT_EQ(b.GetBetweenBlocks(2, 4, true, {.includeEnd = true, .loopCount = 1}).size(), 26u);
  EXPECT_EQ(b.GetBetweenBlocks(2, 4, true, {.loopCount = 9}).size(), 50u);
  EXPECT_TRUE(b.GetBetweenBlocks(2, 25, true).empty());
}

TEST_F(Board, DistancesGoForwardsOnATie) {
  // From 23 to 2 is 3 steps forwards across the wrap. Blocks 1 and 13 are 12 apart either way, and
  // the tie gives +12 from both.
  const std::tuple<uint32_t, uint32_t, int> cases[] = {{10, 12, 2}, {12, 10, -2}, {23, 2, 3}, {1, 13, 12}, {13, 1, 12}};
  for (const auto& [start, dest, distance] : cases) {
    EXPECT_EQ(board().GetShortBlockDistance(start, dest), distance);
    EXPECT_EQ(board().GetBlockDistance(start, dest), distance);
  }
  Place(BlockType::Attack, {3, 5, 8, 10});
  me->BlockNumber = 4;
  // Blocks 3 and 5 are equally near to 4, and the flag settles the tie: false takes the one
  // behind, true the one ahead. From 10 the answer is 8 even with true, so the flag does not limit
  // the search to one direction, and the block the player stands on is left out.
  EXPECT_EQ(board().FindNearestAttackBlock(*me, false)->firstBlockNum(), 3u);
  EXPECT_EQ(board().FindNearestAttackBlock(*me, true)->firstBlockNum(), 5u);
  me->BlockNumber = 10;
  EXPECT_EQ(board().FindNearestAttackBlock(*me, true)->firstBlockNum(), 8u);
  EXPECT_EQ(board().FindNearestMonsterBlock(*me, true), nullptr);
}

TEST_F(Board, KnowsWhatAMovePasses) {
  using enum BaseCampPassType;
  // The base is block 1. From 23, three steps end on 2 and pass it, while two end on it. Leaving
  // the base does not count as passing, but a full lap of 24 back to it counts as arriving.
  const std::tuple<uint32_t, int, BaseCampPassType> cases[] = {{23, 3, PassBase}, {23, 2, ArriveBase},
                                                               {23, -3, NotPass}, {2, -2, PassBase},
                                                               {1, 5, NotPass},   {1, 24, ArriveBase}};
  for (const auto& [start, steps, expected] : cases) {
    EXPECT_EQ(board().DoPassBaseCamp(start, board().GetNextBlockNumber(start, steps), steps, 1), expected)
        << start << " " << steps;
  }
  EXPECT_TRUE(board().DoPassEnemyPlayer(1, 13, 1));
  EXPECT_TRUE(board().DoPassEnemyPlayer(1, 11, 3));
  EXPECT_FALSE(board().DoPassEnemyPlayer(1, 11, 2));
}

TEST_F(Board, OnlyPortalsWithoutAPartnerDraw) {
  EXPECT_EQ(board().GetPortalBlockNumberToMove(7), 19u);
  EXPECT_EQ(Draws(), 0u);

  // Blocks 3 and 9 are not 12 apart, so neither is the other's partner. The single draw at the end
  // covers both lookups.
  MapDataPortalInfo portals;
  portals.Initialize(board().FindBlocks({3}));
  EXPECT_EQ(portals.GetBlockNumberToMove(3, *game), 3u);
  portals.Initialize(board().FindBlocks({3, 9}));
  EXPECT_EQ(portals.GetBlockNumberToMove(3, *game), 9u);
  EXPECT_EQ(Draws(), 1u);
}

TEST_F(Board, ChangesSpareCornersExceptionsAndHeldBlocks) {
  Lay(*me, tables::StuffAction::Bomb, {4}, FromSkill({.skillValue = 50}));
  board().FindBlock(2)->BlessBlock(1);

  // Block 1 is a corner, 3 is excepted and 4 holds the bomb, so only 2 changes. The level asked
  // for, 9, is cut to 3, and the change also removes the blessing.
  EXPECT_EQ(board().ChangeBlocks(board().FindBlocks({1, 2, 3, 4}), BlockType::Trap, 9, {3}), BlockNumbers{2});
  EXPECT_EQ(board().FindBlock(2)->blockProp->level, 3u);
  EXPECT_FALSE(board().FindBlock(2)->isBlessed());
  EXPECT_FALSE(board().ChangeBlockTo(2, 99));

  // The bomb still protects 4, and 7 is a corner. Blocks 5 and 6 draw one level each.
  EXPECT_EQ(board().ChangeBlocksRandomLevel(board().FindBlocks({4, 5, 6, 7}), BlockType::AddHP), (BlockNumbers{5, 6}));
  EXPECT_EQ(Draws(), 2u);
}

TEST_F(Board, LevelsStayBetweenOneAndThree) {
  Place(BlockType::MonsterNest, {2}, 1);
  Place(BlockType::MonsterNest, {3}, 3);
  const uint32_t weakMonster = board().FindBlock(2)->blockMonsterId;
  // Each call builds on the one before. Block 2 is already at level 1, so only 3 goes down, to 2.
  // Both then go up, to 2 and 3, and in the last call only 2 still has room. Blocks already at a
  // limit are not reported.
  EXPECT_EQ(board().LevelDownAllBlocksWithType(BlockType::MonsterNest), BlockNumbers{3});
  EXPECT_EQ(board().LevelUpAllBlocksWithType(BlockType::MonsterNest), (BlockNumbers{2, 3}));
  EXPECT_NE(board().FindBlock(2)->blockMonsterId, weakMonster);
  EXPECT_EQ(board().LevelUpAllBlocksWithExceptType({BlockType::Basic}), BlockNumbers{2});
}

TEST_F(Board, AnExceptedBlockStillUsesUpItsPlaceInALayout) {
  const auto id = [&](BlockType type) { return data().blockPropertyTable().FindPropertyByTypeAndLevel(type, 1)->id; };
  // The unknown 99 is dropped, which leaves a cycle of three: attack, trap, AddHP. It runs over
  // the blocks that are not corners, starting at 2, so the first trap would fall on 3. That block
  // is skipped but its turn is spent, and the next traps come at 6, 10, 14 and so on.
  board().ChangeAllBlocks(1, {id(BlockType::Attack), 99, id(BlockType::Trap), id(BlockType::AddHP)}, {3});
  EXPECT_EQ(NumbersOf(BlockType::Trap), (BlockNumbers{6, 10, 14, 17, 21, 24}));
  EXPECT_EQ(NumbersOf(BlockType::Basic), BlockNumbers{3});
}

TEST_F(Board, BlessingDrawsOnlyWhenThereIsAChoice) {
  Place(BlockType::Trap, {2, 3, 4, 5});
  // Two out of four traps is a choice and costs two draws. The second call finds just two
  // unblessed traps left, takes both and draws nothing.
  EXPECT_EQ(board().BlessRandomBlocks(2, 1).size(), 2u);
  EXPECT_EQ(Draws(), 2u);
  EXPECT_EQ(board().BlessRandomBlocks(2, 1).size(), 2u);
  EXPECT_EQ(Draws(), 0u);

  EXPECT_EQ(board().FindBlock(2)->BlessBlock(1)->resultType, BlockOptChangeResultType::OverlapChanged);
  // Block 2 now belongs to player 2, so cancelling the blessings of me clears only 3, 4 and 5.
  EXPECT_EQ(board().FindBlock(2)->BlessBlock(2)->resultType, BlockOptChangeResultType::PlayerNumberReplaced);
  EXPECT_EQ(BlockInfo::GetIDsFromBlockInfos(board().CancelBlessBlocksAll(*me)), (BlockNumbers{3, 4, 5}));
}

}  // namespace
}  // namespace orvane::rules
