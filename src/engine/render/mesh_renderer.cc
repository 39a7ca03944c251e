#include "engine/render/mesh_renderer.h"

#include "engine/render/view.h"

namespace orvane::inline engine {
namespace {

// In pixels. How far decals and the fringes of edges are lifted clear of the surface that they lie on.
constexpr float kSurfaceLift = 4;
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
// What depends only on the node (where the points lie in the world) and on the lights (the colours of the points) is
// kept apart from what the camera decides (which faces show, and where they fall on the target), so that a camera
// that moves over a board that stands still only places the points again.
//
// Multisampling is too slow on a software rasterizer. Outlines and folds get a fringe instead, one pixel wide, that
// fades from the colour of the face to nothing.
class MeshRenderer::Pose {
 public:
  using Surfaces = std::array<Surface, Mesh::kPartCount>;

  void Take(View& view, MeshPtr mesh, const Mat4& toWorld, Surfaces surfaces) {
    m_view = &view;
    const View::Outlook& outlook = view.outlook();
    const bool placed = mesh == m_mesh && toWorld == m_toWorld;
    const bool lookAlike = placed && surfaces == m_surfaces && outlook.lighting == m_outlook.lighting;
    const bool seenAlike = lookAlike && outlook == m_outlook;
    m_mesh = std::move(mesh);
    m_toWorld = toWorld;
    m_surfaces = std::move(surfaces);
    m_solid = m_mesh->kind != Mesh::Kind::Decal && std::ranges::none_of(m_surfaces, Blends);
    m_pixel = view.PixelSizeAt(toWorld[3]);
    // The texture is asked for in every frame, since the cache keeps the pages that are drawn and may move a picture.
    const TextureRegion region = std::exchange(m_region, {});
    m_state = {};
    ChooseState();
    if (seenAlike && m_region == region) return;

    m_outlook = outlook;
    if (!placed) Place();
    const bool recoloured = !lookAlike || m_region != region || ColoursFollowTheCamera();
    if (recoloured) m_coloured.assign(m_mesh->points.size(), false);
    if (recoloured || !Reproject()) See();
  }

  bool solid() const { return m_solid; }
  void DrawFaces() { m_view->batcher().AddKeptTriangles(m_state, m_vertices, m_indices, m_facesArea); }

  void DrawFringes() {
    if (!m_outlook.smoothEdges) return;
    if (m_fringesMoved && !ReprojectFringes()) m_fringesMade = false;
    m_fringesMoved = false;
    if (!m_fringesMade) {
      AddFringes();
      m_fringeArea = AreaOf(m_fringe);
    }
    m_fringesMade = true;
    m_view->batcher().AddKeptTriangles({m_state.program, Pass::BlendBehindSolids, m_state.texture}, m_fringe,
                                       m_fringeIndices, m_fringeArea);
  }

 private:
  static constexpr uint32_t kUnshaded = ~0u;
  static constexpr uint32_t kNotLifted = ~0u;

  // A point lifted for the fringes, in clip space and in pixels from the middle of the target.
  struct Lifted {
    Vec4 clip;
    Vec2 pixels;
  };

  void AddFringes() {
    m_fringe.clear();
    m_fringeIndices.clear();
    m_fringeSides.clear();
    m_fringeSkipped = false;
    m_half = m_outlook.targetSize / 2.0f;
    // Backwards, so that the fringe of a top lies over that of its bevel.
    for (auto edge = m_mesh->edges.rbegin(); edge != m_mesh->edges.rend(); ++edge) {
      const bool first = m_shows[edge->first.triangle];
      const bool second = edge->second && m_shows[edge->second->triangle];
      if (first && (!second || (edge->fold && m_solid))) AddFringe(edge->first);
      if (second && !first) AddFringe(*edge->second);
    }
  }

  // Where the points and the faces lie in the world.
  void Place() {
    m_turnNormals = NormalMatrix(m_toWorld);
    m_places.clear();
    m_faceNormals.clear();
    for (const Mesh::Point& point : m_mesh->points) m_places.emplace_back(m_toWorld * Vec4(point.position, 1));
    for (const Vec3& normal : m_mesh->faceNormals) m_faceNormals.push_back(m_turnNormals * normal);
  }

  // Which faces the camera sees, and where their points fall on the target.
  void See() {
    m_fringesMade = false;
    m_fringesMoved = false;
    m_slotPoints.clear();
    m_slots.assign(m_mesh->points.size(), kUnshaded);
    m_lifted.assign(m_mesh->points.size(), kNotLifted);
    m_colours.resize(m_mesh->points.size());
    m_liftedPoints.clear();
    m_vertices.clear();
    m_shows.clear();
    m_indices.clear();
    for (size_t i = 0; i < m_mesh->triangles.size(); ++i) {
      m_shows.push_back(Shows(i));
      if (!m_shows.back()) continue;
      for (const uint32_t point : m_mesh->triangles[i]) m_indices.push_back(SlotOf(point));
    }
    m_facesArea = AreaOf(m_vertices);
  }

  // When only the camera has moved, the same faces mostly show, in the same colours: their points are placed again
  // where they now fall, and the fringes after them. False where another face shows or hides, which needs `See`.
  bool Reproject() {
    for (size_t i = 0; i < m_shows.size(); ++i) {
      if (Shows(i) != (m_shows[i] != 0)) return false;
    }
    const float lift = m_mesh->kind == Mesh::Kind::Solid ? 0 : kSurfaceLift * m_pixel;
    for (size_t slot = 0; slot < m_vertices.size(); ++slot) {
      m_vertices[slot].position = m_view->Project(m_places[m_slotPoints[slot]], lift);
    }
    m_facesArea = AreaOf(m_vertices);
    m_fringesMoved = m_fringesMade;
    return true;
  }

  // The same edges get fringes as long as none was left out for lying behind the eye.
  bool ReprojectFringes() {
    if (m_fringeSkipped) return false;
    m_half = m_outlook.targetSize / 2.0f;
    m_lifted.assign(m_mesh->points.size(), kNotLifted);
    m_liftedPoints.clear();
    for (size_t side = 0; side < m_fringeSides.size(); ++side) {
      if (!PlaceFringe(m_fringeSides[side], &m_fringe[side * 4])) return false;
    }
    m_fringeArea = AreaOf(m_fringe);
    return true;
  }

  bool ColoursFollowTheCamera() const {
    return m_view->coloursFollowTheCamera() ||
           std::ranges::any_of(m_surfaces, [](const Surface& surface) { return surface.rim.a > 0; });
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

  bool Shows(size_t triangle) const {
    if (m_surfaces.front().topCut && m_mesh->faceNormals[triangle].y > 0.999f) return false;
    return m_mesh->kind != Mesh::Kind::Solid ||
           Dot(m_faceNormals[triangle], m_view->TowardsEye(m_places[m_mesh->triangles[triangle][0]])) > 0;
  }

  uint32_t SlotOf(uint32_t point) {
    if (m_slots[point] != kUnshaded) return m_slots[point];
    if (!m_coloured[point]) {
      m_colours[point] = ColoursOf(m_mesh->points[point], m_places[point]);
      m_coloured[point] = true;
    }
    m_vertices.push_back(m_colours[point]);
    m_vertices.back().position =
        m_view->Project(m_places[point], m_mesh->kind == Mesh::Kind::Solid ? 0 : kSurfaceLift * m_pixel);
    m_slotPoints.push_back(point);
    return m_slots[point] = static_cast<uint32_t>(m_vertices.size() - 1);
  }

  Vertex ColoursOf(const Mesh::Point& point, Vec3 place) const {
    const Surface& surface = m_surfaces[point.part];
    const Vec3 normal = Normalized(m_turnNormals * point.normal);
    Vertex vertex = m_view->ColoursAt(surface, place, normal);
    Color shine =
        point.part == Mesh::kBevel && surface.lit ? vertex.color * kBevelShine + kWhite * kBevelShine : kClear;
    if (surface.rim.a > 0)
      shine =
          shine + surface.rim * (surface.rim.a * (1 - std::abs(Dot(normal, Normalized(m_view->TowardsEye(place))))));
    vertex.second = vertex.second + Premultiplied(shine.WithAlpha(surface.color.a), /*additive=*/true);
    if (m_state.program == Program::Flat) {
      vertex.color = vertex.color + vertex.second;
    } else {
      vertex.uv = {m_region.At(point.uv + glm::fract(surface.textureOffset)), point.uv + point.position.y};
    }
    return vertex;
  }

  // A point lies on several edges, and is lifted and projected once.
  const Lifted& LiftedPoint(uint32_t point) {
    uint32_t& slot = m_lifted[point];
    if (slot == kNotLifted) {
      const Vec4 clip = m_view->Project(m_places[point], kSurfaceLift * m_pixel);
      slot = static_cast<uint32_t>(m_liftedPoints.size());
      m_liftedPoints.push_back({clip, Vec2(clip.x / clip.w * m_half.x, clip.y / clip.w * m_half.y)});
    }
    return m_liftedPoints[slot];
  }

  Vec2 InPixels(const Vec4& clip) const { return Vec2(clip.x / clip.w * m_half.x, clip.y / clip.w * m_half.y); }

  // A quad along the edge: its inner side on the edge in the colours of the face, its outer side clear, one pixel
  // beyond.
  void AddFringe(const Mesh::EdgeSide& side) {
    std::array<Vertex, 4> quad{m_vertices[m_slots[side.from]], m_vertices[m_slots[side.to]]};
    for (const int inner : {1, 0}) {
      Vertex& faded = quad[3 - inner];
      faded = quad[inner];
      faded.color = faded.second = kClear;
    }
    if (!PlaceFringe(side, quad.data())) {
      m_fringeSkipped = true;
      return;
    }
    const auto first = static_cast<uint32_t>(m_fringe.size());
    m_fringe.insert(m_fringe.end(), quad.begin(), quad.end());
    m_fringeSides.push_back(side);
    m_fringeIndices.insert(m_fringeIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  // Places a fringe's quad where its edge now falls. False, leaving it as it was, where a point is behind the eye.
  bool PlaceFringe(const Mesh::EdgeSide& side, Vertex* quad) {
    const Vec4 opposite = m_vertices[m_slots[side.opposite]].position;
    // Copies, since lifting the second may move the first.
    const Lifted from = LiftedPoint(side.from);
    const Lifted to = LiftedPoint(side.to);
    if (from.clip.w <= 0 || to.clip.w <= 0 || opposite.w <= 0) return false;

    const Vec2 along = Normalized(to.pixels - from.pixels);
    Vec2 out(along.y, -along.x);
    if (glm::dot(out, InPixels(opposite) - from.pixels) > 0) out = -out;
    const Vec2 shift = out / m_half;
    quad[0].position = from.clip;
    quad[1].position = to.clip;
    for (const int inner : {1, 0}) {
      Vertex& faded = quad[3 - inner];
      faded.position = quad[inner].position;
      faded.position += Vec4(shift * faded.position.w, 0, 0);
    }
    return true;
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
  // The fringes were made for an earlier place of the camera.
  bool m_fringesMoved = false;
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
  // For each triangle: its normal in the world, not of unit length, and whether it shows.
  std::vector<Vec3> m_faceNormals;
  std::vector<char> m_shows;
  std::vector<Vertex> m_vertices, m_fringe;
  // For each vertex, the point that it is; for each quad of the fringe, its edge.
  std::vector<uint32_t> m_slotPoints;
  std::vector<Mesh::EdgeSide> m_fringeSides;
  std::vector<uint32_t> m_indices, m_fringeIndices;
  Rect m_facesArea, m_fringeArea;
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
