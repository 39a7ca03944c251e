/*
 * Plays the match's art in a running app and checks that it raises the events and endings on which
 * the match waits. A test typically walks a content table, instantiates what a row names, sets off
 * a motion, an effect or a camera shot, steps the clock and compares the counters that its
 * callbacks raised. The counts are exact, so a callback that comes twice fails just like one that
 * never comes. The two parameterised fixtures put the play speed on the shared app clock inside
 * their Settle helpers, so a test runs at its speed from its first Settle on.
 */
#include "client/app/loading.h"
#include "client/effects/one_shot_effects.h"
#include "client/toolbox/timed_calls.h"
#include "core/parse.h"
#include "engine/render/lighting.h"
#include "engine/render/picture.h"
#include "match/art/art_templates.h"
#include "match/art/effect_builders.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/avatar/moves/game_prison.h"
#include "match/board/board_fixture.h"
#include "match/board/damage_font.h"
#include "match/board/game_block_monster.h"
#include "match/board/map_parts.h"
#include "match/view/anim_events.h"
#include "match/view/camera_fade.h"
#include "match/view/game_player_motion.h"
#include "rules/events/block_effect_args.h"
#include "tables/match/base_info_table.h"
#include "tables/match/magic_data_table.h"
#include "tables/object_pool_table.h"

namespace orvane::match {
namespace {

using ArtTemplates = test::ArtTest;
using Heard = CharacterAnimEvent::EffectType;

/// The events that the match waits for, in their order.
std::vector<Heard> AwaitedEvents(MotionType motion, bool isFireFox) {
  using enum Heard;
  // Groups of motions are told apart by the spelling of their enumerators, so a new MotionType
  // lands in a group by its name alone. The order of the checks matters: a name with "Hit"
  // anywhere in it is settled before the prefixes are looked at, and a name that matches nothing
  // is expected to raise nothing.
  const std::string name = EnumName(motion);
  if (motion == MotionType::Attack) return {OnAttack};
  if (motion == MotionType::Die) return {OnDie};
  if (motion == MotionType::Escape) return {OnRunAway};
  if (name.find("Hit") != std::string::npos) return {OnHit, OnUseSkill};
  if (name.starts_with("Skill_Attack")) return {OnSkillEvent, OnUseSkill, OnBlockStuffAttack};
  if (name.starts_with("Skill_MonsterHunt")) return {OnUseSkill};
  if (!name.starts_with("Special")) return {};
  std::vector<Heard> events{OnHit, OnSkillEvent, OnUseSkill, OnBlockStuffAttack};
  // The lists are compared whole, so this event must also come last, after the four that the
  // special motions share.
  if (isFireFox && motion == MotionType::Special_2) events.push_back(OnAttack);
  return events;
}

/// At half and at four times the play speed, ten frames a second.
class PacedArt : public ArtTemplates, public testing::WithParamInterface<float> {
 protected:
  /// Until the condition holds, and one more second of play to see that nothing more comes.
  void Settle(const std::function<bool()>& isDone) {
    // Set anew in each call, so whatever a test did to the clock before does not change the speed
    // at which it waits.
    AppClock().timeScale = GetParam();
    constexpr float kLongest = 10;
    // The loops add up DeltaTime() and not the 0.1 given to Step, so the limits are in seconds of
    // play. At a speed of 4 a frame is worth 0.4, and the extra second below takes three frames;
    // at 0.5 it takes about twenty. A condition that never holds ends the wait after ten seconds,
    // and the caller's checks then fail.
    for (float passed = 0; passed < kLongest && !isDone(); passed += DeltaTime()) app.Step(0.1);
    for (float passed = 0; passed < 1; passed += DeltaTime()) app.Step(0.1);
  }
};

// One hero per skin goes through its motions in a row without being rebuilt, so a motion that
// leaves the animator in a bad state also spoils the one after it.
TEST_P(PacedArt, EveryHeroRaisesWhatTheMatchWaitsFor) {
  GamePlayer& enemy = Hero();
  for (const tables::CharacterSkin& skin : Tables().characterSkinTable().records_CharacterSkin) {
    GamePlayer& hero = Hero(skin.prefabPath);
    EXPECT_TRUE(hero.meshRender->Get<Picture>()->sprite) << skin.prefabPath;
    int openCutIns = 0;
    // Stop takes one away and any other type adds one. The counter is not reset between motions,
    // so a cut-in that a motion opens has to be closed by the time that motion is checked.
    hero.characterAnimEvent->onEventCutIn.Add(kNoOwner,
                                              [&](CutInType type) { openCutIns += type == CutInType::Stop ? -1 : 1; });

    for (const MotionType motion : EnumValues<MotionType>()) {
      if (motion == MotionType::None || motion == MotionType::Run) continue;
      SCOPED_TRACE(skin.prefabPath + " " + EnumName(motion));
      std::vector<Heard> heard;
      // The two types filtered out here are not in the lists of AwaitedEvents, and would break the
      // comparison wherever a motion raises them.
      const AnimEventAction listen = {kNoOwner, [&](Heard type, int, bool, const MotionInfo&) {
                                        if (type != Heard::OnAnimEffect && type != Heard::OnCameraTargetChange)
                                          heard.push_back(type);
                                      }};
      int ends = 0;
      hero.playerMotion->Play(motion, {}, &enemy, listen, Counting(ends));
      Settle([&] { return ends > 0; });
      // An assertion that stops the test, because the next motion would otherwise start on top of
      // one that has not ended, and its list of events would mean nothing.
      ASSERT_EQ(ends, 1);
      EXPECT_EQ(heard, AwaitedEvents(motion, hero.CharacterType == GamePlayer::CareerDataType::FireFox));
      EXPECT_EQ(openCutIns, 0);
    }
    // A trigger "Idle" left set would cut the next motion short.
    Animator& animator = *hero.charAnimator;
    EXPECT_TRUE(animator.HasState("Stun") && animator.HasState("Die"));
    // GetBool reads the trigger back: it stays true until a transition uses it up. Settle
    // therefore waits for the trigger to be consumed, and the second that follows gives the
    // animator time to arrive in "Idle".
    animator.SetTrigger("Idle");
    Settle([&] { return !animator.GetBool("Idle"); });
    EXPECT_EQ(animator.primaryState().name, "Idle");
    EXPECT_FALSE(animator.GetBool("Idle"));
    // The cut-in listener refers to a counter that lives for this pass of the loop, so the hero
    // must not outlast it.
    hero.node()->Destroy();
  }
}

// The two callbacks write into one string, which checks their number and their order together. A
// second end, for example, would leave "moment endend".
TEST_P(PacedArt, EveryEffectHasItsPictureAndEitherStaysOrReportsItsMomentAndGoes) {
  for (const tables::EffectArt& art : BuiltInArt().records_EffectArt) {
    SCOPED_TRACE(art.path);
    EXPECT_TRUE(art.glyph.empty() || Sprite::Emoji(art.glyph));
    std::string reports;
    const Ref<Node> effect = StartParticlePlayerOnceWithPrefabEventTime(
        art.path, kZero3, {kNoOwner, [&] { reports += "moment "; }}, {kNoOwner, [&] { reports += "end"; }});
    // Checked before the clock moves: a lasting effect has to report during the call itself, while
    // a passing one must still be silent.
    EXPECT_EQ(reports.empty(), !IsLasting(art.shape));
    Settle([&] { return reports.ends_with("end"); });
    EXPECT_EQ(reports, "moment end");
    // The reference turns false once its node is gone. A passing effect has to remove itself,
    // while a lasting one is still there and is left for the test to destroy.
    ASSERT_EQ(static_cast<bool>(effect), IsLasting(art.shape));
    if (effect) effect->Destroy();
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, PacedArt, testing::Values(0.5f, 4.0f));

TEST_F(ArtTemplates, EveryEffectThatTheTablesNameExists) {
  std::vector<std::string> paths;
  // The columns are pointers to members, and the fold runs the parser on each of them for each
  // row, with the same vector as its target. To cover another column of a table, add its pointer
  // to the call for that table.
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

  // Without this, tables that yield no paths would let the loop below pass without checking
  // anything.
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) EXPECT_TRUE(FindTemplate(path)) << path;
}

TEST_F(ArtTemplates, EveryBlockObjectEndsEachAttackOnce) {
  using Stuff = tables::BlockStuffPresetData;
  for (const Stuff& preset : Tables().blockStuffDataTable().records_BlockStuffPresetData) {
    for (const std::string& path : {preset.prefabFile_Me, preset.prefabFile_Enemy}) {
      SCOPED_TRACE(path);
      Node& stuff = *Instantiate(path);
      auto* attacks = stuff.FindBelow<GameBlockStuffAnimEvent>();
      Animator* animator = stuff.FindBelow<Animator>();
      // Without either, an attack on it ends at once.
      if (!attacks || !animator) continue;
      int ends = 0;
      attacks->onEndAttack.Add(Counting(ends));
      // The listener is added again after each attack. If the one from the first attack were still
      // registered, the second attack would raise the count to 2, so the test also holds the event
      // to dropping its listeners once they have been called. The second trigger further requires
      // that the animator is ready for another attack within a second.
      for (int attack = 1; attack <= 2; ++attack) {
        animator->SetTrigger("Attack");
        StepSeconds(1);
        EXPECT_EQ(ends, 1);
        attacks->onEndAttack.Add(Counting(ends));
        ends = 0;
      }
      stuff.Destroy();
    }
  }
}

TEST_F(ArtTemplates, EveryDamageNumberIsFreeAgainOnceItHasRisen) {
  for (const char* path : {DamageFontUI::kPath, DamageFontUI::kRaidPlayerPath, DamageFontUI_Rise::kPath}) {
    auto& number = *Instantiate<DamageFontUI>(path);
    // The tweens are set up once, before the first Show, and have to serve both rounds.
    number.InitTweens();
    // The second round shows that a number which has gone can be shown again, with no new instance
    // in between. IsShow must be true at once after Show and false four seconds later.
    for (int shown = 0; shown < 2; ++shown) {
      number.Show(-120);
      EXPECT_TRUE(number.IsShow()) << path;
      StepSeconds(4);
      EXPECT_FALSE(number.IsShow()) << path;
    }
  }
}

/// What the match waits for on the board, at the extremes of play speed at ten frames a second.
class BoardTemplates : public test::DealtBoardTest, public testing::WithParamInterface<float> {
 protected:
  // Unlike the Settle above, this one has no condition and runs for the full time. Callbacks that
  // come late or twice within that time are therefore counted before a test looks.
  void Settle(float seconds = 3) {
    AppClock().timeScale = GetParam();
    for (float passed = 0; passed < seconds; passed += DeltaTime()) app.Step(0.1);
  }
};

TEST_P(BoardTemplates, EveryMapHasItsFadesAndLightsAndLetsInItsCloudsAsTheLoadEnds) {
  for (const tables::MapInfo& info : Tables().mapTable().records_MapInfo) {
    SCOPED_TRACE(info.mapResFile);
    // The loading screen has to be up before the map is dealt, since the test is about clouds that
    // wait for the load to end.
    Loading::Instance().Show(Loading::LoadingType::Match);
    Deal(1, info.id);
    EXPECT_TRUE(map->subCameras.at(0)->Get<CameraFade>() && rig->camera->Get<CameraFade>());
    EXPECT_TRUE(map->node()->FindChild("AttackCenter") && map->Lights.size() == 4);

    auto* clouds = map->node()->FindBelow<MapCloudEffect>();
    ASSERT_TRUE(clouds);
    // A copy of the list, so that the checks below look at the same nodes even if the effect
    // changes its own list in the meantime.
    const std::vector<Ref<Node>> drifts = clouds->effectList;
    ASSERT_FALSE(drifts.empty());
    Settle();
    EXPECT_FALSE(drifts.front()->active());
    // The wait before this line proves that time alone does not start the clouds: three seconds
    // in, the first one is still inactive. The flag is what lets them in, and within six more
    // seconds all of them must be active.
    Loading::Instance().LoadEnd = true;
    Settle(6);
    for (const Ref<Node>& drift : drifts) EXPECT_TRUE(drift->active());

    int ends = 0;
    // The blocks share one counter, so the sum has to match the number of blocks.
    for (GameBlock* block : map->gameBlockList()) block->PlayBlockActiveAni(Counting(ends));
    Settle();
    EXPECT_EQ(ends, Count(map->gameBlockList()));
    // Map and loading screen are both put away, so that the next row starts its own load.
    map->node()->Destroy();
    Loading::Instance().Hide();
  }
}

TEST_P(BoardTemplates, EveryArrivalOnEveryMapEndsOnceAndOnlyTrapsBite) {
  for (const tables::MapInfo& info : Tables().mapTable().records_MapInfo) {
    Deal(1, info.id);
    // Heat fires and cannon shells turn by sides of six blocks.
    EXPECT_EQ(map->maxBlockNumber(), 24u) << info.id;
    for (const tables::BlockProperty& property : Tables().blockPropertyTable().records_BlockProperty) {
      if (!property.typeChangable) continue;
      int bites = 0, ends = 0;
      // Block 2 is remade for each property on the same map, and the counters start from zero for
      // each. A trap must give one bite and one end, which is the pair (1, 1), and any other type
      // (0, 1).
      Make(2, property.block, property.level).PlayerArrived(heroes[0], Counting(bites), Counting(ends));
      Settle();
      EXPECT_EQ(std::pair(bites, ends), std::pair(property.block == tables::BlockType::Trap ? 1 : 0, 1)) << property.id;
    }
    map->node()->Destroy();
    // Fog belongs to the shared atmosphere and not to the map's node, so it has to be switched off
    // when the map goes, or it would hang over the next one.
    EXPECT_FALSE(Atmosphere::Current().fog);
  }
}

TEST_P(BoardTemplates, EveryBookOpens) {
  for (const tables::BoardArt& art : BuiltInArt().records_BoardArt) {
    if (art.piece != tables::BoardPiece::Magic) continue;
    Animator& book = *Instantiate(art.path)->FindBelow<Animator>();
    book.SetTrigger("Open");
    // Kept short to look at the book soon after the trigger. At a speed of 4 a single frame of 0.4
    // seconds covers the wait, so the state has to be entered within one step.
    Settle(0.2f);
    EXPECT_EQ(book.primaryState().name, "Open") << art.path;
  }
}

TEST_P(BoardTemplates, EveryShotEndsOnceAndKeepsItsSubjectInView) {
  Deal();
  EXPECT_GT(rig->CutSceneSpeed, 0);
  for (const CameraActionType shot : EnumValues<CameraActionType>()) {
    if (shot == CameraActionType::Attack) continue;
    SCOPED_TRACE(EnumName(shot));
    EXPECT_EQ(rig->IsCameraAction(shot), shot != CameraActionType::None && shot != CameraActionType::BlockBase);
    if (const auto* steps = rig->FindActionCamera(shot)) EXPECT_FALSE(steps->empty());
    // One block from each side of the board: with 24 blocks, and so six to a side, these numbers
    // lie six apart.
    for (const uint32_t corner : {1, 7, 13, 19}) {
      int ends = 0;
      heroes[0]->node()->SetPosition(map->FindBlock(corner)->GetTopPos());
      const bool hasEntry = shot != CameraActionType::None;
      // The three calls share a counter and must all run their callback, even where they return
      // false, or a caller that waits for the shot would hang. BlockBase shows the difference
      // between the two forms: without a player it is refused, with a player it is accepted. None
      // is refused by both.
      EXPECT_EQ(rig->CameraEvent(shot, GameType::Play, Counting(ends)), rig->IsCameraAction(shot));
      EXPECT_FALSE(rig->CameraEvent(heroes[0], shot, GameType::End, Counting(ends)));
      EXPECT_EQ(rig->CameraEvent(heroes[0], shot, GameType::Play, Counting(ends)), hasEntry);
      Settle();
      EXPECT_EQ(ends, 3);
      for (const Vec3& point : {heroes[0]->node()->position(), heroes[0]->headTm->position()}) {
        // Both the hero's position and its head must be in view and above the lowest fifth of the
        // screen. The extra parentheses keep the commas inside the braces from splitting the
        // macro's argument.
        EXPECT_TRUE((Rect{0, 0.2f, 1, 0.8f}.Contains(rig->camera->WorldToViewport(point)))) << corner;
      }
    }
  }
}

TEST_P(BoardTemplates, EveryMonsterEndsEveryBattleOnce) {
  Deal();
  for (const tables::CharacterInfo& row : Tables().characterInfoTable().records_CharacterInfo) {
    if (!row.isMonster()) continue;
    SCOPED_TRACE(row.prefabFile);
    int strikes = 0, ends = 0;
    auto* attacker = Instantiate<GameBlockMonster>(row.prefabFile);
    attacker->Initialize();
    attacker->onHitPlayers.Add(Counting(strikes));
    // The death is started from the end of the attack, so an end is counted only if both have run
    // their course.
    attacker->Attack({kNoOwner, [&] { attacker->Death(Counting(ends)); }});
    Settle();
    EXPECT_EQ(std::pair(strikes, ends), std::pair(1, 1));

    // A battle that the hero loses ends as the monster runs away.
    for (const auto [isWin, isShown] : {std::pair(true, true), {false, true}, {true, false}, {false, false}}) {
      rules::PlayerBlockEffectSpecialArg_Monster battle(heroes[0]->player);
      battle.isMonsterBattleWin = isWin;
      strikes = ends = 0;
      auto* monster = Instantiate<GameBlockMonster>(row.prefabFile);
      monster->SetActive(isShown);
      // The first callback is the monster's blow, which hands over an action that lets the battle
      // go on; the test calls it at once. A win must not reach it, so strikes is 0 for a win and 1
      // for a loss. In all four cases the monster ends up inactive.
      monster->HitByPlayer(heroes[0], &battle, {kNoOwner, [&](Action letGo) { ++strikes, letGo(); }}, Counting(ends));
      Settle();
      EXPECT_EQ(std::tuple(strikes, ends, monster->active()), std::tuple(isWin ? 0 : 1, 1, false));
    }
  }
}

TEST_P(BoardTemplates, EveryFortAnswersEachInputWithOneSkillMoment) {
  std::vector<std::string> paths;
  for (const tables::BaseInfo& row : Tables().baseInfoTable().records_BaseInfo) paths.push_back(row.prefabFile);
  for (const std::string_view career : kFortCareers) paths.push_back(GetFortPrefabPath(career));
  for (const std::string& path : paths) {
    auto* fort = Instantiate<GameBaseCamp>(path);
    // The inputs are tried on the same fort without being set back to false, so each has to work
    // while the earlier ones are still on.
    for (const char* input : {"Levelup", "SkillActive", "Skill2Active", "Skill2"}) {
      int moments = 0;
      // Assigned rather than added, so that the handler of the previous input, whose counter is
      // gone, is replaced.
      fort->baseAnimEvent->onUseSkill = Counting(moments);
      fort->baseAnim->SetBool(input, true);
      Settle();
      EXPECT_EQ(moments, 1) << path << ' ' << input;
    }
  }
}

TEST_P(BoardTemplates, TheCageLandsWithItsEventsAndOpensEachTimeItIsUsed) {
  auto& cage = *Instantiate<GamePrison>(GamePrison::kPath);
  std::vector<std::string> events;
  cage.animEventDelegator->onAnimEvent = {kNoOwner, [&](const std::string& name) { events.push_back(name); }};
  // The test never sets "Exit" back to false. The second use, after the cage was switched off and
  // on, has to give the same two ends and the same events all the same.
  for (int use = 0; use < 2; ++use) {
    int ends = 0;
    cage.SetActive(true);
    CallFuncAfterCurrentAnimEnd(&cage, cage.animator, Counting(ends));
    Settle();
    cage.animator->SetBool("Exit", true);
    CallFuncAfterChangedAnimEnd(&cage, cage.animator, Counting(ends));
    Settle();
    cage.SetActive(false);
    EXPECT_EQ(ends, 2);
    // The exchange hands over the recorded events and empties the list for the next use. The order
    // counts: "Hide" comes before "Crash".
    EXPECT_EQ(std::exchange(events, {}), (std::vector<std::string>{"Hide", "Crash"}));
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, BoardTemplates, testing::Values(0.5f, 4.0f));

}  // namespace
}  // namespace orvane::match
