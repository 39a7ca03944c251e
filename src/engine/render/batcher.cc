#include "engine/render/batcher.h"

#include <algorithm>

namespace orvane::inline engine {
namespace {

constexpr Rect kWholeTarget{-1, -1, 2, 2};

/// A recording refers to a store of another's for as long as it uses at least half of it, or leaves no more than this
/// many of its vertices unused; otherwise it copies what it takes from there. So a page whose parts change one by one
/// does not keep the whole of each frame that drew one of them.
constexpr size_t kMostUnusedVertices = 4096;
/// Beyond so many stores, a recording copies what it takes from another one.
constexpr size_t kMostStores = 16;
/// Stores that no recording refers to any longer, kept by the one that made them for the frames to come.
constexpr size_t kSpareStores = 2;
constexpr uint32_t kNotHeld = ~0u;

// A position moved by `offset` of clip space, which its w scales as it scales the rest.
Vec4 MovedBy(Vec4 position, Vec2 offset) {
  position.x += offset.x * position.w;
  position.y += offset.y * position.w;
  return position;
}

// Adds the area, as part of the last one where that wastes little (the letters of a word).
void NoteArea(std::vector<Rect>& areas, const Rect& area) {
  constexpr float kMaxWaste = 1.4f;
  if (!areas.empty()) {
    Rect& last = areas.back();
    const Rect both = Rect::FromCorners(glm::min(last.min(), area.min()), glm::max(last.max(), area.max()));
    if (both.width * both.height <= (last.width * last.height + area.width * area.height) * kMaxWaste) {
      last = both;
      return;
    }
  }
  areas.push_back(area);
}

// Growing by doubling leaves a list up to twice as long as it needed; one that is longer than that needed more once.
template <class T>
void FitTo(std::vector<T>& list, size_t most) {
  if (list.capacity() <= 2 * most) return;
  std::vector<T> fitted;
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

template <class T>
size_t BytesOf(const std::vector<T>& list) {
  return list.capacity() * sizeof(T);
}

// Of the vertices, moved by `offset` of clip space; the sums are those of `MovedBy`, so that the area is that of the
// vertices moved.
Rect AreaOfMoved(std::span<const Vertex> vertices, Vec2 offset) {
  float left = 1, bottom = 1, right = -1, top = -1;
  for (const Vertex& vertex : vertices) {
    // A corner behind the eye can spread the triangle anywhere.
    if (vertex.position.w <= 0) return kWholeTarget;
    const Vec4 position = offset == Vec2(0) ? vertex.position : MovedBy(vertex.position, offset);
    const float x = position.x / position.w;
    const float y = position.y / position.w;
    left = x < left ? x : left;
    right = x > right ? x : right;
    bottom = y < bottom ? y : bottom;
    top = y > top ? y : top;
  }
  return {left, bottom, right - left, top - bottom};
}

}  // namespace

Rect AreaOf(std::span<const Vertex> vertices) { return AreaOfMoved(vertices, Vec2(0)); }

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
  DrawRecording::Store& own = *into.m_own;
  into.m_pieces.push_back({.state = state,
                           .area = area,
                           .firstVertex = static_cast<uint32_t>(own.vertices.size()),
                           .vertexCount = static_cast<uint32_t>(vertices.size()),
                           .firstIndex = static_cast<uint32_t>(own.indices.size()),
                           .indexCount = static_cast<uint32_t>(indices.size()),
                           .fade = fade});
  own.vertices.insert(own.vertices.end(), vertices.begin(), vertices.end());
  own.indices.insert(own.indices.end(), indices.begin(), indices.end());
  into.m_used.front() += static_cast<uint32_t>(vertices.size());
}

// Each piece meets the batches as it did when it was first taken, so the draw calls come out the same. Its vertices are
// pointed to, not copied, unless they are moved or faded, and then they are copied once, moved and faded on their way
// into the batch.
void Batcher::Replay(const DrawRecording& recording, DrawRecording::Mark from, DrawRecording::Mark to, Vec2 shift,
                     std::optional<float> fadeAlpha) {
  const std::span pieces(recording.m_pieces.begin() + from.pieces, recording.m_pieces.begin() + to.pieces);
  const Vec2 clipPerPixel = 2.0f / m_targetSize;
  for (const DrawRecording::Piece& piece : pieces) {
    const DrawRecording::Store& store = recording.StoreOf(piece);
    const std::span<const Vertex> vertices(store.vertices.data() + piece.firstVertex, piece.vertexCount);
    const Vec2 moved = piece.shift + shift;
    const Fade fade{.alpha = fadeAlpha.value_or(piece.fade.alpha), .border = piece.fade.border};
    Batch* batch = nullptr;
    if (moved == Vec2(0)) {
      batch = Place(piece.state, vertices, piece.area, /*kept=*/true, fade);
    } else {
      const Vec2 offset = moved * clipPerPixel;
      batch = Place(piece.state, vertices, AreaOfMoved(vertices, offset), /*kept=*/false, fade);
      if (batch) {
        for (Vertex& vertex : std::span(batch->copied).last(piece.vertexCount))
          vertex.position = MovedBy(vertex.position, offset);
      }
    }
    if (!batch) continue;
    if (piece.indexCount == 0) {
      AddFan(*batch, piece.vertexCount);
    } else {
      AddIndices(*batch, piece.vertexCount, std::span(store.indices.data() + piece.firstIndex, piece.indexCount));
    }
  }
  // Noted by the texture cache into the recording, if there is one.
  textures.TakeAgain(std::span(recording.m_taken.begin() + from.taken, recording.m_taken.begin() + to.taken));
  if (m_recording) NoteAgain(recording, pieces, shift, fadeAlpha);
}

// The pieces keep the vertices as they were first made, where they lie, add up the moves and take the new fade.
void Batcher::NoteAgain(const DrawRecording& recording, std::span<const DrawRecording::Piece> pieces, Vec2 shift,
                        std::optional<float> fadeAlpha) {
  DrawRecording& into = *m_recording;
  DrawRecording::Store& own = *into.m_own;
  m_storeIndices.assign(recording.m_stores.size(), kNotHeld);
  for (DrawRecording::Piece piece : pieces) {
    uint32_t& index = m_storeIndices[piece.store];
    if (index == kNotHeld) {
      const std::shared_ptr<const DrawRecording::Store>& store = recording.m_stores[piece.store];
      const size_t used = recording.m_used[piece.store];
      const bool sparse = store->vertices.size() - used > std::max(used, kMostUnusedVertices);
      index = sparse ? 0 : into.Hold(store);
    }
    if (index == kNotHeld || index == 0) {
      const DrawRecording::Store& store = recording.StoreOf(piece);
      const auto vertices = store.vertices.begin() + piece.firstVertex;
      const auto indices = store.indices.begin() + piece.firstIndex;
      piece.firstVertex = static_cast<uint32_t>(own.vertices.size());
      piece.firstIndex = static_cast<uint32_t>(own.indices.size());
      own.vertices.insert(own.vertices.end(), vertices, vertices + piece.vertexCount);
      own.indices.insert(own.indices.end(), indices, indices + piece.indexCount);
      index = 0;
    }
    piece.store = index;
    piece.shift += shift;
    piece.fade.alpha = fadeAlpha.value_or(piece.fade.alpha);
    into.m_used[index] += piece.vertexCount;
    into.m_pieces.push_back(piece);
  }
}

DrawRecording::DrawRecording() { TakeOwnStore(); }

DrawRecording::~DrawRecording() = default;

uint32_t DrawRecording::Hold(const std::shared_ptr<const Store>& store) {
  const auto held = std::ranges::find(m_stores, store);
  if (held != m_stores.end()) return static_cast<uint32_t>(held - m_stores.begin());
  if (m_stores.size() >= kMostStores) return kNotHeld;
  m_stores.push_back(store);
  m_used.push_back(0);
  return static_cast<uint32_t>(m_stores.size() - 1);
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
      const Store& store = StoreOf(piece);
      const Vec2 taken = piece.shift * clipPerPixel;
      const Vec2 moved = (piece.shift + shift) * clipPerPixel;
      for (uint32_t v = piece.firstVertex; v < piece.firstVertex + piece.vertexCount; ++v) {
        const Vec4& position = store.vertices[v].position;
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
  FitTo(m_taken, m_taken.size());
  m_pieces.clear();
  m_taken.clear();
  m_stores.clear();
  m_used.clear();
  TakeOwnStore();
}

// Another recording may still refer to the stores it wrote before, which then stay as they are. Of those that none
// refers to, the largest is written next and a few more are kept, so that a frame whose last store is still held does
// not grow one from nothing, and the others are given back; a store made anew starts as large as the last one written.
void DrawRecording::TakeOwnStore() {
  const size_t lastVertices = m_own ? m_own->vertices.size() : 0;
  const size_t lastIndices = m_own ? m_own->indices.size() : 0;
  std::shared_ptr<Store> own;
  for (const std::shared_ptr<Store>& store : m_made) {
    if (store.use_count() == 1 && (!own || store->vertices.capacity() > own->vertices.capacity())) own = store;
  }
  size_t spares = 0;
  std::erase_if(m_made, [&spares](const std::shared_ptr<Store>& store) {
    return store.use_count() == 1 && ++spares > kSpareStores;
  });
  if (!own) {
    own = m_made.emplace_back(std::make_shared<Store>());
    own->vertices.reserve(lastVertices);
    own->indices.reserve(lastIndices);
  }
  FitTo(own->vertices, own->vertices.size());
  FitTo(own->indices, own->indices.size());
  own->vertices.clear();
  own->indices.clear();
  m_own = own.get();
  m_stores.push_back(std::move(own));
  m_used.push_back(0);
}

// A mesh's vertices are many and are drawn again as they were in most frames, so they are pointed to rather than
// copied; the few corners of a box or a glyph are copied, and those that follow one another make one run.
Batch* Batcher::Place(const BatchState& state, std::span<const Vertex> vertices, const Rect& area, bool kept,
                      const Fade& fade) {
  if (!Overlapping(area, kWholeTarget)) return nullptr;
  Batch& batch = BatchFor(state, area);
  NoteArea(batch.areas, area);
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
    if (orderMatters && std::ranges::any_of(batch.areas, [&](const Rect& other) { return Overlapping(other, area); }))
      break;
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
