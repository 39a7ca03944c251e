#pragma once

#include "client/theme/kit.h"

namespace orvane::match {

// What the HUD's panels share. The hand has the room between the own panel and the buttons.

inline constexpr Vec2 kSeatPanelSize{477, 198};
inline constexpr Vec2 kTurnCounterSize{216, 72};
inline constexpr float kHudButtonSize = 78;
/// The dice that a player must roll are shown this high on the right: beside the board, and clear of the open emotions.
inline constexpr float kDiceListHeight = 300;

/// A panel through which the board still shows.
inline constexpr BoxStyle kGlassPanel =
    theme::Edged(theme::Solid(theme::kPanelColor.WithAlpha(0.88f), theme::kRadius), theme::kEdgeColor);

/// Readable straight over the board.
constexpr ui::TextStyle OverBoard(float size, Color color = theme::kTextColor) {
  return {.size = size,
          .color = color,
          .font = {FontWeight::ExtraBold},
          .effects = {.outlineWidth = 3, .outline = theme::kWellColor}};
}

constexpr Color SideColor(bool isLocal) { return isLocal ? theme::kOwnColor : theme::kOtherColor; }

/// A hidden band across the screen, for an announcement. It has a `Group`.
ui::Item<ui::Layout> Ribbon(theme::Kit& ui, Color color);

}  // namespace orvane::match
