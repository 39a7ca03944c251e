#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/sound_clip.h"

namespace orvane::inline engine {

/// The sound card, and the clips that have been handed to it. A process has one at a time.
class Speaker {
 public:
  /// Null when there is no sound card.
  static std::shared_ptr<Speaker> Open();
  /// A speaker whose output is read with `Record` instead of being heard.
  static std::shared_ptr<Speaker> OpenRecorder();
  ~Speaker();

  /// Mixes the next `count` samples of a recorder.
  std::vector<float> Record(int32_t count);

 private:
  friend class Voice;

  struct Card;

  explicit Speaker(std::unique_ptr<Card> card);
  static std::shared_ptr<Speaker> Start(std::unique_ptr<Card> card);
  uint32_t BufferOf(const SoundClipPtr& clip);

  std::unique_ptr<Card> m_card;
  std::map<std::weak_ptr<const SoundClip>, uint32_t, std::owner_less<>> m_buffers;
};

/// One clip sounding on the speaker, from construction to destruction.
class Voice {
 public:
  struct Settings {
    float gain = 1;
    float pitch = 1;
    bool loop = false;
  };

  Voice(std::shared_ptr<Speaker> speaker, SoundClipPtr clip, const Settings& settings);
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;
  ~Voice();

  void Apply(const Settings& settings) const;

 private:
  std::shared_ptr<Speaker> m_speaker;
  SoundClipPtr m_clip;
  uint32_t m_source = 0;
};

}  // namespace orvane::inline engine
