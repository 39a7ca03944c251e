/*
 * Drives heroes in a test scene from the keyboard and loads what such a scene needs.
 * GameMotionControllerTest takes the focus at the start and again after losing it; OnText picks a
 * motion type, Animation plays it on the heroes and logs their callbacks, and OnKey turns them.
 * ART_TestSceneSoundEnabler loads the tables and then asks for the sound manager.
 */
#include "match/view/test_scene_aids.h"

#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "core/log.h"
#include "engine/scene/clock.h"
#include "match/avatar/game_player.h"
#include "tables/built_tables.h"

namespace orvane::match {

void GameMotionControllerTest::OnStarted() {
  for (const Ref<GamePlayerMotion>& motion : motionPlayer) motion->Get<GamePlayer>()->Initialize();
  TakeKeyboard();
}

void GameMotionControllerTest::TakeKeyboard() { ui::Input::Current().SetFocus(this); }

void GameMotionControllerTest::OnKey(const WindowEvent& event) {
  if (m_ignoredFrame == FrameCount()) return;
  if (event.key == WindowEvent::Key::Left) TurnCharacter(true);
  if (event.key == WindowEvent::Key::Right) TurnCharacter(false);
}

void GameMotionControllerTest::OnText(std::string_view text) {
  if (m_ignoredFrame == FrameCount()) return;
  if (text == " ") {
    if (_type == MotionType::None) {
      // Both key handlers compare this with the current frame, so arrows and digits that follow in
      // the same frame are dropped too.
      m_ignoredFrame = FrameCount();
      return;
    }
    Animation(_type);
  }
  if (text == "1") Animation(MotionType::Attack);
  if (text == "2") Animation(MotionType::Skill_Hit_2);
  if (text == "3") Animation(MotionType::Skill_Attack_3);
}

// The first hero's list decides which entry plays, and every hero plays its own entry at that place.
void GameMotionControllerTest::Animation(MotionType type) {
  if (motionPlayer.empty() || !motionPlayer[0]) return;
  const std::vector<MotionPlay>& listed = motionPlayer[0]->motionPlayInfos;
  const auto entry = std::ranges::find(listed, type, &MotionPlay::motionType);
  if (entry == listed.end()) return;
  // If the type is third in the first hero's list, the index is 2: each hero plays the type of its
  // own third entry, and one with only two entries is passed over.
  const size_t index = static_cast<size_t>(entry - listed.begin());
  for (const Ref<GamePlayerMotion>& motion : motionPlayer) {
    if (!motion || index >= motion->motionPlayInfos.size()) continue;
    const MotionType played = motion->motionPlayInfos[index].motionType;
    const AnimEventAction onAnimEvent = {this, [played](auto&&...) { LogInfo("onAnimEvent: {}", EnumName(played)); }};
    const Action onEnd = {this, [played] { LogInfo("onAnimEnd: {}", EnumName(played)); }};
    motion->Play(played, {}, nullptr, onAnimEvent, onEnd);
  }
}

void GameMotionControllerTest::TurnCharacter(bool leftTurn) {
  // With a rotateSpeed of 1, the step is 2 to the left and -2 to the right.
  const float rotY = (leftTurn ? 2 : -2) * rotateSpeed;
  // By the step and by the y part of the present rotation, which is nothing for a hero that has not turned yet.
  for (const Ref<GamePlayerMotion>& motion : motionPlayer) {
    if (motion) motion->node()->Turn(kUp * (motion->node()->localRotation().y + rotY));
  }
}

void ART_TestSceneSoundEnabler::OnCreated() {
  ClientTables::Instance().LoadTablesFrom(tables::BuiltTableFiles());
  // Called only for its effect, as the result is dropped; the tables are loaded by then.
  SoundManager::Instance();
}

}  // namespace orvane::match
