#pragma once

#include <cstdint>

#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/scene/component.h"
#include "match/view/motion_info.h"

namespace orvane::match {
class GameBaseCamp;
class GamePlayer;
}  // namespace orvane::match
namespace orvane::tables {
struct CharacterSkin;
struct SkillProp;
}  // namespace orvane::tables

namespace orvane::lobby {

/// The little island behind the selection screen, on which the shown hero, fort and dice stand.
class PreviewStage final : public Component {
 public:
  /// What the camera looks at.
  enum class View { Idle, HeroView, BaseView };

  void Build();
  void Clear();

  match::GamePlayer* CurrentCharacter() const;
  uint32_t DefaultBaseID() const { return m_fortId; }

  // Each keeps the figure if it is there already.
  void OnSelectedCharacter(const tables::CharacterSkin& skin);
  void OnSelectedBase(uint32_t fortId);
  /// Puts a mystery in the place of the hero and the fort.
  void ShowRandomModel();

  void LookAt(View view);
  /// Turns the hero back to face the way the island does.
  void CurrentCharacterPositionReset();

  /// Touches act on the hero only while this is on, and only within the area. Positions are screen points.
  bool touchEnable = false;
  void TouchRectInit(const Rect& area) { m_characterTouchRect = area; }
  void TouchBegin(Vec2 position);
  /// Turns the hero by a third of a degree for each point dragged.
  void TouchMove(Vec2 position);
  /// A release near where the press was is a tap, which has the hero attack.
  void TouchEnd(Vec2 position);

  /// The slot counts from 0. Ignored, as a tap is, while the hero is still busy with the last.
  void OnSelectSkill(int32_t index);

  void ShowEmoticon(float delay);
  void CloseEmoticon();
  /// The dice that the account has selected.
  void UpdateDiceSkin();

 private:
  void OnFrame() override;
  void FollowPointer();
  void PlayAttack();
  void BuildIsland();
  void BuildEmoticon();
  void UpdateCameraFovByResolution();
  void RemoveHero();
  void RemoveFort();
  void OnSkillUsed(const tables::SkillProp& skill, match::MotionType motion);
  void HoldState(float seconds);
  Routine ProcessTrapSkillMotionBlockStuff(const tables::SkillProp* skill);
  Routine CorEmoticon(float delay);

  Ref<Camera> cam;
  Ref<Node> m_island;
  Ref<Node> HeroPosition;
  Ref<Node> EffectPosition;
  Ref<Node> BasePosition;
  Ref<Node> RandomObject;
  Ref<Picture> m_dice;
  Ref<Node> m_bubble;
  Ref<Picture> m_emoticon;

  Ref<match::GamePlayer> m_hero;
  const tables::CharacterSkin* m_skin = nullptr;
  Ref<match::GameBaseCamp> m_fort;
  uint32_t m_fortId = 0;
  /// An attack or a skill is playing.
  bool TouchSkillEvent = false;
  Rect m_characterTouchRect;
  /// Where the pointer was last; (0, 0) while no drag is going on.
  Vec2 TouchPosition{0};
  /// Around the press: a release within it is a tap.
  Rect TouchRect;
  RoutineHandle m_emoticonRoutine;
  RoutineHandle m_stateRoutine;
};

}  // namespace orvane::lobby
