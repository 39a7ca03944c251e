#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/text_layout.h"

// The game's look. Lengths are in canvas units, of which a screen has at least 1920 by 1080.

namespace orvane::inline client::theme {

inline constexpr Color kGroundColor = Color::Hex(0x141a2e);
/// The lit middle of a backdrop.
inline constexpr Color kGroundLightColor = Color::Hex(0x2d4a74);
inline constexpr Color kPanelColor = Color::Hex(0x1d2440);
inline constexpr Color kRaisedColor = Color::Hex(0x2f3c6e);
inline constexpr Color kWellColor = Color::Hex(0x0d1120);
inline constexpr Color kEdgeColor = Color::Hex(0x39456f);
inline constexpr Color kTextColor = Color::Hex(0xf4f1e8);
inline constexpr Color kMutedColor = Color::Hex(0xa9b3d6);
inline constexpr Color kActionColor = Color::Hex(0xffd166);
inline constexpr Color kOwnColor = Color::Hex(0x4f9cf0);
inline constexpr Color kOtherColor = Color::Hex(0xef5d6c);
inline constexpr Color kHealthColor = Color::Hex(0x4cc27a);
inline constexpr Color kAmberColor = Color::Hex(0xf0a22e);
inline constexpr Color kMagicColor = Color::Hex(0xa07ce6);
/// What lies behind a portrait of either side.
inline constexpr Color kOwnShadeColor = Color::Hex(0x27496d);
inline constexpr Color kOtherShadeColor = Color::Hex(0x6d2730);
/// A game card, and what is printed on it.
inline constexpr Color kPaperColor = Color::Hex(0xf7f1df);
inline constexpr Color kInkColor = Color::Hex(0x23283d);

/// From the edge of the screen, or of a panel, to what is on it.
inline constexpr float kMargin = 30;
inline constexpr float kGap = 18;
inline constexpr float kRadius = 21;
inline constexpr float kSmallRadius = 13;
inline constexpr float kFullyRound = 1000;
inline constexpr float kBorder = 3;
/// Of buttons, fields and the rows of a list.
inline constexpr float kControlHeight = 80;

// Texts are centred.

/// "Victory", "Your turn".
inline constexpr ui::TextStyle kBanner{
    .size = 96,
    .color = kTextColor,
    .font = {FontWeight::ExtraBold},
    .effects = {.outlineWidth = 4, .outline = kWellColor, .shadow = kBlack.WithAlpha(0.5f), .shadowOffset = {0, -6}}};
inline constexpr ui::TextStyle kTitle{.size = 44, .color = kTextColor, .font = {FontWeight::Bold}};
inline constexpr ui::TextStyle kHeading{.size = 32, .color = kTextColor, .font = {FontWeight::Bold}};
/// Names, amounts and captions.
inline constexpr ui::TextStyle kStrong{.size = 27, .color = kTextColor, .font = {FontWeight::SemiBold}};
inline constexpr ui::TextStyle kBody{.size = 28, .color = kTextColor, .lineSpacing = 1.1f};
inline constexpr ui::TextStyle kSmall{.size = 22, .color = kMutedColor};
/// Readable over a bar or a picture.
inline constexpr ui::TextStyle kOutlined{.size = 21,
                                         .color = kTextColor,
                                         .font = {FontWeight::Bold},
                                         .overflow = ui::TextOverflow::Shrink,
                                         .effects = {.outlineWidth = 2, .outline = kWellColor}};

// Variations: `ui.Label(Left(Colored(kStrong, kActionColor)), name)`.

constexpr ui::TextStyle Left(ui::TextStyle style) { return style.align = ui::kMidLeft, style; }
constexpr ui::TextStyle Right(ui::TextStyle style) { return style.align = ui::kMidRight, style; }
constexpr ui::TextStyle TopLeft(ui::TextStyle style) { return style.align = ui::kTopLeft, style; }
constexpr ui::TextStyle Colored(ui::TextStyle style, Color color) { return style.color = color, style; }
constexpr ui::TextStyle Sized(ui::TextStyle style, float size) { return style.size = size, style; }

// Boxes.

constexpr BoxStyle Solid(Color color, float radius = kSmallRadius) { return {.fill = color, .radius = radius}; }

constexpr BoxStyle Edged(BoxStyle style, Color edge, float width = kBorder) {
  style.border = edge;
  style.borderWidth = width;
  return style;
}

/// For what is chosen, or ready to be taken.
constexpr BoxStyle Glowing(BoxStyle style, Color color = kActionColor) {
  style.glow = {.color = color.WithAlpha(0.6f), .blur = 18};
  return Edged(style, color, std::max(style.borderWidth, kBorder));
}

inline constexpr BoxShadow kDropShadow{.color = kBlack.WithAlpha(0.45f), .blur = 15, .offset = {0, -5}};
inline constexpr BoxStyle kPanel{
    .fill = kPanelColor, .radius = kRadius, .borderWidth = kBorder, .border = kEdgeColor, .shadow = kDropShadow};
/// A panel that only shows something: flat, without the edge and the shadow of one that can be pressed.
inline constexpr BoxStyle kReadout = Solid(kPanelColor, kRadius);
/// A sunken part of a panel, such as a row of a list.
inline constexpr BoxStyle kWell = Solid(kWellColor);
/// The player's own row.
inline constexpr BoxStyle kOwnWell = Solid(kOwnShadeColor);
inline constexpr BoxStyle kRaised = Solid(kRaisedColor);
/// Dims the screen behind a dialog.
inline constexpr BoxStyle kScrim = Solid(Color::Hex(0x070a14, 0.7f), 0);

/// The face and the lettering of a button.
struct ButtonStyle {
  BoxStyle box;
  ui::TextStyle text;
};

/// A button that stands on a darker lip.
constexpr ButtonStyle KeyCap(Color top, Color bottom, Color ink) {
  return {{.fill = top,
           .fillBottom = bottom,
           .radius = kRadius,
           .shadow = {.color = bottom.Shaded(0.66f), .offset = {0, -6}}},
          {.size = 30, .color = ink, .font = {FontWeight::Bold}}};
}

/// The one thing that a screen invites to.
inline constexpr ButtonStyle kAction = KeyCap(kActionColor, kAmberColor, Color::Hex(0x3a2600));
inline constexpr ButtonStyle kQuiet = KeyCap(Color::Hex(0x42528c), Color::Hex(0x334073), kTextColor);
inline constexpr ButtonStyle kDanger = KeyCap(kOtherColor, Color::Hex(0xcc3f52), kWhite);
/// Claiming and buying.
inline constexpr ButtonStyle kGain = KeyCap(kHealthColor, Color::Hex(0x2f9a5a), kWhite);
inline constexpr ButtonStyle kInfo = KeyCap(kOwnColor, Color::Hex(0x3477cc), kWhite);

}  // namespace orvane::inline client::theme
