#pragma once

#include <optional>
#include <vector>

#include "core/random.h"
#include "engine/render/renderer.h"

namespace orvane::inline engine {

class DrawList;

/// What a particle system gives off, in the units of its node. A default one is a small burst of sparks.
struct ParticleStyle {
  /// Each particle takes a value between the two.
  struct Range {
    float min;
    float max = min;
  };

  Sprite sprite = Sprite::SoftDot();
  /// Of one round of emitting, in seconds.
  float duration = 0.5f;
  /// So many at the start of each round, and `rate` more in each second of it.
  int burst = 12;
  float rate = 0;
  Range lifetime{0.4f, 0.7f};

  /// They start anywhere within this box around the node.
  Vec3 area = kZero3;
  /// They fly within `spread` degrees of `direction`.
  Vec3 direction = kUp;
  float spread = 180;
  Range speed{1, 2.5f};
  /// The share of its speed that a particle loses is 1 - exp(-drag * age).
  float drag = 0;
  /// Downwards; a negative one makes them rise.
  float gravity = 0;

  Range size{0.15f, 0.3f};
  /// The size at the end of a life, as a factor.
  float endScale = 1;
  /// In degrees a second.
  Range spin{0};
  Color color = kWhite;
  std::optional<Color> endColor;
  /// The last part of a life over which it fades out.
  float fadeOut = 0.5f;
  bool additive = false;
  /// The particles stay where they were born when the node moves on.
  bool leaveBehind = false;
};

/// Pictures that fly from a node and face the camera: `node->Add<ParticleSystem>(ParticleStyle{.color = gold})`.
/// It runs on game time, with or without a display. Playing, pausing and stopping reach the systems below it too.
class ParticleSystem final : public MaterialRenderer {
 public:
  ParticleStyle style;
  bool loop = false;
  /// A looping system starts as if it had run for a round already.
  bool prewarm = false;
  bool playOnAwake = true;
  /// With one, every `Play` looks the same.
  std::optional<uint32_t> seed;

  ParticleSystem() = default;
  explicit ParticleSystem(ParticleStyle style) : style(std::move(style)) {}

  /// Resumes a paused system, or starts a round unless it is emitting. Does nothing on an inactive node.
  void Play();
  void Pause();
  /// Ends the emitting; the particles live out their lives.
  void Stop();
  /// Removes the particles.
  void Clear();

  /// Emitting or with live particles, and not paused.
  bool isPlaying() const { return !m_paused && (m_emitting || !m_particles.empty()); }
  bool isEmitting() const { return m_emitting && !m_paused; }
  bool isPaused() const { return m_paused; }
  float duration() const { return style.duration; }
  int particleCount() const { return static_cast<int>(m_particles.size()); }
  /// Into the present round. Going back to 0 gives its burst again.
  float time() const { return m_time; }
  void SetTime(float seconds) { m_time = std::max(seconds, 0.0f); }

  void Draw(View& view) override;
  /// Draws them in the x-y plane of a list whose transform is that of this node.
  void DrawFlat(DrawList& list, float alpha = 1) const;

 private:
  friend class ParticleDriver;

  // Its course is a formula of its age, so a frame costs one addition and does not depend on the frame rate.
  struct Particle {
    Vec3 start;
    Vec3 velocity;
    Vec3 nodePosition;
    float age;
    float lifetime;
    float size;
    float spin;
  };
  // A particle at this moment, relative to the node.
  struct Look {
    Vec3 position;
    float size;
    float degrees;
    Color color;
  };

  void OnEnabled() override;
  void OnDisabled() override;

  void PlayAlone();
  void Advance(float seconds);
  void EmitFor(float seconds);
  void Emit(float age);
  float Pick(ParticleStyle::Range range);
  Look LookOf(const Particle& particle) const;
  bool IsDrawnByCanvas() const;

  std::vector<Particle> m_particles;
  Well512Random m_random{0};
  float m_time = 0;
  // The part of a particle that the rate has earned so far.
  float m_owed = 0;
  bool m_emitting = false;
  bool m_paused = false;
  bool m_driven = false;
};

}  // namespace orvane::inline engine
