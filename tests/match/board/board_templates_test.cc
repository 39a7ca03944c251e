/*
 * Checks picture quality, monster animation and camera shots on the board. The camera tests send
 * an event, step time until the move has settled and then compare positions in world, local or
 * viewport space. Callbacks are counted rather than merely awaited, so an end that is reported
 * twice fails just as one that is never reported. The monster tests build their own nodes and do
 * without a dealt map.
 */
#include "client/effects/graphics_quality.h"
#include "engine/animation/particles.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "match/board/board_fixture.h"
#include "match/board/game_block_monster.h"
#include "match/view/anim_events.h"

namespace orvane::test {
namespace {

using match::CameraActionType;
using match::GameType;

TEST_F(DealtBoardTest, EachPictureQualityLooksItsOwnOnTheBoard) {
  struct Look {
    bool smoothEdges;
    ColorProfile grade;
    bool motes;
  };
  Deal();
  const Ref<Node> air = map->mapEffectInfo.lightEffect;
  ASSERT_TRUE(air);
  // An empty list would satisfy all_of, so the emptiness test keeps a map without motes from
  // passing as one whose motes drift.
  const auto drifts = [&] {
    const std::vector<ParticleSystem*> motes = air->FindAllBelow<ParticleSystem>(Search::kAll);
    return !motes.empty() && std::ranges::all_of(motes, [](const ParticleSystem* each) { return each->active(); });
  };
  std::vector<Look> looks;
  for (int level = PostprocessController::kLowQuality; level <= PostprocessController::kUltraQuality; ++level) {
    PostprocessController::qualityLevel() = level;
    // The level is only a stored number until this call applies it, so the look has to be recorded
    // afterwards.
    PostprocessController::UpdateGraphicStates();
    looks.push_back({rig->camera->smoothEdges, rig->camera->post.profile, drifts()});
  }
  // The looks were collected from kLowQuality upwards, so index 0 is the cheapest quality and each
  // later index is one level higher.
  EXPECT_FALSE(looks[0].smoothEdges);
  EXPECT_EQ(looks[0].grade, ColorProfile{});
  EXPECT_FALSE(looks[0].motes) << "the motes in the air are the first effect that the cheapest quality gives up";
  EXPECT_TRUE(looks[1].smoothEdges);
  EXPECT_GT(looks[1].grade.saturation, 1);
  EXPECT_GT(looks[2].grade.saturation, looks[1].grade.saturation);
  EXPECT_EQ(looks[3].grade, looks[2].grade);
  for (size_t i = 1; i < looks.size(); ++i) EXPECT_TRUE(looks[i].motes) << i;

  // A cut-in puts the motes away and brings them back as the quality has them.
  air->SetActive(false);
  air->SetActive(true);
  EXPECT_TRUE(drifts());
}

TEST_F(DealtBoardTest, AMonsterWithoutClipsEndsItsAttackAndItsDeathAtOnce) {
  auto* monster = Node::Create("Statue")->Add<match::GameBlockMonster>();
  int ends = 0;
  monster->Attack(Counting(ends));
  monster->Death(Counting(ends));
  // No frame has been stepped, so both callbacks must have run inside the calls themselves.
  EXPECT_EQ(ends, 2);

  // A hero's rig has an animator, but not the monster's states.
  auto* stranger = Instantiate("Heroes/Paladin")->Add<match::GameBlockMonster>();
  stranger->characterAnimEvent = stranger->node()->FindBelow<match::CharacterAnimEvent>();
  ASSERT_TRUE(stranger->characterAnimEvent && stranger->animator());
  stranger->Attack(Counting(ends));
  stranger->Death(Counting(ends));
  EXPECT_EQ(ends, 4);
}

// A state this short can begin and finish between two frames, so its end can't be found by
// catching it while it plays. Even before the time scale, one step of 0.1 seconds is twice the
// 0.05 second clip.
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
  // Death is requested from inside the attack's own end callback, so the monster must accept a new
  // state while it is still finishing the old one. Only the death is counted, which makes 1 the
  // proof that both ends arrived in turn.
  monster.Attack({kNoOwner, [&] { monster.Death(Counting(ends)); }});
  for (int frame = 0; frame < 10; ++frame) app.Step(0.1);
  EXPECT_EQ(ends, 1);
}

TEST_F(DealtBoardTest, TheHomeViewShowsEveryBlockOnAnyScreen) {
  Deal();
  // The shapes run from square (800 by 800) to more than three times as wide as high (3840 by
  // 1080).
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

TEST_F(DealtBoardTest, AShotLooksAtItsSubjectAndAClipsCentreShotFromRightAboveIt) {
  Deal();
  Screen::Current().size = {1280, 720};
  StepFrames();
  const auto settled = [&] {
    StepSeconds(1.5);
    return rig->camera->node()->localPosition();
  };
  // Taken before any shot is requested, so the check below also relies on the shot keeping the
  // home view's direction.
  const Vec3 forward = rig->camera->node()->rotation() * kForward;
  const match::GamePlayer& subject = *heroes[1];
  rig->CameraEvent(heroes[1], CameraActionType::NormalTargetZoomIn, GameType::Play, nullptr);
  settled();
  // Walks 26 units from the camera along its line of sight and subtracts the subject. Zero in x
  // and z means that the line passes through the subject there; the height is left unchecked.
  const Vec3 aim = rig->camera->node()->position() + forward * 26.0f - subject.node()->position();
  EXPECT_NEAR(aim.x, 0, 0.01f);
  EXPECT_NEAR(aim.z, 0, 0.01f);

  const match::InGameCamera::ActionCameraData centre{
      .CameraDistance = 10, .ActionDuration = 0.2f, .CenterCamera = true};
  const Vec3 middle = kUp * rig->CenterPosY;
  rig->cameraEvent[CameraActionType::Revert] = {centre};
  rig->CameraEvent(CameraActionType::Revert, GameType::Play, nullptr);
  // A shot started by its action type stands back from the centre by its distance, here 10 units
  // against the viewing direction.
  const Vec3 named = settled() - (middle - rig->camera->node()->localRotation() * kForward * 10.0f);
  EXPECT_LT(glm::length(named), 0.01f);
  rig->animationCameraEvent = {{centre}};
  rig->AnimCameraEvent(nullptr, 0, GameType::Play);
  // The same data played as a clip's shot ignores that distance: the camera ends on the centre
  // point itself.
  EXPECT_LT(glm::length(settled() - middle), 0.01f);
}

TEST_F(DealtBoardTest, AFollowThatIsInterruptedStillEnds) {
  Deal();
  int ends = 0;
  rig->FollowCamera(map->FindBlock(7), Counting(ends));
  StepFrames();
  rig->FollowCamera(map->FindBlock(19), Counting(ends));
  // No frame has passed since the second follow began, so the first callback can't have waited for
  // the new move to finish.
  EXPECT_EQ(ends, 1);
  StepSeconds(1);
  EXPECT_EQ(ends, 2);
}

}  // namespace
}  // namespace orvane::test
