/*
 * Builds the effects that stay on the board: auras and motes, the chain, flags, markers and the
 * objects on blocks. A builder hangs its nodes below the given parts and then hands Stay a clip of
 * one pulse. The block object is the exception, with an animator of its own that is driven by
 * triggers and by the parameters "Upgrade" and "LV". Where a thing both wanders and bobs, the two
 * motions sit on different nodes, so that they add up.
 */
#include <fmt/format.h>

#include "engine/scene/chance.h"
#include "match/art/effect_parts.h"
#include "match/art/figure_clips.h"
#include "match/view/anim_events.h"
#include "match/view/chain_sickle_animator.h"
#include "match/view/glows.h"
#include "match/view/idle_motions.h"

namespace orvane::match {
namespace {

// Shared by the clips handed to Stay, so bobbing, glow and outline of a marker peak together at
// 0.55 seconds.
constexpr float kPulseSeconds = 1.1f;
constexpr const char* kOutline = "Outline";
constexpr const char* kFill = "Fill";
/// A block object stands off the middle, where the block's own picture and the heroes do.
constexpr float kObjectOffset = 0.55f;
// Counts level 0, which is plain "Idle"; only levels 1 and 2 get states of their own.
constexpr int kEmpLevels = 3;
/// The chain stops one link short of the thrower's hand.
constexpr size_t kChainLinks = 16;

Clip Bobbing(float height) {
  return Clip(kPulseSeconds)
      .Move(EffectParts::kGlyph, {{0, kZero3}, {kPulseSeconds / 2, kUp * height}, {kPulseSeconds, kZero3}});
}

// There is no burst, so the rate alone supplies the embers: 14 for a mote, 5 for an aura and 2 for
// a flag. The parent decides what they rise from.
void AddEmbers(const EffectParts& parts, Node* parent, float rate) {
  const ParticleStyle embers{.sprite = Sprite::Sparkle(),
                             .burst = 0,
                             .rate = rate,
                             .area = Vec3(0.4f),
                             .spread = 25,
                             .speed = {0.5f, 1.1f},
                             .size = {0.15f, 0.28f},
                             .leaveBehind = true};
  parts.Particles(kZero3, embers, parent).loop = true;
}

/// Markers are one unit wide, and stretched to the size of a block.
void BuildMarker(const EffectParts& parts, MeshPtr outline, MeshPtr fill) {
  // The fill lies at 0.02 and the outline at 0.03, because two surfaces in one plane would
  // flicker.
  parts.Child(kFill, kUp * 0.02f).Add<MeshRenderer>(std::move(fill), Material::Unlit(parts.color()));
  parts.Child(kOutline, kUp * 0.03f)
      .Add<MeshRenderer>(std::move(outline), Material::Unlit(Mix(parts.color(), kWhite, 0.35f)));
  // Narrowed against that stretching.
  parts.Glyph(kUp * 2.0f, 0.9f).node()->SetLocalScale({0.5f, 1, 0.5f});
  // The three tracks start and end on equal values, so the pulse repeats without a jump.
  parts.Stay(Bobbing(0.25f)
                 .Fade(kFill, {{0, 0.2f}, {kPulseSeconds / 2, 0.5f}, {kPulseSeconds, 0.2f}})
                 .Grow(kOutline, {{0, 1}, {kPulseSeconds / 2, 1.07f}, {kPulseSeconds, 1}}));
}

// "Idle" is the hub: appearing, attacking and acting all return to it, and it leads on to the
// charged state or to a level. The levels do not lead to one another.
AnimatorController BlockObjectStates() {
  constexpr float kStrike = 0.6f;
  AnimatorController states;
  states.State("Appear", figure::PopUp()).Then("Idle");
  // The end of the attack is reported at 0.33 seconds, when the lunge is furthest out, and not
  // when the clip is over.
  states.State("Attack", figure::Lunge(kStrike, 0.7f).Event(kStrike * figure::kClimax, "OnEndAttack"))
      .OnTrigger()
      .Then("Idle");
  states.State("Active", figure::Cast(kStrike)).OnTrigger().Then("Idle");
  // An object grows with its level, and hums while its owner stands on it.
  AnimatorState& idle = states.State("Idle", figure::Breathe()).To("Charged", IsTrue("Upgrade"));
  states.State("Charged", figure::Trot(0.5f)).To("Idle", IsFalse("Upgrade"));
  // When "LV" goes from 1 to 2, "Level1" sees a value above its own and returns to "Idle", which
  // then finds the equal value and enters "Level2". A new level therefore needs only its own state
  // and its link from "Idle".
  for (int level = 1; level < kEmpLevels; ++level) {
    const std::string name = fmt::format("Level{}", level);
    const float value = static_cast<float>(level);
    // The reference to "Idle" is used here after more states were added, so adding one must not
    // move the earlier ones.
    idle.To(name, IsEqual("LV", value));
    // The body grows, to 1.15 at level 1 and 1.3 at level 2, because breathing already scales the
    // picture.
    states.State(name, figure::Breathe().Grow(figure::kBody, {{0, 1 + 0.15f * value}}))
        .To("Charged", IsTrue("Upgrade"))
        .To("Idle", IsAbove("LV", value))
        .To("Idle", IsBelow("LV", value));
  }
  return states;
}

}  // namespace

void BuildAura(const EffectParts& parts) {
  // Each has its own height and pace, so that several on one hero do not hide one another.
  Node& orbit = parts.Child("Orbit", kUp * RandomFloat(-0.5f, 0.5f));
  // A random starting angle, so that auras begun together are spread around the hero.
  orbit.SetLocalEuler(kUp * RandomFloat(0, 360));
  auto& spin = *orbit.Add<ArtRotator>();
  spin.y = true;
  spin.rotateSpeed = RandomFloat(70, 120);

  // Placed 1.15 away from the orbit's axis, so that turning the orbit carries it around the hero.
  Picture& glyph = parts.Glyph(kForward * 1.15f, 0.65f, &orbit);
  glyph.sortingOrder = 0;
  AddEmbers(parts, glyph.node(), 5);
  parts.Stay(Bobbing(0.15f));
}

void BuildMote(const EffectParts& parts) {
  Node& drift = parts.Child("Drift", EffectParts::kChest);
  // The wandering belongs to this node and the bobbing to the glyph below it.
  drift.Add<ArtRandomMoveInsideSphere>();
  AddEmbers(parts, parts.Glyph(kZero3, 0.8f, &drift).node(), 14);
  parts.Stay(Bobbing(0.1f));
}

void BuildChain(const EffectParts& parts) {
  auto& chain = *parts.root().Add<ChainSickleAnimator>();
  chain.lineRenderer = parts.root().Add<LineStrip>();
  chain.lineRenderer->points.resize(kChainLinks);
  chain.lineRenderer->materials = {Material::Unlit(parts.color())};
  chain.spearHead = parts.Glyph(EffectParts::kChest, 0.9f).node();
  // The clip has no tracks and moves nothing; it is there for the animator that Stay returns,
  // which the chain needs.
  chain.animator = &parts.Stay(Clip(kPulseSeconds));
}

void BuildFlag(const EffectParts& parts) {
  static const MeshPtr kBorder = Mesh::Frame({1.75f, 1.75f}, 0.1f);
  parts.Child(kOutline, kUp * 0.02f).Add<MeshRenderer>(kBorder, Material::Unlit(parts.color()));
  // The corner opposite to the one where a block object stands, so that both fit on one block.
  Picture& glyph = parts.Glyph({-kObjectOffset, 0.5f, kObjectOffset}, 0.8f);
  glyph.sortingOrder = 0;
  glyph.overrides.Set(property::kRimColor, parts.color());
  AddEmbers(parts, glyph.node(), 2);
  parts.Stay(Bobbing(0.1f));
}

void BuildFrame(const EffectParts& parts) {
  static const MeshPtr kBorder = Mesh::Frame({0.96f, 0.96f}, 0.08f, 0.08f);
  static const MeshPtr kTile = Mesh::Tile({0.88f, 0.88f});
  // BuildMarker takes the pointers by value and moves from its own copies, so the static ones
  // still hold the meshes for the next marker.
  BuildMarker(parts, kBorder, kTile);
}

void BuildSpot(const EffectParts& parts) {
  static const MeshPtr kRim = Mesh::Ring(0.6f, 0.06f);
  static const MeshPtr kDisc = Mesh::Disc(0.56f);
  BuildMarker(parts, kRim, kDisc);
}

void BuildBlockObject(const EffectParts& parts) {
  static const MeshPtr kBase = Mesh::Ring(0.42f, 0.09f);
  Node& model = parts.Child("Model", {kObjectOffset, 0.02f, -kObjectOffset});
  // The ring is on the model and not on the body, so it stays on the ground while the object
  // lunges or grows.
  model.Add<MeshRenderer>(kBase, Material::Unlit(parts.color()));
  parts.root().Add<GlowSortingMachine>()->glowRenderer = figure::AddBody(model, parts.glyph(), 1.0f);
  model.Add<Animator>(BlockObjectStates());
  model.Add<GameBlockStuffAnimEvent>();
}

}  // namespace orvane::match
