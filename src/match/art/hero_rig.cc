/*
 * Assembles a hero on an empty root node. The skin is found by its path and the hero by the skin's
 * character id; if either is missing, that is logged and nothing is built. Below the root stands
 * the "avatar" node with the disc, the figure and the animator, while the player component, the
 * mounts and the hit volume belong to the root. The clips move only the body inside the avatar, so
 * disc, mounts and hit volume keep still while the figure leaps.
 */
#include "match/art/hero_rig.h"

#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "core/lists.h"
#include "core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/hit_test.h"
#include "match/art/figure_clips.h"
#include "match/art/hero_motions.h"
#include "match/avatar/game_player.h"
#include "match/view/game_player_motion.h"
#include "match/view/glows.h"
#include "match/view/trails.h"

namespace orvane::match {
namespace {

using Career = tables::CharacterInfoTable::CareerDataType;

// The head and effect mounts and the hit volume are derived from this, so they follow when it
// changes.
constexpr float kHeroHeight = 2.1f;
constexpr float kHeroDiscRadius = 0.85f;

/// Keeps the disc in the colour of its avatar's side, which a spectator can swap. A figure that has become a seat of an
/// event mode has no board avatar any more, and keeps the colour it has.
class SideDisc final : public Component {
  void OnFrame() override {
    // The search climbs from the disc to the root, where BuildHero puts the player. Only the
    // disc's own renderer is coloured; the rim is another node and keeps its material's colour.
    if (const GamePlayer* player = node()->FindAbove<GamePlayer>()) Get<MeshRenderer>()->SetColor(TeamColorOf(*player));
  }
};

Node* AddMount(Node& parent, const char* name, float height) {
  Node* mount = parent.AddChild(name);
  mount->SetLocalPosition(kUp * height);
  return mount;
}

void AddDisc(Node& model) {
  // The meshes are made for the first hero and then shared by the rest.
  static const MeshPtr kDisc = Mesh::Disc(kHeroDiscRadius);
  static const MeshPtr kRim = Mesh::Ring(kHeroDiscRadius + 0.05f, 0.08f);
  Node* disc = AddMount(model, "Disc", 0.05f);
  disc->Add<MeshRenderer>(kDisc, Material::Unlit());
  // Needs the renderer on this same node, since it uses it every frame without a check.
  disc->Add<SideDisc>();
  disc->AddChild("Rim")->Add<MeshRenderer>(kRim, Material::Unlit());
}

// Needs the picture that AddBody returns, so the figure has to be built first.
void AddAfterImages(Node& model, Picture* picture) {
  auto& trail = *model.Add<ART_GhostTrailGenerator>();
  trail.targetRenderer = picture;
  trail.ghostColor = kWhite.WithAlpha(0.6f);
  trail.ghostDelay = 0.03f;
}

CharacterSoundInfo HeroSounds() {
  return {.TURN_SOUND_KEY = "TurnStart",
          .ATTACK_HIT_SOUND_KEY = "Hit",
          .SKILL_LEVEL_UP_SOUND_KEY = "LevelUp",
          .jumpSoundKeyList = {"Hop"},
          .voiceSoundKeyList = {"Swing", "Buff", "Pop", "Hit", "Death", "Notice", "Skill", "Skill", "Skill", "Hop",
                                "HitHeavy"}};
}

}  // namespace

void BuildHero(Node& root, const tables::HeroArt& art) {
  const auto* skin = FindIf(Tables().characterSkinTable().records_CharacterSkin,
                            [&](const auto& row) { return row.prefabPath == art.path; });
  // Without a skin there is no hero either, so the one check below covers both lookups.
  const auto* hero = skin ? Tables().characterInfoTable().FindPlayerCharacterInfo(skin->characterid) : nullptr;
  if (!hero) return LogMissing("skin", art.path);

  Node& model = *root.AddChild("avatar");
  AddDisc(model);
  Picture* picture = figure::AddBody(model, SpriteOf(skin->matchAtlasName, skin->matchImageNameInAtlas), kHeroHeight);
  picture->shadowWidth = 0;
  // For this career alone, the special of the second slot also reports an attack.
  model.Add<Animator>(HeroStates(art, hero->careerData == Career::FireFox));
  model.Add<CharacterAnimEvent>();
  AddAfterImages(model, picture);

  auto& player = *root.Add<GamePlayer>();
  player.CharacterType = hero->careerData;
  player.avatar = &model;
  // At 2.4, a little above the picture. The effects mount below is at 1.05, half the figure's
  // height.
  player.headTm = AddMount(root, "Head", kHeroHeight + 0.3f);
  player.characterEffectInfo.effectTm = AddMount(root, "Effects", kHeroHeight / 2);
  player.meshRender = picture;
  player.outLineMeshRender = {picture};
  player.soundInfo = HeroSounds();
  player.mpEffectPath = art.mpEffect;
  // Made from the same art as the animator's states, so that motions and clips agree on which
  // skills strike the enemy.
  root.Add<GamePlayerMotion>()->motionPlayInfos = HeroMotions(art);
  root.Add<CharacterTurnGlow>()->glowSettingSwitch = true;
  // A box 1.7 wide and deep and 2.1 high. Its centre is raised by half the height, so that it
  // stands on the ground instead of reaching below it.
  root.Add<ui::HitVolume>(Vec3(2 * kHeroDiscRadius, kHeroHeight, 2 * kHeroDiscRadius), kUp * (kHeroHeight / 2));
}

}  // namespace orvane::match
