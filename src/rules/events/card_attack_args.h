/*
 * Carries the outcome of an attacking card to whoever reads the card's result. Cards that made a
 * direct attack share a base holding the DirectAttackResult, while the assassin, the volley and
 * the storm derive straight from the root and hold a BehaviourResult for the damage. A reader that
 * wants every attack therefore has to handle both shapes. The classes do no work of their own:
 * constructors move their arguments in, and the fields stay public.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "rules/events/card_args.h"
#include "rules/fwd.h"

namespace orvane::rules {

/// The base of the cards that attack the target directly.
struct PlayerActionCardSpecialArg_DirectAttack : PlayerActionCardSpecialArg {
  // The result is stored as passed, without a null check. Whether the attack was stopped is told
  // by its attackResultType. Take the target from cardTarget, since the result's defensePlayer is
  // set only when the attack was carried out.
  PlayerActionCardSpecialArg_DirectAttack(tables::CardAction actionType, Player* cardUser, Player* cardTarget,
                                          DirectAttackResultPtr directAttackResult)
      : PlayerActionCardSpecialArg(actionType, cardUser, cardTarget),
        directAttackResult(std::move(directAttackResult)) {}

  DirectAttackResultPtr directAttackResult;
};

/// A plain attack.
struct PlayerActionCardSpecialArg_NormalAttack : PlayerActionCardSpecialArg_DirectAttack {
  // Fixes the action type, so callers cannot pair this class with another card's. The result needs
  // std::move again here, because a named parameter is an lvalue and would otherwise be copied.
  PlayerActionCardSpecialArg_NormalAttack(Player* cardUser, Player* cardTarget,
                                          DirectAttackResultPtr directAttackResult)
      : PlayerActionCardSpecialArg_DirectAttack(tables::CardAction::NormalAttack, cardUser, cardTarget,
                                                std::move(directAttackResult)) {}
};

/// An attack at a multiple of the user's strength.
struct PlayerActionCardSpecialArg_MultipleAttack : PlayerActionCardSpecialArg_DirectAttack {
  // WeaponBreakAttack uses the same action type but is a sibling, so a dynamic cast to this class
  // does not match it. The multiple itself is not kept.
  PlayerActionCardSpecialArg_MultipleAttack(Player* cardUser, Player* cardTarget,
                                            DirectAttackResultPtr directAttackResult)
      : PlayerActionCardSpecialArg_DirectAttack(tables::CardAction::MultipleAttack, cardUser, cardTarget,
                                                std::move(directAttackResult)) {}
};

/// An attack that freezes.
struct PlayerActionCardSpecialArg_IceBlade : PlayerActionCardSpecialArg_DirectAttack {
  PlayerActionCardSpecialArg_IceBlade(Player* cardUser, Player* cardTarget, DirectAttackResultPtr directAttackResult)
      : PlayerActionCardSpecialArg_DirectAttack(tables::CardAction::IceBlade, cardUser, cardTarget,
                                                std::move(directAttackResult)) {}
};

/// An attack that burns cards of the target.
struct PlayerActionCardSpecialArg_BurnBlade : PlayerActionCardSpecialArg_DirectAttack {
  // Passing {} for removeCards gives an optional without a value, whereas an empty
  // PlayerCardDataList gives one that holds a list of size 0. The move keeps that difference, so
  // test has_value() before reading the list.
  PlayerActionCardSpecialArg_BurnBlade(Player* cardUser, Player* cardTarget, DirectAttackResultPtr directAttackResult,
                                       std::optional<PlayerCardDataList> removeCards)
      : PlayerActionCardSpecialArg_DirectAttack(tables::CardAction::BurnBlade, cardUser, cardTarget,
                                                std::move(directAttackResult)),
        removeCards(std::move(removeCards)) {}

  /// None when the blow lit no fire, and empty when it found nothing to burn.
  std::optional<PlayerCardDataList> removeCards;
};

/// An attack paid for in coins.
struct PlayerActionCardSpecialArg_GoldenSword : PlayerActionCardSpecialArg_DirectAttack {
  // The base is built first, from the last argument, and the coins are set after it; the order of
  // the parameters does not change that.
  PlayerActionCardSpecialArg_GoldenSword(Player* cardUser, Player* cardTarget, int lostCoins,
                                         DirectAttackResultPtr directAttackResult)
      : PlayerActionCardSpecialArg_DirectAttack(tables::CardAction::GoldenSword, cardUser, cardTarget,
                                                std::move(directAttackResult)),
        lostCoins(lostCoins) {}

  int lostCoins = 0;
};

/// The ego sword struck.
struct PlayerActionCardSpecialArg_EgoSword : PlayerActionCardSpecialArg_DirectAttack {
  PlayerActionCardSpecialArg_EgoSword(Player* cardUser, Player* cardTarget, DirectAttackResultPtr directAttackResult)
      : PlayerActionCardSpecialArg_DirectAttack(tables::CardAction::EgoSword, cardUser, cardTarget,
                                                std::move(directAttackResult)) {}
};

/// The invisible sword struck by itself.
struct PlayerActionCardSpecialArg_InvSword : PlayerActionCardSpecialArg_DirectAttack {
  PlayerActionCardSpecialArg_InvSword(Player* cardUser, Player* cardTarget, DirectAttackResultPtr directAttackResult)
      : PlayerActionCardSpecialArg_DirectAttack(tables::CardAction::InvSword, cardUser, cardTarget,
                                                std::move(directAttackResult)) {}
};

/// An attack that wins action points when it hurts.
struct PlayerActionCardSpecialArg_WeaponBreakAttack : PlayerActionCardSpecialArg_DirectAttack {
  // Reports MultipleAttack as its action type, so a switch on actionType cannot reach calcApValue;
  // only a cast to this class can.
  PlayerActionCardSpecialArg_WeaponBreakAttack(Player* cardUser, Player* cardTarget, int calcApValue,
                                               DirectAttackResultPtr directAttackResult)
      : PlayerActionCardSpecialArg_DirectAttack(tables::CardAction::MultipleAttack, cardUser, cardTarget,
                                                std::move(directAttackResult)),
        calcApValue(calcApValue) {}

  // Nothing here ties the value to the attack's outcome: it is what the caller worked out, even
  // beside a result that says the attack failed.
  int calcApValue = 0;
};

/// An assassin's strike.
struct PlayerActionCardSpecialArg_NinjaAssassin : PlayerActionCardSpecialArg {
  // A BehaviourResult has no attackResultType, so this strike has no field that says what stopped
  // it, and code that casts to the DirectAttack base passes it by.
  PlayerActionCardSpecialArg_NinjaAssassin(Player* cardUser, Player* cardTarget, BehaviourResultPtr damageBR)
      : PlayerActionCardSpecialArg(tables::CardAction::NinjaAssassin, cardUser, cardTarget),
        damageBR(std::move(damageBR)) {}

  BehaviourResultPtr damageBR;
};

/// A volley that changes blocks and hurts.
struct PlayerActionCardSpecialArg_ArcherRage : PlayerActionCardSpecialArg {
  // The lists are taken by value and each is moved once, so a caller that hands over temporaries
  // pays for no copy of the elements.
  PlayerActionCardSpecialArg_ArcherRage(Player* cardUser, Player* cardTarget, StatusEffectResultPtr seResult,
                                        std::vector<uint32_t> changedBlockNums,
                                        BlockStuffRemoveResultList bsRemoveResults, BehaviourResultPtr damageBR)
      : PlayerActionCardSpecialArg(tables::CardAction::ArcherRage, cardUser, cardTarget),
        seResult(std::move(seResult)),
        changedBlockNums(std::move(changedBlockNums)),
        bsRemoveResults(std::move(bsRemoveResults)),
        damageBR(std::move(damageBR)) {}

  StatusEffectResultPtr seResult;
  // These are numbers only. What a block became can be read from changedBlockPropID in
  // bsRemoveResults, where 0 means unchanged, but only for blocks that lost an object.
  std::vector<uint32_t> changedBlockNums;
  BlockStuffRemoveResultList bsRemoveResults;
  BehaviourResultPtr damageBR;
};

/// A storm that hurts and leaves ice.
struct PlayerActionCardSpecialArg_IceMageStorm : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_IceMageStorm(Player* cardUser, Player* cardTarget, BehaviourResultPtr damageBR,
                                          BlockStuffInstallResultList bsInstallResults, StatusEffectResultPtr seResult)
      : PlayerActionCardSpecialArg(tables::CardAction::IceMageStorm, cardUser, cardTarget),
        damageBR(std::move(damageBR)),
        bsInstallResults(std::move(bsInstallResults)),
        seResult(std::move(seResult)) {}

  BehaviourResultPtr damageBR;
  // No separate removal list is needed, because each install result holds the objects it replaced
  // in replacedBlockStuffResults.
  BlockStuffInstallResultList bsInstallResults;
  StatusEffectResultPtr seResult;
};

}  // namespace orvane::rules
