/*
 * Runs a server inside the test process and checks how a session begins, from the first HTTP
 * answer through login to the stored account. Requests go in either by AnswerHttp, which returns
 * the reply directly, or as packets over a TestLink, where Ask returns the reply and Refusal the
 * error code. A link has to pass CheckVersion before a login; the loginGuid from that login later
 * lets a player reconnect, either attaching or loading. Each test builds its own TestWorld, so
 * nothing carries over between tests.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/files.h"
#include "core/log.h"
#include "core/version.h"
#include "protocol/operations/numbering.h"
#include "server/accounts/database.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;
using testing::HasSubstr;
using testing::ThrowsMessage;

// The default body is a request the server accepts. Since parse throws on text that is not JSON,
// even an answer to garbage has to be JSON.
nlohmann::json ServiceInfo(TestWorld& world, const std::string& body = R"({"version":"1"})") {
  return nlohmann::json::parse(world.server->AnswerHttp("POST", "/api/get_service_info", body).body);
}

TEST(StartUp, TheServiceLeadsToTheGameServerAndToAssetsOfThisVersion) {
  TestWorld world({.webAddress = "http://here"});
  const auto data = ServiceInfo(world)["data"];
  EXPECT_EQ(data["server_addr"], world.server->gameAddress());
  EXPECT_EQ(data["asset_url"], "http://here/assets/");
  EXPECT_EQ(data["login_guid"], "");

  const auto index = world.server->AnswerHttp("GET", "/assets/Windows/BundleInfo.json", "");
  EXPECT_EQ(nlohmann::json::parse(index.body)["appversion"], std::string(kAppVersion));
  EXPECT_EQ(world.server->AnswerHttp("GET", "/assets/Windows/tabledata.asset", "").status, 200);
}

TEST(StartUp, AnAssetPathStaysInItsFolder) {
  TemporaryFolder folder;
  WriteFile(folder / "assets/Windows/open", "open");
  WriteFile(folder / "secret", "secret");
  TestWorld world({.assetFolder = folder / "assets"});

  EXPECT_EQ(world.server->AnswerHttp("GET", "/assets/Windows/open", "").body, "open");
  // Both secrets exist, so a 404 for them cannot come from a missing file. The absolute path
  // matters because joining it to a folder with the path operator would drop the folder. The last
  // entry needs its length of 14 to keep the zero byte and the x; without it the string would end
  // after 12 characters and name the file that was just served.
  for (const std::string& path : {std::string("../secret"), std::string("Windows/../../secret"), std::string("Windows"),
                                  (folder / "secret").string(), std::string(), std::string("Windows/open\0x", 14)}) {
    EXPECT_EQ(world.server->AnswerHttp("GET", "/assets/" + path, "").status, 404) << path;
  }
}

TEST(StartUp, GarbageOtherVersionsAndMaintenanceAreTurnedAway) {
  TestWorld world;
  TestLink link(world.wiring(), world.server->gameAddress());
  // The bodies fail at different depths: nothing to parse, broken JSON, JSON that is not an
  // object, and a version that is a number instead of a string.
  for (const char* body : {"", "{", "[1]", R"({"version":1})"}) EXPECT_EQ(ServiceInfo(world, body)["code"], 3) << body;

  EXPECT_EQ(link.Refusal(op::CheckVersion.request.Encode({"0.9"})), ErrorCode::CHK_VERSION_MISMATCH_NETWORKVERSION);
  world.server->switches().appVersion = "2";
  EXPECT_EQ(ServiceInfo(world)["code"], 20);

  // The version switch still says 2 while the request says 1, so code 21 also shows that
  // maintenance is reported ahead of a version mismatch.
  world.server->switches().maintenance = true;
  EXPECT_EQ(ServiceInfo(world)["code"], 21);
  EXPECT_TRUE(DateTime::Parse(ServiceInfo(world)["data"]["end"].get<std::string>()));
  EXPECT_EQ(ServiceInfo(world)["data"]["message"], "The server is being maintained.");
  EXPECT_EQ(ServiceInfo(world, R"({"version":"1","language":"textDE"})")["data"]["message"],
            "Der Server wird gewartet.")
      << "in the language that the client asks in";
  EXPECT_EQ(link.Refusal(op::CheckVersion.request.Encode()), ErrorCode::CHK_VERSION_MAINTAINANCE);
}

TEST(LogIn, ANewAccountGetsThroughTheChainReadyToPlayItsStartingHeroes) {
  TestWorld world;
  TestLink& game = *world.AddPlayer().game;
  EXPECT_EQ(game.Ask(op::RequestNFTInfo).errorCode, NFTErrorCode::Success);
  const auto info = game.Ask(op::GetPlayerInfo);
  EXPECT_EQ(info.storyLevel, 1);
  EXPECT_FALSE(info.nickname.empty());
  EXPECT_NEAR((world.utc() - DateTime{info.serverTime}).TotalSeconds(), 0, 1);

  // The default hero and fort, and the starting set of the content: three heroes for a first craft in the camp, and
  // the five dice cards that cost nothing, which fill a deck's empty places.
  const auto units = game.Ask(op::GetUnitList);
  std::vector<uint32_t> heroes;
  for (const auto& hero : units.chrList) heroes.push_back(hero.itemId);
  EXPECT_THAT(heroes, testing::UnorderedElementsAre(10100001u, 10100002u, 10100003u));
  std::vector<uint32_t> forts;
  for (const auto& fort : units.blockList) forts.push_back(fort.itemId);
  EXPECT_THAT(forts, testing::ElementsAre(10400001u));
  std::vector<uint32_t> cards;
  for (const auto& card : units.cardList) cards.push_back(card.itemId);
  // A superset is enough for the cards, whereas heroes and forts must match exactly.
  EXPECT_THAT(cards, testing::IsSupersetOf({30300007u, 30300008u, 30300009u, 30300010u, 30300011u}));
  EXPECT_EQ(units.craftList.size(), units.blockList.size());
  EXPECT_THAT(units.emoticonList, testing::Contains(units.chrList.at(0).selEmoticonId));
  // Each deck goes back unchanged, so the server has to take as an update what it handed out
  // itself.
  for (const CARD_PRESET_INFO& deck : units.cardPresetList) {
    EXPECT_THAT(deck.cardset, testing::Each(testing::Ne(0u)));
    game.Ask(op::UpdateCardPreset, {deck.chrId, deck.cardset});
  }

  game.Ask(op::GetBaseShopInfoAll);
  game.Ask(op::GetMailList);
  EXPECT_GT(game.Ask(op::GetQuestList).dailyResetTime, info.serverTime);
  EXPECT_EQ(DateTime{game.Ask(op::GetEventInfo).seasonUpdate}, DateTime::FromCivil({2031, 1, 1}));
  game.Ask(op::RequestEventModeInfo);
  game.Ask(op::GetFriendListAll);
  game.Ask(op::GetFriendList);
  game.Ask(op::GetEventSync);
}

TEST(LogIn, NothingIsServedWithoutAKnownIdentifier) {
  TestWorld world;
  TestLink link(world.wiring(), world.server->gameAddress());
  EXPECT_EQ(link.Refusal(op::JoinGuest.request.Encode()), ErrorCode::DEBUG_MESSAGE);
  // With the version check passed, the refusals that follow concern the identifier and not the
  // skipped first step.
  link.Ask(op::CheckVersion);
  EXPECT_EQ(link.Refusal(op::LoginAdmin.request.Encode({"1"})), ErrorCode::LOGIN_ADMIN_INVALID_ACCOUNT);
  // The quote in this identifier would change a query built by joining strings; it has to count as
  // just another unknown account.
  EXPECT_EQ(link.Refusal(op::RegisterPlayer.request.Encode({RegisterType::Attach, "' OR 1=1 --"})),
            ErrorCode::LOGIN_USER_INVALID_ACCOUNT);
  EXPECT_EQ(link.Refusal(op::GetPlayerInfo.request.Encode()), ErrorCode::DEBUG_MESSAGE);
}

TEST(LogIn, WhatIsNotOfferedOrMalformedIsRefusedAndTheConnectionGoesOn) {
  TestWorld world;
  TestPlayer& player = world.AddPlayer();
  const Packet unoffered = op::ImportFriendList.request.Encode();
  // Sent and awaited by hand because Refusal yields only the code, and the request and message of
  // the error are checked too.
  player.game->Send(unoffered);
  const Error error = player.game->Await(op::ErrorReply);
  EXPECT_EQ(error.request, OpCodeOf(unoffered));
  EXPECT_THAT(error.message, HasSubstr("does not offer"));
  EXPECT_EQ(player.game->Refusal({static_cast<uint8_t>(Type::PK_BOX_OPEN_REWARD), {}}), ErrorCode::DEBUG_MESSAGE);
  // Gets an answer only if the connection survived both refusals.
  player.Info();
}

TEST(LogIn, ADeletedAccountIsGoneAndItsIdentifierLeadsToANewOne) {
  TestWorld world;
  TestPlayer& player = world.AddPlayer();
  const uint64_t code = player.Info().playerCode;
  EXPECT_EQ(player.game->Ask(op::UserLogin, {player.loginGuid}).loginGuid, player.loginGuid);

  player.game->Ask(op::DeleteAccount);
  EXPECT_EQ(player.game->Refusal(op::GetPlayerInfo.request.Encode()), ErrorCode::DEBUG_MESSAGE);
  // The answer's identifier replaces the old one, so the reconnect below uses whatever the server
  // now issues.
  player.loginGuid = player.game->Ask(op::UserLogin, {player.loginGuid}).loginGuid;
  player.Reconnect(world.server->gameAddress(), RegisterType::Load);
  EXPECT_NE(player.Info().playerCode, code);
}

TEST(LogIn, ARepeatedRequestIsAnsweredAgainButActsOnceUntilTheNextLoad) {
  TestWorld world;
  TestPlayer& player = world.AddPlayer();
  player.game->Ask(op::ClearTutorial);
  Packet open = op::OpenRewardBox.request.Encode({1});
  // The id travels in the packet, so sending the same packet again repeats the id and marks it as
  // a repetition.
  CacheId::Set(open, 7);
  player.game->Send(open);
  const Packet first = player.game->Await(Type::PK_BOX_OPEN_REWARD);
  // Read after the box was opened, so a second opening would show as a different amount.
  const int64_t gold = player.Info().coin;

  EXPECT_EQ(player.Reconnect(world.server->gameAddress(), RegisterType::Attach), RegisterType::Attach);
  player.game->Send(open);
  EXPECT_EQ(player.game->Await(Type::PK_BOX_OPEN_REWARD), first);
  EXPECT_EQ(player.Info().coin, gold);

  EXPECT_EQ(player.Reconnect(world.server->gameAddress(), RegisterType::Load), RegisterType::Load);
  // After a load the same packet counts as a new request and finds the slot empty, which also
  // shows that the earlier repetition was answered from memory.
  EXPECT_EQ(player.game->Refusal(open), ErrorCode::OPEN_BOX_EMPTY_SLOT);
}

// The server logs the battle ids, which let a third person watch; nothing that lets anyone log in or take a seat.
TEST(LogIn, NoIdentifierThatGrantsARightIsLogged) {
  std::vector<std::string> lines;
  // Declared before the world, so it hears the server start and is still there while the world is
  // torn down.
  const LogObserver observer([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  TestWorld world({.switches = {.botWait = std::chrono::minutes(1)}});
  TestPlayer& ann = world.AddPlayer();
  TestPlayer& bob = world.AddPlayer();
  world.Seat(ann, bob);
  ann.Say(1, "a");

  bob.game->Refusal(op::ArenaMatchResult.request.Encode({.playGuid = ann.playGuid, .result = MatchResult::Win}));
  TestLink stranger(world.wiring(), world.server->gameAddress());
  stranger.Ask(op::CheckVersion);
  // The wrong identifier contains the real one, so a log line quoting the rejected value would be
  // caught below.
  stranger.Refusal(op::RegisterPlayer.request.Encode({RegisterType::Attach, ann.loginGuid + "x"}));
  stranger.Ask(op::UserLogin, {bob.loginGuid});
  const auto garbage = world.network.Connect(ann.relayAddress);
  world.Pass(std::chrono::milliseconds(100));
  garbage->Write(Bytes{0, 0, 0, 2, 9, 9});
  bob.relay.reset();
  world.Pass(std::chrono::seconds(31));
  ann.Report(MatchResult::Win);
  ann.Reconnect(world.server->gameAddress(), RegisterType::Attach);

  // Without this, the loop below would also pass if nothing had been logged.
  EXPECT_THAT(lines, testing::Contains(HasSubstr("Battle ")));
  for (const std::string& id : {ann.loginGuid, bob.loginGuid, ann.playGuid, bob.playGuid}) {
    EXPECT_THAT(lines, testing::Each(testing::Not(HasSubstr(id)))) << id;
  }
}

TEST(Store, AnAccountOutlivesTheServerButItsLoginIdentifierIsNotKept) {
  TemporaryFolder folder;
  TestWorld world({.store = folder / "db"});
  TestPlayer& player = world.AddPlayer();
  player.Play(MatchResult::Win);
  const auto before = player.Info();

  world.Restart();
  // Attach is asked for but Load is the answer, because the restarted server has no running
  // session to attach to.
  EXPECT_EQ(player.Reconnect(world.server->gameAddress(), RegisterType::Attach), RegisterType::Load);
  EXPECT_EQ(player.Info().coin, before.coin);
  EXPECT_EQ(player.Info().arenaScore, before.arenaScore);
  EXPECT_EQ(player.Units().boxList.size(), 1u);
  // Searches the raw bytes of the file, so the identifier would be found in whatever table or
  // column it stood.
  EXPECT_THAT(*ReadFile(folder / "db"), testing::Not(HasSubstr(player.loginGuid)));
}

TEST(Store, AFileThatCannotBeUsedIsNamedAndLeftAlone) {
  using Spoil = std::function<void(const std::filesystem::path&)>;
  // The temporary Database closes at the end of the statement, before the test reads the file.
  // Copying the pointer into the closure is enough, as the statements are literals.
  const auto run = [](const char* sql) -> Spoil { return [=](auto& file) { server::Database(file).Run(sql); }; };
  // Each way of spoiling is paired with a word the error must contain. The first four leave a
  // readable database with a wrong mark or a bad state: '{' is broken JSON, while "much" is valid
  // JSON of the wrong type. Cutting at 6000 bytes keeps the file header, so the file still passes
  // for a database, but the run of x has no header at all.
  const std::pair<Spoil, const char*> cases[] = {
      {run("PRAGMA user_version = 2"), "newer"},
      {run("PRAGMA application_id = 1"), "not this game's"},
      {run("UPDATE accounts SET state = '{'"), "damaged"},
      {run(R"(UPDATE accounts SET state = '{"gold": "much"}')"), "damaged"},
      {[](auto& file) { WriteFile(file, ReadFile(file)->substr(0, 6000)); }, "malformed"},
      {[](auto& file) { WriteFile(file, std::string(5000, 'x')); }, "not a database"},
  };
  for (const auto& [spoil, reason] : cases) {
    TemporaryFolder folder;
    const server::Options options{.store = folder / "db"};
    // The player provides the row that the UPDATE statements change. The world is a temporary,
    // gone by the end of this line, so the file is no longer in use when it is spoiled.
    TestWorld{options}.AddPlayer();
    spoil(options.store);
    // Taken after the spoiling, so the comparison below covers only what the failed start does to
    // the file.
    const auto bytes = ReadFile(options.store);

    EXPECT_THAT([&] { TestWorld{options}; }, ThrowsMessage<std::runtime_error>(HasSubstr(reason)));
    // Comparing inside EXPECT_TRUE keeps a failure from printing the whole binary file.
    EXPECT_TRUE(ReadFile(options.store) == bytes) << reason;
  }
}

}  // namespace
}  // namespace orvane::test
