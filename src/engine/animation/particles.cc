/*
 * Flies and draws particles whose whole course follows from a few numbers picked at birth. Play
 * enters a system in the driver's list, and a hook in the App's particle phase then ages its
 * particles, drops the spent ones and emits new ones, until the system is paused or has run out
 * and leaves the list. Drawing moves nothing: LookOf works out place, size and colour from the
 * age, both for the camera-facing sprites of Draw and for the flat ones of DrawFlat.
 */
#include "engine/animation/particles.h"

#include "engine/render/view.h"
#include "engine/scene/app.h"

namespace orvane::inline engine {
namespace {

constexpr size_t kMaxParticles = 1000;
// Keeps a duration of 0 from making a looping EmitFor go round without using up its seconds.
constexpr float kShortestRound = 0.01f;

}  // namespace

// Advances the systems of an App that are playing, so that the others cost nothing.
class ParticleDriver : public Tracked {
 public:
  ParticleDriver() {
    App::Current().AddHook(FramePhase::kParticles, {this, [this] { Advance(); }});
  }

  static ParticleDriver& Current() {
    static PerApp<ParticleDriver> driver;
    return *driver;
  }

  void Drive(ParticleSystem& system) {
    if (!std::exchange(system.m_driven, true)) m_systems.emplace_back(&system);
  }

  // Counted here and not drawn from the App's random source, so that a change of looks never changes a seeded run.
  uint32_t NextSeed() { return ++m_plays * 2'654'435'761u; }

 private:
  // A paused or finished system leaves the list, so resuming has to go through Drive again.
  // m_driven mirrors the membership and keeps a system from being listed, and so aged, twice.
  void Advance() {
    std::erase_if(m_systems, [](const Ref<ParticleSystem>& system) {
      if (!system) return true;
      if (system->isPlaying()) system->Advance(DeltaTime());
      system->m_driven = system->isPlaying();
      return !system->m_driven;
    });
  }

  std::vector<Ref<ParticleSystem>> m_systems;
  uint32_t m_plays = 0;
};

void ParticleSystem::Play() {
  for (ParticleSystem* system : node()->FindAllBelow<ParticleSystem>()) system->PlayAlone();
}

void ParticleSystem::Pause() {
  // An idle system stays unmarked: a mark would make its next Play lift the pause and return
  // without starting a round.
  for (ParticleSystem* system : node()->FindAllBelow<ParticleSystem>()) system->m_paused |= system->isPlaying();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : node()->FindAllBelow<ParticleSystem>()) system->m_emitting = system->m_paused = false;
}

void ParticleSystem::Clear() {
  for (ParticleSystem* system : node()->FindAllBelow<ParticleSystem>()) system->m_particles.clear();
}

void ParticleSystem::OnEnabled() {
  if (playOnAwake) PlayAlone();
}

void ParticleSystem::OnDisabled() {
  m_emitting = m_paused = false;
  m_particles.clear();
}

void ParticleSystem::PlayAlone() {
  if (!activeAndEnabled()) return;
  ParticleDriver::Current().Drive(*this);
  if (std::exchange(m_paused, false) || m_emitting) return;
  m_random = Well512Random(seed ? *seed : ParticleDriver::Current().NextSeed());
  m_emitting = true;
  m_time = m_owed = 0;
  if (loop && prewarm) Advance(style.duration);
}

void ParticleSystem::Advance(float seconds) {
  // Ageing comes before emitting, because EmitFor already gives newborn particles their age within
  // this frame.
  for (Particle& particle : m_particles) particle.age += seconds;
  std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
  EmitFor(seconds);
}

void ParticleSystem::EmitFor(float seconds) {
  const float round = std::max(style.duration, kShortestRound);
  while (m_emitting && seconds > 0) {
    // The burst starts at age 0, so that a long frame cannot swallow it.
    for (int i = 0; m_time == 0 && i < style.burst; ++i) Emit(loop && prewarm ? seconds : 0);
    const bool roundEnds = m_time + seconds >= round;
    const float step = roundEnds ? std::max(round - m_time, 0.0f) : seconds;
    m_time += step;
    seconds -= step;
    // The fraction left in m_owed carries over, so the count does not depend on the frame rate. At
    // a rate of 10, a step of 0.25 earns 2.5: two particles are born, aged 0.15 and 0.05 plus the
    // seconds still to run, and 0.5 stays owed.
    for (m_owed += style.rate * step; m_owed >= 1; m_owed -= 1) Emit(seconds + (m_owed - 1) / style.rate);
    if (!roundEnds) return;
    m_emitting = loop;
    if (loop) m_time = 0;
  }
}

void ParticleSystem::Emit(float age) {
  const float lifetime = Pick(style.lifetime);
  // Prewarming may ask for particles that would be dead by now. Refusing them also keeps a
  // lifetime of 0 out of the division in LookOf.
  if (age >= lifetime || m_particles.size() >= kMaxParticles) return;
  // Evenly over the cap of a sphere.
  const float forward = Pick({std::cos(ToRadians(style.spread)), 1});
  const float around = Pick({0, 2 * kPi});
  const float aside = std::sqrt(std::max(1 - forward * forward, 0.0f));
  const Vec3 heading = Facing(style.direction) * Vec3(aside * std::cos(around), aside * std::sin(around), forward);
  // The braces fix the order of the picks, so that a given seed yields the same particles.
  m_particles.push_back({.start = Vec3{Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f}), Pick({-0.5f, 0.5f})} * style.area,
                         .velocity = heading * Pick(style.speed),
                         .nodePosition = node()->position(),
                         .age = age,
                         .lifetime = lifetime,
                         .size = Pick(style.size),
                         .spin = Pick(style.spin)});
}

float ParticleSystem::Pick(ParticleStyle::Range range) {
  return Mix(range.min, range.max, std::ldexp(static_cast<float>(m_random.Next()), -32));
}

ParticleSystem::Look ParticleSystem::LookOf(const Particle& particle) const {
  const float age = particle.age;
  const float lived = age / particle.lifetime;
  // The integral of a speed that decays as exp(-drag * age): at a drag of 2, the first second
  // carries a particle 0.43 times its starting speed. Without drag the formula would divide by 0.
  const float travel = style.drag > 0 ? (1 - std::exp(-style.drag * age)) / style.drag : age;
  Look look{.position = particle.start + particle.velocity * travel - kUp * (style.gravity * age * age / 2),
            .size = particle.size * Mix(1.0f, style.endScale, lived),
            .degrees = particle.spin * age,
            .color = Mix(style.color, style.endColor.value_or(style.color), lived)};
  // With a fadeOut of 0.5, a particle keeps its alpha for half its life and has half of it left
  // after three quarters.
  if (style.fadeOut > 0) look.color.a *= Clamp01((1 - lived) / style.fadeOut);
  if (style.leaveBehind) look.position += node()->ToLocal(particle.nodePosition);
  return look;
}

bool ParticleSystem::IsDrawnByCanvas() const {
  for (const Node* above = node(); above; above = above->parent()) {
    const Renderer* renderer = above->Get<Renderer>();
    if (renderer && renderer->drawsParticlesBelow()) return true;
  }
  return false;
}

void ParticleSystem::Draw(View& view) {
  if (m_particles.empty() || IsDrawnByCanvas()) return;
  Surface surface = SurfaceOf();
  surface.additive |= style.additive;
  const Color tint = surface.color;
  const float scale = std::abs(node()->worldScale().y);
  for (const Particle& particle : m_particles) {
    const Look look = LookOf(particle);
    const float size = look.size * scale, cos = std::cos(ToRadians(look.degrees)),
                sin = std::sin(ToRadians(look.degrees));
    // Both axes turn together in the camera's plane. Half of each is taken off the position below,
    // which centres the sprite on the particle.
    const Vec3 across = (view.right() * cos + view.up() * sin) * (size * style.sprite.aspect());
    const Vec3 along = (view.up() * cos - view.right() * sin) * size;
    surface.color = tint * look.color;
    view.DrawSprite(style.sprite, surface, node()->ToWorld(look.position) - (across + along) / 2.0f, across, along,
                    size);
  }
}

void ParticleSystem::DrawFlat(DrawList& list, float alpha) const {
  const Mat4 placement = list.transform();
  const Color tint = SurfaceOf().color * kWhite.WithAlpha(alpha);
  const float aspect = style.sprite.aspect();
  for (const Particle& particle : m_particles) {
    const Look look = LookOf(particle);
    list.SetTransform(placement *
                      ComposeMatrix({Vec2(look.position), 0}, AboutAxis(kForward, look.degrees), Vec3(look.size)));
    list.DrawSprite({-aspect / 2, -0.5f, aspect, 1}, style.sprite,
                    {.tint = tint * look.color, .additive = style.additive});
  }
  list.SetTransform(placement);
}

}  // namespace orvane::inline engine
