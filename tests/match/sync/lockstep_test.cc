/*
 * Checks how the message sync pairs registered waits with the messages of the players, whichever
 * comes first. A wait is known by message type, player number and step; it ends when the expected
 * count is reached, and messages without a wait are held for a later one. Other tests cover the
 * states a long wait passes through, the handlers for a surrender, and the text log of the
 * behaviour tracker. The fixture records completions, running counts and state changes in lists,
 * which the tests compare at the end.
 */
#include <gmock/gmock.h>

#include "engine/support/app_fixture.h"
#include "match/sync/game_message_sync.h"

namespace orvane::match {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using SyncState = GameMessageSync::SyncState;

class LockstepTest : public test::AppTest {
 protected:
  LockstepTest() {
    sync.onSyncStateChanged = {kNoOwner, [this](SyncState, SyncState state) { states.push_back(state); }};
  }

  // The first callback runs once the wait is complete and gets the last message; the second runs
  // for the messages that count, with the number reached.
  void AwaitTurnEnd(uint32_t player, int32_t step, int32_t expected) {
    sync.RegisterMessageSync<TurnEndMsg>(
        MessageType::TurnEnd, player, step,
        {kNoOwner, [this](const TurnEndMsg& last) { completedBy.push_back(last.playerSlot); }},
        {kNoOwner, [this](const TurnEndMsg&, int32_t count) { counts.push_back(count); }}, expected);
  }

  // The slot plays no part in the matching. It serves as a tag that tells apart messages of the
  // same player and step.
  void ReceiveTurnEnd(uint32_t player, int32_t step, uint32_t slot) {
    const auto message = std::make_shared<TurnEndMsg>();
    message->playerNumber = player;
    message->behaviourCount = step;
    message->playerSlot = slot;
    sync.ReceiveMessage(message);
  }

  GameMessageSync sync;
  std::vector<uint32_t> completedBy;
  std::vector<int32_t> counts;
  std::vector<SyncState> states;
};

TEST_F(LockstepTest, AWaitEndsOnceWithTheLastOfItsOwnMessages) {
  AwaitTurnEnd(1, 5, 2);
  ReceiveTurnEnd(1, 5, 7);
  // Neither of these two counts: the first is for another step, the second from another player.
  // The wait therefore stays at 1 of 2.
  ReceiveTurnEnd(1, 6, 1);
  ReceiveTurnEnd(2, 5, 2);
  EXPECT_THAT(completedBy, IsEmpty());

  ReceiveTurnEnd(1, 5, 8);
  // Message 8 has already ended the wait, so 9 brings neither a second completion nor a count of
  // 3.
  ReceiveTurnEnd(1, 5, 9);
  EXPECT_THAT(completedBy, ElementsAre(8));
  EXPECT_THAT(counts, ElementsAre(1, 2));
}

TEST_F(LockstepTest, EarlyMessagesAreHeldAndCompleteTheWaitAtOnce) {
  ReceiveTurnEnd(1, 5, 7);
  ReceiveTurnEnd(1, 5, 8);
  EXPECT_TRUE(sync.HasRemainMessageSyncForSurrender(MessageType::TurnEnd, 1, 5));
  EXPECT_FALSE(sync.HasRemainMessageSyncForSurrender(MessageType::TurnEnd, 2, 5));
  EXPECT_FALSE(sync.HasRemainMessageSyncForSurrender(MessageType::SelectCard, 1, 5))
      << "what answers another decision holds no surrender back";

  AwaitTurnEnd(1, 5, 2);
  EXPECT_THAT(completedBy, ElementsAre(8));
  // Both messages were there before the wait, so each is reported with the full count of 2, not
  // with 1 and then 2.
  EXPECT_THAT(counts, ElementsAre(2, 2));
  EXPECT_FALSE(sync.isWaitingMsg());
}

TEST_F(LockstepTest, AnAnswerGivenTwiceIsTakenAlikeWhetherTheWaitCameFirstOrLast) {
  // One client waits before a peer's two answers arrive, a client further behind only after both.
  for (const bool waitsFirst : {true, false}) {
    SCOPED_TRACE(waitsFirst ? "waits first" : "waits last");
    GameMessageSync client;
    client.onSyncStateChanged = {kNoOwner, [](SyncState, SyncState) {}};
    std::vector<uint32_t> taken;
    // No expected count is passed here, and a single message is enough to end the wait.
    const auto await = [&] {
      client.RegisterMessageSync<TurnEndMsg>(
          MessageType::TurnEnd, 1, 5, {kNoOwner, [&](const TurnEndMsg& last) { taken.push_back(last.playerSlot); }},
          {kNoOwner, [&](const TurnEndMsg&, int32_t count) { counts.push_back(count); }});
    };
    // This list belongs to the fixture and is shared by both rounds, so the first round's count
    // has to go.
    counts.clear();
    if (waitsFirst) await();
    for (const uint32_t slot : {7, 8}) {
      const auto message = std::make_shared<TurnEndMsg>();
      message->playerNumber = 1;
      message->behaviourCount = 5;
      message->playerSlot = slot;
      client.ReceiveMessage(message);
    }
    if (!waitsFirst) await();
    EXPECT_THAT(taken, ElementsAre(7));
    EXPECT_THAT(counts, ElementsAre(1));
    EXPECT_FALSE(client.isWaitingMsg()) << "the second answer waits for nothing";

    await();
    EXPECT_THAT(taken, ElementsAre(7, 8)) << "a wait registered again takes the second answer";
  }
}

TEST_F(LockstepTest, AWaitForAPeerWhoHasLeftEndsWithWhatIsThere) {
  AwaitTurnEnd(1, 5, 2);
  ReceiveTurnEnd(1, 5, 7);
  // The count expected at step 5 drops from 2 to 1. Message 7 is already there, so processing the
  // step again ends the wait without a further message.
  sync.ModifyAllMessageSyncMessageCount(5, 1);
  sync.ProcessMessageSync(5);
  EXPECT_THAT(completedBy, ElementsAre(7));
}

TEST_F(LockstepTest, ALongWaitIsReportedOnceAndGoesOn) {
  // The waiting time only moves on through OnUpdate, so it is called once per frame here.
  app.AddHook(FramePhase::kInput, {kNoOwner, [this] { sync.OnUpdate(); }});
  AwaitTurnEnd(1, 5, 1);
  StepSeconds(99);
  EXPECT_THAT(states, ElementsAre(SyncState::WaitingMsg));
  StepSeconds(120);
  // After 99 + 120 = 219 s, a value above 200 shows that the wait was not begun anew when it was
  // reported as long.
  EXPECT_GT(sync.waitingTime(), 200) << "the time goes on adding up once the wait is long";
  ReceiveTurnEnd(1, 5, 7);
  EXPECT_THAT(states, ElementsAre(SyncState::WaitingMsg, SyncState::WaitingMsgLongTime, SyncState::Idle));
}

TEST_F(LockstepTest, ASurrenderGoesToTheFirstHandlerOfItsSenderUntilAReset) {
  std::vector<int> heard;
  // Both handlers are for player 1, and the second registration has no effect. After the reset no
  // handler is left, so the second surrender goes unheard and the list holds a single 1.
  for (const int handler : {1, 2})
    sync.RegisterSurrenderHandler(1, {kNoOwner, [&, handler] { heard.push_back(handler); }});
  const auto surrender = std::make_shared<SurrenderMsg>();
  surrender->playerNumber = 1;
  surrender->targetPlayerNumber = 2;

  sync.ReceiveMessage(surrender);
  sync.Reset();
  sync.ReceiveMessage(surrender);
  EXPECT_THAT(heard, ElementsAre(1));
}

TEST_F(LockstepTest, TheLogDropsItsTenOldestLinesWhenFull) {
  BehaviourTracker tracker(10);
  for (uint32_t step = 1; step <= 15; ++step) tracker.AddTrackerElement_Processing(ProcessType::Move, step);
  const std::string log = tracker.GenerateBehaviourTrackerString();
  // With room for 10 lines, steps 1 to 10 are dropped together and steps 11 to 15 remain. The
  // numbering begins again, so step 11 stands at index 0.
  EXPECT_EQ(std::ranges::count(log, '\n'), 5);
  EXPECT_THAT(log, HasSubstr("[0][12:00:00]@ Processing => [Move] PN:11\n"));
}

TEST_F(LockstepTest, AnErrorLineOpensWithItsOwnMarker) {
  BehaviourTracker tracker;
  tracker.AddTrackerElement_Error(ErrorType::CardDifference, 2, "hand");
  // The marker takes the place of the "@" that follows the time in an ordinary line. Round
  // brackets repeat the character three times, where braces would make a string of two characters.
  const std::string threeXs(3, 'X');
  EXPECT_THAT(tracker.GenerateBehaviourTrackerString(),
              HasSubstr("]" + threeXs + " Error => [CardDifference] PN:2 hand\n"));
}

}  // namespace
}  // namespace orvane::match
