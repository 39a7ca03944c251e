#pragma once

#include <concepts>
#include <string>

#include "engine/ui/text_layout.h"
#include "engine/ui/widget.h"

namespace orvane::inline engine::ui {

/// A text, with the tags of `ParseMarkup`. It is shaped only when it is measured or drawn.
class Label final : public Graphic {
 public:
  const std::string& text() const { return m_text; }
  void SetText(std::string_view text);
  template <std::integral Number>
  void SetText(Number number) {
    SetText(std::to_string(number));
  }
  /// Shows tags as they are, for whatever a player has written.
  void SetLiteral(bool literal);
  /// The text without its tags.
  std::string ShownText() const;

  /// The style's colour is only where `color` starts from.
  const TextStyle& style() const { return m_style; }
  void SetStyle(const TextStyle& style);
  TextStyle& EditStyle();

  /// Of the longest line, if none is wrapped.
  float PreferredWidth() const { return Measure(kUnlimited).x; }
  /// At the present width.
  float PreferredHeight() const { return Measure(box().width()).y; }
  /// The lines and characters as they lie in the present rectangle.
  const TextLayout& layout() const;

  Vec2 Measure(float width) const override { return paragraph().Measure(width); }
  Rect reach() const override;
  void Draw(DrawList& list, const Paint& inherited) const override;

 private:
  /// A layout, and what it was made for.
  struct Typeset {
    Rect rect;
    Color color;
    TextLayout layout;
  };

  std::vector<TextRun> Runs() const;
  const Paragraph& paragraph() const;
  void Invalidate();

  std::string m_text;
  TextStyle m_style;
  bool m_literal = false;
  mutable std::optional<Paragraph> m_paragraph;
  mutable std::optional<Typeset> m_typeset;
  mutable KeptGlyphs m_keptGlyphs;
};

}  // namespace orvane::inline engine::ui
