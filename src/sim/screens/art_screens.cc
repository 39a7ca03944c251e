/*
 * Lays out heroes, motions and effects on rows of blocks under a fixed camera, one recipe for each
 * subject. A recipe makes a Gallery, which sets up backdrop, light and camera, then asks it for
 * blocks one at a time; a running count decides where the next one goes. The recipes for moving
 * things start everything first and then stop the clock through FreezeAfter, so all of them are
 * caught at the same age.
 */
#include "client/theme/style.h"
#include "client/widgets/ui_root.h"
#include "core/lists.h"
#include "engine/render/backdrop.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "match/art/art_templates.h"
#include "match/art/effect_builders.h"
#include "match/avatar/game_player.h"
#include "match/view/game_player_motion.h"
#include "sim/screens/screen_list.h"

namespace orvane::sim {
namespace {

using match::MotionType;

/// A table of blocks in rows, seen from the board's angle, on which things are laid out one after another.
class Gallery {
 public:
  Gallery(int columns, int rows) : m_columns(columns), m_rows(rows) {
    Node* scenery = Node::Create("Gallery");
    scenery->Add<Backdrop>(theme::kGroundLightColor, theme::kGroundColor);
    scenery->AddChild("Sun")->Add<Light>()->node()->SetEuler({55, 75, 0});
    auto* camera = scenery->AddChild("Camera")->Add<Camera>();
    camera->orthographic = true;
    // Seen from 30 degrees above, depth along the ground shrinks to half, and half of the
    // picture's height is needed, hence the division by 4. Three rows give 3 * 8 / 4 + 1 = 7, the
    // last 1 being margin. The column count plays no part here.
    camera->halfHeight = static_cast<float>(rows) * kRowPitch / 4 + 1;
    camera->layerMask = kSceneLayers;
    camera->node()->SetLocalRotation(m_view);
    // The camera backs away along its own line of sight, so it stays aimed at the point kUp. Being
    // orthographic, it shows things at the same size whatever the distance.
    camera->node()->SetPosition(kUp - camera->node()->forward() * 60.0f);
  }

  // Fills a row from one end to the other before starting the next, centred on the origin. With 7
  // columns and 3 rows, block 0 gets across -3 and deep 1, and block 7 gets across -3 and deep 0.
  // The count has no upper limit: a 22nd block would land at deep -2, outside the three rows.
  Node* NextBlock() {
    const float across = static_cast<float>(m_count % m_columns) - static_cast<float>(m_columns - 1) / 2;
    const int row = m_count / m_columns;
    const float deep = static_cast<float>(m_rows - 1) / 2 - static_cast<float>(row);
    ++m_count;
    Node* block = Node::Create("Block");
    // The turn of 45 degrees equals the camera's, which keeps the rows level in the picture.
    block->SetPosition(AboutAxis(kUp, 45) * Vec3(across * kColumnPitch, 0, deep * kRowPitch));
    block->Add<MeshRenderer>(Mesh::Slab({1.9f, 0.4f, 1.9f}), Material::Lit(Color::Hex(0x8d9c6c)));
    return block;
  }

  match::GamePlayer* NextHero(std::string_view path) {
    auto* hero = Instantiate<match::GamePlayer>(path, NextBlock());
    hero->Initialize();
    // NextBlock has already raised the count, so the first hero sees 1 and is local, the second is
    // not, and so on in turn.
    hero->isLocalPlayer = m_count % 2 == 1;
    return hero;
  }

 private:
  static constexpr float kColumnPitch = 3.4f;
  static constexpr float kRowPitch = 8;

  const Quat m_view = FromEuler({30, 45, 0});
  int m_columns;
  int m_rows;
  int m_count = 0;
};

void ShowHeroes(Stage& stage) {
  Gallery gallery(7, 3);
  for (const tables::HeroArt& art : match::BuiltInArt().records_HeroArt) gallery.NextHero(art.path);
  stage.Wait(0.1);
}

/// Stops the game's time, so that the picture shows this very moment.
void FreezeAfter(Stage& stage, double seconds) {
  // The wait must come first, as motions and effects need running time to reach the wanted moment.
  // The time scale is still 0 on return.
  stage.Wait(seconds);
  AppClock().timeScale = 0;
}

void ShowMotions(Stage& stage) {
  Gallery gallery(4, 2);
  for (const MotionType motion :
       {MotionType::Attack, MotionType::Skill_Attack_2, MotionType::Special_3, MotionType::Skill_Hit_1, MotionType::Hit,
        MotionType::LevelUp, MotionType::Run, MotionType::Die}) {
    gallery.NextHero("Heroes/Paladin")->playerMotion->Play(motion);
  }
  FreezeAfter(stage, 0.45);
}

/// The first effect of each shape.
void ShowEffectShapes(Stage& stage) {
  Gallery gallery(7, 3);
  for (const tables::EffectShape shape : EnumValues<tables::EffectShape>()) {
    // Relies on records_EffectArt having a row for each shape, as the row found is used at once.
    const auto* art =
        FindIf(match::BuiltInArt().records_EffectArt, [&](const auto& row) { return row.shape == shape; });
    Node* effect = Instantiate(art->path, gallery.NextBlock());
    if (shape == tables::EffectShape::Frame || shape == tables::EffectShape::Spot) effect->SetLocalScale({2, 1, 2});
  }
  FreezeAfter(stage, match::kImpactTime + 0.1);
}

}  // namespace

ScreenList ArtScreens() {
  return {{"art_heroes", ShowHeroes}, {"art_motions", ShowMotions}, {"art_effects", ShowEffectShapes}};
}

}  // namespace orvane::sim
