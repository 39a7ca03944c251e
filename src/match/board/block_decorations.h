#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "match/view/character_sound_info.h"

namespace orvane::match {

class CharacterAnimEvent;
class GamePlayer;
class MapLoader;

/// What stands on a block and reacts when somebody lands there. A dealer and a treasure need no more than this.
class GameBlockNormal : public Component {
 public:
  enum class LookAtType { None, DecoToCamera, PlayerToDeco, PlayerToDecoAndDecoToCamera, LookAtEachOther };
  struct MoveInfo {
    /// 0 is at once.
    float moveTime = 0;
    float decoScale = 1;
    float decoScaleTime = 0;
  };

  LookAtType lookOnShow = LookAtType::None;
  LookAtType lookOnPlayerArrived = LookAtType::None;
  bool hideDecoOnPlayerArrived = false;
  bool hideDecoOnPlayerArriveAnimEnd = false;
  bool moveToMapCenterOnArrive = false;
  MoveInfo moveToMapCenterInfo;
  TemplatePtr arriveEffect;
  float arriveEffectDelayTime = 0;
  CharacterSoundInfo soundInfo;

  Animator* animator() const { return node()->FindBelow<Animator>(Search::kAll); }

  void Init(MapLoader* mapLoader);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void SetAnimCondition(std::string_view trigger);
  void LookAtCamera(LookAtType lookType, GamePlayer* player);
  void PlayerArrived(GamePlayer* player, Action onAttack, Action onShowEnd);

 private:
  virtual void OnInit() {}
  virtual Routine OnPlayerArrived(Action onAttack, Action onShowEnd);

  Routine StartToPlayerArrived(Ref<GamePlayer> player, Action onAttack, Action onShowEnd);
  Routine MoveToCenterPosition(Ref<GamePlayer> player);
  void PlayArriveEffect();

  Ref<MapLoader> m_mapLoader;
};

/// Rises and opens before the spell is chosen.
class GameBlockMagicBook final : public GameBlockNormal {
 public:
  std::string START_SFX_KEY;
  std::string OPEN_SFX_KEY;
  float additionalMoveTime = 0;
  /// The height in the world that it rises to; 0 leaves it where it is.
  float addHeightAfterMove = 0;
  float addRotateAfterMove = 0;
  float openSoundPlayTime = 0;
  float showUiTime = 0;

 private:
  Routine OnPlayerArrived(Action onAttack, Action onShowEnd) override;
};

/// Bites whoever lands on it.
class GameBlockTrap final : public GameBlockNormal {
 public:
  /// Its part ends with the bite rather than with its animation.
  bool hideOnAttack = false;

 private:
  Routine OnPlayerArrived(Action onAttack, Action onShowEnd) override;
};

}  // namespace orvane::match
