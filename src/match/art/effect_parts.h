#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "tables/art_table.h"

namespace orvane::match {

/// The pieces that effects are put together from, all in the colour and with the picture of one row.
class EffectParts {
 public:
  /// The nodes that clips can name.
  static constexpr const char* kGlyph = "Glyph";
  static constexpr const char* kFlash = "Flash";

  /// The middle of a hero's body.
  static constexpr Vec3 kChest{0, 1.1f, 0};

  EffectParts(Node& root, const tables::EffectArt& art);

  Node& root() const { return m_root; }
  Color color() const { return m_color; }
  Sprite glyph() const { return m_glyph; }

  Node& Child(std::string name, Vec3 position = kZero3, Node* parent = nullptr) const;
  /// The row's picture, around its node and in front of the figures.
  Picture& Glyph(Vec3 position, float size, Node* parent = nullptr) const;
  /// A soft light, unseen until a clip fades it in.
  void Flash(Vec3 position, float size) const;
  /// A ring on the ground that runs outwards after the delay.
  void Ripple(float radius, float delay, float seconds = 0.5f, Vec3 position = kZero3) const;
  /// White particles take the row's colour.
  ParticleSystem& Particles(Vec3 position, ParticleStyle style, Node* parent = nullptr) const;

  /// Makes it an effect that plays the clip once. At `moment` it reports; with `sparksWait` its sparks and its sound
  /// wait for that.
  void PlayOnce(Clip clip, float moment, ParticleSystem& sparks, bool sparksWait) const;
  /// Makes it an effect that stays, with a clip that loops; the trigger "Shake" makes its picture jump.
  Animator& Stay(Clip idle) const;

 private:
  void AddSound(float delay) const;

  Node& m_root;
  const tables::EffectArt& m_art;
  Color m_color;
  Sprite m_glyph;
};

// The shapes that stay. Those that play once are local to `BuildEffect`.
void BuildAura(const EffectParts& parts);
void BuildMote(const EffectParts& parts);
void BuildChain(const EffectParts& parts);
void BuildFlag(const EffectParts& parts);
void BuildFrame(const EffectParts& parts);
void BuildSpot(const EffectParts& parts);
void BuildBlockObject(const EffectParts& parts);

}  // namespace orvane::match
