#include "client/toolbox/timed_calls.h"
#include "engine/render/lighting.h"
#include "engine/render/screen.h"
#include "match/avatar/forts/game_base_camp.h"
#include "match/avatar/moves/game_prison.h"
#include "match/board/board_fixture.h"
#include "match/board/game_block_monster.h"
#include "match/view/anim_events.h"
#include "match/view/camera_fade.h"
#include "rules/events/block_effect_args.h"
#include "tables/match/base_info_table.h"

namespace orvane::test {
namespace {

using match::CameraActionType;
using match::GameType;

/// What the match waits for, at the extremes of play speed and frame rate.
class BoardWaitsTest : public DealtBoardTest, public testing::WithParamInterface<float> {
 protected:
  void Settle() {
    AppClock().timeScale = GetParam();
    for (float seconds = 0; seconds < 3; seconds += DeltaTime()) app.Step(0.1);
  }
};

TEST_P(BoardWaitsTest, EveryArrivalOnEveryMapEndsOnceAndOnlyTrapsBite) {
  for (const tables::MapInfo& info : Tables().mapTable().records_MapInfo) {
    Deal(1, info.id);
    // Heat fires and cannon shells turn by sides of six blocks.
    EXPECT_EQ(map->maxBlockNumber(), 24u) << info.id;
    EXPECT_TRUE(map->subCameras.at(0)->Get<match::CameraFade>() && rig->camera->Get<match::CameraFade>());
    EXPECT_TRUE(map->node()->FindChild("AttackCenter") && map->Lights.size() == 4);
    for (const tables::BlockProperty& property : Tables().blockPropertyTable().records_BlockProperty) {
      if (!property.typeChangable) continue;
      int bites = 0, ends = 0;
      Make(2, property.block, property.level).PlayerArrived(heroes[0], Counting(bites), Counting(ends));
      Settle();
      EXPECT_EQ(std::pair(bites, ends), std::pair(property.block == tables::BlockType::Trap ? 1 : 0, 1)) << property.id;
    }
    map->node()->Destroy();
    EXPECT_FALSE(Atmosphere::Current().fog);
  }
}

TEST_P(BoardWaitsTest, EveryMonsterEndsEveryBattleOnce) {
  Deal();
  for (const tables::CharacterInfo& row : Tables().characterInfoTable().records_CharacterInfo) {
    if (!row.isMonster()) continue;
    SCOPED_TRACE(row.prefabFile);
    int strikes = 0, ends = 0;
    auto* attacker = Instantiate<match::GameBlockMonster>(row.prefabFile);
    attacker->Initialize();
    attacker->onHitPlayers.Add(Counting(strikes));
    attacker->Attack({kNoOwner, [&] { attacker->Death(Counting(ends)); }});
    Settle();
    EXPECT_EQ(std::pair(strikes, ends), std::pair(1, 1));

    for (const auto [isWin, isShown] : {std::pair(true, true), {false, true}, {true, false}, {false, false}}) {
      rules::PlayerBlockEffectSpecialArg_Monster battle(heroes[0]->player);
      battle.isMonsterBattleWin = isWin;
      strikes = ends = 0;
      auto* monster = Instantiate<match::GameBlockMonster>(row.prefabFile);
      monster->SetActive(isShown);
      monster->HitByPlayer(heroes[0], &battle, {kNoOwner, [&](Action letGo) { ++strikes, letGo(); }}, Counting(ends));
      Settle();
      EXPECT_EQ(std::tuple(strikes, ends, monster->active()), std::tuple(isWin ? 0 : 1, 1, false));
    }
  }
}

TEST_F(DealtBoardTest, AMonsterWithoutClipsEndsItsAttackAndItsDeathAtOnce) {
  auto* monster = Node::Create("Statue")->Add<match::GameBlockMonster>();
  int ends = 0;
  monster->Attack(Counting(ends));
  monster->Death(Counting(ends));
  EXPECT_EQ(ends, 2);

  // A hero's rig has an animator, but not the monster's states.
  auto* stranger = Instantiate("Heroes/Paladin")->Add<match::GameBlockMonster>();
  stranger->characterAnimEvent = stranger->node()->FindBelow<match::CharacterAnimEvent>();
  ASSERT_TRUE(stranger->characterAnimEvent && stranger->animator());
  stranger->Attack(Counting(ends));
  stranger->Death(Counting(ends));
  EXPECT_EQ(ends, 4);
}

TEST_F(DealtBoardTest, AMonstersShortStateEndsEvenWhenOneFrameOutlastsIt) {
  AnimatorController states;
  states.State("idle", Clip(1).Loop()).On(Trigger("Idle"));
  states.State("attack", Clip(0.05f)).On(Trigger("Attack")).Then("idle");
  states.State("death", Clip(0.05f)).On(Trigger("Die"));
  Node& root = *Node::Create("Slime");
  root.Add<Animator>(std::move(states));
  auto& monster = *root.Add<match::GameBlockMonster>();
  monster.characterAnimEvent = root.Add<match::CharacterAnimEvent>();
  monster.Initialize();
  AppClock().timeScale = 4;
  int ends = 0;
  monster.Attack({kNoOwner, [&] { monster.Death(Counting(ends)); }});
  for (int frame = 0; frame < 10; ++frame) app.Step(0.1);
  EXPECT_EQ(ends, 1);
}

TEST_P(BoardWaitsTest, EveryFortAnswersEachInputWithOneSkillMoment) {
  std::vector<std::string> paths;
  for (const tables::BaseInfo& row : Tables().baseInfoTable().records_BaseInfo) paths.push_back(row.prefabFile);
  for (const std::string_view career : match::kFortCareers) paths.push_back(match::GetFortPrefabPath(career));
  for (const std::string& path : paths) {
    auto* fort = Instantiate<match::GameBaseCamp>(path);
    for (const char* input : {"Levelup", "SkillActive", "Skill2Active", "Skill2"}) {
      int moments = 0;
      fort->baseAnimEvent->onUseSkill = Counting(moments);
      fort->baseAnim->SetBool(input, true);
      Settle();
      EXPECT_EQ(moments, 1) << path << ' ' << input;
    }
  }
}

TEST_P(BoardWaitsTest, TheCageLandsWithItsEventsAndOpensEachTimeItIsUsed) {
  auto& cage = *Instantiate<match::GamePrison>(match::GamePrison::kPath);
  std::vector<std::string> events;
  cage.animEventDelegator->onAnimEvent = {kNoOwner, [&](const std::string& name) { events.push_back(name); }};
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
    EXPECT_EQ(std::exchange(events, {}), (std::vector<std::string>{"Hide", "Crash"}));
  }
}

TEST_P(BoardWaitsTest, EveryShotEndsOnceAndKeepsItsSubjectInView) {
  Deal();
  for (const CameraActionType shot : EnumValues<CameraActionType>()) {
    if (shot == CameraActionType::Attack) continue;
    SCOPED_TRACE(EnumName(shot));
    EXPECT_EQ(rig->IsCameraAction(shot), shot != CameraActionType::None && shot != CameraActionType::BlockBase);
    for (const uint32_t corner : {1, 7, 13, 19}) {
      int ends = 0;
      heroes[0]->node()->SetPosition(map->FindBlock(corner)->GetTopPos());
      const bool hasEntry = shot != CameraActionType::None;
      EXPECT_EQ(rig->CameraEvent(shot, GameType::Play, Counting(ends)), rig->IsCameraAction(shot));
      EXPECT_FALSE(rig->CameraEvent(heroes[0], shot, GameType::End, Counting(ends)));
      EXPECT_EQ(rig->CameraEvent(heroes[0], shot, GameType::Play, Counting(ends)), hasEntry);
      Settle();
      EXPECT_EQ(ends, 3);
      for (const Vec3& point : {heroes[0]->node()->position(), heroes[0]->headTm->position()}) {
        EXPECT_TRUE((Rect{0, 0.2f, 1, 0.8f}.Contains(rig->camera->WorldToViewport(point)))) << corner;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, BoardWaitsTest, testing::Values(0.5f, 4.0f));

TEST_F(DealtBoardTest, TheHomeViewShowsEveryBlockOnAnyScreen) {
  Deal();
  for (const Vec2& size : {Vec2(1280, 720), {1024, 768}, {1280, 800}, {2560, 1080}, {3840, 1080}, {800, 800}}) {
    Screen::Current().size = size;
    StepFrames();
    rig->CameraEvent(CameraActionType::Revert, GameType::Play, nullptr);
    StepSeconds(1);
    for (const match::GameBlock* block : map->gameBlockList()) {
      EXPECT_TRUE((Rect{0.05f, 0.22f, 0.9f, 0.7f}.Contains(rig->camera->WorldToViewport(block->GetTopPos()))))
          << size.x << ' ' << block->number();
    }
  }
}

TEST_F(DealtBoardTest, AFollowThatIsInterruptedStillEnds) {
  Deal();
  int ends = 0;
  rig->FollowCamera(map->FindBlock(7), Counting(ends));
  StepFrames();
  rig->FollowCamera(map->FindBlock(19), Counting(ends));
  EXPECT_EQ(ends, 1);
  StepSeconds(1);
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace orvane::test
