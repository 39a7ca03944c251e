#pragma once

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace orvane::inline engine {

/// One line of plain text in the world, centred on its node and facing the camera: a damage number, a counter.
class WorldText : public Renderer, public Tintable {
 public:
  std::string text;
  /// Of the font, in units of the node.
  float size = 0.5f;
  FontStyle style{FontWeight::ExtraBold};
  /// In ems.
  float outlineWidth = 0.07f;
  Color outline = kBlack.WithAlpha(0.8f);

  WorldText() = default;
  WorldText(std::string text, float size, Color color = kWhite) : text(std::move(text)), size(size), m_color(color) {}

  Color color() const override { return m_color; }
  void SetColor(Color color) override { m_color = color; }
  void Draw(View& view) override;

 private:
  Color m_color = kWhite;
};

}  // namespace orvane::inline engine
