#pragma once

#include <vector>

#include "rules/events/event_protocol.h"
#include "rules/fwd.h"
#include "tables/match/base_skill_table.h"

namespace orvane::rules {

/// Who starts, and the opening hands in seat order.
struct SelectFirstTurnResponseEvent : EventProtocol {
  struct AddedPlayerCardDatas {
    PlayerCardDataList cardDatas;
  };

  uint32_t turnPlayerNumber = 0;
  std::vector<uint32_t> playerNumbers;
  std::vector<AddedPlayerCardDatas> addedCardDataList;
  BaseEventDataList baseEventDatas;
};

/// Whose turn starts and what happened at its start.
struct TurnInfoResponseEvent : EventProtocol {
  enum class WantedMagic { None, Repeat, Final };

  bool IsWantedMagic() const { return wantedMagicFlag != WantedMagic::None; }
  bool IsWantedRepeatMagic() const { return wantedMagicFlag == WantedMagic::Repeat; }
  bool IsFinalWantedMagic() const { return wantedMagicFlag == WantedMagic::Final; }

  uint32_t currentTurnCount = 0;
  uint32_t currentBehaviourCount = 0;
  bool oneMoreTurn = false;
  bool isTurnCountAdded = false;
  bool canUseCard = true;
  bool isEnablePrisonBail = false;  // this extra turn was bought with bail
  bool isEnablePrisonLuck = false;
  uint32_t prisonTryCount = 0;
  std::vector<int> prisonExitNumbers;
  PlayerCardDataList appendCardDatas;
  EscapePrisonDataPtr escapePrisonData;
  BailState bailState = BailState::NoBail;
  BehaviourResultPtr behaviourResult;
  BehaviourResultPtr enemyBehaviourResult;
  StatusEffectResultPtr seResultDeterminePlayer;
  StatusEffectResultPtr seResultTurnStart;
  BlockStuffRemoveResultList blockStuffRemoveResults;
  const tables::TutorialFlow* curTutorialFlow = nullptr;
  int turnSkipCount = 0;
  StartTurnDrawState drawState = StartTurnDrawState::CanDraw;
  bool isChangeAllBlocksForDeathMatch = false;
  PlayerCardDataPtr playerInvSwordCardData;  // a card that plays itself now
  WantedMagic wantedMagicFlag = WantedMagic::None;
};

/// What a played card did.
struct UsePlayerCardResponseEvent : EventProtocol {
  std::shared_ptr<struct PlayerActionCardSpecialArg_DirectAttack> GetDirectAttackSpecialArg() const;

  CardUseDataPtr cardUseData;
  UsePlayerCardDiceResultPtr diceResult;
  BehaviourResultPtr behaviourResult;
  uint32_t rewardID = 0;
  uint32_t targetPlayerNumber = 0;
  BehaviourResultPtr targetBehaviourResult;
  StatusEffectResultPtr seResult;
  StatusEffectResultPtr seResultCannotEscapePrison;
  BlockStuffInstallResultList blockStuffInstallResults;
  BlockStuffRemoveResultList blockStuffRemoveResults;
  PlayerCardDataList addCards;
  PlayerCardDataList removeCards;
  std::vector<uint32_t> changedBlockNumList;
  PlayerActionCardSpecialArgPtr specialArg;
  UsePlayerCardRequestArgPtr requestArg;
  bool isGameEnd = false;
};

/// The coins lost as bail.
struct EscapePrisonWithBailResponseEvent : EventProtocol {
  BehaviourResultPtr behaviourResult;
};

/// What a magic did.
struct MagicFromCardResponseEvent : EventProtocol {
  MagicSpecialArgPtr magicSpecialArg;  // none for an unknown magic
};

/// How far a die carries, and whether it opened the prison.
struct RollDiceResponseEvent : EventProtocol {
  int diceNumber = 0;
  int totalMoveCount = 0;                      // negative is backwards, 0 is no move
  StatusEffectResultPtr seResultEscapePrison;  // also holds the effects that changed the roll
  StatusEffectResultPtr seResultCannotEscapePrison;
  BlockStuffApplyResultList blockStuffApplyResults;
  CardOwnFuncApplyResultList cardOwnResultEscapePrisonByDice;
  BehaviourResultPtr skillBR;
  bool isEscapedPrison = false;
  EscapePrisonDataPtr escapePrisonData;  // none for a free player
};

/// Where a dice move will end and what leaving did.
struct BeforeMoveResponseEvent : EventProtocol {
  uint32_t prevBlockNum = 0;
  uint32_t finalDestBlockNum = 0;
  int remainMoveCount = 0;
  uint32_t changedBlockPropID = 0;  // what the block left behind became, 0 when unchanged
  BlockStuffInstallResultList beforeMoveBSInstallResults;
  StatusEffectResultPtr beforeMoveSEResult;
};

/// One leg of a dice move.
struct MoveResponseEvent : EventProtocol {
  uint32_t firstMoveStartBlockNum = 0;
  uint32_t finalDestBlockNum = 0;
  int remainMoveBlockCount = 0;
  int moveBehaviourCount = 0;
  int totalMoveCount = 0;
  BaseCampPassType baseCampPassType = BaseCampPassType::NotPass;
  bool isProcessBaseRewardAndSkill = false;
  MoveElementPtr moveElement;  // none when the player could not move
  bool didMovePassEnemy = false;
  std::vector<uint32_t> passedBlockNumbers;
};

/// What an arrival set off.
struct MoveDoneResponseEvent : EventProtocol {
  uint32_t blockNumber = 0;
  ForceMoveType forceMoveType = ForceMoveType::NoForceMove;
  PrevStateOption prevStateOption = PrevStateOption::None;
  bool isForceChangeBaseBlock = false;  // the block refuses forced arrivals and became a basic one
  BehaviourResultPtr beforeEnemyMonsterBR;
  BehaviourResultPtr beforeMonsterBR;
  AttackDiceNumberInfoPtr monsterDiceNumbers;
  bool isEnableMonsterLuck = false;
  bool canUseCardInMonsterAttack = false;
  PlayerCardDataList appendCardDatas;
  bool isBlessBlockCancel = false;
  bool isProcessMyBaseRewardAndSkill = false;
  StatusEffectResultPtr preMoveDoneSEResult;
  BehaviourResultPtr preEnemyBehaviourResult;
  BehaviourResultPtr behaviourResult;
  BehaviourResultPtr enemyBehaviourResult;
  BlockStuffInstallResultList blockStuffInstallResults;
  BlockStuffApplyResultList blockStuffApplyResults;
  BlockStuffRemoveResultList blockStuffRemoveResults;
  BaseEventDataPtr baseArriveEventData;
  BaseEventDataPtr baseLeaveEventData;
  BaseSkillApplyResponseEventPtr baseSkillResForceMoveDone;
};

/// The captures on a block and what the block did.
struct BlockEffectResponseEvent : EventProtocol {
  std::shared_ptr<struct PlayerBlockEffectSpecialArg_Attack> GetDirectAttackSpecialArg() const;

  PlayerBlockEffectSpecialArgPtr specialArg;
  bool gameEnd = false;
  uint32_t targetPlayerNumber = 0;
  bool didProcessedBlockEffect = false;
  ProcessBlockEffectPrisonPtr prisonProcessBeforeBlockEffect;
  ProcessBlockEffectCounterPrisonPtr prisonCounterProcess;
  BehaviourResultPtr behaviourResult;  // the healing or the trap
  BlockStuffApplyResultList blockStuffApplyResults;
  BlockStuffRemoveResultList blockStuffRemoveResults;
  TeleportResultPtr adminTeleportResult;
  int addHp = 0;
  int addAp = 0;
  int addCoin = 0;
  uint32_t itemID = 0;
  uint32_t magicID = 0;
  uint32_t rewardID = 0;
  PlayerCardDataPtr playerCardData;  // found in an item box
  CardUseDataWithBonusPtr bonusCardUseData;
  uint32_t skillSlotNumber = 0;
  PlayerCardDataList cardsToRemove;
  PlayerCardDataList cardsToAppend;
  uint32_t blessedPlayerNumber = 0;
  uint32_t capturePlayerNumber = 0;
  ForceMoveType forceMoveType = ForceMoveType::NoForceMove;
  PrevStateOption prevStateOption = PrevStateOption::None;
};

/// The penalty, cards and skills that follow an action.
struct ActionDoneResponseEvent : EventProtocol {
  BehaviourResultPtr myBehaviorDoneBR;
  BehaviourResultPtr enemyBehaviourDoneBR;
  BehaviourResultPtr myActionDoneBR;
  StatusEffectResultPtr enemySEResult;
  CardUseDataPtr contAttackCardUseData;
  CardUseDataPtr windShoesCardUseData;
  TurnSkipType turnSkipType = TurnSkipType::NoSkip;
  SkipPenaltyDataPtr penaltyData;
};

/// Everything that happened at the end of a turn.
struct TurnEndResponseEvent : EventProtocol {
  bool oneMorePlayerTurn = false;
  BehaviourResultPtr behaviourResult;  // always present
  BehaviourResultPtr enemyBehaviourResult;
  BehaviourResultPtr behaviourResultAfterSE;
  BehaviourResultPtr enemyBehaviourResultAfterSE;
  BehaviourResultPtr behaviourResultPost;
  BehaviourResultPtr enemyBehaviourResultPost;
  BlockStuffApplyResultList blockStuffApplyResultsTurnEnd;
  BlockStuffRemoveResultList blockStuffRemoveResultsTurnEnd;
  BlockStuffRemoveResultList blockStuffRemoveResultsSessionEnd;
  StatusEffectResultPtr statusEffectResultPreTurnEnd;
  StatusEffectResultPtr statusEffectResultAfterAttack;
  StatusEffectResultPtr statusEffectResultTurnEnd;
  StatusEffectResultPtr statusEffectResultSessionEnd;
  StatusEffectResultPtr statusEffectResultPostTurnEnd;
  CardOwnFuncApplyResultList cardOwnFuncApplyResultsPostTurnEnd;
  BaseSkillApplyResponseEventPtr baseSkillResponseEvent;
  BlockBaseProcessResultPtr blockBaseProcessResult;
  CardUseDataPtr playerFoxBombCardUseData;
  CardUseDataPtr playerPirateTollCardUseData;
  CardUseDataPtr playerDoubleDamageCardUseData;
  CardUseDataPtr enemyDoubleDamageCardUseData;
  CardUseDataPtr playerReturnDamageCardUseData;
  CardUseDataPtr enemyReturnDamageCardUseData;
};

/// Whether the match is over.
struct TurnFinishResponseEvent : EventProtocol {
  bool gameEnd = false;
  int turnSkipCount = 0;
  uint32_t deadPlayerNumber = 0;  // set when exactly one player is dead
};

/// What raising a skill changed.
struct LevelupEnhanceResponseEvent : EventProtocol {
  uint32_t skillSlotNumber = 0;
  LevelModifyResultPtr levelUpModifyResult;
};

/// The offer of a dealer.
struct DealerSellListResponseEvent : EventProtocol {
  struct DealerOffer {
    uint32_t cardID = 0;
    bool isActive = false;  // for sale, whatever its price
  };

  std::vector<DealerOffer> sellItemIDs;
  DealCardState dealCardState = DealCardState::CanDealCard;
};

/// The cards and coins that changed hands.
struct BuyCardFromShopCardResponseEvent : EventProtocol {
  PlayerCardDataList buyCardDatas;
  PlayerCardDataList sellCardDatas;
  CardUseDataWithBonusPtr bonusCardData;
  int addCoin = 0;
};

/// What a reward set granted.
struct PrizeRewardResponseEvent : EventProtocol {
  PrizeRewardElementPtr prizeRewardElement;  // none for a situation that grants nothing
};

/// The magic drawn.
struct SelectMagicIDResponseEvent : EventProtocol {
  uint32_t magicID = 0;
};

/// The winner.
struct GameResultResponseEvent : EventProtocol {
  uint32_t winPlayerNumber = 0;  // 0 when nobody lives
};

/// What a fort skill did. When none acted, the answer has no response record.
struct BaseSkillApplyResponseEvent : EventProtocol {
  static BaseSkillApplyResponseEventPtr Create(uint32_t applyPlayerNumber, uint32_t targetPlayerNumber,
                                               BaseSkillElement* element, const tables::BaseSkillPropTuple& propTuple,
                                               tables::FortCondition conditionType, BaseSkillJobArgPtr jobArg);

  tables::FortJob applyJob() const;
  uint32_t baseSkillOwnerNumber() const;

  uint32_t targetPlayerNumber = 0;
  BaseSkillElement* element = nullptr;
  tables::BaseSkillPropTuple baseSkillPropTuple;
  tables::FortCondition conditionType{};
  BaseSkillJobArgPtr jobArg;
};

/// The teleport of a card.
struct MoveBlockFromCardResponseEvent : EventProtocol {
  TeleportResultPtr teleportResult;  // none when the target is not on the board
  StatusEffectResultPtr seResultAfterTeleport;
};

/// The teleport of a skill.
struct MoveBlockFromSkillResponseEvent : EventProtocol {
  TeleportResultPtr teleportResult;  // none when the target is not on the board
};

/// The development move.
struct AdminMoveBlockResponseEvent : EventProtocol {
  std::shared_ptr<BlockEffectResponseEvent> blockEffectResponse;
  uint32_t changedBlockID = 0;
};

}  // namespace orvane::rules
