/*
 * Moves the match camera through scripted shots and fits its field of view to the screen.
 * CameraEvent looks up a shot by action, and CameraMoveUpdate slides through its steps in turn,
 * each to the place that TargetOf works out. Attack views go through a fade to a second camera,
 * which SkillCameraUpdate moves and RevertCamera puts back. Initialize has to come first, since
 * the attack view uses m_mapLoader unchecked.
 */
#include "match/board/in_game_camera.h"

#include "client/widgets/ui_root.h"
#include "core/lists.h"
#include "engine/ui/hit_test.h"
#include "match/avatar/game_player.h"
#include "match/board/map_loader.h"
#include "match/scene/orvane_game.h"
#include "match/view/camera_fade.h"

namespace orvane::match {
namespace {

// From this ratio on, the wider the screen, the narrower the view.
constexpr float kWideRatio = 1.6667f;
constexpr float kWideFieldOfView = 48.857f;
constexpr float kDegreesPerRatio = 11.314f;
/// Any narrower, and the board would not fit between the top of the screen and the hand.
constexpr float kNarrowestFieldOfView = 25.4f;
/// A screen narrower than this sees more above and below rather than less to the sides.
constexpr float kNarrowRatio = 4.0f / 3;
/// The camera looks down the diagonal, so on screens other than 16:9 this draws it back.
constexpr Vec3 kOddScreenOffset{2.5f, 2.5f, 2.5f};

// Takes the node's position as its foot and adds half the hit volume's height; without a volume
// the foot itself is used.
Vec3 MiddleOf(const Node& subject) {
  const auto* volume = subject.FindBelow<ui::HitVolume>();
  return subject.position() + kUp * (volume ? volume->size.y / 2 : 0);
}

}  // namespace

void InGameCamera::Initialize(OrvaneGame* game) {
  m_game = game;
  m_mapLoader = game->mapLoader;
  FitToScreen();
}

void InGameCamera::FitToScreen() {
  const float ratio = camera->aspect();
  if (ratio > kWideRatio) {
    // At 16:9 this gives about 28.7 degrees; at 21:9 the line would give about 22.5, so the floor
    // of 25.4 applies.
    camera->fieldOfView = std::max(kWideFieldOfView - kDegreesPerRatio * ratio, kNarrowestFieldOfView);
    return;
  }
  // Scaling the tangent keeps the visible width constant below 4:3. A square screen gives a factor
  // of 1.333, so a 30 degree view would open to about 39.3; from 4:3 up to the wide limit the
  // factor is 1.
  const float widening = std::max(kNarrowRatio / ratio, 1.0f);
  camera->fieldOfView = 2 * ToDegrees(std::atan(std::tan(ToRadians(m_narrowFieldOfView / 2)) * widening));
}

const InGameCamera::Shot* InGameCamera::FindActionCamera(CameraActionType actionType) const {
  return FindValue(cameraEvent, actionType);
}

// A null answer means that onEnd has already been run, so the caller must not run it again.
const InGameCamera::Shot* InGameCamera::AdmitShot(CameraActionType state, GameType type, const Action& onEnd) const {
  const Shot* shot = type == m_gameType && active() ? FindActionCamera(state) : nullptr;
  if (!shot) onEnd();
  return shot;
}

bool InGameCamera::CameraEvent(GamePlayer* player, CameraActionType state, GameType type, Action onEnd) {
  // Nothing moves for this action, yet it counts as handled and ends at once.
  if (type == m_gameType && state == CameraActionType::BlockBase) {
    onEnd();
    return true;
  }
  if (type == m_gameType && state == CameraActionType::Attack && player) {
    StartAttackView(player, std::move(onEnd));
    return true;
  }
  const Shot* shot = AdmitShot(state, type, onEnd);
  if (shot) StartRoutine(CameraMoveUpdate(player ? player->node() : nullptr, *shot, false, std::move(onEnd)));
  return shot != nullptr;
}

bool InGameCamera::CameraEvent(CameraActionType state, GameType type, Action onEnd) {
  const Shot* shot = AdmitShot(state, type, onEnd);
  if (shot) StartRoutine(CameraMoveUpdate(nullptr, *shot, true, std::move(onEnd)));
  return shot != nullptr;
}

// The shot is taken by value so that its steps outlive the caller while the routine is suspended.
// onEnd is taken when a step starts early, which leaves the call after the loop to shots where no
// step did so. With endsEarly, a shot of three steps reports as the third begins.
Routine InGameCamera::CameraMoveUpdate(Ref<Node> subject, Shot shot, bool endsEarly, Action onEnd, ShotKind kind) {
  for (const ActionCameraData& step : shot) {
    const Tween slide = StartStep(step, subject.Get(), kind);
    if (step.ProgressStart || (endsEarly && &step == &shot.back())) onEnd.Take()();
    co_await slide;
  }
  onEnd();
}

Tween InGameCamera::StartStep(const ActionCameraData& step, Node* subject, ShotKind kind) {
  const Vec3 target = TargetOf(step, subject, kind) + (UIRoot::CheckWideRate() ? kZero3 : kOddScreenOffset);
  return m_currentSequence = MoveLocalTo(camera, target, step.ActionDuration).SetEase(step.MoveType);
}

Vec3 InGameCamera::TargetOf(const ActionCameraData& step, Node* subject, ShotKind kind) const {
  const Vec3 forward = camera->node()->localRotation() * kForward;
  if (step.CenterCamera) {
    const Vec3 center = (m_mapLoader ? m_mapLoader->mapCenterPos() : kZero3) + kUp * CenterPosY;
    return kind == ShotKind::kAnimation ? center : center - forward * step.CameraDistance;
  }
  if (step.RevertCamera || !subject) return defaultMainCamPos;
  // Backing off along the view direction keeps the subject in the middle of the picture.
  return MiddleOf(*subject) - forward * step.CameraDistance;
}

void InGameCamera::OnPlayerCard_UsePlayerCard(GamePlayer* player, tables::CardAction action) {
  using enum tables::CardAction;
  if (!player || !player->player->IsAlive()) return;
  if (!Contains(std::array{Shield, GoldShield, ReflectDamage, NurseKit}, action)) return;
  CameraEvent(player, CameraActionType::MagicCard, GameType::Play, nullptr);
}

void InGameCamera::FollowCamera(NodeArg object, Action onEnd) {
  TakeOver();
  StartStep(followCamera, object).OnComplete(std::move(onEnd));
}

void InGameCamera::AnimCameraEvent(NodeArg object, int listCount, GameType type) {
  // listCount serves as an index here, so a value outside the list is ignored.
  if (type != m_gameType || !HasIndex(animationCameraEvent, listCount)) return;
  TakeOver();
  StartRoutine(CameraMoveUpdate(static_cast<Node*>(object), animationCameraEvent[listCount], false, nullptr,
                                ShotKind::kAnimation));
}

// The member is emptied before completing, so a move started by the finished tween's callback is
// not overwritten.
void InGameCamera::KillCurrentSequence() { std::exchange(m_currentSequence, {}).Complete(); }

void InGameCamera::TakeOver() {
  // The next move starts from where the camera is seen, not from where the last one would have ended.
  const Vec3 seenAt = camera->node()->localPosition();
  KillCurrentSequence();
  camera->node()->SetLocalPosition(seenAt);
}

void InGameCamera::ShakeCamera(ShakeType type) {
  if (anim) anim->SetTrigger(type == ShakeType::Small ? "Shake1" : "Shake2");
}

void InGameCamera::StartAttackView(Ref<GamePlayer> player, Action onEnd) {
  UIAlphaControll(0, attackCamera.ActionDuration / 2, false);
  m_mapLoader->ChangeCameraAction(attackCamera.ActionDuration, true, std::move(onEnd),
                                  {this, [this, player](CameraFade* fade) {
                                     m_atkCamera = fade->GetCamera();
                                     // Noted before SkillCameraUpdate moves the camera, because
                                     // RevertCamera restores these values.
                                     m_defaultAtkCamPos = fade->node()->localPosition();
                                     m_defaultAtkAngle = fade->node()->localEuler();
                                     if (player) SkillCameraUpdate(player);
                                   }});
}

void InGameCamera::SkillCameraUpdate(Ref<GamePlayer> player) {
  player->SetAttackPos();
  // The spot is fixed once, after SetAttackPos; aiming again on each update keeps it in view while
  // the camera travels.
  const Action aim{m_atkCamera, [this, spot = player->node()->position() + kUp * attackCamera.aimHeight] {
                     m_atkCamera->node()->Face(spot);
                   }};
  aim();
  m_attackApproach = MoveTo(m_atkCamera, GetTargetPos(*player->node()), attackCamera.ActionDuration)
                         .SetEase(attackCamera.MoveType)
                         .OnUpdate(aim);
}

// Swings the camera round the attacker: facing 90 with an AddAngle of 30 puts it CameraDistance
// away in direction 120. The height is absolute, not measured from the attacker.
Vec3 InGameCamera::GetTargetPos(const Node& attacker) const {
  const Vec3 way = AboutAxis(kUp, attacker.euler().y + attackCamera.AddAngle) * kForward;
  const Vec3 spot = attacker.position() + way * attackCamera.CameraDistance;
  return {spot.x, attackCamera.height, spot.z};
}

void InGameCamera::RevertCamera(Action onEnd, Action onFade) {
  m_mapLoader->ChangeCameraAction(attackCamera.ActionDuration, false, std::move(onEnd),
                                  {this, [this, onFade](CameraFade*) {
                                     // Home itself, on any screen: only moves towards a shot are drawn back.
                                     camera->node()->SetLocalPosition(defaultMainCamPos);
                                     onFade();
                                     // Stopped before the camera is put back, or a later update of
                                     // the approach would move it away again.
                                     m_attackApproach.Kill();
                                     if (m_atkCamera) {
                                       m_atkCamera->node()->SetLocalPosition(m_defaultAtkCamPos);
                                       m_atkCamera->node()->SetLocalEuler(m_defaultAtkAngle);
                                     }
                                     UIAlphaControll(1, attackCamera.ActionDuration / 2, false);
                                   }});
}

}  // namespace orvane::match
