/*
 * Turns a match avatar into a guild raid fighter that swings at intervals, reports its hits
 * through a callback and shows its HP on a panel over its head. `TransitionFromGamePlayer` must
 * run before `Initialize`, which needs the animator and `CharId` that it takes over.
 * `CorAttackLoop` then starts the swings, and two flags pace it: `isAttacking` lasts as long as
 * the motion, and `isEndAttackDelay` rises once the pause after it is over. `HandleDeath` ends the
 * loop through `IsDeath`.
 */
#include "modes/raid/raid_fighter.h"

#include "client/account/social/guild_boss_raid_data.h"
#include "client/assets/client_tables.h"
#include "client/theme/kit.h"
#include "client/toolbox/timed_calls.h"
#include "core/lists.h"
#include "engine/animation/animator.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/chance.h"
#include "engine/ui/slider.h"
#include "match/avatar/game_player.h"
#include "match/view/anim_events.h"
#include "match/view/followers.h"
#include "match/view/game_player_motion.h"
#include "modes/jack/vadoruv_define.h"
#include "tables/events/event_mode_table.h"
#include "tables/guild/guild_boss_raid_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::modes {
namespace {

namespace Anim = VadoruvDefine::AnimHash;

// Turns whole percents into fractions: 25 becomes 0.25.
constexpr float kFighterPercent = 0.01f;
constexpr float kRaidPanelWidth = 150;
constexpr Vec2 kRaidPanelOffset{0, 70};
/// The avatar's state that plays a fall. Entering it cuts a swing short, and what the swing still held lands then.
constexpr std::string_view kFallState = "Die";

}  // namespace

// Builds two anchors of no size with the same offset. One follows the head and carries the HP
// panel, hidden at first; the other carries the damage numbers and gets its target only in
// `StartFixUIs`.
void GuildBossRaidPlayerInfo3D::Build(theme::Kit& ui) {
  ui.Root().Name("GuildBossRaidPlayerInfo3D").Fill();
  headFollowTransform2D = ui.Area().At(0, 0).Size(0).With<match::FollowTransform2D>().Holds([&] {
    infoParent = ui.Column()
                     .Width(kRaidPanelWidth)
                     .Gap(4)
                     .Holds([&] { hpSlider = ui.ProgressBar(theme::kHealthColor, 16).AlignSelf(ui::Align::Stretch); })
                     .Hidden()
                     .node();
  });
  headFollowTransform2D->localOffset = kRaidPanelOffset;
  fixedHeadFollowowTm2D = ui.Area().At(0, 0).Size(0).With<match::FollowTransform2D>().Holds(
      [&] { damageFontBorn = ui.Area().Size(0).node(); });
  fixedHeadFollowowTm2D->localOffset = kRaidPanelOffset;
}

void GuildBossRaidPlayerInfo3D::SetActiveInfo(bool active) { infoParent->SetActive(active); }

// Pins the damage numbers to where the head is at this moment, so that they do not sway with later
// motions. The head follower needs its target by now, since the position is read from it.
void GuildBossRaidPlayerInfo3D::StartFixUIs() {
  Node* head = headFollowTransform2D->target.Get();
  Node* pin = node()->AddChild("FixedHead");
  if (head) pin->SetPosition(head->position());
  fixedHeadFollowowTm2D->target = pin;
}

// Copies what the fighter needs and only then destroys the `GamePlayer` component, so the caller
// must not use `gamePlayer` afterwards. A hero missing from the table gives `CharId` 0.
void GuildBossRaidPlayer::TransitionFromGamePlayer(match::GamePlayer& gamePlayer) {
  const tables::CharacterInfo* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(gamePlayer.CharacterType);
  CharId = hero ? hero->id : 0;
  CharacterAnimator =
      gamePlayer.charAnimator ? gamePlayer.charAnimator.Get() : gamePlayer.node()->FindBelow<Animator>(Search::kAll);
  CharacterEffectInfo.effectTm = gamePlayer.characterEffectInfo.effectTm;
  HeadTm = gamePlayer.headTm;
  SoundInfo = gamePlayer.soundInfo;
  gamePlayer.DestroyComponent();
}

// An `incAtkSpeed` of 20 gives a speed of 1.2. The speed is overwritten but the critical chance is
// added to, here and in `SetAttackHeroInfoData`, so each should run once per fighter.
void GuildBossRaidPlayer::SetAttackSkinData(int32_t incAtkSpeed, int32_t incCriRate) {
  attackAnimSpeed = static_cast<float>(incAtkSpeed) * kFighterPercent + 1;
  criticalStrikeChance += static_cast<float>(incCriRate) * kFighterPercent;
}

void GuildBossRaidPlayer::SetAttackHeroInfoData(const tables::HeroInfo& heroInfo) {
  attackDelay = static_cast<float>(heroInfo.atkDelay) * kFighterPercent;
  criticalStrikeChance += static_cast<float>(heroInfo.criAtkRate) * kFighterPercent;
  // Worked out from `AP` as it is now: `AP` must be set before this call, and a later change does
  // not reach it.
  CriticalStrikeDamage = tables::GuildBossRaidTable::CriticalStrikeDamage(AP, heroInfo.criDmgUp);
}

void GuildBossRaidPlayer::Initialize() {
  Animator* animator = CharacterAnimator.Get();
  if (const tables::EventModeTable* modes = Tables().eventModeTable()) {
    skillMotionType = static_cast<match::MotionType>(modes->GetHeroSkillMotionType(CharId));
  }
  // Without an animator no motion player is set up here, and `StartAnimation` and `StartAttack`
  // then finish at once.
  if (!animator) return;
  CharacterEffectInfo.Initialize(animator->node(), this);
  characterAnimEvent = animator->node()->GetOrAdd<match::CharacterAnimEvent>();
  characterAnimEvent->playCharacterSound.Add(this, [this](int number) { SoundInfo.CharacterSound(number); });
  // A motion player already in the avatar is reused; a new one goes beside the animator.
  PlayerMotion = node()->FindBelow<match::GamePlayerMotion>(Search::kAll);
  if (!PlayerMotion) PlayerMotion = animator->node()->Add<match::GamePlayerMotion>();
  PlayerMotion->InitializeExtension(animator, characterAnimEvent.Get(), &CharacterEffectInfo);
}

void GuildBossRaidPlayer::InitInfoUI(GuildBossRaidPlayerInfo3D& panel) {
  guildBossRaidPlayerInfo3D = &panel;
  panel.SetActiveInfo(false);
}

void GuildBossRaidPlayer::InitHP(int32_t hp) {
  // Set first, because `SetHP` divides by it.
  MaxHp = static_cast<float>(hp);
  SetHP(hp);
}

void GuildBossRaidPlayer::SetHP(int32_t hp) {
  HP = hp;
  const float value = static_cast<float>(hp) / MaxHp;
  if (GuildBossRaidPlayerInfo3D* panel = guildBossRaidPlayerInfo3D.Get()) {
    // At 30 of 120 HP the bar stands at 0.25. Negative HP is kept in `HP` but shown as an empty
    // bar, and so is 0 of 0, whose quotient is not a number and fails the comparison.
    panel->hpSlider->SetValue(value > 0 ? value : 0, ui::Notify::No);
  }
}

void GuildBossRaidPlayer::Show() { node()->SetActive(true); }
void GuildBossRaidPlayer::Hide() { node()->SetActive(false); }

void GuildBossRaidPlayer::LookAt(Vec3 target) {
  const Vec3 from = node()->position();
  // Only the turn about the vertical counts; a target straight above or below leaves the facing
  // alone.
  if (target.x == from.x && target.z == from.z) return;
  node()->Face({target.x, from.y, target.z});
}

void GuildBossRaidPlayer::StartAnimation() {
  if (!PlayerMotion) return OnStartGame();
  PlayerMotion->PlayExtension(match::MotionType::Start, {}, {this, &GuildBossRaidPlayer::OnStartGame});
}

void GuildBossRaidPlayer::OnStartGame() {
  if (GuildBossRaidPlayerInfo3D* panel = guildBossRaidPlayerInfo3D.Get()) panel->StartFixUIs();
  IsDoneStartGame = true;
}

// The first swing starts at once; each later one waits until the motion has ended and the pause
// has run out, checked once a frame. With a motion of 1 s and a delay of 1.5 s, swings start about
// 2.5 s apart. `onHit` is taken by value so that it lives as long as the routine.
Routine GuildBossRaidPlayer::CorAttackLoop(Callback<void(bool isCritical)> onHit) {
  IsStopAttack = false;
  isCritical = false;
  StartAttack(onHit);
  while (!IsDeath && !IsStopAttack) {
    if (!isAttacking && isEndAttackDelay) {
      isEndAttackDelay = false;
      StartAttack(onHit);
    }
    co_await NextFrame();
  }
}

// A motion already under way when the loop ends still lands its hits.
void GuildBossRaidPlayer::StartAttack(const Callback<void(bool isCritical)>& onHit) {
  isAttacking = true;
  // With a chance of 0.25 a roll of 0.2 is critical and one of 0.3 is not; a chance of 0 never is.
  isCritical = RandomFloat(0, 1) < criticalStrikeChance;
  // The swing's hits use this copy, because the member may be reset or rolled again before they
  // land.
  const bool critical = isCritical;
  const match::AnimEventAction onAnimEvent = {
      this, [onHit, critical](match::CharacterAnimEvent::EffectType type, int, bool, const match::MotionInfo&) {
        using Effect = match::CharacterAnimEvent::EffectType;
        // Each such event reports a hit, so a motion with three of them calls `onHit` three times
        // with the same `critical`.
        if (type == Effect::OnHitJackAttack || type == Effect::OnAttack) {
          onHit(critical);
        }
      }};
  const Action onEnd = {this, [this] {
                          // The raised speed is for the swing only. The pause is counted from the
                          // end of the motion, not from its start.
                          if (Animator* animator = CharacterAnimator.Get()) animator->speed = 1;
                          isAttacking = false;
                          CallFuncAfterTime(this, attackDelay, {this, [this] { isEndAttackDelay = true; }});
                        }};
  if (Animator* animator = CharacterAnimator.Get()) animator->speed = attackAnimSpeed;
  // With no motion player nothing lands, but the loop keeps its pace through `attackDelay`.
  if (!PlayerMotion) return onEnd();
  PlayerMotion->PlayExtension(critical ? skillMotionType : match::MotionType::Attack, onAnimEvent, onEnd);
}

// Overlapping flashes each put the flash out at their own end.
void GuildBossRaidPlayer::BlinkOnHit() {
  SetFlash(true);
  const GuildBossRaidSetting* setting = GuildBossRaidSetting::Options();
  CallFuncAfterTime(this, setting ? setting->playerHitBlinkTime : 0, {this, [this] { SetFlash(false); }});
}

void GuildBossRaidPlayer::SetFlash(bool isOn) {
  // Gathered at the first flash and kept; renderers that have gone since are skipped below.
  if (playerRenderers.empty()) AppendAll(playerRenderers, node()->FindAllBelow<MaterialRenderer>());
  for (const Ref<MaterialRenderer>& renderer : playerRenderers) {
    if (renderer) renderer->overrides.Set(property::kHitFlash, isOn ? 1.0f : 0.0f);
  }
}

// Tells whether a running swing may still raise its hit events: the body must be active and not
// yet falling. Just after `HandleDeath` it can still be true, until the animator enters the fall.
bool GuildBossRaidPlayer::HasBlowToLand() const {
  const Animator* animator = CharacterAnimator.Get();
  return isAttacking && animator && animator->activeAndEnabled() && animator->primaryState().name != kFallState;
}

void GuildBossRaidPlayer::HandleDeath() {
  IsDeath = true;
  if (Animator* animator = CharacterAnimator.Get()) {
    // A trigger left pending could otherwise pull the body out of its fall.
    for (const std::string_view trigger : {Anim::PARAM_IDLE, Anim::PARAM_ATTACK, Anim::PARAM_HIT, Anim::PARAM_BUFF}) {
      animator->ResetTrigger(trigger);
    }
    // The swing's own end may not have come yet, and the fall would play at `attackAnimSpeed`.
    animator->speed = 1;
    animator->SetTrigger(Anim::PARAM_DIE);
  }
  if (GuildBossRaidPlayerInfo3D* panel = guildBossRaidPlayerInfo3D.Get()) panel->SetActiveInfo(false);
}

}  // namespace orvane::modes
