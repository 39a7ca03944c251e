/*
 * Drives the client's small utilities: waits on animations and time, play speed, an object buffer,
 * conversions and AES text encryption. The tests of waits pass callbacks made by Note and step the
 * clock, so that `heard` shows which of them fired and in what order. Their animators come from
 * MakeFighter, whose clip lengths set the times that those tests rely on.
 */
#include "client/toolbox/aes.h"
#include "client/toolbox/conversions.h"
#include "client/toolbox/object_buffer.h"
#include "client/toolbox/placement.h"
#include "client/toolbox/play_speed_changer.h"
#include "client/toolbox/random_picks.h"
#include "client/toolbox/timed_calls.h"
#include "engine/support/app_fixture.h"

namespace orvane {
namespace {

class ToolboxTest : public test::AppTest {
 protected:
  // Attack lasts 1 second and returns to Idle. Stun lasts as long but has no state after it, so
  // the fighter does not leave it by itself.
  static Animator* MakeFighter() {
    AnimatorController states;
    states.State("Idle", Clip(0.2f).Loop());
    states.State("Attack", Clip(1)).OnTrigger().Then("Idle");
    states.State("Stun", Clip(1)).OnTrigger();
    return Node::Create("Fighter")->Add<Animator>(std::move(states));
  }

  Action Note(char mark) {
    return {kNoOwner, [this, mark] { heard += mark; }};
  }

  std::string heard;
};

// Attack starts with the last call, which reports '>' at once. At 0.9 seconds its clip is still
// running; at 1.2 it has ended and four waits report. 'd' asked for 0.5 seconds more, so it comes
// at about 1.5 and is seen at 1.7.
TEST_F(ToolboxTest, AnimationWaitsEndWithTheirState) {
  Animator* fighter = MakeFighter();
  StepFrames();
  CallFuncAfterChangedAnimEnd(fighter, fighter, Note('c'));
  CallFuncAfterTargetAni(fighter, fighter, "Attack", Note('t'));
  ExcuteActionCurrentAnimEnd(fighter, fighter, "Attack", Note('x'));
  CallFuncAnimatorEnd(fighter, fighter, Note('d'), 0.5f, StateHash("Attack"));
  PlayAndCallFuncAfterAnimEnd(fighter, fighter, "Attack", Note('p'), Note('>'));
  StepSeconds(0.9);
  EXPECT_EQ(heard, ">");
  StepSeconds(0.3);
  EXPECT_EQ(heard, ">ctxp");
  StepSeconds(0.5);
  EXPECT_EQ(heard, ">ctxpd");
}

// Two seconds are well past the end of the 1 second Stun clip, yet the first wait is still open
// because no other state follows.
TEST_F(ToolboxTest, OnlyTheSecondPlayAndWaitEndsOnAStun) {
  Animator* fighter = MakeFighter();
  PlayAndCallFuncAfterAnimEnd(fighter, fighter, "Stun", Note('1'));
  PlayAndCallFuncAfterAnimEnd2(fighter, fighter, "Stun", Note('2'));
  StepSeconds(2);
  EXPECT_EQ(heard, "2");
}

// The first argument owns the wait and the second is only watched. Destroying `doomed` drops 'b',
// which it owns, but 'a' is still called although Attack was never played.
TEST_F(ToolboxTest, AWaitSurvivesItsAnimatorButNotItsOwner) {
  Animator* owner = MakeFighter();
  Animator* doomed = MakeFighter();
  CallFuncAfterTargetAni(owner, doomed, "Attack", Note('a'));
  CallFuncAfterTime(doomed, 0.1f, Note('b'));
  doomed->node()->Destroy();
  StepSeconds(1);
  EXPECT_EQ(heard, "a");
}

// Changes stack: Revert takes off 0.7 and brings back 0.5. Reset drops what is left and returns to
// the 2 given to Set, and a further Revert has nothing to undo.
TEST_F(ToolboxTest, PassingSpeedsGiveWayToThePlayersChoice) {
  PlaySpeedChanger::Set(2);
  PlaySpeedChanger::Change(0.5f);
  PlaySpeedChanger::Change(0.7f);
  PlaySpeedChanger::Revert();
  EXPECT_EQ(app.clock().timeScale, 0.5f);
  PlaySpeedChanger::Reset();
  PlaySpeedChanger::Revert();
  EXPECT_EQ(app.clock().timeScale, 2);
}

TEST_F(ToolboxTest, ABufferReusesWhatWasFreedLast) {
  ObjectBuffer<Ref<Node>> markers;
  markers.Init([] { return Node::Create("Marker"); }, [](auto& node) { node->Destroy(); },
               [](auto& node) { node->SetActive(true); }, [](auto& node) { node->SetActive(false); }, 1);
  const Ref<Node> first = markers.Pop();
  const Ref<Node> second = markers.Pop();
  markers.ResetBuffer();
  EXPECT_FALSE(first->active());
  EXPECT_EQ(markers.Pop(), second);
  // Clear destroys only what lies in the buffer. `first` is there, so its Ref is empty after the
  // next frames; `second` was popped again and lives on.
  markers.Clear();
  StepFrames();
  EXPECT_FALSE(first);
  EXPECT_TRUE(second->active());
}

TEST_F(ToolboxTest, Conversions) {
  // From a day up only the days are shown, then hours and minutes, then minutes and seconds, then
  // seconds alone. So 3900 seconds is 1 hour 5 minutes, "01:05", and 61 seconds is 1 minute 1
  // second, "01:01".
  const std::pair<int, const char*> times[] = {
      {90061, "1 Day"}, {3900, "01:05"}, {61, "01:01"}, {59, "59s"}, {0, "0s"}};
  for (const auto& [seconds, text] : times) EXPECT_EQ(GetLeftTimeString(seconds), text);
  // A part that is not a number counts as 0, but an empty part makes the whole colour clear.
  EXPECT_EQ(ParseColor("255, x,0"), (Color{1, 0, 0, 1}));
  EXPECT_EQ(ParseColor("255,,0"), kClear);
  EXPECT_THROW(HexStringToByteArray("0g"), std::invalid_argument);
  EXPECT_EQ(RandomPick(std::vector<int>()), 0);
  EXPECT_EQ(RankdomPick(std::map<int, int>{{1, 7}}), 7);
  // The middle point is the quadratic Bezier curve at one half: x is 0.25 * 2 = 0.5 and y is 0.5 *
  // 4 = 2.
  EXPECT_EQ(MakeSmoothCurve(std::array{kZero3, kUp * 4.0f, kRight * 2.0f}, 0.4f),
            (std::vector<Vec3>{kZero3, {0.5f, 2, 0}, {2, 0, 0}}));
}

TEST(Aes, ReadsAKnownCiphertextAndItsOwn) {
  const std::string key = HexStringToByteArray("000102030405060708090a0b0c0d0e0f");
  EXPECT_EQ(DecryptAES128FromText("/+7dzLuqmYh3ZlVEMyIRAKA95oKVSpWSiko281ttc/s=", key), "roll the dice");
  // Both lengths lie on the edge of a 16-byte AES block: no text, and exactly one block.
  for (const char* text : {"", "exactly 16 bytes"})
    EXPECT_EQ(DecryptAES128FromText(EncryptAES128ToText(text, key), key), text);
  // Encrypting the same text twice with one key has to give different bytes.
  EXPECT_NE(EncryptAES128("a", key), EncryptAES128("a", key));
  EXPECT_EQ(EncryptAES128("a", "short"), std::nullopt);
  EXPECT_EQ(DecryptAES128FromText("not base64!", key), "");
}

}  // namespace

}  // namespace orvane
