#include "engine/render/mesh_renderer.h"

#include <optional>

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

// The mesh as one camera sees it in one frame: the faces that show, placed and shaded.
//
// Multisampling is too slow on a software rasterizer. Outlines and folds get a fringe instead, one pixel wide, that
// fades from the colour of the face to nothing.
class MeshRenderer::Pose {
 public:
  using Surfaces = std::array<Surface, Mesh::kPartCount>;

  Pose(View& view, const Mesh& mesh, const Mat4& toWorld, Surfaces surfaces)
      : m_view(view),
        m_mesh(mesh),
        m_toWorld(toWorld),
        m_turnNormals(NormalMatrix(toWorld)),
        m_surfaces(std::move(surfaces)),
        m_solid(mesh.kind != Mesh::Kind::Decal && std::ranges::none_of(m_surfaces, Blends)),
        m_pixel(view.PixelSizeAt(toWorld[3])),
        m_slots(mesh.points.size(), kUnshaded),
        m_lifted(mesh.points.size()) {
    ChooseState();
    // Made anew in every frame, so each list is given its whole size at once.
    m_places.reserve(mesh.points.size());
    m_vertices.reserve(mesh.points.size());
    m_shows.reserve(mesh.triangles.size());
    m_indices.reserve(mesh.triangles.size() * 3);
    for (const Mesh::Point& point : mesh.points) m_places.emplace_back(toWorld * Vec4(point.position, 1));
    for (size_t i = 0; i < mesh.triangles.size(); ++i) {
      m_shows.push_back(Shows(i));
      if (!m_shows.back()) continue;
      for (const uint32_t point : mesh.triangles[i]) m_indices.push_back(SlotOf(point));
    }
  }

  bool solid() const { return m_solid; }
  void DrawFaces() { m_view.batcher().AddTriangles(m_state, m_vertices, m_indices); }

  void DrawFringes() {
    if (m_view.camera() && !m_view.camera()->smoothEdges) return;
    m_fringe.reserve(m_mesh.edges.size() * 4);
    m_fringeIndices.reserve(m_mesh.edges.size() * 6);
    // Backwards, so that the fringe of a top lies over that of its bevel.
    for (auto edge = m_mesh.edges.rbegin(); edge != m_mesh.edges.rend(); ++edge) {
      const bool first = m_shows[edge->first.triangle];
      const bool second = edge->second && m_shows[edge->second->triangle];
      if (first && (!second || (edge->fold && m_solid))) AddFringe(edge->first);
      if (second && !first) AddFringe(*edge->second);
    }
    m_view.batcher().AddTriangles({m_state.program, Pass::BlendBehindSolids, m_state.texture}, m_fringe,
                                  m_fringeIndices);
  }

 private:
  static constexpr uint32_t kUnshaded = ~0u;

  void ChooseState() {
    const Surface& surface = m_surfaces.front();
    m_state.pass = m_solid ? Pass::Solid : Pass::BlendBehindSolids;
    const bool effect = surface.dissolve > 0 || (surface.grey > 0 && surface.texture);
    if (!surface.texture && !effect) return;

    const Sprite sprite = surface.texture ? surface.texture : Sprite::Square();
    const Vec3 size = m_mesh.bounds.size();
    const float extent = std::max({Length(Vec3(m_toWorld[0])) * size.x, Length(Vec3(m_toWorld[1])) * size.y,
                                   Length(Vec3(m_toWorld[2])) * size.z});
    TextureCache& textures = m_view.batcher().textures;
    m_region =
        surface.textureOffset == Vec2(0) ? textures.FindSprite(sprite, extent / m_pixel) : textures.FindWhole(sprite);
    m_state.program = effect ? Program::Effect : Program::Picture;
    m_state.texture = m_region.texture;
  }

  bool Shows(size_t triangle) const {
    const Vec3& normal = m_mesh.faceNormals[triangle];
    if (m_surfaces.front().topCut && normal.y > 0.999f) return false;
    return m_mesh.kind != Mesh::Kind::Solid ||
           Dot(m_turnNormals * normal, m_view.TowardsEye(m_places[m_mesh.triangles[triangle][0]])) > 0;
  }

  uint32_t SlotOf(uint32_t point) {
    if (m_slots[point] != kUnshaded) return m_slots[point];
    m_vertices.push_back(Shade(m_mesh.points[point], m_places[point]));
    return m_slots[point] = static_cast<uint32_t>(m_vertices.size() - 1);
  }

  Vertex Shade(const Mesh::Point& point, Vec3 place) const {
    const Surface& surface = m_surfaces[point.part];
    const Vec3 normal = Normalized(m_turnNormals * point.normal);
    Vertex vertex = m_view.Shade(surface, place, normal, m_mesh.kind == Mesh::Kind::Solid ? 0 : kSurfaceLift * m_pixel);
    Color shine =
        point.part == Mesh::kBevel && surface.lit ? vertex.color * kBevelShine + kWhite * kBevelShine : kClear;
    if (surface.rim.a > 0)
      shine = shine + surface.rim * (surface.rim.a * (1 - std::abs(Dot(normal, Normalized(m_view.TowardsEye(place))))));
    vertex.second = vertex.second + Premultiplied(shine.WithAlpha(surface.color.a), /*additive=*/true);
    if (m_state.program == Program::Flat) {
      vertex.color = vertex.color + vertex.second;
    } else {
      vertex.uv = {m_region.At(point.uv + glm::fract(surface.textureOffset)), point.uv + point.position.y};
    }
    return vertex;
  }

  // A point lies on several edges, and is lifted and projected once.
  Vec4 LiftedPosition(uint32_t point) {
    std::optional<Vec4>& lifted = m_lifted[point];
    if (!lifted) lifted = m_view.Project(m_places[point], kSurfaceLift * m_pixel);
    return *lifted;
  }

  void AddFringe(const Mesh::EdgeSide& side) {
    Vertex from = m_vertices[m_slots[side.from]], to = m_vertices[m_slots[side.to]];
    const Vec4 opposite = m_vertices[m_slots[side.opposite]].position;
    from.position = LiftedPosition(side.from);
    to.position = LiftedPosition(side.to);
    if (from.position.w <= 0 || to.position.w <= 0 || opposite.w <= 0) return;

    const Vec2 half = m_view.batcher().targetSize() / 2.0f;
    const auto inPixels = [&half](const Vec4& clip) {
      return Vec2(clip.x / clip.w * half.x, clip.y / clip.w * half.y);
    };
    const Vec2 along = Normalized(inPixels(to.position) - inPixels(from.position));
    Vec2 out(along.y, -along.x);
    if (glm::dot(out, inPixels(opposite) - inPixels(from.position)) > 0) out = -out;
    const auto faded = [&](Vertex vertex) {
      vertex.position += Vec4(out / half * vertex.position.w, 0, 0);
      vertex.color = vertex.second = kClear;
      return vertex;
    };
    const auto first = static_cast<uint32_t>(m_fringe.size());
    m_fringe.insert(m_fringe.end(), {from, to, faded(to), faded(from)});
    m_fringeIndices.insert(m_fringeIndices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  View& m_view;
  const Mesh& m_mesh;
  Mat4 m_toWorld;
  glm::mat3 m_turnNormals;
  Surfaces m_surfaces;
  bool m_solid;
  float m_pixel;
  BatchState m_state;
  TextureRegion m_region;
  // For each point of the mesh: where it is in the world, and which of the vertices it has become.
  std::vector<Vec3> m_places;
  std::vector<uint32_t> m_slots;
  std::vector<std::optional<Vec4>> m_lifted;
  // For each triangle.
  std::vector<char> m_shows;
  std::vector<Vertex> m_vertices, m_fringe;
  std::vector<uint32_t> m_indices, m_fringeIndices;
};

MeshRenderer::MeshRenderer(MeshPtr mesh, MaterialPtr material) : mesh(std::move(mesh)) {
  materials = {std::move(material)};
}

void MeshRenderer::DrawEarly(View& view, DrawStage stage) {
  if (stage == DrawStage::Solids) {
    m_pose.reset();
    if (!mesh || color().a <= 0) return;
    m_pose =
        std::make_shared<Pose>(view, *mesh, node()->worldMatrix(),
                               Pose::Surfaces{SurfaceOf(Mesh::kTop), SurfaceOf(Mesh::kBevel), SurfaceOf(Mesh::kSides)});
    if (m_pose->solid()) m_pose->DrawFaces();
  } else if (stage == DrawStage::Edges && m_pose && m_pose->solid()) {
    std::exchange(m_pose, nullptr)->DrawFringes();
  } else if (stage == DrawStage::Ground && m_pose && mesh->kind == Mesh::Kind::Decal) {
    Draw(view);
  }
}

void MeshRenderer::Draw(View& /*view*/) {
  if (!m_pose) return;
  m_pose->DrawFaces();
  std::exchange(m_pose, nullptr)->DrawFringes();
}

}  // namespace orvane::inline engine
