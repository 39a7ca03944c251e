#pragma once

#include <string>
#include <vector>

#include "client/toolbox/object_buffer.h"
#include "engine/animation/animator.h"
#include "engine/animation/tween.h"
#include "match/fwd.h"

namespace orvane::match {

class AnimationEventDelegator;

/// The cage that drops over a hero and carries it to prison. While it holds the avatar, that is a child of its node.
class GamePrison final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/Map/Prison";

  /// Its flags are "Take", "Hit", "Fail" and "Exit". Its first state raises `OnEvent` with "Hide" and "Crash".
  Ref<Animator> animator;
  Ref<AnimationEventDelegator> animEventDelegator;
  /// What the prisoner's head panel follows.
  Ref<Node> uiParent;
  /// The part that clips move.
  Ref<Node> resetTm;
  float liftUpHeight = 2;
  float liftUpTime = 1;
  float dropVolume = 0.5f;
  std::string PRISON_ARRIVED_ENEMY_BASEP_SFX_KEY;
  std::string PRISON_DROP_SFX_KEY_01;
  std::string PRISON_DROP_SFX_KEY_02;
  std::string PRISON_FAIL_SFX_KEY;
  std::string PRISON_EXIT_SFX_KEY;

  /// `onCatchPlayer` is the moment at which it covers the avatar. With block 0 it rises where it is.
  void CatchPlayer(GamePlayer* player, uint32_t blockNumToMove, Action onCatchPlayer, Action onDone);
  void Hit() { animator->SetBool("Hit", true); }
  void ExitFail();
  void ExitPlayer(bool soundOn);
  void Show(bool show);

 private:
  void OnCreated() override;
  void OnAnimEvent(const std::string& name);
  Routine StartToCatchPlayer(uint32_t blockNumToMove, Action onDone);

  Ref<GamePlayer> m_player;
  Ref<Node> m_prevPlayerParentTm;
  Action m_onHideCatchedObject;
  Vec3 m_initPos = kZero3;
};

/// Keeps the cages of a match.
class GamePrisonManager final : public Component {
 public:
  void Init();
  void Clear();

  /// The avatar's cage, which is a free one unless it still has its last. Null when the template is missing.
  GamePrison* PlayerEnter(GamePlayer* player);
  GamePrison* FindPrison(const GamePlayer* player) const;
  void PlayerExit(const GamePlayer* player);

 private:
  struct Cell {
    Ref<GamePlayer> player;
    Ref<GamePrison> cage;
  };

  ObjectBuffer<Ref<GamePrison>> m_prisonObjects;
  std::vector<Cell> m_playerInPrison;
};

}  // namespace orvane::match
