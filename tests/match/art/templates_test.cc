

#include "client/effects/one_shot_effects.h"
#include "core/parse.h"
#include "engine/render/picture.h"
#include "match/art/art_templates.h"
#include "match/art/effect_builders.h"
#include "match/support/art_fixture.h"
#include "match/view/game_player_motion.h"
#include "tables/match/magic_data_table.h"
#include "tables/object_pool_table.h"

namespace orvane::match {
namespace {

using ArtTemplates = test::ArtTest;
using Heard = CharacterAnimEvent::EffectType;

/// The events that the match waits for, in their order.
std::vector<Heard> AwaitedEvents(MotionType motion, bool isFireFox) {
  using enum Heard;
  const std::string name = EnumName(motion);
  if (motion == MotionType::Attack) return {OnAttack};
  if (motion == MotionType::Die) return {OnDie};
  if (motion == MotionType::Escape) return {OnRunAway};
  if (name.find("Hit") != std::string::npos) return {OnHit, OnUseSkill};
  if (name.starts_with("Skill_Attack")) return {OnSkillEvent, OnUseSkill, OnBlockStuffAttack};
  if (name.starts_with("Skill_MonsterHunt")) return {OnUseSkill};
  if (!name.starts_with("Special")) return {};
  std::vector<Heard> events{OnHit, OnSkillEvent, OnUseSkill, OnBlockStuffAttack};
  if (isFireFox && motion == MotionType::Special_2) events.push_back(OnAttack);
  return events;
}

TEST_F(ArtTemplates, EveryHeroRaisesWhatTheMatchWaitsForEvenAtTenFastFramesASecond) {
  AppClock().timeScale = 4;
  GamePlayer& enemy = Hero();
  for (const tables::CharacterSkin& skin : Tables().characterSkinTable().records_CharacterSkin) {
    GamePlayer& hero = Hero(skin.prefabPath);
    EXPECT_TRUE(hero.meshRender->Get<Picture>()->sprite) << skin.prefabPath;
    int openCutIns = 0;
    hero.characterAnimEvent->onEventCutIn.Add(kNoOwner,
                                              [&](CutInType type) { openCutIns += type == CutInType::Stop ? -1 : 1; });

    for (const MotionType motion : EnumValues<MotionType>()) {
      if (motion == MotionType::None || motion == MotionType::Run) continue;
      SCOPED_TRACE(skin.prefabPath + " " + EnumName(motion));
      std::vector<Heard> heard;
      const AnimEventAction listen = {kNoOwner, [&](Heard type, int, bool, const MotionInfo&) {
                                        if (type != Heard::OnAnimEffect && type != Heard::OnCameraTargetChange)
                                          heard.push_back(type);
                                      }};
      int ends = 0;
      hero.playerMotion->Play(motion, {}, &enemy, listen, Counting(ends));
      for (int frame = 0; frame < 12; ++frame) app.Step(0.1);
      ASSERT_EQ(ends, 1);
      EXPECT_EQ(heard, AwaitedEvents(motion, hero.CharacterType == GamePlayer::CareerDataType::FireFox));
      EXPECT_EQ(openCutIns, 0);
    }
    hero.node()->Destroy();
  }
}

TEST_F(ArtTemplates, EveryEffectHasItsPictureAndEitherStaysOrReportsItsMomentAndGoes) {
  for (const tables::EffectArt& art : BuiltInArt().records_EffectArt) {
    SCOPED_TRACE(art.path);
    EXPECT_TRUE(art.glyph.empty() || Sprite::Emoji(art.glyph));
    std::string reports;
    const Ref<Node> effect = StartParticlePlayerOnceWithPrefabEventTime(
        art.path, kZero3, {kNoOwner, [&] { reports += "moment "; }}, {kNoOwner, [&] { reports += "end"; }});
    EXPECT_EQ(reports.empty(), !IsLasting(art.shape));
    for (int frame = 0; frame < 16; ++frame) app.Step(0.1);
    EXPECT_EQ(reports, "moment end");
    ASSERT_EQ(static_cast<bool>(effect), IsLasting(art.shape));
    if (effect) effect->Destroy();
  }
}

TEST_F(ArtTemplates, EveryEffectThatTheTablesNameExists) {
  std::vector<std::string> paths;
  const auto gather = [&](const auto& rows, auto... columns) {
    for (const auto& row : rows) (ParseStringToPrimitiveValues(row.*columns, paths), ...);
  };
  using namespace tables;
  gather(Tables().actionCardDataTable().records_ActionCardData, &ActionCardData::firstEffectPrefab,
         &ActionCardData::secondEffectPrefab, &ActionCardData::ownEffectPrefab);
  gather(Tables().magicDataTable().records_MagicData, &MagicData::inPrefabFile, &MagicData::outPrefabFile);
  gather(Tables().skillDataTable().records_SkillPresetData, &SkillPresetData::specialEffectPrefab,
         &SkillPresetData::specialEffectPrefab2, &SkillPresetData::specialEffectPrefab3);
  gather(Tables().baseSkillTable().records_BaseSkillData, &BaseSkillData::targetEffectPath,
         &BaseSkillData::subEffectPath, &BaseSkillData::sub2EffectPath);
  using Status = StatusEffectPresetData;
  gather(Tables().statusEffectTable().records_StatusEffectPresetData, &Status::prefabName, &Status::applyPrefabName,
         &Status::destroyPrefabName, &Status::specialPrefabName, &Status::casterPrefabName);
  using Stuff = BlockStuffPresetData;
  gather(Tables().blockStuffDataTable().records_BlockStuffPresetData, &Stuff::prefabFile_Me, &Stuff::prefabFile_Enemy,
         &Stuff::applyPrefabFile_Me, &Stuff::applyPrefabFile_Enemy, &Stuff::destroyEffectFile_Me,
         &Stuff::destroyEffectFile_Enemy, &Stuff::specialPrefabFile);
  gather(BuiltInArt().records_HeroArt, &HeroArt::attackEffect, &HeroArt::skill1Effect, &HeroArt::skill2Effect,
         &HeroArt::skill3Effect, &HeroArt::mpEffect);
  gather(Tables().objectPoolTable().records_ObjectPool, &ObjectPool::prefabPath);

  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) EXPECT_TRUE(FindTemplate(path)) << path;
}

TEST_F(ArtTemplates, ABlockObjectEndsEachAttackOnce) {
  Node& bomb = *Instantiate("Objects/Bomb");
  int ends = 0;
  bomb.FindBelow<GameBlockStuffAnimEvent>()->onEndAttack.Add(Counting(ends));
  for (int attack = 0; attack < 2; ++attack) {
    bomb.FindBelow<Animator>()->SetTrigger("Attack");
    StepSeconds(1);
    EXPECT_EQ(ends, 1);
  }
}

}  // namespace
}  // namespace orvane::match
