#include "engine/render/batcher.h"

#include <algorithm>

namespace orvane::inline engine {
namespace {

constexpr Rect kWholeTarget{-1, -1, 2, 2};

// Adds the area, as part of the last one where that wastes little (the letters of a word), and widens the box around
// them to hold whichever is noted.
void NoteArea(Batch& batch, const Rect& area) {
  constexpr float kMaxWaste = 1.4f;
  std::vector<Rect>& areas = batch.areas;
  const auto widen = [&](const Rect& noted) {
    batch.low = areas.size() == 1 ? noted.min() : glm::min(batch.low, noted.min());
    batch.high = areas.size() == 1 ? noted.max() : glm::max(batch.high, noted.max());
  };
  if (!areas.empty()) {
    Rect& last = areas.back();
    const Rect both = Rect::FromCorners(glm::min(last.min(), area.min()), glm::max(last.max(), area.max()));
    if (both.width * both.height <= (last.width * last.height + area.width * area.height) * kMaxWaste) {
      last = both;
      widen(last);
      return;
    }
  }
  areas.push_back(area);
  widen(area);
}

// Growing by doubling leaves a list up to twice as long as it needed; one that is longer than that needed more once.
template <class T, class Allocator>
void FitTo(std::vector<T, Allocator>& list, size_t most) {
  if (list.capacity() <= 2 * most) return;
  std::vector<T, Allocator> fitted;
  fitted.reserve(most);
  list.swap(fitted);
}

// One multiply of each colour by the fade's alpha, the same for vertices taken anew and given again.
void FadeColours(std::span<Vertex> vertices, const Fade& fade) {
  const Color border = fade.border * fade.alpha;
  const bool bordered = fade.border != kClear;
  for (Vertex& vertex : vertices) {
    vertex.color = vertex.color * fade.alpha;
    vertex.second = bordered ? border + vertex.color * (1 - border.a) : vertex.second * fade.alpha;
  }
}

// The same answer as `Rect::Overlaps`, without making the intersection: it is asked for every piece of every batch
// that a piece may have to be drawn after.
bool Overlapping(const Rect& a, const Rect& b) {
  return std::min(a.x + a.width, b.x + b.width) > std::max(a.x, b.x) &&
         std::min(a.y + a.height, b.y + b.height) > std::max(a.y, b.y);
}

// Whether the area may overlap one of the batch's: never where it misses the box around them all, whose corners are
// the outermost of those that `Overlapping` works out for each, so that it answers the same as asking every area.
bool MayOverlap(const Batch& batch, const Rect& area) {
  return std::min(area.x + area.width, batch.high.x) > std::max(area.x, batch.low.x) &&
         std::min(area.y + area.height, batch.high.y) > std::max(area.y, batch.low.y);
}

template <class T, class Allocator>
size_t BytesOf(const std::vector<T, Allocator>& list) {
  return list.capacity() * sizeof(T);
}

}  // namespace

Rect AreaOf(std::span<const Vertex> vertices) {
  float left = 1, bottom = 1, right = -1, top = -1;
  for (const Vertex& vertex : vertices) {
    // A corner behind the eye can spread the triangle anywhere.
    if (vertex.position.w <= 0) return kWholeTarget;
    const float x = vertex.position.x / vertex.position.w;
    const float y = vertex.position.y / vertex.position.w;
    left = x < left ? x : left;
    right = x > right ? x : right;
    bottom = y < bottom ? y : bottom;
    top = y > top ? y : top;
  }
  return {left, bottom, right - left, top - bottom};
}

void Batcher::Reset(Vec2 size) {
  NoteMostHeld();
  m_count = 0;
  m_targetSize = size;
}

void Batcher::NoteMostHeld() {
  if (m_mostHeld.size() < m_count) m_mostHeld.resize(m_count);
  for (size_t i = 0; i < m_count; ++i) {
    const Batch& batch = m_batches[i];
    Lengths& most = m_mostHeld[i];
    most.runs = std::max(most.runs, batch.runs.size());
    most.copied = std::max(most.copied, batch.copied.size());
    most.indices = std::max(most.indices, batch.indices.size());
    most.areas = std::max(most.areas, batch.areas.size());
  }
}

void Batcher::FreeSpare() {
  NoteMostHeld();
  m_count = 0;
  m_batches.resize(m_mostHeld.size());
  for (size_t i = 0; i < m_batches.size(); ++i) {
    Batch& batch = m_batches[i];
    const Lengths& most = m_mostHeld[i];
    FitTo(batch.runs, most.runs);
    FitTo(batch.copied, most.copied);
    FitTo(batch.indices, most.indices);
    FitTo(batch.areas, most.areas);
  }
  m_mostHeld.clear();
}

size_t Batcher::heldBytes() const {
  size_t bytes = 0;
  for (const Batch& batch : m_batches) {
    bytes += BytesOf(batch.runs) + BytesOf(batch.copied) + BytesOf(batch.indices) + BytesOf(batch.areas);
  }
  return bytes;
}

void Batcher::AddTriangles(const BatchState& state, std::span<const Vertex> vertices,
                           std::span<const uint32_t> indices) {
  const Rect area = AreaOf(vertices);
  if (Batch* batch = Place(state, vertices, area, /*kept=*/false)) {
    AddIndices(*batch, vertices.size(), indices);
    if (m_recording) Note(state, area, vertices, indices);
  } else {
    ++m_dropped;
  }
}

void Batcher::AddKeptTriangles(const BatchState& state, std::span<const Vertex> vertices,
                               std::span<const uint32_t> indices, const Rect& area) {
  if (vertices.empty()) return;
  if (Batch* batch = Place(state, vertices, area, /*kept=*/true)) {
    AddIndices(*batch, vertices.size(), indices);
    if (m_recording) Note(state, area, vertices, indices);
  } else {
    ++m_dropped;
  }
}

void Batcher::AddIndices(Batch& batch, size_t vertexCount, std::span<const uint32_t> indices) {
  const auto first = static_cast<uint32_t>(batch.vertexCount - vertexCount);
  const size_t start = batch.indices.size();
  batch.indices.resize(start + indices.size());
  std::ranges::transform(indices, batch.indices.begin() + static_cast<ptrdiff_t>(start),
                         [first](uint32_t index) { return first + index; });
}

void Batcher::AddConvex(const BatchState& state, std::span<const Vertex> corners, const Fade& fade) {
  Batch* batch = nullptr;
  const Rect area = corners.size() < 3 ? Rect{} : AreaOf(corners);
  if (corners.size() >= 3) batch = Place(state, corners, area, /*kept=*/false, fade);
  if (!batch) {
    ++m_dropped;
    return;
  }
  AddFan(*batch, corners.size());
  if (m_recording) Note(state, area, corners, {}, fade);
}

void Batcher::AddFan(Batch& batch, size_t cornerCount) {
  if (cornerCount < 3) return;
  const auto first = static_cast<uint32_t>(batch.vertexCount - cornerCount);
  const size_t start = batch.indices.size();
  batch.indices.resize(start + 3 * (cornerCount - 2));
  uint32_t* index = batch.indices.data() + start;
  for (uint32_t i = 2; i < cornerCount; ++i) {
    *index++ = first;
    *index++ = first + i - 1;
    *index++ = first + i;
  }
}

void Batcher::RecordInto(DrawRecording* recording) {
  m_recording = recording;
  textures.NoteTakenInto(recording ? &recording->m_taken : nullptr);
}

void Batcher::Note(const BatchState& state, const Rect& area, std::span<const Vertex> vertices,
                   std::span<const uint32_t> indices, const Fade& fade) {
  DrawRecording& into = *m_recording;
  into.m_pieces.push_back({.state = state,
                           .area = area,
                           .firstVertex = static_cast<uint32_t>(into.m_vertices.size()),
                           .vertexCount = static_cast<uint32_t>(vertices.size()),
                           .firstIndex = static_cast<uint32_t>(into.m_indices.size()),
                           .indexCount = static_cast<uint32_t>(indices.size()),
                           .fade = fade});
  into.m_vertices.insert(into.m_vertices.end(), vertices.begin(), vertices.end());
  into.m_indices.insert(into.m_indices.end(), indices.begin(), indices.end());
}

// Each piece meets the batches as it did when it was first taken, so the draw calls come out the same. Its vertices are
// pointed to, not copied, unless they are moved or faded; the recording this batcher notes into gets the whole stretch
// at once, with the vertices as they were first made.
void Batcher::Replay(const DrawRecording& recording, DrawRecording::Mark from, DrawRecording::Mark to, Vec2 shift,
                     std::optional<float> fadeAlpha) {
  const std::span pieces(recording.m_pieces.begin() + from.pieces, recording.m_pieces.begin() + to.pieces);
  const Vec2 clipPerPixel = 2.0f / m_targetSize;
  for (const DrawRecording::Piece& piece : pieces) {
    std::span<const Vertex> vertices(recording.m_vertices.data() + piece.firstVertex, piece.vertexCount);
    const Vec2 moved = piece.shift + shift;
    const Fade fade{.alpha = fadeAlpha.value_or(piece.fade.alpha), .border = piece.fade.border};
    Batch* batch = nullptr;
    if (moved == Vec2(0)) {
      batch = Place(piece.state, vertices, piece.area, /*kept=*/true, fade);
    } else {
      const Vec2 offset = moved * clipPerPixel;
      m_moved.assign(vertices.begin(), vertices.end());
      for (Vertex& vertex : m_moved) {
        vertex.position.x += offset.x * vertex.position.w;
        vertex.position.y += offset.y * vertex.position.w;
      }
      vertices = m_moved;
      batch = Place(piece.state, vertices, AreaOf(vertices), /*kept=*/false, fade);
    }
    if (!batch) continue;
    if (piece.indexCount == 0) {
      AddFan(*batch, piece.vertexCount);
    } else {
      AddIndices(*batch, piece.vertexCount, std::span(recording.m_indices.data() + piece.firstIndex, piece.indexCount));
    }
  }
  // Noted by the texture cache into the recording, if there is one.
  textures.TakeAgain(std::span(recording.m_taken.begin() + from.taken, recording.m_taken.begin() + to.taken));
  if (!m_recording || pieces.empty()) return;

  DrawRecording& into = *m_recording;
  const DrawRecording::Piece& first = pieces.front();
  const DrawRecording::Piece& last = pieces.back();
  const auto vertexShift = static_cast<int64_t>(into.m_vertices.size()) - first.firstVertex;
  const auto indexShift = static_cast<int64_t>(into.m_indices.size()) - first.firstIndex;
  for (DrawRecording::Piece piece : pieces) {
    piece.firstVertex = static_cast<uint32_t>(piece.firstVertex + vertexShift);
    piece.firstIndex = static_cast<uint32_t>(piece.firstIndex + indexShift);
    piece.shift += shift;
    piece.fade.alpha = fadeAlpha.value_or(piece.fade.alpha);
    into.m_pieces.push_back(piece);
  }
  into.m_vertices.insert(into.m_vertices.end(), recording.m_vertices.begin() + first.firstVertex,
                         recording.m_vertices.begin() + last.firstVertex + last.vertexCount);
  into.m_indices.insert(into.m_indices.end(), recording.m_indices.begin() + first.firstIndex,
                        recording.m_indices.begin() + last.firstIndex + last.indexCount);
}

bool DrawRecording::MovesClearOf(Mark from, Mark to, std::span<const Vec3> clipLines, Vec2 shift, Vec2 targetSize,
                                 float margin) const {
  const Vec2 clipPerPixel = 2.0f / targetSize;
  for (const Vec3& line : clipLines) {
    // A line along the move cuts what moves along it alike wherever it is: its value does not change.
    if ((line.x == 0 || shift.x == 0) && (line.y == 0 || shift.y == 0)) continue;
    // The line's value grows by this much for each pixel away from it.
    const float least = margin * Length(Vec2(line.x, line.y) * clipPerPixel);
    for (uint32_t i = from.pieces; i < to.pieces; ++i) {
      const Piece& piece = m_pieces[i];
      const Vec2 taken = piece.shift * clipPerPixel;
      const Vec2 moved = (piece.shift + shift) * clipPerPixel;
      for (uint32_t v = piece.firstVertex; v < piece.firstVertex + piece.vertexCount; ++v) {
        const Vec4& position = m_vertices[v].position;
        const auto inside = [&](Vec2 offset) {
          const Vec2 at = Vec2(position) + offset * position.w;
          return line.x * at.x + line.y * at.y + line.z * position.w >= least;
        };
        if (!inside(taken) || !inside(moved)) return false;
      }
    }
  }
  return true;
}

// Trimmed to twice what it held, so that one busy frame does not keep its memory all evening.
void DrawRecording::Clear() {
  FitTo(m_pieces, m_pieces.size());
  FitTo(m_vertices, m_vertices.size());
  FitTo(m_indices, m_indices.size());
  FitTo(m_taken, m_taken.size());
  m_pieces.clear();
  m_vertices.clear();
  m_indices.clear();
  m_taken.clear();
}

// A mesh's vertices are many and are drawn again as they were in most frames, so they are pointed to rather than
// copied; the few corners of a box or a glyph are copied, and those that follow one another make one run.
Batch* Batcher::Place(const BatchState& state, std::span<const Vertex> vertices, const Rect& area, bool kept,
                      const Fade& fade) {
  if (!Overlapping(area, kWholeTarget)) return nullptr;
  Batch& batch = BatchFor(state, area);
  NoteArea(batch, area);
  const auto count = static_cast<uint32_t>(vertices.size());
  if (kept && fade.alpha == 1) {
    // Vertices that follow the last run's where they are held stay one run.
    if (batch.runs.empty() || !batch.runs.back().kept ||
        batch.runs.back().kept + batch.runs.back().count != vertices.data()) {
      batch.runs.push_back({.kept = vertices.data()});
    }
    batch.runs.back().count += count;
  } else {
    if (batch.runs.empty() || batch.runs.back().kept) {
      batch.runs.push_back({.first = static_cast<uint32_t>(batch.copied.size())});
    }
    batch.runs.back().count += count;
    batch.copied.insert(batch.copied.end(), vertices.begin(), vertices.end());
    if (fade.alpha != 1) FadeColours(std::span(batch.copied).last(count), fade);
  }
  batch.vertexCount += count;
  return &batch;
}

Batch& Batcher::BatchFor(const BatchState& state, const Rect& area) {
  for (size_t i = m_count; i-- > 0;) {
    Batch& batch = m_batches[i];
    if (batch.state == state) return batch;
    const bool orderMatters = batch.state.pass != Pass::Solid || state.pass != Pass::Solid;
    if (orderMatters && MayOverlap(batch, area) &&
        std::ranges::any_of(batch.areas, [&](const Rect& other) { return Overlapping(other, area); })) {
      break;
    }
  }
  if (m_count == m_batches.size()) m_batches.emplace_back();
  Batch& batch = m_batches[m_count++];
  batch.state = state;
  batch.runs.clear();
  batch.copied.clear();
  batch.vertexCount = 0;
  batch.indices.clear();
  batch.areas.clear();
  return batch;
}

}  // namespace orvane::inline engine
