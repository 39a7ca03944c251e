#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/style.h"
#include "core/lists.h"
#include "match/art/figure_clips.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/board/game_block_monster.h"
#include "match/board/templates/builders.h"
#include "match/view/anim_events.h"
#include "match/view/material_changers.h"
#include "tables/match/base_info_table.h"
#include "tables/match/block_property_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::match {
namespace {

using figure::kClimax;
using LookAtType = GameBlockNormal::LookAtType;

Sprite PictureOfPiece(const tables::BoardArt& art) {
  if (!art.glyph.empty()) return Sprite::Emoji(art.glyph);
  for (const tables::BaseInfo& fort : Tables().baseInfoTable().records_BaseInfo) {
    if (fort.prefabFile == art.path) return SpriteOf(fort.atlasName, fort.portraitNameInAtlas);
  }
  for (const tables::CharacterInfo& monster : Tables().characterInfoTable().records_CharacterInfo) {
    if (monster.prefabFile == art.path) return SpriteOf(monster.atlasName, monster.portraitNameInAtlas);
  }
  for (const tables::BlockProperty& block : Tables().blockPropertyTable().records_BlockProperty) {
    if (block.defaultPrefabFilePath == art.path) return SpriteAt("Images/" + block.iconFilePath);
  }
  LogMissing("picture of the piece", art.path);
  return {};
}

Picture* AddPieceBody(Node& root, const tables::BoardArt& art) {
  return Lit(figure::AddBody(root, PictureOfPiece(art), art.height));
}

/// Loops.
Clip Hover(float seconds = 2.2f) {
  return Clip(seconds).Loop().Move(figure::kBody,
                                   {{0, kUp * 0.03f}, {seconds / 2, kUp * 0.16f}, {seconds, kUp * 0.03f}});
}

AnimatorController Resting(Clip idle) {
  AnimatorController states;
  states.State("idle", std::move(idle)).On(Trigger("Idle"));
  return states;
}

/// Goes in a puff as it is taken.
void BuildPickup(Node& root, const char* effect) {
  root.Add<Animator>(Resting(Hover()));
  auto& pickup = *root.Add<GameBlockNormal>();
  pickup.hideDecoOnPlayerArrived = true;
  pickup.arriveEffect = FindTemplate(effect);
}

void BuildDealer(Node& root) {
  root.Add<Animator>(Resting(figure::Breathe()));
  root.Add<GameBlockNormal>();
}

void BuildMagic(Node& root) {
  AnimatorController states = Resting(Hover());
  states.State("Open", figure::Cast(0.7f)).OnTrigger().Then("idle");
  root.Add<Animator>(std::move(states));
  auto& magic = *root.Add<GameBlockMagicBook>();
  magic.moveToMapCenterOnArrive = magic.hideDecoOnPlayerArriveAnimEnd = true;
  magic.moveToMapCenterInfo = {.moveTime = 0.3f, .decoScale = 1.5f};
  magic.START_SFX_KEY = "Whoosh";
  magic.OPEN_SFX_KEY = "Magic";
  magic.openSoundPlayTime = 0.3f;
  magic.showUiTime = 0.55f;
}

void BuildTrap(Node& root) {
  constexpr float kBite = 0.55f;
  AnimatorController states = Resting(figure::Breathe(2.6f));
  states.State("attack", figure::Lunge(kBite, 0.9f).Event(kBite * kClimax, "OnAnimAttack"))
      .On(Trigger("Attack"))
      .Then("idle");
  root.Add<Animator>(std::move(states));
  root.Add<CharacterAnimEvent>();
  auto& trap = *root.Add<GameBlockTrap>();
  // It has made way for the hero, and bites back at them. Staying on its block, it turns only if this is set.
  trap.moveToMapCenterInfo.moveTime = kBite;
  trap.lookOnPlayerArrived = LookAtType::LookAtEachOther;
  trap.hideDecoOnPlayerArriveAnimEnd = true;
}

AnimatorController MonsterStates() {
  constexpr float kStrike = 0.8f;
  constexpr float kFall = 0.8f;
  constexpr float kFlight = 0.7f;
  AnimatorController states = Resting(figure::Breathe());
  states
      .State("attack", figure::Lunge(kStrike, 2.2f)
                           .Event(0, "OnAnimHit")
                           .Event(kStrike * kClimax, "OnAnimAttack")
                           .Event(kStrike * kClimax, "OnShakeEvent"))
      .On(Trigger("Attack"))
      .Then("idle");
  states.State("hit", figure::Flinch().Event(0, "OnAnimHit")).On(Trigger("Hit")).Then("idle");
  states.State("buff", figure::Cheer()).On(Trigger("Buff")).Then("idle");
  states.State("death", figure::Topple(kFall).Event(0, "OnAnimHit").Event(kFall * 0.8f, "OnAnimDie"))
      .On(Trigger("Die"));
  states.State("escape", figure::Flee(kFlight).Event(kFlight * 0.8f, "OnRunAway")).On(Trigger("Escape"));
  return states;
}

/// Leaps onto the dais to be fought.
void BuildMonster(Node& root, Picture* picture) {
  root.Add<Animator>(MonsterStates());
  auto& monster = *root.Add<GameBlockMonster>();
  monster.characterAnimEvent = root.Add<CharacterAnimEvent>();
  monster.dieMaterial = root.Add<MaterialChanger>();
  monster.dieMaterial->meshRender = picture;
  monster.lookOnPlayerArrived = LookAtType::LookAtEachOther;
  monster.moveToMapCenterOnArrive = true;
  monster.moveToMapCenterInfo = {.moveTime = 0.4f, .decoScale = 1.8f};
  monster.MonsterHitPrefab = "Effects/Impact";
  monster.monsterDiePrefab = "Effects/Smoke";
  monster.START_SFX_KEY = "Monster";
  monster.MISS_SFX_KEY = "Miss";
}

/// Shows the flags of a fort's animator: an outline when it is on guard or boosted, and grey when it is shut down.
class FortFlags final : public Component {
 public:
  explicit FortFlags(Picture* picture) : m_picture(picture) {}

 private:
  void OnFrame() override {
    const Animator& flags = *Get<Animator>();
    const Color boost = flags.GetBool("OverPower") ? theme::kActionColor : kClear;
    m_picture->overrides.Set(property::kRimColor, flags.GetBool("Skill1Active") ? theme::kOwnColor : boost);
    m_picture->overrides.Set(property::kGrey, flags.GetFloat("Shutdown"));
  }

  Ref<Picture> m_picture;
};

void BuildFort(Node& root, Picture* picture) {
  constexpr float kSkill = 0.8f;
  AnimatorController states = Resting(figure::Breathe(3.4f));
  for (const char* input : {"Levelup", "SkillActive", "Skill2Active", "Skill2"}) {
    states.State(input, figure::Cast(kSkill).Event(kSkill * kClimax, "OnUseSkill")).OnTrigger().Then("idle");
  }
  states.State("Skill1React", figure::Hop()).OnTrigger().Then("idle");
  states.extraParameters = {"Skill1Active", "OverPower", "Shutdown"};
  auto& fort = *root.Add<GameBaseCamp>();
  fort.baseAnim = root.Add<Animator>(std::move(states));
  fort.baseAnimEvent = root.Add<BaseAnimEvent>();
  fort.effectReserveObj = AddNodeAt(root, "Effects", kUp * (picture->height / 2));
  root.Add<FortFlags>(picture);
}

}  // namespace

void BuildPiece(Node& root, const tables::BoardArt& art) {
  using enum tables::BoardPiece;
  Picture* picture = AddPieceBody(root, art);
  switch (art.piece) {
    case Pickup: return BuildPickup(root, "Effects/Taken");
    case Chest: return BuildPickup(root, "Effects/ChestOpen");
    case Dealer: return BuildDealer(root);
    case Magic: return BuildMagic(root);
    case Trap: return BuildTrap(root);
    case Monster: return BuildMonster(root, picture);
    case Fort: return BuildFort(root, picture);
  }
}

}  // namespace orvane::match
