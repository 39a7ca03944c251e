/*
 * Makes the pieces of an effect as nodes below its root, tinted and pictured from one art row,
 * then equips the root to run them. Pieces come first and one closing call last: `PlayOnce` for an
 * effect that destroys itself when its clip is over, `Stay` for one that remains. Both add a
 * player, an animator and the row's sound, if it has one.
 */
#include "match/art/effect_parts.h"

#include "client/assets/sound_player.h"
#include "client/effects/particle_player.h"
#include "client/theme/sprites.h"
#include "match/view/mesh_effects.h"
#include "match/view/object_switches.h"
#include "match/view/particle_controls.h"

namespace orvane::match {
namespace {

// The flash is drawn one step lower, so that the picture stays in front of its own light.
constexpr int kOverFigures = 2;
constexpr float kStays = -1;
constexpr float kJoltSeconds = 0.35f;

}  // namespace

// The row is kept by reference and has to outlive this object. A colour that can't be parsed
// becomes white.
EffectParts::EffectParts(Node& root, const tables::EffectArt& art)
    : m_root(root),
      m_art(art),
      m_color(ParseTint(art.color).value_or(kWhite)),
      m_glyph(art.glyph.empty() ? Sprite() : Sprite::Emoji(art.glyph)) {}

Node& EffectParts::Child(std::string name, Vec3 position, Node* parent) const {
  Node& child = *(parent ? parent : &m_root)->AddChild(std::move(name));
  child.SetLocalPosition(position);
  return child;
}

Picture& EffectParts::Glyph(Vec3 position, float size, Node* parent) const {
  Picture& picture = *Child(kGlyph, position, parent).Add<Picture>(m_glyph, size);
  picture.pivot = Vec2(0.5f);
  picture.shadowWidth = 0;
  picture.sortingOrder = kOverFigures;
  return picture;
}

void EffectParts::Flash(Vec3 position, float size) const {
  Picture& light = *Child(kFlash, position).Add<Picture>(Sprite::SoftDot(), size);
  light.pivot = Vec2(0.5f);
  light.shadowWidth = 0;
  light.sortingOrder = kOverFigures - 1;
  light.materials = {Material::Additive(m_color)};
  light.SetAlpha(0);
}

void EffectParts::Ripple(float radius, float delay, float seconds, Vec3 position) const {
  // All ripples share one mesh of radius 1; the node's scale makes the size.
  static const MeshPtr kRing = Mesh::Ring(1, 0.12f);
  Node& ring = Child("Ripple", position + kUp * 0.04f);
  ring.SetLocalScale(radius);
  ring.Add<MeshRenderer>(kRing, Material::Unlit());

  auto& life = *ring.Add<ART_MeshEffectProjectionController>();
  life.enableQualityLevel = ParticleLOD::GraphicOption::BatterySave;
  life.MainColor = m_color;
  life.effectLifeTime = delay + seconds;
  // The curves run from 0 to 1 over the whole life, so the delay becomes a share of it: 0.25 s
  // before a run of 0.5 s gives 0.25 / 0.75, or a third.
  const float start = delay / life.effectLifeTime;
  life.scaleCurve = {{start, 0.25f}, {1, 1, Ease::kOutCubic}};
  life.opacityCurve = {{start, 0}, {start + 0.01f, 1}, {1, 0, Ease::kInQuad}};
}

ParticleSystem& EffectParts::Particles(Vec3 position, ParticleStyle style, Node* parent) const {
  if (!style.sprite) style.sprite = Sprite::Sparkle();
  // Particles that show the row's own picture keep their colours; others get the row's tint,
  // whatever the style asked for.
  if (style.sprite != m_glyph) style.color = m_color;
  ParticleSystem& system = *Child("Particles", position, parent).Add<ParticleSystem>(std::move(style));
  system.sortingOrder = kOverFigures;
  return system;
}

void EffectParts::PlayOnce(Clip clip, float moment, ParticleSystem& sparks, bool sparksWait) const {
  auto& player = *m_root.Add<ParticlePlayer>();
  player.eventTime = moment;
  // Read here because the clip is moved into the controller further down.
  player.destroyTime = clip.length;
  player.selfDestroy = true;
  player.particleObj = {&sparks};
  if (sparksWait) {
    // The player keeps time only with particles to start, so it gets some that show nothing.
    player.particleObj = {&Particles(kZero3, {.burst = 0})};
    // Kept from starting by themselves; the event put into the clip is what sets them off at
    // `moment`, so it must be added before the clip is moved.
    sparks.playOnAwake = false;
    clip.Event(moment, "ParticleForcePlay");
  }

  AnimatorController controller;
  controller.State("Play", std::move(clip));
  m_root.Add<Animator>(std::move(controller));
  if (sparksWait) m_root.Add<ParticleActivator>()->particlesys = {&sparks};
  AddSound(sparksWait ? moment : 0);
}

Animator& EffectParts::Stay(Clip idle) const {
  auto& player = *m_root.Add<ParticlePlayer>();
  player.destroyTime = kStays;
  // Finds only particles that already exist, so builders have to add theirs before calling `Stay`.
  // Without any, the list is left as it is.
  if (auto* particles = m_root.FindBelow<ParticleSystem>(Search::kAll)) player.particleObj = {particles};

  AnimatorController controller;
  controller.State("Idle", idle.Loop());
  // The picture jumps to 1.8 times its size, settles within 0.35 s and goes back to the loop.
  controller.State("Shake", Clip(kJoltSeconds).Grow(kGlyph, {{0, 1.8f}, {kJoltSeconds, 1, Ease::kOutBack}}))
      .OnTrigger()
      .Then("Idle");
  Animator& animator = *m_root.Add<Animator>(std::move(controller));
  m_root.Add<EffectObjectAnimator>()->targetAnimator = &animator;
  AddSound(0);
  return animator;
}

void EffectParts::AddSound(float delay) const {
  if (!m_art.sound.empty()) m_root.Add<SoundPlayer>(m_art.sound, SoundPlayer::PlayType::OnEnable, delay);
}

}  // namespace orvane::match
