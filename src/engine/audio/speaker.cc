/*
 * Plays clips through OpenAL, on a sound card or on a loopback device that renders into memory.
 * `Start` accepts either kind of `Card`, `BufferOf` uploads a clip when it is first needed, and
 * each `Voice` is one OpenAL source playing such a buffer. A voice shares ownership of its
 * speaker, so the context outlives the source.
 */
#include "engine/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>

#include "core/log.h"

namespace orvane::inline engine {

struct Speaker::Card {
  Card(ALCdevice* opened, const ALCint* attributes)
      : device(opened, &alcCloseDevice),
        context(opened ? alcCreateContext(opened, attributes) : nullptr, &alcDestroyContext) {}

  // Declared before the context and therefore destroyed after it, as a device must be closed last.
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device;
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context;
};

std::shared_ptr<Speaker> Speaker::Open() { return Start(std::make_unique<Card>(alcOpenDevice(nullptr), nullptr)); }

std::shared_ptr<Speaker> Speaker::OpenRecorder() {
  constexpr std::array kFormat = {ALC_FORMAT_CHANNELS_SOFT,
                                  ALC_MONO_SOFT,
                                  ALC_FORMAT_TYPE_SOFT,
                                  ALC_FLOAT_SOFT,
                                  ALC_FREQUENCY,
                                  SoundClip::kSampleRate,
                                  0};
  return Start(std::make_unique<Card>(alcLoopbackOpenDeviceSOFT(nullptr), kFormat.data()));
}

std::shared_ptr<Speaker> Speaker::Start(std::unique_ptr<Card> card) {
  // The context is also null when no device could be opened, so one test covers both failures.
  if (card->context) return std::shared_ptr<Speaker>(new Speaker(std::move(card)));
  LogInfo("No sound card was found; the game is silent.");
  return nullptr;
}

Speaker::Speaker(std::unique_ptr<Card> card) : m_card(std::move(card)) { alcMakeContextCurrent(m_card->context.get()); }

Speaker::~Speaker() {
  // Buffers are deleted while the context is still current; only then is it released, so that
  // `Card` does not destroy a current context.
  for (const auto& [clip, buffer] : m_buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
}

std::vector<float> Speaker::Record(int32_t count) {
  std::vector<float> samples(count);
  alcRenderSamplesSOFT(m_card->device.get(), samples.data(), count);
  return samples;
}

uint32_t Speaker::BufferOf(const SoundClipPtr& clip) {
  if (const auto known = m_buffers.find(clip); known != m_buffers.end()) return known->second;

  // Before a new clip is uploaded, the buffers of clips that no longer exist are dropped. A voice
  // holds its clip, so a buffer that is still sounding never goes this way.
  std::erase_if(m_buffers, [](const auto& entry) {
    if (!entry.first.expired()) return false;
    alDeleteBuffers(1, &entry.second);
    return true;
  });
  const std::vector<float> samples = clip->MakeSamples();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // OpenAL copies the samples, so the vector may go out of scope.
  alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(float)),
               SoundClip::kSampleRate);
  return m_buffers[clip] = buffer;
}

Voice::Voice(std::shared_ptr<Speaker> speaker, SoundClipPtr clip, const Settings& settings)
    : m_speaker(std::move(speaker)), m_clip(std::move(clip)) {
  alGenSources(1, &m_source);
  alSourcei(m_source, AL_BUFFER, static_cast<ALint>(m_speaker->BufferOf(m_clip)));
  Apply(settings);
  alSourcePlay(m_source);
}

Voice::~Voice() { alDeleteSources(1, &m_source); }

void Voice::Apply(const Settings& settings) const {
  // OpenAL refuses a negative gain.
  alSourcef(m_source, AL_GAIN, std::max(settings.gain, 0.0f));
  alSourcef(m_source, AL_PITCH, settings.pitch);
  alSourcei(m_source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

}  // namespace orvane::inline engine
