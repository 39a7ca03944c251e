#pragma once

#include <span>
#include <vector>

#include "engine/render/batcher.h"
#include "engine/render/draw_list.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"

namespace orvane::inline engine {

/// One camera's turn at drawing, or the overlay's: all that a Renderer draws through.
class View {
 public:
  /// A point of a ribbon that faces the camera.
  struct StripPoint {
    Vec3 position;
    float width;
    Color color;
  };

  /// All of a view that decides how a thing in the world looks in it. What was drawn for a view with an equal one may
  /// be drawn again as it was.
  struct Outlook {
    struct Lamp {
      Color color;
      Vec3 position;
      Vec3 direction;
      float range;
      uint32_t layerMask;

      bool operator==(const Lamp&) const = default;
    };
    /// What lights the world, from wherever it is seen. The thickness of the fog is not part of it: the vertex shader
    /// lays the fog over what lies in the world, so that a fog that thickens or thins relights nothing.
    struct Lighting {
      Color ambient;
      /// What a thing turns to in the thickest fog.
      Color fogColor;
      std::vector<Lamp> lamps;

      bool operator==(const Lighting&) const = default;
    };

    /// Compares the lightings by identity, which `Lightings` makes as good as comparing them.
    bool operator==(const Outlook&) const = default;

    const Camera* camera = nullptr;
    Vec2 targetSize{1};
    Mat4 worldToClip{1};
    bool orthographic = true;
    bool smoothEdges = true;
    // For a perspective camera, at distance 1.
    float pixelSize = 1;
    Vec3 eye = kZero3;
    Vec3 right = kRight;
    Vec3 up = kUp;
    Vec3 forward = kForward;
    std::shared_ptr<const Lighting> lighting;
  };

  /// The lightings of the last views. A view whose lighting is as one of them shares it, so that what was drawn under
  /// it tells whether the lighting has changed by one comparison rather than one for every lamp, in every frame. A
  /// lighting that is shared is never changed, and one that is held elsewhere keeps its address from being taken again.
  class Lightings {
   public:
    std::shared_ptr<const Outlook::Lighting> Share(Outlook::Lighting lighting);

   private:
    // The camera's and the overlay's differ, and a frame may show a few cameras.
    static constexpr size_t kKept = 4;
    std::vector<std::shared_ptr<const Outlook::Lighting>> m_kept;
  };

  View(Batcher& batcher, const Camera* camera, std::span<Light* const> lights, Lightings& lightings);

  const Outlook& outlook() const { return m_outlook; }

  /// Null for the overlay.
  const Camera* camera() const { return m_outlook.camera; }
  Batcher& batcher() { return m_batcher; }

  /// For drawing in pixels of the target, over everything so far.
  DrawList ScreenList();
  /// For drawing in the world, where solids hide what is behind them.
  DrawList WorldList();

  /// What places and fogs the vertices that are given in the world.
  Eye eye() const {
    return {.worldToClip = m_outlook.worldToClip,
            .position = m_outlook.eye,
            .forward = m_outlook.forward,
            .orthographic = m_outlook.orthographic,
            .pixelSize = m_outlook.pixelSize,
            .targetSize = m_outlook.targetSize,
            .fogDensity = m_fogDensity};
  }

  Vec3 right() const { return m_outlook.right; }
  Vec3 up() const { return m_outlook.up; }
  /// The distance in front of the camera.
  float DepthOf(Vec3 point) const { return Dot(point - m_outlook.eye, m_outlook.forward); }
  /// Not of unit length.
  Vec3 TowardsEye(Vec3 point) const { return m_outlook.orthographic ? -m_outlook.forward : m_outlook.eye - point; }
  /// How much of the world one pixel covers there.
  float PixelSizeAt(Vec3 point) const;
  /// To clip space. For the depth test the point counts as `lift` nearer than it is.
  Vec4 Project(Vec3 point, float lift = 0) const;

  /// A vertex with the light, glow, flash and fog of that place in its colours.
  Vertex Shade(const Surface& surface, Vec3 point, Vec3 normal, float lift = 0) const;
  /// The same colours, of a vertex that is not placed yet. Only fog makes them depend on the camera.
  Vertex ColoursAt(const Surface& surface, Vec3 point, Vec3 normal) const;
  /// The colours in clear air, of a vertex given in the world, over which the vertex shader lays the fog.
  Vertex ColoursBeforeFog(const Surface& surface, Vec3 point, Vec3 normal) const;
  Color fogColor() const { return m_outlook.lighting->fogColor; }
  /// Draws the sprite over the parallelogram that reaches `across` and `along` from its bottom left corner.
  void DrawSprite(const Sprite& sprite, const Surface& surface, Vec3 corner, Vec3 across, Vec3 along, float lift = 0);
  void DrawStrip(std::span<const StripPoint> points, const Surface& surface);

 private:
  Color LightAt(Vec3 point, Vec3 normal, int layer) const;
  // With `fog` of 0 to 1 of the fog's colour laid over them.
  Vertex ColoursThrough(const Surface& surface, Vec3 point, Vec3 normal, float fog) const;

  Batcher& m_batcher;
  Mat4 m_screenToClip;
  Outlook m_outlook;
  // 0 without fog.
  float m_fogDensity = 0;
};

}  // namespace orvane::inline engine
