/*
 * Fills in and recolours the small composite pieces that Kit builds, through the references stored
 * in them, and animates nodes by their scale. The setters use those references unchecked, so they
 * need a fully built piece.
 */
#include "client/theme/parts.h"

#include <fmt/core.h>

#include "core/format.h"
#include "engine/animation/tween.h"
#include "engine/scene/clock.h"

namespace orvane::inline client::theme {
namespace {

constexpr int kLargestBadgeCount = 99;
constexpr Color kClaimedTint = kWhite.WithAlpha(0.3f);
/// Dark enough for a light title.
constexpr float kCardAccentShade = 0.82f;
constexpr float kPopInFrom = 0.88f;
constexpr float kPopInSeconds = 0.22f;
constexpr float kPulseSwell = 0.04f;
constexpr float kPulseSeconds = 1.1f;

std::string Grouped(int64_t value) { return ToText(value, "N0"); }

}  // namespace

void Flash(NodeArg node, float scale) { ScaleTo(node, 1, 0.25f).From(scale); }

void Amount::Set(int64_t value) { label->SetText(Grouped(value)); }

void Amount::Set(Sprite sprite, int64_t value) {
  icon->SetSprite(std::move(sprite));
  Set(value);
}

// A count of 99 shows as it is and 100 as "99+"; zero or less hides the badge.
void Badge::SetCount(int count) {
  label->SetText(count > kLargestBadgeCount ? fmt::format("{}+", kLargestBadgeCount) : std::to_string(count));
  SetActive(count > 0);
}

void RewardCell::Set(Sprite sprite, int64_t count) {
  icon->SetSprite(std::move(sprite));
  amount->SetText(count == 0 ? "" : "×" + Grouped(count));
}

void RewardCell::SetClaimed(bool claimed) {
  claimedMark->SetActive(claimed);
  icon->SetColor(claimed ? kClaimedTint : kWhite);
}

void RewardCell::SetHighlighted(bool highlighted) {
  frame->panel = highlighted ? Glowing(kWell) : Edged(kWell, kEdgeColor);
}

void GameCard::Set(std::string_view name, Sprite sprite, std::string_view text, Color accent) {
  title->SetText(name);
  picture->SetSprite(std::move(sprite));
  description->SetText(text);
  SetAccent(accent);
}

void GameCard::SetAccent(Color accent) {
  m_accent = accent;
  PaintFrame();
}

void GameCard::SetHighlighted(bool highlighted) {
  m_highlighted = highlighted;
  PaintFrame();
}

void GameCard::PaintFrame() {
  BoxStyle& style = *frame->panel;
  style.border = band->panel->fill = m_accent.Shaded(kCardAccentShade);
  // The style is the frame's live one, edited in place, so the last glow has to be cleared first;
  // otherwise it would stay after the highlight is taken off.
  style.glow = {};
  if (m_highlighted) style = Glowing(style);
}

// The ease overshoots full size a little before settling, and real time keeps it moving while game
// time stands still.
void PopIn::OnEnabled() { ScaleTo(node(), 1, kPopInSeconds).From(kPopInFrom).SetEase(Ease::kOutBack).InRealTime(); }

// Swings between 0.96 and 1.04 of full size, once every 1.1 seconds.
void Pulse::OnFrame() { node()->SetLocalScale(1 + kPulseSwell * std::sin(RealTime() * 2 * kPi / kPulseSeconds)); }

}  // namespace orvane::inline client::theme
