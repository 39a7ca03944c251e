/*
 * Steps particle systems through time and counts the living particles, checking how play, pause,
 * stop and clear reach child systems. Most tests use a stream with a steady rate and a fixed
 * lifetime, so the counts follow from the elapsed time.
 */
#include "engine/animation/particles.h"

#include "engine/support/app_fixture.h"

namespace orvane {
namespace {

class ParticlesTest : public test::AppTest {
 protected:
  /// Ten particles a second for one second, each living half a second. It is not playing yet.
  ParticleSystem* AddStream(Node* parent = nullptr) {
    // `playOnAwake` is cleared in the building callback, while the node is still being made.
    Node* node = Node::Create("Stream", parent, [](Node& built) {
      built.Add<ParticleSystem>(ParticleStyle{.duration = 1, .burst = 0, .rate = 10, .lifetime = {0.5f}})->playOnAwake =
          false;
    });
    return node->Get<ParticleSystem>();
  }
};

TEST_F(ParticlesTest, PlaysUntilTheLastParticleHasGone) {
  ParticleSystem* system = AddStream();
  StepSeconds(0.2);
  EXPECT_FALSE(system->isPlaying());
  system->Play();
  StepSeconds(0.75);
  // Ten a second, each living half a second, keep five alive.
  EXPECT_EQ(system->particleCount(), 5);
  StepSeconds(0.4);
  // At 1.15 seconds the one-second emission is over but its last particles still live, so the
  // system counts as playing until they are gone.
  EXPECT_FALSE(system->isEmitting());
  EXPECT_TRUE(system->isPlaying());
  StepSeconds(0.4);
  EXPECT_FALSE(system->isPlaying());

  system->Play();
  StepSeconds(0.25);
  EXPECT_EQ(system->particleCount(), 2);
}

TEST_F(ParticlesTest, PauseStopAndClearReachTheSystemsBelow) {
  ParticleSystem* parent = AddStream();
  ParticleSystem* child = AddStream(parent->node());
  parent->Play();
  StepSeconds(0.25);
  parent->Pause();
  StepSeconds(2);
  EXPECT_TRUE(child->isPaused());
  EXPECT_EQ(child->particleCount(), 2);

  parent->Play();
  StepSeconds(0.1);
  // Time resumes from the pause: 0.25 + 0.1, with some tolerance for the frame length.
  EXPECT_NEAR(child->time(), 0.35f, 0.04f);
  parent->Stop();
  EXPECT_FALSE(child->isEmitting());
  EXPECT_TRUE(child->isPlaying());
  parent->Clear();
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(ParticlesTest, APrewarmedLoopStartsFullAndGoesOn) {
  ParticleSystem* system = AddStream();
  system->loop = system->prewarm = true;
  system->Play();
  // No frame has been stepped yet; prewarming alone supplies the particles.
  EXPECT_NEAR(system->particleCount(), 5, 1);
  StepSeconds(3.25);
  EXPECT_TRUE(system->isEmitting());
  EXPECT_EQ(system->particleCount(), 5);
}

TEST_F(ParticlesTest, ASeedRepeatsARoundAndActivationRestartsIt) {
  auto* system = Spawn<ParticleSystem>();
  system->style = {.burst = 200, .lifetime = {0.1f, 1}};
  system->seed = 7;
  const auto survivors = [&] {
    system->SetActive(false);
    EXPECT_EQ(system->particleCount(), 0);
    system->SetActive(true);
    StepFrames(30);
    return system->particleCount();
  };
  const int first = survivors();
  EXPECT_NEAR(first, 115, 30);
  // The first count need only be plausible; the same seed must then repeat it exactly.
  EXPECT_EQ(survivors(), first);

  system->node()->Destroy();
  StepFrames(2);
}

}  // namespace
}  // namespace orvane
