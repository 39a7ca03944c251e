/*
 * Fills the client's account and guild data with samples and opens the guild tab, windows and
 * dialogs on top of them, one named screen for each state. The screens in GuildScreens write to
 * the shared UserData() and MyAccount() by way of JoinSampleGuild or Recommend, and only then open
 * their dialog, so that order must be kept. Where a dialog wants a server's reply, the screen
 * hands a made-up one to the dialog's own handler. GuildServedScreens takes the other road: it
 * taps through a client against a server until the same windows hold data from play.
 */
#include <utility>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/theme/texts.h"
#include "lobby/guild/community_ui_guild.h"
#include "lobby/guild/guild_buff_dialog.h"
#include "lobby/guild/guild_chat_dialog.h"
#include "lobby/guild/guild_finder.h"
#include "lobby/guild/guild_main_dialog.h"
#include "lobby/guild/guild_office_dialog.h"
#include "lobby/guild/guild_option_dialog.h"
#include "lobby/guild/guild_profile_dialog.h"
#include "protocol/records/events.h"
#include "protocol/records/guild.h"
#include "server/calendar.h"
#include "server/server.h"
#include "sim/screens/screen_list.h"
#include "sim/screens/served_screens.h"

namespace orvane::sim {
namespace guild_samples {
namespace {

using namespace lobby;
using protocol::GuildGrade;
using protocol::GuildMissionStatus;
using protocol::PlayerStatus;
using Grade = GuildGrade;
using Anim = GuildMainDialog::GuildMainAnim;
using Menu = GuildMainDialog::GuildMenuType;

// Stands in the sample guild, in the account and in the best-guild screens alike. The three must
// agree, or the player would belong to one guild and see another.
constexpr uint64_t kGuildCode = 7;
// Sample members count up from this code by their index, so 900 is Moss, 901 Wren and 902 Juniper.
// The missions and the chat name members by the same offsets.
constexpr uint64_t kFirstMember = 900;
// The order matters: SampleChat pairs a name with kFirstMember plus its position here, and
// Recommend takes its guild names from the first four. A long name and one with a colour tag are
// among them.
constexpr const char* kNames[] = {"Moss",    "Wren",
                                  "Juniper", "Bartholomew the Unready",
                                  "Tamsin",  "Ode",
                                  "Ash",     "Briar",
                                  "Cole",    "<color=red>Dyer</color>",
                                  "Ember",   "Fenn",
                                  "Gale",    "Hollis",
                                  "Ivo",     "Jory"};

// Every varied field comes from the index by a remainder, so a given index yields the same row
// each time, apart from the clock. Index 5 is Ode with code 905, leader 40300001, score 200, an
// attendance 185 minutes ago, no donation and 100 donation points.
protocol::GUILD_MEMBER Member(size_t index, Grade grade) {
  const int64_t now = ServerNow();
  // Names start over after sixteen while player codes go on: index 16 is a second Moss, with code
  // 916. Tell members apart by code, not by name.
  return {.nickname = kNames[index % std::size(kNames)],
          .playerCode = kFirstMember + index,
          .country = 124,
          .leaderId = 40300001 + static_cast<uint32_t>(index % 5),
          .score = static_cast<int32_t>(40 * (index % 9)),
          .connStat = static_cast<PlayerStatus>(index % 3),
          .grade = grade,
          .attendance = 1,
          .attendanceTime = index % 4 == 0 ? 0 : now - static_cast<int64_t>(index) * 37 * kTicksPerMinute,
          .donation = index % 3 == 0,
          .donationPoint = static_cast<int32_t>(20 * (index % 6))};
}

/// A guild of `members` with the player in it at `grade`, three applicants, a mission in every state and a running
/// buff pack when `withPack`.
protocol::SC_GUILD_INFO_ALL SampleGuild(Grade grade, size_t members, bool withPack) {
  // Read once, so the mission and buff times below keep exact distances from one another.
  const int64_t now = ServerNow();
  const uint64_t me = MyAccount().playerCode;
  protocol::SC_GUILD_INFO_ALL guild;
  guild.guildCode = kGuildCode;
  guild.guildName = "Lantern Wardens";
  guild.emblem = 40600002;
  // Must name the same player who gets the master's grade in the loop below: the player, or else
  // index 0, whose code is kFirstMember. For a player who is not master this needs at least two
  // members.
  guild.masterCode = grade == Grade::MASTER ? me : kFirstMember;
  guild.missionLevel = 1;
  guild.notice = "Missions every evening - say hello in the chat";
  guild.url = "https://example.org/lanterns";
  guild.point = 1240;
  guild.missionScore = 3480;
  guild.rank = 2;
  guild.dailySeason = 20;
  guild.dailyResetTime = now + 5 * kTicksPerHour + 12 * kTicksPerMinute;
  guild.maxMemberCount = 30;
  guild.canDonate = true;
  // Mission() picks from this list by position, so keep the order. The second and third share the
  // status Complete and differ in their end time, 25 minutes ahead against one minute past, which
  // makes one the running and the other the finished mission. The player is in both of them and in
  // no other.
  guild.guildMission = {
      {61100001, GuildMissionStatus::Recruit, 0, 1, {{kFirstMember + 1, 0}}},
      {61100002,
       GuildMissionStatus::Complete,
       now + 25 * kTicksPerMinute,
       3,
       {{me, 0}, {kFirstMember + 2, 1}, {kFirstMember + 3, 2}}},
      {61100003, GuildMissionStatus::Complete, now - kTicksPerMinute, 2, {{me, 0}, {kFirstMember, 1}}},
      {61100004, GuildMissionStatus::Clear, 0, 3, {}},
      {61100005, GuildMissionStatus::Giveup, 0, 0, {}}};
  guild.missionCount = static_cast<uint8_t>(guild.guildMission.size());
  // The pack is two buffs with the same start and end.
  if (withPack) {
    guild.buffList = {{60900001, now - kTicksPerHour, now + 2 * kTicksPerDay},
                      {60900002, now - kTicksPerHour, now + 2 * kTicksPerDay}};
  }
  // Appended after the pack, because the assignment above replaces the whole list. The guild
  // therefore has one running buff without a pack and three with it.
  guild.buffList.push_back({60900011, now - kTicksPerHour, now + 30 * kTicksPerHour});
  guild.buffCount = static_cast<uint8_t>(guild.buffList.size());
  guild.buffShopList = {61000102, 61000105};
  guild.buffShopCount = 2;
  // The player takes the first row and counts as one of `members`.
  guild.guildmember.push_back({.nickname = MyAccount().nickName,
                               .playerCode = me,
                               .country = 124,
                               .leaderId = 40300001,
                               .score = 210,
                               .connStat = PlayerStatus::Logon,
                               .grade = grade,
                               .attendance = 20,
                               .attendanceTime = now - 2 * kTicksPerHour});
  // Adds the others, one fewer than `members`: 24 gives indexes 0 to 22, and 1 gives nobody.
  // Adding to the index instead of subtracting from the unsigned count keeps a count of 0 from
  // wrapping round to a huge one.
  for (size_t index = 0; index + 1 < members; ++index) {
    // Index 0 is the master unless the player is, and then falls through to a plain member. Index
    // 1 is a submaster in either case, also beside a player who is one.
    const Grade memberGrade = index == 0 && grade != Grade::MASTER ? Grade::MASTER
                              : index == 1                         ? Grade::SUBMASTER
                                                                   : Grade::MEMBER;
    guild.guildmember.push_back(Member(index, memberGrade));
  }
  // Applicants go on from index `members`, past the last one the loop used, so no code appears
  // twice. With 24 members they are 924 to 926, while the loop ended at 922.
  for (size_t index = 0; index < 3; ++index) guild.guildmember.push_back(Member(members + index, Grade::PENDING));
  // Applicants are left out of this count but are part of the total below: 24 members make a list
  // of 27 rows.
  guild.memberCount = static_cast<uint8_t>(members);
  guild.totalListCount = static_cast<uint8_t>(guild.guildmember.size());
  return guild;
}

/// The sample guild as one who is in no guild finds it, asking for a level and a league.
protocol::SC_GUILD_INFO_ALL GuildToJoin() {
  // Asking for the MEMBER grade puts a sample member in the master's place, so the guild keeps its
  // master when the player's row is taken out.
  protocol::SC_GUILD_INFO_ALL guild = SampleGuild(Grade::MEMBER, 12, false);
  // SampleGuild always includes the player, and a guild shown to an outsider must not list them.
  std::erase_if(guild.guildmember, [](const auto& member) { return member.playerCode == MyAccount().playerCode; });
  guild.condLevel = 5;
  guild.condLeague = 5;
  guild.permission = 1;
  return guild;
}

// Puts the player in the sample guild, both in the guild data and in the account. SampleGuild
// copies the player's code and nickname from the account, so an account changed after this call
// would no longer match its row in the member list.
void JoinSampleGuild(Grade grade, size_t members = 24, bool withPack = false) {
  PlayForAFewDays();
  UserData().userGuild.SetMyGuildInfoData(SampleGuild(grade, members, withPack));
  UserData().userGuild.dailySeason = 20;
  MyAccount().guildCode = kGuildCode;
}

/// Last season's best guilds, as the event information names them once a season has ended.
void NameTheBestGuild(uint64_t guildCode, std::string guildName) {
  // Goes in by ApplyProtocol, the way event information is taken in, instead of setting a mark by
  // hand. Callers do this before they open the card or dialog that is to show the mark.
  protocol::SC_EVENT_INFO info;
  info.serverTime = ServerNow();
  info.lastGuildRankerList = {{guildCode, std::move(guildName)}};
  info.lastGuildRankerCount = 1;
  UserData().ApplyProtocol(info);
}

// A day's talk in the order it happened, oldest line first, from two days ago to one minute ago.
// Names and codes follow kNames, so the senders are members of the sample guild.
protocol::SC_CHAT_SYNC SampleChat() {
  const int64_t now = ServerNow();
  protocol::SC_CHAT_SYNC chat;
  // A system line has no sender and the code 0. Its text is a name to look up, and Wren travels
  // beside it as an argument.
  chat.timeLine.push_back(
      {now - 2 * kTicksPerDay, "", 0, "GuildChatJoin", protocol::ChatType::System, {protocol::Value("Wren")}});
  chat.timeLine.push_back({now - 3 * kTicksPerHour,
                           "Wren",
                           kFirstMember + 1,
                           TextOf(tables::TextDataType::ServerText, "GuildGreetingMorning"),
                           protocol::ChatType::Normal,
                           {}});
  // Both the sender's name and the text carry markup tags, so the screen shows what the chat makes
  // of tags that a player typed.
  chat.timeLine.push_back({now - 2 * kTicksPerHour,
                           "<size=90>Dyer</size>",
                           kFirstMember + 9,
                           "<color=red>I can restyle nothing</color>",
                           protocol::ChatType::Normal,
                           {}});
  // The player's own line, with the name and code of the account instead of a sample member's.
  chat.timeLine.push_back({now - kTicksPerHour,
                           MyAccount().nickName,
                           MyAccount().playerCode,
                           "Who is up for the ruins?",
                           protocol::ChatType::Normal,
                           {}});
  // An invitation has no text of its own; what it needs travels as its two arguments.
  chat.timeLine.push_back({now - 30 * kTicksPerMinute,
                           "Moss",
                           kFirstMember,
                           "",
                           protocol::ChatType::InviteDidezovUraz,
                           {protocol::Value("room-1"), protocol::Value("Open")}});
  chat.timeLine.push_back(
      {now - kTicksPerMinute, "Juniper", kFirstMember + 2, "Count me in", protocol::ChatType::Normal, {}});
  chat.count = static_cast<uint8_t>(chat.timeLine.size());
  return chat;
}

/// The event page of a member while a jack mode runs, open since yesterday for five more days, with three tickets;
/// Didezov Uraz in its boss time.
auto EventPage(protocol::GameMode mode) {
  // Captures by value, because the function runs long after EventPage has returned.
  return [=](Stage&) {
    JoinSampleGuild(Grade::MEMBER);
    UserEvent& event = UserData().userEvent;
    event.EventGameMode = mode;
    event.EventModeStartTime = ServerNow() - kTicksPerDay;
    event.EventModeEndTime = ServerNow() + 5 * kTicksPerDay;
    event.SpecialStartTime = ServerNow();
    MyAccount().eventModeTicketCount = 3;
    // Opened last, once the mode, its times and the tickets are in the shared data.
    GuildMainDialog::DoModal(Menu::Event, Anim::START);
  };
}

// Only builds the function. The guild is joined when the screen is shown, and before the window
// opens, since the window is given a menu and an animation but no guild.
auto Window(Grade grade, Menu menu = Menu::Main, bool withPack = false) {
  return [=](Stage&) {
    JoinSampleGuild(grade, 24, withPack);
    GuildMainDialog::DoModal(menu, Anim::START);
  };
}

auto Options(Grade grade, int tab) {
  return [=](Stage&) {
    JoinSampleGuild(grade);
    // The member type is worked out from the shared guild data, so it can be asked for only after
    // the guild has been joined.
    GuildOptionDialog* dialog = GuildOptionDialog::DoModal(MemberTypeOf(UserData().userGuild.guildType));
    // Tab 0 is left as the dialog opens it; a higher number is clicked as a player would click it.
    if (tab > 0) dialog->OnClickTab(tab);
  };
}

/// The mission dialog of sample mission `index`, with the player in it where the sample has them, or with another
/// member in the player's place.
auto Mission(size_t index, Grade grade = Grade::MASTER, bool isJoined = true) {
  return [=](Stage&) {
    JoinSampleGuild(grade);
    // Throws for an index outside the five sample missions. The entry points to the stored
    // mission, so the changes below reach the dialog.
    const GuildMissionDataPtr& mission = UserData().userGuild.myGuildInfoAll.GuildMission.at(index);
    if (!isJoined) {
      for (GuildMissionMemberData& member : mission->Members) {
        // The exchange clears the mark and returns what it was, so only the player's own entry
        // gets another code. The new code, 904, is in none of the sample missions: the finished
        // one goes from the player and 900 to 904 and 900.
        if (std::exchange(member.InMyData, false)) member.PlayerCode = kFirstMember + 4;
      }
    }
    GuildOfficeDialog::DoModal(mission);
  };
}

// Runs `setUp` first and builds the tab afterwards, so the tab comes up on the finished data.
// Taking the set-up as a function delays it until this screen is shown.
auto Tab(std::function<void()> setUp) {
  return [setUp = std::move(setUp)](Stage& stage) {
    setUp();
    // Declared outside the builder, because the list has to be updated after Show has returned.
    Ref<CommunityUiGuild> tab;
    stage.Show([&](theme::Kit& ui) {
      ui.Backdrop();
      tab = ui.Embed<CommunityUiGuild>().Fill();
    });
    // Once shown, the tab empties its list until the server says where the player stands, which no server here does.
    tab->UpdateGuildScroll();
  };
}

// Leaves the player outside any sample guild, with four guilds to choose from, coded 20 to 23.
// Index 2 is Juniper's Hall with code 22, 14 members, a level condition of 5 and a score of 600;
// index 1 has the overlong notice. Other screens name codes 20 and 21, so renumbering here means
// changing them too.
void Recommend() {
  PlayForAFewDays();
  protocol::SC_GUILD_LIST list;
  for (uint64_t index = 0; index < 4; ++index) {
    list.guildList.push_back({.guildCode = 20 + index,
                              .guildName = std::string(kNames[index]) + "'s Hall",
                              .emblem = 40600001 + static_cast<uint32_t>(index),
                              .memberCount = static_cast<uint8_t>(8 + index * 3),
                              .maxCount = 20,
                              .joinPermission = static_cast<uint8_t>(index % 2),
                              .condLevel = index == 2 ? uint8_t{5} : uint8_t{0},
                              .notice = index == 1 ? "A notice far longer than the card has room to show" : "Welcome",
                              .missionScore = 900 - static_cast<int64_t>(index) * 150});
  }
  list.searchCount = static_cast<uint8_t>(list.guildList.size());
  // Applied as a server's reply would be; guild_find_found takes its guild from the recommended
  // list afterwards.
  UserData().userGuild.ApplyProtocol(list);
}

// Applies by the finder to a guild of computer members, whose master takes the application at the guild's next look,
// and opens the guild window on this menu.
auto MemberWindowOn(std::string menu) {
  return [menu = std::move(menu)](World& world, Client& client) {
    // Each tap names the control that the step before brings up, so these lines have to follow the
    // client's own path.
    TapWhenShown(world, client, "RankTab");
    TapWhenShown(world, client, Etc("MainMenuGuild"));
    TapWhenShown(world, client, "FindGuild");
    client.hand().Type("GuildSearch", "lantern");
    TapWhenShown(world, client, "Find");
    TapWhenShown(world, client, "FoundGuild/Apply");
    TapWhenShown(world, client, Etc("ButtonInfoConfirm"));
    TapWhenShown(world, client, Etc("ButtonInfoConfirm"));
    // Moves the server's calendar ahead to the guild's next look, when the master accepts. The
    // refresh must come after this, or it would find the application still waiting.
    world.server().calendar().Advance(TimeSpan::FromMinutes(2));
    TapWhenShown(world, client, "RefreshGuilds");
    TapWhenShown(world, client, Etc("ButtonInfoConfirm"));
    // The guild window's menu can be tapped only once the refresh has brought the player in as a
    // member.
    TapWhenShown(world, client, menu);
  };
}

}  // namespace
}  // namespace guild_samples

// Pairs each screen's name with the function that sets it up. Helpers such as Tab and Window only
// return that function here, so building the list changes no account or guild data.
ScreenList GuildScreens() {
  using namespace guild_samples;
  return {
      {"guild_tab_outside", Tab(Recommend)},
      {"guild_tab_outside_empty", Tab(PlayForAFewDays)},
      {"guild_tab_applicant", Tab([] {
         // The guild applied to, 21, is the second one Recommend lists, so Recommend has to run as
         // well.
         Recommend();
         UserData().userGuild.guildType = UserGuild::MyGuildMemberType::GuildWait;
         MyAccount().guildCode = 21;
       })},
      {"guild_tab_member", Tab([] { JoinSampleGuild(Grade::MEMBER); })},
      // Last season's best guild is marked wherever its card shows it.
      {"guild_tab_member_best", Tab([] {
         // The best guild has the code of the guild just joined, so the mark falls on the player's
         // own.
         JoinSampleGuild(Grade::MEMBER);
         NameTheBestGuild(kGuildCode, "Lantern Wardens");
       })},
      {"guild_tab_outside_best", Tab([] {
         Recommend();
         // Code 20 and this name belong to the first guild in Recommend's list.
         NameTheBestGuild(20, "Moss's Hall");
       })},
      {"guild_window_best",
       [](Stage&) {
         JoinSampleGuild(Grade::MEMBER);
         NameTheBestGuild(kGuildCode, "Lantern Wardens");
         GuildMainDialog::DoModal(Anim::START);
       }},
      {"guild_window_member", Window(Grade::MEMBER)},
      {"guild_window_submaster", Window(Grade::SUBMASTER, Menu::Main, true)},
      {"guild_window_master", Window(Grade::MASTER)},
      {"guild_window_fifty",
       [](Stage&) {
         // The 49 others share sixteen names, so the list shows repeated names under different
         // codes.
         JoinSampleGuild(Grade::MASTER, 50);
         GuildMainDialog::DoModal(Anim::START);
       }},
      {"guild_window_founded",
       [](Stage&) {
         // With one member the loop in SampleGuild adds nobody: the player is alone as master,
         // with three applicants waiting.
         JoinSampleGuild(Grade::MASTER, 1);
         GuildMainDialog::DoModal(Anim::CREATE);
       }},
      {"guild_window_raid", Window(Grade::MEMBER, Menu::BossRaid)},
      {"guild_window_event", Window(Grade::MEMBER, Menu::Event)},
      {"guild_window_event_boss_time", EventPage(protocol::GameMode::MONSTER_JACK)},
      {"guild_window_event_ruzu", EventPage(protocol::GameMode::HERO_JACK)},
      {"guild_window_shop", Window(Grade::MASTER, Menu::Shop)},
      {"guild_chat",
       [](Stage&) {
         JoinSampleGuild(Grade::MEMBER);
         // The chat goes straight to the dialog's reply handler as a successful answer, so no
         // server is asked.
         GuildChatDialog::DoModal()->OnChatSync({.result = SocketResultType::Success, .reply = SampleChat()});
       }},
      {"guild_options_create",
       [](Stage&) {
         PlayForAFewDays();
         GuildOptionDialog::DoModal(GuildMemberType::NONE);
       }},
      {"guild_options_member", Options(Grade::MEMBER, 0)},
      {"guild_options_master", Options(Grade::MASTER, 0)},
      {"guild_options_members_master", Options(Grade::MASTER, 1)},
      {"guild_options_members_submaster", Options(Grade::SUBMASTER, 1)},
      {"guild_options_members_member", Options(Grade::MEMBER, 1)},
      {"guild_options_applicants", Options(Grade::MASTER, 2)},
      {"guild_name_change",
       [](Stage&) {
         JoinSampleGuild(Grade::MASTER);
         GuildNameChangeDialog::DoModal(nullptr);
       }},
      {"guild_find",
       [](Stage&) {
         PlayForAFewDays();
         GuildFindPopup::DoModal();
       }},
      {"guild_find_found",
       [](Stage&) {
         // Must come first, because the reply below is made from the front of the recommended
         // list, which may not be empty.
         Recommend();
         GuildFindPopup* popup = GuildFindPopup::DoModal();
         popup->OnFound({.result = SocketResultType::Success,
                         .reply = {1, {UserData().userGuild.userGuildRecommendList.front()}}});
       }},
      {"guild_profile",
       [](Stage&) {
         Recommend();
         // The profile is opened by code and then given its reply by hand. GuildToJoin has the
         // same code, so the answer fits the question.
         GuildProfileDialog* profile = GuildProfileDialog::DoModal(kGuildCode);
         profile->OnProfile({.result = SocketResultType::Success, .reply = GuildToJoin()});
       }},
      {"guild_profile_best",
       [](Stage&) {
         Recommend();
         // The best guild is known before the profile opens, which is all that sets this screen
         // apart from guild_profile.
         NameTheBestGuild(kGuildCode, "Lantern Wardens");
         GuildProfileDialog* profile = GuildProfileDialog::DoModal(kGuildCode);
         profile->OnProfile({.result = SocketResultType::Success, .reply = GuildToJoin()});
       }},
      {"guild_mission_open", Mission(0)},
      {"guild_mission_running", Mission(1)},
      {"guild_mission_done", Mission(2)},
      // Only the master and those in it collect a mission's reward.
      {"guild_mission_submaster_done", Mission(2, Grade::SUBMASTER, false)},
      {"guild_buffs_master",
       [](Stage&) {
         JoinSampleGuild(Grade::MASTER);
         GuildBuffDialog::DoModal(nullptr);
       }},
      {"guild_buffs_member",
       [](Stage&) {
         JoinSampleGuild(Grade::MEMBER);
         GuildBuffDialog::DoModal(nullptr);
       }},
      {"guild_buffs_running",
       [](Stage&) {
         // The third argument asks for the pack, so three buffs run here against one in
         // guild_buffs_master.
         JoinSampleGuild(Grade::MASTER, 24, true);
         GuildBuffDialog::DoModal(nullptr);
       }},
      {"guild_buff_catalogue",
       [](Stage&) {
         JoinSampleGuild(Grade::MEMBER);
         GuildBuffInfoDialog::DoModal(GuildBuffInfoDialog::TabType::BUFFLIST);
       }},
      {"guild_buff_slot_locked",
       [](Stage&) {
         JoinSampleGuild(Grade::MASTER);
         GuildBuffUnlockSlotDescDialog::DoModal(2);
       }},
  };
}

// These functions get a World and a Client and set no sample guild: what the windows show comes
// from having joined through the server.
std::vector<ServedScreen> GuildServedScreens() {
  using namespace guild_samples;
  return {
      {"guild_office_member", MemberWindowOn("GuildMenuOffice")},
      {"guild_window_joined", MemberWindowOn("GuildMenuMain")},
      {"guild_member_profile",
       [](World& world, Client& client) {
         // MemberWindowOn returns a function, called here at once to reach the guild window before
         // going on from it.
         MemberWindowOn("GuildMenuMain")(world, client);
         // The master's code is known only after joining. A member's row is named by the word
         // Member and the code, so a code of 12 is tapped as Member12.
         TapWhenShown(world, client, "Member" + std::to_string(UserData().userGuild.myGuildInfoAll.masterCode));
       }},
      {"guild_member_profile_best",
       [](World& world, Client& client) {
         MemberWindowOn("GuildMenuMain")(world, client);
         const UserGuildInfoAll& guild = UserData().userGuild.myGuildInfoAll;
         // Takes the code and name from the joined guild, so it has to stand after joining, and
         // before the tap that opens the profile.
         NameTheBestGuild(guild.guildCode, guild.guildName);
         TapWhenShown(world, client, "Member" + std::to_string(guild.masterCode));
       }},
  };
}

}  // namespace orvane::sim
