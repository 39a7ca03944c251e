#pragma once

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/render/texture_cache.h"

namespace orvane::inline engine {

/// Each does as little as it can, because a software rasterizer pays for every line on every pixel.
/// shaders.cc tells what each reads from a Vertex.
enum class Program : uint8_t { Flat, Picture, Effect, Shape, Blur, Grade };
inline constexpr size_t kProgramCount = 6;

/// How a batch meets what has been drawn already.
enum class Pass : uint8_t {
  Replace,
  Blend,
  /// Blends where nothing solid is nearer.
  BlendBehindSolids,
  /// Replaces what is farther, and hides what is drawn behind it later.
  Solid,
};

/// Placed and lit already, so that things of any transform and material can share a draw call.
/// Colours are multiplied by their alpha; one with no alpha adds light. Its position is in clip space; in a batch that
/// lies in the world it is a place there, with a `WorldPlace` for its w, and its colours are those of clear air (the
/// vertex shaders tell how the fog is laid over them).
struct Vertex {
  Vec4 position{0};
  Vec4 uv{0};
  Color color = kWhite;
  Color second = kClear;
  Vec4 extra{0};
};

struct BatchState {
  Program program = Program::Flat;
  Pass pass = Pass::Blend;
  Texture* texture = nullptr;
  /// Its vertices are places in the world, which the camera's `Eye` takes to clip space.
  bool inWorld = false;

  bool operator==(const BatchState&) const = default;
};

/// The alpha of the groups that something is drawn under. It multiplies the colours of its vertices last, after all
/// else that made them, so that what was taken under one fade and is given again under another comes out as taken
/// anew under that one.
struct Fade {
  float alpha = 1;
  /// A box's border, premultiplied but not faded, where it has one. A box's `second` is its border laid over its fill,
  /// and under a fade it is laid anew, the faded border over the faded fill, as a tint of that alpha would have it.
  Color border = kClear;
};

/// What the vertex shader needs of a camera to place vertices that are given in the world.
struct Eye {
  Mat4 worldToClip{1};
  Vec3 position = kZero3;
  Vec3 forward = kForward;
  bool orthographic = true;
  /// How much of the world a pixel covers, at distance 1 for a perspective camera.
  float pixelSize = 1;
  Vec2 targetSize{1};
  /// Of the fog that it lays over them: 0 for none.
  float fogDensity = 0;
};

/// Leaves what a list grows by unset, for lists that are written over as soon as they grow: the indices of a batch,
/// which would otherwise be set to zero first and written again at once.
template <class T>
struct UnsetAllocator : std::allocator<T> {
  template <class U>
  struct rebind {
    using other = UnsetAllocator<U>;
  };

  UnsetAllocator() = default;
  template <class U>
  explicit UnsetAllocator(const UnsetAllocator<U>& /*other*/) noexcept {}

  template <class U>
  void construct(U* at) noexcept {
    ::new (static_cast<void*>(at)) U;
  }
  template <class U, class... Args>
  void construct(U* at, Args&&... args) {
    ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
  }
};

/// Triangles for one draw call.
struct Batch {
  /// Vertices that follow one another in the draw call: either held elsewhere until the batch is drawn, or a stretch of
  /// `copied`.
  struct Run {
    const Vertex* kept = nullptr;
    uint32_t first = 0;
    uint32_t count = 0;
  };

  BatchState state;
  /// In the order of the draw call.
  std::vector<Run> runs;
  std::vector<Vertex> copied;
  uint32_t vertexCount = 0;
  std::vector<uint32_t, UnsetAllocator<uint32_t>> indices;
  /// What it covers, in device coordinates.
  std::vector<Rect> areas;
  /// The corners of the box around all of them, as `Rect::min` and `Rect::max` give each.
  Vec2 low{0};
  Vec2 high{0};
};

/// What the vertices cover, in device coordinates: all of the target if one of them lies behind the eye.
Rect AreaOf(std::span<const Vertex> vertices);

/// The triangles that a batcher took, in their order, and what they took from the texture pages, so that a later frame
/// can give a stretch of them to a batcher again as they were, without making them.
class DrawRecording {
 public:
  /// A point in the recording; what was taken between two of them is a stretch.
  struct Mark {
    uint32_t pieces = 0;
    uint32_t taken = 0;
  };

  Mark mark() const { return {static_cast<uint32_t>(m_pieces.size()), static_cast<uint32_t>(m_taken.size())}; }
  /// Empties it. It keeps its memory for the next frame, but no more than twice what it held.
  void Clear();
  /// Whether no clip line (as `DrawList::clipLines` gives them) can have cut a stretch or cut it moved by `shift`
  /// pixels of a target of `targetSize`: every corner, where it was taken last and moved, lies at least `margin` pixels
  /// inside each line that does not lie along the move, and a line along it cuts alike before and after. Moved, such a
  /// stretch is then the same as drawn where it is now.
  bool MovesClearOf(Mark from, Mark to, std::span<const Vec3> clipLines, Vec2 shift, Vec2 targetSize,
                    float margin) const;

 private:
  friend class Batcher;

  // One call's triangles, as the batcher took them.
  struct Piece {
    BatchState state;
    Rect area;
    // Whole pixels by which it was taken from where its vertices lie: a replay that moves a stretch keeps the vertices
    // as they were first made and moves them as it takes them, so that moves do not add up their roundings.
    Vec2 shift{0};
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    // Of its own vertices; none for a convex outline, which is cut into a fan.
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    // What its vertices, which are kept as they were before it, were taken under.
    Fade fade;
  };

  std::vector<Piece> m_pieces;
  std::vector<Vertex> m_vertices;
  std::vector<uint32_t> m_indices;
  std::vector<TextureCache::Taken> m_taken;
};

/// Gathers triangles into few draw calls: they join an earlier batch when nothing in between overlaps them.
class Batcher {
 public:
  explicit Batcher(TextureCache& textures) : textures(textures) {}

  /// Empties it for a target of `size` pixels.
  void Reset(Vec2 size);
  void AddTriangles(const BatchState& state, std::span<const Vertex> vertices, std::span<const uint32_t> indices);
  /// The same for vertices whose `AreaOf` is known already, which stay where they are and as they are until the batches
  /// have been drawn: those of a pose, which are then not copied.
  void AddKeptTriangles(const BatchState& state, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                        const Rect& area);
  /// Its corners' colours go into the batch under `fade`, and into a recording as they are.
  void AddConvex(const BatchState& state, std::span<const Vertex> corners, const Fade& fade = {});

  /// From now on, until it is given null, also notes in `recording` all that it takes, with what that takes from the
  /// texture pages.
  void RecordInto(DrawRecording* recording);
  /// Takes a stretch of an earlier recording again, as it was taken then or moved by `shift`, a whole number of pixels
  /// of the target, and notes it in the one it records into. The recording stays as it is until the batches have been
  /// drawn; what it took from the pages must still lie there. Only what a flat list drew, in clip space, can be moved.
  /// Given a `fadeAlpha`, every piece is taken under it rather than under the alpha it was taken under then.
  void Replay(const DrawRecording& recording, DrawRecording::Mark from, DrawRecording::Mark to, Vec2 shift = Vec2(0),
              std::optional<float> fadeAlpha = std::nullopt);

  /// Counts what it was given to take and dropped: triangles out of sight, and outlines that clips cut away whole.
  /// Moved, they might show; they are not noted in a recording.
  uint64_t dropped() const { return m_dropped; }

  std::span<const Batch> batches() const { return {m_batches.data(), m_count}; }
  Vec2 targetSize() const { return m_targetSize; }

  /// Gives back what the batches keep beyond the most that each has held for one target since the last call, and
  /// empties it. Each batch would otherwise keep the most it has ever held, and over a long evening of different
  /// screens the sum of those grows well past what any one frame needs.
  void FreeSpare();
  /// What the batches hold, in use or kept for their memory.
  size_t heldBytes() const;

  TextureCache& textures;

 private:
  // Null when the vertices are out of sight. Kept vertices under a fade are copied, faded.
  Batch* Place(const BatchState& state, std::span<const Vertex> vertices, const Rect& area, bool kept,
               const Fade& fade = {});
  void AddIndices(Batch& batch, size_t vertexCount, std::span<const uint32_t> indices);
  void AddFan(Batch& batch, size_t cornerCount);
  void Note(const BatchState& state, const Rect& area, std::span<const Vertex> vertices,
            std::span<const uint32_t> indices, const Fade& fade = {});
  Batch& BatchFor(const BatchState& state, const Rect& area);
  void NoteMostHeld();

  // The lengths of a batch's lists.
  struct Lengths {
    size_t runs = 0;
    size_t copied = 0;
    size_t indices = 0;
    size_t areas = 0;
  };

  // Those past `m_count` are kept for their memory.
  std::vector<Batch> m_batches;
  size_t m_count = 0;
  // For each batch that was used since `FreeSpare`, the most it has held for one target.
  std::vector<Lengths> m_mostHeld;
  Vec2 m_targetSize{1};
  DrawRecording* m_recording = nullptr;
  uint64_t m_dropped = 0;
  // A replayed piece's vertices as they are moved, on their way into a batch.
  std::vector<Vertex> m_moved;
};

/// The form that a Vertex takes.
constexpr Color Premultiplied(Color color, bool additive = false) {
  const float alpha = Clamp01(color.a);
  return {color.r * alpha, color.g * alpha, color.b * alpha, additive ? 0 : alpha};
}

}  // namespace orvane::inline engine
