/*
 * Builds the controls: buttons, tabs, switches and fields, made from builder calls with the game's
 * styles and default sizes. The signs on them are drawn in white and tinted where they are used.
 * Toggles hold parts marked `WhenOn` or `WhenOff`, so their look follows their state with no code
 * here that reacts to a change.
 */
#include "client/theme/kit.h"
#include "engine/render/painter.h"

namespace orvane::inline client::theme {
namespace {

constexpr float kButtonWidth = 260;
constexpr float kTabHeight = 66;
constexpr float kTabInset = 7;
constexpr float kNavHeight = 114;
constexpr float kNavTabWidth = 270;
constexpr float kStrokeWidth = 7;
constexpr Vec2 kGlyphSheet{64, 64};

constexpr ui::FieldStyle kField{.panel = Edged(kWell, kEdgeColor), .text = kBody, .padding = {24, 18}};
constexpr BoxStyle kKnob{.fill = kTextColor, .radius = kFullyRound, .shadow = kDropShadow};

/// A white sign of straight strokes, each given by its two ends.
Sprite Strokes(std::vector<std::pair<Vec2, Vec2>> strokes) {
  // The strokes move into the painter function, which then owns them and can run after this call
  // has returned.
  return Sprite::Drawn(kGlyphSheet, [strokes = std::move(strokes)](Painter& painter) {
    for (const auto& [from, to] : strokes) painter.Line(from, to, kStrokeWidth, kWhite);
  });
}

Sprite CrossSign() {
  static const Sprite sprite = Strokes({{{16, 16}, {48, 48}}, {{16, 48}, {48, 16}}});
  return sprite;
}

Sprite TickSign() {
  // On the sheet y runs upwards: the tick falls from (13, 31) to (27, 17), then climbs to (52,
  // 46).
  static const Sprite sprite = Strokes({{{13, 31}, {27, 17}}, {{27, 17}, {52, 46}}});
  return sprite;
}

Sprite ArrowSign(bool pointsRight) {
  static const Sprite right = Strokes({{{24, 51}, {43, 32}}, {{43, 32}, {24, 13}}});
  // The right arrow mirrored about the middle of the sheet, x = 32: 24 becomes 40 and 43 becomes
  // 21.
  static const Sprite left = Strokes({{{40, 51}, {21, 32}}, {{21, 32}, {40, 13}}});
  return pointsRight ? right : left;
}

}  // namespace

ui::Item<ui::Button> Kit::Button(std::string_view caption, const ButtonStyle& style) {
  // Three arguments pick the builder's overload, so this does not call itself. The sizes set here
  // are only a start: `BigButton` and `SmallButton` chain their own after them.
  ui::Item button = Button(style.box, style.text, caption);
  return button.MinWidth(kButtonWidth).Height(kControlHeight).Padding(kMargin, 0).Gap(kGap / 2);
}

ui::Item<ui::Button> Kit::BigButton(std::string_view caption, const ButtonStyle& style) {
  ButtonStyle big = style;
  big.text.size = 60;
  big.text.font.weight = FontWeight::ExtraBold;
  big.box.shadow.offset.y = -9;
  return Button(caption, big).MinWidth(450).Height(156);
}

ui::Item<ui::Button> Kit::SmallButton(std::string_view caption, const ButtonStyle& style) {
  ButtonStyle small = style;
  small.text.size = 24;
  small.box.radius = kSmallRadius;
  small.box.shadow.offset.y = -4;
  return Button(caption, small).MinWidth(140).Height(54).Padding(kGap, 0);
}

ui::Item<Amount> Kit::PriceButton(Sprite currency, const ButtonStyle& style) {
  ui::Item button = Button(style.box).MinWidth(kButtonWidth).Height(kControlHeight).Padding(kMargin, 0);
  // Returns the amount component rather than the button, so that a caller can set the price
  // straight away.
  return FillAmount(Edit(button.box()), std::move(currency), style.text);
}

ui::Item<ui::Button> Kit::IconButton(std::string_view emoji, float size) {
  return Button(kPanel, [&] { Emoji(emoji, size * 0.54f); }).Size(size);
}

ui::Item<ui::Button> Kit::TileButton(std::string_view emoji, std::string_view caption, float size) {
  return Button(kPanel).Size(size).Vertical().Padding(kBorder * 2, 0).Gap(size * 0.035f).Holds([&] {
    Emoji(emoji, size * 0.48f);
    // Shrinks with the tile but never exceeds `kSmall`: at a side of 116 the first figure is about
    // 19.7.
    Label(Sized(kSmall, std::min(size * 0.17f, kSmall.size)), caption).OneLine();
  });
}

ui::Item<ui::Button> Kit::CloseButton() {
  return Button(Solid(kRaisedColor, kFullyRound), [&] { Icon(36, CrossSign()).Tint(kTextColor); })
      .Name("Close")
      .Size(66);
}

ui::Item<ui::Button> Kit::ArrowButton(bool pointsRight) {
  const auto sign = [&] { Icon(44, ArrowSign(pointsRight)).Tint(kTextColor); };
  return Button(kPanel, sign).Name(pointsRight ? "Next" : "Previous").Size(kControlHeight);
}

ui::Item<ui::Layout> Kit::TabBar(ui::Children tabs) {
  // Corners rounder than `kSmallRadius` by the inset let a tab box of that radius, 7 in from the
  // edge, run parallel to them.
  ui::Item bar = Row().Name("TabBar").Background(Solid(kWellColor, kSmallRadius + kTabInset));
  bar.Padding(kTabInset).Gap(kTabInset).With<ui::ToggleSet>();
  return bar.Holds(tabs);
}

ui::Item<ui::Toggle> Kit::Tab(std::string_view caption) {
  return Toggle().Name("Tab").Grow().Height(kTabHeight).Padding(kMargin, 0).Holds([&] {
    // Made before the label so that it lies behind it; this panel and the line at its foot show
    // only while the tab is on.
    Panel(kRaised).Fill().WhenOn().Holds(
        [&] { Panel(Solid(kActionColor, kFullyRound)).Anchor(ui::kBottom).FillWidth(kGap).Height(4); });
    Label(kStrong, caption).OneLine();
  });
}

ui::Item<ui::Layout> Kit::NavBar(ui::Children tabs) {
  ui::Item bar = Row().Name("NavBar").Background(Solid(Color::Hex(0x10152a), 0));
  bar.Anchor(ui::kBottom).FillWidth().Height(kNavHeight).Centered().With<ui::ToggleSet>();
  return bar.Holds(tabs);
}

ui::Item<ui::Toggle> Kit::NavTab(std::string_view emoji, std::string_view caption) {
  return Toggle().Name("NavTab").Vertical().Size(kNavTabWidth, kNavHeight).Gap(4).Holds([&] {
    Panel(Solid(kRaisedColor, 0)).Fill().WhenOn().Holds([&] {
      Panel(Solid(kActionColor, 0)).Anchor(ui::kTop).FillWidth().Height(5);
    });
    Emoji(emoji, 54);
    Label(Sized(kStrong, kSmall.size), caption).OneLine();
  });
}

ui::Item<ui::Toggle> Kit::Checkbox(std::string_view caption) {
  // Only a least height, so a caption that wraps can make the row taller.
  return Toggle().Name("Checkbox").MinHeight(56).Justify(ui::Align::Start).Gap(kGap).Holds([&] {
    Panel(kField.panel, [&] { Icon(36, TickSign()).Tint(kActionColor).WhenOn(); }).Size(48);
    Label(Left(kBody), caption);
  });
}

ui::Item<ui::Toggle> Kit::Switch(std::string_view caption) {
  constexpr float kKnobSide = 40;
  constexpr float kKnobInset = 6;
  return Toggle().Name("Switch").MinHeight(56).Gap(kGap).Feedback(ui::Control::Feedback::Light).Holds([&] {
    Label(Left(kBody), caption).Grow();
    // The track is 96 by 52: a knob of 40 with 6 above and below. Each state has its own knob at
    // its own end, so nothing has to move, and the coloured fill is made before the lit knob so as
    // to lie under it.
    Panel(Edged(Solid(kWellColor, kFullyRound), kEdgeColor)).Size(96, kKnobSide + 2 * kKnobInset).Holds([&] {
      Panel(Solid(kMutedColor, kFullyRound)).Size(kKnobSide).Anchor(ui::kMidLeft, kKnobInset).WhenOff();
      Panel(Solid(kHealthColor, kFullyRound)).Fill().WhenOn();
      Panel(kKnob).Size(kKnobSide).Anchor(ui::kMidRight, -kKnobInset).WhenOn();
    });
  });
}

ui::Item<ui::Slider> Kit::Slider() {
  return Slider({.track = Solid(kWellColor, kFullyRound), .fill = Solid(kOwnColor, kFullyRound), .knob = kKnob})
      .MinWidth(kButtonWidth);
}

ui::Item<ui::TextField> Kit::TextField(std::string_view placeholder) {
  return TextField(kField, placeholder).MinWidth(kButtonWidth);
}

ui::Item<ui::TextField> Kit::TextArea(std::string_view placeholder) {
  // A copy, because the shared `kField` must keep its alignment for the other fields.
  ui::FieldStyle style = kField;
  style.text = TopLeft(style.text);
  return TextField(style, placeholder).MinWidth(kButtonWidth).Height(2 * kControlHeight);
}

ui::Item<ui::ComboBox> Kit::ComboBox() { return ComboBox(kField).MinWidth(kButtonWidth); }

}  // namespace orvane::inline client::theme
