#include "lobby/guild/raid_boss_stage.h"

#include <array>

#include "client/widgets/resource_manager.h"
#include "engine/animation/animator.h"
#include "engine/render/backdrop.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/picture.h"
#include "engine/scene/template.h"
#include "match/art/figure_clips.h"
#include "match/board/game_block_monster.h"
#include "tables/guild/guild_boss_raid_table.h"

namespace orvane::lobby {
namespace {

/// Far below the lobby's stage, beyond what its camera reaches.
constexpr Vec3 kStagePlace{0, -3000, 0};
/// The page's picture of the stage, in pixels; the page shows it at its own size.
constexpr Vec2 kPictureSize{930, 600};
constexpr Vec3 kCameraPlace{0, 3.6f, 13};
constexpr Vec3 kCameraAim{0, 2.5f, 0};
constexpr float kFieldOfView = 34;
/// So that the largest boss, at one and a half times its figure, keeps its head below the name.
constexpr float kBossSize = 1.5f;
// Table values are in hundredths: a mobScale of 150 becomes 1.5. The slot's own scale of 1.5 comes
// on top, giving 2.25 on the stage, and a mobHeight of 20 becomes 0.2 in the slot, or 0.3 on the
// stage.
constexpr float kScenePercent = 0.01f;
constexpr float kFloorRadius = 5.5f;
constexpr Color kFloorColor = Color::Hex(0x4a4560);

// Torches and stones round the floor, as in the battle's cave.
void AddScenery(Node& root) {
  constexpr std::array<Vec3, 4> kPlaces{{{-4.6f, 0, -1.8f}, {4.6f, 0, -1.8f}, {-3.4f, 0, 2.2f}, {3.6f, 0, 2.4f}}};
  constexpr std::array<std::string_view, 4> kGlyphs{"🔥", "🔥", "🪨", "🦴"};
  for (size_t index = 0; index < kPlaces.size(); ++index) {
    Node* prop = root.AddChild("Scenery");
    prop->SetLocalPosition(kPlaces[index]);
    // The first two places hold the fires, which are drawn larger than the stone and the bone, so
    // both arrays must keep the same order.
    prop->Add<Picture>(Sprite::Emoji(kGlyphs[index]), index < 2 ? 1.6f : 1.0f)->materials = {Material::Lit()};
  }
}

void BuildStage(Node& root) {
  auto& stage = *root.Add<RaidBossStage>();
  root.SetLocalPosition(kStagePlace);
  root.AddChild("Sky")->Add<Backdrop>(Color::Hex(0x39456f), Color::Hex(0x141a2e));
  Node* floor = root.AddChild("Floor");
  floor->SetLocalPosition({0, -0.3f, 0});
  floor->Add<MeshRenderer>(Mesh::Cylinder(kFloorRadius, 0.3f, 0.08f), Material::Lit(kFloorColor));
  AddScenery(root);

  Light* sun = root.AddChild("Sun")->Add<Light>();
  sun->node()->SetEuler({50, 25, 0});
  sun->layerMask = LayerBit(RaidBossStage::kLayer);

  Node* slot = root.AddChild("MonsterSlot");
  slot->Face({0, 0, 8});
  slot->SetLocalScale(kBossSize);
  stage.monsterSlotTm = slot;

  Node* eye = root.AddChild("Camera");
  eye->SetLocalPosition(kCameraPlace);
  eye->Face(kStagePlace + kCameraAim);
  auto* camera = eye->Add<Camera>();
  camera->fieldOfView = kFieldOfView;
  camera->layerMask = LayerBit(RaidBossStage::kLayer);
  camera->background = kClear;
  camera->target = Sprite::RenderTexture(kPictureSize);
  camera->depth = -10;
  stage.camera = camera;
  // Comes last, so that it reaches all the children added above; figures created later have to set
  // the layer for themselves.
  root.SetLayerOfTree(RaidBossStage::kLayer);
}

// A question mark that sways where the next boss will stand.
void BuildRandomModel(Node& root) {
  constexpr float kHeight = 1.9f;
  match::figure::AddBody(root, Sprite::Emoji("❔"), kHeight);
  AnimatorController swaying;
  swaying.State("Idle", match::figure::Sway(2.4f));
  root.Add<Animator>(std::move(swaying));
}

}  // namespace

const Sprite& RaidBossStage::picture() const { return camera->target; }

void RaidBossStage::CreateBoss(std::string prefabPath, const tables::BossInfo& bossInfo) {
  createRandomModelCor.Stop();
  if (randomModel) randomModel->Destroy();
  randomModel = nullptr;
  RemoveBoss();
  // The routine gets the path and both numbers by value, because it runs on after this call, when
  // the caller's bossInfo may be gone.
  m_createBoss = StartRoutine(CorCreateBoss3d(std::move(prefabPath), bossInfo.mobScale, bossInfo.mobHeight));
}

Routine RaidBossStage::CorCreateBoss3d(std::string prefabPath, int32_t mobScale, int32_t mobHeight) {
  co_await NextFrame();
  Node* boss = ResourceManager::CreateGameObject(prefabPath, monsterSlotTm.Get(), RSCTAG_COMMON);
  bossMonster = boss ? boss->Get<match::GameBlockMonster>() : nullptr;
  m_isBossSet = false;
  if (!bossMonster) co_return;
  boss->name = "Boss";
  boss->SetLayerOfTree(kLayer);
  co_await NextFrame();
  boss->SetLocalScale(static_cast<float>(mobScale) * kScenePercent);
  boss->SetLocalPosition(kUp * (static_cast<float>(mobHeight) * kScenePercent));
  bossMonster->Generate();
  m_isBossSet = true;
}

void RaidBossStage::RemoveBoss() {
  // Stops a creation still under way, which would otherwise put a boss on the stage after its
  // removal.
  m_createBoss.Stop();
  if (bossMonster) bossMonster->node()->Destroy();
  bossMonster = nullptr;
}

void RaidBossStage::ShowRandomModel(bool isShown, float scale, float height) {
  if (randomModel) randomModel->SetActive(isShown);
  if (!isShown) return createRandomModelCor.Stop();
  if (!randomModel && !createRandomModelCor.running()) {
    createRandomModelCor = StartRoutine(CorCreateRandomModel(scale, height));
  }
}

Routine RaidBossStage::CorCreateRandomModel(float scale, float height) {
  co_await NextFrame();
  // The parent is the stage and not the monster slot, so the slot's enlargement does not apply,
  // and scale and height are used as given, not as hundredths.
  Node* model = Instantiate(kRandomModelPath, node());
  if (!model) co_return;
  model->name = "Placeholder";
  randomModel = model;
  m_isRandomModelSet = false;
  co_await NextFrame();
  model->SetLayerOfTree(kLayer);
  model->SetLocalScale(scale);
  model->SetLocalPosition(kUp * height);
  m_isRandomModelSet = true;
}

// A figure half made when the page went away is made again when it comes back.
void RaidBossStage::OnDisabled() {
  if (bossMonster && !m_isBossSet) RemoveBoss();
  if (randomModel && !m_isRandomModelSet) randomModel->Destroy();
  if (!m_isRandomModelSet) randomModel = nullptr;
}

void RegisterRaidBossStage() {
  AddTemplate(RaidBossStage::kPath, BuildStage);
  AddTemplate(RaidBossStage::kRandomModelPath, BuildRandomModel);
}

}  // namespace orvane::lobby
