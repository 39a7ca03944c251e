/*
 * Turns short text recipes into clips and checks the pitch of single notes, the length of whole
 * recipes and the refusal of bad ones.
 */
#include "engine/audio/synthesiser.h"

#include <gtest/gtest.h>

namespace orvane {
namespace {

int RisesThroughZero(const std::vector<float>& samples) {
  int rises = 0;
  for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
  return rises;
}

TEST(Synthesiser, NotesHaveTheirPitch) {
  for (const auto& [note, hertz] : {std::pair{"A4", 440}, {"C4", 262}, {"F#5", 740}, {"Bb2", 117}, {"1000", 1000}}) {
    EXPECT_NEAR(RisesThroughZero(Synthesise("", std::string("step=1 ") + note)->MakeSamples()), hertz, 1.5) << note;
  }
}

TEST(Synthesiser, ASoundLastsWhileItRingsAndALoopToItsLastStep) {
  // In the second recipe the chord starts at 1 and rings for 3, which makes 4. In the loop two
  // steps play three times, which makes 6, although the last note, begun at 4, would ring until 7.
  const std::pair<const char*, float> lengths[] = {
      {"step=1 C4 . C4*2", 4},
      {"step=1 ring=3 C4 C4+E4", 4},
      {"step=1 C4 | at=2 ring=1 noise 900>300", 3},
      {"loop step=1 ring=3 C4 . again=2", 6},
  };
  for (const auto& [recipe, seconds] : lengths) EXPECT_FLOAT_EQ(Synthesise("", recipe)->length(), seconds) << recipe;
}

TEST(Synthesiser, RefusesNonsenseAndExcess) {
  // The last two are well formed but ask for too much: 200 seconds of sound, and a heap of repeats
  // that a step of zero keeps from adding any time.
  for (const char* recipe : {"", "flute C4", "C", "H4", "C4>", "C4++E4", "gain=nan C4", "tempo=3 C4", "C4*-1",
                             "step=100 C4 C4", "step=0 ring=1 C4 again=99 again=99 again=99"}) {
    EXPECT_THROW(Synthesise("", recipe), std::invalid_argument) << recipe;
  }
}

}  // namespace
}  // namespace orvane
