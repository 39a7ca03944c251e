/*
 * Plays effects and music through the sound manager and judges the result by which sources in the
 * scene are playing after some simulated time. The remaining tests look at the data instead: the
 * samples made for each row of the sound table, and the stored preferences that become mixer
 * levels.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "client/assets/sound_manager.h"
#include "client/assets/sound_player.h"
#include "client/support/screen_fixture.h"
#include "engine/platform/preferences.h"
#include "engine/scene/scene.h"
#include "tables/sound_table.h"

namespace orvane::test {
namespace {

class Sound : public ScreenTest {
 protected:
  std::vector<std::string> Playing() {
    std::vector<std::string> names;
    for (const SoundSource* source : app.scene().FindAll<SoundSource>()) {
      if (source->isPlaying()) names.push_back(source->clip->name());
    }
    return names;
  }
};

TEST_F(Sound, EveryRecipeIsAudibleAndNotHarsh) {
  for (const tables::SoundData& row : Tables().soundTable().records_SoundData) {
    const SoundClipPtr clip = SoundManager::Instance().FindClip(row.keyString);
    ASSERT_TRUE(clip) << row.keyString;
    const float peak = std::ranges::max(clip->MakeSamples());
    // At 0.03 or below a sound counts as too faint, at 0.97 or above as too close to full scale.
    EXPECT_TRUE(peak > 0.03f && peak < 0.97f) << row.keyString << " peaks at " << peak;
  }
}

TEST_F(Sound, AnEffectRemembersItsVolumeAndCleansUp) {
  const Ref<SoundSource> first = PlaySFX("Coin", 0.5f);
  // No volume is given here, so the 0.5 of the call before must be reused for the same key.
  EXPECT_EQ(PlaySFX("Coin")->volume, 0.5f);
  Spawn<SoundSource>()->node()->Add<SoundPlayer>("Hit", SoundPlayer::PlayType::OnEnable, 1.0f);
  StepSeconds(1.05);
  EXPECT_THAT(Playing(), testing::ElementsAre("Hit"));
  // The finished effect's source has been destroyed, which empties the reference.
  EXPECT_FALSE(first);
}

TEST_F(Sound, TheLastPieceAskedForIsTheOneHeard) {
  SoundManager& sound = SoundManager::Instance();
  sound.PlayBGM(SceneType::Lobby);
  StepSeconds(2);
  sound.PlayBGM(SceneType::InGame, 2, true);
  StepFrames();
  // This request comes while the change to the match music has only just begun. The long wait
  // gives that overtaken piece time to show up if it were still pending.
  sound.PlayManualBGM("bgm_catshop");
  StepSeconds(100);
  EXPECT_THAT(Playing(), testing::ElementsAre("bgm_catshop"));
  sound.StopBGM();
  StepSeconds(1.5);
  EXPECT_THAT(Playing(), testing::IsEmpty());
}

TEST_F(Sound, DangerHasMusicOfItsOwnUntilItPasses) {
  SoundManager& sound = SoundManager::Instance();
  sound.PlayBGM(SceneType::InGame_Warning);
  StepSeconds(2);
  EXPECT_THAT(Playing(), testing::ElementsAre("bgm_danger"));
  sound.PlayBGM(SceneType::InGame, 0, true);
  StepSeconds(2);
  EXPECT_THAT(Playing(), testing::ElementsAre("bgm_match"));
}

TEST_F(Sound, AStoredMuteBecomesAVolumeOfZero) {
  Prefs().SetInt("sound_sfx_mute", 1);
  Prefs().SetFloat("sound_bgm_volume", 0.5f);
  EXPECT_FALSE(SoundManager::Instance().MuteSFX());
  EXPECT_EQ(Prefs().GetFloat("sound_voice_volume", 1), 0);
  // The levels follow 20 * ln(volume): 0.5 gives -13.86, and a volume of zero is treated as
  // 0.0001, which gives -184.21.
  EXPECT_NEAR(Mixer::Current().Level(SoundGroup::Effects), -184.21, 0.01);
  EXPECT_NEAR(Mixer::Current().Level(SoundGroup::Music), -13.86, 0.01);
}

}  // namespace
}  // namespace orvane::test
