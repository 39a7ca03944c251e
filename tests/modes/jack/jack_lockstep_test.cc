#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/account/user_data_manager.h"
#include "client/app/game_scene.h"
#include "client/app/main_controller.h"
#include "client/assets/client_tables.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/room_info.h"
#include "client/net/rooms/matching_starter.h"
#include "client/support/world_fixture.h"
#include "engine/scene/chance.h"
#include "engine/scene/template.h"
#include "modes/jack/vadoruv_manager_base.h"
#include "modes/jack/vadoruv_player.h"
#include "support/logged_problems.h"
#include "tables/data_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/action_card_set_table.h"

namespace orvane::modes {
namespace {

constexpr int32_t kLockstepTurns = 4;
constexpr std::string_view kLockstepScenePath = "Test/JackLockstepScene";

/// What each client of a match keeps, for the others to compare.
struct Record {
  std::map<int32_t, std::string> turnEnds;
  bool finished = false;
  int32_t rewardCount = 0;
  bool finishedAgain = false;
};
PerApp<Record> s_record;

/// A mode whose every card draws from the match's generator: each seat plays its first die, whose roll is its
/// damage to its own hit points. People play after a while of their own and computer seats when their thought is
/// over, and every client shows each card for a time that depends on nothing but its own frames.
class DrawingMode final : public VadoruvManagerBase {
 protected:
  Routine StartInitShow() override {
    co_await StartPlayerSpawn(0.1f);
    co_await CheckReadyPlayers();
    InitDrawCardFirst();
    s_record->turnEnds[0] = StateDigest();
    for (int32_t turn = 0; turn < kLockstepTurns; ++turn) co_await PlayTurn();
    RequestGameResult(true);
    StartRoutine(ShowResult());
  }
  void OnShowResult() override {
    s_record->finished = true;
    const auto& result = UserData().collectionData.didezovUrazResultData;
    s_record->rewardCount = result ? result->rewardCount : 0;
    s_record->finishedAgain = RequestFinish();
  }

  void OnUseMyCard(JackCardView& /*card*/) override {}
  void ExecuteCardAction(const tables::ActionCardData& /*cardData*/, int32_t /*mjPlayerIdx*/,
                         bool /*isSimul*/) override {}
  void ExecuteCard(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx, SelectCardState state) override {
    Play(cardID, cardUniqueNum, mjPlayerIdx, state);
  }
  void ExecuteCardImmediately(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                              SelectCardState state) override {
    Play(cardID, cardUniqueNum, mjPlayerIdx, state);
  }
  Action ExecuteJackCardAI(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx, int32_t diceNumber) override {
    VadOruvPlayer& seat = *Seat(mjPlayerIdx);
    seat.CardCtrl->UseCard(cardID, cardUniqueNum, false);
    seat.AddHP(-diceNumber, true);
    // A refill's shuffle, which a card that it played in its hand would cause any time.
    seat.CardCtrl->DrawCards(1);
    return {this, [this, mjPlayerIdx] { Show(mjPlayerIdx); }};
  }

 private:
  Routine PlayTurn() {
    OnStartTurnBase();
    for (VadOruvPlayer* seat : Seats()) {
      RegisterMessageSync_Card(seat->jackPlayerIdx, static_cast<uint32_t>(seat->playerId) + 1);
      seat->OnStartTurn();
    }
    DrawCardPlayers({});
    ChooseAICards();
    StartRoutine(SelectJackCardAI());
    HandleNetMessageQueue(behaviourCount);
    StartRoutine(SendMyChoice(behaviourCount));
    while (!std::ranges::all_of(Seats(), [](const VadOruvPlayer* seat) { return seat->isCompleteCardJack; })) {
      co_await NextFrame();
    }
    isStateCardPlay = false;
    s_record->turnEnds[turnCount] = StateDigest();
  }

  Routine SendMyChoice(int32_t count) {
    co_await Seconds(static_cast<float>(AppRandom().GetRandomNumber(1, 31)) / 10);
    int32_t unique = 0;
    const uint32_t card = GetFirstDiceCard(myJackIndex, unique);
    GameMessageSender::SelectCard(localPlayerNumber, count, card, unique, SelectCardState::Normal);
  }

  void Play(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx, SelectCardState /*state*/) {
    VadOruvPlayer& seat = *Seat(mjPlayerIdx);
    seat.CardCtrl->UseCard(cardID, cardUniqueNum, false);
    seat.OnUseCard();
    seat.AddHP(-seat.CardCtrl->RollDice(*Tables().actionCardDataTable().FindCard(cardID)), true);
    seat.CardCtrl->DrawCards(1);
    Show(mjPlayerIdx);
  }

  void Show(int32_t mjPlayerIdx) {
    QueueSeatPresentation(mjPlayerIdx, {this, [this, mjPlayerIdx](const Action& done) {
                                          CallAfter(static_cast<float>(AppRandom().GetRandomNumber(1, 11)) / 10,
                                                    {this, [this, mjPlayerIdx, done] {
                                                       Seat(mjPlayerIdx)->OnCompleteJack();
                                                       done();
                                                     }});
                                        }});
  }
};

/// Opens the match as the mode's scene would: the engine, a seat for each member, the relay, the ready message.
class DrawingScene final : public GameScene {
 private:
  void OnSceneEnabled(const Entry& /*entry*/) override {
    ClientTables::Instance().data().LoadEventModeTable();
    m_mode = node()->AddChild("Mode")->Add<DrawingMode>();
    m_mode->StartRoutine([this]() -> Routine { co_await SetUp(); });
  }

  Routine SetUp() {
    DrawingMode& mode = *m_mode;
    co_await mode.InitGameBase();
    mode.InitlayerDatas(VadoruvDefine::MobjackConsts::PLAYERCOUNT_MAX);
    const RoomInfo& room = MainController::Instance().roomInfo;
    const std::vector<uint32_t> deck = Tables().actionCardSetTable().GetBasicDeck();
    int32_t next = 0;
    for (const PlayerInfoPtr& player : room.Players) {
      const bool isLocal = player->playerId == room.LocalPlayerIdx;
      const int32_t index = isLocal ? mode.myJackIndex : next++;
      auto* seat = mode.node()->AddChild("Seat")->Add<VadOruvPlayer>();
      seat->Initialize(isLocal ? 1 : (player->aiPlayer ? 2 : 0));
      seat->SetId(player->playerId, index, player->playGUID, player->characterId, player->DiceSkinID);
      std::vector<uint32_t> shuffled = deck;
      Shuffle(shuffled, mode);
      seat->InitCardControl(mode, shuffled);
      seat->SetHP(100);
      mode.SetPlayer(index, seat);
    }
    MatchingStarter::Instance().ConnectRelayEnterGameRoom();
    while (!mode.isConnectedRelay) co_await NextFrame();
    mode.SendGameReady();
  }

  Ref<DrawingMode> m_mode;
};

void RegisterDrawingScene() {
  AddTemplate(std::string(kLockstepScenePath), [](Node& root) { root.Add<DrawingScene>(); });
  RegisterScene({.sceneType = SceneType::DidezovUraz, .sceneObjPath = std::string(kLockstepScenePath)});
}

/// By the seed of the world, which also sets the two frame rates.
class JackLockstepTest : public test::WorldTest, public testing::WithParamInterface<uint32_t> {
 protected:
  // Long enough a wait for a computer seat that the two people share a room.
  JackLockstepTest()
      : WorldTest({.seed = GetParam(),
                   .server = {.switches = {.botWait = std::chrono::seconds(5)}},
                   .setUpClient = RegisterDrawingScene}) {}

  static void Enter(sim::Client& client) {
    client.Do([] {
      MatchingStarter::Instance().RequestPVEModeSolo(UserData().collectionData.SavedMobjackSkinId(), {}, false);
    });
  }
  static Record RecordOf(sim::Client& client) {
    return client.Do([] { return *s_record; });
  }
};

TEST_P(JackLockstepTest, TwoPeopleAndTwoComputerSeatsStayAlikeAndArePaidOnce) {
  // The load screen of the mode belongs to its scene, which this one stands in for.
  test::LoggedProblems loadScreen;
  sim::Client& ann = world.LogIn();
  sim::Client& ben = world.LogIn();
  ann.stepsPerFrame = 1 + static_cast<int>(GetParam() % 3);
  ben.stepsPerFrame = 2 + static_cast<int>(GetParam() % 5);
  Enter(ann);
  Enter(ben);
  ASSERT_TRUE(world.RunUntil([&] { return RecordOf(ann).finished && RecordOf(ben).finished; }, 600));

  const Record first = RecordOf(ann);
  const Record second = RecordOf(ben);
  ASSERT_EQ(first.turnEnds.size(), static_cast<size_t>(kLockstepTurns) + 1);
  EXPECT_EQ(first.turnEnds, second.turnEnds);
  // Each is paid, once.
  EXPECT_GT(first.rewardCount, 0);
  EXPECT_GT(second.rewardCount, 0);
  EXPECT_FALSE(first.finishedAgain || second.finishedAgain);
  for (const int32_t playerId : {0, 1}) {
    EXPECT_TRUE(ann.Do([=] { return !MainController::Instance().roomInfo.FindPlayer(playerId)->aiPlayer; }));
  }
  EXPECT_NE(first.turnEnds.begin()->second.find("player 3"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Seeds, JackLockstepTest, testing::Values(3u, 4u, 11u, 29u));

}  // namespace
}  // namespace orvane::modes
