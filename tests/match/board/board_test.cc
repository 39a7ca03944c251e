/*
 * Checks the board's view against the rules' map data: layout, walking, block changes, objects on
 * blocks, taps, the computer's aim and damage numbers. The map data and the visible blocks are
 * separate, so tests change the data first and then refresh or add the view. The board is a ring
 * of 24 blocks, and walks past 24 go on at 1. Actions report through callbacks, which are counted
 * after enough time has been stepped for them to finish.
 */
#include "client/account/observ.h"
#include "core/lists.h"
#include "engine/ui/canvas.h"
#include "match/board/block_decorations.h"
#include "match/board/board_fixture.h"
#include "match/board/damage_font.h"
#include "rules/effects/blockstuff/block_stuff_element.h"

namespace orvane::test {
namespace {

using match::GameBlock;
using match::SelectEffectType;
using tables::BlockType;

TEST_F(DealtBoardTest, EachPlayerSeesTheirOwnFortNearest) {
  for (const uint32_t local : {1u, 2u}) {
    Deal(local);
    const Vec3 own = rig->camera->WorldToViewport(map->FindBaseCamp(local)->GetTopPos());
    EXPECT_NEAR(own.x, 0.5f, 0.01f);
    for (const GameBlock* block : map->gameBlockList()) {
      // The z of a viewport point is its depth, so no block may be closer to the camera than the
      // player's own fort.
      EXPECT_GE(rig->camera->WorldToViewport(block->GetTopPos()).z, own.z);
      EXPECT_NEAR(Distance(block->GetTopPos(), map->GetNextBlock(block->number())->GetTopPos()), 2, 0.01f);
      // Holds for both players: the blocks keep facing the same way in the world although their
      // root is turned by 180 degrees for player 2.
      EXPECT_NEAR(block->node()->forward().z, 1, 0.01f);
    }
    EXPECT_TRUE(heroes[0]->gameBaseCamp && heroes[1]->gameBaseCamp);
    EXPECT_NEAR(Length(map->mapCenterPos()), 0, 0.01f);
    // The next round deals again into the same fixture, so the first map's blocks have to go.
    map->Clear();
    EXPECT_EQ(map->FindBlock(1), nullptr);
  }
}

TEST_F(DealtBoardTest, WalksWrapAndBendAtCorners) {
  Deal();
  // The starting block is left out and the destination included: from 23 to 2 the walk is 24, 1,
  // 2.
  EXPECT_EQ(map->GetBlockNums(23, 2, true), (rules::BlockNumbers{24, 1, 2}));
  EXPECT_EQ(map->GetBlockNums(2, 23, false), (rules::BlockNumbers{1, 24, 23}));
  // The same start and end means a full lap of 24, not a walk of 0.
  EXPECT_EQ(map->GetMoveBlockCount(5, 5, true), 24);
  EXPECT_EQ(map->GetMoveBlockCount(1, 100, true), 51);
  EXPECT_EQ(map->FindBlockWithMinMax(0), map->GetPrevBlock(1));

  // A walk is split where it turns a corner, and the time is shared by steps. From 3 to 9 is 6
  // steps in 3 seconds: 4 steps to the corner at 7 take 2 seconds, and the other 2 take 1.
  const auto legs = map->GetLightMoveProcessList(3, 9, 3, true);
  ASSERT_EQ(legs.size(), 2u);
  EXPECT_EQ(legs[0].position, map->FindBlock(7)->GetTopPos());
  EXPECT_FLOAT_EQ(legs[0].duration, 2);
  EXPECT_FLOAT_EQ(legs[1].duration, 1);
  // A walk that stops on the corner has no second leg, so no empty one may be added.
  EXPECT_EQ(map->GetLightMoveProcessList(3, 7, 3, true).size(), 1u);
}

TEST_F(DealtBoardTest, AUsedBlockIsRoadUntilItIsRebuiltAndCornersNeverChange) {
  Deal();
  GameBlock& chest = Make(3, BlockType::ItemBox);
  EXPECT_TRUE(chest.SetUsedBlockInfo());
  EXPECT_TRUE(chest.Is(BlockType::Basic) && !chest.decoBlock);
  // Using the chest changed only what the view shows. The map data still holds an ItemBox, so a
  // refresh brings back both the type and the decoration.
  map->RefreshAllBlocks();
  EXPECT_TRUE(map->FindBlock(3)->Is(BlockType::ItemBox) && map->FindBlock(3)->decoBlock);

  // A sprung trap bites nobody more, and keeps the road it became.
  GameBlock& trap = Make(5, BlockType::Trap);
  ASSERT_TRUE(trap.SetUsedBlockInfo());
  const rules::BlockInfo* road = trap.BlockInfo();
  // Using a block twice still succeeds but must not pick another road, hence the comparison of the
  // two pointers.
  EXPECT_TRUE(trap.SetUsedBlockInfo());
  EXPECT_EQ(trap.BlockInfo(), road);
  int bites = 0, ends = 0;
  trap.PlayerArrived(heroes[0], Counting(bites), Counting(ends));
  StepSeconds(1);
  // The arrival still has to report its end although nothing bites, or whoever waits for the move
  // would hang.
  EXPECT_EQ(std::pair(bites, ends), std::pair(0, 1));

  EXPECT_FALSE(map->FindBlock(1)->SetUsedBlockInfo());
  EXPECT_FALSE(map->ChangeToEmptyBlock(7));
  EXPECT_FALSE(map->ChangeBlock(3, 0));
}

TEST_F(DealtBoardTest, OverlappingDipsLeaveBlockAndHeroLevel) {
  Deal();
  map->FindBlock(4)->Pressed(0.3f, heroes[0]);
  StepSeconds(0.08f);
  // The second dip starts 0.08 seconds into the first, which lasts 0.3. It must begin from level
  // ground, as checked at once below; taking the lowered height as its rest position would leave
  // block and hero too low.
  map->FindBlock(4)->Pressed(0.3f, heroes[0]);
  EXPECT_NEAR(map->FindBlock(4)->GetTopPos().y, 0, 0.001f);
  StepSeconds(0.05f);
  // Refreshing in the middle of the second dip checks that rebuilding the block's look doesn't
  // freeze it halfway down.
  map->RefreshAllBlocks();
  StepSeconds(1);
  EXPECT_NEAR(map->FindBlock(4)->node()->position().y, 0, 0.001f);
  EXPECT_NEAR(heroes[0]->node()->position().y, 0, 0.001f);
}

TEST_F(DealtBoardTest, ObjectsSurviveABlockChangeAndEachAttackEndsOnce) {
  Deal();
  Make(3, BlockType::ItemBox);
  const tables::BlockStuffData* bomb = Tables().blockStuffDataTable().FindStuff(30500001);
  map->mapData()->InstallBlockStuffElement({map->mapData()->FindBlock(3)}, *heroes[0]->player, bomb,
                                           bomb->defaultPresetData, {});
  const rules::BlockStuffElementPtr element = map->mapData()->FindBlock(3)->blockStuffElements().at(0);
  // Installing the element touched only the map data; this call gives it a visible object on the
  // block.
  const match::BlockStuffInfoPtr stuff = map->FindBlock(3)->AddBlockStuff(element, nullptr);
  StepFrames();
  ASSERT_EQ(stuff->parentBlock(), map->FindBlock(3));
  ASSERT_TRUE(stuff->GetStuffObject());

  int first = 0, second = 0, absent = 0;
  stuff->parentBlock()->AttackBlockStuff(element->groupID, heroes[1], Counting(first));
  StepSeconds(2);
  // The element has already been attacked once, and 999 below is a group the block doesn't hold.
  // Either way the caller gets its callback exactly once.
  stuff->parentBlock()->AttackBlockStuff(element->groupID, heroes[1], Counting(second));
  stuff->parentBlock()->AttackBlockStuff(999, heroes[1], Counting(absent));
  StepSeconds(2);
  EXPECT_EQ(std::tuple(first, second, absent), std::tuple(1, 1, 1));
  // Without its model nothing would report the end of the attack.
  int bare = 0;
  stuff->GetStuffObject()->Destroy();
  stuff->parentBlock()->AttackBlockStuff(element->groupID, heroes[1], Counting(bare));
  EXPECT_EQ(bare, 1);

  map->mapData()->RemoveBlockStuffsAll({});
  // The elements are gone from the data by now, and this call makes the view drop the objects that
  // no longer have one.
  map->CheckEmptyStuffsInRM();
  EXPECT_FALSE(stuff->GetStuffObject() || map->FindBlockStuffInfo(3, element->groupID));
}

TEST_F(DealtBoardTest, OnlyOfferedBlocksAnswerATapAndOnlyOnce) {
  Deal();
  std::vector<uint32_t> picks;
  // A null block is recorded as 0, which is no block's number, so an empty answer can be told from
  // a real pick.
  const match::BlockAction pick{kNoOwner, [&](GameBlock* block) { picks.push_back(block ? block->number() : 0); }};
  const auto tap = [&](uint32_t number) {
    player.TapAt(rig->camera->WorldToScreen(map->FindBlock(number)->GetTopPos()));
  };
  for (uint32_t number = 1; number <= 24; ++number) {
    map->EnableBlockSelectWithSpecificBlocks({number}, nullptr, SelectEffectType::Green, pick);
    // Block 10 isn't on offer in these rounds, so tapping it must neither answer nor use up the
    // selection.
    if (number != 10) tap(10);
    tap(number);
    // The repeated tap is left out for blocks 1 and 13, the two numbers whose remainder by 12 is
    // 1.
    if (number % 12 != 1) tap(number);
    // Taking the picks out also empties the list, so each round starts from nothing.
    EXPECT_EQ(std::exchange(picks, {}), std::vector{number});
  }

  map->EnableBlockSelectWithSpecificBlocks({}, nullptr, SelectEffectType::Red, pick);
  Observ::Instance().OBSERV = true;
  map->EnableBlockSelectWithExceptBlocks({}, nullptr, SelectEffectType::Red, pick);
  tap(10);
  // The empty offer, the offer made with OBSERV set and the tap may together produce a single
  // answer, the one for no block.
  EXPECT_EQ(picks, std::vector{0u});
}

TEST_F(DealtBoardTest, TheComputerAimsItsSpellsWell) {
  Deal();
  const auto aim = [&](tables::MagicType magic, const rules::BlockNumbers& except) {
    const GameBlock* block =
        map->GetBlockWithTypeForAiFromMagic(heroes[0], Tables().magicDataTable().FindMagicByType(magic), except);
    return block ? block->number() : 0;
  };
  map->mapData()->ChangeAllBlocks(BlockType::Trap, 1, {});
  Make(4, BlockType::Attack);
  Make(9, BlockType::Trap, 3);
  Make(10, BlockType::MonsterNest, 3);
  Make(11, BlockType::Trap, 2);
  map->RefreshAllBlocks();
  heroes[0]->player->BlockNumber = 2;
  // Several blocks can be equally good, as the check for 10 or 11 shows, so repeating the call
  // makes a rare wrong choice more likely to appear.
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(aim(tables::MagicType::Blink, {1}), 4u);
    EXPECT_EQ(aim(tables::MagicType::Blink, {1, 4}), 7u);
    EXPECT_TRUE(Contains(std::array{10u, 11u}, aim(tables::MagicType::Telekinesis, {9})));
  }
  // With 1 to 7 excluded Blink finds no target at all, even though later blocks aren't excluded.
  EXPECT_EQ(aim(tables::MagicType::Blink, {1, 2, 3, 4, 5, 6, 7}), 0u);
}

TEST_F(DealtBoardTest, RisingNumbersStackAndComeFreeAgain) {
  Node* parent = UIRoot::DefaultPanel();
  auto pool = match::DamageFontPool::Create(match::DamageFontUI_Rise::kPath, RSCTAG_GUILDBOSSRAID, parent, 1);
  match::DamageFontUI_Rise* first = pool.GetRise(parent, 2);
  first->Show(-30);
  StepSeconds(0.2f);
  // The pool was made with one number, and that one is still rising, so it has to supply another
  // instead of taking it back.
  match::DamageFontUI_Rise* second = pool.GetRise(parent, 2);
  ASSERT_NE(first, second);
  EXPECT_TRUE(first->IsLowest && !second->IsLowest);
  EXPECT_NEAR(second->node()->localPosition().y - first->node()->localPosition().y, 2 * first->HeightSpacing(), 0.01f);

  for (int round = 0; round < 2; ++round) {
    StepSeconds(1.5f);
    EXPECT_EQ(pool.GetRise(parent, 0), first);
    // Showing it again makes it busy, so the second round proves that it comes free more than
    // once.
    first->Show(-1);
  }
}

// Two heroes side by side hit at once: each number reads on its own, neither on the other ("-16" and "-23", not
// "-1623").
TEST_F(DealtBoardTest, NumbersOfNeighboursHitAtOnceStandApart) {
  Node* panel = UIRoot::DefaultPanel();
  auto pool = match::DamageFontPool::Create(match::DamageFontUI::kRaidPlayerPath, RSCTAG_GUILDBOSSRAID, panel, 4);
  // Both corners are converted and then sorted by min and max, since the conversion may swap which
  // corner is the lower one.
  const auto screenRect = [](const match::DamageFontUI& number) {
    const ui::Label& text = *number.damageText;
    const Vec2 a = ui::LocalToScreen(*text.node(), text.box().rect().min());
    const Vec2 b = ui::LocalToScreen(*text.node(), text.box().rect().max());
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
  };
  // At 0 both heads share one spot, the hardest case; 40 and 80 move the second head aside.
  for (const float apart : {0.0f, 40.0f, 80.0f}) {
    SCOPED_TRACE(apart);
    std::vector<match::DamageFontUI*> shown;
    for (const float x : {0.0f, apart}) {
      Node* head = Node::Create("Head", panel);
      head->SetLocalPosition({x, 0, 0});
      match::DamageFontUI* number = pool.Get(head, 1);
      ASSERT_TRUE(number);
      // The offset makes the texts differ: -16 for the first head, then -56 or -96 for one that is
      // 40 or 80 away.
      number->Show(-16 - static_cast<int>(x));
      pool.KeepApart(*number);
      shown.push_back(number);
    }
    StepSeconds(0.5f);
    EXPECT_FALSE(screenRect(*shown[0]).Overlaps(screenRect(*shown[1])));
    StepSeconds(1.5f);
    EXPECT_EQ(pool.Get(panel, 1), shown[0]) << "free again once it has faded";
  }
}

}  // namespace
}  // namespace orvane::test
