/*
 * Shows a change of a status effect on the hero who owns it, in two independent ways.
 * ModifyStatusEffectFX runs a routine of three steps: the job's part before the visual, the visual
 * itself, and the job's part after it. ModifyStatusEffectUI updates the buff icons and the marks
 * on the skill slots, at once and without a routine. Both ignore a change whose ownerNumber is not
 * this hero's.
 */
#include "client/account/client_data.h"
#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/toolbox/timed_calls.h"
#include "match/avatar/game_player.h"
#include "match/avatar/status/status_jobs.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"
#include "rules/events/status_effect_result.h"

namespace orvane::match {
namespace {

bool IsDebuff(const rules::ProcessStatusEffect& change) {
  const tables::BuffIconData* icon = Tables().statusEffectTable().FindBuffIconDataWithID(change.statusEffectID());
  // An effect without a row in the icon table does not count as a debuff.
  return icon && icon->buffType == tables::StatusEffectTable::IconBuffType::Debuff;
}

void StartVisual(GamePlayer& owner, const rules::ProcessStatusEffect& change) {
  const tables::StatusEffectPresetData* preset = change.presetData;
  if (preset && !preset->createSoundName.empty()) PlaySFX(preset->createSoundName);
  owner.characterEffectInfo.PlayEffectOfStatusEffect(change.statusEffectID(), preset,
                                                     owner.game->FindGamePlayer(change.casterNumber));
}

// True when the effect is playing with another preset than the change brings: playing preset 7
// against a new 8 gives true, 7 against 7 gives false. An effect that is not playing, or a change
// without a preset, gives false.
bool HasNewLook(const CharacterEffectInfo& effects, const rules::ProcessStatusEffect& change) {
  if (!change.presetData || !effects.IsPlayingStatusEffect(change.statusEffectID())) return false;
  const tables::StatusEffectPresetData* playing = effects.GetPlayingStatusEffectPresetData(change.statusEffectID());
  return !playing || playing->presetID != change.presetData->presetID;
}

Routine ChangeVisual(GamePlayer& owner, const rules::ProcessStatusEffect& change, bool isAwaited) {
  using Type = rules::ProcessStatusEffect::ProcessType;
  CharacterEffectInfo& effects = owner.characterEffectInfo;
  const uint32_t id = change.statusEffectID();
  const bool overlaps = change.tableData->effectOverlap;

  switch (change.processType) {
    case Type::Activate: StartVisual(owner, change); break;
    case Type::Modified:
      // A change that keeps the same look leaves the running visual alone, so that it does not
      // start over. Overlapping effects are restarted whatever their look.
      if (!overlaps && !HasNewLook(effects, change)) break;
      effects.StopEffectOfStatusEffect(id, overlaps);
      StartVisual(owner, change);
      break;
    case Type::Apply:
      // With nobody waiting, the visual plays on by itself and the job's last part follows
      // immediately.
      if (!isAwaited) co_return effects.PlayApplyEffectOfStatusEffect(id, nullptr);
      co_await Completion([&](Action done) { effects.PlayApplyEffectOfStatusEffect(id, done); });
      break;
    case Type::Deactivate: effects.StopEffectOfStatusEffect(id, true); break;
    case Type::None:
    case Type::ReplaceStack: break;
  }
}

Routine ShowStatusChange(GamePlayer& owner, rules::ProcessStatusEffectPtr change, bool isAwaited) {
  // Lives in the routine for all three steps, so what the first part stores in it, such as the
  // owner's scale, is still there for the last. The change is held by value because showing merely
  // refers to it.
  status_jobs::Showing showing{*owner.game, owner, *change};
  co_await status_jobs::PreProcessJob(showing);
  co_await ChangeVisual(owner, *change, isAwaited);
  co_await status_jobs::PostProcessJob(showing);
}

}  // namespace

void GamePlayer::ModifyStatusEffectFX(rules::ProcessStatusEffectPtr processStatusEffect, Action onEnd) {
  if (!processStatusEffect || processStatusEffect->ownerNumber != PlayerNumber()) return onEnd();
  // Must come before the change is moved into the routine below, which leaves the pointer empty.
  if (isLocalPlayer && IsDebuff(*processStatusEffect)) ClientData::Instance().specialState.noneCrowdControl = false;
  // It runs on the match, so that it also ends for an avatar that is hidden meanwhile.
  CallFuncAfter(game, ShowStatusChange(*this, std::move(processStatusEffect), static_cast<bool>(onEnd)), onEnd);
}

void GamePlayer::ModifyStatusEffectUI(const rules::ProcessStatusEffectPtr& processStatusEffect, bool isRefreshUI) {
  if (!processStatusEffect || processStatusEffect->ownerNumber != PlayerNumber() || !PlayerInfo2D) return;
  if (PlayerInfo2D->buffUi) PlayerInfo2D->buffUi->ModifyStatusEffectIconInfo(processStatusEffect, isRefreshUI);

  using Side = tables::StatusEffectTable::TargetPlayerType;
  const Side side = processStatusEffect->tableData->skillSlotEffectTargetType;
  if (side == Side::None) return;
  // The marks can belong on the opponent's skill slots, while the icon above is always put on the
  // owner's panel.
  const GamePlayer* marked = side == Side::Owner ? this : GetEnemyPlayer();
  const GamePlayerInfo2D* panel = marked ? marked->PlayerInfo2D.Get() : nullptr;
  if (panel && panel->skillUi) panel->skillUi->ModifyStatusEffectSlotEffect(processStatusEffect);
}

void GamePlayer::ModifyStatusEffectUI(const rules::StatusEffectResultPtr& statusEffectResult) {
  if (!statusEffectResult || !statusEffectResult->HasAnyProcessStatusEffect() || !PlayerInfo2D) return;
  // The icons are told not to refresh for each change; one rebuild after the loop covers the whole
  // list.
  for (const rules::ProcessStatusEffectPtr& change : statusEffectResult->processStatusEffectList)
    ModifyStatusEffectUI(change, false);
  if (PlayerInfo2D->buffUi) PlayerInfo2D->buffUi->BuffUiRefesh();
}

}  // namespace orvane::match
