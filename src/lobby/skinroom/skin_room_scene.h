#pragma once

#include <cstdint>

#include "client/app/game_scene.h"
#include "client/dialogs/dialog_base.h"
#include "engine/animation/particles.h"
#include "engine/render/camera.h"
#include "engine/scene/geometry.h"
#include "match/view/motion_info.h"

namespace orvane::match {
class GamePlayer;
}
namespace orvane::tables {
struct CharacterSkin;
}

namespace orvane::lobby {

class SkinRoomUi;

/// The showroom in which one hero wears the skin being browsed. A drag turns the hero, and each tap shows the next of
/// its attack, its three skills and its victory. `SkinRoomUi` browses, buys and leads back.
class SkinRoomScene final : public GameScene {
 public:
  static constexpr const char* kPath = "Prefabs/GameScenes/Scenes/SkinRoom";

  static void Build(Node& root);

  /// Shows the skin on the hero. The first one comes at once; a later one replaces the model, unless a replacement is
  /// under way.
  void CharacterSpawn(const tables::CharacterSkin* skin, bool isInit);
  /// Back to where the visit came from.
  void OnSceneChange();
  /// For money that does not reach: to the lobby's shop, on its resource tab.
  void LeaveForShop();
  /// After a purchase: the hero cheers and the burst plays.
  void OnBuySkinItem();
  void TouchBegin(Vec2 position);

  Ref<SkinRoomUi> skinRoomUi() const { return _skinRoomUi; }
  /// The collection's hero popup that the visit came from, if any.
  Ref<DialogBase> CharacterPopup;

  match::GamePlayer* currentCharacter() const;
  /// The screen area in which touches act on the hero.
  const Rect& characterTouchRect() const { return m_characterTouchRect; }

 private:
  void OnSceneEnabled(const Entry& entry) override;
  void OnSceneDisabled(SceneType nextSceneType) override;
  void OnFrame() override;

  void RemoveCharacter();
  void LoadCharacter(const tables::CharacterSkin& skin);
  Routine CorAppear();
  void Drag(Vec2 position);
  void TapCheck(Vec2 position);
  void PlayTapMotion();
  match::MotionType TapMotion() const;
  void OnSkillEvent(match::MotionType motion);
  Routine CorSkillObject(int32_t slot);

  Ref<Node> HeroPosition;
  Ref<Node> EffectPosition;
  Ref<Camera> worldCamera;
  Ref<ParticleSystem> unlockBoomParticle;
  Ref<SkinRoomUi> _skinRoomUi;

  /// Around the last press: a release within it is a tap.
  Rect TouchRect;
  /// Where the pointer was last; (0, 0) while no drag is going on.
  Vec2 TouchPosition{0};
  SceneType m_saveScene = SceneType::None;
  Ref<match::GamePlayer> m_currentCharacter;
  bool m_isCharacterLoading = false;
  Rect m_characterTouchRect;
  const tables::CharacterSkin* m_selectedCharacterInfo = nullptr;
  /// Which motion the next tap plays: the attack, the three skills, the victory.
  int32_t m_toucheCount = 0;
  /// A tap's motion is playing, and further taps are ignored.
  bool TouchEventCheck = false;
  RoutineHandle m_appearRoutine;
};

}  // namespace orvane::lobby
