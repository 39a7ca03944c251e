/*
 * Carries out a magic on the player it is aimed at and answers a record of what happened.
 * ApplyMagicBookEffect finds the target, packs the inputs into a Casting, and Cast picks the
 * handler by the magic's type. Handlers change the players and the board at once and fill in a
 * result of their own type; a step that was skipped leaves its field unset. The shared fields are
 * stamped on at the end, on fizzled magics too.
 */
#include <optional>

#include "core/lists.h"
#include "core/numbers.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/effect_registry.h"
#include "rules/effects/effect_steps.h"
#include "rules/effects/shared_rules.h"
#include "rules/engine/game_data.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/magic_args.h"
#include "rules/events/status_effect_result.h"
#include "rules/player/player.h"
#include "tables/data_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/magic_data_table.h"
#include "tables/match/map_table.h"
#include "tables/match/status_effect_table.h"

namespace orvane::rules {
namespace {

/// One magic being cast.
struct Casting {
  // The members are references and the struct is filled by position in ApplyMagicBookEffect, so it
  // may not outlive that call, and a change in the order here has to be made there too.
  const tables::MagicData& magic;
  Player& user;
  Player& target;
  // Only the teleport and telekinesis handlers read this.
  uint32_t targetBlock;
  // 0 stands for no custom damage; any other number replaces both the magic's own damage and the
  // map's.
  int customDamage;
  IGameData& game;

  int Value(int index) const { return ValueAt(magic.magicIntValues, index); }

  /// A map may give a magic a strength of its own, 0 included.
  int Amount(int usual) const {
    const tables::MapInfo* map = game.mapData().mapInfo;
    const auto* local = map ? map->FindMapSpecificDataWithID(magic.id) : nullptr;
    // The test is for an entry, not for its value, so a map entry of 0 really does reduce the
    // magic to 0. Without a map or an entry the usual strength holds.
    return local ? local->value : usual;
  }

  BehaviourResultPtr Hurt(int usual) const {
    // With a usual damage of 5 and a map entry of 3, the target is hit for 3; with a custom damage
    // of 7 it is hit for 7.
    return target.BehaviourTakeMagicDamage(customDamage != 0 ? customDamage : Amount(usual));
  }
};

MagicSpecialArgPtr ObtainMagicBook_Teleport(const Casting& cast) {
  const auto result = std::make_shared<MagicSpecialArg_Teleport>();
  if (!cast.game.FindBlock(cast.targetBlock)) return result;
  // This must come before the jump, while BlockNumber still names the block that the target is
  // leaving.
  SetToBasicBlock(cast.target.BlockNumber, cast.game);
  result->teleportResult = Jump(cast.target, cast.targetBlock);
  return result;
}

MagicSpecialArgPtr ObtainMagicBook_Telekinesis(const Casting& cast) {
  const auto result = std::make_shared<MagicSpecialArg_Teleport>();
  // Block 0 counts as no choice, and a target jailed in an enemy fort cannot be pulled out.
  if (cast.targetBlock == 0 || IsJailedInEnemyFort(cast.target)) return result;
  // Both players' blocks are reset here, the caster's too, although only the target moves.
  SetToBasicBlock(cast.user.BlockNumber, cast.game);
  SetToBasicBlock(cast.target.BlockNumber, cast.game);
  result->teleportResult = Jump(cast.target, cast.targetBlock);
  return result;
}

MagicSpecialArgPtr ObtainMagicBook_StartingPoint(const Casting& cast) {
  const auto result = std::make_shared<MagicSpecialArg_StartingPoint>();
  // A caster in prison moves nobody, the target included. A jailed target only misses its own half
  // of the magic.
  if (cast.user.IsInPrison()) return result;
  result->myTeleportResult = Jump(cast.user, cast.user.BasecampBlockId);
  if (!IsJailedInEnemyFort(cast.target)) result->enemyTeleportResult = Send(cast.target, cast.target.BasecampBlockId);
  return result;
}

/// The prize is claimed by the next request.
MagicSpecialArgPtr ObtainMagicBook_Realization(const Casting& cast) {
  const auto result = std::make_shared<MagicSpecialArg_Realization>();
  result->rewardID = static_cast<uint32_t>(cast.magic.magicValue);
  return result;
}

MagicSpecialArgPtr ObtainMagicBook_AddDamage(const Casting& cast) {
  const auto result = std::make_shared<MagicSpecialArg_Damage>();
  result->behaviourResult = cast.Hurt(cast.magic.magicValue);
  return result;
}

MagicSpecialArgPtr ObtainMagicBook_Meteor(const Casting& cast) {
  const auto result = std::make_shared<MagicSpecialArg_Meteor>();
  result->behaviourResult = cast.Hurt(cast.Value(0));
  // The card is taken after the damage, and only from a target who survived it.
  if (cast.target.IsAlive()) result->removedCardData = cast.target.cardHand.RemovePlayerCardRandomOne();
  return result;
}

/// Damage, and then whatever `afflict` lays on a free, living target who did not block it.
template <class Afflict>
MagicSpecialArgPtr HurtAndAfflict(const Casting& cast, int damage, Afflict afflict) {
  const auto result = std::make_shared<MagicSpecialArg_DamageAndStatusEffect>();
  const int hpBefore = cast.target.HP.Value();
  // The reference is to the field in the result, so the tests below look at the same outcome that
  // is reported. The HP had to be read before this call for the block test.
  const BehaviourResultPtr& hurt = result->behaviourResult = cast.Hurt(damage);
  // A hit without a skillResult counts as not blocked. The jail and life tests follow the damage
  // because the hit itself may have changed the answer, and seResult stays null if any of them
  // fails.
  const bool blocked = hurt && hurt->skillResult && cast.target.IsDamageBlocked(hpBefore, hurt);
  if (!blocked && !IsJailedInEnemyFort(cast.target) && cast.target.IsAlive()) result->seResult = afflict();
  return result;
}

MagicSpecialArgPtr ObtainMagicBook_AddDamageAndStatusEffect(const Casting& cast) {
  return HurtAndAfflict(cast, cast.magic.magicValue,
                        [&] { return ActivateStatusEffectFromMagic(cast.magic, cast.user, &cast.target); });
}

/// A storm's values are its damage; the id, strength and length of one status effect; the id of a second one; and
/// then what that one needs.
MagicSpecialArgPtr Storm(const Casting& cast, const VariableData& secondValues) {
  // Value 0 is the damage, 1 to 3 describe the first effect, 4 is the id of the second, and the
  // caller builds secondValues from 5 onwards.
  return HurtAndAfflict(cast, cast.Value(0), [&] {
    const auto result = std::make_shared<StatusEffectResult>();
    const auto lay = [&](int id, const VariableData& values) {
      const auto* effect = cast.game.Tables().statusEffectTable().FindEffectDataWithID(static_cast<uint32_t>(id));
      // An unknown id skips that effect alone; the other is still laid, and both write into the
      // same result.
      if (!effect) return;
      cast.target.playerStatusEffectController.AddStatusEffect(
          cast.user, effect, StatusEffectSource::Magic, cast.magic.id, effect->defaultPresetData, values, *result);
    };
    lay(cast.Value(1), VariableData::Create(cast.Value(2), cast.Value(3)));
    lay(cast.Value(4), secondValues);
    return result;
  });
}

MagicSpecialArgPtr ObtainMagicBook_Blizzard(const Casting& cast) {
  return Storm(cast, VariableData::Create(cast.Value(5), cast.Value(6), cast.Value(7)));
}

MagicSpecialArgPtr ObtainMagicBook_EarthQuake(const Casting& cast) {
  // The second effect needs just a stack here, so the values end at 5, where the Blizzard's run to
  // 7.
  return Storm(cast, VariableData::CreateOnlyStack(cast.Value(5)));
}

MagicSpecialArgPtr ObtainMagicBook_AddCoin(const Casting& cast) {
  const auto result = std::make_shared<MagicSpecialArg_AddCoin>();
  result->behaviourResult = cast.target.BehaviourTakeCoin(cast.Amount(cast.magic.magicValue));
  return result;
}

MagicSpecialArgPtr ObtainMagicBook_AddAP(const Casting& cast) {
  const auto result = std::make_shared<MagicSpecialArg_AddAP>();
  result->behaviourResult = cast.target.BehaviourChangeAP(cast.Amount(cast.magic.magicValue));
  return result;
}

MagicSpecialArgPtr ObtainMagicBook_Blessing(const Casting& cast) {
  const auto result = std::make_shared<MagicSpecialArg_Blessing>();
  // Cleansing comes before healing, so the heal is worked out on a target already rid of what
  // Cleanse removes.
  const Cleansing cleansing = Cleanse(cast.target, cast.user);
  result->seResult = cleansing.seResult;
  result->blockBaseResult = cleansing.blockBaseResult;
  result->bsRemoveResult = cleansing.bsRemoveResult;
  result->behaviourResult = cast.target.BehaviourHeal(cast.Amount(cast.magic.magicValue));
  return result;
}

MagicSpecialArgPtr DealPlainDice(const Casting& cast, const PlayerCardDataList& removed, int count) {
  const auto result = std::make_shared<MagicSpecialArg_Chaos>();
  result->removeCards = removed;
  // The removed cards must already be out of the hand, or they would take up the room that the new
  // dice need.
  result->addCards = AddCopies(cast.target, cast.game.Tables().actionCardDataTable().defaultCardData, count);
  return result;
}

MagicSpecialArgPtr ObtainMagicBook_SmallChaos(const Casting& cast) {
  const PlayerCardDataList dice = cast.target.cardHand.RemovePlayerCardsDicesOrSpecialAll(/*isNormalCard=*/true);
  // One plain die comes back for each card taken, so the size of the hand is kept: three out,
  // three in.
  return DealPlainDice(cast, dice, Count(dice));
}

MagicSpecialArgPtr ObtainMagicBook_Chaos(const Casting& cast) {
  const PlayerCardDataList hand = cast.target.cardHand.RemovePlayerCardsAll();
  // The whole hand goes and is then dealt up to the limit, so a target holding two cards with a
  // limit of five is dealt five dice.
  return DealPlainDice(cast, hand, cast.target.cardHand.maxHandCardCount());
}

MagicSpecialArgPtr ObtainMagicBook_Mastery(const Casting& cast) {
  const auto result = std::make_shared<MagicSpecialArg_Mastery>();
  result->levelUpResult = cast.target.LevelUpSkillsMastery();
  return result;
}

// Halves go away from zero, so 7 and 10 meet at 9. The two sides together can thus gain one point.
int Midway(int a, int b) { return RoundHalfAway(static_cast<float>(a + b) * 0.5f); }

/// Sets two stats to the mean of their bases, and answers by how much each has visibly changed.
std::pair<int, int> Level(CharValue& mine, CharValue& theirs) {
  const std::pair before(mine.Value(), theirs.Value());
  // The mean is taken from the bases, but the answer compares Value() before and after, so it
  // tells what a player sees. Bases of 10 and 15 both become 13; with nothing else acting on them
  // the changes are 3 and -2.
  const int mean = Midway(mine.BaseValue(), theirs.BaseValue());
  mine.SetBase(mean);
  theirs.SetBase(mean);
  return {mine.Value() - before.first, theirs.Value() - before.second};
}

MagicSpecialArgPtr ObtainMagicBook_Balance(const Casting& cast) {
  const auto result = std::make_shared<MagicSpecialArg_Balance>();
  std::tie(result->casterAddHP, result->targetAddHP) = Level(cast.user.HP, cast.target.HP);
  std::tie(result->casterAddAP, result->targetAddAP) = Level(cast.user.AP, cast.target.AP);
  result->casterResultHP = cast.user.HP.Value();
  result->targetResultHP = cast.target.HP.Value();

  // The mean is fixed before either purse changes. With 30 and 5 coins both end at 18, and since
  // std::exchange answers the old amount, the changes are -12 and 13.
  const int coins = Midway(cast.user.Coin, cast.target.Coin);
  result->casterAddCoin = coins - std::exchange(cast.user.Coin, coins);
  result->targetAddCoin = coins - std::exchange(cast.target.Coin, coins);
  return result;
}

MagicSpecialArgPtr Cast(const Casting& cast) {
  using enum tables::MagicDataTable::MagicType;
  // Without a default label, a compiler that warns about switches can point out a new magic type
  // that has no case. Such a type ends in the empty result below.
  switch (cast.magic.magic) {
    case Teleport:
    case Blink: return ObtainMagicBook_Teleport(cast);
    case Telekinesis: return ObtainMagicBook_Telekinesis(cast);
    case StartingPoint: return ObtainMagicBook_StartingPoint(cast);
    case Realization: return ObtainMagicBook_Realization(cast);
    case Fireball: return ObtainMagicBook_AddDamage(cast);
    case Meteor:
    case MeteorEvent: return ObtainMagicBook_Meteor(cast);
    case Thunderbolt: return ObtainMagicBook_AddDamageAndStatusEffect(cast);
    case Blizzard:
    case BlizzardEvent: return ObtainMagicBook_Blizzard(cast);
    case Earthquake:
    case EarthquakeEvent: return ObtainMagicBook_EarthQuake(cast);
    case Alchemy: return ObtainMagicBook_AddCoin(cast);
    case AddAP: return ObtainMagicBook_AddAP(cast);
    case Blessing: return ObtainMagicBook_Blessing(cast);
    case SmallChaos: return ObtainMagicBook_SmallChaos(cast);
    case Chaos: return ObtainMagicBook_Chaos(cast);
    case Mastery: return ObtainMagicBook_Mastery(cast);
    case Balance: return ObtainMagicBook_Balance(cast);
  }
  return std::make_shared<MagicSpecialArg_Empty>();
}

}  // namespace

MagicSpecialArgPtr ApplyMagicBookEffect(const tables::MagicData& magic, Player& user, uint32_t targetPlayerNumber,
                                        uint32_t targetBlockNumber, int customDamage, IGameData& game) {
  // The number is a peer's choice; a magic aimed at nobody fizzles.
  Player* target = game.FindPlayer(targetPlayerNumber);
  MagicSpecialArgPtr result = target ? Cast({magic, user, *target, targetBlockNumber, customDamage, game})
                                     : std::make_shared<MagicSpecialArg_Empty>();
  // Only the address is kept, so the magic's table row has to outlive the result.
  result->magicData = &magic;
  result->targetPlayerNumber = targetPlayerNumber;
  result->magicUserNumber = user.PlayerNumber;
  return result;
}

}  // namespace orvane::rules
