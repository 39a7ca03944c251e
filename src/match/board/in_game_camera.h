#pragma once

#include <map>

#include "core/enum.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "engine/render/camera.h"
#include "match/view/camera_cues.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::match {

class CameraFade;
class GamePlayer;
class MapLoader;
class OrvaneGame;

// Drawing layers. The cameras and the main light treat them all alike; only the cut-in light tells them apart.
inline constexpr int kBlockLayer = 8;
inline constexpr int kFirstPlayerLayer = 18;
inline constexpr int kSecondPlayerLayer = 19;
inline constexpr int kCutInLayer = 20;

ORVANE_ENUM(CameraActionType, int32_t, None, RoundStart, PlayerTurn, Attack, Move, MagicCard, BlockEffect, RoundEnd,
            BlockNormal, BlockMagicBook, BlockHP, BlockMonster, BlockAttack, BlockItem, BlockShop, BlockTrap, BlockBase,
            ChangeScene, Revert, RevertFast, SlowTargetZoomIn, NormalTargetZoomIn, FastTargetZoomIn);

/// Once a hero has fallen, only the shots of the end are taken.
enum class GameType { Play, End };

/// The match's camera: named shots, following, the attack view, shakes, and the darkening of a cut-in.
class InGameCamera final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/InGameCamera";

  using CameraActionType = match::CameraActionType;
  using GameType = match::GameType;
  using CutInType = match::CutInType;
  using ShakeType = match::ShakeType;

  /// One slide of the camera, which never turns.
  struct ActionCameraData {
    Ease MoveType = Ease::kInOutSine;
    /// How far back from its subject, or from the middle of the board, it looks.
    float CameraDistance = 0;
    float ActionDuration = 0;
    /// It goes to the home position.
    bool RevertCamera = false;
    /// It frames the middle of the board.
    bool CenterCamera = false;
    /// The caller goes on as this step starts.
    bool ProgressStart = false;
  };
  using Shot = std::vector<ActionCameraData>;

  struct AttackCamera {
    Ease MoveType = Ease::kOutQuad;
    /// From the attacker, along the ground.
    float CameraDistance = 0;
    float ActionDuration = 0;
    float AddAngle = 0;
    float height = 0;
    float aimHeight = 0;
  };

  Ref<Animator> anim;
  Ref<Camera> camera;
  std::string CUTIN_SFX_KEY;
  Vec3 defaultMainCamPos = kZero3;
  std::map<CameraActionType, Shot> cameraEvent;
  /// For clips, by number.
  std::vector<Shot> animationCameraEvent;
  AttackCamera attackCamera;
  ActionCameraData followCamera;
  float VignetteValue = 0;
  float SceneLightValue = 0;
  /// Seconds that a cut-in takes to fade.
  float CutSceneSpeed = 0;
  float CenterPosY = 0;

  void Initialize(OrvaneGame* game);
  OrvaneGame* game() const { return m_game.Get(); }
  GameType gameType() const { return m_gameType; }
  void GameTypeSet(GameType type) { m_gameType = type; }

  /// Takes a shot of an avatar, or of the whole board for none. When it is not taken it ends at once and answers false.
  bool CameraEvent(GamePlayer* player, CameraActionType state, GameType type, Action onEnd);
  /// The same without an avatar, but it ends as its last step starts.
  bool CameraEvent(CameraActionType state, GameType type, Action onEnd);
  bool IsCameraAction(CameraActionType actionType) const { return FindActionCamera(actionType) != nullptr; }
  const Shot* FindActionCamera(CameraActionType actionType) const;
  /// Turns to a player whose card has just protected them.
  void OnPlayerCard_UsePlayerCard(GamePlayer* player, tables::CardAction action);
  /// An avatar or any other node.
  void FollowCamera(NodeArg object, Action onEnd = nullptr);
  void AnimCameraEvent(NodeArg object, int listCount, GameType type);
  /// Back from the attack view; `onFade` comes while nothing is seen.
  void RevertCamera(Action onEnd, Action onFade);
  void KillCurrentSequence();
  void ShakeCamera(ShakeType type);
  /// Fades the HUD, or with `attackEffect` only what would cover a cut-in.
  void UIAlphaControll(float alpha, float time, bool attackEffect);

  // Cut-ins. What has been put on the cut-in layer goes back when the cut-in stops.
  void EffectCameraEvent(CutInType type);
  void ChangePlayerBlockLayerForCutIn(GamePlayer* player);
  void ChangePlayerBaseBlockLayerForCutIn(GamePlayer* player);
  void PlayerBlockListAdd(uint32_t blockNum) { m_playerBlockChangeList.push_back(blockNum); }
  void PlayerPrisonAdd(NodeArg prison) { m_playerPrisonChange = static_cast<Node*>(prison); }
  void SetCutInStateWithType(CutInType type) { m_isCutInPlaying = type != CutInType::Stop; }

 private:
  void OnCreated() override { m_narrowFieldOfView = camera->fieldOfView; }
  void OnFrame() override { FitToScreen(); }

  void FitToScreen();
  void TakeOver();
  const Shot* AdmitShot(CameraActionType state, GameType type, const Action& onEnd) const;
  /// A named shot, or one that a clip asks for, whose shot of the middle goes to the middle itself.
  enum class ShotKind { kAction, kAnimation };
  Vec3 TargetOf(const ActionCameraData& step, Node* subject, ShotKind kind) const;
  Tween StartStep(const ActionCameraData& step, Node* subject, ShotKind kind = ShotKind::kAction);
  /// With `endsEarly` the last step counts as one that lets the caller go on.
  Routine CameraMoveUpdate(Ref<Node> subject, Shot shot, bool endsEarly, Action onEnd,
                           ShotKind kind = ShotKind::kAction);
  void StartAttackView(Ref<GamePlayer> player, Action onEnd);
  void SkillCameraUpdate(Ref<GamePlayer> player);
  Vec3 GetTargetPos(const Node& attacker) const;

  Routine EffectCamera(CutInType type);
  Routine FadeCutIn(bool isOpening, float vignette, float blur);
  void LiftBlockForCutIn(uint32_t blockNumber);
  void RestoreAfterCutIn();

  Ref<OrvaneGame> m_game;
  Ref<MapLoader> m_mapLoader;
  GameType m_gameType = GameType::Play;
  float m_narrowFieldOfView = 0;
  Tween m_currentSequence;
  Tween m_attackApproach;
  Ref<Camera> m_atkCamera;
  Vec3 m_defaultAtkCamPos = kZero3;
  Vec3 m_defaultAtkAngle = kZero3;
  bool m_isCutInPlaying = false;
  RoutineHandle m_cutInFade;
  std::optional<float> m_defaultLightValue;
  std::vector<uint32_t> m_playerBlockChangeList;
  Ref<Node> m_playerPrisonChange;
};

}  // namespace orvane::match
