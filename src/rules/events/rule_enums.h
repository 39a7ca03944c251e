/*
 * Gives the rules events a shared vocabulary of numbered requests and answers, error reasons, and
 * small state enums that explain why a turn, move, battle or card deal went as it did. The numbers
 * matter as much as the names: answers are paired with requests by value, and a skill slot is
 * turned into a motion by a plain cast. The arrival options are the one bit set here, combined
 * with the operator below and read back with HasFlag.
 */
#pragma once

#include "core/enum.h"
#include "rules/fwd.h"

namespace orvane::rules {

/// Request N is answered by N + 1, or by Error.
ORVANE_ENUM(RuleEventType, int32_t, Error = 1, SelectFirstTurnRequest = 10, SelectFirstTurnResponse = 11,
            TurnInfoRequest = 12, TurnInfoResponse = 13, UsePlayerCardRequest = 14, UsePlayerCardResponse = 15,
            EscapePrisonWithBailRequest = 16, EscapePrisonWithBailResponse = 17, MagicFromCardRequest = 18,
            MagicFromCardResponse = 19, RollDiceRequest = 20, RollDiceResponse = 21, BeforeMoveRequest = 22,
            BeforeMoveResponse = 23, MoveRequest = 24, MoveResponse = 25, MoveDoneRequest = 26, MoveDoneResponse = 27,
            BlockEffectRequest = 28, BlockEffectResponse = 29, ActionDoneRequest = 30, ActionDoneResponse = 31,
            TurnEndRequest = 32, TurnEndResponse = 33, TurnFinishRequest = 34, TurnFinishResponse = 35,
            LevelupEnhanceRequest = 36, LevelupEnhanceResponse = 37, DealerSellListRequest = 40,
            DealerSellListResponse = 41, BuyCardFromShopCardRequest = 42, BuyCardFromShopCardResponse = 43,
            PrizeRewardRequest = 44, PrizeRewardResponse = 45, SelectMagicIDRequest = 46, SelectMagicIDResponse = 47,
            GameResultRequest = 50, GameResultResponse = 51, BaseSkillApplyRequest = 60, BaseSkillApplyResponse = 61,
            MoveBlockFromCardRequest = 62, MoveBlockFromCardResponse = 63, MoveBlockFromSkillRequest = 64,
            MoveBlockFromSkillResponse = 65, Admin_MoveBlockRequest = 100, Admin_MoveBlockResponse = 101);
// The values start at 1, so a zeroed field matches no error reason.
ORVANE_ENUM(RuleEventErrorType, int32_t, Unknown = 1, InvalidTurnPlayer = 2, SameEventToLastRequest = 3,
            InvalidPlayerCard = 10);

ORVANE_ENUM(TurnSkipType, int32_t, NoSkip, CannotUseCard, TimeOver);
ORVANE_ENUM(ForceMoveType, int32_t, NoForceMove, ForceMoveByMagic, ForceMoveBySkill, ForceMoveByCard, ForceMoveBySE);
ORVANE_ENUM(MonsterBattleStatus, int32_t, None, AlwaysWinWithSkill, AlwaysWinWithCard, AlwaysLose, UseCard);
ORVANE_ENUM(DealCardSourceType, int32_t, BlockEffect, Card, CardHigh, BaseSkill, BaseSkillDiceFactory);
ORVANE_ENUM(RewardSituation, int32_t, None, MonsterBattleWin, MagicCard, ArriveBasecamp, PassBasecamp, Skill);
ORVANE_ENUM(StartTurnDrawState, int32_t, CanDraw, CannotDrawFirstTurnPlayer, CannotDrawOneMoreTurn, CannotDrawMaxCard,
            CannotDrawPenalty, CannotDrawUnknown);
ORVANE_ENUM(BailState, int32_t, NoBail, BailAvailable, AlreadyBail, CannotBail);
ORVANE_ENUM(BaseCampPassType, int32_t, NotPass, ArriveBase, PassBase);
ORVANE_ENUM(DealCardState, int32_t, CanDealCard, CannotDealCard);
// The order is relied on: GetSpecialMotionTypeWithSlot casts a slot number straight to this type,
// so None must stay 0 and the three numbered motions must stay 1 to 3.
ORVANE_ENUM(SpecialMotionType, int32_t, None, SpecialMotion_1, SpecialMotion_2, SpecialMotion_3, NormalAttack);

/// The step of a turn at which hero skills are evaluated.
ORVANE_ENUM(SkillProcessTiming, int32_t, AddHP, AttackPlayer, AttackMagicBlock, AttackMagicCard, AttackBaseSkill,
            AttackStatusEffect, AttackBlockStuff, AttackBlockStuffAsTrap, Trap, TurnStart, EnemyTurnStart, RollDice,
            ActionDone, TurnEnd, LevelUp, LevelDown, MoveBegin, MoveTo, MoveDone, EnemyMoveDone, MonsterBattleStart,
            MonsterBattleSuccess, MonsterBattleFail, MoveToPrison, Catch, PrisonOut, PrisonIn, Surrender);

/// What happened just before an arrival; the members are bit flags.
enum class PrevStateOption {
  // Has no bits, so HasFlag(options, None) is false whatever the options are. Compare with == to
  // test for "nothing happened".
  None = 0,
  PrisonBreaked = 1,    // no fort reward on arrival and no capture on an enemy fort
  PortalBlockUsed = 2,  // the block's effect is not applied again
  MonsterAlwaysWinFromCard = 4,
  // Each flag owns one bit. A new one must take the next free power of two, 16, or it would
  // overlap an existing flag.
  DoNotRestTurnInPrison = 8,
};

// A scoped enum has no built-in |, hence the casts. PrisonBreaked | PortalBlockUsed is 1 | 2 = 3,
// a value with no name of its own but valid for HasFlag.
constexpr PrevStateOption operator|(PrevStateOption lhs, PrevStateOption rhs) {
  return static_cast<PrevStateOption>(static_cast<int>(lhs) | static_cast<int>(rhs));
}

// True when the two share at least one bit. With options 3, asking for PortalBlockUsed gives 3 & 2
// = 2, so true. A combined flag asks for any of its bits, not for all of them.
constexpr bool HasFlag(PrevStateOption options, PrevStateOption flag) {
  return (static_cast<int>(options) & static_cast<int>(flag)) != 0;
}

/// The motion that a hero plays for the skill in slot 1 to 3.
constexpr SpecialMotionType GetSpecialMotionTypeWithSlot(uint32_t slotNumber) {
  // Slot 0 passes the test too and becomes None through the cast. Without the upper bound, slot 4
  // would turn into NormalAttack.
  return slotNumber <= kSkillSlotCount ? static_cast<SpecialMotionType>(slotNumber) : SpecialMotionType::None;
}

}  // namespace orvane::rules
