/*
 * Turns an art row into an effect: its shape picks a builder, which places pictures, lights,
 * ripples and particles through `EffectParts`. The builders here finish by handing a clip to
 * `PlayOnce`, which also takes the effect's lifetime from it. Blows go through `BlowClip` and
 * `Land`, so that picture, flash, ripple and sparks all turn on `kImpactTime`. Clip tracks find
 * their nodes by name, so a piece has to bear the name that its track uses.
 */
#include "match/art/effect_builders.h"

#include "match/art/effect_parts.h"

namespace orvane::match {
namespace {

constexpr const char* kGlyph = EffectParts::kGlyph;
constexpr const char* kFlash = EffectParts::kFlash;
constexpr Vec3 kChest = EffectParts::kChest;

// Must outlast what a blow shows: the picture is gone at 0.3 + 0.45 = 0.75 s, and sparks that
// start at 0.3 s and live up to 0.6 s last until 0.9 s.
constexpr float kBlowSeconds = 0.95f;
/// From a fort to the third block of its side, which is the length that a beam is stretched from.
constexpr float kBeamLength = 6;

// `area` is the width of the square that the sparks rise from. At 30 a second for 0.45 s, about 13
// follow the first 4.
ParticleStyle RisingSparks(float area) {
  return {.sprite = Sprite::Sparkle(),
          .duration = 0.45f,
          .burst = 4,
          .rate = 30,
          .lifetime = {0.4f, 0.6f},
          .area = {area, 0.2f, area},
          .spread = 8,
          .speed = {2.5f, 4.5f},
          .size = {0.25f, 0.5f},
          .endScale = 0.3f};
}

/// What every blow ends in: a flash, a ripple and sparks where it lands.
void Land(const EffectParts& parts, Clip clip, Vec3 ground = kZero3) {
  // Flash and sparks sit at chest height above `ground`, the ripple on it, so one argument moves
  // the whole strike.
  parts.Flash(ground + kChest, 4);
  parts.Ripple(1.7f, kImpactTime, 0.45f, ground);
  ParticleSystem& sparks = parts.Particles(ground + kChest, {.sprite = Sprite::Sparkle(),
                                                             .duration = 0.1f,
                                                             .burst = 18,
                                                             .lifetime = {0.35f, 0.6f},
                                                             .speed = {4, 9},
                                                             .drag = 4,
                                                             .gravity = 4,
                                                             .size = {0.3f, 0.6f},
                                                             .endScale = 0.2f,
                                                             .spin = {-200, 200}});
  // Added here so that callers' clips deal only with their own pieces. The light is dark until
  // 0.27 s, full at 0.3 s and out at 0.65 s.
  clip.Fade(kFlash, {{kImpactTime - 0.03f, 0}, {kImpactTime, 1}, {kImpactTime + 0.35f, 0}});
  parts.PlayOnce(std::move(clip), kImpactTime, sparks, true);
}

/// A picture that comes in, stays for the blow and fades.
Clip BlowClip() {
  // The picture is in by 0.08 s, holds until 0.5 s and is gone at 0.75 s; callers add movement on
  // top.
  return Clip(kBlowSeconds).Fade(kGlyph, {{0, 0}, {0.08f, 1}, {kImpactTime + 0.2f, 1}, {kImpactTime + 0.45f, 0}});
}

Clip FlyingIn(Vec3 from) {
  // The flight gathers speed and ends at the very moment of the blow. Only then does the picture
  // swell to 1.4, while it still holds and begins to fade.
  return BlowClip()
      .Move(kGlyph, {{0, from}, {kImpactTime, kZero3, Ease::kInQuad}})
      .Grow(kGlyph, {{kImpactTime, 1}, {kImpactTime + 0.3f, 1.4f, Ease::kOutCubic}});
}

void BuildPop(const EffectParts& parts) {
  // Any higher, and it would leave the screen over the far corner.
  parts.Glyph(kUp * 2.0f, 1.4f);
  parts.Flash(kUp * 2.7f, 2.8f);
  parts.Ripple(1.4f, 0);
  const Clip rise = Clip(1.1f)
                        .Move(kGlyph, {{0, kZero3}, {0.4f, kUp * 0.7f, Ease::kOutCubic}, {1.1f, kUp * 0.85f}})
                        .Grow(kGlyph, {{0, 0.1f}, {0.3f, 1, Ease::kOutBack}})
                        .Fade(kGlyph, {{0.8f, 1}, {1.1f, 0}})
                        .Fade(kFlash, {{0, 0}, {0.3f, 0.7f}, {1, 0}});
  // The sparks start at once; 0.5 s is only the moment that the effect reports.
  parts.PlayOnce(rise, 0.5f, parts.Particles(kZero3, RisingSparks(1.4f)), false);
}

void BuildRing(const EffectParts& parts) {
  parts.Glyph(kChest, 1.9f);
  parts.Flash(kChest, 4);
  parts.Ripple(1.5f, 0);
  // Follows the first ripple by a quarter of a second and is over at 0.75 s, well within the clip.
  parts.Ripple(1.9f, 0.25f);
  // One full turn in 0.9 s: the picture springs to full size by 0.35 s, holds until 0.6 s, then
  // shrinks and fades together.
  const Clip whirl = Clip(1.1f)
                         .Rotate(kGlyph, {{0, kZero3}, {0.9f, {0, 0, -360}}})
                         .Grow(kGlyph, {{0, 0.1f}, {0.35f, 1, Ease::kOutBack}, {0.6f, 1}, {0.9f, 0.1f}})
                         .Fade(kGlyph, {{0, 0.85f}, {0.7f, 0.85f}, {0.9f, 0}})
                         .Fade(kFlash, {{0, 0}, {0.4f, 0.4f}, {1, 0}});
  parts.PlayOnce(whirl, 0.45f, parts.Particles(kZero3, RisingSparks(1.7f)), false);
}

void BuildPuff(const EffectParts& parts) {
  parts.Glyph(kChest, 0.9f);
  const Clip vanish =
      Clip(0.7f).Move(kGlyph, {{0, kZero3}, {0.6f, kUp, Ease::kOutCubic}}).Fade(kGlyph, {{0.1f, 1}, {0.6f, 0}});
  // The smoke swells as it ages, and its gravity is the reverse of that of a blow's sparks. Its
  // longest life, 0.65 s, fits in the clip's 0.7 s.
  const ParticleStyle smoke{.duration = 0.1f,
                            .burst = 10,
                            .lifetime = {0.4f, 0.65f},
                            .speed = {2, 3.5f},
                            .drag = 4,
                            .gravity = -2,
                            .size = {0.5f, 0.9f},
                            .endScale = 1.6f};
  parts.PlayOnce(vanish, 0.2f, parts.Particles(kUp * 0.6f, smoke), false);
}

/// For code to carry somewhere while it lasts.
void BuildWisp(const EffectParts& parts) {
  constexpr float kSeconds = 1.3f;
  parts.Glyph(kUp * 0.4f, 1);
  // Emission ends at 0.8 s, just as the picture starts to fade, so the last half second brings no
  // new particles.
  const ParticleStyle tail{.duration = 0.8f,
                           .burst = 0,
                           .rate = 40,
                           .speed = {0, 0.5f},
                           .size = {0.3f, 0.6f},
                           .additive = true,
                           .leaveBehind = true};
  parts.PlayOnce(Clip(kSeconds).Fade(kGlyph, {{0.8f, 1}, {kSeconds, 0}}), 0.5f, parts.Particles(kUp * 0.4f, tail),
                 false);
}

void BuildBurst(const EffectParts& parts) {
  parts.Glyph(kChest, 2.1f);
  // Stays small until 0.24 s, then bursts past full size and settles by 0.4 s, so that the growth
  // straddles the blow.
  Land(parts,
       BlowClip().Grow(kGlyph, {{0, 0.2f}, {kImpactTime - 0.06f, 0.4f}, {kImpactTime + 0.1f, 1, Ease::kOutBack}}));
}

void BuildSlash(const EffectParts& parts) {
  parts.Glyph(kChest, 1.7f);
  // The swing covers 130 degrees and ends 0.05 s after the blow, so the blade follows through
  // instead of stopping dead.
  Land(parts,
       FlyingIn({0, 1.4f, 1.2f}).Rotate(kGlyph, {{0, {0, 0, -50}}, {kImpactTime + 0.05f, {0, 0, 80}, Ease::kInCubic}}));
}

/// Flies in from `from`, leaving a tail.
void BuildMissile(const EffectParts& parts, Vec3 from, float size) {
  Node* missile = parts.Glyph(kChest, size).node();
  // A child of the missile, so that the tail starts wherever the picture is. It emits only during
  // the flight, about 0.3 * 70 = 21 particles. `Land` makes separate sparks for the impact, so
  // this system isn't held back until then.
  parts.Particles(kZero3,
                  {.duration = kImpactTime,
                   .burst = 0,
                   .rate = 70,
                   .lifetime = {0.2f, 0.35f},
                   .speed = {0, 0.6f},
                   .size = {0.4f, 0.7f},
                   .endScale = 0.2f,
                   .additive = true,
                   .leaveBehind = true},
                  missile);
  Land(parts, FlyingIn(from));
}

/// A shaft of light from `ground`, by its size and where its middle is, that strikes at the moment of the blow.
void BuildShaft(const EffectParts& parts, Vec3 size, Vec3 middle, Vec3 ground) {
  parts.Glyph(ground + kChest + kUp * 0.6f, 1.8f);
  // Starts unseen; the track named "Shaft" below brings it in.
  parts.Child("Shaft", middle).Add<MeshRenderer>(Mesh::Box(size), Material::Additive(parts.color()))->SetAlpha(0);
  // A weak flicker at 0.16 s comes before the full strike at 0.3 s; the light is out at 0.65 s.
  const Curve<float> flicker{{0.1f, 0}, {0.16f, 0.5f}, {0.22f, 0.15f}, {kImpactTime, 1}, {kImpactTime + 0.35f, 0}};
  Land(parts, BlowClip().Fade("Shaft", flicker), ground);
}

void BuildDownpour(const EffectParts& parts, float width, float rate) {
  // The drops are the row's own picture, which `Particles` leaves untinted.
  const ParticleStyle drops{.sprite = parts.glyph(),
                            .duration = 0.7f,
                            .burst = 3,
                            .rate = rate,
                            .lifetime = {0.42f, 0.48f},
                            .area = {width, 0.4f, width},
                            .direction = -kUp,
                            .spread = 6,
                            .speed = {9, 10},
                            .size = {0.6f, 1.1f},
                            .spin = {-120, 120},
                            .fadeOut = 0.2f};
  // The clip has no tracks and only sets the lifetime: the last drops appear at 0.7 s and live up
  // to 0.48 s, so 1.25 s covers them. At 9 to 10 units a second for about 0.45 s, a drop covers
  // some 4.3 units of the 4.8 to the ground.
  parts.PlayOnce(Clip(1.25f), 2 * kImpactTime, parts.Particles(kUp * 4.8f, drops), false);
}

}  // namespace

void BuildEffect(Node& root, const tables::EffectArt& art) {
  using enum tables::EffectShape;
  const EffectParts parts(root, art);
  // `IsBlow` and `IsLasting` compare positions in the enum, so a new shape needs a place in the
  // right range as well as a case here.
  switch (art.shape) {
    case Pop: return BuildPop(parts);
    case Ring: return BuildRing(parts);
    case Puff: return BuildPuff(parts);
    case Wisp: return BuildWisp(parts);
    case Burst: return BuildBurst(parts);
    case Slash: return BuildSlash(parts);
    case Shot: return BuildMissile(parts, {0, 0.8f, 4.5f}, 1.2f);
    case Drop: return BuildMissile(parts, {1.2f, 6, 1.2f}, 1.9f);
    // Its middle is at half its height of 9, so the shaft stands on the ground.
    case Bolt: return BuildShaft(parts, {0.4f, 9, 0.4f}, kUp * 4.5f, kZero3);
    case Beam:
      // The middle lies 3 units ahead at chest height, so the beam runs from 0 to 6 and the blow
      // lands at its far end.
      return BuildShaft(parts, {0.25f, 0.25f, kBeamLength}, kChest + kForward * (kBeamLength / 2),
                        kForward * kBeamLength);
    case Rain: return BuildDownpour(parts, 2.2f, 18);
    case Storm: return BuildDownpour(parts, 14, 110);
    case Aura: return BuildAura(parts);
    case Mote: return BuildMote(parts);
    case Chain: return BuildChain(parts);
    case Flag: return BuildFlag(parts);
    case Frame: return BuildFrame(parts);
    case Spot: return BuildSpot(parts);
    case Object: return BuildBlockObject(parts);
  }
}

}  // namespace orvane::match
