#pragma once

#include "rules/support/test_match.h"

// Cards whose values no tuning of the starter content changes.
namespace orvane::test::cards {

inline constexpr uint32_t kDie = 1;
inline constexpr uint32_t kSpell = 2;
inline constexpr uint32_t kDud = 3;  // Never works.
inline constexpr uint32_t kShield = 4;
inline constexpr uint32_t kGoldShield = 5;  // 10 coins for each 3 damage.
inline constexpr uint32_t kFreeGoldShield = 6;
inline constexpr uint32_t kNurseKit = 7;  // 30 % of the loss as AP and 50 % as HP.
inline constexpr uint32_t kReflect = 8;   // 4 damage.
inline constexpr uint32_t kRevival = 9;
inline constexpr uint32_t kIllusion = 10;
inline constexpr uint32_t kTrick = 11;  // Always cancels and copies; 2 damage a card.
inline constexpr uint32_t kLucky = 12;
inline constexpr uint32_t kHeroSuit = 13;
inline constexpr uint32_t kToll = 14;      // 5 coins.
inline constexpr uint32_t kHalfBlow = 15;  // An attack at 50 %.
inline constexpr uint32_t kDagger = 16;
inline constexpr uint32_t kOnce = 17;  // Leaves the deck when used.
inline constexpr uint32_t kKey = 18;

inline const SheetEdit kRows{
    "ActionCardData",
    R"(id,category,action,actionValues,probability,passiveProbability,sortPriority,shuffleGroup,isUseOnceInDeck,canUseInPrison
1,Dice,RollDice,1,100,,9,,,true
2,SpecialNormal,AddAp,1,100,,5,1,,
3,SpecialNormal,AddAp,1,0,,5,,,
4,Passive,Shield,,100,100,1,,,
5,Passive,GoldShield,10;3,100,100,1,,,
6,Passive,GoldShield,0;0,100,100,1,,,
7,Passive,NurseKit,30;50,100,100,1,,,
8,Passive,ReflectDamage,4;9,100,100,1,,,
9,Passive,Revival,,100,100,1,,,
10,Passive,BlockUseCard,,100,100,1,,,
11,Passive,CardMagicianTrick,100;100;2,100,100,1,,,
12,Passive,LuckyCard,,100,100,1,,,
13,Passive,HeroSuit,,100,100,1,,,
14,Passive,PirateToll,5,100,100,1,,,
15,SpecialNormal,MultipleAttack,50,100,,5,,,
16,SpecialNormal,DestroyedDagger,,100,,5,,,
17,SpecialNormal,AddAp,1,100,,5,,true,
18,Passive,ExitPrison,,100,100,1,,,true)"};

}  // namespace orvane::test::cards
