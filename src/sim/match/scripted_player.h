#pragma once

#include <cstdint>

#include "core/thread_clock.h"
#include "engine/ui/driver.h"
#include "sim/selfplay/random_choices.h"

namespace orvane::match {
class GamePlayer;
class OrvaneGame;
}  // namespace orvane::match

namespace orvane::sim {

/// Plays the local seat as a person does: it looks at what the match is waiting for, and answers only by tapping what
/// is on the screen. Its choices are random, and one that the game refuses is simply followed by another.
class ScriptedPlayer {
 public:
  /// The hand's client must be current whenever this player acts.
  ScriptedPlayer(ui::Driver& hand, uint32_t seed) : m_hand(hand), m_random(seed) {}

  /// Makes one attempt at the open decision, which takes some frames. False when there is nothing to tap yet.
  bool Act(const match::OrvaneGame& game);

  // Each of these is false when its button is out of reach.
  bool SendEmotion() { return OpenAndTap("Emotion", "Emoticon"); }
  bool Surrender() { return OpenAndTap("Surrender", "Ok"); }
  bool ConfirmMessage() { return Tap("Ok"); }

  /// The processor time spent looking over the screen for what to tap, so far. A person does that without the game,
  /// so a measure of the game's own work leaves it out; the frames that a tap takes are the game's.
  ThreadClock::duration searchTime() const { return m_searchTime; }

 private:
  bool PlayCard(const match::GamePlayer& seat);
  bool Shop();
  bool PickBlock(const match::OrvaneGame& game);
  bool OpenAndTap(const ui::Aim& opener, const ui::Aim& inside);
  bool Tap(const ui::Aim& aim);
  /// One of the matches that can be reached, or none.
  Node* AnyOf(const ui::Aim& aim);

  ui::Driver& m_hand;
  selfplay::RandomChoices m_random;
  ThreadClock::duration m_searchTime{};
};

}  // namespace orvane::sim
