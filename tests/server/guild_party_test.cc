/*
 * Takes the members of one guild through the life of a shared party: creating it, joining,
 * changing heroes, starting, matching, and leaving or running out of time. Requests go through the
 * game connection of each player, and what the others hear is read from the events queued for
 * them. A party has a key of its own, and starting it gives a second key, with which each member
 * asks for the mode and then queues on the match server. The guild chat keeps a trace of every
 * party created here, as an invitation that opens and later closes. Helpers that read events also
 * empty the queue, so the order of the reads matters.
 */
#include <gmock/gmock.h>

#include "authoring/support/edited_tables.h"
#include "core/time.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;
using namespace std::chrono_literals;
using testing::ElementsAre;

constexpr uint32_t kPartyGuildEmblem = 40600001;

const tables::DataTable& FoundableGuildTables() {
  // Built at the first call and kept until the program ends, so the address that each fixture's
  // world holds stays valid. The edited rows let a new account of level 1 found a guild for 300.
  static const auto tables =
      EditedTables({{"ConstDataValue", "constEnum,constValue\nGUILD_CREATE_LEVEL,1\nGUILD_CREATE_COST,300"}});
  return *tables;
}

/// Members of one guild who go into Didezov Uraz together, and a player of another guild.
struct GuildParties : testing::Test {
  // The members declared at the bottom are ready before this body runs, so the world and its four
  // players can be used here.
  GuildParties() {
    const uint64_t guildCode =
        master.game->Ask(op::GuildCreate, {.guildName = "Night Owls", .notice = "Hi", .emblem = kPartyGuildEmblem})
            .guildCode;
    // Joining only files an application. The master's update to MEMBER completes it, so the two
    // requests have to come in this order for each player.
    for (TestPlayer* player : {&bea, &cat}) {
      player->game->Ask(op::GuildJoin, {guildCode});
      master.game->Ask(op::GuildUpdateMember, {.targetCode = CodeOf(*player), .grade = GuildGrade::MEMBER});
    }
    // With a guild of its own, the stranger is refused for being in the wrong guild and not for
    // being in none.
    stranger.game->Ask(op::GuildCreate, {.guildName = "Larks", .notice = "Hi", .emblem = kPartyGuildEmblem});
    // Drops the news of the founding and joining, so that the first event a test sees comes from
    // its own steps.
    for (TestPlayer* player : {&master, &bea, &cat, &stranger}) player->game->TakeEvents();
  }

  uint64_t CodeOf(TestPlayer& player) { return player.Info().playerCode; }
  // Counts heroes from 0. The bounds-checked access throws if the player has fewer heroes than
  // asked for.
  uint32_t SkinOf(TestPlayer& player, size_t hero = 0) { return player.Units().chrList.at(hero).skinId; }

  SC_MODE_CREATEPARTY_PVEMODE Create(TestPlayer& player) {
    return player.game->Ask(op::CreateGuildPartyInPVEMode,
                            {GameMode::MONSTER_JACK, ModeDifficulty::NORMAL, SkinOf(player)});
  }
  SC_MODE_ENTERPARTY_PVEMODE Join(TestPlayer& player, const std::string& key) {
    return player.game->Ask(op::EnterGuildPartyInPVEMode,
                            {GameMode::MONSTER_JACK, ModeDifficulty::NORMAL, key, SkinOf(player)});
  }
  /// The last change of the party that the player has heard of.
  MODE_GUILDPARTY_INFO LastUpdate(TestPlayer& player) {
    // News of a party is pushed in the form of the reply to leaving, also when somebody joins. The
    // whole queue is taken and the last such update wins: after Bea and Cat have joined, the
    // master's result lists three members. Events of other kinds are lost to later reads, and with
    // no update waiting the result is an empty party.
    MODE_GUILDPARTY_INFO last;
    for (const Packet& event : player.game->TakeEvents()) {
      if (auto update = op::LeaveGuildPartyInPVEMode.reply.Decode(event)) last = update->partyInfo;
    }
    return last;
  }
  std::vector<uint64_t> MemberCodes(const MODE_GUILDPARTY_INFO& party) {
    std::vector<uint64_t> codes;
    for (const GuildPartyMember& member : party.members) codes.push_back(member.playerCode);
    return codes;
  }
  /// The invitations that the chat shows, by their party's key and state.
  std::vector<std::string> Invitations(TestPlayer& player) {
    std::vector<std::string> lines;
    // Position 0 with no text asks for the time line from its beginning and says nothing, so the
    // result covers every party since the fixture was built. A line reads as the key, a space and
    // the state, as in "key Open".
    for (const CHAT_MESSAGE& line : player.game->Ask(op::ChatSync, {0, ""}).timeLine) {
      if (line.type == ChatType::InviteDidezovUraz) {
        lines.push_back(std::get<std::string>(line.paramList.at(0)) + " " +
                        std::get<std::string>(line.paramList.at(1)));
      }
    }
    return lines;
  }

  TestWorld world{{.tables = &FoundableGuildTables()}};
  TestPlayer& master = world.AddPlayer();
  TestPlayer& bea = world.AddPlayer();
  TestPlayer& cat = world.AddPlayer();
  TestPlayer& stranger = world.AddPlayer();
};

TEST_F(GuildParties, APartyOfThreeWaitsTogetherAndPlaysInOneRoom) {
  const std::string key = Create(master).roomKey;
  ASSERT_FALSE(key.empty());
  // The first event is the banner because the constructor left the queue empty. Taking the events
  // discards any others behind it.
  EXPECT_TRUE(op::RequestCreatePartyNotice.Decode(bea.game->TakeEvents().at(0)).has_value()) << "the banner";
  EXPECT_THAT(Invitations(bea), ElementsAre(key + " Open"));

  EXPECT_EQ(Join(bea, key).modeErrorCode, ModeErrorCode::Success);
  EXPECT_EQ(Join(cat, key).modeErrorCode, ModeErrorCode::Success);
  const MODE_GUILDPARTY_INFO heard = LastUpdate(master);
  // Members stand in the order in which they came, and the checks by index below rely on it: Bea
  // is number 1.
  EXPECT_THAT(MemberCodes(heard), ElementsAre(CodeOf(master), CodeOf(bea), CodeOf(cat)));
  EXPECT_EQ(heard.master, CodeOf(master));
  EXPECT_LE(world.utc().ticks - heard.creationTime, kTicksPerSecond);
  EXPECT_TRUE(LastUpdate(cat).isEntering) << "so that the one who comes opens the waiting room";

  // Bea's second hero, to tell the change from the one that she joined with.
  const uint32_t otherSkin = SkinOf(bea, 1);
  const auto changed = bea.game->Ask(op::ChangeHeroSkinInParty, {key, otherSkin});
  ASSERT_EQ(changed.modeErrorCode, ModeErrorCode::Success);
  const auto told = master.game->Await(op::ChangeHeroSkinInParty.reply);
  EXPECT_EQ(told.memberInfo.members.at(1).heroId, otherSkin);

  // Starting is the master's right, even though the party already has enough members.
  EXPECT_EQ(bea.game->Ask(op::StartGuildPartyInPVEMode, {key}).modeErrorCode, ModeErrorCode::NoPermission);
  const auto started = master.game->Ask(op::StartGuildPartyInPVEMode, {key});
  ASSERT_EQ(started.modeErrorCode, ModeErrorCode::Success);
  // The other two sent no start of their own that succeeded, so they learn the key of the game
  // from this push.
  EXPECT_EQ(bea.game->Await(op::StartGuildPartyInPVEMode.reply).gameRoomKey, started.gameRoomKey);
  EXPECT_EQ(cat.game->Await(op::StartGuildPartyInPVEMode.reply).gameRoomKey, started.gameRoomKey);
  // Starting adds a closing line to the chat and leaves the opening one where it was.
  EXPECT_THAT(Invitations(bea), ElementsAre(key + " Open", key + " Close"));

  // Strangers get the computer at once here, but the party waits for its own, and nobody else joins it.
  TestPlayer& passerby = world.AddPlayer();
  std::vector<std::string> guids;
  // The passerby queues first and the members follow at steps of five seconds: the master at 5,
  // Bea at 10 and Cat at 15. The master's queue therefore has to hold for ten seconds without
  // being filled by computers.
  for (TestPlayer* player : {&passerby, &master, &bea, &cat}) {
    const bool isMember = player != &passerby;
    // A member hands in the key of the started game and their own code, the passerby an empty key
    // and 0. Bea has to name the hero that she changed to.
    const auto entered = player->game->Ask(
        op::RequestPVEMode, {GameMode::MONSTER_JACK, ModeDifficulty::NORMAL, SkinOf(*player, player == &bea ? 1 : 0),
                             isMember ? started.gameRoomKey : "", isMember ? CodeOf(*player) : 0});
    ASSERT_EQ(entered.modeErrorCode, ModeErrorCode::Success);
    // The connection to the match server is opened at the address from the reply and must exist
    // before the matching request is sent.
    player->match.emplace(player->wiring, entered.matchServerAddr);
    player->match->Send(op::RequestMatching.request.Encode({.cancel = false, .playGuid = entered.playGuid}));
    // Collected in the order master, Bea, Cat, which is compared with the seats in the room below.
    if (isMember) guids.push_back(entered.playGuid);
    world.Pass(5s);
  }
  const std::string roomKey = master.match->Await(op::RequestMatching.reply).gameRoomKey;
  for (TestPlayer* player : {&bea, &cat})
    EXPECT_EQ(player->match->Await(op::RequestMatching.reply).gameRoomKey, roomKey);
  EXPECT_NE(passerby.match->Await(op::RequestMatching.reply).gameRoomKey, roomKey);

  const auto room = master.game->Ask(op::RequestEnterRoom, {roomKey});
  // Three members and one computer, which takes the seat after theirs. The assertion guards the
  // indexed reads that follow.
  ASSERT_EQ(room.memberGameData.size(), 4u);
  for (size_t index = 0; index < guids.size(); ++index) EXPECT_EQ(room.memberGameData[index].playGuid, guids[index]);
  EXPECT_EQ(room.memberGameData[1].chrSkinID, otherSkin);
  EXPECT_TRUE(room.memberGameData[3].isAIPlayer);
}

TEST_F(GuildParties, WhatTheServerRefusesChangesNothing) {
  TestPlayer& loner = world.AddPlayer();
  EXPECT_EQ(Create(loner).modeErrorCode, ModeErrorCode::FailedCreateParty) << "one in no guild";
  const std::string key = Create(master).roomKey;
  // A party of one is too small. The same request succeeds further down with two members.
  EXPECT_EQ(master.game->Ask(op::StartGuildPartyInPVEMode, {key}).modeErrorCode, ModeErrorCode::LackOfMinCount);
  EXPECT_EQ(Join(stranger, key).modeErrorCode, ModeErrorCode::NoPermission) << "one of another guild";
  // Written out because Join sends NORMAL. The party was created for NORMAL, so a request for BOSS
  // does not fit it, whoever sends it.
  EXPECT_EQ(
      bea.game->Ask(op::EnterGuildPartyInPVEMode, {GameMode::MONSTER_JACK, ModeDifficulty::BOSS, key, SkinOf(bea)})
          .modeErrorCode,
      ModeErrorCode::InvalidModeType);
  // Cat is in the guild but has not joined the party.
  EXPECT_EQ(cat.game->Ask(op::ChangeHeroSkinInParty, {key, SkinOf(cat)}).modeErrorCode, ModeErrorCode::NoMemberInParty);
  EXPECT_EQ(Join(bea, key).modeErrorCode, ModeErrorCode::Success);
  EXPECT_EQ(bea.game->Ask(op::ChangeHeroSkinInParty, {key, SkinOf(bea) + 999}).modeErrorCode,
            ModeErrorCode::FailedToGetMemberInfo);
  // After one accepted join among the refusals, the party is made up of the master and Bea.
  EXPECT_THAT(MemberCodes(LastUpdate(master)), ElementsAre(CodeOf(master), CodeOf(bea)));

  const std::string gameKey = master.game->Ask(op::StartGuildPartyInPVEMode, {key}).gameRoomKey;
  // Cat could have joined before the start, so the refusal is due to the start alone.
  EXPECT_EQ(Join(cat, key).modeErrorCode, ModeErrorCode::AlreadyStarted);
  const auto outsider = cat.game->Ask(
      op::RequestPVEMode, {GameMode::MONSTER_JACK, ModeDifficulty::NORMAL, SkinOf(cat), gameKey, CodeOf(cat)});
  EXPECT_EQ(outsider.modeErrorCode, ModeErrorCode::NoPartyInfo) << "a party's key is only for its members";

  // The started party does not stand in the way of a new one in the same guild.
  const std::string later = Create(cat).roomKey;
  world.server->calendar().Advance(TimeSpan::FromMinutes(2));
  EXPECT_EQ(Join(bea, later).modeErrorCode, ModeErrorCode::ExpiredRoomKey) << "after the two minutes of waiting";
  // The two parties close for different reasons, the first by being started and the second by
  // running out of time, but the chat shows both in the same way.
  EXPECT_THAT(Invitations(bea), ElementsAre(key + " Open", key + " Close", later + " Open", later + " Close"));
}

TEST_F(GuildParties, TheMasterWhoLeavesBreaksThePartyUpAndAMemberWhoLeavesIsGone) {
  const std::string key = Create(master).roomKey;
  Join(bea, key);
  Join(cat, key);
  // Reads away the news of the joins, so that the updates checked below come from the leaving.
  for (TestPlayer* player : {&master, &bea, &cat}) LastUpdate(*player);

  EXPECT_EQ(cat.game->Ask(op::LeaveGuildPartyInPVEMode, {key}).partyInfo.members.size(), 0u) << "nothing to show";
  EXPECT_THAT(MemberCodes(LastUpdate(master)), ElementsAre(CodeOf(master), CodeOf(bea)));

  master.game->Ask(op::LeaveGuildPartyInPVEMode, {key});
  // The members are told of the end in the same kind of update that carries joins and departures,
  // with disbandment set.
  EXPECT_TRUE(LastUpdate(bea).disbandment);
  // A party that was broken up answers like one whose time has run out.
  EXPECT_EQ(Join(cat, key).modeErrorCode, ModeErrorCode::ExpiredRoomKey);
  EXPECT_EQ(cat.game->Ask(op::LeaveGuildPartyInPVEMode, {key}).modeErrorCode, ModeErrorCode::Success)
      << "leaving again is already done";
}

}  // namespace
}  // namespace orvane::test
