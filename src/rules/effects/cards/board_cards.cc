// Cards that rebuild blocks. Most leave alone the blocks on which someone stands.

#include "core/lists.h"
#include "rules/effects/cards/card_play.h"
#include "rules/effects/effect_steps.h"
#include "rules/effects/shared_rules.h"
#include "rules/events/card_attack_args.h"
#include "rules/events/card_board_args.h"
#include "tables/match/block_set_table.h"

namespace orvane::rules {
namespace {

using tables::BlockType;

constexpr int kSummonLevels = 3;

// Removal is put down to the card's user, whoever owned the objects.
BlockStuffRemoveResultList ClearObjects(const CardPlay& play, const BlockList& blocks) {
  if (blocks.empty()) return {};
  return play.board().RemoveBlockStuffBlocks(blocks, RemovedByCard(play.user));
}

void ReportChangedAndClear(const CardPlay& play, BlockNumbers changed) {
  // The objects are looked up before the list is moved into the response; after the move `changed`
  // can no longer be relied on.
  play.response.blockStuffRemoveResults = ClearObjects(play, play.board().FindBlocks(changed));
  play.response.changedBlockNumList = std::move(changed);
}

/// The free blocks between the corners of the side on which the player stands.
BlockList FreeBlocksOfSide(const CardPlay& play, const Player& player) {
  // The side is worked out from where the player stands now, so an effect that moves the player
  // has to decide which side it means first.
  const BlockNumbers side = play.board().GetBlockNumbersCurrentEdge(
      player.BlockNumber, VertexSrcCondition::ContainFrontEdge, VertexDestCondition::ContainEdgeOnly);
  // Either player keeps a block out of the list, not just the one whose side it is.
  return Filter(play.board().FindBlocks(side),
                [&](const BlockInfo* block) { return !play.board().IsAnyPlayerInBlock(*block); });
}

void UsePlayerCard_LevelUpBlocks(const CardPlay& play) {
  // The card's value is a category id, not a block type, and has to go through KindNamed.
  play.response.changedBlockNumList = play.board().LevelUpAllBlocksWithType(play.KindNamed(play.Value()));
}

void UsePlayerCard_LevelDownBlocks(const CardPlay& play) {
  play.response.changedBlockNumList = play.board().LevelDownAllBlocksWithType(play.KindNamed(play.Value()));
}

void UsePlayerCard_LevelUpAllBlocks(const CardPlay& play) {
  using enum BlockType;
  play.response.changedBlockNumList =
      play.board().LevelUpAllBlocksWithExceptType({Attack, BaseCamp, Basic, Dealer, Portal, Prison});
}

void UsePlayerCard_ChangeBlockPropsAll(const CardPlay& play) {
  // With an empty second list Value2 would give 0, and the blocks would be rebuilt as whatever
  // kind that id finds.
  if (play.card.listAction2IntValues.empty()) return;
  // The first list may name several kinds to replace; the first entry of the second list is the
  // one kind they all become.
  const auto isNamed = [&](const BlockInfo& block) { return play.NamesKindOf(block); };
  ReportChangedAndClear(play, play.board().ChangeBlocksWithPredicate(isNamed, play.KindNamed(play.Value2()), 1,
                                                                     OccupiedBlocks(play.game)));
}

/// The second list gives the level; 0 leaves it to chance for each block.
void RebuildSideOf(const CardPlay& play, const Player& player) {
  if (play.card.listActionIntValues.empty() || play.card.listAction2IntValues.empty()) return;
  // Taken once and used for both steps, so that the blocks cleared are exactly the blocks offered
  // for change.
  const BlockList side = FreeBlocksOfSide(play, player);
  const BlockType kind = play.KindNamed(play.Value());
  const int level = play.Value2();
  play.response.blockStuffRemoveResults = ClearObjects(play, side);
  // A level of 2 gives each block level 2. Testing for less than 1 before the cast also keeps a
  // negative value from turning into a huge unsigned level.
  play.response.changedBlockNumList = level < 1 ? play.board().ChangeBlocksRandomLevel(side, kind)
                                                : play.board().ChangeBlocks(side, kind, static_cast<uint32_t>(level));
}

void UsePlayerCard_ChangeBlockPropsInMyLine(const CardPlay& play) { RebuildSideOf(play, play.user); }

void UsePlayerCard_ChangeBlockPropsInEnemyLine(const CardPlay& play) { RebuildSideOf(play, *play.target); }

// Spares nothing: objects go from the whole board, and blocks with players on them are not held
// back here. It leaves changedBlockNumList unfilled, unlike the other rebuilding cards that write
// to the response.
void UsePlayerCard_ResetAllBlocks(const CardPlay& play) {
  play.response.blockStuffRemoveResults = play.board().RemoveBlockStuffsAll(RemovedByCard(play.user));
  play.board().ResetBlockPropertiesSet();
  play.board().ChangeAllBlocks();
}

void UsePlayerCard_DeathBlocks(const CardPlay& play) {
  const auto* set = play.game.Tables().blockSetTable().GetRandomDeathMatchBlockSetFromCard(play.game);
  // Without a set to draw from, the card does nothing.
  if (set) ChangeAllBlocksForDeathMatch(play.game, set->blockIDsList);
}

// KeptIfAny applies to blocks of the displaced kind only, as plain blocks roll for a level in
// either mode. Random makes the displaced blocks roll too.
enum class SummonLevel { KeptIfAny, Random };

/// Turns the plain blocks, and those of the `displaced` kind, into the summoned kind.
void Summon(const CardPlay& play, BlockType summoned, BlockType displaced, SummonLevel levels) {
  // All candidates are collected before the first change, so a block that has just been turned is
  // not tested again.
  const BlockList candidates = play.board().FindBlocksWithPredicate([&](const BlockInfo& block) {
    return (block.Is(BlockType::Basic) || block.Is(displaced)) && !play.board().IsAnyPlayerInBlock(block) &&
           block.CanChangeBlock(/*checkBlockStuff=*/true);
  });
  BlockNumbers changed;
  for (const BlockInfo* block : candidates) {
    const bool keepsLevel = levels == SummonLevel::KeptIfAny && block->Is(displaced);
    // With KeptIfAny a displaced block of level 2 becomes a summoned block of level 2. The level
    // is read before ChangeBlockTo touches the block.
    const uint32_t level = keepsLevel ? block->blockProp->level : 1 + play.game.GetRandomNumber(0, kSummonLevels);
    // Only the changes that succeed are listed, so objects are cleared from those blocks alone.
    if (play.board().ChangeBlockTo(block->firstBlockNum(), summoned, level)) changed.push_back(block->firstBlockNum());
  }
  ReportChangedAndClear(play, std::move(changed));
}

void UsePlayerCard_SummonMonsters(const CardPlay& play) {
  Summon(play, BlockType::MonsterNest, BlockType::AddHP, SummonLevel::KeptIfAny);
}

void UsePlayerCard_SummonFoods(const CardPlay& play) {
  Summon(play, BlockType::AddHP, BlockType::Trap, SummonLevel::KeptIfAny);
}

void UsePlayerCard_SummonMagics(const CardPlay& play) {
  Summon(play, BlockType::MagicCircle, BlockType::Attack, SummonLevel::Random);
}

/// Surrounds the target with nests, and then deals a point of damage for each nest on the board.
void UsePlayerCard_ArcherRage(const CardPlay& play) {
  // The status effect comes first, before the board changes and before the damage. The steps below
  // depend on their order too: objects are cleared, nests built, then nests counted.
  const StatusEffectResultPtr status = ActivateStatusEffectFromCard(play.card, play.user, play.target);
  const BlockNumbers around = play.board().GetBlockNumbersNearByRange(
      play.target->BlockNumber, play.Value(), {.changeableOnly = true, .exceptTarget = true, .exceptPlayers = true});
  const BlockList nests =
      Filter(play.board().FindBlocks(around), [](const BlockInfo* block) { return !block->IsFixedBlockType(); });
  const BlockStuffRemoveResultList removed = ClearObjects(play, nests);
  play.board().ChangeBlocks(nests, BlockType::MonsterNest, static_cast<uint32_t>(play.Value2()));

  // Counts the whole board after the change, so older nests add to the damage: 3 new ones and 2
  // that were there already deal 5.
  const int pack = play.board().GetCountBlocksWithType(BlockType::MonsterNest);
  // With no nest on the board there is no hit at all, and the report carries a null result.
  const BehaviourResultPtr damage = pack > 0 ? play.target->BehaviourTakeMagicDamage(pack) : nullptr;
  play.Report<PlayerActionCardSpecialArg_ArcherRage>(status, BlockInfo::GetIDsFromBlockInfos(nests), removed, damage);
}

/// Tears down whatever the target has installed, for coins, and builds those blocks anew.
void UsePlayerCard_Reconstruction(const CardPlay& play) {
  const BlockList sites = play.board().FindBlocksContainBlockStuffsAll(*play.target);
  if (sites.empty()) return;
  const BlockStuffRemoveResultList removed = ClearObjects(play, sites);
  BlockNumbers rebuilt = BlockInfo::GetIDsFromBlockInfos(sites);
  // Paid before the occupied blocks are dropped from the list, so they earn coins although they
  // are not rebuilt: 4 sites at 2 coins pay 8, even if the user stands on one of them.
  const int addedCoins = play.user.AddCoin(play.Value() * Count(rebuilt));

  // The sites may include the blocks under the two players; those lose their objects but keep
  // their kind.
  RemoveFirst(rebuilt, play.user.BlockNumber);
  RemoveFirst(rebuilt, play.target->BlockNumber);
  // The rebuilding is the only argument that still changes the game, so the open order of
  // arguments does no harm.
  play.Report<PlayerActionCardSpecialArg_Reconstruction>(play.board().ChangeBlocksToRandom(rebuilt), removed,
                                                         addedCoins);
}

void UsePlayerCard_Demolition(const CardPlay& play) {
  const BlockList side = FreeBlocksOfSide(play, play.user);
  const BlockStuffRemoveResultList removed = ClearObjects(play, side);
  const BlockNumbers razed = play.board().ChangeBlocks(side, BlockType::Basic, 1);
  // Pays for the blocks that ChangeBlocks returns, not for the whole side: 3 returned at 5 coins
  // give 15.
  const int addedCoins = play.user.AddCoin(play.Value() * Count(razed));
  play.ReportOnUser<PlayerActionCardSpecialArg_Demolition>(razed, removed, addedCoins);
}

void UsePlayerCard_CaptureFlag(const CardPlay& play) {
  // Looks for the attack blocks of the whole board, with no regard to who stands on them.
  const BlockList attackBlocks = play.board().FindBlocksWithType(BlockType::Attack);
  play.ReportOnUser<PlayerActionCardSpecialArg_CaptureFlag>(
      play.board().CaptureBlocks(attackBlocks, play.user.PlayerNumber));
}

void UsePlayerCard_MonsterTame(const CardPlay& play) {
  const BlockNumbers tamed = play.board().LevelDownAllBlocksWithType(BlockType::MonsterNest);
  // One AP for each block lowered: 3 nests give 3 AP. The call is skipped when there was nothing
  // to lower.
  const int addedAp = tamed.empty() ? 0 : play.user.AddAp(Count(tamed));
  play.ReportOnUser<PlayerActionCardSpecialArg_MonsterTame>(tamed, addedAp);
}

void UsePlayerCard_MonsterGrowth(const CardPlay& play) {
  const BlockNumbers grown = play.board().LevelUpAllBlocksWithType(BlockType::MonsterNest);
  // Each nest raised heals by the card's value, so 3 nests at 2 heal 6. With no growth the heal
  // stays null, but the card still reports.
  const int healing = Count(grown) * play.Value();
  const BehaviourResultPtr heal = healing > 0 ? play.user.BehaviourHeal(healing) : nullptr;
  play.ReportOnUser<PlayerActionCardSpecialArg_MonsterGrowth>(grown, heal);
}

}  // namespace

std::span<const CardEffect> BoardCards() {
  using enum tables::CardAction;
  // The three entries with Aim::Target read the target without a check; the rest use only the user
  // and the board. A new effect needs a line here, or the registry will not find it.
  static constexpr CardEffect kEffects[] = {
      {LevelUpBlocks, Aim::None, UsePlayerCard_LevelUpBlocks},
      {LevelDownBlocks, Aim::None, UsePlayerCard_LevelDownBlocks},
      {LevelUpAllBlocks, Aim::None, UsePlayerCard_LevelUpAllBlocks},
      {ChangeBlockPropsAll, Aim::None, UsePlayerCard_ChangeBlockPropsAll},
      {ChangeBlockPropsInMyLine, Aim::None, UsePlayerCard_ChangeBlockPropsInMyLine},
      {ChangeBlockPropsInEnemyLine, Aim::Target, UsePlayerCard_ChangeBlockPropsInEnemyLine},
      {ResetAllBlocks, Aim::None, UsePlayerCard_ResetAllBlocks},
      {DeathBlocks, Aim::None, UsePlayerCard_DeathBlocks},
      {SummonMonsters, Aim::None, UsePlayerCard_SummonMonsters},
      {SummonFoods, Aim::None, UsePlayerCard_SummonFoods},
      {SummonMagics, Aim::None, UsePlayerCard_SummonMagics},
      {ArcherRage, Aim::Target, UsePlayerCard_ArcherRage},
      {Reconstruction, Aim::Target, UsePlayerCard_Reconstruction},
      {Demolition, Aim::None, UsePlayerCard_Demolition},
      {CaptureFlag, Aim::None, UsePlayerCard_CaptureFlag},
      {MonsterTame, Aim::None, UsePlayerCard_MonsterTame},
      {MonsterGrowth, Aim::None, UsePlayerCard_MonsterGrowth},
  };
  return kEffects;
}

}  // namespace orvane::rules
