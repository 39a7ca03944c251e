#pragma once

#include <utility>

#include "rules/events/card_args.h"
#include "rules/fwd.h"

namespace orvane::rules {

/// Action points bought with coins.
struct PlayerActionCardSpecialArg_AddAPWithCoins : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_AddAPWithCoins(Player* cardUser, Player* cardTarget, int addAP, int addCoins)
      : PlayerActionCardSpecialArg(tables::CardAction::AddAPWithCoins, cardUser, cardTarget),
        addAP(addAP),
        addCoins(addCoins) {}

  int addAP = 0;
  int addCoins = 0;
};

/// The two purses were swapped.
struct PlayerActionCardSpecialArg_ChangeCoins : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_ChangeCoins(Player* cardUser, Player* cardTarget, int myAddCoins, int myLostCoins,
                                         int enemyAddCoins, int enemyLostCoins)
      : PlayerActionCardSpecialArg(tables::CardAction::ChangeCoins, cardUser, cardTarget),
        myAddCoins(myAddCoins),
        myLostCoins(myLostCoins),
        enemyAddCoins(enemyAddCoins),
        enemyLostCoins(enemyLostCoins) {}

  int myAddCoins = 0;
  int myLostCoins = 0;
  int enemyAddCoins = 0;
  int enemyLostCoins = 0;
};

/// The user's purse passed to the target.
struct PlayerActionCardSpecialArg_CharityTrip : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_CharityTrip(Player* cardUser, Player* cardTarget, int myLostCoins, int enemyAddCoins)
      : PlayerActionCardSpecialArg(tables::CardAction::ChangeCoins, cardUser, cardTarget),
        myLostCoins(myLostCoins),
        enemyAddCoins(enemyAddCoins) {}

  int myLostCoins = 0;
  int enemyAddCoins = 0;
};

/// Coins stolen.
struct PlayerActionCardSpecialArg_Robbery : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_Robbery(Player* cardUser, Player* cardTarget, int stealedCoins,
                                     BehaviourResultPtr damageBR)
      : PlayerActionCardSpecialArg(tables::CardAction::Robbery, cardUser, cardTarget),
        stealedCoins(stealedCoins),
        damageBR(std::move(damageBR)) {}

  int stealedCoins = 0;
  BehaviourResultPtr damageBR;
};

/// The change of each player's action points.
struct PlayerActionCardSpecialArg_APChange : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_APChange(Player* cardUser, Player* cardTarget, int myAddAP, int enemyAddAP)
      : PlayerActionCardSpecialArg(tables::CardAction::APChange, cardUser, cardTarget),
        myAddAP(myAddAP),
        enemyAddAP(enemyAddAP) {}

  int myAddAP = 0;
  int enemyAddAP = 0;
};

/// Each player's hit points after the swap.
struct PlayerActionCardSpecialArg_HPChange : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_HPChange(Player* cardUser, Player* cardTarget, int myHP, int enemyHP)
      : PlayerActionCardSpecialArg(tables::CardAction::HPChange, cardUser, cardTarget), myHP(myHP), enemyHP(enemyHP) {}

  int myHP = 0;
  int enemyHP = 0;
};

/// Action points won, or the damage of losing.
struct PlayerActionCardSpecialArg_GambleAP : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_GambleAP(Player* cardUser, Player* cardTarget, bool isAPPlusSuccess, int addedAP,
                                      BehaviourResultPtr damageBR)
      : PlayerActionCardSpecialArg(tables::CardAction::GambleAP, cardUser, cardTarget),
        isAPPlusSuccess(isAPPlusSuccess),
        addedAP(addedAP),
        damageBR(std::move(damageBR)) {}

  bool isAPPlusSuccess = false;
  int addedAP = 0;
  BehaviourResultPtr damageBR;
};

/// Frost laid on the target's hand, when it holds a card that can freeze.
struct PlayerActionCardSpecialArg_FrostBite : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_FrostBite(Player* cardUser, Player* cardTarget, int numFrostBitePossibleCards,
                                       StatusEffectResultPtr seResult)
      : PlayerActionCardSpecialArg(tables::CardAction::FrostBite, cardUser, cardTarget),
        numFrostBitePossibleCards(numFrostBitePossibleCards),
        seResult(std::move(seResult)) {}

  int numFrostBitePossibleCards = 0;
  StatusEffectResultPtr seResult;
};

/// The user was cleansed of everything.
struct PlayerActionCardSpecialArg_RemoveMyStatusEffectsAll : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_RemoveMyStatusEffectsAll(tables::CardAction actionType, Player* cardUser,
                                                      Player* cardTarget, StatusEffectResultPtr seResult,
                                                      BlockBaseProcessResultPtr blockBaseResult,
                                                      BlockStuffRemoveResultList bsRemoveResult)
      : PlayerActionCardSpecialArg(actionType, cardUser, cardTarget),
        seResult(std::move(seResult)),
        blockBaseResult(std::move(blockBaseResult)),
        bsRemoveResult(std::move(bsRemoveResult)) {}

  StatusEffectResultPtr seResult;
  BlockBaseProcessResultPtr blockBaseResult;
  BlockStuffRemoveResultList bsRemoveResult;
};

/// Skill levels lost.
struct PlayerActionCardSpecialArg_LevelDownSkills : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_LevelDownSkills(Player* cardUser, Player* cardTarget,
                                             LevelModifyResultPtr skillLevelModifyResult)
      : PlayerActionCardSpecialArg(tables::CardAction::LevelDownSkills, cardUser, cardTarget),
        skillLevelModifyResult(std::move(skillLevelModifyResult)) {}

  LevelModifyResultPtr skillLevelModifyResult;
};

/// Debuffs lifted.
struct PlayerActionCardSpecialArg_DebuffOff : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_DebuffOff(Player* cardUser, Player* cardTarget, StatusEffectResultPtr seResult,
                                       BlockStuffRemoveResultList bsRemoveResult)
      : PlayerActionCardSpecialArg(tables::CardAction::DebuffOff, cardUser, cardTarget),
        seResult(std::move(seResult)),
        bsRemoveResult(std::move(bsRemoveResult)) {}

  StatusEffectResultPtr seResult;
  BlockStuffRemoveResultList bsRemoveResult;
};

/// The debuff drawn.
struct PlayerActionCardSpecialArg_RandomDebuff : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_RandomDebuff(Player* cardUser, Player* cardTarget, StatusEffectResultPtr seResult)
      : PlayerActionCardSpecialArg(tables::CardAction::RandomDebuff, cardUser, cardTarget),
        seResult(std::move(seResult)) {}

  StatusEffectResultPtr seResult;
};

/// A cleansing that also protects.
struct PlayerActionCardSpecialArg_PaladinShield : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_PaladinShield(Player* cardUser, Player* cardTarget, StatusEffectResultPtr seResult,
                                           BlockBaseProcessResultPtr blockBaseResult,
                                           BlockStuffRemoveResultList bsRemoveResult)
      : PlayerActionCardSpecialArg(tables::CardAction::PaladinShield, cardUser, cardTarget),
        seResult(std::move(seResult)),
        blockBaseResult(std::move(blockBaseResult)),
        bsRemoveResult(std::move(bsRemoveResult)) {}

  StatusEffectResultPtr seResult;
  BlockBaseProcessResultPtr blockBaseResult;
  BlockStuffRemoveResultList bsRemoveResult;
};

/// The magic drawn, which a later request casts.
struct PlayerActionCardSpecialArg_RandomMagic : PlayerActionCardSpecialArg {
  PlayerActionCardSpecialArg_RandomMagic(tables::CardAction actionType, Player* cardUser, Player* cardTarget,
                                         uint32_t magicID)
      : PlayerActionCardSpecialArg(actionType, cardUser, cardTarget), magicID(magicID) {}

  uint32_t magicID = 0;
};

}  // namespace orvane::rules
