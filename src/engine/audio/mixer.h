#pragma once

#include <array>
#include <memory>

namespace orvane::inline engine {

class Speaker;

/// Every sound is in one group, and passes through Master besides.
enum class SoundGroup { Master, Effects, Voice, Music };

/// The App's volume levels and its way to the sound card.
class Mixer {
 public:
  /// Opens the sound card unless the App is headless.
  Mixer();

  static Mixer& Current();

  /// In decibels; 0 leaves a sound as it is.
  float Level(SoundGroup group) const { return m_levels[static_cast<size_t>(group)]; }
  void SetLevel(SoundGroup group, float decibels) { m_levels[static_cast<size_t>(group)] = decibels; }
  /// The factor that a sound of this group is played with.
  float Gain(SoundGroup group) const;

  /// Null when there is nothing to play on.
  const std::shared_ptr<Speaker>& speaker() const { return m_speaker; }
  void SetSpeaker(std::shared_ptr<Speaker> speaker) { m_speaker = std::move(speaker); }

 private:
  std::array<float, 4> m_levels{};
  std::shared_ptr<Speaker> m_speaker;
};

}  // namespace orvane::inline engine
