// Cards that install objects on blocks.

#include "core/lists.h"
#include "rules/effects/blockstuff/ref_value_source.h"
#include "rules/effects/cards/card_play.h"
#include "rules/effects/effect_steps.h"
#include "rules/effects/shared_rules.h"
#include "rules/events/card_attack_args.h"
#include "rules/events/status_effect_result.h"
#include "tables/match/block_stuff_data_table.h"
#include "tables/match/status_effect_table.h"

namespace orvane::rules {
namespace {

// The row comes straight from the match tables and is null for an unknown id, so callers test it
// before use.
const tables::BlockStuffData* StuffNamed(const CardPlay& play, uint32_t id) {
  return play.game.Tables().blockStuffDataTable().FindStuff(id);
}

// The install runs through the user's own controller, and the value source gets the address of the
// played card instead of a copy.
BlockStuffInstallResultList Install(const CardPlay& play, const tables::BlockStuffData& stuff, const BlockList& blocks,
                                    uint32_t presetID) {
  return play.user.playerBlockStuffController.InstallBlockStuffElementWithPresetID(
      stuff, blocks, RefValueSourceFromCard{&play.card}, presetID);
}

/// One install of the card's own object on these blocks.
void LayTrap(const CardPlay& play, const BlockList& blocks) {
  // The card's referenceID doubles as the object's id, which lets different cards share this step.
  // An id without a row lays nothing and leaves the response as it was.
  const tables::BlockStuffData* trap = StuffNamed(play, play.card.referenceID);
  if (trap) AppendAll(play.response.blockStuffInstallResults, Install(play, *trap, blocks, play.card.presetID));
}

/// A trap under each player who is not on a base camp: under the user first, then under the target.
void UsePlayerCard_DamageTrap(const CardPlay& play) {
  BlockInfo* const underfoot[] = {play.board().FindBlock(play.user.BlockNumber),
                                  play.board().FindBlock(play.target->BlockNumber)};
  // Both blocks are looked up before anything is laid, so one missing block means no trap at all
  // rather than a trap under one player.
  if (!underfoot[0] || !underfoot[1]) return;
  for (BlockInfo* block : underfoot) {
    // Each block gets an install of its own. If both players share a block, it is handled twice.
    if (!block->Is(tables::BlockType::BaseCamp)) LayTrap(play, {block});
  }
}

// The number in actionValues2 sets how many blocks in front of the target are covered; text that
// does not parse lays nothing. The whole stretch goes into one install, unlike the other traps,
// which install block by block.
void UsePlayerCard_FirewallTrap(const CardPlay& play) {
  const std::optional<int> length = Parse<int>(play.card.actionValues2);
  if (length)
    LayTrap(play, play.board().FindBlocks(play.board().GetBlockNumbersFront(play.target->BlockNumber, *length)));
}

/// Every free block of the card's kinds is laid bare and gets a skull.
void UsePlayerCard_SkullTrap(const CardPlay& play) {
  // LayTrap would skip a missing row too, but by then the blocks below would already have been
  // changed to Basic.
  if (!StuffNamed(play, play.card.referenceID)) return;
  // The list is settled before any block changes type, so the loop below works on the same blocks
  // that matched here.
  const BlockList graves = play.board().FindBlocksWithPredicate([&](const BlockInfo& block) {
    return !play.board().IsAnyPlayerInBlock(block) && !block.FindBlockStuffElementFixedInstalled() &&
           play.NamesKindOf(block);
  });
  play.board().ChangeBlocks(graves, tables::BlockType::Basic, 1);
  for (BlockInfo* grave : graves) LayTrap(play, {grave});
}

/// Hurts and chills the target, ices their side of the board with one object and the rest with another.
void UsePlayerCard_IceMageStorm(const CardPlay& play) {
  Player& target = *play.target;
  const BehaviourResultPtr damage = target.BehaviourTakeMagicDamage(play.Value(0));

  // This is read after the damage, from the block where the target stands then. Both calls of the
  // lambda below share this one list.
  const BlockNumbers side = play.board().GetBlockNumbersCurrentEdge(
      target.BlockNumber, VertexSrcCondition::ContainFrontEdge, VertexDestCondition::ContainAllVertex);
  BlockStuffInstallResultList installs;
  // The flag picks which half is iced: a block listed in `side` matches only when it is true, and
  // an unlisted one only when it is false, so no block gets both objects. Blocks whose first
  // number is 0 get neither.
  const auto ice = [&](int stuffID, bool onTargetsSide) {
    const tables::BlockStuffData* stuff = StuffNamed(play, static_cast<uint32_t>(stuffID));
    if (!stuff) return;
    const BlockList blocks = play.board().FindBlocksWithPredicate([&](const BlockInfo& block) {
      return block.firstBlockNum() != 0 && Contains(side, block.firstBlockNum()) == onTargetsSide;
    });
    AppendAll(installs,
              Install(play, *stuff, blocks, stuff->defaultPresetData ? stuff->defaultPresetData->presetID : 0));
  };
  ice(play.Value(1), false);
  ice(play.Value(2), true);

  // Made before the lookup, so the report carries a result even when the table has no effect for
  // this card.
  const auto chill = std::make_shared<StatusEffectResult>();
  if (const auto* effect = play.game.Tables().statusEffectTable().FindEffectDataWithID(play.card.referenceID)) {
    target.playerStatusEffectController.AddStatusEffect(play.user, effect, StatusEffectSource::Card, play.card.id,
                                                        effect->defaultPresetData, StatusValuesOf(play.card), *chill);
  }
  play.Report<PlayerActionCardSpecialArg_IceMageStorm>(damage, installs, chill);
}

}  // namespace

std::span<const CardEffect> TrapCards() {
  using enum tables::CardAction;
  // Static storage keeps the returned span valid after the call. The functions listed with
  // Aim::Target dereference play.target, while the skull trap does not read it.
  static constexpr CardEffect kEffects[] = {
      {DamageTrap, Aim::Target, UsePlayerCard_DamageTrap},     {FoxTrap, Aim::Target, UsePlayerCard_DamageTrap},
      {FirewallTrap, Aim::Target, UsePlayerCard_FirewallTrap}, {SkullTrap, Aim::None, UsePlayerCard_SkullTrap},
      {IceMageStorm, Aim::Target, UsePlayerCard_IceMageStorm},
  };
  return kEffects;
}

}  // namespace orvane::rules
