#pragma once

#include "match/support/art_fixture.h"
#include "rules/events/player_card_data.h"

namespace orvane::test {

/// A fixture for the HUD's card widgets, with no match behind them.
class CardsTest : public ArtTest {
 protected:
  // From the left of a hand to its right.
  static constexpr uint32_t kShield = 30301006;
  static constexpr uint32_t kCleave = 30301003;
  static constexpr uint32_t kThree = 30300003;
  static constexpr uint32_t kOne = 30300001;

  static const tables::ActionCardData* Row(uint32_t id) { return Tables().actionCardDataTable().FindCard(id); }

  rules::PlayerCardDataPtr Card(uint32_t id) {
    return std::make_shared<rules::PlayerCardData>(++m_cardsMade, 0, Row(id), nullptr, rules::CardStatus::None, false);
  }

  template <class T, class... Args>
  T& Put(Args... args) {
    Ref<T> part;
    Show([&](theme::Kit& ui) { part = ui.Embed<T>(args...); });
    return *part;
  }

  /// The game seconds until what `start` begins has reported, which it must do once.
  float TimeOf(const std::function<void(Action onEnd)>& start) {
    const float began = GameTime();
    int ends = 0;
    start(Counting(ends));
    EXPECT_TRUE(StepUntil([&] { return ends > 0; }));
    const float seconds = GameTime() - began;
    StepSeconds(4);
    EXPECT_EQ(ends, 1);
    return seconds;
  }

 private:
  int m_cardsMade = 0;
};

}  // namespace orvane::test
