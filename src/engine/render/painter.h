#pragma once

#include <vector>

#include "engine/render/bitmap.h"
#include "engine/scene/color.h"
#include "engine/scene/geometry.h"

namespace orvane::inline engine {

/// Paints the smooth-edged shapes of a Sprite::Drawn, each over the last, from the bottom left with +y up.
class Painter {
 public:
  Painter(Bitmap& bitmap, Vec2 sheetSize);

  void Disc(Vec2 center, float radius, Color color);
  /// The ring lies inside `radius`.
  void Ring(Vec2 center, float radius, float width, Color color);
  /// A disc that fades out towards `radius`; the inner `solidPart` of it (0 to 1) does not.
  void SoftDisc(Vec2 center, float radius, Color color, float solidPart = 0);
  void Box(const Rect& rect, float radius, Color color);
  /// The border of a rounded box, inside `rect`.
  void Frame(const Rect& rect, float radius, float width, Color color);
  /// With round ends.
  void Line(Vec2 from, Vec2 to, float width, Color color);
  /// Any outline that does not cross itself.
  void Shape(const std::vector<Vec2>& corners, Color color);

 private:
  // `coverage` tells how much of the pixel at a point of the sheet takes the colour.
  template <class Coverage>
  void Cover(const Rect& area, Color color, const Coverage& coverage);
  // The coverage of a pixel that lies `distance` outside an edge.
  float Inside(float distance) const;

  Bitmap& m_bitmap;
  Vec2 m_pixelSize;
};

}  // namespace orvane::inline engine
