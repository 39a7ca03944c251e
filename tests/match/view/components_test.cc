/*
 * Exercises the small view components one at a time: camera fade, animation events, fog,
 * followers, idle motions, material swaps, mesh spots, particles and trails. A test puts the
 * component on a node, sets its public fields, steps the app and reads the result from the node,
 * renderer or material that it drives. Components that read their fields when enabled are switched
 * off and on after the fields are set, and others get them in the setup callback of Node::Create.
 * Many of the checks concern what remains after something was interrupted, restarted or hidden.
 */
#include "engine/render/lighting.h"
#include "engine/scene/scene.h"
#include "match/board/companions.h"
#include "match/board/environment.h"
#include "match/support/art_fixture.h"
#include "match/view/anim_events.h"
#include "match/view/anim_group.h"
#include "match/view/camera_fade.h"
#include "match/view/followers.h"
#include "match/view/grayscale_ui.h"
#include "match/view/idle_motions.h"
#include "match/view/material_changers.h"
#include "match/view/mesh_effects.h"
#include "match/view/particle_controls.h"
#include "match/view/test_scene_aids.h"
#include "match/view/trails.h"

namespace orvane::match {
namespace {

using ViewComponents = test::ArtTest;

TEST_F(ViewComponents, ACameraFadesOutToOffAndBackOn) {
  Camera& camera = *Spawn<Camera>();
  CameraFade& fade = *camera.node()->Add<CameraFade>();
  int ends = 0;
  fade.StartFadeOut(0.5f, Counting(ends));
  StepSeconds(0.3);
  EXPECT_TRUE(fade.ShownBy(&camera));
  StepSeconds(0.3);
  EXPECT_FALSE(camera.enabled());
  // The camera is already off, and no frame is stepped before the count is read, so this second
  // fade has to end at once.
  fade.StartFadeOut(0.5f, Counting(ends));
  EXPECT_EQ(ends, 2);

  // A fade of no length must still switch the camera back on and report its end.
  fade.StartFadeIn(0, Counting(ends));
  StepFrames(3);
  EXPECT_EQ(ends, 3);
  EXPECT_TRUE(camera.enabled());
  EXPECT_FALSE(fade.ShownBy(&camera));
}

TEST_F(ViewComponents, AOneShotModelsEventsReachTheirHandlersOnceButItsSkillEventsEachTime) {
  auto& events = *Spawn<CharacterAnimEvent>();
  events.oneShotEvent = true;
  std::string heard;
  // The generic parameter pack lets one lambda serve events whose handlers take different
  // arguments.
  const auto hear = [&](char letter) { return [&heard, letter](auto&&...) { heard += letter; }; };
  events.onAttack.Add(kNoOwner, hear('a'));
  events.onSkillEvent.Add(kNoOwner, hear('e'));
  events.onUseSkill.Add(kNoOwner, hear('u'));
  events.onRevertCamera.Add(kNoOwner, [&](bool anim) { heard += anim ? 'R' : 'r'; });
  for (const auto& [name, number] : std::vector<std::pair<std::string, float>>{{"OnAnimAttack", 1},
                                                                               {"OnAnimAttack", 2},
                                                                               {"OnSkillEvent", 1},
                                                                               {"OnUseSkill", 0},
                                                                               {"OnSkillEvent", 2},
                                                                               {"OnRevertCamera", 0},
                                                                               {"OnRevertCamera", 1}}) {
    events.OnClipEvent({.name = name, .number = number});
  }
  // The second attack is not heard, while both skill events are. The revert events show that
  // number 0 is passed on as true and 1 as false.
  EXPECT_EQ(heard, "aeeRr");

  events.onUseSkill.Add(kNoOwner, hear('u'));
  for (int use = 0; use < 2; ++use) events.OnClipEvent({.name = "OnUseSkill"});
  // Just one more u is heard. Had the handler added at the start still been there, the first use
  // would have given two, and the second use finds none left.
  EXPECT_EQ(heard, "aeeRru");
}

TEST_F(ViewComponents, AnArtistsKeysPlayMotionsOnEveryHeroAndTurnThem) {
  GamePlayer& hero = Hero();
  auto& keys = *Spawn<GameMotionControllerTest>();
  keys.motionPlayer = {hero.playerMotion};
  StepFrames();
  // Takes the events by value because each of them is moved into the input queue.
  const auto type = [&](std::vector<WindowEvent> events) {
    for (WindowEvent& event : events) ui::Input::Current().Post(std::move(event));
    StepFrames();
  };
  const WindowEvent space{.type = WindowEvent::Type::Text, .text = " "};
  const WindowEvent one{.type = WindowEvent::Type::Text, .text = "1"};

  // A 1 typed in the same frame as a space starts no motion; the same key alone in the next frame
  // plays Attack.
  type({space, one});
  EXPECT_EQ(hero.playerMotion->currentMotionType(), MotionType::None);
  type({one});
  EXPECT_EQ(hero.playerMotion->currentMotionType(), MotionType::Attack);
  type({{.type = WindowEvent::Type::Key, .key = WindowEvent::Key::Left}});
  EXPECT_NEAR(hero.node()->localEuler().y, 2, 1e-3);
}

TEST_F(ViewComponents, TheIntroFogThickensForASecondThenThinsAwayAndKeepsTheBackdropWithinBlack) {
  for (const float power : {1.0f, 3.0f}) {
    // The power and the material are set in the callback so that they are in place before the
    // controller first runs.
    auto& weather = *Node::Create("Map", {}, [&](Node& root) {
                       auto& controller = *root.Add<ArtEnvironmentController>();
                       controller.fogPower = power;
                       controller.bgEffectMaterial = Material::Unlit();
                     })->Get<ArtEnvironmentController>();
    const Atmosphere& air = Atmosphere::Current();
    float thickest = 0;
    float thickestAt = 0;
    float darkest = 1;
    // It thins from where it was at the same pace whatever its power.
    for (float passed = 0; passed < 1 + power + 0.2f; passed += DeltaTime()) {
      StepFrames();
      // The strict comparison keeps the time of the first frame at the peak, so a level stretch
      // after it would not shift the result.
      if (air.fogDensity > thickest) std::tie(thickest, thickestAt) = std::pair(air.fogDensity, passed);
      darkest = std::min(darkest, weather.bgEffectMaterial->GetColor(property::kColor).r);
    }
    // Power 1 peaks at about 0.033 and power 3 at 0.1.
    EXPECT_NEAR(thickest, power / 30, 0.002f) << power;
    EXPECT_NEAR(thickestAt, 1, 0.05f) << power;
    EXPECT_GE(darkest, 0) << power;
    EXPECT_FALSE(air.fog);
    EXPECT_EQ(air.fogDensity, 0);
    // Atmosphere::Current is shared, so this controller has to go before the next round puts up
    // its own.
    weather.node()->Destroy();
  }
}

TEST_F(ViewComponents, APieceHeldAtAHeightStaysThereAndOneThatFacesTheCameraStaysUpright) {
  Camera& camera = *Spawn<Camera>();
  camera.node()->SetPosition({0, 10, -10});
  Node& parent = *Node::Create("Parent");
  parent.SetPosition({3, 5, 0});
  auto& held = *Spawn<ArtPosition>(&parent);
  held.offset = kUp * 2.0f;
  held.fixedHeight = true;
  auto& facing = *Spawn<LookAtCamera>();
  // Leaves the camera's height out of the turn. The camera is as far up as it is away, so a full
  // look would tilt the piece by 45 degrees.
  facing.y = false;
  facing.targetCamera = &camera;
  for (const float height : {5.0f, -1.0f}) {
    parent.SetPosition({3, height, 0});
    StepFrames(2);
    // The parent moves from 5 to -1 while the piece stays at 2, its offset taken as a height in
    // the world.
    EXPECT_NEAR(held.node()->position().y, 2, 1e-4) << height;
  }
  EXPECT_NEAR(facing.node()->forward().y, 0, 1e-4);
  EXPECT_NEAR(facing.node()->forward().z, -1, 1e-4);
}

TEST_F(ViewComponents, AGroupThatIsPlayedAgainEndsOnceWithItsLastItem) {
  Node* banner = Node::Create("Banner");
  // The delays count from the start of a play: the banner is hidden at 0 s and shown at 1 s,
  // though the items are listed the other way round.
  AnimGroup& group = Spawn<AnimGroup>()->ActiveObj(1, banner).ActiveObj(0, banner, false);
  int ends = 0;
  group.OnEndAnim = Counting(ends);
  StepSeconds(0.7);
  // Starts the group over at 0.7 s. A timer left from the first run would show the banner at 1.0
  // s, before the check at 1.4 s; the new run shows it at 1.7 s.
  group.Play();
  StepSeconds(0.7);
  EXPECT_FALSE(banner->active());
  StepSeconds(2);
  EXPECT_TRUE(banner->active());
  EXPECT_EQ(ends, 1);
}

TEST_F(ViewComponents, GreyingThatIsStoppedHalfWayLeavesNothingBehind) {
  ui::Graphic* label = nullptr;
  auto& grey =
      *Show([&](theme::Kit& ui) { label = ui.Label(theme::kBody, "Skill")->Get<ui::Graphic>(); }).Add<GrayscaleUI>();
  const Color before = label->color();
  grey.Animation = true;
  grey.StartGrayScale();
  StepSeconds(0.1);
  grey.StopGrayScale();
  // Waits long enough for a whole greying, so an animation that had survived the stop would show
  // in the checks below.
  StepSeconds(1);
  EXPECT_EQ(label->grey(), 0);
  EXPECT_NEAR(label->color().r, before.r, 1e-5);

  grey.StartGrayScale();
  StepSeconds(1);
  EXPECT_EQ(label->grey(), 1);
}

TEST_F(ViewComponents, ABalloonIsPushedBackOntoTheScreen) {
  Node& screen = Show([](theme::Kit& ui) { ui.Panel(theme::kPanel).Size(200, 100).At(0, 0); });
  Node& balloon = *screen.child(0);
  balloon.Add<InnerRectCamera>()->SetBasicLocalPosition({5000, 30, 0});
  StepFrames(2);
  // The balloon is 200 wide and placed by its middle, so it stops 100 short of the edge: on a
  // screen 1000 wide, at 400. Its height was already within the screen and stays 30.
  EXPECT_NEAR(balloon.localPosition().x, screen.Get<ui::Box>()->size().x / 2 - 100, 0.1);
  EXPECT_NEAR(balloon.localPosition().y, 30, 0.1);

  // Pushed as far in each frame, it stays where it is, and all above it unchanged.
  const Vec3 pushed = balloon.localPosition();
  screen.KeepReach(Rect{0, 0, 1, 1});
  StepFrames(2);
  EXPECT_EQ(balloon.localPosition(), pushed);
  EXPECT_TRUE(screen.reachKept());
}

TEST_F(ViewComponents, APivotSwingsBetweenItsLimitsAndRestsAtEachEnd) {
  auto& rotator = *Spawn<ART_PingPongLookAtRotator>();
  Node& pivot = *rotator.node();
  pivot.SetLocalEuler({10, 0, 0});
  rotator.pitchPivot = &pivot;
  rotator.pitchSpeed = 1;
  // Measured from the starting pitch of 10, so the pivot swings between 40 and -20.
  rotator.pitchMaximumAngle = 30;
  rotator.stopTime = 0.5f;
  constexpr float kFrame = 0.02f;
  // At speed 1 the pivot turns 100 degrees a second, which is 2 in each of these frames.
  const float step = 100 * kFrame;
  std::vector<float> pitches;
  int restingFrames = 0;
  for (int frame = 0; frame < 100; ++frame) {
    app.Step(kFrame);
    // Turns the angle into a signed one, so that -20 does not read as 340 and spoil the minimum.
    const float pitch = ShortestTurn(0, pivot.localEuler().x);
    if (!pitches.empty() && pitch == pitches.back()) ++restingFrames;
    pitches.push_back(pitch);
  }
  // It may show one step past an end, and lies on the end the frame after.
  EXPECT_GE(std::ranges::min(pitches), -20 - step - 0.01f);
  EXPECT_LE(std::ranges::max(pitches), 40 + step + 0.01f);
  EXPECT_TRUE(std::ranges::any_of(pitches, [](float pitch) { return std::abs(pitch - 40) < 0.01f; }));
  EXPECT_TRUE(std::ranges::any_of(pitches, [](float pitch) { return std::abs(pitch + 20) < 0.01f; }));
  // In 2 s: out to 40, a rest, back to -20 and a rest.
  EXPECT_NEAR(static_cast<float>(restingFrames) * kFrame, 2 * 0.5f, 4 * kFrame);
}

TEST_F(ViewComponents, APivotTurnsToItsTargetAndSwingsOnWithoutResting) {
  auto& rotator = *Spawn<ART_PingPongLookAtRotator>();
  Node& pivot = *rotator.node();
  rotator.yawPivot = &pivot;
  rotator.yawSpeed = 1;
  rotator.yawMaximumAngle = 30;
  // Far longer than the test runs, so the pivot can leave its end only because of the look and not
  // because its rest is over.
  rotator.stopTime = 100;
  ASSERT_TRUE(StepUntil([&] { return std::abs(ShortestTurn(0, pivot.localEuler().y) - 30) < 0.01f; }));
  const float resting = pivot.localEuler().y;
  StepSeconds(0.5f);
  EXPECT_NEAR(pivot.localEuler().y, resting, 1e-4);

  // Without a target it only notes where the look began.
  rotator.lookTarget = true;
  StepSeconds(0.5f);
  EXPECT_NEAR(pivot.localEuler().y, resting, 1e-4);

  rotator.target = Node::Create("Target");
  rotator.target->SetPosition(kRight * 5.0f);
  StepSeconds(3);
  // The yaw limit of 30 does not bind a look at a target, which may turn the pivot all the way to
  // 90.
  EXPECT_NEAR(pivot.localEuler().y, 90, 0.01);
  // Past its end now, it goes back to the end and swings on at once: the look has ended its rest.
  rotator.lookTarget = false;
  StepFrames(3);
  EXPECT_LT(pivot.localEuler().y, 29);
}

TEST_F(ViewComponents, IdleMotionsTurnOnlyAsTheirSettingsSay) {
  // Looking about by 0 degrees settles on no turn at all, not on the turn it started with.
  Node& head = *Node::Create("Head");
  head.SetLocalEuler({0, 40, 0});
  auto& look = *head.Add<ArtRandomLook>();
  look.rotateAngle = 0;
  StepSeconds(3);
  EXPECT_NEAR(AngleBetween(look.node()->forward(), kForward), 0, 0.01);
  // Switching the component off gives the node back the turn of 40 that it had before.
  look.SetEnabled(false);
  EXPECT_NEAR(look.node()->localEuler().y, 40, 0.01);

  auto& still = *Spawn<ArtRotator>();
  still.rotateSpeed = 90;
  StepFrames();
  still.node()->SetLocalEuler({0, 45, 0});
  StepSeconds(1);
  // A rotateSpeed alone does not turn it: the 45 set by hand must still be there after a second.
  EXPECT_NEAR(still.node()->localEuler().y, 45, 0.01);

  // Each time it appears, a quarter, half or three-quarter turn more.
  auto& deco = *Spawn<Art_BlockRandomRotator>();
  float before = 0;
  for (int appearance = 0; appearance < 8; ++appearance) {
    // Wrapping makes the difference positive: from 270 on to 90 gives -180, which becomes 180. The
    // first pass compares with 0, so the turn made at spawning counts as an appearance too.
    const float turn = Wrap(deco.node()->localEuler().z - before, 360);
    EXPECT_TRUE(std::abs(turn - 90) < 0.01f || std::abs(turn - 180) < 0.01f || std::abs(turn - 270) < 0.01f) << turn;
    before = deco.node()->localEuler().z;
    deco.SetActive(false);
    deco.SetActive(true);
  }
}

TEST_F(ViewComponents, AScaleFollowsItsWidgetOnlyWhenTheWidgetsSizeChanges) {
  Node& screen = Show([](theme::Kit& ui) { ui.Panel(theme::kPanel).Size(200, 100).At(0, 0); });
  auto& scaler = *Spawn<ART_ScaleTranformByParentRect>();
  scaler._parentRect = screen.child(0)->Get<ui::Box>();
  scaler._ReferenceRectVal = {100, 100};
  StepFrames();
  // A widget of 200 by 100 against a reference of 100 by 100 gives 2 and 1.
  EXPECT_EQ(scaler.node()->localScale(), Vec3(2, 1, 1));
  // A new base scale has no effect while the widget keeps its size, even when the update is called
  // by hand.
  scaler._baseScale = Vec3(3);
  scaler.UpdateScale();
  EXPECT_EQ(scaler.node()->localScale(), Vec3(2, 1, 1));
}

TEST_F(ViewComponents, AClipsCodeSwapsOneMaterialUntilTheNodeIsHidden) {
  const MaterialPtr plain = Material::Lit();
  auto& changer = *Spawn<ART_AnimationEventMaterialChanger>();
  changer.targetMaterials = {Material::Unlit(), Material::Additive()};
  const MaterialPtr& unlit = changer.targetMaterials[0];
  const MaterialPtr& additive = changer.targetMaterials[1];
  changer.renderers.emplace_back(Spawn<MeshRenderer>())->materials = {plain};
  changer.renderers.emplace_back(Spawn<MeshRenderer>())->materials = {plain, plain, plain, plain, plain};
  const auto materials = [&](int renderer) { return changer.renderers[renderer]->materials; };
  // The digits are read as renderer, material slot and target material, so 111 puts the additive
  // one into slot 1 of the second renderer. Code 41 names a slot that the first renderer lacks,
  // and 141 changes nothing although the second has a fifth slot.
  changer.AnimChangeMaterial(111);
  changer.AnimChangeMaterial(41);
  changer.AnimChangeMaterial(141);
  EXPECT_EQ(materials(0), std::vector({plain}));
  EXPECT_EQ(materials(1), std::vector({plain, additive, plain, plain, plain}));

  // A change of all gives way to the swaps at the next swap, even one that changes nothing.
  changer.AnimChangeAllMaterial(0);
  EXPECT_EQ(materials(0), std::vector({unlit}));
  // Slot 1 does not exist on the first renderer, yet the code still takes that renderer back from
  // the change of all. The second keeps it until a code of its own arrives.
  changer.AnimChangeMaterial(11);
  EXPECT_EQ(materials(0), std::vector({plain}));
  EXPECT_EQ(materials(1), std::vector({unlit, unlit, unlit, unlit, unlit}));
  // The earlier swap in slot 1 comes back along with the new one in slot 0, so swaps are
  // remembered through a change of all.
  changer.AnimChangeMaterial(100);
  EXPECT_EQ(materials(1), std::vector({unlit, additive, plain, plain, plain}));

  changer.SetActive(false);
  EXPECT_EQ(materials(1), std::vector({plain, plain, plain, plain, plain}));
}

TEST_F(ViewComponents, AShieldKeepsItsLastFourHitsOnItsSurfaceUntilTheyFade) {
  auto& shield = *Spawn<ART_MeshEffectColliderController>();
  SpotRenderer* spots = Spawn<SpotRenderer>();
  shield.effectArray = {{.meshs = {spots}, .effectLifeTime = 0.5f, .tag = "Arrow"}};
  // The effects were set after the shield was first enabled, so it is switched off and on to take
  // them up.
  shield.SetEnabled(false);
  shield.SetEnabled(true);
  StepFrames();
  EXPECT_FALSE(spots->node()->active());
  Node& arrow = *Node::Create("Arrow");
  arrow.tag = "Arrow";
  arrow.SetLocalScale(2);
  // A node without the tag Arrow leaves no mark.
  shield.OnCollision(*Node::Create("Leaf"), {{kZero3, kUp}});
  EXPECT_FALSE(spots->node()->active());
  // Five contacts for four places: the first, at the origin, is dropped, and the one at kRight
  // becomes the oldest kept.
  shield.OnCollision(arrow, {{kZero3, kUp}, {kRight, kForward}, {kUp, kRight}, {kUp, kUp}, {kUp, kUp}});
  shield.node()->SetPosition(kRight);
  StepFrames();
  ASSERT_EQ(spots->positions.size(), 4u);
  // The hit was made at kRight and the shield has since moved by kRight, so the spot must travel
  // with the surface.
  EXPECT_EQ(Vec3(spots->positions.front()), kRight * 2.0f);
  // Tangents: along the up axis crossed with forward, along forward crossed with right, else crossed with up.
  EXPECT_EQ(Vec3(spots->collisionU[0]) * 2.0f, Cross(kForward, kRight));
  EXPECT_EQ(Vec3(spots->collisionU[1]) * 2.0f, Cross(kRight, kUp));
  EXPECT_EQ(Vec3(spots->collisionU[2]) * 2.0f, Cross(kUp, kForward));
  EXPECT_EQ(spots->collisionU[3].w, 2);

  // The frame that the hits run out still has the spots switched on; they go in the next.
  ASSERT_TRUE(StepUntil([&] { return spots->positions.empty(); }));
  EXPECT_TRUE(spots->node()->active());
  StepFrames();
  EXPECT_FALSE(spots->node()->active());
}

TEST_F(ViewComponents, TrackedSpotsShowOnlyWhileTheirNodesAreActive) {
  auto& tracker = *Spawn<ART_MeshEffectWorldPositionController>();
  SpotRenderer* spots = Spawn<SpotRenderer>();
  Node& first = *Node::Create("First");
  Node& second = *Node::Create("Second");
  second.SetPosition(kRight);
  tracker.effectArray = {{.meshs = {spots}, .objects = {&first, &second}}};
  tracker.SetEnabled(false);
  tracker.SetEnabled(true);
  StepFrames();
  second.SetActive(false);
  StepFrames();
  EXPECT_TRUE(spots->node()->active());
  // The second node keeps its place in the list and its last position, with w at 0 to mark it as
  // off, so the first node's entry does not shift.
  EXPECT_EQ(spots->positions, (std::vector<Vec4>{Vec4(kZero3, 1), Vec4(kRight, 0)}));
  first.SetActive(false);
  StepFrames();
  EXPECT_FALSE(spots->node()->active());
}

TEST_F(ViewComponents, ClipsStartParticlesOnlyAsFarAsTheyAreTold) {
  auto& activator = *Spawn<ParticleActivator>();
  std::vector<ParticleSystem*> group;
  for (int i = 0; i < 3; ++i) group.push_back(Spawn<ParticleSystem>(activator.node()));
  for (ParticleSystem* system : group) system->style.duration = 5;
  activator.particleGroup = {{group.begin(), group.end()}};
  activator.particlesys = {group[0]};
  activator.SetEnabled(false);
  activator.SetEnabled(true);
  // Enabling holds back the systems listed in particlesys, so that a clip has to start them.
  EXPECT_FALSE(group[0]->isEmitting() || group[0]->playOnAwake);

  group[1]->Play();
  // The second system is already playing when the whole group is started: the first one starts and
  // the third stays still.
  activator.ParticleGroupForcePlay(0);
  EXPECT_TRUE(group[0]->isEmitting());
  EXPECT_FALSE(group[2]->isEmitting());

  StepSeconds(0.3);
  // Leaves a system that is already playing alone, so its time runs on at 0.3, whereas the group
  // call below starts it again from 0.
  activator.ParticlePlay(0);
  EXPECT_NEAR(group[0]->time(), 0.3, 0.05);
  activator.ParticleGroupPlay(0);
  EXPECT_EQ(group[0]->time(), 0);
  activator.ParticlePauseResume(0);
  EXPECT_TRUE(group[0]->isPaused());
  activator.ParticlePauseResume(0);
  EXPECT_TRUE(group[0]->isEmitting());
}

TEST_F(ViewComponents, ASeamlessLoopReplaysOnTheBeatEvenInLateFrames) {
  Node& node = *Node::Create("Loop");
  ParticleSystem& particles = *node.Add<ParticleSystem>(ParticleStyle{.duration = 0.3f});
  auto& loop = *node.Add<ART_ParticleSeamlessLoop>();
  loop.seed = 7;
  StepFrames();
  std::vector<float> replays;
  float before = particles.time();
  // Late enough that a replay which waited from its late frame would miss the third beat.
  for (int frame = 0; frame < 11; ++frame) {
    app.Step(0.3);
    // The time falls only when the system is played again, so each drop marks one replay.
    if (particles.time() < before) replays.push_back(particles.time());
    before = particles.time();
  }
  EXPECT_EQ(replays.size(), 3u);
  // The loop hands its own seed to the system, so that each replay looks the same and the seam
  // does not show.
  EXPECT_EQ(particles.seed, 7u);
  loop.SetEnabled(false);
  EXPECT_EQ(particles.particleCount(), 0);
}

TEST_F(ViewComponents, ADrainShowsItsTrailsOnTheWayThereAndHome) {
  Node* victim = Node::Create("Victim");
  victim->SetPosition({8, 0, 0});
  BloodSucking* drain = nullptr;
  Node::Create("Drain", {}, [&](Node& root) {
    drain = root.Add<BloodSucking>();
    drain->trailPrefab = MakeTemplate("Trail", [](Node& trail) { trail.Add<Trail>(); });
    // The first entry describes the way to the victim and the empty second one the way home. They
    // are set in the callback because the trail node must already exist as a child when Create
    // returns.
    drain->posInfos = {{.positions = {kUp, kRight}}, {}};
  });
  Node& trail = *drain->node()->child(0);
  drain->Run(drain->node(), victim);
  // Waits for the trail close to the victim at 8 first; ending at characterCenter afterwards then
  // proves that it went there and came home.
  ASSERT_TRUE(StepUntil([&] { return trail.active() && trail.position().x > 7; }));
  ASSERT_TRUE(StepUntil([&] { return !trail.active(); }));
  EXPECT_EQ(trail.position(), drain->characterCenter);

  // A line ends on its point itself. A quick curve of many points stops where its time runs out, and when it was
  // to go on home, the stretch home is left out.
  drain->posInfos = {{.positions = {kUp}}};
  drain->Run(drain->node(), victim);
  // The trail is still inactive from the run before, so without this wait the next one would
  // succeed at once and the check would read the old position.
  ASSERT_TRUE(StepUntil([&] { return trail.active(); }));
  ASSERT_TRUE(StepUntil([&] { return !trail.active(); }));
  EXPECT_LT(Distance(trail.position(), victim->position() + kUp), 1e-4f);
  drain->posInfos = {{.positions = {kUp, kRight}, .curvedToEndPos = true}, {}};
  drain->Run(drain->node(), victim);
  ASSERT_TRUE(StepUntil([&] { return trail.active(); }));
  ASSERT_TRUE(StepUntil([&] { return !trail.active(); }));
  EXPECT_GT(Distance(trail.position(), drain->characterCenter), 0.5f);
}

}  // namespace
}  // namespace orvane::match
