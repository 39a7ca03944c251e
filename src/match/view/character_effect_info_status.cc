/*
 * Keeps the list of status effects playing on a character, each with a loop effect, an optional
 * effect at its caster and a pose held through animator parameters. Starting an effect and asking
 * whether it plays go by its exact ID, while applying, triggering and stopping go by effect group,
 * so one ID can stop an effect that was started under another. Each stop runs through `End`, which
 * undoes what `HoldPose` set at the start.
 */
#include "client/assets/client_tables.h"
#include "client/effects/one_shot_effects.h"
#include "core/lists.h"
#include "match/avatar/game_player.h"
#include "match/view/character_effect_info.h"
#include "match/view/object_switches.h"

namespace orvane::match {

// The preset given at the start wins, then the effect's default, then an empty one, so callers
// never get null. The empty one is static because its address is returned.
const tables::StatusEffectPresetData* CharacterEffectInfo::StatusEffectInfo::preset() const {
  static const tables::StatusEffectPresetData kPlain{};
  if (givenPreset) return givenPreset;
  return data->defaultPresetData ? data->defaultPresetData : &kPlain;
}

void CharacterEffectInfo::PlayEffectOfStatusEffect(uint32_t statusEffectID,
                                                   const tables::StatusEffectPresetData* presetData,
                                                   GamePlayer* caster) {
  const tables::StatusEffectData* data = Tables().statusEffectTable().FindEffectDataWithID(statusEffectID);
  // Only the same ID is turned away; another effect of the same group can play beside it.
  if (!data || !effectTm || IsPlayingStatusEffect(statusEffectID)) return;

  StatusEffectInfo info{data, presetData};
  // An effect that takes the model's place must not be hidden along with it.
  info.loopEffect =
      HeldEffect(info.preset()->prefabName, data->hidePlayer ? nullptr : effectTm.Get(), effectTm->position());
  // The caster's effect has no parent: it stays where the caster stood at the start.
  if (caster && caster->avatar) {
    info.casterEffect = HeldEffect(info.preset()->casterPrefabName, {}, caster->avatar->position());
  }
  m_statusEffectInfo.push_back(std::move(info));
  HoldPose(*data, true);
}

// `onEnd` is passed as the event callback, so it runs at the effect's marked moment and not when
// the effect is over. With no effect of the group playing, it runs at once.
void CharacterEffectInfo::PlayApplyEffectOfStatusEffect(uint32_t statusEffectID, Action onEnd) {
  const auto info = FindSameGroup(statusEffectID);
  if (info == m_statusEffectInfo.end()) return onEnd();
  CarryAlong(PlayOnceWithEventTime(info->preset()->applyPrefabName, false, std::move(onEnd), {}));
}

void CharacterEffectInfo::StopEffectOfStatusEffect(uint32_t statusEffectID, bool playDestroyEffect) {
  const auto found = FindSameGroup(statusEffectID);
  if (found == m_statusEffectInfo.end()) return;
  // Taken out of the list before it is ended, so that anything called from `End` no longer finds
  // it playing.
  StatusEffectInfo info = std::move(*found);
  m_statusEffectInfo.erase(found);
  End(info, playDestroyEffect);
}

void CharacterEffectInfo::StopStatusEffectSkillEffectAll() {
  for (StatusEffectInfo& info : std::exchange(m_statusEffectInfo, {})) End(info, true);
}

void CharacterEffectInfo::SetTriggetToStatusEffectAnimator(uint32_t statusEffectID, std::string_view triggerName) {
  const auto info = FindSameGroup(statusEffectID);
  // An effect that has run out by itself keeps its entry, but has no node left to animate.
  if (info == m_statusEffectInfo.end() || !info->loopEffect.node()) return;
  if (auto* animator = info->loopEffect.node()->FindBelow<EffectObjectAnimator>()) animator->SetTrigger(triggerName);
}

// Null has two meanings here: the effect is not playing, or it was started without a preset and
// shows its default.
const tables::StatusEffectPresetData* CharacterEffectInfo::GetPlayingStatusEffectPresetData(
    uint32_t statusEffectID) const {
  const StatusEffectInfo* info = FindStatusEffectInfo(statusEffectID);
  return info ? info->givenPreset : nullptr;
}

const CharacterEffectInfo::StatusEffectInfo* CharacterEffectInfo::FindStatusEffectInfo(uint32_t statusEffectID) const {
  return FindIf(m_statusEffectInfo, [&](const StatusEffectInfo& info) { return info.data->ID == statusEffectID; });
}

// Finds the first entry of the group. An unknown ID has no group and matches nothing, which gives
// the end iterator.
std::vector<CharacterEffectInfo::StatusEffectInfo>::iterator CharacterEffectInfo::FindSameGroup(
    uint32_t statusEffectID) {
  const tables::StatusEffectData* data = Tables().statusEffectTable().FindEffectDataWithID(statusEffectID);
  return std::ranges::find_if(m_statusEffectInfo, [&](const StatusEffectInfo& info) {
    return data && info.data->effectGroup == data->effectGroup;
  });
}

// Sets the pose when `hold` is true. Letting go puts the numbers back to 0, not to what they were
// before. A character set up without an avatar has no owner, and so no pose.
void CharacterEffectInfo::HoldPose(const tables::StatusEffectData& data, bool hold) {
  if (!m_owner) return;
  m_owner->SetAnimBooleanCondition(data.nameMyAnimParamBool, hold);
  m_owner->SetAnimIntCondition(data.nameMyAnimParamInt, hold ? data.valueMyAnimParamIntValue : 0);
  m_owner->SetAnimFloatCondition(data.nameMyAnimParamFloat, hold ? data.valueMyAnimParamFloatValue : 0);
  // The enemy is looked up only when the effect names a parameter for it.
  GamePlayer* enemy = data.nameEnemyAnimParamBool.empty() ? nullptr : m_owner->GetEnemyPlayer();
  if (enemy) enemy->SetAnimBooleanCondition(data.nameEnemyAnimParamBool, hold);
  if (data.hidePlayer) m_owner->ShowCharacter(!hold, true);
}

// The pose is let go first, which also shows a character that the effect had hidden; then the
// destroy effect starts, and the lasting ones are released.
void CharacterEffectInfo::End(StatusEffectInfo& info, bool playDestroyEffect) {
  HoldPose(*info.data, false);
  if (playDestroyEffect) CarryAlong(PlayOnce(info.preset()->destroyPrefabName));
  info.loopEffect.Release();
  info.casterEffect.Release();
}

void CharacterEffectInfo::CarryAlong(Node* effect) const {
  // The parent of the base node is used, so the effect becomes a sibling of that node and not its
  // child.
  Node* holder = m_baseTm ? m_baseTm->parent() : nullptr;
  if (!effect || !holder) return;
  if (holder->active()) {
    effect->SetParent(holder);
    return effect->ResetPlacement();
  }
  // Under a hidden character the effect would never report its moment, so it plays where the character stands.
  effect->SetPosition(holder->position());
  effect->SetRotation(holder->rotation());
}

}  // namespace orvane::match
