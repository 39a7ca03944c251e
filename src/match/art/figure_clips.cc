/*
 * Builds the two nodes of a figure and the clips that act on them. Moves go to the body and scale,
 * rotation, tint and fade to the picture, so a leap and a squash can run together without writing
 * to the same node. Key times are shares of the length passed in, so a clip keeps its rhythm at
 * another length. Topple and Flee end away from the resting pose; after them another clip has to
 * bring the figure back.
 */
#include "match/art/figure_clips.h"

namespace orvane::match::figure {
namespace {

// Flinch reaches this early and fades back to white. If it is cut short the red stays, since Trot,
// Hop, Lunge and Cast have no tint track to clear it.
constexpr Color kHurtTint = Color::Hex(0xff6a6a);
constexpr Color kFallenTint = Color::Hex(0x8a8fa3);

/// Wider by as much as it is lower; a negative amount stretches.
constexpr Vec3 Squashed(float amount) { return {1 + amount, 1 - amount, 1}; }
// Turns about the z axis. In Lunge and Flinch a positive angle goes with a move backwards and a
// negative one with the blow forwards.
constexpr Vec3 Leaning(float degrees) { return {0, 0, degrees}; }

}  // namespace

Picture* AddBody(Node& model, Sprite sprite, float height) {
  Picture* picture = model.AddChild(kBody)->AddChild(kPicture)->Add<Picture>(std::move(sprite), height);
  // The ground is the model and not the body, because the clips lift the body and the ground must
  // stay where it is.
  picture->ground = &model;
  return picture;
}

Clip Breathe(float seconds) {
  return Clip(seconds)
      .Loop()
      .Scale(kPicture, {{0, kOne3}, {seconds / 2, Squashed(0.035f)}, {seconds, kOne3}})
      .Tint(kPicture, {{0, kWhite}});
}

// With 1.2 seconds it leans 10 degrees at 0.3, -10 at 0.9 and is upright at 1.2. The sine eases
// slow it at the extremes and let it pass upright at speed, so the loop shows no halt at its seam.
Clip Sway(float seconds) {
  return Clip(seconds)
      .Loop()
      .Tint(kPicture, {{0, kWhite}})
      .Rotate(kPicture, {{0, kZero3},
                         {seconds * 0.25f, Leaning(10), Ease::kOutSine},
                         {seconds * 0.75f, Leaning(-10)},
                         {seconds, kZero3, Ease::kInSine}});
}

Clip Trot(float seconds) {
  const Vec3 stride = kUp * 0.22f;
  return Clip(seconds)
      .Loop()
      .Move(kBody, {{0, kZero3}, {seconds / 2, stride, Ease::kOutQuad}, {seconds, kZero3, Ease::kInQuad}})
      .Scale(kPicture, {{0, Squashed(0.07f)}, {seconds / 2, Squashed(-0.05f)}, {seconds, Squashed(0.07f)}});
}

// The body's first key is at the end of the crouch, so it leaves the ground only then. With the
// default 0.4 seconds it crouches until 0.08, is highest at 0.22 and lands at 0.34, which leaves
// 0.06 to straighten up.
Clip Hop(float seconds, float height) {
  const float crouch = seconds * 0.2f;
  const float top = seconds * kClimax;
  const float landing = seconds * 0.85f;
  return Clip(seconds)
      .Move(kBody, {{crouch, kZero3}, {top, kUp * height, Ease::kOutQuad}, {landing, kZero3, Ease::kInQuad}})
      .Scale(
          kPicture,
          {{0, kOne3}, {crouch, Squashed(0.14f)}, {top, Squashed(-0.1f)}, {landing, Squashed(0.1f)}, {seconds, kOne3}});
}

// With the defaults the body is 0.33 back at 0.32 seconds and 1.1 forward at 0.44. Two equal keys
// hold it there until 0.52, so that the blow can be seen before it returns.
Clip Lunge(float seconds, float reach) {
  const float windUp = seconds * 0.4f;
  const float blow = seconds * kClimax;
  const Vec3 out = (kForward + kUp * 0.25f) * reach;
  return Clip(seconds)
      .Move(kBody, {{0, kZero3},
                    {windUp, kForward * -0.3f * reach},
                    {blow, out, Ease::kInCubic},
                    {seconds * 0.65f, out},
                    {seconds, kZero3}})
      .Scale(kPicture, {{0, kOne3}, {windUp, Squashed(0.15f)}, {blow, kOne3 * 1.15f}, {seconds, kOne3}})
      .Rotate(kPicture, {{0, kZero3}, {windUp, Leaning(10)}, {blow, Leaning(-14)}, {seconds, kZero3}});
}

Clip Cast(float seconds) {
  const float gather = seconds * 0.25f;
  const float release = seconds * kClimax;
  const Vec3 aloft = kUp * 0.6f;
  return Clip(seconds)
      .Move(kBody, {{gather, kZero3},
                    {release, aloft, Ease::kOutCubic},
                    {seconds * 0.75f, aloft},
                    {seconds, kZero3, Ease::kInQuad}})
      .Scale(kPicture,
             {{0, kOne3}, {gather, Squashed(0.18f)}, {release, kOne3 * 1.22f, Ease::kOutBack}, {seconds, kOne3}});
}

Clip Flinch(float seconds) {
  const float jolt = seconds * 0.15f;
  return Clip(seconds)
      .Move(kBody, {{0, kZero3}, {jolt, kForward * -0.4f, Ease::kOutCubic}, {seconds, kZero3}})
      .Rotate(kPicture, {{0, kZero3}, {jolt, Leaning(16)}, {seconds * 0.5f, Leaning(-7)}, {seconds, kZero3}})
      .Tint(kPicture, {{0, kWhite}, {jolt, kHurtTint}, {seconds, kWhite}});
}

// Two hops in four equal beats. The rotation has no key at the landing between them, so the figure
// swings from one side to the other across it.
Clip Cheer(float seconds) {
  const float beat = seconds / 4;
  const Vec3 top = kUp * 0.7f;
  return Clip(seconds)
      .Move(kBody, {{0, kZero3},
                    {beat, top, Ease::kOutQuad},
                    {2 * beat, kZero3, Ease::kInQuad},
                    {3 * beat, top, Ease::kOutQuad},
                    {seconds, kZero3, Ease::kInQuad}})
      .Rotate(kPicture, {{0, kZero3}, {beat, Leaning(12)}, {3 * beat, Leaning(-12)}, {seconds, kZero3}})
      .Tint(kPicture, {{0, kWhite}});
}

// It starts at a hundredth and not at zero, because a scale of zero has no inverse.
Clip PopUp(float seconds) {
  return Clip(seconds).Grow(kPicture, {{0, 0.01f}, {seconds, 1, Ease::kOutBack}}).Tint(kPicture, {{0, kWhite}});
}

Clip Topple(float seconds) {
  const float stagger = seconds * 0.25f;
  return Clip(seconds)
      .Rotate(kPicture, {{0, kZero3}, {stagger, Leaning(-12)}, {seconds, Leaning(82), Ease::kOutBounce}})
      .Move(kBody, {{stagger, kZero3}, {seconds, kUp * 0.3f}})
      .Tint(kPicture, {{0, kWhite}, {seconds, kFallenTint}});
}

// The fade waits for the crouch to end. No other clip here has a fade track, so the picture stays
// invisible until something else restores it.
Clip Flee(float seconds) {
  const float start = seconds * 0.25f;
  const Vec3 away = kForward * -2.0f + kUp * 0.8f;
  return Clip(seconds)
      .Move(kBody, {{start, kZero3}, {seconds, away, Ease::kInQuad}})
      .Scale(kPicture, {{0, kOne3}, {start, Squashed(0.2f)}, {seconds, kOne3 * 0.5f}})
      .Fade(kPicture, {{start, 1}, {seconds, 0}});
}

}  // namespace orvane::match::figure
