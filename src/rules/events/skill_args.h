/*
 * Records what a hero skill's job did, with one struct per kind of outcome on top of a base that
 * holds the skill's ID and its job. Most constructors fix the job themselves, so code holding a
 * base pointer can go by the job to choose the struct to cast to. Values arrive through the
 * constructors and are stored unchecked; result handles and lists are moved in, while raw pointers
 * are only borrowed. The cannon record works differently: it starts with just its skill ID and is
 * filled in field by field.
 */
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "rules/events/rule_enums.h"
#include "rules/fwd.h"
#include "tables/match/skill_data_table.h"

namespace orvane::rules {

/// What a hero skill did besides changing stats.
struct PlayerSkillJobArg {
  // Both values are required, so neither this struct nor those derived from it can be default
  // constructed. In these initialiser lists the name in brackets is the parameter, not the member
  // of the same name.
  PlayerSkillJobArg(uint32_t skillID, tables::SkillJob jobType) : skillID(skillID), jobType(jobType) {}
  // The derived records hold lists and result handles, so deleting one through a base pointer has
  // to reach the derived destructor. Having a virtual member also makes dynamic_cast possible.
  virtual ~PlayerSkillJobArg() = default;

  uint32_t skillID = 0;
  // The job does not always repeat the struct's name: PlayerSkillJobArg_AddPlayerCardOrDamage
  // stores AddPlayerCard.
  tables::SkillJob jobType{};
};

/// The base of the jobs that force one move.
struct PlayerSkillJobArg_PlayerMove : PlayerSkillJobArg {
  // The derived struct passes its own job through, because several jobs share this shape. The move
  // is taken by value and then moved, so a caller that gives up its handle causes no extra copy of
  // it.
  PlayerSkillJobArg_PlayerMove(uint32_t skillID, tables::SkillJob jobType, SkillMoveDataPtr skillMoveData)
      : PlayerSkillJobArg(skillID, jobType), skillMoveData(std::move(skillMoveData)) {}

  // A set pointer does not prove that there is a move: SkillMoveData::HasValidData also wants a
  // player and a destination block. The handle may be shared with a SkillResult's move list, in
  // which case a change made here shows there too.
  SkillMoveDataPtr skillMoveData;
};

/// The base of the jobs that force several moves.
struct PlayerSkillJobArg_PlayersMove : PlayerSkillJobArg {
  // Takes the whole list by value. An empty list stands for no forced move, so there is no null
  // case as there is with the single move above.
  PlayerSkillJobArg_PlayersMove(uint32_t skillID, tables::SkillJob jobType, SkillMoveDataList skillMoveDatas)
      : PlayerSkillJobArg(skillID, jobType), skillMoveDatas(std::move(skillMoveDatas)) {}

  SkillMoveDataList skillMoveDatas;
};

/// Action points given.
struct PlayerSkillJobArg_AddAPEx : PlayerSkillJobArg {
  // The points are stored as given, with no clamping and no change to the player. Building the
  // record grants nothing.
  PlayerSkillJobArg_AddAPEx(uint32_t skillID, Player* targetPlayer, int addAP)
      : PlayerSkillJobArg(skillID, tables::SkillJob::AddAPEx), targetPlayer(targetPlayer), addAP(addAP) {}

  // Borrowed, as are the Player pointers in the structs below: the record never deletes the
  // player, who must outlive it.
  Player* targetPlayer = nullptr;
  int addAP = 0;
};

/// A salvo of cannon shots; a chained salvo reads the one before.
struct PlayerSkillJobArg_CannonAttack : PlayerSkillJobArg {
  // Only the ID is known at this point. The rest of the salvo keeps the defaults below until it is
  // assigned, so a reader must not take a fresh record for a finished one.
  explicit PlayerSkillJobArg_CannonAttack(uint32_t skillID)
      : PlayerSkillJobArg(skillID, tables::SkillJob::CannonAttack) {}

  // Nothing in the struct ties this count to the size of the list below. Code that changes one has
  // to keep the other in step.
  int numAttackBlocks = 0;
  std::vector<uint32_t> blockNumsToAttack;
  int spentCoins = 0;
  // Stored on its own, not worked out from spentCoins, so both have to be assigned.
  int remainCoins = 0;
  // Stays 0 unless assigned. SkillMoveData likewise treats block number 0 as no block.
  uint32_t enemyHitBlockNum = 0;
  BlockStuffRemoveResultList blockStuffRemoveResults;
  // Null until assigned, like skillInfo below. Neither object is owned by the record.
  const tables::SkillPresetData* presetData = nullptr;
  SkillInfo* skillInfo = nullptr;
  // Optional so that "not set" differs from a tuple of zeros. Check that it holds a value before
  // reading it.
  std::optional<tables::SkillPropTuple> skillPropTuple;
  // Set apart from the tuple above, so a salvo can have its own properties without having any for
  // a chained one.
  std::optional<tables::SkillPropTuple> chainSkillPropTuple;
  int remainCannonCount = 0;
  // Both counters begin at 0 in each new record. A chained salvo does not inherit them by itself;
  // they have to be carried over from the salvo before.
  int currentCannonCount = 0;
};

/// What the owl left on the board.
struct PlayerSkillJobArg_AddDamageByOwl : PlayerSkillJobArg {
  // The install results are moved in, so the caller's list should not be read after it has been
  // handed over with std::move.
  PlayerSkillJobArg_AddDamageByOwl(uint32_t skillID, BlockStuffInstallResultList bsInstallResult)
      : PlayerSkillJobArg(skillID, tables::SkillJob::AddDamageByOwl), bsInstallResult(std::move(bsInstallResult)) {}

  BlockStuffInstallResultList bsInstallResult;
};

/// The pills that went off in the target's hand.
struct PlayerSkillJobArg_AddDamageByPillCard : PlayerSkillJobArg {
  // Arguments follow the order of the members: whose hand, which cards, then the preset. The job
  // is not a parameter, since this shape serves one job only.
  PlayerSkillJobArg_AddDamageByPillCard(uint32_t skillID, uint32_t targetPlayerNumber,
                                        PlayerCardDataList removeCardList, const tables::SkillPresetData* presetData)
      : PlayerSkillJobArg(skillID, tables::SkillJob::AddDamageByPillCard),
        targetPlayerNumber(targetPlayerNumber),
        removeCardList(std::move(removeCardList)),
        presetData(presetData) {}

  uint32_t targetPlayerNumber = 0;
  // This list belongs to the record, so its length does not follow later changes to the hand.
  PlayerCardDataList removeCardList;
  // A borrowed table row, kept as a pointer to const so that the record cannot alter it.
  const tables::SkillPresetData* presetData = nullptr;
};

/// The card spent for more damage.
struct PlayerSkillJobArg_AddDamageByOneRightCard : PlayerSkillJobArg {
  // The number stored here is the caster's, whereas the pill record above stores the target's.
  // Code that handles both must not read the two numbers as the same role.
  PlayerSkillJobArg_AddDamageByOneRightCard(uint32_t skillID, uint32_t casterPlayerNumber,
                                            PlayerCardDataPtr removeCardData)
      : PlayerSkillJobArg(skillID, tables::SkillJob::AddDamageByOneRightCard),
        casterPlayerNumber(casterPlayerNumber),
        removeCardData(std::move(removeCardData)) {}

  uint32_t casterPlayerNumber = 0;
  // A single handle, not a list. The constructor does not check it, so null stays null.
  PlayerCardDataPtr removeCardData;
};

/// The card gained from a trap.
struct PlayerSkillJobArg_BreezeTrapCounter : PlayerSkillJobArg {
  // The timing has no default in the struct because this constructor, the only one written here,
  // sets it every time.
  PlayerSkillJobArg_BreezeTrapCounter(uint32_t skillID, SkillProcessTiming processTiming, int numCardsBeforeApply,
                                      PlayerCardDataPtr addedCardData)
      : PlayerSkillJobArg(skillID, tables::SkillJob::BreezeTrapCounter),
        processTiming(processTiming),
        numCardsBeforeApply(numCardsBeforeApply),
        addedCardData(std::move(addedCardData)) {}

  SkillProcessTiming processTiming;
  // Supplied by the caller and not derived from the added card. It has to be counted before the
  // card goes in, since the record has no hand to count later.
  int numCardsBeforeApply = 0;
  PlayerCardDataPtr addedCardData;
};

/// Status effects laid.
struct PlayerSkillJobArg_AddStatusEffectEx : PlayerSkillJobArg {
  // The job is a parameter, so records of this struct may carry different jobs. Check jobType
  // rather than assume a job from the struct.
  PlayerSkillJobArg_AddStatusEffectEx(uint32_t skillID, tables::SkillJob jobType, uint32_t casterPlayerNumber,
                                      StatusEffectResultPtr statusEffectResult)
      : PlayerSkillJobArg(skillID, jobType),
        casterPlayerNumber(casterPlayerNumber),
        statusEffectResult(std::move(statusEffectResult)) {}

  uint32_t casterPlayerNumber = 0;
  // Holds the effects themselves; the number above names only the caster, so the record has no
  // separate field for who was affected.
  StatusEffectResultPtr statusEffectResult;
};

/// One debuff turned into action points.
struct PlayerSkillJobArg_RemoveOneDebuffAndAddAP : PlayerSkillJobArg {
  // The removal and the points travel together in one record, so a reader gets both halves of the
  // exchange at once. The constructor does not make one depend on the other.
  PlayerSkillJobArg_RemoveOneDebuffAndAddAP(uint32_t skillID, Player* targetPlayer,
                                            StatusEffectResultPtr statusEffectResult, int addAP)
      : PlayerSkillJobArg(skillID, tables::SkillJob::RemoveOneDebuffAndAddAP),
        targetPlayer(targetPlayer),
        statusEffectResult(std::move(statusEffectResult)),
        addAP(addAP) {}

  Player* targetPlayer = nullptr;
  StatusEffectResultPtr statusEffectResult;
  // Already a final amount as far as this record goes: there is no count of debuffs here to
  // multiply it by.
  int addAP = 0;
};

/// Every debuff lifted.
struct PlayerSkillJobArg_RemoveAllDebuff : PlayerSkillJobArg {
  // No points here, which is what sets it apart from the record that follows. Code that also wants
  // action points has to look for the other job.
  PlayerSkillJobArg_RemoveAllDebuff(uint32_t skillID, Player* targetPlayer, StatusEffectResultPtr statusEffectResult)
      : PlayerSkillJobArg(skillID, tables::SkillJob::RemoveAllDebuff),
        targetPlayer(targetPlayer),
        statusEffectResult(std::move(statusEffectResult)) {}

  Player* targetPlayer = nullptr;
  StatusEffectResultPtr statusEffectResult;
};

/// Every debuff turned into action points.
struct PlayerSkillJobArg_RemoveAllDebuffAndAddAP : PlayerSkillJobArg {
  // Has the same fields as the one-debuff record but is not related to it by inheritance. Casting
  // one to the other is wrong even though the members line up, so check the job first.
  PlayerSkillJobArg_RemoveAllDebuffAndAddAP(uint32_t skillID, Player* targetPlayer,
                                            StatusEffectResultPtr statusEffectResult, int addAP)
      : PlayerSkillJobArg(skillID, tables::SkillJob::RemoveAllDebuffAndAddAP),
        targetPlayer(targetPlayer),
        statusEffectResult(std::move(statusEffectResult)),
        addAP(addAP) {}

  Player* targetPlayer = nullptr;
  StatusEffectResultPtr statusEffectResult;
  // One total for the whole removal, not an amount per debuff.
  int addAP = 0;
};

/// The target thrown onto the attacker's fort.
struct PlayerSkillJobArg_MoveBlockToAttackerBaseCamp : PlayerSkillJobArg_PlayerMove {
  // The move goes down to the base and only the preset stays here. The fort has no field of its
  // own: where the target lands is the destination inside the move.
  PlayerSkillJobArg_MoveBlockToAttackerBaseCamp(uint32_t skillID, const tables::SkillPresetData* presetData,
                                                SkillMoveDataPtr skillMoveData)
      : PlayerSkillJobArg_PlayerMove(skillID, tables::SkillJob::MoveBlockToAttackerBasecamp, std::move(skillMoveData)),
        presetData(presetData) {}

  const tables::SkillPresetData* presetData = nullptr;
};

/// Coins stolen.
struct PlayerSkillJobArg_StealCoin : PlayerSkillJobArg {
  // Three numbers in a row are easy to swap without a compile error. The order is stealer, victim,
  // amount: after the skill ID, 1, 2, 300 means that player 1 took 300 coins from player 2.
  PlayerSkillJobArg_StealCoin(uint32_t skillID, uint32_t stealerPlayerNumber, uint32_t victimPlayerNumber,
                              int stealCoinValue)
      : PlayerSkillJobArg(skillID, tables::SkillJob::StealCoin),
        stealerPlayerNumber(stealerPlayerNumber),
        victimPlayerNumber(victimPlayerNumber),
        stealCoinValue(stealCoinValue) {}

  uint32_t stealerPlayerNumber = 0;
  uint32_t victimPlayerNumber = 0;
  // One amount serves both sides, unlike the CheckTarget record, which keeps the loss and the gain
  // apart.
  int stealCoinValue = 0;
};

/// An attack that carries the attacker forward.
struct PlayerSkillJobArg_CombineBaseAttackWithMoveFront : PlayerSkillJobArg_PlayerMove {
  // The base is built first and takes over the move; the number is set after that. Since they do
  // not depend on each other, the order has no effect on the result.
  PlayerSkillJobArg_CombineBaseAttackWithMoveFront(uint32_t skillID, uint32_t attackTargetPlayerNumber,
                                                   SkillMoveDataPtr skillMoveData)
      : PlayerSkillJobArg_PlayerMove(skillID, tables::SkillJob::CombineBaseAttackWithMoveFront,
                                     std::move(skillMoveData)),
        attackTargetPlayerNumber(attackTargetPlayerNumber) {}

  // Needed beside the move because the move names the player who is carried, and here that is the
  // attacker rather than the one being hit.
  uint32_t attackTargetPlayerNumber = 0;
};

/// One card given.
struct PlayerSkillJobArg_GiveCardOne : PlayerSkillJobArg {
  // The job comes from the caller, as different jobs can give a single card. The process type is
  // likewise passed in rather than looked up from the skill ID.
  PlayerSkillJobArg_GiveCardOne(uint32_t skillID, tables::SkillJob jobType, uint32_t targetPlayerNumber,
                                int numCardsBeforeApply, PlayerCardDataPtr addPlayerCard,
                                tables::SkillDataTable::ApplyProcessType skillApplyProcessType)
      : PlayerSkillJobArg(skillID, jobType),
        targetPlayerNumber(targetPlayerNumber),
        numCardsBeforeApply(numCardsBeforeApply),
        addPlayerCard(std::move(addPlayerCard)),
        skillApplyProcessType(skillApplyProcessType) {}

  uint32_t targetPlayerNumber = 0;
  // Must be taken before the card is added, as nothing here can recover it afterwards.
  int numCardsBeforeApply = 0;
  PlayerCardDataPtr addPlayerCard;
  tables::SkillDataTable::ApplyProcessType skillApplyProcessType{};
};

/// Several cards given.
struct PlayerSkillJobArg_GiveCardGroup : PlayerSkillJobArg {
  // Unlike the single-card record, this one fixes its job and takes no process type.
  PlayerSkillJobArg_GiveCardGroup(uint32_t skillID, uint32_t targetPlayerNumber, int numCardsBeforeApply,
                                  PlayerCardDataList addPlayerCards)
      : PlayerSkillJobArg(skillID, tables::SkillJob::GiveCardGroup),
        targetPlayerNumber(targetPlayerNumber),
        numCardsBeforeApply(numCardsBeforeApply),
        addPlayerCards(std::move(addPlayerCards)) {}

  uint32_t targetPlayerNumber = 0;
  // One count for the whole group, from before the first card went in, not a count for each card.
  int numCardsBeforeApply = 0;
  PlayerCardDataList addPlayerCards;
};

/// Copies of the enemy's cards.
struct PlayerSkillJobArg_CopyEnemyRandomCards : PlayerSkillJobArg {
  // Carries no earlier hand size, so a reader that needs one, as with the two records above, must
  // get it elsewhere.
  PlayerSkillJobArg_CopyEnemyRandomCards(uint32_t skillID, uint32_t targetPlayerNumber,
                                         PlayerCardDataList addPlayerCards)
      : PlayerSkillJobArg(skillID, tables::SkillJob::CopyEnemyRandomCards),
        targetPlayerNumber(targetPlayerNumber),
        addPlayerCards(std::move(addPlayerCards)) {}

  uint32_t targetPlayerNumber = 0;
  PlayerCardDataList addPlayerCards;
};

/// A card given, or damage in its place.
struct PlayerSkillJobArg_AddPlayerCardOrDamage : PlayerSkillJobArg {
  // Says which of the two outcomes took place. The job cannot tell, because it is AddPlayerCard in
  // both cases.
  enum class ProcessType { AddCard, Damage };

  // Does not check that the card fits the process type. Go by processType first, and test the card
  // pointer before using it.
  PlayerSkillJobArg_AddPlayerCardOrDamage(uint32_t skillID, ProcessType processType,
                                          PlayerCardDataPtr addPlayerCardData)
      : PlayerSkillJobArg(skillID, tables::SkillJob::AddPlayerCard),
        processType(processType),
        addPlayerCardData(std::move(addPlayerCardData)) {}

  ProcessType processType;
  PlayerCardDataPtr addPlayerCardData;
};

/// A fort blockaded.
struct PlayerSkillJobArg_BlockBase : PlayerSkillJobArg {
  // The vector is moved in, but the blocks it points to are not owned and have to outlive the
  // record.
  PlayerSkillJobArg_BlockBase(uint32_t skillID, Player* targetPlayer, std::vector<BlockInfo*> unblessedBlocks,
                              int addAP)
      : PlayerSkillJobArg(skillID, tables::SkillJob::BlockBase),
        targetPlayer(targetPlayer),
        unblessedBlocks(std::move(unblessedBlocks)),
        addAP(addAP) {}

  Player* targetPlayer = nullptr;
  std::vector<BlockInfo*> unblessedBlocks;
  // Signed and stored as given; no points are paid out here.
  int addAP = 0;
};

/// Skill levels taken from the target.
struct PlayerSkillJobArg_CaptureSoul : PlayerSkillJobArg {
  // Two parameters share one type: the caster's rise comes before the target's fall. Swapping them
  // would compile and report the levels the wrong way round.
  PlayerSkillJobArg_CaptureSoul(uint32_t skillID, Player* targetPlayer, BlockStuffRemoveResultList bsRemoveResults,
                                LevelMultipleModifyResultPtr casterLevelUpRes,
                                LevelMultipleModifyResultPtr targetLevelDownRes,
                                const tables::SkillPresetData* skillPresetData)
      : PlayerSkillJobArg(skillID, tables::SkillJob::CaptureSoul),
        targetPlayer(targetPlayer),
        bsRemoveResults(std::move(bsRemoveResults)),
        casterLevelUpRes(std::move(casterLevelUpRes)),
        targetLevelDownRes(std::move(targetLevelDownRes)),
        skillPresetData(skillPresetData) {}

  Player* targetPlayer = nullptr;
  BlockStuffRemoveResultList bsRemoveResults;
  // Points are held per skill slot and read with GetSkillLevelModifyPoints. Gain and loss are
  // separate results, so neither has to mirror the other.
  LevelMultipleModifyResultPtr casterLevelUpRes;
  LevelMultipleModifyResultPtr targetLevelDownRes;
  const tables::SkillPresetData* skillPresetData = nullptr;
};

/// A marked target arrested and fined.
struct PlayerSkillJobArg_CheckTarget : PlayerSkillJobArg_PlayerMove {
  // Five facts stay here and the move goes to the base. The two coin amounts are neighbours of the
  // same type: what the enemy lost comes first, then what the caster took.
  PlayerSkillJobArg_CheckTarget(uint32_t skillID, uint32_t targetPlayerNumber, StatusEffectResultPtr seResult,
                                int enemyStolenCoins, int casterTakeCoins, SkillMoveDataPtr skillMoveData,
                                const tables::SkillPresetData* presetData)
      : PlayerSkillJobArg_PlayerMove(skillID, tables::SkillJob::CheckTarget, std::move(skillMoveData)),
        targetPlayerNumber(targetPlayerNumber),
        seResult(std::move(seResult)),
        enemyStolenCoins(enemyStolenCoins),
        casterTakeCoins(casterTakeCoins),
        presetData(presetData) {}

  uint32_t targetPlayerNumber = 0;
  StatusEffectResultPtr seResult;
  int enemyStolenCoins = 0;
  // Kept apart from the loss above, so the sums may differ: 500 lost and 300 taken can be recorded
  // as they are.
  int casterTakeCoins = 0;
  const tables::SkillPresetData* presetData = nullptr;
};

/// A reward that a later request grants.
struct PlayerSkillJobArg_LevelUpAndAddAP : PlayerSkillJobArg {
  // Keeps only the reward's ID, with no levels or points. A reader who wants the amounts has to
  // look the reward up.
  PlayerSkillJobArg_LevelUpAndAddAP(uint32_t skillID, Player* targetPlayer, uint32_t rewardID)
      : PlayerSkillJobArg(skillID, tables::SkillJob::LevelUpAndAddAP), targetPlayer(targetPlayer), rewardID(rewardID) {}

  Player* targetPlayer = nullptr;
  uint32_t rewardID = 0;
};

/// The target thrown behind the attacker.
struct PlayerSkillJobArg_MoveBlockToAttackerBackward : PlayerSkillJobArg_PlayerMove {
  // Same fields as the record for the throw onto the fort. What differs is the job, and with it
  // the meaning of the move's destination.
  PlayerSkillJobArg_MoveBlockToAttackerBackward(uint32_t skillID, const tables::SkillPresetData* presetData,
                                                SkillMoveDataPtr skillMoveData)
      : PlayerSkillJobArg_PlayerMove(skillID, tables::SkillJob::MoveBlockToAttackerBackward, std::move(skillMoveData)),
        presetData(presetData) {}

  const tables::SkillPresetData* presetData = nullptr;
};

/// The nests whose monsters grew.
struct PlayerSkillJobArg_RangerGrownMonster : PlayerSkillJobArg {
  // Holds block numbers, whereas the blockade record holds BlockInfo pointers. The numbers stay
  // usable without keeping any block alive.
  PlayerSkillJobArg_RangerGrownMonster(uint32_t skillID, std::vector<uint32_t> changedBlocks)
      : PlayerSkillJobArg(skillID, tables::SkillJob::RangerGrownMonster), changedBlocks(std::move(changedBlocks)) {}

  std::vector<uint32_t> changedBlocks;
};

/// A nearby monster set on the target.
struct PlayerSkillJobArg_RangerAroundMonster : PlayerSkillJobArg {
  // The target is given by number but the block by pointer, so only the block has to outlive the
  // record.
  PlayerSkillJobArg_RangerAroundMonster(uint32_t skillID, uint32_t targetPlayerNumber, BlockInfo* targetBlockInfo,
                                        StatusEffectResultPtr statusEffectResult,
                                        const tables::SkillPresetData* presetData)
      : PlayerSkillJobArg(skillID, tables::SkillJob::RangerAroundMonster),
        targetPlayerNumber(targetPlayerNumber),
        targetBlockInfo(targetBlockInfo),
        statusEffectResult(std::move(statusEffectResult)),
        presetData(presetData) {}

  uint32_t targetPlayerNumber = 0;
  BlockInfo* targetBlockInfo = nullptr;
  StatusEffectResultPtr statusEffectResult;
  const tables::SkillPresetData* presetData = nullptr;
};

/// A rain of arrows.
struct PlayerSkillJobArg_RangerArrowRain : PlayerSkillJobArg {
  // The status effects are the only outcome stored besides the target; there is no field here for
  // damage.
  PlayerSkillJobArg_RangerArrowRain(uint32_t skillID, Player* targetPlayer, StatusEffectResultPtr statusEffectResult)
      : PlayerSkillJobArg(skillID, tables::SkillJob::RangerArrowRain),
        targetPlayer(targetPlayer),
        statusEffectResult(std::move(statusEffectResult)) {}

  Player* targetPlayer = nullptr;
  StatusEffectResultPtr statusEffectResult;
};

/// Magic points gained.
struct PlayerSkillJobArg_PrimaryAddMP : PlayerSkillJobArg {
  // No player is stored, so the reader must know from the context whose points these are.
  PlayerSkillJobArg_PrimaryAddMP(uint32_t skillID, int addMPValue)
      : PlayerSkillJobArg(skillID, tables::SkillJob::PrimaryAddMP), addMPValue(addMPValue) {}

  int addMPValue = 0;
};

/// Magic and action points gained.
struct PlayerSkillJobArg_PrimaryFastCharge : PlayerSkillJobArg {
  // Magic points come before action points, and both are plain ints. After the skill ID, 2, 1
  // means 2 magic points and 1 action point.
  PlayerSkillJobArg_PrimaryFastCharge(uint32_t skillID, int addMPValue, int addAPValue)
      : PlayerSkillJobArg(skillID, tables::SkillJob::PrimaryFastCharge),
        addMPValue(addMPValue),
        addAPValue(addAPValue) {}

  int addMPValue = 0;
  int addAPValue = 0;
};

/// What the second shot left on the board.
struct PlayerSkillJobArg_GunnerDoubleShot : PlayerSkillJobArg {
  // Same shape as the owl's record, told apart by the job.
  PlayerSkillJobArg_GunnerDoubleShot(uint32_t skillID, BlockStuffInstallResultList bsInstallResult)
      : PlayerSkillJobArg(skillID, tables::SkillJob::GunnerDoubleShot), bsInstallResult(std::move(bsInstallResult)) {}

  BlockStuffInstallResultList bsInstallResult;
};

/// A suit attack, after which the engineer may choose a block to jump to.
struct PlayerSkillJobArg_EngineerSuitEnhanceAttack : PlayerSkillJobArg_PlayersMove {
  // The moves are the last parameter but go to the base, which is built first. The lists are taken
  // by value, so each can be handed over without a copy.
  PlayerSkillJobArg_EngineerSuitEnhanceAttack(uint32_t skillID, Player* targetPlayer, PlayerCardDataList removedCards,
                                              const tables::SkillPresetData* presetData,
                                              std::vector<uint32_t> tpAvailableBlocks, SkillMoveDataList skillMoveDatas)
      : PlayerSkillJobArg_PlayersMove(skillID, tables::SkillJob::EngineerSuitEnhanceAttack, std::move(skillMoveDatas)),
        targetPlayer(targetPlayer),
        removedCards(std::move(removedCards)),
        presetData(presetData),
        tpAvailableBlocks(std::move(tpAvailableBlocks)) {}

  Player* targetPlayer = nullptr;
  PlayerCardDataList removedCards;
  const tables::SkillPresetData* presetData = nullptr;
  // The choice offered, not the choice made. An empty list leaves no block to jump to, while the
  // moves in the base are separate from it.
  std::vector<uint32_t> tpAvailableBlocks;
};

/// A prisoner's will to be free.
struct PlayerSkillJobArg_PrisonerFreedomWill : PlayerSkillJobArg {
  // Matches the debuff records field for field, yet is a type of its own; the job decides which
  // cast is right.
  PlayerSkillJobArg_PrisonerFreedomWill(uint32_t skillID, Player* targetPlayer,
                                        StatusEffectResultPtr statusEffectResult, int addAP)
      : PlayerSkillJobArg(skillID, tables::SkillJob::PrisonerFreedomWill),
        targetPlayer(targetPlayer),
        statusEffectResult(std::move(statusEffectResult)),
        addAP(addAP) {}

  Player* targetPlayer = nullptr;
  StatusEffectResultPtr statusEffectResult;
  int addAP = 0;
};

}  // namespace orvane::rules
