#include "engine/render/mesh_renderer.h"

#include "engine/render/shaders.h"
#include "engine/render/view.h"

namespace orvane::inline engine {
namespace {

// A bevel is drawn a little lighter than the top, as if its edge caught the light.
constexpr float kBevelShine = 0.07f;

// Turns normals as `matrix` turns points. Unlike the inverse, it exists for a flattened node too.
glm::mat3 NormalMatrix(const Mat4& matrix) {
  const Vec3 x = matrix[0], y = matrix[1], z = matrix[2];
  const float mirrored = Dot(Cross(x, y), z) < 0 ? -1 : 1;
  return glm::mat3(Cross(y, z), Cross(z, x), Cross(x, y)) * mirrored;
}

bool Blends(const Surface& surface) {
  return surface.color.a < 1 || surface.additive || surface.dissolve > 0 || surface.texture;
}

}  // namespace

// The mesh as one camera sees it in one frame: the faces that show, placed and shaded. A renderer keeps its pose, and
// draws it again as it is while nothing that it depends on has changed: most of the board stands still in most frames.
// Its vertices hold places in the world, which the vertex shader takes to the target, so that a camera that moves over
// a board that stands still changes none of them while the same faces show. They hold their colours in clear air too,
// and the vertex shader lays the fog over them, so that neither a camera that moves nor a fog that thickens relights
// them. Only the light on a rim follows the camera.
//
// Multisampling is too slow on a software rasterizer. Outlines and folds get a fringe instead, one pixel wide, that
// fades from the colour of the face to nothing. The vertex shader pushes its outer side out on the target, away from
// the face, which is on the same side of the edge for as long as the face turns the same way to the eye.
class MeshRenderer::Pose {
 public:
  using Surfaces = std::array<Surface, Mesh::kPartCount>;

  // The mesh is held anew only once it differs: a count of shared holders changes at a cost, for every mesh in every
  // view, and most poses keep theirs for good.
  void Take(View& view, const MeshPtr& mesh, const Mat4& toWorld, Surfaces surfaces) {
    m_view = &view;
    const View::Outlook& outlook = view.outlook();
    const bool placed = mesh == m_mesh && toWorld == m_toWorld;
    const bool lookAlike = placed && surfaces == m_surfaces && outlook.lighting == m_outlook.lighting;
    const bool seenAlike = lookAlike && outlook == m_outlook;
    if (m_mesh != mesh) m_mesh = mesh;
    m_toWorld = toWorld;
    m_surfaces = std::move(surfaces);
    const bool wasSolid = m_solid;
    m_solid = m_mesh->kind != Mesh::Kind::Decal && std::ranges::none_of(m_surfaces, Blends);
    m_pixel = view.PixelSizeAt(toWorld[3]);
    // The texture is asked for in every frame, since the cache keeps the pages that are drawn and may move a picture.
    const TextureRegion region = std::exchange(m_region, {});
    m_state = {.inWorld = true};
    ChooseState();
    if (seenAlike && m_region == region) return;

    m_outlook = outlook;
    if (!placed) Place();
    const bool recoloured = !lookAlike || m_region != region || ColoursFollowTheCamera();
    if (recoloured) m_coloured.assign(m_mesh->points.size(), false);
    // A solid has fringes on its folds too.
    if (!placed || m_solid != wasSolid || !SameFacesTurnedTheSameWay()) return See();
    if (recoloured) Recolour();
    m_area = AreaSeen();
    // A fringe that was left out for lying behind the eye may be wanted now.
    if (m_fringeSkipped) m_fringesMade = false;
  }

  bool solid() const { return m_solid; }
  void DrawFaces() { m_view->batcher().AddKeptTriangles(m_state, m_vertices, m_indices, m_area); }

  void DrawFringes() {
    if (!m_outlook.smoothEdges) return;
    if (!m_fringesMade) AddFringes();
    m_fringesMade = true;
    m_view->batcher().AddKeptTriangles({m_state.program, Pass::BlendBehindSolids, m_state.texture, true}, m_fringe,
                                       m_fringeIndices, m_area);
  }

 private:
  static constexpr uint32_t kUnshaded = ~0u;
  static constexpr uint32_t kCounted = ~0u - 1;
  static constexpr uint32_t kNotLifted = ~0u;
  // For each triangle: whether it turns towards the eye, and whether it shows.
  static constexpr char kTurnedToTheEye = 1;
  static constexpr char kShows = 2;

  // A point lifted for the fringes, in clip space and in pixels from the middle of the target.
  struct Lifted {
    Vec4 clip;
    Vec2 pixels;
  };

  void AddFringes() {
    m_fringe.clear();
    m_fringeEnds.clear();
    m_fringeIndices.clear();
    m_fringeSkipped = false;
    m_half = m_outlook.targetSize / 2.0f;
    m_lifted.assign(m_mesh->points.size(), kNotLifted);
    m_liftedPoints.clear();
    // Counted first, so that a pose made for the first time takes its room at once and not by growing.
    size_t fringes = 0;
    for (const Mesh::Edge& edge : m_mesh->edges) fringes += FringedSideOf(edge) != nullptr;
    m_fringe.reserve(4 * fringes);
    m_fringeEnds.reserve(fringes);
    m_fringeIndices.reserve(6 * fringes);
    m_liftedPoints.reserve(std::min(2 * fringes, m_mesh->points.size()));
    // Backwards, so that the fringe of a top lies over that of its bevel.
    for (auto edge = m_mesh->edges.rbegin(); edge != m_mesh->edges.rend(); ++edge) {
      if (const Mesh::EdgeSide* side = FringedSideOf(*edge)) AddFringe(*side);
    }
  }

  // The side of an edge whose face the fringe takes its colours from, if the edge has one: an outline of what shows,
  // or a fold of a solid.
  const Mesh::EdgeSide* FringedSideOf(const Mesh::Edge& edge) const {
    const bool first = (m_faces[edge.first.triangle] & kShows) != 0;
    const bool second = edge.second && (m_faces[edge.second->triangle] & kShows) != 0;
    if (first && (!second || (edge.fold && m_solid))) return &edge.first;
    if (second && !first) return &*edge.second;
    return nullptr;
  }

  // Where the points and the faces lie in the world.
  void Place() {
    m_turnNormals = NormalMatrix(m_toWorld);
    m_places.clear();
    m_faceNormals.clear();
    for (const Mesh::Point& point : m_mesh->points) m_places.emplace_back(m_toWorld * Vec4(point.position, 1));
    for (const Vec3& normal : m_mesh->faceNormals) m_faceNormals.push_back(m_turnNormals * normal);
    m_low = m_high = m_places.empty() ? kZero3 : m_places.front();
    for (const Vec3& place : m_places) {
      m_low = glm::min(m_low, place);
      m_high = glm::max(m_high, place);
    }
  }

  // Which faces the camera sees, with their points in their colours.
  void See() {
    m_fringesMade = false;
    m_slots.assign(m_mesh->points.size(), kUnshaded);
    m_colours.resize(m_mesh->points.size());
    m_vertices.clear();
    m_slotPoints.clear();
    m_faces.clear();
    m_indices.clear();
    m_faces.reserve(m_mesh->triangles.size());
    for (size_t i = 0; i < m_mesh->triangles.size(); ++i) m_faces.push_back(FacesOf(i));
    // Counted first, so that a pose made for the first time takes its room at once and not by growing.
    size_t shown = 0, corners = 0;
    for (size_t i = 0; i < m_faces.size(); ++i) {
      if ((m_faces[i] & kShows) == 0) continue;
      ++shown;
      for (const uint32_t point : m_mesh->triangles[i]) corners += std::exchange(m_slots[point], kCounted) == kUnshaded;
    }
    std::ranges::fill(m_slots, kUnshaded);
    m_vertices.reserve(corners);
    m_slotPoints.reserve(corners);
    m_indices.reserve(3 * shown);
    for (size_t i = 0; i < m_faces.size(); ++i) {
      if ((m_faces[i] & kShows) == 0) continue;
      for (const uint32_t point : m_mesh->triangles[i]) m_indices.push_back(SlotOf(point));
    }
    m_area = AreaSeen();
  }

  // The same vertices in new colours, as the light, the fog or the surfaces have changed, and the fringes of their
  // edges if they are made.
  void Recolour() {
    for (size_t slot = 0; slot < m_vertices.size(); ++slot) {
      const Vec4 position = m_vertices[slot].position;
      m_vertices[slot] = Coloured(m_slotPoints[slot]);
      m_vertices[slot].position = position;
    }
    if (!m_fringesMade) return;
    for (size_t quad = 0; quad < m_fringeEnds.size(); ++quad) {
      for (const int inner : {0, 1}) {
        const Vertex& face = m_vertices[m_slots[m_fringeEnds[quad][inner]]];
        Vertex& edge = m_fringe[quad * 4 + inner];
        edge = {edge.position, face.uv, face.color, face.second, face.extra};
        Vertex& faded = m_fringe[quad * 4 + 3 - inner];
        faded.uv = face.uv;
        faded.extra = face.extra;
      }
    }
  }

  // When only the camera has moved, the same faces mostly show, turned the same way: then the vertices and the fringes
  // stay as they are.
  bool SameFacesTurnedTheSameWay() const {
    for (size_t i = 0; i < m_faces.size(); ++i) {
      if (FacesOf(i) != m_faces[i]) return false;
    }
    return true;
  }

  // What the target shows of the box around the points, with room for the fringes: all of it where a corner of the box
  // lies behind the eye.
  Rect AreaSeen() const {
    constexpr float kFringePixels = 2;
    float left = 1, bottom = 1, right = -1, top = -1;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 place((corner & 1) != 0 ? m_high.x : m_low.x, (corner & 2) != 0 ? m_high.y : m_low.y,
                       (corner & 4) != 0 ? m_high.z : m_low.z);
      const Vec4 clip = m_view->Project(place);
      if (clip.w <= 0) return {-1, -1, 2, 2};
      left = std::min(left, clip.x / clip.w);
      right = std::max(right, clip.x / clip.w);
      bottom = std::min(bottom, clip.y / clip.w);
      top = std::max(top, clip.y / clip.w);
    }
    const Vec2 margin = kFringePixels * 2.0f / m_outlook.targetSize;
    return {left - margin.x, bottom - margin.y, right - left + 2 * margin.x, top - bottom + 2 * margin.y};
  }

  bool ColoursFollowTheCamera() const {
    return std::ranges::any_of(m_surfaces, [](const Surface& surface) { return surface.rim.a > 0; });
  }

  void ChooseState() {
    const Surface& surface = m_surfaces.front();
    m_state.pass = m_solid ? Pass::Solid : Pass::BlendBehindSolids;
    const bool effect = surface.dissolve > 0 || (surface.grey > 0 && surface.texture);
    if (!surface.texture && !effect) return;

    const Sprite sprite = surface.texture ? surface.texture : Sprite::Square();
    const Vec3 size = m_mesh->bounds.size();
    const float extent = std::max({Length(Vec3(m_toWorld[0])) * size.x, Length(Vec3(m_toWorld[1])) * size.y,
                                   Length(Vec3(m_toWorld[2])) * size.z});
    TextureCache& textures = m_view->batcher().textures;
    m_region =
        surface.textureOffset == Vec2(0) ? textures.FindSprite(sprite, extent / m_pixel) : textures.FindWhole(sprite);
    m_state.program = effect ? Program::Effect : Program::Picture;
    m_state.texture = m_region.texture;
  }

  char FacesOf(size_t triangle) const {
    const bool turned = Dot(m_faceNormals[triangle], m_view->TowardsEye(m_places[m_mesh->triangles[triangle][0]])) > 0;
    const bool cut = m_surfaces.front().topCut && m_mesh->faceNormals[triangle].y > 0.999f;
    const bool shows = !cut && (m_mesh->kind != Mesh::Kind::Solid || turned);
    return static_cast<char>((turned ? kTurnedToTheEye : 0) | (shows ? kShows : 0));
  }

  uint32_t SlotOf(uint32_t point) {
    if (m_slots[point] != kUnshaded) return m_slots[point];
    m_vertices.push_back(Coloured(point));
    m_vertices.back().position = Vec4(m_places[point], m_mesh->kind == Mesh::Kind::Solid ? kPlaced : kLifted);
    m_slotPoints.push_back(point);
    return m_slots[point] = static_cast<uint32_t>(m_vertices.size() - 1);
  }

  const Vertex& Coloured(uint32_t point) {
    if (!m_coloured[point]) {
      m_colours[point] = ColoursOf(m_mesh->points[point], m_places[point]);
      m_coloured[point] = true;
    }
    return m_colours[point];
  }

  // In clear air, with what they come to in the thickest fog, which the vertex shader mixes in as deep as they lie.
  Vertex ColoursOf(const Mesh::Point& point, Vec3 place) const {
    const Surface& surface = m_surfaces[point.part];
    const Vec3 normal = Normalized(m_turnNormals * point.normal);
    Vertex vertex = m_view->ColoursBeforeFog(surface, place, normal);
    // A bevel's glint of white and the rim's light show through any fog; the rest of it fades with the bevel's colour.
    const bool glints = point.part == Mesh::kBevel && surface.lit;
    Color shine = glints ? vertex.color * kBevelShine + kWhite * kBevelShine : kClear;
    Color unveiled = glints ? kWhite * kBevelShine : kClear;
    if (surface.rim.a > 0) {
      const Color rim =
          surface.rim * (surface.rim.a * (1 - std::abs(Dot(normal, Normalized(m_view->TowardsEye(place))))));
      shine = shine + rim;
      unveiled = unveiled + rim;
    }
    vertex.second = vertex.second + Premultiplied(shine.WithAlpha(surface.color.a), /*additive=*/true);
    // What adds its light has no alpha, and so takes none of the fog's colour.
    const Color fogged =
        m_view->fogColor() * vertex.color.a + Premultiplied(unveiled.WithAlpha(surface.color.a), /*additive=*/true);
    if (m_state.program == Program::Flat) {
      vertex.color = vertex.color + vertex.second;
    } else {
      vertex.uv = {m_region.At(point.uv + glm::fract(surface.textureOffset)), point.uv + point.position.y};
    }
    vertex.second.a = fogged.r;
    vertex.extra.z = fogged.g;
    vertex.extra.w = fogged.b;
    return vertex;
  }

  // A point lies on several edges, and is lifted and projected once.
  const Lifted& LiftedPoint(uint32_t point) {
    uint32_t& slot = m_lifted[point];
    if (slot == kNotLifted) {
      const Vec4 clip = m_view->Project(m_places[point], kSurfaceLift * m_pixel);
      slot = static_cast<uint32_t>(m_liftedPoints.size());
      m_liftedPoints.push_back({clip, InPixels(clip)});
    }
    return m_liftedPoints[slot];
  }

  Vec2 InPixels(const Vec4& clip) const { return Vec2(clip.x / clip.w * m_half.x, clip.y / clip.w * m_half.y); }

  // A quad along the edge: its inner side on the edge in the colours of the face, its outer side clear, pushed one
  // pixel beyond, away from the face's third point.
  void AddFringe(const Mesh::EdgeSide& side) {
    // Copies, since lifting the second may move the first.
    const Lifted from = LiftedPoint(side.from);
    const Lifted to = LiftedPoint(side.to);
    const Vec4 opposite = m_view->Project(m_places[side.opposite]);
    if (from.clip.w <= 0 || to.clip.w <= 0 || opposite.w <= 0) {
      m_fringeSkipped = true;
      return;
    }
    const Vec2 along = Normalized(to.pixels - from.pixels);
    const bool faceOnTheRight = glm::dot(Vec2(along.y, -along.x), InPixels(opposite) - from.pixels) > 0;

    std::array<Vertex, 4> quad{m_vertices[m_slots[side.from]], m_vertices[m_slots[side.to]]};
    const std::array<uint32_t, 2> ends{side.from, side.to};
    for (const int inner : {1, 0}) {
      quad[inner].position.w = kLifted;
      Vertex& faded = quad[3 - inner];
      faded = quad[inner];
      // Seen from the other end the face is on the other side.
      const bool pushedRight = faceOnTheRight == (inner == 1);
      faded.position.w = pushedRight ? kPushedRight : kPushedLeft;
      const Vec3 otherEnd = m_places[ends[1 - inner]];
      faded.color = {otherEnd.x, otherEnd.y, otherEnd.z, 0};
      faded.second = kClear;
    }
    const auto first = static_cast<uint32_t>(m_fringe.size());
    m_fringe.insert(m_fringe.end(), quad.begin(), quad.end());
    m_fringeEnds.push_back(ends);
    m_fringeIndices.insert(m_fringeIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  View* m_view = nullptr;
  // What the pose was made from.
  MeshPtr m_mesh;
  Mat4 m_toWorld{1};
  View::Outlook m_outlook;
  glm::mat3 m_turnNormals{1};
  Surfaces m_surfaces;
  bool m_solid = false;
  float m_pixel = 1;
  Vec2 m_half{1};
  BatchState m_state;
  TextureRegion m_region;
  bool m_fringesMade = false;
  // An edge that needed a fringe had a point behind the eye.
  bool m_fringeSkipped = false;
  // For each point of the mesh: where it is in the world, its colours while they are known, which of the vertices it
  // has become, and which of the lifted points.
  std::vector<Vec3> m_places;
  std::vector<Vertex> m_colours;
  std::vector<char> m_coloured;
  std::vector<uint32_t> m_slots;
  std::vector<uint32_t> m_lifted;
  std::vector<Lifted> m_liftedPoints;
  // The corners of the box around the places.
  Vec3 m_low = kZero3, m_high = kZero3;
  // For each triangle: its normal in the world, not of unit length, and how it faces the eye.
  std::vector<Vec3> m_faceNormals;
  std::vector<char> m_faces;
  std::vector<Vertex> m_vertices, m_fringe;
  // For each vertex, the point that it is; for each quad of the fringe, the points at the ends of its edge.
  std::vector<uint32_t> m_slotPoints;
  std::vector<std::array<uint32_t, 2>> m_fringeEnds;
  std::vector<uint32_t> m_indices, m_fringeIndices;
  // Of the faces and the fringes both.
  Rect m_area;
};

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
  materials = {std::move(material)};
}

void MeshRenderer::DrawEarly(View& view, DrawStage stage) {
  if (stage == DrawStage::Solids) {
    m_posed = false;
    if (!mesh || color().a <= 0) return;
    if (!m_pose) m_pose = std::make_shared<Pose>();
    Pose::Surfaces surfaces;
    for (size_t part = 0; part < surfaces.size(); ++part) {
      // Most meshes show one material on all their parts, and its look is read once.
      const size_t slot = MaterialSlotOf(part);
      surfaces[part] = part > 0 && slot == MaterialSlotOf(part - 1) ? surfaces[part - 1] : SurfaceOf(slot);
    }
    m_pose->Take(view, mesh, node()->worldMatrix(), std::move(surfaces));
    m_posed = true;
    if (m_pose->solid()) m_pose->DrawFaces();
  } else if (stage == DrawStage::Edges && m_posed && m_pose->solid()) {
    m_posed = false;
    m_pose->DrawFringes();
  } else if (stage == DrawStage::Ground && m_posed && mesh->kind == Mesh::Kind::Decal) {
    Draw(view);
  }
}

void MeshRenderer::Draw(View& /*view*/) {
  if (!m_posed) return;
  m_posed = false;
  m_pose->DrawFaces();
  m_pose->DrawFringes();
}

}  // namespace orvane::inline engine
