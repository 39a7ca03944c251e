/*
 * Measures what a guild's member list and its chat cost to open and to scroll. The player first
 * joins a guild through the server; a made-up roster of fifty under that guild's code is then set
 * in the client's data, and the dialog opens on it. The chat lines never pass the server: they are
 * handed straight to the chat dialog's sync handler. FrameTally listens to the world's step and
 * serves both lists, adding the last frame's work to an opening and collecting the frames of a
 * scroll into a spread.
 */
#include "sim/bench/guild_scroll.h"

#include <functional>
#include <stdexcept>
#include <string>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/net/network_manager.h"
#include "core/thread_clock.h"
#include "core/tracked.h"
#include "engine/ui/recycling_list.h"
#include "lobby/guild/guild_chat_dialog.h"
#include "lobby/guild/guild_main_dialog.h"
#include "protocol/records/guild.h"
#include "protocol/records/rewards.h"
#include "server/calendar.h"
#include "server/server.h"
#include "sim/bench/taught_lobby.h"
#include "sim/match/match_series.h"
#include "sim/screens/served_screens.h"

namespace orvane::sim {
namespace {

constexpr int kMembers = 50;
// Must be a multiple of `kLinesPerReply`, because each part is made full: 500 lines go in as two
// parts of 250.
constexpr int kChatLines = 500;
/// A chat reply counts its lines in a byte, so the long chat arrives in parts.
constexpr int kLinesPerReply = 250;
// Bounds the wheel loop, so a list that never reaches its end raises an error instead of turning
// forever.
constexpr int kMostGuildNotches = 2000;
// Made-up players are numbered from here in the roster and in the chat alike, so that "Member 7"
// has the code 5007 in both.
constexpr uint64_t kFirstMember = 5000;

/// Applies to a guild of computer members, whose master takes the application at the guild's next look.
uint64_t JoinAResidentsGuild(World& world) {
  const auto found = AwaitAnswer<protocol::SC_GUILD_LIST>(
      world, [](const auto& onAnswer) { GameServer().RequestGuildSearch({"lantern"}, onAnswer); });
  if (found.reply.guildList.empty()) throw std::runtime_error("No guild of residents was found");
  const uint64_t guildCode = found.reply.guildList.front().guildCode;
  AwaitAnswer<protocol::SC_GUILD_JOIN>(
      world, [&](const auto& onAnswer) { GameServer().RequestGuildJoin({guildCode}, onAnswer); });
  // The join only files the application. The calendar has to move on before the sync, whose answer
  // tells whether the player was taken in.
  world.server().calendar().Advance(TimeSpan::FromMinutes(2));
  const auto sync = AwaitAnswer<protocol::SC_GUILD_SYNC>(
      world, [](const auto& onAnswer) { GameServer().RequestGuildSync({}, onAnswer); });
  if (!sync.ok()) throw std::runtime_error("The guild of residents did not take the application");
  MyAccount().guildCode = guildCode;
  return guildCode;
}

protocol::SC_GUILD_INFO_ALL GuildOfFifty(uint64_t guildCode) {
  const int64_t now = ServerNow();
  protocol::SC_GUILD_INFO_ALL guild;
  guild.guildCode = guildCode;
  guild.guildName = "Lantern Wardens";
  guild.emblem = 40600001;
  guild.masterCode = kFirstMember;
  guild.maxMemberCount = kMembers;
  guild.guildmember.push_back({.nickname = MyAccount().nickName,
                               .playerCode = MyAccount().playerCode,
                               .leaderId = 40300001,
                               .grade = protocol::GuildGrade::MEMBER});
  // Starts at 1 because the player is the first of the fifty. Member 7, for example, gets the
  // leader 40300003, a score of 70, the status of value 1 and an attendance seven hours ago.
  for (int index = 1; index < kMembers; ++index) {
    guild.guildmember.push_back({.nickname = "Member " + std::to_string(index),
                                 .playerCode = kFirstMember + static_cast<uint64_t>(index),
                                 .leaderId = 40300001 + static_cast<uint32_t>(index % 5),
                                 .score = index * 10,
                                 .connStat = static_cast<protocol::PlayerStatus>(index % 3),
                                 .grade = index == 1 ? protocol::GuildGrade::MASTER : protocol::GuildGrade::MEMBER,
                                 .attendanceTime = now - static_cast<int64_t>(index) * kTicksPerHour});
  }
  guild.memberCount = kMembers;
  guild.totalListCount = kMembers;
  return guild;
}

/// Lines over several days, so that the chat has its day separators too.
protocol::SC_CHAT_SYNC ChatPart(int first) {
  const int64_t now = ServerNow();
  protocol::SC_CHAT_SYNC chat;
  for (int line = first; line < first + kLinesPerReply; ++line) {
    const int64_t age = static_cast<int64_t>(kChatLines - line) * 7 * kTicksPerMinute;
    const uint64_t speaker = kFirstMember + static_cast<uint64_t>(line % kMembers);
    chat.timeLine.push_back({now - age,
                             "Member " + std::to_string(line % kMembers),
                             speaker,
                             "Line " + std::to_string(line) + ": who is up for the ruins tonight?",
                             protocol::ChatType::Normal,
                             {}});
  }
  chat.count = static_cast<uint8_t>(chat.timeLine.size());
  return chat;
}

/// The game's own work per frame.
class FrameTally : public Tracked {
 public:
  FrameTally(World& world, const TaughtLobby& lobby) {
    world.onStep.Add(this, [this, &world, &lobby] {
      // Kept for frames outside a scroll too, since OpenMs reads it after its single frame.
      m_lastWork = lobby.frameWork();
      if (m_isCounting) m_tally.CountFrame(world.options().stepSeconds, m_lastWork);
    });
  }

  /// From before `open` to the end of the first frame that shows what it opened.
  double OpenMs(World& world, const std::function<void()>& open) {
    m_isCounting = false;
    // One frame runs first, so that work left from before is not charged to the opening.
    world.Run(world.options().stepSeconds);
    const ThreadClock::time_point start = ThreadClock::now();
    open();
    // What `open` does happens between frames, where the step listener does not see it, so it is
    // timed here and the next frame's work is added: 12 ms and 20 ms make 32 ms.
    const auto opening = ThreadClock::now() - start;
    world.Run(world.options().stepSeconds);
    return std::chrono::duration<double, std::milli>(opening + m_lastWork).count();
  }

  FrameSpread ScrollMs(Client& client, const std::string& list, float notch) {
    // The list must be on the screen by now, as its node is used at once.
    const Ref<ui::RecyclingList> view = ui::Driver::Find(list)->Get<ui::RecyclingList>();
    // Emptied for each list, so that the chat's spread holds none of the members' frames.
    m_tally = {};
    m_isCounting = true;
    // A negative notch raises the offset towards its maximum, and a positive one lowers it towards
    // 0.
    const auto isAtEnd = [&] { return notch < 0 ? view->offset() >= view->maxOffset() : view->offset() <= 0; };
    for (int turn = 0; turn < kMostGuildNotches && view && !isAtEnd(); ++turn) client.hand().Wheel(list, notch);
    m_isCounting = false;
    if (!view || !isAtEnd()) throw std::runtime_error("The " + list + " never scrolled to its end");
    return m_tally.FrameSpreadMs();
  }

 private:
  MatchTally m_tally;
  std::chrono::duration<double> m_lastWork{};
  bool m_isCounting = false;
};

}  // namespace

GuildScrollFigures MeasureGuildScroll(uint32_t seed) {
  TaughtLobby lobby(seed, "RankTab");
  World& world = lobby.world();
  Client& client = lobby.client();
  // A member of a guild of residents, whose list the account then holds as a guild of fifty.
  const uint64_t guildCode = JoinAResidentsGuild(world);
  UserData().userGuild.SetMyGuildInfoData(GuildOfFifty(guildCode));

  FrameTally tally(world, lobby);
  GuildScrollFigures figures{.members = {.rows = kMembers}, .chat = {.rows = kChatLines}};
  figures.members.openMs =
      tally.OpenMs(world, [] { lobby::GuildMainDialog::DoModal(lobby::GuildMainDialog::GuildMainAnim::START); });
  // A second passes before the scroll, with counting off, so its frames stay out of both figures.
  world.Run(1);
  figures.members.work = tally.ScrollMs(client, "GuildMembers", -1);

  // The lines are made and handed over inside the timed call, so the chat's opening figure
  // includes both.
  figures.chat.openMs = tally.OpenMs(world, [] {
    lobby::GuildChatDialog* chat = lobby::GuildChatDialog::DoModal();
    for (int first = 0; first < kChatLines; first += kLinesPerReply) {
      chat->OnChatSync({.result = SocketResultType::Success, .reply = ChatPart(first)});
    }
  });
  world.Run(1);
  // Turned the other way from the members, back to the chat's first line.
  figures.chat.work = tally.ScrollMs(client, "ChatLines", 1);
  return figures;
}

}  // namespace orvane::sim
