#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "rules/board/player_prison_info.h"
#include "rules/effects/status/status_effect_controller.h"
#include "rules/engine/turn_magic.h"
#include "rules/fwd.h"
#include "rules/player/account_own_data.h"
#include "rules/player/card_deck.h"
#include "rules/player/card_hand.h"
#include "rules/player/char_value.h"
#include "rules/player/player_base_skill.h"
#include "rules/player/player_block_stuff_controller.h"
#include "rules/player/player_status.h"
#include "rules/skills/player_skill.h"
#include "tables/match/base_info_table.h"
#include "tables/match/block_property_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/character_skin_table.h"
#include "tables/match/equipment_table.h"

namespace orvane::rules {

using tables::BlockType;
using AddMpTimingType = tables::CharacterInfoTable::AddMpTimingType;

/// One seat of a match as the rules see it: a hero with its stats, cards, skills, status effects and fort.
//
/// A "behaviour" is one moment of the game applied to the player. It runs the hero skills of that moment, applies
/// what they did to everyone and answers the record of it. The ones named after a step of the turn answer null when
/// nothing acted or the match is over.
class Player {
  /// Declared first because the parts below are constructed with it.
  IGameData& m_gameData;

 public:
  using Conditions = SkillConditionSrcList;

  /// Null, with nothing drawn or registered, when a row that the seat needs is missing.
  static std::unique_ptr<Player> CreatePlayer(uint32_t playerNumber, uint32_t teamNumber, uint32_t baseSkillID,
                                              const AccountOwnData& account, const tables::CharacterInfo& hero,
                                              const tables::CharacterSkin& skin,
                                              const TutorialInGameCharacterData* tutorialData, IGameData& gameData);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  IGameData& gameData() const { return m_gameData; }
  Player* GetEnemyPlayer() const;
  bool IsSamePlayer(const Player* player) const { return player && player->PlayerNumber == PlayerNumber; }
  bool IsTurnPlayer() const;
  /// In blocks, the shorter way round.
  int DistanceTo(const Player& other) const;
  bool IsPlayerBaseCampBlock(const BlockInfo& block) const;
  /// Whether this seat's hero and fort skills take the level values of the event modes.
  bool UsesEventSkillValues() const;
  /// The bonus of the first equipped piece for a skill (SKILL) or an object on blocks (STUFF), if any.
  std::optional<tables::EquipSkillData> FindEquipBonus(tables::EquipmentTable::EquipType type, uint32_t id) const;

  bool HasTurnMagic() const { return TurnMagic.has_value(); }
  void IncreaseMagicTurn();
  /// Clears the mark that it reads.
  bool IsIncreasedMagicTurn();

  // Stats. The changes answer by how much the visible value moved; `baseApply` adds the fort's bonus.
  bool IsAlive() const { return HP.Value() > 0; }
  bool isDamagedThisTurn() const { return inTurnStatus.damageValue > 0; }
  int AddHp(int amount, bool baseApply = false);
  int AddAp(int amount, bool baseApply = false);
  int AddMp(int amount);
  int AddCoin(int amount, bool baseApply = false);
  void CalculateAPWithStatusEffect();
  /// Answers the hero's full MP gain, even when the maximum cut it.
  int CheckAddMpByTiming(AddMpTimingType timing, const SkillResult* skillResult = nullptr);

  // The steps of a turn.
  BehaviourResultPtr BehaviourTurnInfo(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourEnemyTurnInfo(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourRollDice(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourBeforeMove(const Conditions& conditions = {});
  /// Puts the player on the block. Never null.
  BehaviourResultPtr BehaviourMoveTo(uint32_t destBlockNumber, const Conditions& conditions = {});
  BehaviourResultPtr BehaviourPreEnemyMoveDone(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourMoveDone(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourEnemyMoveDone(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourEnemyMoveToPrison(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourBehaviourDone(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourEnemyBehaviourDone(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourActionDone(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourTurnEnd(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourEnemyTurnEnd(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourTurnEndAfterSE(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourEnemyTurnEndAfterSE(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourTurnEndPost(const Conditions& conditions = {});
  BehaviourResultPtr BehaviourEnemyTurnEndPost(const Conditions& conditions = {});

  // Gains and losses. In edit mode no skill or status effect reacts to the heal.
  BehaviourResultPtr BehaviourHeal(int addHp, bool checkRevival = true, bool isEditMode = false);
  BehaviourResultPtr BehaviourChangeAP(int addAP);
  BehaviourResultPtr BehaviourTakeCoin(int addCoin);
  BehaviourResultPtr BehaviourLoseCoin(int loseCoin);

  // Damage without an attacker.
  BehaviourResultPtr BehaviourTakeCannotDefenseDamage(SkillProcessTiming timing, int damage, bool checkRevival = true);
  BehaviourResultPtr BehaviourTakeBlockDamage(int damage);
  BehaviourResultPtr BehaviourTakeBaseSkillDamage(int damage, bool checkRevival = true);
  BehaviourResultPtr BehaviourTakeMagicDamage(int damage) { return BehaviourTakeBaseSkillDamage(damage); }
  BehaviourResultPtr BehaviourTakeStatusEffectDamage(int damage);
  BehaviourResultPtr BehaviourBlockStuffDamage(Player* stuffOwner, const tables::BlockStuffData& stuff,
                                               const DamageData& damage);
  bool IsDamageBlocked(int hpBeforeDamage, const BehaviourResultPtr& damageResult) const;
  RevivalDataPtr CheckPlayerRevival();

  // Direct attacks and monster fights.
  int CalculateAttackDamage(const tables::ActionCardData* card, float attackRate) const;
  BehaviourResultPtr BehaviourAttackToPlayer(Player& defender, const tables::ActionCardData* card, float attackRate,
                                             int addAttackDamage, const Conditions& conditions = {},
                                             std::string_view effectPath = {});
  BehaviourResultPtr BehaviourBeforeAttackToMonster(AttackDiceNumberInfo& diceInfo);
  BehaviourResultPtr BehaviourBeforeEnemyAttackToMonster();
  BehaviourResultPtr BehaviourSuccessedAttackToMonster(const tables::CharacterInfo& monster);
  /// `mapDamage` is the map's own value for this monster, where it has one.
  BehaviourResultPtr BehaviourFailedAttackToMonster(const tables::CharacterInfo& monster, std::optional<int> mapDamage);
  BehaviourResultPtr BehaviourEnemyDamagedByMonster();

  // Prison.
  bool IsInPrison() const { return PrisonStatus.IsOn; }
  PrisonStatusType prisonStatusType() const;
  bool CanUseAutoCardFromSEorJail() const;
  void BehaviourMoveToPrison(uint32_t prisonBlockNumber) { BlockNumber = prisonBlockNumber; }
  void SetToPrison(bool isResetCount);
  void ExitToPrison();
  std::vector<int> GeneratePrisonExitNumbers(int diceCount);
  std::vector<int> GeneratePrisonExitNumbersTutorial(const tables::TutorialFlow& flow);
  /// Whether the player may move with this roll; a prisoner who may is released.
  bool CheckPrisonInRollDice(int diceNumber);
  AvoidPrisonDataPtr ProcessAvoidPrisonDataWithCard();
  EscapePrisonDataPtr ProcessEscapePrisonWithCard();

  // Cards. Those that answer one card answer null when the hand is full, after any draw.
  PlayerCardDataList FirstDrawCards(bool isFirstTurn, bool isTutorialGame);
  PlayerCardDataList DrawPlayerCards(int count);
  PlayerCardDataPtr DrawPlayerCard();
  PlayerCardDataPtr AddPlayerCard(uint32_t cardID);
  /// Answers those that found room.
  PlayerCardDataList AddPlayerCards(const std::vector<uint32_t>& cardIDs);
  PlayerCardDataPtr AddPlayerCardRandomByPredicate(const std::function<bool(const tables::ActionCardData&)>& test);
  PlayerCardDataList ShuffleAllCards(const PlayerCardData& shuffleCard);
  /// Lets a lucky card copy one of the special cards just gained.
  CardUseDataWithBonusPtr CheckAndAddBonusCard(const PlayerCardDataList& gainedCards);
  int GetDiceNumber(const tables::ActionCardData& diceCard);

  // Skill levels.
  bool HasSkillToLevelup() const { return playerSkill.GetSkillSlotNumberToLevelup() != 0; }
  LevelModifyResultPtr AddOrLevelUpSkillWithSkillSlotNumber(uint32_t slot);
  LevelMultipleModifyResultPtr LevelUpSkillsCatchSoul(int points);
  LevelMultipleModifyResultPtr LevelDownSkillsCatchSoul(int points);
  LevelMultipleModifyResultPtr LevelUpSkillsMastery();
  LevelModifyResultPtr LevelDownAllSkillsOnePoint();

  // The blockade of the player's fort. Starting one answers the blocks whose blessing it ended.
  std::vector<BlockInfo*> EnableBlockBase(int turns);
  BlockBaseProcessResultPtr DecreaseCountBlockBase();
  BlockBaseProcessResultPtr DisableBlockBase();

  /// `fortBonus` is the fort upgrade whose bonuses come on top of the prize, if any.
  PrizeRewardElementPtr PrizeRewardSet(uint32_t rewardID, uint32_t usedCardID, RewardSituation situation,
                                       const tables::BaseUpgrade* fortBonus);

  uint32_t PlayerNumber = 0;
  uint32_t TeamNumber = 0;
  AccountOwnData accountOwnData;
  const tables::CharacterInfo* characterInfo;
  const tables::CharacterUpgrade* characterUpgrade;
  const tables::CharacterSkin* skinData;
  const tables::BaseUpgrade* baseUpgrade;
  std::vector<tables::EquipStatusData> equips;
  std::optional<rules::TurnMagic> TurnMagic;

  uint32_t BasecampBlockId = 0;
  uint32_t BlockNumber = 0;
  uint32_t BlockNumberAtStartBehaviour = 0;
  uint32_t Level = 1;
  CharValue AP{CharValueType::AP, 0, 0};
  CharValue HP{CharValueType::HP, 0, 0};
  CharValue MP{CharValueType::MP, 0, 0};
  int APDirectAttack = 0;  // The strength of the latest direct attack.
  int Coin = 0;
  int MaxCoin = 0;

  PlayerActionCardDeck cardDeck{m_gameData, *this};
  PlayerActionCardHand cardHand{m_gameData, *this};
  PlayerSkill playerSkill{m_gameData, *this};
  PlayerStatusEffectController playerStatusEffectController{m_gameData, *this};
  PlayerBlockStuffController playerBlockStuffController{m_gameData, *this};
  PlayerBaseSkill playerBaseSkill{m_gameData, *this};

  bool IsFirstTurnPlayer = false;
  int skipCount = 0;
  bool isSkippedPrevTurn = false;
  StatusByPrison PrisonStatus;
  StatusByCount IgnoreTurnStatus;
  StatusByCount BlockBaseStatus;
  uint32_t prisonOnBehaviourCount = 0;
  uint32_t turnCountNoDamaged = 0;
  PlayerInTurnStatus inTurnStatus;
  PlayerInBehaviourStatus inBehaviourStatus;
  PlayerDeltaStatInSession deltaStatPlayerHalfTurn;
  PlayerDeltaStatInSession deltaStatThisSession;

 private:
  /// What follows the skills of a behaviour besides their numbers.
  struct Settlement {
    bool chargeCosts = true;
    bool checkRevival = true;
  };
  static constexpr Settlement kInFull{true, true};

  Player(IGameData& gameData, const AccountOwnData& account, const tables::CharacterInfo& hero,
         const tables::CharacterSkin& skin);

  /// Answers how many skill slots the hero starts with.
  int SetStartingStats(const TutorialInGameCharacterData* tutorialData);
  int StartAsWantedOpponent();
  int StartAsBoss();
  void ApplyStatChanges(const SkillResultPtr& skillResult);

  /// Makes what the skills did count. The steps of a turn also sum up the attack in it; without a skill result the
  /// early ones answer null.
  BehaviourResultPtr Settle(SkillResultPtr skillResult, const Settlement& how = kInFull);
  BehaviourResultPtr SettleStep(SkillResultPtr skillResult, const Settlement& how = kInFull);
  BehaviourResultPtr SettleLateStep(SkillResultPtr skillResult, const Settlement& how = kInFull);
  BehaviourResultPtr BehaviourActionDoneCommon(SkillTiming timing, const Conditions& conditions);
  BehaviourResultPtr BehaviourTurnEndCommon(TurnEndSkillResultType phase, const Conditions& conditions,
                                            const Settlement& how = kInFull);
  BehaviourResultPtr TakeDamage(SkillProcessTiming step, const DamageData& damage, bool checkRevival);

  void ProcessNurseKitCard(BehaviourResult& attack, Player& defender, int lostHP);
  void ProcessDwarfGunCard(BehaviourResult& attack, Player& defender, int lostHP);
  void ProcessReflectCard(BehaviourResult& attack, Player& defender);

  LevelModifyResultPtr AddSkill(uint32_t skillID);
  LevelModifyResultPtr LevelupSkill(uint32_t skillID);
  LevelModifyResultPtr LevelDownSkill(uint32_t skillID);
  LevelModifyResultPtr AddOrLevelupSlot(uint32_t slot);
  void LevelUpPlayerEvent(LevelModifyResult& result);

  PlayerPrisonInfo m_prisonInfo;
};

}  // namespace orvane::rules
