/*
 * Declares the status effect table, its vocabulary of enums and the row types of its four sheets.
 * The effect row is the centre: its columns hold plain values and IDs, and its last members hold
 * the links and the parsed list that Initialize derives from them. The row structs come after the
 * class because their columns use its nested enums. Effects point to rows the table holds, so the
 * table must outlive their use.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

// Declared ahead because the class names these types in its signatures and vectors before their
// definitions, which in turn need the class's enums.
struct BuffIconData;
struct DestroyConditionData;
struct StatusEffectData;
struct StatusEffectPresetData;

/// The buffs and debuffs that a player can carry, and how they are shown.
class StatusEffectTable final : public LoadableTable {
 public:
  // None stands last in this enum and the next two, but first in the later ones that have it, so
  // don't rely on a common position for it.
  ORVANE_NESTED_ENUM(BuffType, int32_t, Buff, Debuff, None);
  ORVANE_NESTED_ENUM(GradeType, int32_t, Common, Advanced, Special, ForSkill, None);
  ORVANE_NESTED_ENUM(ProcessProperties, int32_t, Turn, ApplyAndRemove, Special, Infinity, None);
  ORVANE_NESTED_ENUM(EffectTargetType, int32_t, None, Field, Me, Enemy);
  ORVANE_NESTED_ENUM(ApplyTimingType, int32_t, None, OnEnableStatus, OnTurnStartDeterminePlayer, OnTurnStart,
                     OnRollDice, OnBeforeMove, OnMoveDone, OnEnemyActionDone, OnTurnEnd, OnMyTurnEnd, OnSessionEnd,
                     OnHeal, OnDamage, OnUseAP, OnActive, OnBeforeUseCardInTurnStart, OnUseCardInTurnStart, OnBaseApply,
                     OnActivateDebuff, OnEnterPrison, OnBeforeAttacked);
  ORVANE_NESTED_ENUM(JobType, int32_t, None, ReverseHeal, BlockAttack, ReduceDamage, Damage, FreezeHandCard,
                     TurnStartInJail, FixAP, ConfusionDirection, ConfusionAnarchy, ReflectDamage, BlockHandSpecialCard,
                     SkipTurn, ReverseDice, HalfDice, Heal, SubtractDice, SubtractDiceWithStack, EnemyHeal,
                     BlockEvenDice, BlockOddDice, BlockHighDice, BlockLowDice, BlockSpecialCard, BlockDiceCard, Terror,
                     ExtremeTerror, ChangePerAndCritical, ReplaceToSkipTurn, AddStatusEffect, AddAPPercent,
                     SubtractAPPercent, ImmuneDebuff, CannonAttack, Wanted, Stealth, Anarchy, OverWork, OverWorkSoul,
                     AbsorbHP, ExploitSoul, TaintedCard, Heat, OverHeat, EMP, Instability, ExcessEnergy, GoldCurse);
  ORVANE_NESTED_ENUM(DestroyTiming, int32_t, None, OnApply, OnEscapePrison, OnTurnEnd, OnMyTurnEnd, OnPostTurnEnd,
                     OnPostMyTurnEnd, OnAfterAttack, OnRollDice, OnMoveStart, OnDamage, OnDisableMyBlockBase,
                     OnDisableEnemyBlockBase);
  // Serves as a key: an effect's destroyCondition is matched with the row that carries the same
  // value. What the check then does depends on that row's columns, not on the name here.
  ORVANE_NESTED_ENUM(DestroyConditionType, int32_t, Always, StackEmpty, DistanceFar);
  // Not to be confused with DestroyConditionType, which also has an Always. This one decides
  // whether a linked row answers at once or compares two values.
  ORVANE_NESTED_ENUM(DestroyConditionCalcType, int32_t, None, Always, CompareValue);
  ORVANE_NESTED_ENUM(ValueType, int32_t, None, AssistValue, StackValue, EnemyDistance);
  ORVANE_NESTED_ENUM(CompareExp, int32_t, None, Equal, EqualOrLess, EqualOrGreater, Less, Greater, NotEqual);
  // Its names also occur in DestroyTiming, but at other positions: OnTurnEnd follows OnApply
  // directly here, while OnEscapePrison comes between them there. Convert by name, not by number.
  ORVANE_NESTED_ENUM(ChangeStackTiming, int32_t, None, OnApply, OnTurnEnd, OnMyTurnEnd, OnPostTurnEnd, OnPostMyTurnEnd);
  ORVANE_NESTED_ENUM(OverlapProcess, int32_t, None, Replace, ReplaceGreater, ReplaceLess, Plus, Minus);
  ORVANE_NESTED_ENUM(SpecialFunction, int32_t, None, RemoveIfCasterJail, RemoveIfMove, NoChangeStackAtAddSession,
                     AlwaysHideStackNumber, NoInstallAtRemoveSession, NoRemoveIfDebuffOff);
  ORVANE_NESTED_ENUM(TargetPlayerType, int32_t, None, Owner, Enemy);
  ORVANE_NESTED_ENUM(IconType, int32_t, None, StatusEffect, BlockStuff, Card, Etc, Jail);
  // Debuff comes before Buff, the reverse of BuffType, so a numeric cast between the two would
  // swap them.
  ORVANE_NESTED_ENUM(IconBuffType, int32_t, None, Debuff, Buff);
  ORVANE_NESTED_ENUM(IconDetailType, int32_t, None, Stun, Sleep, HealCurse, Protect, Counter, StuffDoT, DoT, DoH,
                     IncreaseAP, IncreaseHP, IncreaseGold, IncreaseMove, DecreaseAP, DecreaseHP, DecreaseGold,
                     DecreaseMove, BlockMagicCard, SoulTaken, Confusion, Paralysis, Freeze, Wanted, Jail, HandStun,
                     Blizzard, Earthquake, BlockBase, Card_PirateToll, Card_GreatLuck, Card_Trick, Card_WindShoes,
                     Card_HeroSuit, Card_PrisonTraining);

  // A lookup that returns a pointer can give null when no row matches, so test the result before
  // use.
  const StatusEffectData* FindEffectDataWithID(uint32_t id) const;
  const StatusEffectData* FindEffectDataWithJob(JobType job) const;
  const StatusEffectData* FindEffectDataWithPredicate(const RowTest<StatusEffectData>& accepts) const;
  Rows<StatusEffectData> FindEffectDatasWithTypes(BuffType buffType, GradeType gradeType) const;
  Rows<StatusEffectData> FindEffectDatasWithPredicate(const RowTest<StatusEffectData>& accepts) const;
  const BuffIconData* FindBuffIconDataWithID(uint32_t id) const;
  // Ignores the detail type. Use the overload below when icons of one type have to be told apart.
  const BuffIconData* FindBuffIconDataWithIconType(IconType iconType) const;
  const BuffIconData* FindBuffIconDataWithIconType(IconType iconType, IconDetailType iconDetailType) const;

  // These vectors own the rows. Adding, removing or reordering rows after Initialize can leave the
  // links inside the effects pointing at the wrong place.
  std::vector<StatusEffectData> records_StatusEffectData;
  std::vector<DestroyConditionData> records_DestroyConditionData;
  std::vector<BuffIconData> records_BuffIconData;
  std::vector<StatusEffectPresetData> records_StatusEffectPresetData;

 private:
  void ListSheets(SheetList& sheets) override;
  // Reads all four record vectors, so they must be filled before this runs.
  void Initialize() override;
};

using StatusJob = StatusEffectTable::JobType;
using StatusTiming = StatusEffectTable::ApplyTimingType;
using DestroyTiming = StatusEffectTable::DestroyTiming;
using ChangeStackTiming = StatusEffectTable::ChangeStackTiming;

/// What a destroy condition may ask about the effect that a player carries.
struct DestroyConditionFacts {
  // Both facts start at 0, so a caller that leaves one unset gets it compared as a real 0; a
  // condition of stack equal to 0 would then hold.
  int32_t stackValue = 0;
  int32_t enemyDistance = 0;  // In blocks, the shorter way round.
};

/// One status effect.
struct StatusEffectData {
  ORVANE_RECORD();
  // Presets refer back to this number through statusEffectID, which is how Initialize gathers
  // them.
  ORVANE_COLUMN(uint32_t, ID, .key = true);
  ORVANE_COLUMN(uint32_t, effectGroup);  // Effects of one group count as the same.
  ORVANE_COLUMN(StatusEffectTable::BuffType, buffType);
  ORVANE_COLUMN(StatusEffectTable::GradeType, gradeType);
  ORVANE_COLUMN(StatusEffectTable::ProcessProperties, processProperties);
  ORVANE_COLUMN(StatusEffectTable::EffectTargetType, effectTarget);  // Enemy marks a debuff for the skills' conditions.
  ORVANE_COLUMN(uint32_t, chainSkillID, .row = "SkillData.id");
  ORVANE_COLUMN(DestroyTiming, destroyTiming);
  // Selects the DestroyConditionData row that Initialize stores in destroyConditionData. Changing
  // it later does not move that link.
  ORVANE_COLUMN(StatusEffectTable::DestroyConditionType, destroyCondition);
  ORVANE_COLUMN(bool, destoryAtApply);
  // Source text for applyTimingList, parsed once in Initialize. CheckApplyTiming reads the list,
  // so later edits to this text have no effect on it.
  ORVANE_COLUMN(std::string, applyTimings);
  ORVANE_COLUMN(StatusJob, job);
  // Kept as text and parsed anew on each call of GetJobAssistValueWithIntList, so hold on to the
  // result in a loop that needs it often.
  ORVANE_COLUMN(std::string, jobAssistValues);
  ORVANE_COLUMN(bool, ignoreMove);
  ORVANE_COLUMN(bool, ignoreSkill);
  ORVANE_COLUMN(bool, ignoreCard);
  ORVANE_COLUMN(uint32_t, applyValueSkillID, .row = "SkillData.id");
  ORVANE_COLUMN(ChangeStackTiming, changeStackTiming);
  ORVANE_COLUMN(int32_t, changeStackValue);
  ORVANE_COLUMN(uint32_t, changeStackNeedSkillID, .row = "SkillData.id");
  ORVANE_COLUMN(StatusEffectTable::OverlapProcess,
                stackValueOverlap);  // How the stack combines when it is given again.
  ORVANE_COLUMN(bool, effectOverlap);
  ORVANE_COLUMN(StatusEffectTable::SpecialFunction, specialFunction);
  ORVANE_COLUMN(int32_t, defaultApplyValue);
  ORVANE_COLUMN(int32_t, defaultApplyValue2);
  ORVANE_COLUMN(std::string, defaultApplyValues);
  ORVANE_COLUMN(int32_t, defaultStackValue);
  ORVANE_COLUMN(std::string, nameMyAnimParamBool);
  ORVANE_COLUMN(std::string, nameEnemyAnimParamBool);
  ORVANE_COLUMN(std::string, nameMyAnimParamInt);
  ORVANE_COLUMN(int32_t, valueMyAnimParamIntValue);
  ORVANE_COLUMN(std::string, nameMyAnimParamFloat);
  ORVANE_COLUMN(float, valueMyAnimParamFloatValue);
  ORVANE_COLUMN(bool, hidePlayer);
  // Resolved to buffIconData by Initialize.
  ORVANE_COLUMN(uint32_t, buffIconID, .row = "BuffIconData.ID");
  ORVANE_COLUMN(StatusEffectTable::TargetPlayerType, skillSlotEffectTargetType);
  ORVANE_COLUMN(uint32_t, skillSlotEffectCharacterID, .row = "CharacterInfo.id");
  ORVANE_COLUMN(uint32_t, skillSlotEffectIndex);

  // Compares group numbers, not IDs: effects 5 and 6 match if both have group 3. Group 0 gets no
  // special treatment, so two effects with 0 match as well.
  bool IsSameGroup(const StatusEffectData& other) const { return effectGroup == other.effectGroup; }
  // True if the timing occurs anywhere in applyTimingList; an empty list matches no timing.
  bool CheckApplyTiming(StatusTiming timing) const;
  // Passes the question on to the linked condition row, so the result is false until Initialize
  // has run.
  bool CheckDestroyCondition(const DestroyConditionFacts& facts) const;
  /// Falls back on the default preset.
  const StatusEffectPresetData* FindPresetDataWithPresetID(uint32_t presetID) const;
  /// Empty unless the whole text is numbers.
  std::vector<int32_t> GetJobAssistValueWithIntList() const;

  // From here on the members are not columns but results of Initialize. The pointers don't own
  // their rows, and a copy of the effect shares them with the original.
  const DestroyConditionData* destroyConditionData = nullptr;
  const BuffIconData* buffIconData = nullptr;
  Rows<StatusEffectPresetData> effectPresetDatas;
  // Fallback for FindPresetDataWithPresetID. While it is null, a search for an unknown preset
  // returns null too.
  const StatusEffectPresetData* defaultPresetData = nullptr;
  std::vector<StatusTiming> applyTimingList;
};

/// The comparison that ends an effect.
struct DestroyConditionData {
  ORVANE_RECORD();
  ORVANE_COLUMN(StatusEffectTable::DestroyConditionType, destroyConditionType, .key = true);
  // Only CompareValue brings the five columns below into play.
  ORVANE_COLUMN(StatusEffectTable::DestroyConditionCalcType, destroyConditionCalcType);
  ORVANE_COLUMN(StatusEffectTable::ValueType, leftValueType);
  // Used only when leftValueType is AssistValue; otherwise the number is ignored. The right side
  // works the same way.
  ORVANE_COLUMN(int32_t, leftAssistValue);
  ORVANE_COLUMN(StatusEffectTable::ValueType, rightValueType);
  ORVANE_COLUMN(int32_t, rightAssistValue);
  // Read as left, operator, right: with 3 and 5, Less holds and Greater does not. None makes the
  // comparison false whatever the values.
  ORVANE_COLUMN(StatusEffectTable::CompareExp, compareExp);

  bool CheckDestroyCondition(const DestroyConditionFacts& facts) const;
  // Depends on compareExp alone and takes operands that are already resolved, so it looks at
  // neither the value types nor the calc type.
  bool CompareValue(int32_t left, int32_t right) const;
};

/// The icon and tooltip of something that affects a player.
struct BuffIconData {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, ID, .key = true);
  ORVANE_COLUMN(StatusEffectTable::IconType, iconType);
  ORVANE_COLUMN(StatusEffectTable::IconDetailType, iconDetailType);
  ORVANE_COLUMN(StatusEffectTable::IconBuffType, buffType);
  ORVANE_COLUMN(std::string, collectionAtlasName);
  // Refers to the atlas column by its name as text, so renaming that column means changing this
  // string too.
  ORVANE_COLUMN(std::string, collectionImageNameInAtlas, .atlas = "collectionAtlasName");
  ORVANE_COLUMN(std::string, iconTitleTextID, .text = "TextData");
  ORVANE_COLUMN(std::string, iconDescTextID, .text = "TextData");
};

/// How a status effect looks and sounds.
struct StatusEffectPresetData {
  ORVANE_RECORD();
  // Searched within one effect's presets, so the number needs its statusEffectID beside it to
  // identify a row in the whole sheet.
  ORVANE_COLUMN(uint32_t, presetID, .key = true);
  ORVANE_COLUMN(uint32_t, statusEffectID, .key = true, .row = "StatusEffectData.ID");
  // Marks the preset that stands in when a requested presetID is not among the effect's own. If
  // several rows of one effect are marked, Initialize takes the last.
  ORVANE_COLUMN(bool, isDefault);
  ORVANE_COLUMN(std::string, prefabName);
  ORVANE_COLUMN(std::string, applyPrefabName);
  ORVANE_COLUMN(std::string, destroyPrefabName);
  ORVANE_COLUMN(std::string, specialPrefabName);
  ORVANE_COLUMN(std::string, casterPrefabName);
  ORVANE_COLUMN(std::string, createSoundName);
  ORVANE_COLUMN(std::string, applySoundName);
};

}  // namespace orvane::tables
