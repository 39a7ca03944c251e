/*
 * Plays a generated half-second hum through a source and checks how long it lasts and how loud it
 * comes out. The fixture gives each test a source that already holds the clip. The first test
 * relies on stepped time alone, while the second puts a recorder in the mixer's place of a speaker
 * and measures the samples that it receives.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>

#include "engine/support/app_fixture.h"

namespace orvane {
namespace {

class Sound : public test::AppTest {
 protected:
  Sound() {
    source->clip = std::make_shared<SoundClip>("hum", 0.5f, [] {
      std::vector<float> samples(SoundClip::kSampleRate / 2);
      for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
      return samples;
    });
  }

  SoundSource* source = Spawn<SoundSource>();
};

TEST_F(Sound, LastsItsLengthOverItsPitchWithoutASoundCard) {
  // At double pitch the 0.5 s clip lasts 0.25 s, so it still plays after 0.2 s and has ended after
  // 0.3 s.
  source->pitch = 2;
  source->Play();
  StepSeconds(0.2);
  EXPECT_TRUE(source->isPlaying());
  StepSeconds(0.1);
  EXPECT_FALSE(source->isPlaying());

  source->loop = true;
  source->Play();
  StepSeconds(3);
  EXPECT_TRUE(source->isPlaying());
  source->SetActive(false);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(Sound, IsHeardAtTheLevelOfItsGroup) {
  const auto recorder = Speaker::OpenRecorder();
  ASSERT_TRUE(recorder);
  Mixer::Current().SetSpeaker(recorder);
  const auto loudness = [&] {
    StepFrames();
    recorder->Record(2000);  // Lets a change of level settle.
    return std::ranges::max(recorder->Record(500));
  };

  source->group = SoundGroup::Music;
  source->loop = true;
  source->Play();
  const float full = loudness();
  EXPECT_GT(full, 0.2f);
  // The source is in the Music group, so the cut to Effects must not touch it. In decibels -20 is
  // a factor of 10^(-20/20) = 0.1, hence a tenth of the full level.
  Mixer::Current().SetLevel(SoundGroup::Effects, -60);
  Mixer::Current().SetLevel(SoundGroup::Music, -20);
  EXPECT_NEAR(loudness(), full / 10, 0.005f);
  source->Stop();
  EXPECT_LT(loudness(), 0.001f);
}

}  // namespace
}  // namespace orvane
