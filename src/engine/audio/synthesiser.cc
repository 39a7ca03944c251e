/*
 * Turns a text recipe into a sound clip. `Synthesise` splits the recipe at "|" into voices, and a
 * `VoiceReader` for each goes through its words, which change settings or add notes to one shared
 * `Score`. Only the score is made at once; `Perform` mixes its notes into samples when the clip
 * asks for them. A word that does not fit, or an amount beyond its limit, throws
 * `std::invalid_argument`.
 */
#include "engine/audio/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <random>
#include <stdexcept>

#include "core/enum.h"
#include "core/parse.h"

namespace orvane::inline engine {
namespace {

constexpr float kRate = SoundClip::kSampleRate;
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Recipes are downloaded, so what one may cost is limited.
constexpr float kLongestSound = 120;
constexpr float kMostNoteSeconds = 1200;
constexpr size_t kMostNotes = 10'000;

ORVANE_ENUM(Wave, int32_t, sine, triangle, square, saw, pluck, bell, noise);

struct Note {
  Wave wave = Wave::sine;
  float gain = 0.5f;
  float attack = 0.004f;
  float start = 0;
  float seconds = 0;
  float fromHertz = 0;
  float toHertz = 0;
};

struct Score {
  std::vector<Note> notes;
  float noteSeconds = 0;
  float length = 0;
  bool loops = false;
};

[[noreturn]] void RefuseWord(std::string_view word) {
  throw std::invalid_argument("a sound's recipe cannot have '" + std::string(word) + "'");
}

float ReadAmount(std::string_view word, float most) {
  const float amount = Parse<float>(word).value_or(-1);
  // The -1 of a failed parse falls outside the range, and the negated form refuses NaN too.
  if (!(amount >= 0 && amount <= most)) RefuseWord(word);
  return amount;
}

float ReadPitch(std::string_view word) {
  // A letter's place is its semitone above C, with spaces for the black keys: D is 2, A is 9.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr float kSemitonesUpToA4 = 57;
  const size_t semitone = word.empty() ? kScale.npos : kScale.find(word.front());
  // Anything else is a frequency in hertz, up to half the sample rate, the highest that samples
  // can carry.
  if (semitone == kScale.npos) return ReadAmount(word, kRate / 2);

  const float shift = word.substr(1).starts_with('#') ? 1 : word.substr(1).starts_with('b') ? -1 : 0;
  const float octave = ReadAmount(word.substr(shift == 0 ? 1 : 2), 8);
  // A4 gives 4 * 12 + 9 - 57 = 0 and so 440 Hz; C5 gives 3 semitones more, about 523 Hz.
  return 440 * std::exp2((octave * 12 + static_cast<float>(semitone) + shift - kSemitonesUpToA4) / 12);
}

/// Adds the notes of one voice to a score.
class VoiceReader {
 public:
  explicit VoiceReader(Score& score) : m_score(score), m_firstNote(score.notes.size()) {}

  /// Answers when its last step ends.
  float Read(std::string_view voice) {
    for (const std::string_view word : Split(voice, " \n", EmptyPieces::Drop)) ReadWord(word);
    return m_note.start;
  }

 private:
  void ReadWord(std::string_view word) {
    // Settings last until they are changed, so they affect only the steps that follow them in the
    // voice.
    if (const size_t sign = word.find('='); sign != word.npos) {
      Set(word.substr(0, sign), ReadAmount(word.substr(sign + 1), kLongestSound));
    } else if (const auto wave = EnumInfoOf<Wave>().ValueOf(word)) {
      m_note.wave = static_cast<Wave>(*wave);
    } else if (word == "loop") {
      m_score.loops = true;
    } else {
      ReadStep(word);
    }
  }

  void Set(std::string_view name, float amount) {
    if (name == "gain") {
      m_note.gain = amount;
    } else if (name == "step") {
      m_step = amount;
    } else if (name == "ring") {
      m_ring = amount;
    } else if (name == "attack") {
      m_note.attack = amount;
    } else if (name == "at") {
      m_note.start = amount;
    } else if (name == "again") {
      Repeat(static_cast<int>(amount));
    } else {
      RefuseWord(name);
    }
  }

  void ReadStep(std::string_view word) {
    const size_t star = word.find('*');
    const float steps = star == word.npos ? 1 : ReadAmount(word.substr(star + 1), kLongestSound);
    const std::string_view chord = word.substr(0, star);
    // Only the first step is replaced by the ring. With a step of 0.1, "*3" sounds for 0.3
    // seconds, or for 0.7 with a ring of 0.5; the next step begins 0.3 later either way.
    m_note.seconds = m_ring.value_or(m_step) + (steps - 1) * m_step;
    if (chord != ".") {
      for (const std::string_view tone : Split(chord, "+")) {
        // A tone without ">" is both front and back, so its pitch stays level. Of more than two
        // pitches only the first and last count.
        const std::vector<std::string_view> slide = Split(tone, ">");
        m_note.fromHertz = ReadPitch(slide.empty() ? tone : slide.front());
        m_note.toHertz = ReadPitch(slide.back());
        Add(m_note);
      }
    }
    m_note.start += steps * m_step;
  }

  void Repeat(int times) {
    // A copy, because `Add` appends to the vector it is taken from. It starts at this voice's
    // first note and leaves the other voices out.
    const std::vector<Note> phrase(m_score.notes.begin() + static_cast<ptrdiff_t>(m_firstNote), m_score.notes.end());
    // The period runs from time 0, rests included. After four steps of 0.1, "again=2" puts copies
    // at 0.4 and 0.8 and leaves the voice at 1.2.
    const float period = m_note.start;
    for (int i = 0; i < times; ++i, m_note.start += period) {
      for (Note note : phrase) {
        note.start += m_note.start;
        Add(note);
      }
    }
  }

  void Add(const Note& note) {
    // Notes without length are dropped, so `Play` can divide by `seconds`.
    if (note.seconds <= 0) return;
    m_score.notes.push_back(note);
    m_score.noteSeconds += note.seconds;
    m_score.length = std::max(m_score.length, note.start + note.seconds);
    // Checked at each note, so a long repeat is stopped as soon as it passes a limit.
    if (m_score.notes.size() > kMostNotes || m_score.noteSeconds > kMostNoteSeconds) RefuseWord("so many notes");
  }

  Score& m_score;
  size_t m_firstNote;
  Note m_note;
  float m_step = 0.1f;
  std::optional<float> m_ring;
};

/// `phase` is in turns. Overtones die faster than `life`, which falls from 1 to 0, as those of a struck thing do.
float ToneAt(Wave wave, float phase, float life) {
  const auto partial = [phase](float number) { return std::sin(kTurn * number * phase); };
  switch (wave) {
    case Wave::triangle: return partial(1) - partial(3) / 9;
    case Wave::square: return 0.8f * (partial(1) + partial(3) / 3 + partial(5) / 5);
    case Wave::saw: return 0.6f * (partial(1) + partial(2) / 2 + partial(3) / 3 + partial(4) / 4);
    // At half life the second partial is down from 0.5 to 0.25 and the third from 0.25 to 0.0625,
    // before the common factor.
    case Wave::pluck: return 0.7f * (partial(1) + life * (0.5f * partial(2) + 0.25f * life * partial(3)));
    case Wave::bell: return 0.75f * (partial(1) + 0.35f * life * life * partial(4));
    default: return partial(1);
  }
}

void Play(const Note& note, std::vector<float>& samples, std::minstd_rand& chance) {
  const auto first = static_cast<size_t>(note.start * kRate);
  const auto count = static_cast<size_t>(note.seconds * kRate);
  float phase = 0;
  float hiss = 0;
  for (size_t i = 0; i < count; ++i) {
    const float time = static_cast<float>(i) / kRate;
    const float life = 1 - time / note.seconds;
    // The square makes a slide move fastest at first: halfway through the note, three quarters of
    // the way to `toHertz` is done.
    const float turnsPerSample = std::lerp(note.toHertz, note.fromHertz, life * life) / kRate;
    float value = 0;
    if (note.wave == Wave::noise) {
      // Smoothing takes the top off white noise, and the division gives back the loudness that it costs.
      const float openness = std::clamp(kTurn * turnsPerSample, 0.01f, 1.0f);
      hiss += openness * (2 * static_cast<float>(chance()) / static_cast<float>(chance.max()) - 1 - hiss);
      value = hiss / std::sqrt(openness);
    } else {
      // Adding up the phase keeps the wave unbroken while the pitch slides, and dropping whole
      // turns keeps the float precise.
      phase += turnsPerSample;
      phase -= std::floor(phase);
      value = ToneAt(note.wave, phase, life);
    }
    // An attack of 0 never reaches the division.
    const float rise = time < note.attack ? time / note.attack : 1;
    // In a looping score a note may ring past the end; the remainder wraps round and sounds over
    // the beginning, where the next pass would have it.
    samples[(first + i) % samples.size()] += value * note.gain * rise * life * life;
  }
}

std::vector<float> Perform(const Score& score) {
  // The extra sample keeps the vector from being empty, which the wrapping in `Play` relies on.
  std::vector<float> samples(static_cast<size_t>(score.length * kRate) + 1);
  // Starts from the default seed, so noise comes out the same at each performance.
  std::minstd_rand chance;
  for (const Note& note : score.notes) Play(note, samples, chance);
  // Loud chords bend instead of cracking.
  for (float& sample : samples) sample = std::tanh(sample);
  return samples;
}

}  // namespace

SoundClipPtr Synthesise(std::string name, std::string_view recipe) {
  Score score;
  float lastStep = 0;
  for (const std::string_view voice : Split(recipe, "|")) lastStep = std::max(lastStep, VoiceReader(score).Read(voice));
  // A loop lasts until the latest voice's last step ends, not until the last note fades, so that
  // it repeats in time.
  if (score.loops) score.length = lastStep;
  if (score.notes.empty() || score.length > kLongestSound) RefuseWord("such a length");
  // The score is captured by value, as the samples are made after this function has returned.
  return std::make_shared<SoundClip>(std::move(name), score.length, [score] { return Perform(score); });
}

}  // namespace orvane::inline engine
