#pragma once

#include <memory>
#include <set>

#include "match/view/game_player_motion.h"

namespace orvane::match {

/// One playing of a motion. Each has its own place among the steps, so that two can overlap. A step ends in the frame
/// after both its animation and an effect of its own have ended, and the next step starts then.
class MotionRun : public std::enable_shared_from_this<MotionRun> {
 public:
  /// Whom it is aimed at, and who hears of it.
  struct Request {
    Ref<GamePlayer> target = {};
    AnimEventAction onAnimEvent = {};
    Action onEnd = {};
    Action onEffectEnd = {};
    /// For the event modes, where a character may end a step stunned.
    bool stunEndsStep = false;
  };

  MotionRun(GamePlayerMotion& host, MotionPlay play, Request request)
      : m_host(host), m_play(std::move(play)), m_request(std::move(request)) {}

  static void Start(const std::shared_ptr<MotionRun>& run);
  void SetEvent(CharacterAnimEvent::EffectType type, int number);
  const MotionPlay& play() const { return m_play; }

 private:
  using Effects = std::vector<const EffectInfo*>;

  /// A callback of the character's that keeps this run alive until it is called.
  Action Later(void (MotionRun::*step)());
  void PlayNextStep();
  void PlayState();
  void OnAnimationEnd();
  /// An effect of the step now running has ended.
  void OnEffectEnd(int step);
  void CheckEnd();
  Effects Select(PlayTiming timing, int eventNumber = 0) const;
  void PlayEffects(const Effects& effects, const Action& onEnd);
  void PlayEffect(const EffectInfo& effect, Action onEnd);
  bool IsLastAnimEvent() const;
  void Finish();

  GamePlayerMotion& m_host;
  const MotionPlay m_play;
  Request m_request;
  // None before the first step and after the last.
  const MotionInfo* m_step = nullptr;
  int m_stepIndex = -1;
  bool m_animEnd = false;
  bool m_effectEnd = false;
  bool m_callEndAction = false;
  std::set<const EffectInfo*> m_played;
};

}  // namespace orvane::match
