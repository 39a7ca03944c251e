/*
 * Works out what a player may choose: usable cards, the player a card or spell is aimed at, and
 * the blocks that can be picked. Cards and spells follow the same pattern, with one function
 * telling whether a block is chosen and another listing the blocks on offer. For spells,
 * MagicTarget comes first, because BlockChoicesForMagic needs an existing target and MagicTarget
 * may answer null. Block lists come from filtering the map, and card offers leave out occupied
 * blocks.
 */
#include "rules/engine/choices.h"

#include "core/lists.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/effect_steps.h"
#include "rules/engine/game_data.h"
#include "rules/player/player.h"
#include "tables/match/magic_data_table.h"

namespace orvane::rules {
namespace {

using tables::BlockType;
using tables::CardAction;

std::vector<uint32_t> BlocksWhere(const MapDataFile& map, auto isOffered) {
  return BlockInfo::GetIDsFromBlockInfos(map.FindBlocksWithPredicate(isOffered));
}

std::vector<uint32_t> FreeBlocksWhere(const MapDataFile& map, auto isOffered) {
  // The caller's condition is tested first, so occupancy is looked up only for blocks that would
  // otherwise be offered.
  return BlocksWhere(map, [&](const BlockInfo& block) { return isOffered(block) && !map.IsAnyPlayerInBlock(block); });
}

}  // namespace

CardUsingTiming TurnTimingOf(const Player& player) {
  return player.IsInPrison() ? CardUsingTiming::TurnInPrison : CardUsingTiming::TurnNormal;
}

PlayerCardDataList UsableCards(const Player& player, CardUsingTiming timing) {
  // A card must pass both the hand's general test and the test for this timing. The table row is
  // read only for cards that pass the first.
  return Filter(player.cardHand.GenerateAllCardsList(), [&](const PlayerCardDataPtr& card) {
    return player.cardHand.CanUsePlayerCard(card) && player.cardHand.CheckOwnCardUsable(timing, *card->tableData);
  });
}

PlayerCardDataPtr FindAutomaticHunterCard(const Player& player) {
  // Hunter takes precedence, and HunterBlood is sought only when the hand holds no Hunter. The
  // card found is then tested once, and null is answered if it cannot be used.
  PlayerCardDataPtr card = player.cardHand.FindOwnPlayerCardWithType(CardAction::Hunter);
  if (!card) card = player.cardHand.FindOwnPlayerCardWithType(CardAction::HunterBlood);
  return player.cardHand.CanUsePlayerCard(card) ? card : nullptr;
}

bool TargetsEnemy(CardAction action) {
  using enum CardAction;
  // CardTargetNumber relies on this list, so a new action aimed at the enemy must be entered here
  // or its target number will be 0.
  static constexpr CardAction kAimed[] = {NormalAttack,
                                          MultipleAttack,
                                          SpecialAttack,
                                          Swap,
                                          Burn,
                                          Jail,
                                          SpecialSteal,
                                          GiveStatusEffect,
                                          FrostBite,
                                          Bloodsucker,
                                          ReflectDamage,
                                          DamageTrap,
                                          FirewallTrap,
                                          MovedBlock,
                                          CardSteal,
                                          SpentAllGoldAndAttack,
                                          LookCards,
                                          GiveCards,
                                          MakePill,
                                          GiveCardFull,
                                          ChangeDiceCardsToRandom,
                                          ChangeSpecialCardsToRandom,
                                          ChangeAllCardsToRandom,
                                          CopyEnemyOneCard,
                                          ChangeBlockPropsInEnemyLine,
                                          TurnCountAttack,
                                          Gangsta,
                                          ThunderStorm,
                                          LevelDownSkills,
                                          IceBlade,
                                          BurnBlade,
                                          BlockBase,
                                          HalfLife,
                                          ChangeHands,
                                          ChangeCoins,
                                          CardCountAttack,
                                          Robbery,
                                          GoldenSword,
                                          Shuriken,
                                          BrokenJail,
                                          Reconstruction,
                                          APChange,
                                          HPChange,
                                          BlackOut,
                                          RandomDebuff,
                                          ArcherRage,
                                          IceMageStorm,
                                          NurseKit,
                                          NinjaAssassin,
                                          ElfinStorm,
                                          MoveOut,
                                          SuddenCheck,
                                          ChainSickle,
                                          IncompleteMove,
                                          EgoRunaway,
                                          EgoSword,
                                          DestroyedDagger,
                                          FoxTrap,
                                          TimeControl,
                                          WeaponBreak,
                                          CharityTrip,
                                          EgoMirror,
                                          RussianRoulette,
                                          EgoDuel};
  return Contains(kAimed, action);
}

// For user 1 facing enemy 2, LevelUp answers 1, NormalAttack 2 and MagicMove 0. An aimed action
// also answers 0 when there is no enemy.
uint32_t CardTargetNumber(CardAction action, const Player& user) {
  if (action == CardAction::LevelUp) return user.PlayerNumber;
  const Player* enemy = TargetsEnemy(action) ? user.GetEnemyPlayer() : nullptr;
  return enemy ? enemy->PlayerNumber : 0;
}

bool ChoosesBlockAfterUse(CardAction action) {
  using enum CardAction;
  // Every action listed needs a case in BlockChoicesForCard, or the player would be asked to
  // choose from an empty list. HunterChainHunt has blocks there as well but is not counted as
  // choosing after use.
  static constexpr CardAction kChoosing[] = {ElfinStorm,     EnergyPortal, WindShoesActive,
                                             PrisonTraining, MagicMove,    CharityTrip};
  return Contains(kChoosing, action);
}

std::vector<uint32_t> BlockChoicesForCard(const tables::ActionCardData& card, const Player& moved) {
  const MapDataFile& map = moved.gameData().mapData();
  // Both helpers go through FreeBlocksWhere, so a block of the right type is still withheld while
  // a player stands on it.
  const auto only = [&](BlockType type) {
    return FreeBlocksWhere(map, [&](const BlockInfo& block) { return block.Is(type); });
  };
  const auto allBut = [&](BlockType type) {
    return FreeBlocksWhere(map, [&](const BlockInfo& block) { return !block.Is(type); });
  };
  switch (card.action) {
    case CardAction::ElfinStorm:
      // This is the only case measured from the moved player's position, with the card's first
      // multiple value as the range. The others consider the whole map.
      return map.GetBlockNumbersNearByRange(moved.BlockNumber, card.GetMultipleValue(0),
                                            {.exceptTarget = true, .exceptPlayers = true});
    case CardAction::HunterChainHunt: return only(BlockType::MonsterNest);
    case CardAction::MagicMove: return only(BlockType::MagicCircle);
    case CardAction::EnergyPortal: return allBut(BlockType::MonsterNest);
    case CardAction::CharityTrip: return allBut(BlockType::Attack);
    case CardAction::WindShoesActive:
    // No type is ruled out here, so being free of players is the only condition.
    case CardAction::PrisonTraining: return FreeBlocksWhere(map, [](const BlockInfo&) { return true; });
    default: return {};
  }
}

bool ChoosesBlock(const tables::MagicData& magic) {
  // MagicTarget uses this answer to refuse a target that cannot be reached, so a spell added here
  // also becomes subject to the jail rule.
  return magic.magic == tables::MagicType::Teleport || magic.magic == tables::MagicType::Telekinesis ||
         magic.magic == tables::MagicType::Blink;
}

Player* MagicTarget(const tables::MagicData& magic, const IGameData& game) {
  Player* turnPlayer = game.currentPlayer();
  // Any target type other than Me means the enemy, who may be absent. The turn player must exist,
  // since it is asked for its enemy.
  Player* target = magic.target == tables::MagicDataTable::TargetType::Me ? turnPlayer : turnPlayer->GetEnemyPlayer();
  // A player jailed in the enemy's fort cannot be the target of a spell that picks a block, even
  // when casting on themselves. Other spells still reach them. Null therefore means either no
  // enemy or one out of reach.
  const bool isOutOfReach = target && ChoosesBlock(magic) && IsJailedInEnemyFort(*target);
  return isOutOfReach ? nullptr : target;
}

std::vector<uint32_t> BlockChoicesForMagic(const tables::MagicData& magic, const Player& caster, const Player& target) {
  const MapDataFile& map = caster.gameData().mapData();
  if (magic.magic == tables::MagicType::Telekinesis) {
    // Both players' positions and both base camps are barred. With players on 7 and 12 and camps
    // at 1 and 20, blocks whose first number is 1, 7, 12 or 20 drop out. Magic circles stay on
    // offer, unlike for the spells below.
    const uint32_t barred[] = {target.BlockNumber, caster.BlockNumber, target.BasecampBlockId, caster.BasecampBlockId};
    return BlocksWhere(map, [&](const BlockInfo& block) { return !Contains(barred, block.firstBlockNum()); });
  }
  std::vector<uint32_t> offered = BlocksWhere(map, [&](const BlockInfo& block) {
    // HasBlockNum matches any number belonging to the block, so a target on a block with several
    // numbers is not offered that same block. Other occupied blocks are not filtered out here.
    return !block.HasBlockNum(target.BlockNumber) && !block.Is(BlockType::MagicCircle);
  });
  if (magic.magic == tables::MagicType::Blink) {
    // Blink is limited further to the edge of the board that the caster stands on. If {3, 4, 9}
    // are offered and the side holds {2, 3, 4}, then {3, 4} remain. The exclusions made above
    // still apply, because this step only removes blocks.
    const BlockNumbers side = map.GetBlockNumbersCurrentEdge(caster.BlockNumber, VertexSrcCondition::ContainFrontEdge,
                                                             VertexDestCondition::ContainAllVertex);
    std::erase_if(offered, [&](uint32_t number) { return !Contains(side, number); });
  }
  return offered;
}

}  // namespace orvane::rules
