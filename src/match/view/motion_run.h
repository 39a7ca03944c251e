#pragma once

#include <memory>
#include <set>

#include "match/view/game_player_motion.h"

namespace orvane::match {

/// One playing of a motion. Each has its own place among the steps, so that two can overlap.
class MotionRun {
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

  static void Start(std::shared_ptr<MotionRun> run);
  void SetEvent(CharacterAnimEvent::EffectType type, int number);
  const MotionPlay& play() const { return m_play; }

 private:
  using Effects = std::vector<const EffectInfo*>;

  Routine PlaySteps();
  Routine PlayState();
  Routine PlayEffectsOnly();
  Effects Select(PlayTiming timing, int eventNumber = 0) const;
  void PlayEffects(const Effects& effects, const Action& onEnd, const Action& onAnyEnd = {});
  void PlayEffect(const EffectInfo& effect, Action onEnd);
  bool IsLastAnimEvent() const;
  void Finish();

  GamePlayerMotion& m_host;
  const MotionPlay m_play;
  Request m_request;
  // None before the first step and after the last.
  const MotionInfo* m_step = nullptr;
  std::set<const EffectInfo*> m_played;
};

}  // namespace orvane::match
