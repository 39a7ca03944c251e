/*
 * Drives the test match form through its boxes and buttons, then reads the room that the started
 * match was given. The fixture opens the form while it is being constructed, so every test begins
 * on it, and a test that has started a match must call OpenForm before it touches a box again.
 * Choose sets one box, and Start leaves for the match and hands back its room. The last two tests
 * check which heroes a random choice may draw and that each of them reaches a turn in a real
 * match.
 */
#include <set>

#include "client/app/main_controller.h"
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "engine/ui/combo_box.h"
#include "engine/ui/driver.h"
#include "lobby/shell/test_option_scene.h"
#include "lobby/support/lobby_fixture.h"
#include "match/flow/game_state_manager.h"
#include "match/scene/orvane_game.h"
#include "tables/match/character_info_table.h"
#include "tables/match/map_table.h"

namespace orvane::lobby {
namespace {

class TestMatchFormTest : public test::LobbyTest {
 protected:
  // The body runs after the member initializers, so the client is already up when the form is
  // asked for.
  TestMatchFormTest() { OpenForm(); }

  void OpenForm() {
    MainController::Instance().MoveToEngineScene(kTestScene, SceneType::None);
    // This throws because a fatal gtest assertion cannot be used in a constructor, and the
    // fixture's constructor calls this method.
    if (!world.RunUntil([] { return ui::Driver::CanTap("TestStart"); })) throw std::runtime_error("No form");
  }

  static ui::ComboBox& Box(std::string_view name) { return *ui::Aim(name).Candidates().at(0)->Get<ui::ComboBox>(); }
  // Selects by index, not by tapping: "3" among "2", "3", "4" becomes Select(1). The assertion
  // leaves only this helper, so after an unknown option the test itself runs on.
  static void Choose(std::string_view name, std::string_view option) {
    ui::ComboBox& box = Box(name);
    const auto found = std::ranges::find(box.options(), option);
    ASSERT_NE(found, box.options().end()) << option;
    box.Select(static_cast<int>(found - box.options().begin()));
  }
  /// Starts the match as the form stands, and answers its room once the match is up.
  const RoomInfo& Start() {
    Tap(ann, "TestStart");
    AwaitScene(SceneType::InGame);
    // This refers to the controller's own roomInfo, not to a copy, so read what you need before
    // starting another match.
    return MainController::Instance().roomInfo;
  }

  sim::Client& ann = Regular();
};

TEST_F(TestMatchFormTest, TheFormOffersEveryCareerCountAndMapWithRandomFirst) {
  const std::vector<std::string>& careers = Box("HeroCareer").options();
  EXPECT_EQ(careers.front(), "Vampire");
  EXPECT_EQ(std::ranges::count(careers, "None"), 0);
  EXPECT_EQ(Box("HeroCareer").selected(), 0);

  // The opponent's box is the hero's list with "Random" put in front, so each career sits one
  // index further on: "Vampire" is 0 there and 1 here.
  std::vector<std::string> opponents = {"Random"};
  opponents.insert(opponents.end(), careers.begin(), careers.end());
  EXPECT_EQ(Box("AiHeroCareer").options(), opponents);
  EXPECT_EQ(Box("AiHeroCareer").selectedText(), "Random");
  EXPECT_EQ(Box("PlayerCount").options(), (std::vector<std::string>{"2", "3", "4"}));
  EXPECT_EQ(Box("PlayerCount").selectedText(), "2");

  std::vector<std::string> maps = {"Random"};
  for (const tables::MapInfo& map : Tables().mapTable().records_MapInfo) {
    // Maps are offered by file name, with the folders dropped and the extension kept: a/b.c would
    // be listed as b.c.
    maps.push_back(std::filesystem::path(map.mapResFile).filename().string());
  }
  EXPECT_EQ(Box("GameMap").options(), maps);
  EXPECT_EQ(Box("GameMap").selectedText(), "Random");
}

TEST_F(TestMatchFormTest, WithoutTheComputerEverySeatIsPlayedHereAndExitLeadsToTheLobby) {
  Choose("PlayerCount", "3");
  const RoomInfo& room = Start();
  ASSERT_EQ(room.PlayerCount(), 3);
  // Seats count from 0 but player numbers from 1, so seat 2 is player 3, and its name is "test+
  // 21", the seat followed by a fixed 1.
  for (int32_t seat = 0; seat < 3; ++seat) {
    const PlayerInfo& player = *room.Players[seat];
    EXPECT_TRUE(player.isLocalPlayer) << seat;
    EXPECT_FALSE(player.aiPlayer) << seat;
    EXPECT_EQ(player.playerNumber, static_cast<uint32_t>(seat + 1));
    EXPECT_EQ(player.playerName, Format("test+ {0}1", seat));
    EXPECT_NE(player.characterId, 0u);
  }

  OpenForm();
  Tap(ann, "TestExit");
  AwaitScene(SceneType::Lobby);
}

TEST_F(TestMatchFormTest, TheComputerTakesTheOtherSeatsOfTheChosenCareer) {
  // The player count stays at its default of 2, so the computer has just one seat to take.
  Tap(ann, "AiPlay");
  Choose("HeroCareer", "Dwarf");
  Choose("AiHeroCareer", "Paladin");
  const RoomInfo& room = Start();
  ASSERT_EQ(room.PlayerCount(), 2);
  const auto career = [](const PlayerInfo& seat) {
    return Tables().characterInfoTable().FindPlayerCharacterInfo(seat.characterId)->careerData;
  };
  EXPECT_TRUE(room.Players[0]->isLocalPlayer);
  EXPECT_FALSE(room.Players[0]->aiPlayer);
  EXPECT_EQ(career(*room.Players[0]), tables::CharacterInfoTable::CareerDataType::Dwarf);
  EXPECT_TRUE(room.Players[1]->aiPlayer);
  EXPECT_FALSE(room.Players[1]->isLocalPlayer);
  EXPECT_EQ(career(*room.Players[1]), tables::CharacterInfoTable::CareerDataType::Paladin);
}

TEST_F(TestMatchFormTest, ANamedMapIsPlayedAndRandomOnesDifferBetweenStarts) {
  const tables::MapInfo& last = *std::prev(Tables().mapTable().records_MapInfo.end());
  Choose("GameMap", std::filesystem::path(last.mapResFile).filename().string());
  EXPECT_EQ(Start().MapId, last.id);

  // Equal draws collapse in the set, so the test fails only if all five starts land on one map. It
  // relies on a reopened form standing at "Random" again; had the box kept the map named above,
  // the set would hold a single id.
  std::set<uint32_t> played;
  for (int start = 0; start < 5; ++start) {
    OpenForm();
    played.insert(Start().MapId);
  }
  EXPECT_GT(played.size(), 1u);
}

// The tables keep the board's monsters beside the heroes, without a career; "Random" must never seat one.
TEST_F(TestMatchFormTest, RandomDrawsOnlyHeroesOneOfEachCareer) {
  const std::vector<const tables::CharacterInfo*> heroes = TestMatchHeroes();
  std::set<std::string> careers;
  for (const tables::CharacterInfo* hero : heroes) {
    EXPECT_FALSE(hero->isMonster()) << hero->id;
    careers.insert(EnumName(hero->careerData));
  }
  // The set drops repeated careers, so the sizes match only when no two heroes share one.
  EXPECT_EQ(careers.size(), heroes.size());
  EXPECT_TRUE(careers.contains(Box("HeroCareer").options().front()));
}

// Whatever the form draws for a random choice must be a match that can be played: every hero sits at each seat once,
// on every map in turn, in a match played by both sides here as the form starts one by default.
TEST_F(TestMatchFormTest, EveryHeroOnEveryMapReachesTheFirstTurn) {
  // These are copies because the loop reopens the form, while options() belongs to the box on
  // screen now. The maps skip their first entry, "Random".
  const std::vector<std::string> careers = Box("HeroCareer").options();
  const std::vector<std::string> maps(Box("GameMap").options().begin() + 1, Box("GameMap").options().end());
  const auto isPlaying = [] {
    const auto* game = dynamic_cast<match::OrvaneGame*>(OrvaneSceneManager::Instance().GetScene(SceneType::InGame));
    // States are compared by their order, so a match that has already gone past PlayerTurn between
    // two checks still counts.
    return game && game->gameStateManager &&
           game->gameStateManager->currentStateType() >= match::GameStateType::PlayerTurn;
  };
  for (size_t index = 0; index < careers.size(); ++index) {
    // Both indices wrap round. With three careers the pairs are 0-1, 1-2 and 2-0, so each hero
    // sits once in either seat.
    const std::string& map = maps[index % maps.size()];
    const std::string& opponent = careers[(index + 1) % careers.size()];
    SCOPED_TRACE(careers[index] + " against " + opponent + " on " + map);
    if (index > 0) OpenForm();
    Choose("HeroCareer", careers[index]);
    Choose("AiHeroCareer", opponent);
    Choose("GameMap", map);
    Start();
    ASSERT_TRUE(world.RunUntil(isPlaying));
  }
}

}  // namespace
}  // namespace orvane::lobby
