#include "match/view/test_scene_aids.h"

#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "core/log.h"
#include "match/avatar/game_player.h"
#include "tables/built_tables.h"

namespace orvane::match {

void GameMotionControllerTest::OnStarted() {
  for (const Ref<GamePlayerMotion>& motion : motionPlayer) motion->Get<GamePlayer>()->Initialize();
  TakeKeyboard();
}

void GameMotionControllerTest::TakeKeyboard() { ui::Input::Current().SetFocus(this); }

void GameMotionControllerTest::OnKey(const WindowEvent& event) {
  if (event.key == WindowEvent::Key::Left) TurnCharacter(true);
  if (event.key == WindowEvent::Key::Right) TurnCharacter(false);
}

void GameMotionControllerTest::OnText(std::string_view text) {
  if (text == " ") Animation(_type);
  if (text == "1") Animation(MotionType::Attack);
  if (text == "2") Animation(MotionType::Skill_Hit_2);
  if (text == "3") Animation(MotionType::Skill_Attack_3);
}

void GameMotionControllerTest::Animation(MotionType type) {
  const AnimEventAction onAnimEvent = {this, [type](auto&&...) { LogInfo("onAnimEvent: {}", EnumName(type)); }};
  const Action onEnd = {this, [type] { LogInfo("onAnimEnd: {}", EnumName(type)); }};
  for (const Ref<GamePlayerMotion>& motion : motionPlayer) {
    if (motion->IsAvailableMotionPlay(type)) motion->Play(type, {}, nullptr, onAnimEvent, onEnd);
  }
}

void GameMotionControllerTest::TurnCharacter(bool leftTurn) {
  const float rotY = (leftTurn ? 2 : -2) * rotateSpeed;
  for (const Ref<GamePlayerMotion>& motion : motionPlayer) motion->node()->Turn(kUp * rotY);
}

void ART_TestSceneSoundEnabler::OnCreated() {
  ClientTables::Instance().LoadTablesFrom(tables::BuiltTableFiles());
  SoundManager::Instance();
}

}  // namespace orvane::match
