/*
 * Acts out a monster's side of a fight with animator triggers, and lets the events in its clips
 * time the effects and callbacks. HitByPlayer stores the player and two callbacks, then takes one
 * of two roads: a win goes to the death clip, a loss through the strike and the player's hit to
 * the escape. The event modes call Initialize instead, which ties the same clip events to public
 * signals. Both uses replace each other's handlers for hits and attacks, so the last to connect
 * hears the clips.
 */
#include "match/board/game_block_monster.h"

#include "client/assets/sound_manager.h"
#include "client/effects/one_shot_effects.h"
#include "client/toolbox/timed_calls.h"
#include "core/lists.h"
#include "engine/scene/chance.h"
#include "match/avatar/game_player.h"
#include "match/board/in_game_camera.h"
#include "match/scene/orvane_game.h"
#include "match/view/anim_events.h"
#include "match/view/material_changers.h"
#include "rules/events/behaviour_result.h"
#include "rules/events/block_effect_args.h"
#include "rules/events/skill_result.h"

namespace orvane::match {
namespace {

constexpr const char* kAttackState = "attack";
constexpr const char* kDeathState = "death";
constexpr const char* kEscapeState = "escape";
constexpr float kGreetingSeconds = 0.1f;
constexpr float kBlinkSeconds = 0.1f;

/// Makes `action` the only handler of a clip event.
template <class... Args>
void HandleAlone(Signal<Args...>& signal, Action action) {
  // Connecting again must not stack handlers, or an earlier fight's captured result would be
  // played out too.
  signal.Clear();
  signal.Add(kNoOwner, [action](Args...) { action(); });
}

bool HitsPlayer(const rules::PlayerBlockEffectSpecialArg_Monster& battle, const GamePlayer* player) {
  const rules::BehaviourResultPtr& hit = battle.playerHitBR;
  return player && hit && hit->skillResult && hit->skillResult->FindLatestHitInfo(player->PlayerNumber());
}

}  // namespace

void GameBlockMonster::OnInit() {
  if (dieMaterial) dieMaterial->Reset();
  // Out of step with its neighbours.
  if (Animator* own = animator()) own->speed = RandomFloat(0.5f, 1);
  if (!characterAnimEvent) return;
  characterAnimEvent->onShakeCamera.Clear();
  characterAnimEvent->onShakeCamera.Add(this, [this](ShakeType type) {
    if (m_attackPlayer && m_attackPlayer->game) m_attackPlayer->game->gameCamera->ShakeCamera(type);
  });
}

// The attack callback is left unnamed and uncalled, since arriving starts no fight here;
// HitByPlayer does that. onShowEnd follows one frame and kGreetingSeconds later.
Routine GameBlockMonster::OnPlayerArrived(Action, Action onShowEnd) {
  co_await NextFrame();
  Generate();
  co_await Seconds(kGreetingSeconds);
  onShowEnd();
}

bool GameBlockMonster::IsDying() const {
  const Animator* own = animator();
  return own && (own->currentState().name == kDeathState || own->nextState().name == kDeathState);
}

// Checked before a clip is relied on to call back: a state that cannot play would leave its caller
// waiting for an event that does not come.
bool GameBlockMonster::CanPlay(std::string_view stateName) const {
  return characterAnimEvent && animator() && animator()->active() && animator()->HasState(stateName);
}

void GameBlockMonster::HitByPlayer(GamePlayer* player,
                                   const rules::PlayerBlockEffectSpecialArg_Monster* monsterSpecialArg,
                                   Callback<void(Action)> onMonsterAttack, Action onEnd) {
  m_attackPlayer = player;
  m_onMonsterAttack = std::move(onMonsterAttack);
  m_onEnd = std::move(onEnd);
  const bool isPlayerWin = !monsterSpecialArg || monsterSpecialArg->isMonsterBattleWin;
  // Undoes the random idle speed of 0.5 to 1 from OnInit, so the fight runs at full pace.
  if (animator()) animator()->speed = 1;
  if (characterAnimEvent) {
    HandleAlone(characterAnimEvent->onAttack, {this, &GameBlockMonster::OnMonsterAttackToPlayer});
    HandleAlone(characterAnimEvent->onHit, {this, [=, this] { OnMonsterHit(isPlayerWin); }});
  }
  if (isPlayerWin) return AttackerWin();
  // This overload just fires the trigger; the clip's attack event, connected above, carries the
  // fight on. Without that clip the next line does so directly.
  if (HitsPlayer(*monsterSpecialArg, player) && CanPlay(kAttackState)) return Attack();
  OnMonsterAttackToPlayer();
}

void GameBlockMonster::OnMonsterHit(bool isPlayerWin) {
  StartParticlePlayerOnceWithPrefabPath(isPlayerWin ? MonsterHitPrefab : MonsterAttackPrefab, node()->position());
  if (isPlayerWin && m_attackPlayer) m_attackPlayer->soundInfo.PlayAttackHit();
  if (!isPlayerWin) PlaySFX(MISS_SFX_KEY);
}

void GameBlockMonster::OnMonsterAttackToPlayer() {
  // The battle must end even if the block has been rebuilt while the player's hit was shown.
  const Action escape{kNoOwner,
                      [monster = Ref(this), onEnd = m_onEnd] { monster ? monster->EscapeMonster() : onEnd(); }};
  // The player's hit receives the escape as its continuation and decides when the monster goes.
  // With no such callback the running clip may finish first, unless the block is inactive.
  if (m_onMonsterAttack) return m_onMonsterAttack.Take()(escape);
  if (!active()) return escape();
  CallFuncAfterCurrentAnimEnd(this, animator(), escape);
}

void GameBlockMonster::EscapeMonster() {
  if (!CanPlay(kEscapeState)) {
    Hide();
    return m_onEnd.Take()();
  }
  // Two different ends: the run-away event in the clip ends the fight, while hiding waits until
  // the whole state has played.
  HandleAlone(characterAnimEvent->onRunAway, {this, [this] { m_onEnd.Take()(); }});
  PlayState("Escape", kEscapeState, {this, &GameBlockMonster::Hide});
}

void GameBlockMonster::AttackerWin() {
  if (!CanPlay(kDeathState)) {
    Hide();
    return m_onEnd.Take()();
  }
  // The fight ends at the clip's death event and CorVanish goes on after it, so m_onEnd may run
  // while the body is still visible.
  HandleAlone(characterAnimEvent->onDie, {this, [this] {
                                            PlayDeathEffect();
                                            StartRoutine(CorVanish());
                                            m_onEnd.Take()();
                                          }});
  SetAnimTrigger("Die");
}

Routine GameBlockMonster::CorVanish() {
  if (dieMaterial) co_await Completion([this](Action done) { dieMaterial->Change(done); });
  co_await CurrentAnimEnd(animator());
  Hide();
}

void GameBlockMonster::PlayDeathEffect() {
  StartParticlePlayerOnceWithPrefabPath(monsterDiePrefab,
                                        {node()->position(), node()->rotation(), node()->localScale()});
}

// Needs characterAnimEvent to be set. The handlers read the signals when a clip event fires, so
// listeners may be added after this call.
void GameBlockMonster::Initialize() {
  HandleAlone(characterAnimEvent->onHit, {this, [this] {
                                            if (IsDying()) return;
                                            playHitSounds();
                                            StartParticlePlayerOnceWithPrefabPath(MonsterHitPrefab, node()->position());
                                          }});
  HandleAlone(characterAnimEvent->onAttack, {this, [this] { onHitPlayers(); }});
  characterAnimEvent->onShakeCamera.Clear();
  characterAnimEvent->onShakeCamera.Add(this, [this](ShakeType type) { onShakeCamEvent(type); });
}

void GameBlockMonster::Generate() {
  PlaySFX(START_SFX_KEY);
  SetAnimTrigger("Idle");
}

void GameBlockMonster::SetAnimTrigger(std::string_view trigger) {
  if (activeSelf()) SetAnimCondition(trigger);
}

void GameBlockMonster::Attack(Action onEnd) { PlayState("Attack", kAttackState, std::move(onEnd)); }

// Unlike AttackerWin this does not hide the monster, and onEnd waits for the end of the state
// rather than for the death event.
void GameBlockMonster::Death(Action onEnd) {
  if (characterAnimEvent) {
    HandleAlone(characterAnimEvent->onDie, {this, [this] {
                                              if (dieMaterial) dieMaterial->Change(nullptr);
                                              PlayDeathEffect();
                                            }});
  }
  PlayState("Die", kDeathState, std::move(onEnd));
}

void GameBlockMonster::PlayState(std::string_view trigger, std::string_view stateName, Action onEnd) {
  if (!CanPlay(stateName)) {
    LogWarning("The monster {} cannot play its state \"{}\"", node()->name, stateName);
    return onEnd();
  }
  SetAnimTrigger(trigger);
  CallFuncAfter(this, CorCheckAnimEnd(stateName), std::move(onEnd));
}

// The name must outlive the routine, which compares it again on later frames; callers pass
// constants with static storage.
Routine GameBlockMonster::CorCheckAnimEnd(std::string_view stateName) {
  const Ref<Animator> own = animator();
  const auto isInState = [&] { return own->primaryState().name == stateName; };
  // A long frame may enter a short state already past its end, and leave it in the next.
  co_await Until(isInState);
  // Reaching 1 ends the wait even if the animator stays in the state; entering at 1.2 ends it at
  // once.
  co_await While([&] { return isInState() && own->primaryState().normalizedTime < 1; });
}

Routine GameBlockMonster::CorAttackRecursive(Action lookAtPlayer, Callback<bool()> isEverybodyDead, float attackDelay) {
  // The Die flag covers the time between the trigger and the state being entered. This is checked
  // between attacks, so a strike under way and its delay still run out.
  const auto isOver = [&] {
    return isEverybodyDead() || animator()->GetBool("Die") || animator()->primaryState().name == kDeathState;
  };
  while (!isOver()) {
    lookAtPlayer();
    co_await Completion([this](Action done) { Attack(done); });
    co_await Seconds(attackDelay);
  }
}

void GameBlockMonster::BlinkOnHit() {
  if (bodyRenderers.empty()) AppendAll(bodyRenderers, node()->FindAllBelow<MaterialRenderer>());
  SetFlash(true);
  CallAfter(kBlinkSeconds, {this, [this] { SetFlash(false); }});
}

void GameBlockMonster::SetFlash(bool isOn) {
  for (const Ref<MaterialRenderer>& renderer : bodyRenderers) {
    if (renderer) renderer->overrides.Set(property::kHitFlash, isOn ? 1.0f : 0.0f);
  }
}

}  // namespace orvane::match
