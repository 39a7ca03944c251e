#include <fmt/format.h>
#include <gmock/gmock.h>

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/game/socket_network_listener.h"
#include "client/net/job_process.h"
#include "client/support/screen_fixture.h"
#include "client/theme/sprites.h"
#include "client/theme/style.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_field.h"
#include "lobby/eventmodes/eventmodes_templates.h"
#include "lobby/guild/guild_buff_dialog.h"
#include "lobby/guild/guild_chat_dialog.h"
#include "lobby/guild/guild_common.h"
#include "lobby/guild/guild_finder.h"
#include "lobby/guild/guild_main_dialog.h"
#include "lobby/guild/guild_member_rows.h"
#include "lobby/guild/guild_office.h"
#include "lobby/guild/guild_option_dialog.h"
#include "lobby/guild/guild_profile_dialog.h"
#include "lobby/guild/guild_templates.h"
#include "protocol/records/guild.h"
#include "protocol/records/guild_activity.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {
namespace {

using protocol::GuildGrade;
using testing::IsEmpty;

constexpr uint64_t kMe = 1000;
constexpr uint64_t kMaster = 1001, kSubMaster = 1002, kMember = 1003;

/// The guild's screens on their own, with a guild of four in the account and no server.
class GuildScreensTest : public test::ScreenTest {
 protected:
  GuildScreensTest() {
    RegisterGuild();
    MyAccount().playerCode = kMe;
    MyAccount().nickName = "Me";
    Device::Current().linkOpener = {kNoOwner, [this](const std::string& link) { opened.push_back(link); }};
  }

  static void JoinAs(GuildGrade grade, std::vector<protocol::BUFF_INFO> buffs = {}) {
    protocol::SC_GUILD_INFO_ALL guild{};
    guild.buffCount = static_cast<uint8_t>(buffs.size());
    guild.buffList = std::move(buffs);
    guild.guildCode = 7;
    guild.guildName = "Night Owls";
    guild.emblem = 40600001;
    guild.masterCode = grade == GuildGrade::MASTER ? kMe : kMaster;
    guild.url = "https://example.org/owls";
    guild.maxMemberCount = 20;
    guild.guildmember = {{.nickname = "Me", .playerCode = kMe, .grade = grade},
                         {.nickname = "Ann",
                          .playerCode = kMaster,
                          .grade = grade == GuildGrade::MASTER ? GuildGrade::MEMBER : GuildGrade::MASTER},
                         {.nickname = "Bo", .playerCode = kSubMaster, .grade = GuildGrade::SUBMASTER},
                         {.nickname = "Cy", .playerCode = kMember, .grade = GuildGrade::MEMBER}};
    guild.totalListCount = 4;
    guild.memberCount = 4;
    UserData().userGuild.SetMyGuildInfoData(guild);
  }

  /// The first node of that name, whether or not it can be tapped now.
  static Node& Named(const std::string& name) {
    const std::vector<Node*> found = ui::Aim(name).Candidates();
    if (found.empty()) throw std::runtime_error("nothing named " + name);
    return *found.front();
  }

  void Pass(double seconds) { StepFrames(static_cast<int>(seconds / App::kDefaultStep) + 1); }

  std::vector<std::string> opened;
};

// Another player set the link, so only a web address with an allowed prefix reaches the browser.
TEST_F(GuildScreensTest, AGuildLinkOpensOnlyAsAnAllowedWebAddress) {
  struct Case {
    std::string url;
    bool isOpened;
  };
  for (const auto& [url, isOpened] : {Case{"https://example.org/owls", true}, Case{"javascript:alert(1)", false},
                                      Case{"file:///etc/passwd", false}, Case{"https://a.org/x y", false}}) {
    opened.clear();
    OpenGuildLink(url);
    StepFrames();
    EXPECT_EQ(opened.size(), isOpened ? 1U : 0U) << url;
    EXPECT_EQ(ui::Driver::Shows(Etc("PopupGuildOptionUrlFailDesc")), !isOpened) << url;
    if (!isOpened) player.Tap("OK");
  }
}

// Text that breaks a limit empties the field rather than leaving a character in it that could be sent.
TEST_F(GuildScreensTest, AnOverLongPasteEmptiesTheChatAndTheSearch) {
  JoinAs(GuildGrade::MEMBER);
  GuildChatDialog::DoModal();
  StepFrames();
  auto* chat = Named("ChatInput").Get<ui::TextField>();
  chat->SetText(std::string(101, 'a'));
  EXPECT_THAT(chat->text(), IsEmpty());
  chat->SetText(std::string(100, 'a'));
  EXPECT_EQ(chat->text().size(), 100U);

  GuildFindPopup::DoModal();
  StepFrames();
  auto* search = Named("GuildSearch").Get<ui::TextField>();
  search->SetText(std::string(40, 'a'));
  EXPECT_THAT(search->text(), IsEmpty());
  std::string threeByteLetters;
  for (int index = 0; index < 32; ++index) threeByteLetters += "あ";
  search->SetText(threeByteLetters);
  EXPECT_EQ(search->text(), threeByteLetters);
}

// A nickname or a line with colour or size tags restyles nothing: it is shown as it was written.
TEST_F(GuildScreensTest, PlayersLinesAreShownLiterally) {
  JoinAs(GuildGrade::MEMBER);
  GuildChatDialog* dialog = GuildChatDialog::DoModal();
  protocol::SC_CHAT_SYNC reply;
  reply.timeLine = {
      {ServerNow(), "<size=90>Bo</size>", kSubMaster, "<color=red>hi</color>", protocol::ChatType::Normal, {}}};
  reply.count = 1;
  dialog->OnChatSync({.result = SocketResultType::Success, .reply = reply});
  StepFrames(3);
  std::vector<std::string> shown;
  for (Node* line : ui::Aim("ChatLine").Candidates()) {
    if (line->active()) shown.push_back(line->Get<ui::Label>()->ShownText());
  }
  EXPECT_THAT(shown, testing::Contains("<size=90>Bo</size> : <color=red>hi</color>"));
}

// The wait after a tap belongs to the overlay: a row that goes meanwhile loses its action, never the screen its input.
TEST_F(GuildScreensTest, TheOverlayGoesEvenWhenTheTappedRowHasGone) {
  JoinAs(GuildGrade::MEMBER);
  auto& mission = *UserData().userGuild.myGuildInfoAll.GuildMission.emplace_back(std::make_shared<GuildMissionData>());
  mission.MissionId = 61100001;
  Node& screen = Show([](theme::Kit&) {});
  auto* row = AssetManager::CreateObject<GuildOfficeItem>(GuildOfficeItem::kPath, &screen);
  row->InitData(UserData().userGuild.myGuildInfoAll.GuildMission.back(), false);
  StepFrames();
  row->OnClickGuildMission();
  EXPECT_TRUE(Loading::Instance().isShown());
  row->SetActive(false);
  Pass(0.3);
  EXPECT_FALSE(Loading::Instance().isShown());
  EXPECT_FALSE(ui::Driver::Shows("GuildOfficeDialog"));
}

// Each state of a mission shows its own signs: a turning star while it runs, in the time icon the colour of a member
// who holds a slot, a gift once that member's reward waits, and the shine of the grades above 2.
TEST_F(GuildScreensTest, AMissionShowsTheSignsOfItsState) {
  using Status = protocol::GuildMissionStatus;
  struct Case {
    uint32_t missionId;
    Status status;
    int64_t secondsLeft;
    bool isMine;
    bool isRunning, rewardWaits, shines;
    std::string grade;
  };
  const Case cases[] = {
      {61100003, Status::Recruit, 0, true, false, false, false, "Icon_CardGrade00"},
      {61100011, Status::Complete, 600, true, true, false, true, "Icon_CardGrade03"},
      {61100004, Status::Complete, 600, false, true, false, false, "Icon_CardGrade02"},
      {61100021, Status::Complete, -1, true, false, true, true, "Icon_CardGrade04"},
      {61100021, Status::Complete, -1, false, false, false, true, "Icon_CardGrade04"},
      {61100014, Status::Clear, -1, true, false, false, true, "Icon_CardGrade03"},
  };
  JoinAs(GuildGrade::MEMBER);
  Node& screen = Show([](theme::Kit&) {});
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.missionId << " status " << static_cast<int>(each.status));
    auto mission = std::make_shared<GuildMissionData>();
    mission->MissionId = each.missionId;
    mission->Status = each.status;
    mission->EndTick = ServerNow() + each.secondsLeft * kTicksPerSecond;
    if (each.isMine) mission->Members.push_back({.PlayerCode = kMe, .Slot = 0, .InMyData = true});
    auto* row = AssetManager::CreateObject<GuildOfficeItem>(GuildOfficeItem::kPath, &screen);
    row->InitData(mission, false);
    StepFrames();
    const auto part = [row](std::string_view name) -> Node& { return *row->node()->FindDescendant(name); };
    EXPECT_EQ(part("Running").active(), each.isRunning);
    EXPECT_EQ(part("RewardWaits").active(), each.rewardWaits);
    EXPECT_EQ(part("GradeShine").active(), each.shines);
    EXPECT_EQ(part("MissionGrade").Get<ui::Image>()->sprite(), SpriteOf("UI", each.grade));
    if (each.isRunning) {
      EXPECT_EQ(part("TimeIcon").Get<ui::Image>()->color() == Color::Hex(0x2fff81), each.isMine)
          << "the time icon takes the colour of a member's own mission";
    }
    AssetManager::DestroyGameObject(row->node());
  }
}

// Another leader's renewal reaches an open office, which shows the new missions rather than the ones given up.
TEST_F(GuildScreensTest, AnOpenOfficeShowsTheMissionsThatAnotherLeaderRenewed) {
  using Status = protocol::GuildMissionStatus;
  JoinAs(GuildGrade::SUBMASTER);
  UserData().userGuild.ApplyProtocol(
      protocol::SC_GUILD_RESET_MISSION{.missionCount = 2,
                                       .guildMission = {{.missionId = 61100003, .status = Status::Giveup},
                                                        {.missionId = 61100004, .status = Status::Giveup}}});
  Ref<GuildOffice> office;
  Show([&](theme::Kit& ui) { office = ui.Embed<GuildOffice>(nullptr).Fill(); });
  office->GuildOffcieInit(GuildMemberType::GUILDSUBMASTER);
  StepFrames();
  const auto shows = [](uint32_t mission) {
    return !ui::Aim("Mission" + std::to_string(mission)).Candidates().empty();
  };
  EXPECT_TRUE(shows(61100003) && shows(61100004));

  JobProcessManager jobs;
  SocketNetworkListener(jobs).OnGuildResetMission(
      {.usePoint = 10,
       .dailyResetCount = 1,
       .missionCount = 3,
       .guildMission = {{.missionId = 61100011}, {.missionId = 61100014}, {.missionId = 61100021}},
       .leaderCode = kMaster});
  StepFrames();
  EXPECT_FALSE(shows(61100003) || shows(61100004)) << "the missions given up are gone";
  EXPECT_TRUE(shows(61100011) && shows(61100014) && shows(61100021));
}

// The office's buff wheel turns while any of the guild's buffs runs, and stands still without one.
TEST_F(GuildScreensTest, TheOfficeBuffWheelTurnsOnlyWhileABuffRuns) {
  for (const bool hasBuff : {false, true}) {
    SCOPED_TRACE(hasBuff);
    std::vector<protocol::BUFF_INFO> buffs;
    if (hasBuff) buffs.push_back({60900011, ServerNow() - kTicksPerHour, ServerNow() + kTicksPerHour});
    JoinAs(GuildGrade::MEMBER, buffs);
    Ref<GuildOffice> office;
    Node& screen = Show([&](theme::Kit& ui) { office = ui.Embed<GuildOffice>(nullptr).Fill(); });
    office->GuildOffcieInit(GuildMemberType::GUILDMEMBER);
    StepFrames();
    Node& wheel = Named("BuffProgress");
    const Vec3 before = wheel.localEuler();
    Pass(0.5);
    EXPECT_EQ(wheel.localEuler() != before, hasBuff);
    AssetManager::DestroyGameObject(&screen);
    StepFrames();
  }
}

// The founding price stands on the button that pays it.
TEST_F(GuildScreensTest, TheFoundingFormShowsItsPrice) {
  GuildOptionDialog* form = GuildOptionDialog::DoModal(GuildMemberType::NONE);
  StepFrames(3);
  EXPECT_EQ(Named("Create/CreatePrice").Get<theme::Amount>()->label->text(), "5,000");
  form->Close();
  StepFrames();
}

// The founding form's last button stands inside the dialog's frame, clear of its lower edge, in a window of the usual
// shape and in a squarer one.
TEST_F(GuildScreensTest, TheFoundingButtonStandsInsideTheForm) {
  const Vec2 usual = Screen::Current().size;
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1024, 768)}) {
    Screen::Current().size = size;
    GuildOptionDialog* form = GuildOptionDialog::DoModal(GuildMemberType::NONE);
    StepFrames(3);
    const auto frame = ui::Box::Of(Named("Frame")).WorldCorners();
    const auto button = ui::Box::Of(Named("Create")).WorldCorners();
    const float clearance = button[0].y - frame[0].y;
    EXPECT_GE(clearance, (button[1].y - button[0].y) / 4) << size.x << "x" << size.y << ": on the frame's lower edge";
    form->Close();
    StepFrames();
  }
  Screen::Current().size = usual;
}

// Undoing one edit leaves the others, and the question before they are dropped.
TEST_F(GuildScreensTest, TheFormStaysChangedWhileAnyEditDiffersFromWhatWasLoaded) {
  JoinAs(GuildGrade::MASTER);
  GuildOptionDialog::DoModal(GuildMemberType::GUILDMASTER);
  StepFrames();
  auto* save = Named("Save").Get<ui::Button>();
  EXPECT_FALSE(save->interactable());
  Named("GuildNotice").Get<ui::TextField>()->SetText("Owls welcome");
  EXPECT_TRUE(save->interactable());
  player.Tap("EmblemNext");
  player.Tap("EmblemPrev");
  EXPECT_TRUE(save->interactable()) << "the emblem is back, the notice is not";
  Named("GuildNotice").Get<ui::TextField>()->SetText("");
  EXPECT_FALSE(save->interactable());

  player.Tap("PermissionNext");
  player.Tap("Close");
  EXPECT_TRUE(ui::Driver::Shows(Etc("PopupGuildOptionChangeDesc1")));
}

// An open guild is named by the last of the choice rows that open a guild, but its arrows step between the two
// permissions: one step back asks for applications, and one forward is where it was loaded.
TEST_F(GuildScreensTest, ThePermissionArrowsStepBetweenTheTwoPermissions) {
  JoinAs(GuildGrade::MASTER);
  UserData().userGuild.myGuildInfoAll.permission = 1;
  GuildOptionDialog::DoModal(GuildMemberType::GUILDMASTER);
  StepFrames();
  const auto* choice = Named("PermissionChoice").Get<ui::Label>();
  const auto* save = Named("Save").Get<ui::Button>();
  EXPECT_EQ(choice->text(), Etc("GuildPermissionOpen"));
  player.Tap("PermissionPrev");
  EXPECT_EQ(choice->text(), Etc("GuildPermissionAsk"));
  EXPECT_TRUE(save->interactable());
  player.Tap("PermissionNext");
  EXPECT_EQ(choice->text(), Etc("GuildPermissionOpen"));
  EXPECT_FALSE(save->interactable()) << "back where it was loaded";
}

// Only the rows that the viewer's grade may act on have a menu, and only what that grade may do is in it.
TEST_F(GuildScreensTest, EachGradeSeesTheMenuOfItsRights) {
  struct Case {
    GuildGrade viewer;
    uint64_t row;
    std::vector<const char*> menu;
  };
  const std::vector<Case> cases{
      {GuildGrade::MASTER, kMember, {"Delegate", "Promote", "Banish"}},
      {GuildGrade::MASTER, kSubMaster, {"Delegate", "Demote", "Banish"}},
      {GuildGrade::SUBMASTER, kMember, {"Banish"}},
      {GuildGrade::SUBMASTER, kMaster, {}},
      {GuildGrade::MEMBER, kMember, {}},
      {GuildGrade::MEMBER, kSubMaster, {}},
  };
  for (const Case& each : cases) {
    JoinAs(each.viewer);
    GuildOptionDialog* dialog = GuildOptionDialog::DoModal(MyMemberType());
    dialog->OnClickTab(1);
    StepFrames(3);
    const std::string row = "Member" + std::to_string(each.row);
    const bool hasMenu = ui::Driver::CanTap(row + "/MemberMenu");
    EXPECT_EQ(hasMenu, !each.menu.empty()) << row;
    if (hasMenu) player.Tap(row + "/MemberMenu");
    StepFrames();
    std::vector<std::string> shown;
    for (const char* action : {"Delegate", "Promote", "Demote", "Banish"}) {
      if (ui::Driver::CanTap(row + "/" + action)) shown.emplace_back(action);
    }
    EXPECT_EQ(shown, std::vector<std::string>(each.menu.begin(), each.menu.end())) << row;
    dialog->Close();
    StepFrames();
  }
}

// The list of buffs is built as the dialog opens: each section lies below the one before, and a row takes a tap.
TEST_F(GuildScreensTest, TheBuffListStacksItsSectionsAndItsRowsTakeTaps) {
  JoinAs(GuildGrade::MASTER);
  UserData().userGuild.myGuildInfoAll.GuildBuffShopList = {61000102, 61000105};
  GuildBuffDialog* offers = GuildBuffDialog::DoModal(nullptr);
  StepFrames(3);
  EXPECT_EQ(Named("BuffCost").Get<ui::Label>()->text(), "0");
  player.Tap("Buff61000102");
  EXPECT_EQ(Named("BuffCost").Get<ui::Label>()->text(), "60") << "the tapped buff is chosen";
  offers->Close();
  StepFrames();

  const int64_t now = ServerNow();
  JoinAs(GuildGrade::MASTER, {{60900001, now - kTicksPerHour, now + kTicksPerDay}});
  GuildBuffDialog::DoModal(nullptr);
  StepFrames(3);
  const std::vector<Node*> sections = ui::Aim("BuffSection").Candidates();
  ASSERT_EQ(sections.size(), 2U) << "the running pack, then what the next pack may hold";
  const float firstBottom = ui::Box::Of(*sections[0]).WorldCorners()[0].y;
  const float secondTop = ui::Box::Of(*sections[1]).WorldCorners()[1].y;
  EXPECT_LE(secondTop, firstBottom);
}

// A guild's notice sits in the profile's column, between its heading and its members, as wide as the list below it.
TEST_F(GuildScreensTest, TheGuildProfileShowsItsNoticeAboveTheMembers) {
  protocol::SC_GUILD_INFO_ALL guild{};
  guild.guildCode = 7;
  guild.guildName = "Night Owls";
  guild.notice = "Missions every evening";
  guild.maxMemberCount = 20;
  guild.guildmember = {{.nickname = "Ann", .playerCode = kMaster, .grade = GuildGrade::MASTER}};
  guild.totalListCount = 1;
  GuildProfileDialog* profile = GuildProfileDialog::DoModal(guild.guildCode);
  profile->OnProfile({.result = SocketResultType::Success, .reply = guild});
  StepFrames(3);
  const auto notice = ui::Box::Of(Named("ProfileNotice")).WorldCorners();
  const auto members = ui::Box::Of(Named("ProfileMembers")).WorldCorners();
  const auto heading = ui::Box::Of(Named("ProfileGuildName")).WorldCorners();
  EXPECT_FLOAT_EQ(notice[0].x, members[0].x);
  EXPECT_FLOAT_EQ(notice[2].x, members[2].x);
  EXPECT_GE(notice[0].y, members[1].y) << "above the members";
  EXPECT_LE(notice[1].y, heading[0].y) << "below the guild's name";
}

// Both event cards read the tickets held against what a game costs, beside a ticket, as the lobby's mode button does,
// and a full stack says so. Without a running mode neither shows a ticket.
TEST_F(GuildScreensTest, EachEventCardShowsItsTicketsBesideATicket) {
  JoinAs(GuildGrade::MEMBER);
  UserEvent& event = UserData().userEvent;
  event.EventGameMode = protocol::GameMode::NONE;
  MyAccount().eventModeTicketCount = 2;
  GuildMainDialog::DoModal(GuildMainDialog::GuildMenuType::Event, GuildMainDialog::GuildMainAnim::START);
  StepFrames();
  for (const std::string card : {"DidezovUraz", "HeroJack"}) {
    EXPECT_FALSE(ui::Driver::Shows(card + "TicketPicture")) << card << " without a running mode";
  }

  event.EventGameMode = protocol::GameMode::MONSTER_JACK;
  event.EventModeStartTime = ServerNow() - kTicksPerDay;
  event.EventModeEndTime = ServerNow() + 5 * kTicksPerDay;
  const int32_t cost = event.GetConfig(protocol::GameMode::MONSTER_JACK)->ticketCostCount;
  const int32_t full = Tables().iteminfoTable().FindItem(tables::ItemType::Ticket)->maxStack;

  struct Case {
    int32_t tickets;
    std::string line;
  };
  for (const auto& [tickets, line] :
       {Case{2, fmt::format("2/<color=white>{}</color>", cost)},
        Case{full, fmt::format("{}({})/<color=white>{}</color>", full, Etc("CollectionLabelTextMax"), cost)}}) {
    MyAccount().eventModeTicketCount = tickets;
    EventAggregator::Publish(client::events::RefreshEventModeTicket{});
    StepFrames();
    for (const std::string card : {"DidezovUraz", "HeroJack"}) {
      EXPECT_EQ(Named(card + "Tickets").Get<ui::Label>()->text(), line) << card;
      EXPECT_TRUE(ui::Driver::Shows(card + "TicketPicture")) << card;
    }
  }
}

// The two event cards keep one height as the modes open, close and wait to open, a card offers a party only while its
// mode runs, and the boss party shows only in the boss time.
TEST_F(GuildScreensTest, TheEventCardsKeepOneHeightInEveryStateOfTheModes) {
  using protocol::GameMode;
  JoinAs(GuildGrade::MEMBER);
  UserEvent& event = UserData().userEvent;
  const int64_t now = ServerNow();
  event.EventModeEndTime = now + 5 * kTicksPerDay;
  struct Case {
    const char* state;
    GameMode mode;
    int64_t start;
    bool isBossTime;
  };
  for (const auto& [state, mode, start, isBossTime] :
       {Case{"no mode", GameMode::NONE, now - kTicksPerDay, false},
        Case{"Ruzu Daza open", GameMode::HERO_JACK, now - kTicksPerDay, false},
        Case{"Ruzu Daza to come", GameMode::HERO_JACK, now + kTicksPerDay, false},
        Case{"Didezov Uraz open", GameMode::MONSTER_JACK, now - kTicksPerDay, false},
        Case{"its boss time", GameMode::MONSTER_JACK, now - kTicksPerDay, true}}) {
    event.EventGameMode = mode;
    event.EventModeStartTime = start;
    event.SpecialStartTime = isBossTime ? now : now - kTicksPerDay;
    if (ui::Aim("GuildEvent").Candidates().empty()) {
      GuildMainDialog::DoModal(GuildMainDialog::GuildMenuType::Event, GuildMainDialog::GuildMainAnim::START);
    }
    EventAggregator::Publish(client::events::RefreshEventModeTicket{});
    StepFrames(3);
    const auto height = [](const char* card) {
      const auto corners = ui::Box::Of(Named(card)).WorldCorners();
      return corners[1].y - corners[0].y;
    };
    EXPECT_NEAR(height("DidezovUraz"), height("HeroJack"), 1e-3f) << state;
    EXPECT_EQ(ui::Driver::Shows("BossJackParty"), isBossTime) << state;
    const bool isOpen = start < now;
    EXPECT_EQ(ui::Driver::Shows("DidezovUrazParty"), isOpen && mode == GameMode::MONSTER_JACK) << state;
    EXPECT_EQ(ui::Driver::Shows("HeroJackParty"), isOpen && mode == GameMode::HERO_JACK) << state;
    EXPECT_NE(ui::Driver::Shows("DidezovUrazComingSoon"), ui::Driver::Shows("DidezovUrazParty")) << state;
    EXPECT_NE(ui::Driver::Shows("HeroJackComingSoon"), ui::Driver::Shows("HeroJackParty")) << state;
  }

  // The quiet button of a mode that is not running says when it comes, and opens no party.
  event.EventGameMode = GameMode::MONSTER_JACK;
  EventAggregator::Publish(client::events::RefreshEventModeTicket{});
  StepFrames(3);
  RegisterEventModes();
  EXPECT_FALSE(ui::Driver::Shows(Etc("EventModeComingSoonDesc")));
  player.Tap("HeroJackComingSoon");
  player.Wait(30);
  EXPECT_TRUE(ui::Driver::Shows(Etc("EventModeComingSoonDesc")));
}

// Each running buff glows in the colour of the kind of reward that it improves, in the buff dialog and on the strip.
TEST_F(GuildScreensTest, RunningBuffsGlowInTheColourOfTheirKind) {
  constexpr uint32_t kVictoryBox = 60900001, kVictoryKey = 60900002, kHeroBox = 60900004;
  const std::vector<std::pair<uint32_t, Color>> kinds = {{kVictoryBox, theme::kHealthColor},
                                                         {kVictoryKey, theme::kOwnColor},
                                                         {kHeroBox, theme::kOtherColor},
                                                         {60900011, theme::kHealthColor},
                                                         {12345, theme::kHealthColor}};
  for (const auto& [buffId, color] : kinds) EXPECT_EQ(BuffPackIconColor(buffId), color) << buffId;

  const int64_t now = ServerNow();
  JoinAs(GuildGrade::MASTER, {{kVictoryBox, now, now + kTicksPerDay},
                              {kVictoryKey, now, now + kTicksPerDay},
                              {kHeroBox, now, now + kTicksPerDay}});
  const auto glowColors = [] {
    std::vector<Color> colors;
    for (Node* glow : ui::Aim("BuffGlow").Candidates()) {
      if (glow->active()) colors.push_back(glow->Get<ui::Image>()->panel->border);
    }
    return colors;
  };
  Ref<GuildMainBuffPack> strip;
  Node& screen = Show([&](theme::Kit& ui) { strip = ui.Embed<GuildMainBuffPack>(); });
  strip->GuildBuffPackListInitialized();
  StepFrames();
  EXPECT_THAT(glowColors(), testing::ElementsAre(theme::kHealthColor, theme::kOwnColor, theme::kOtherColor));
  AssetManager::DestroyGameObject(&screen);
  StepFrames();

  GuildBuffDialog::DoModal(nullptr);
  StepFrames(3);
  EXPECT_THAT(glowColors(), testing::ElementsAre(theme::kHealthColor, theme::kOwnColor, theme::kOtherColor));
}

TEST_F(GuildScreensTest, AnAttendanceAgeReadsInItsLargestUnits) {
  const int64_t now = 1000 * kTicksPerDay;
  EXPECT_EQ(AttendanceAgeText(0, now), Etc("UiGuildDailyRewardNoAttendance"));
  EXPECT_EQ(AttendanceAgeText(now - 25 * kTicksPerHour, now), Etc("UiGuildDailyRewardTime1", 1, 1, 0));
  EXPECT_EQ(AttendanceAgeText(now - 59 * kTicksPerMinute, now), Etc("UiGuildDailyRewardTime3", 59));
}

}  // namespace
}  // namespace orvane::lobby
