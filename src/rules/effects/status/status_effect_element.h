#pragma once

#include <cstdint>

#include "rules/effects/status/special_parameters.h"
#include "rules/effects/status/variable_data.h"
#include "rules/events/status_effect_args.h"
#include "rules/events/status_effect_result.h"
#include "rules/fwd.h"
#include "tables/match/status_effect_table.h"

namespace orvane::rules {

enum class StatusEffectSource { Skill, Base, Card, Magic, BlockStuff, OtherStatusEffect, Penalty, Unknown };

/// Whether a step showed enough to be reported.
enum class ProcessJobResult { ProcessComplete, DoNotApplyProcessSE };

/// Whether an effect outlives an event.
enum class StatusEffectSpecialResult { Keep, Remove };

/// One step in the life of an effect, as its job sees it.
struct JobParameters {
  StatusEffectTiming timing;
  /// `None` unless the effect is being applied.
  tables::StatusTiming applyTimingType;
  /// The report of this step, for the job to add to.
  ProcessStatusEffect& processSE;
  const SpecialParameterList& special;

  /// Whether the effect is being given, for the first time or again.
  bool IsGiven() const { return timing == StatusEffectTiming::Activate || timing == StatusEffectTiming::Modified; }
};

/// A step outside any hero skill.
struct OrdinaryParameters : JobParameters {
  StatusEffectResult& statusEffectResult;
};

/// A step within the run of hero skills.
struct SkillOriginParameters : JobParameters {
  SkillResult& skillResult;
  AppliedSkill& appliedSkill;
};

/// Who gave an effect, and with what.
struct StatusEffectOrigin {
  Player* statusCaster = nullptr;
  StatusEffectSource sourceType = StatusEffectSource::Unknown;
  uint32_t sourceID = 0;
  /// May be null.
  const tables::StatusEffectPresetData* presetData = nullptr;
};

/// One status effect that a player carries. Used as it is for the jobs that only mark their
/// carrier for other rules; the kinds that act override a job or an event.
class PlayerStatusEffectElement : public StatusEffectOrigin {
 public:
  using EventResult = StatusEffectSpecialResult;

  Player* statusOwner = nullptr;
  const tables::StatusEffectData* data = nullptr;
  VariableData variableData;
  uint32_t CreatedBehaviourCount = 0;

  virtual ~PlayerStatusEffectElement() = default;

  void Initialize(IGameData& gameData, Player& owner, const tables::StatusEffectData& effect,
                  const StatusEffectOrigin& origin, const VariableData& values);
  /// The same effect is given again: the newer origin holds, and the numbers are combined.
  void ModifyInfo(const StatusEffectOrigin& origin, const VariableData& values);

  uint32_t ID() const { return data->ID; }
  bool IsDebuff() const { return data->effectTarget == tables::StatusEffectTable::EffectTargetType::Enemy; }
  int GetCurrentStackValue() const { return variableData.stackValue; }
  int GetCurrentApplyValue() const { return variableData.applyValue(); }
  int GetCurrentApplyValue2() const { return variableData.applyValue2(); }
  uint32_t GetChainSkillID() const { return data->chainSkillID; }
  bool GetHidingStackNumberForce() const;
  bool IsDestroyAvailable() const;

  /// Steps the stack as the table says and answers it.
  int ChangeStackValue();
  void UnlockChangeStackValue() { m_isStackLocked = false; }
  /// The count to show after the stack has been stepped.
  virtual int ShownStackValue() const;

  virtual ProcessJobResult OnProcessJobOrdinary(const OrdinaryParameters& step);
  virtual ProcessJobResult OnProcessJobFromSkill(const SkillOriginParameters& step);

  virtual EventResult OnEventCannotEscapePrison(StatusEffectResult&, const Player& /*turnPlayer*/) { return kKeep; }
  virtual EventResult OnEventPreMoveDone() { return kKeep; }
  virtual EventResult OnEventPreTurnEnd(const Player& /*turnPlayer*/) { return kKeep; }
  virtual EventResult OnEventPostTurnEnd(const Player& /*turnPlayer*/) { return kKeep; }
  /// The owner has been given an effect, debuff or not.
  virtual EventResult OnEventAddAnyDebuff(const PlayerStatusEffectElement& /*added*/) { return kKeep; }
  virtual EventResult OnEventPreDirectAttack(const Player& /*attacker*/) { return kKeep; }
  virtual EventResult OnEventDisableMyBlockBase(const Player& /*baseOwner*/) { return kKeep; }
  virtual EventResult OnEventDisableEnemyBlockBase(const Player& /*baseOwner*/) { return kKeep; }
  /// Answers the objects laid along this leg of the move.
  virtual BlockStuffInstallResultList OnEventBeforeDiceMove(const MoveRequestEvent&, uint32_t /*startBlock*/,
                                                            uint32_t /*destBlock*/) {
    return {};
  }

 protected:
  using Timing = StatusEffectTiming;
  static constexpr EventResult kKeep = EventResult::Keep;
  static constexpr ProcessJobResult kDone = ProcessJobResult::ProcessComplete;
  static constexpr ProcessJobResult kUnreported = ProcessJobResult::DoNotApplyProcessSE;

  /// The job of a kind that acts alike inside and outside hero skills.
  virtual ProcessJobResult OnProcessJob(const JobParameters& step);

  IGameData& game() const { return *m_gameData; }
  BehaviourResultPtr DamageOwner(int amount) const;
  /// The first of the row's assist values, or 0.
  uint32_t FirstAssistValue() const;

 private:
  bool CasterLacksStackSkill() const;
  void TakeOrigin(const StatusEffectOrigin& origin);

  IGameData* m_gameData = nullptr;
  bool m_isStackLocked = false;
};

PlayerStatusEffectElementPtr CreateStatusEffectElement(tables::StatusJob job);

}  // namespace orvane::rules
