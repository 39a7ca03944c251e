/*
 * Describes the skills as four sheets that loading ties together. A SkillData row points to its
 * SkillProp rows, one for each timing at which it does something, and to the SkillCondition rows
 * that decide whether it may. A SkillProp row points to the presets for its looks and holds its
 * numbers for each level, once for the normal modes and once for the wanted set. The text and
 * `ref` columns are raw input; the plain members below them are the parsed or resolved form,
 * filled by Initialize and InitializePost and empty or at their initial values until then.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers.h"
#include "tables/format/loadable_table.h"
#include "tables/match/game_balance_table.h"

namespace orvane::tables {

struct EquipSkillData;
// The rows use enums nested in SkillDataTable, while the table names the rows in its own members.
// So the names come first, then the class, then the full definitions.
struct SkillCondition;
struct SkillData;
struct SkillPresetData;
struct SkillProp;

/// The heroes' skills: what each does at which moment, and under which conditions.
class SkillDataTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(SkillType, int32_t, VampireBloodSuck, VampireBatContact, VampireBloodCurse, PaladinPowerOfGod,
                     PaladinBlessOfGod, PaladinPunishOfGod, DwarfInstallBomb, DwarfBigBomb, DwarfShotGun,
                     FirewizardEmber, FirewizardExplosion, FirewizardFirewall, ElfinWhirlwind, ElfinBreeze, ElfinStorm,
                     ArcherMonsterEnhance, ArcherVineArrow, ArcherArrowRain, IcemageFrostRoad, IcemageFrostbite,
                     IcemageIceJail, NurseSideEffect, NurseAnesthetic, NurseOverdose, SwordmanCatch, SwordmanGuard,
                     SwordmanTakeIt, MechanicEnergyShield, MechanicFastCharge, MechanicEnergyExplosion,
                     CardmagicianSpecialCard, CardmagicianWildCard, CardmagicianCardMagicShow, VoodooPoison,
                     VoodooSkull, VoodooAllAttack, WitchSoulSeparation, WitchOwlGift, WitchSoulHarvest, FoxHeat,
                     FoxEMPTrap, FoxOverHeat, EngineerEnergyCube, EngineerCubeEnhance, EngineerSuitEnhance, PirateDuty,
                     PirateFireOrder, PirateAddCannon, PoliceCheck, PolicePromotion, PoliceArrest, PrisonerOverthrow,
                     PrisonerFreeWill, PrisonerAnarchy, NinjaShuriken, NinjaHide, NinjaFlash, HunterBoomerang,
                     HunterHuntingSkill, HunterChaseHunt);
  // OnAttackBlockStuff, OnApplySkill and OnApplyStatusEffect also require a matching
  // applyTimingAssist. A new timing that concerns one particular object has to be added to
  // CheckApplyTimingAssistValue as well, or any object will satisfy it.
  ORVANE_NESTED_ENUM(ApplyTimingType, int32_t, BuffCheck, OnTurnStart, OnTurnStart2, OnEnemyTurnStart, OnRollDice,
                     OnMoveBegin, OnMoveTo, OnPreEnemyMoveDone, OnMoveDone, OnMoveDoneAttackDebuf,
                     OnMoveDoneAttackSuccess, OnMoveDoneAttackRemoveBS, OnEnemyMoveDone, OnBasicAttackPlus,
                     OnBasicAttackDebuf, OnBasicAttackDebufSecond, OnBasicAttackInstallBS, OnBasicAttackSuccess,
                     OnBasicAttackRemoveBS, OnAdditionalAttack, OnAdditionalAttackSuccess, OnBlockDamage,
                     OnBaseSkillDamage, OnStatusEffectDamage, OnAttackBlockStuff, OnHeal, OnReverseHeal, OnDamage,
                     OnBeforeDamageByMonster, OnDamageByMonster, OnSkillLevelUp, OnBehaviourDone, OnEnemyBehaviourDone,
                     OnActionDone, OnTurnEnd, OnTurnEnd_AttackDebuf, OnTurnEnd_AdditionalAttack, OnEnemyTurnEnd,
                     OnEnemyTurnEnd_AttackDebuf, OnEnemyTurnEnd_AdditionalAttack, OnTurnEndAfterSE,
                     OnTurnEndAfterSE_AttackDebuf, OnTurnEndAfterSE_AdditionalAttack, OnEnemyTurnEndAfterSE,
                     OnEnemyTurnEndAfterSE_AttackDebuf, OnEnemyTurnEndAfterSE_AdditionalAttack, OnTurnEndPost,
                     OnTurnEndPost_AttackDebuf, OnTurnEndPost_AdditionalAttack, OnEnemyTurnEndPost,
                     OnEnemyTurnEndPost_AttackDebuf, OnEnemyTurnEndPost_AdditionalAttack, OnApplySkill,
                     OnApplyStatusEffect, OnSuccessMonsterHunt, OnReceiveSpecialCard, OnEnemyUseSpecialCard,
                     OnEnemyMoveToPrison, OnEnemyMoveToPrison2, OnCatch, OnPrisonIn, OnPrisonOut,
                     OnOtherSkillJobProcess, OnMonsterBlock, OnEnemyMonsterBlock, OnEnemyMonsterDamage,
                     OnSkillFailedWithProbability);
  // IsNormalCalculationJob names AddAP, AddDamage and ReturnDamage one by one, so a new job counts
  // as not normal until it is added there.
  ORVANE_NESTED_ENUM(JobType, int32_t, AddHP, AddAP, AddAPEx, AddMP, CombineOtherSkill, AbsorbHP, CombineHeal,
                     AvoidAttack, CombineBaseAttackWithBlockStuff, CannonAttack, AddDamage, AddDamageByOwl,
                     AddDamageByPillCard, AddDamageByOneRightCard, AddDamageByHunt, ReturnDamage, BreezeTrapCounter,
                     AddStatusEffect, AddStatusEffectEx, AddStatusEffectWithBlockStuffStack, RemoveOneDebuffAndAddAP,
                     RemoveAllDebuff, RemoveAllDebuffAndAddAP, MoveBlockToAttackerBasecamp, AppendBSToPlayer,
                     InstallBSToTarget, InstallBSToTargetFrontRange, InstallBSToTargetAroundRange,
                     InstallBSToTargetAroundStep, InstallBSToTargetNumberLimit, InstallBSToTargetReplace,
                     InstallBSToCaster, InstallBSToCasterNumberLimit, InstallBSToCasterNumberLimitInLine,
                     InstallBSAtMoving, RemoveCasterBlockStuff, RemoveEnemyBlockStuffs, StealCoin, DecreaseAttack,
                     DecreaseAttackOrBlock, CombineBaseAttack, CombineBaseAttackWithMoveFront, StopUseMagicCard,
                     AddDamageWithPrison, AddDamageWithLevelUp, StatusEffectCancelWithAddAP, GiveCardOne, GiveCardOneID,
                     GiveCardGroup, CopyEnemyRandomCards, AddCannon, AddPlayerCard, BlockBase, CaptureSoul,
                     BoomerangAttack, SuccessHunt, CheckTarget, LevelUpAndAddAP, MoveBlockToAttackerBackward,
                     RangerGrownMonster, RangerAroundMonster, RangerFleeMonster, RangerArrowRain, PrimaryAddMP,
                     PrimaryFastCharge, OwlGiveCard, GunnerDoubleShot, FoxAddStatusEffectHeat,
                     FoxAddStatusEffectOverHeat, FoxOverHeatInstallEMP, EngineerCubeEnhanceTeleport,
                     EngineerSuitEnhanceAttack, PrisonerFreedomWill);
  ORVANE_NESTED_ENUM(ReplaceTimingType, int32_t, None, Always, AtApply);
  ORVANE_NESTED_ENUM(ApplyPlayersType, int32_t, None, Me, Enemy, Assigned, All);
  ORVANE_NESTED_ENUM(ApplyProcessType, int32_t, None, Apply, SelfHit, Attack, AttackNoStiff, AttackNoMotion,
                     AttackNoMotionNoHit, CounterAttack, Heal, CastDebuf, InstallBlockStuff, RemoveBlockStuff,
                     RemoveBlockStuffApply, NoHit, Activate, Deactivate, BasicAttack, CounterCastDebuf);
  ORVANE_NESTED_ENUM(SpecialFunctionType, int32_t, None, ModifyBuffInLevelUp, ModifyDebuffInLevelUp,
                     ModifyBlockStuffInLevelUp, ModifyBuffAndBSInLevelUp, ActivateBuffOnUseSkill);
  ORVANE_NESTED_ENUM(AddStatusEffectTiming, int32_t, None, BeforeMotion, AfterMotion, OnUseSkill, OnHit);
  // Three columns share this enum: changeResType and entity of a property, and requiredResType of
  // a condition. A change here therefore touches costs, sums and tests alike.
  ORVANE_NESTED_ENUM(EntityType, int32_t, None, HP, AP, MP, APMPMultiply, APDirectAttack, TargetCoin, CasterAP, Damage,
                     PreAttackDamage, PreHitDamage, SkillDamage, CasterAllCardNumber, CasterDiceCardNumber,
                     CasterMagicCardNumber, CasterMagicCardNumberNoZero, TargetMagicCardNumber, DiceCardNumber,
                     CasterSpecificCardNumber, TargetSpecificCardNumber, CasterGroupCardNumber, TargetGroupCardNumber,
                     CasterBlockStuffNumber, CasterTurnCountNoDamaged);
  using CalcUnitType = core::CalcUnitType;
  using DecimalPointType = core::DecimalPointType;
  using MinMaxValueType = core::MinMaxValueType;

  ORVANE_NESTED_ENUM(DebuffConditionType, int32_t, None, MustNoHaveDebuff, MustHaveDebuff);
  ORVANE_NESTED_ENUM(RequiredTargetPrisonType, int32_t, None, NotInPrison, InPrison);
  ORVANE_NESTED_ENUM(MoveConditionType, int32_t, None, MustMove, MustNotMove);
  ORVANE_NESTED_ENUM(RequiredBlockStuffType, int32_t, None, TargetInCasterBlockStuff, CasterInCasterBlockStuff,
                     CasterBlockStuffInstalled, CasterBlockStuffNoInstalled);
  ORVANE_NESTED_ENUM(EtcConditionType, int32_t, None, BlockEnemyBase, NotBlockEnemyBase, AnyPlayerTeleported);
  ORVANE_NESTED_ENUM(ApplyRangeSource, int32_t, None, TargetPlayer, CasterPlayer, EnemyPlayer);
  ORVANE_NESTED_ENUM(ApplyRangeType, int32_t, None, AroundCasterTotal, AroundCasterRange, AroundCasterBaseRange,
                     AroundEnemyBaseRange, ForwardCaster, BackwardCaster, OppositeSide, BackwardEnemy, ForwardEnemyBase,
                     BackwardEnemyBase, Around);
  ORVANE_NESTED_ENUM(IntCompareType, int32_t, None, Equal, NotEqual, Greater, GreaterOrEqual, Less, LessOrEqual);
  ORVANE_NESTED_ENUM(SpecialConditionType, int32_t, None, PassEnemy, PassMyBlockStuff, MoveWithDice, DiceNumber,
                     RemovedStatusEffectBeforeDirectAttack);
  ORVANE_NESTED_ENUM(SpecialConditionValueCheckType, int32_t, None, ExistSrcTypeOnly, TestBySrcType);
  ORVANE_NESTED_ENUM(UniqueConditionType, int32_t, None, EngineerSuitEnhanceAddSE);

  ORVANE_NESTED_ENUM(BonusSourceType, int32_t, None, CasterStatusEffectExist, EnemyAnyStatusEffectExist,
                     CasterStatusEffectValue1, CasterStatusEffectValue2, EnemyStatusEffectValue1,
                     EnemyStatusEffectValue2, CasterAllCardNumber, CasterDiceCardNumber, EnemyAllCardNumber,
                     SkillProcessTiming, CasterBlockStuffNumber);
  ORVANE_NESTED_ENUM(BonusDestType, int32_t, None, Probability, SkillValue1, SkillValue2);
  ORVANE_NESTED_ENUM(BonusCalcOperatorType, int32_t, None, Add, Multiply, PercentAdd, PercentMax, Half, Double);

  const SkillData* FindSkill(uint32_t id) const;
  // Goes through the skill's linked properties, so it finds nothing before Initialize has run.
  const SkillProp* FindSkillProp(uint32_t id, ApplyTimingType timing) const;
  // Searches the presets of all categories, whereas the lookups on SkillProp see only those of the
  // property's own category.
  const SkillPresetData* FindSkillPreset(uint32_t presetID) const;

  // Skills, properties and presets refer to each other by pointers into these containers. Adding,
  // removing or reordering rows after Initialize can leave properties, skillConditions,
  // presetDatas and defaultPreset pointing at the wrong place.
  RowMap<uint32_t, SkillData> records_SkillData;
  std::vector<SkillProp> records_SkillProp;
  std::vector<SkillCondition> records_SkillCondition;
  std::vector<SkillPresetData> records_SkillPresetData;

 private:
  void ListSheets(SheetList& sheets) override;
  // Links the sheets of this table and parses their lists. Throws TableError when a condition
  // names a cast skill without a sub id, or when a skill with conditions has two properties for
  // one timing.
  void Initialize() override;
  // Holds the steps that read other tables: balance rows for the numbers of each level, and
  // character skins for the default presets. It relies on the preset lists that Initialize
  // attached.
  void InitializePost(const DataTable& tables) override;
};

using SkillJob = SkillDataTable::JobType;
using SkillTiming = SkillDataTable::ApplyTimingType;

/// The numbers of a skill property at one level.
struct SkillChangableData {
  /// A copy with the bonus of a piece of equipment, if there is one.
  SkillChangableData CloneWithEquipData(const EquipSkillData* equipSkillData) const;

  // For the properties of the table, InitializePost overwrites all the numbers in this struct at
  // each level. The initial values matter only for an object made elsewhere, such as a fresh
  // SkillPropTuple.
  int32_t probability = 100;
  int32_t chainProbability = 100;
  int32_t changeResValue = 0;
  int32_t applyRangeValue = 0;
  int32_t skillValue = 0;
  int32_t skillValue2 = 0;
  int32_t jobValue = 0;
  // Equipment does not reach this number. CloneWithEquipData adds only to probability, skillValue,
  // skillValue2 and jobValue.
  int32_t jobValue2 = 0;
  // Can be -1 after loading: that is the default of refStatusEffectStack, and it is copied here as
  // it stands for each level. Code that counts with it has to expect a negative number.
  int32_t statusEffectStackCount = 0;
  int32_t requiredResValue = 0;
  int32_t requiredStack = 0;
};

/// One skill of a hero. Without a condition row it never acts.
struct SkillData {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(SkillDataTable::SkillType, skillType);
  ORVANE_COLUMN(SkillTiming, enableType);
  ORVANE_COLUMN(uint32_t, requiredSkillIdToActivate, .row = "SkillData.id");
  // Raw text. CheckApplyTiming reads the parsed applyTimings, which is filled only for a skill
  // that has condition rows.
  ORVANE_COLUMN(std::string, applyTiming);  // The timings at which the skill is considered.
  ORVANE_COLUMN(bool, usedSkillAddResource);
  ORVANE_COLUMN(std::string, nameAlias, .text = "HeroText");
  ORVANE_COLUMN(std::string, descAlias, .text = "HeroText");
  ORVANE_COLUMN(std::string, descNextAlias, .text = "HeroText");
  ORVANE_COLUMN(std::string, skillLinkDesc, .text = "HeroText");
  ORVANE_COLUMN(std::string, collectionAtlasName);
  ORVANE_COLUMN(std::string, collectionImageNameInAtlas, .atlas = "collectionAtlasName");
  ORVANE_COLUMN(std::string, collectionLockAlias, .text = "HeroText");
  ORVANE_COLUMN(std::string, collectiondescAlias, .text = "HeroText");
  ORVANE_COLUMN(std::string, collectionNextAlias, .text = "HeroText");

  // Looks at isDefault alone, so it also works for a skill without conditions, where
  // FindPropWithTiming gives null. Null when no property is marked.
  const SkillProp* GetDefaultProp() const;
  const SkillProp* FindPropByPredicate(const RowTest<SkillProp>& accepts) const;
  // At most one property can match, because loading fails when a skill with conditions has two for
  // the same timing.
  const SkillProp* FindPropWithTiming(SkillTiming timing) const;
  // Tests the skill's own list, which loading does not compare with the properties. True therefore
  // does not promise that FindPropWithTiming will find a row.
  bool CheckApplyTiming(SkillTiming timing) const;

  // Pointers to rows of records_SkillProp, which owns them. Empty for a skill that has no property
  // rows.
  Rows<SkillProp> properties;
  // Being empty has a meaning of its own: it turns FindPropWithTiming off and leaves applyTimings
  // unfilled.
  Rows<SkillCondition> skillConditions;
  std::vector<SkillTiming> applyTimings;
};

/// What a skill does at one timing. Each `ref` column is a value or the ID of a balance row.
struct SkillProp {
  ORVANE_RECORD();
  // Forms the key together with applyTimingType, so one skill has several rows here that differ in
  // their timing.
  ORVANE_COLUMN(uint32_t, id, .key = true, .row = "SkillData.id");
  ORVANE_COLUMN(uint32_t, subID);
  ORVANE_COLUMN(bool, isDefault);
  ORVANE_COLUMN(SkillTiming, applyTimingType, .key = true);
  // With 0 the property has no presets: presetDatas stays empty, defaultPreset stays null, and
  // both preset lookups give null.
  ORVANE_COLUMN(uint32_t, presetCategoryID, .row = "SkillPresetData.presetCategoryID");
  ORVANE_COLUMN(uint32_t, applyTimingAssist);  // The object, skill or status effect that must set it off.
  ORVANE_COLUMN(SkillDataTable::ReplaceTimingType, replaceBasicAttackTiming);
  ORVANE_COLUMN(bool, isSpecialMotion);
  ORVANE_COLUMN(SkillDataTable::ApplyPlayersType, applyPlayersType);
  ORVANE_COLUMN(SkillDataTable::ApplyProcessType, applyProcess);
  ORVANE_COLUMN(SkillDataTable::EntityType, changeResType);  // The resource that a use costs.
  ORVANE_COLUMN(uint32_t, chainSkillIDToApply, .row = "SkillData.id");
  ORVANE_COLUMN(int32_t, applyCount);
  ORVANE_COLUMN(SkillDataTable::SpecialFunctionType, specialFunction);
  ORVANE_COLUMN(SkillJob, job);
  // Stays text because it is read in two ways, as one number or as a list. The getters parse it on
  // each call, so code that runs often should keep the result.
  ORVANE_COLUMN(std::string, jobAssist);
  ORVANE_COLUMN(std::string, jobAssist2);
  ORVANE_COLUMN(uint32_t, blockStuffInstallID, .row = "BlockStuffData.id");
  ORVANE_COLUMN(bool, markQuest);
  ORVANE_COLUMN(SkillDataTable::EntityType, entity);  // The value that the job's sum starts from.
  // Parsed once into entityAssistList on loading, unlike the two job columns above.
  ORVANE_COLUMN(std::string, entityAssists);
  ORVANE_COLUMN(SkillDataTable::CalcUnitType, calcUnit);
  ORVANE_COLUMN(SkillDataTable::DecimalPointType, decimalPointType);
  ORVANE_COLUMN(SkillDataTable::MinMaxValueType, minMaxValueType);
  ORVANE_COLUMN(int32_t, minMaxRefValue);
  ORVANE_COLUMN(uint32_t, statusEffectID, .row = "StatusEffectData.ID");
  ORVANE_COLUMN(SkillDataTable::AddStatusEffectTiming, addStatusEffectTiming);
  ORVANE_COLUMN(uint32_t, removeTargetStatusEffectID, .row = "StatusEffectData.ID");
  ORVANE_COLUMN(SkillDataTable::BonusSourceType, bonusSourceType);
  ORVANE_COLUMN(std::string, bonusSourceValue);
  ORVANE_COLUMN(SkillDataTable::BonusDestType, bonusDestType);
  ORVANE_COLUMN(SkillDataTable::BonusCalcOperatorType, bonusCalcOperatorType);
  // 100 is taken as it stands. Another number is first tried as a balance row ID and serves as the
  // value when no row has it: with no row 50, a 50 here becomes a probability of 50 at each level.
  ORVANE_COLUMN(int32_t, refProbability);
  ORVANE_COLUMN(int32_t, refChainProbability);
  // From here down the number that skips the search is 0, except in refStatusEffectStack.
  ORVANE_COLUMN(int32_t, refChangeRes);
  ORVANE_COLUMN(int32_t, refRange);
  ORVANE_COLUMN(int32_t, refSkillValue);
  ORVANE_COLUMN(int32_t, refSkillValue2);
  ORVANE_COLUMN(int32_t, refJobValue);
  ORVANE_COLUMN(int32_t, refJobValue2);
  // Here -1 skips the search, so a 0 is looked up like any other ID and stays 0 when no row has
  // it.
  ORVANE_COLUMN(int32_t, refStatusEffectStack);
  ORVANE_COLUMN(int32_t, refRequiredResValue);
  ORVANE_COLUMN(int32_t, refRequiredStack);

  // Level 2 reads index 1 of the array for the mode. The result points into this row, so take a
  // copy with CloneWithEquipData before adding a player's bonus.
  const SkillChangableData* FindChangableDataByLevel(int64_t level, bool isWanted) const;
  // For a property at OnApplySkill with applyTimingAssist 7, an assist of 7 passes and 8 fails.
  // For one at OnTurnStart the assist makes no difference, but the timing still has to match.
  bool CheckApplyTimingAssistValue(SkillTiming timing, uint32_t assist) const;
  bool IsNormalCalculationJob() const;
  // 0, or empty, unless the whole text is numbers.
  uint32_t GetJobAssistToUInt() const;
  uint32_t GetJobAssist2ToUInt() const;
  std::vector<uint32_t> GetJobAssistToListUInt() const;
  std::vector<uint32_t> GetJobAssist2ToListUInt() const;
  // Has no fallback: null when the id is not among the presets of this property's category.
  const SkillPresetData* FindPresetDataWithPresetID(uint32_t presetID) const;
  /// Falls back on the default skin's preset.
  const SkillPresetData* FindPresetDataWithSkinID(uint32_t skinID) const;

  // Index 0 is level 1. Raising kMaxSkillLevel alone is not enough, because GetValueWithLevel
  // answers -1 for a level it has no column for, and that -1 would be stored here as the value.
  std::array<SkillChangableData, kMaxSkillLevel> changableDatas;
  // Filled from the wanted columns of the same balance rows. Where a `ref` is a literal, both
  // arrays hold the same number.
  std::array<SkillChangableData, kMaxSkillLevel> wantedSkillDatas;
  std::vector<uint32_t> entityAssistList;
  // Pointers into records_SkillPresetData, limited to the rows whose category equals
  // presetCategoryID.
  Rows<SkillPresetData> presetDatas;
  // Set in InitializePost, because only the character skin table knows which skin is a default
  // one. It points to one of presetDatas and is not owned.
  const SkillPresetData* defaultPreset = nullptr;
};

/// A property with the numbers that hold for one player.
struct SkillPropTuple {
  // Points to the shared row, while the numbers beside it are held by value, so they can be
  // changed for one player without altering the table.
  const SkillProp* skillProp = nullptr;
  SkillChangableData skillChangableData;
};

/// One way for a skill to pass at a timing: all of its tests must hold.
struct SkillCondition {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .row = "SkillData.id");
  ORVANE_COLUMN(SkillTiming, applyTimingType);
  // Expects a skill id followed by a sub id. Empty means that there is no such test, and fewer
  // than two numbers stop the load.
  ORVANE_COLUMN(std::string, requiredCastedSkillIDAndSubID);
  ORVANE_COLUMN(uint32_t, requiredNoCastedSkillID, .row = "SkillData.id");
  ORVANE_COLUMN(uint32_t, requiredCasterHaveStatusID, .row = "StatusEffectData.ID");
  ORVANE_COLUMN(SkillDataTable::DebuffConditionType, requiredCasterDebuff);
  // Text, because it can name several effects. The parsed ids are in
  // requiredTargetHaveStatusIDList, and the column below has a list of its own in the same way.
  ORVANE_COLUMN(std::string, requiredTargetHaveStatusID, .row = "StatusEffectData.ID");
  ORVANE_COLUMN(std::string, requiredTargetNoHaveStatusID, .row = "StatusEffectData.ID");
  ORVANE_COLUMN(SkillDataTable::RequiredTargetPrisonType, requiredEnemyPrison);
  ORVANE_COLUMN(SkillDataTable::MoveConditionType, requiredTargetMoveType);
  ORVANE_COLUMN(bool, requiredCasterNoHaveBlockStuff);
  ORVANE_COLUMN(uint32_t, requiredBlockStuffIdToApply, .row = "BlockStuffData.id");
  ORVANE_COLUMN(SkillDataTable::RequiredBlockStuffType, requiredBlockStuffTypeToApply);
  ORVANE_COLUMN(SkillDataTable::EtcConditionType, etcCondition);
  ORVANE_COLUMN(SkillDataTable::ApplyRangeSource, applyRangeSource);
  ORVANE_COLUMN(SkillDataTable::ApplyRangeType, applyRangeType);
  ORVANE_COLUMN(SkillDataTable::EntityType, requiredResType);
  ORVANE_COLUMN(std::string, requiredResAssistValue);
  ORVANE_COLUMN(SkillDataTable::IntCompareType, requiredResCompare);
  ORVANE_COLUMN(SkillDataTable::SpecialConditionType, specialConditionType);
  ORVANE_COLUMN(SkillDataTable::SpecialConditionValueCheckType, specialConditionCheckType);
  ORVANE_COLUMN(int32_t, specialConditionIntValue);
  // Parsed into specialConditionValues, which GetSpecialConditionListValue returns. It is separate
  // from the single number in specialConditionIntValue.
  ORVANE_COLUMN(std::string, specialConditionListValue);
  ORVANE_COLUMN(SkillDataTable::UniqueConditionType, uniqueConditionType);

  // Returns a reference into this row, so it lasts only as long as the row stays in place.
  const std::vector<int32_t>& GetSpecialConditionListValue() const { return specialConditionValues; }

  // Filled by Initialize from the text column of nearly the same name. Read this list and not the
  // text.
  std::vector<uint32_t> requiredTargetHaveStatusIDList;
  std::vector<uint32_t> requiredTargetNoHaveStatusIDList;
  // Unset when the condition has no such test, so check that it holds a value before reading the
  // pair.
  std::optional<std::pair<uint32_t, uint32_t>> requiredCastedSkillTupleID;  // Skill id and sub id.
  std::vector<int32_t> specialConditionValues;
};

/// How a skill property looks with one skin.
struct SkillPresetData {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, presetID, .key = true);
  // The link to the properties: each property with this category gets all presets that carry it,
  // and several properties may share one set.
  ORVANE_COLUMN(uint32_t, presetCategoryID);
  // Used twice: FindPresetDataWithSkinID matches it against the skin asked for, and InitializePost
  // looks it up to see whether this preset can be the property's default.
  ORVANE_COLUMN(uint32_t, presetSkinID, .row = "CharacterSkin.skinid");
  ORVANE_COLUMN(uint32_t, refPresetID);
  ORVANE_COLUMN(std::string, specialEffectPrefab);
  ORVANE_COLUMN(std::string, specialEffectPrefab2);
  ORVANE_COLUMN(std::string, specialEffectPrefab3);
  ORVANE_COLUMN(std::string, specialValues);
};

}  // namespace orvane::tables
