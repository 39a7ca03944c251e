#pragma once

#include "client/theme/style.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// The parts of the kit that code fills in later. `Kit` makes them, and their widgets are open to any further change.

namespace orvane::inline client::theme {

/// Makes a node swell for a moment, as when what it shows has changed.
void Flash(NodeArg node, float scale = 1.3f);

/// An icon with a number beside it: a price, a balance, a stat.
struct Amount final : Component {
  /// With thousands separators.
  void Set(int64_t value);
  void Set(Sprite sprite, int64_t value);
  void Flash() const { theme::Flash(icon); }

  Ref<ui::Image> icon;
  Ref<ui::Label> label;
};

/// The red mark on the corner of something that wants attention.
struct Badge final : Component {
  /// Shows the number, or hides the badge for none. For a plain dot use `SetActive`.
  void SetCount(int count);

  Ref<ui::Label> label;
};

/// A picture on a coloured tile.
struct Portrait final : Component {
  void Set(Sprite sprite) { picture->SetSprite(std::move(sprite)); }
  void SetShade(Color shade) { frame->panel->fill = shade; }

  Ref<ui::Image> frame;
  Ref<ui::Image> picture;
};

/// Something that is won or sold, with how many of it.
struct RewardCell final : Component {
  /// An amount of 0 is not shown.
  void Set(Sprite sprite, int64_t count);
  /// Dims it under a tick.
  void SetClaimed(bool claimed);
  void SetHighlighted(bool highlighted);

  Ref<ui::Image> frame;
  Ref<ui::Image> icon;
  Ref<ui::Label> amount;
  Ref<Node> claimedMark;
};

/// The face of a playing card: its name on a coloured band, a picture, and what it does.
struct GameCard final : Component {
  /// Shapes a name and a text as a card's labels would, so that a card that shows them later need not.
  static void ShapeAhead(std::string_view name, std::string_view text);

  void Set(std::string_view name, Sprite sprite, std::string_view text, Color accent);
  void SetAccent(Color accent);
  void SetHighlighted(bool highlighted);

  Ref<ui::Image> frame;
  Ref<ui::Image> band;
  Ref<ui::Label> title;
  Ref<ui::Image> picture;
  Ref<ui::Label> description;

 private:
  void PaintFrame();

  Color m_accent = kOwnColor;
  bool m_highlighted = false;
};

/// Makes its node spring up whenever it appears.
class PopIn final : public Component {
  void OnEnabled() override;
};

/// Makes its node swell and shrink for as long as it is shown, to draw the eye.
class Pulse final : public Component {
  void OnFrame() override;
  void OnDisabled() override { node()->SetLocalScale(1); }
};

}  // namespace orvane::inline client::theme
