#include "client/effects/graphics_quality.h"
#include "client/theme/style.h"
#include "client/widgets/ui_root.h"
#include "core/text.h"
#include "engine/animation/particles.h"
#include "engine/animation/tween.h"
#include "engine/render/backdrop.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/board/environment.h"
#include "match/board/in_game_camera.h"
#include "match/board/map_loader.h"
#include "match/board/map_parts.h"
#include "match/board/templates/builders.h"
#include "match/view/camera_fade.h"

namespace orvane::match {
namespace {

constexpr float kRingHalf = kBlocksPerSide * kBlockPitch / 2;
constexpr float kIslandWidth = 2 * kRingHalf + kBlockPitch + 0.9f;
constexpr float kTurfHeight = 0.3f;
constexpr float kDaisRadius = 1.6f;
/// Out of the board camera's sight.
constexpr Vec3 kStagePlace = SeenAt(120, 0);

/// A place for scenery, as the camera sees it, and the size of what goes there.
struct ScenerySpot {
  float right;
  float back;
  float size;
};

// Tall things stand where they hide neither a block nor the dais.
constexpr std::array<ScenerySpot, 5> kTreeSpots{
    {{-2.5f, 1.5f, 1.6f}, {2.7f, 1.3f, 1.7f}, {-3.7f, 0.4f, 1.3f}, {-1.2f, 2.9f, 1.25f}, {1.3f, 3.0f, 1.15f}}};
constexpr std::array<ScenerySpot, 5> kPlantSpots{
    {{1.2f, -2.9f, 0.65f}, {-2.7f, -1.2f, 0.6f}, {4.4f, 0.4f, 0.55f}, {-1.0f, -3.0f, 0.55f}, {0.1f, 2.4f, 0.5f}}};
constexpr std::array<ScenerySpot, 3> kPondSpots{{{3.2f, -0.9f, 0.95f}, {2.5f, -1.6f, 0.7f}, {3.9f, -0.6f, 0.6f}}};
constexpr std::array<ScenerySpot, 4> kPatchSpots{
    {{-2.8f, 0.9f, 1.7f}, {2.4f, 1.9f, 1.3f}, {-0.4f, -3.6f, 1.4f}, {-0.6f, 3.9f, 1.2f}}};
constexpr std::array<ScenerySpot, 4> kCloudSpots{
    {{-9.5f, -4.5f, 2.6f}, {9, -5.5f, 2.2f}, {-13.5f, 7, 3}, {14.5f, 5, 3.4f}}};
constexpr std::array<ScenerySpot, 4> kStageTreeSpots{
    {{-3.6f, 2, 2.6f}, {-1.9f, 3.4f, 2.2f}, {1.2f, 3.9f, 2.4f}, {3.4f, 2.2f, 2.8f}}};

Node* AddSpot(Node& parent, const char* name, const ScenerySpot& spot) {
  return AddNodeAt(parent, name, SeenAt(spot.right, spot.back));
}

void Plant(Node& ground, std::span<const ScenerySpot> spots, std::string_view glyphList) {
  const auto glyphs = Split(glyphList, ";", EmptyPieces::Drop);
  for (size_t i = 0; i < spots.size() && !glyphs.empty(); ++i) {
    Lit(AddSpot(ground, "Plant", spots[i])->Add<Picture>(Sprite::Emoji(glyphs[i % glyphs.size()]), spots[i].size));
  }
}

void Paint(Node& ground, std::span<const ScenerySpot> spots, Color color, float margin = 0) {
  const MaterialPtr paint = Material::Lit(color);
  for (const ScenerySpot& spot : spots)
    AddSpot(ground, "Patch", spot)->Add<MeshRenderer>(Mesh::Disc(spot.size + margin), paint);
}

/// Where monsters are fought and prisoners are thrown. It is level with the blocks.
void AddDais(Node& parent, const tables::MapArt& art) {
  const Color stone = Mix(ColorOfArt(art.ground), ColorOfArt(art.road), 0.4f);
  Node& dais = *parent.AddChild("Dais");
  dais.Add<MeshRenderer>(Mesh::Cylinder(kDaisRadius, kSlabHeight, 0.06f), Material::Lit(stone));
  const MaterialPtr carving = Material::Lit(stone.Shaded(0.84f));
  dais.Add<MeshRenderer>(Mesh::Ring(kDaisRadius - 0.25f, 0.07f), carving);
  dais.Add<MeshRenderer>(Mesh::Frame(Vec2(kDaisRadius), 0.07f), carving);
}

void AddIsland(Node& scenery, const tables::MapArt& art) {
  const Color turf = ColorOfArt(art.ground);
  Node& ground = *AddNodeAt(scenery, "Ground", kUp * -kSlabHeight);
  ground.Add<MeshRenderer>(Mesh::Slab({kIslandWidth, kTurfHeight, kIslandWidth}, 0.4f, 0.08f), Material::Lit(turf));
  AddNodeAt(ground, "Soil", kUp * -kTurfHeight)
      ->Add<MeshRenderer>(Mesh::Slab({kIslandWidth - 0.2f, 0.55f, kIslandWidth - 0.2f}, 0.4f, 0),
                          Material::Lit(ColorOfArt(art.soil)));
  Paint(ground, kPatchSpots, turf.Shaded(1.08f));
  Paint(ground, kPondSpots, turf.Shaded(0.82f), 0.12f);
  Paint(ground, kPondSpots, ColorOfArt(art.water));
  Plant(ground, kTreeSpots, art.trees);
  Plant(ground, kPlantSpots, art.plants);
  AddDais(scenery, art);
}

/// Pollen, embers or fireflies: the cheapest picture quality does without them.
Node* AddMotes(Node& scenery, const tables::MapArt& art) {
  Node& air = *AddNodeAt(scenery, "Motes", kUp * 0.6f);
  auto* motes = air.AddChild("Drift")->Add<ParticleSystem>(ParticleStyle{.duration = 4,
                                                                         .burst = 0,
                                                                         .rate = art.isNight ? 7.0f : 3.0f,
                                                                         .lifetime = {2.5f, 4},
                                                                         .area = {8, 1, 8},
                                                                         .speed = {0.1f, 0.3f},
                                                                         .gravity = -0.05f,
                                                                         .size = {0.12f, 0.26f},
                                                                         .color = ColorOfArt(art.motes),
                                                                         .additive = true});
  motes->loop = motes->prewarm = true;
  auto& quality = *air.Add<ParticleLOD>();
  quality.enableQualityLevel = ParticleLOD::GraphicOption::MidQuality;
  quality.particlesys = {motes};
  return &air;
}

void AddClouds(Node& root, MapLoader& map) {
  auto& clouds = *root.Add<MapCloudEffect>();
  for (const ScenerySpot& spot : kCloudSpots) {
    Node* place = AddSpot(root, "Cloud", spot);
    auto* cloud = AddNodeAt(*place, "Drift", kUp * -3.0f)->Add<Picture>(Sprite::Emoji("☁️"), spot.size);
    cloud->shadowWidth = 0;
    cloud->materials = {Material::Unlit(kWhite.WithAlpha(0.1f))};
    MoveLocalTo(cloud, SeenAt(0.8f, 0), 3 * spot.size)
        .Relative()
        .SetEase(Ease::kInOutSine)
        .SetLoops(kEndless, LoopMode::kBackAndForth);
    place->SetActive(false);
    clouds.effectList.emplace_back(place);
    map.mapEffectInfo.renderers.emplace_back(cloud);
  }
}

void AddLights(Node& root, MapLoader& map, const tables::MapArt& art) {
  Node& lights = *root.AddChild("Lights");
  const auto add = [&](const char* name, Vec3 angles, float intensity) {
    Light* light = lights.AddChild(name)->Add<Light>();
    light->node()->SetLocalEuler(angles);
    light->color = ColorOfArt(art.sun);
    light->intensity = intensity;
    map.Lights.emplace_back(light);
    return light;
  };
  constexpr Vec3 kSunAngles{55, 255, 0};
  add("SceneLight", kSunAngles, 0.52f);
  add("AttackLight", kSunAngles, 0.56f);
  add("FillLight", {10, 180, 0}, 0.06f);
  Light* cutIn = add("CutInLight", kSunAngles, 0.5f);
  cutIn->layerMask = LayerBit(kCutInLayer);
  cutIn->SetEnabled(false);
  root.Add<EnvironmentLightingData>(kWhite.Shaded(0.56f));
}

void AddSky(Node& root, MapLoader& map, const tables::MapArt& art) {
  auto* sky = root.Add<Backdrop>(ColorOfArt(art.sky), theme::kGroundColor);
  sky->center = {0.5f, 0.56f};
  sky->materials = {Material::Unlit()};
  map.mapEffectInfo.renderers.emplace_back(sky);

  auto& weather = *root.Add<ArtEnvironmentController>();
  weather.isDay = !art.isNight;
  weather.fogColor = theme::kGroundColor;
  weather.fogDuration = 0.4f;
  weather.bgEffectMaterial = sky->materials.front();
}

/// Block 1 is the corner nearest the camera, and the ring runs clockwise.
void AddBlockPlaces(Node& blocks) {
  for (int i = 0; i < 4 * kBlocksPerSide; ++i) {
    const Vec3 alongFirstSide{kRingHalf, 0, kRingHalf - kBlockPitch * static_cast<float>(i % kBlocksPerSide)};
    const int sideIndex = i / kBlocksPerSide;
    const Quat side = AboutAxis(kUp, 90.0f * static_cast<float>(sideIndex));
    AddNodeAt(blocks, "Place", side * alongFirstSide)
        ->Add<EditorGameBlock>(rules::BlockNumbers{static_cast<uint32_t>(i + 1)});
  }
}

void AddAttackStage(Node& root, MapLoader& map, const tables::MapArt& art) {
  Node& stage = *AddNodeAt(root, "AttackCenter", kStagePlace);
  Node& ground = *AddNodeAt(stage, "Ground", kUp * -kSlabHeight);
  ground.Add<MeshRenderer>(Mesh::Cylinder(4.8f, 0.7f, 0.08f), Material::Lit(ColorOfArt(art.ground)));
  Plant(ground, kStageTreeSpots, art.trees);
  AddDais(stage, art);

  auto* camera = AddNodeAt(root, "AttackCamera", kStagePlace + SeenAt(3, -13) + kUp * 5.0f)->Add<Camera>();
  camera->fieldOfView = 32;
  camera->farDistance = 40;
  camera->layerMask = kSceneLayers;
  camera->depth = 1;
  camera->SetEnabled(false);
  map.subCameras = {camera};
  auto& center = *stage.Add<AttackCenter>();
  center.cameraFade = camera->node()->Add<CameraFade>();
  center.EffectObject = FindTemplate("Effects/Charge");
}

}  // namespace

void BuildMap(Node& root, const tables::MapArt& art) {
  auto& map = *root.Add<MapLoader>();
  AddSky(root, map, art);
  AddLights(root, map, art);
  Node& scenery = *root.AddChild("BG");
  AddIsland(scenery, art);
  map.mapEffectInfo.lightEffect = AddMotes(scenery, art);
  AddClouds(root, map);
  AddBlockPlaces(*map.blockRootTm());
  AddBlockTemplates(map, art);
  AddAttackStage(root, map, art);
}

}  // namespace orvane::match
