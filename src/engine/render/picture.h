#pragma once

#include <optional>

#include "engine/render/renderer.h"

namespace orvane::inline engine {

/// A sprite in the world that faces the camera and stands on its node: `node->Add<Picture>(Sprite::Emoji("🐺"), 1.2f)`.
/// The node's scale stretches it (a negative x mirrors it) and the node's own turn about z leans it. It needs no
/// material; give it `Material::Lit()` to have it dim with the lights.
class Picture : public MaterialRenderer {
 public:
  Sprite sprite;
  float height = 1;
  /// The point that is at the node, in fractions from the bottom left. Emoji have a little room under their feet.
  Vec2 pivot{0.5f, 0.06f};
  /// The width of the soft shadow under it, in widths of the picture. 0 gives none.
  float shadowWidth = 0.85f;
  /// The shadow lies at the height of this node and shrinks as the picture hops. Without one it is at the pivot.
  Ref<Node> ground;

  Picture() = default;
  Picture(Sprite sprite, float height) : sprite(std::move(sprite)), height(height) {}

  void DrawEarly(View& view, DrawStage stage) override;
  void Draw(View& view) override;

 private:
  // What its look and size come to in a view, read for the shadow and used again for the picture in the same view,
  // since nothing changes while a frame is drawn.
  struct Found {
    Surface surface;
    Vec2 size;
  };

  Found Find() const;

  std::optional<Found> m_found;
};

}  // namespace orvane::inline engine
