#pragma once

#include <vector>

#include "engine/ui/input.h"
#include "match/view/game_player_motion.h"

namespace orvane::match {

/// For an artist's test scene: plays motions from the keyboard. Space plays `_type`; 1, 2 and 3 play an attack, a
/// defence and a skill; the arrows turn the heroes.
class GameMotionControllerTest final : public Component, public ui::KeyHandler {
 public:
  float rotateSpeed = 1;
  MotionType _type = MotionType::None;
  /// Each on a hero.
  std::vector<Ref<GamePlayerMotion>> motionPlayer;

  void OnKey(const WindowEvent& event) override;
  void OnText(std::string_view text) override;
  void OnFocusLost() override { CallAfter(0, {this, &GameMotionControllerTest::TakeKeyboard}); }

 private:
  void OnStarted() override;
  void TakeKeyboard();
  void Animation(MotionType type);
  void TurnCharacter(bool leftTurn);

  /// A space bar without a motion to play makes the rest of its frame's keys count for nothing.
  int64_t m_ignoredFrame = -1;
};

/// Gives such a scene the sounds and the tables without the start-up.
class ART_TestSceneSoundEnabler final : public Component {
  void OnCreated() override;
};

}  // namespace orvane::match
