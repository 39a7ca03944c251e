#include "client/account/ranking/wanted_rank_data_manager.h"
#include "client/account/user_data_manager.h"
#include "client/app/scene_manager.h"
#include "client/net/network_manager.h"
#include "client/widgets/ui_root.h"
#include "engine/ui/label.h"
#include "lobby/rewards/battle_result_dialog.h"
#include "lobby/support/lobby_fixture.h"
#include "lobby/wanted/wanted_dialog.h"
#include "server/server.h"

namespace orvane::lobby {
namespace {

using protocol::ModeErrorCode;

/// Plays the Wanted event from the lobby: its window, a stage won, and the best players read again.
class WantedTest : public test::LobbyTest {
 protected:
  // The event opens as the test begins, before the server's residents have played it.
  WantedTest() {
    server::EventSchedule& schedule = world.server().switches().eventMode;
    schedule.mode = protocol::GameMode::WANTED;
    schedule.start = world.server().calendar().Now().ticks;
  }

  static WantedDialog* dialog() { return UIRoot::DialogPanel()->FindBelow<WantedDialog>(); }
  static std::string TextOf(const std::string& name) { return ui::Driver::Find(name)->Get<ui::Label>()->text(); }
  static bool Marks(int32_t stage, const char* mark) {
    return ui::Driver::Shows("Stage" + std::to_string(stage) + "/" + mark);
  }

  void OpenWanted(sim::Client& client) {
    {
      // The event modes open at an account level that a player of some weeks has; the client's own check meets it here.
      const auto in = client.Enter();
      MyAccount().level = test::kSeasonedLevel;
    }
    Tap(client, "EventModeEntry");
    ASSERT_TRUE(world.RunUntil([] { return dialog() && ui::Driver::CanTap("WantedBattle"); }));
  }

  /// A stage played to its end, as the match reports it.
  void Play(bool win) {
    const auto started = Ask<protocol::SC_MODE_WANTED_START>([](auto& outcome) {
      GameServer().RequestWantedStart(
          {protocol::GameMode::WANTED, static_cast<uint8_t>(UserData().userEvent.WantedStage()), 10100001}, outcome);
    });
    ASSERT_EQ(started.reply.modeErrorCode, ModeErrorCode::Success);
    WantedBattleInfo battle;
    battle.skinId = 10500001;
    const auto finished = Ask<protocol::SC_MODE_WANTED_FINISH>([&](auto& outcome) {
      GameServer().RequestWantedFinish({.win = win,
                                        .stage = static_cast<uint8_t>(UserData().userEvent.WantedStage()),
                                        .score = 1,
                                        .battleInfo = battle.ToJson()},
                                       outcome);
    });
    ASSERT_EQ(finished.reply.modeErrorCode, ModeErrorCode::Success);
    if (!finished.reply.rewardItems.empty()) UserData().userEvent.IncreaseWantedStage();
  }
};

TEST_F(WantedTest, TheGaugeMovesOnWithAWonStageAndTheBestPlayersAreReadAgain) {
  sim::Client& ann = Regular();
  const auto in = ann.Enter();
  OpenWanted(ann);
  EXPECT_EQ(dialog()->stageCount(), 5);
  EXPECT_TRUE(Marks(1, "inBattle"));
  EXPECT_TRUE(ui::Driver::Shows("NoRecord"));
  EXPECT_FALSE(ui::Driver::Shows("WantedRank0"));
  Tap(ann, "Close");

  ASSERT_NO_FATAL_FAILURE(Play(true));
  EXPECT_EQ(UserData().userEvent.WantedStage(), 2);
  // After a match the lobby asks for the best players again.
  WantedRankDataManager::Instance().Clear();
  OpenWanted(ann);
  EXPECT_TRUE(Marks(1, "complete"));
  EXPECT_TRUE(Marks(2, "inBattle"));
  ASSERT_TRUE(ui::Driver::Shows("WantedRank0"));
  EXPECT_EQ(TextOf("WantedRank0/Rank"), "1st");
  Tap(ann, "WantedRank0");
  ASSERT_TRUE(world.RunUntil([] { return UIRoot::DialogPanel()->FindBelow<BattleResultDialog>() != nullptr; }));
  UIRoot::DialogPanel()->FindBelow<BattleResultDialog>()->Close();
  world.Step();
  Tap(ann, "Close");

  // A day on, the server's residents have played too and fill the list of the best players.
  world.server().calendar().Advance(TimeSpan::FromDays(1));
  WantedRankDataManager::Instance().Clear();
  OpenWanted(ann);
  ASSERT_TRUE(world.RunUntil([] { return ui::Driver::Shows("WantedRank9"); }));
}

TEST_F(WantedTest, ABestPlayerWhoseRecordDoesNotParseIsListedWithAnEmptyOne) {
  sim::Client& ann = Regular();
  const auto in = ann.Enter();
  protocol::SC_MODE_WANTED_BESTPLAYERS best{.modeErrorCode = ModeErrorCode::Success, .highestStage = 3};
  best.playerInfos = {{.playerCode = 7, .userName = "Moss", .score = 4},
                      {.playerCode = 8, .userName = "Wren", .score = 2}};
  best.battleInfos = {{"7", "{\"skinId\": 10500201, \"cardInfos\": 3"}, {"8", "[1, 2]"}};
  WantedRankDataManager::Instance().ApplyBestPlayerDatas(best);
  OpenWanted(ann);
  for (const char* row : {"WantedRank0", "WantedRank1"}) {
    SCOPED_TRACE(row);
    ASSERT_TRUE(ui::Driver::Shows(row));
    Tap(ann, row);
    ASSERT_TRUE(world.RunUntil([] { return UIRoot::DialogPanel()->FindBelow<BattleResultDialog>() != nullptr; }));
    UIRoot::DialogPanel()->FindBelow<BattleResultDialog>()->Close();
    world.Step();
  }
}

}  // namespace
}  // namespace orvane::lobby
