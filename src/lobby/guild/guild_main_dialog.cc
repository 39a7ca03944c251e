/*
 * Runs the guild window: a tab bar over five pages, of which the main page is drawn here and the
 * others are embedded components. Everything shown comes from the shared guild record and account;
 * replies are written there first and the page is then redrawn from them. m_menuType holds the
 * chosen page, and GuildMainInit redraws the main one, either directly or when GuildDataUpdate
 * arrives. Actions that need fresh guild data go through SendSync, which keeps them until
 * OnGuildSync has applied the reply. Subscriptions last from OnEnabled to OnDisabled.
 */
#include "lobby/guild/guild_main_dialog.h"

#include "client/account/account_sprites.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/game/socket_network.h"
#include "client/net/game/socket_network_listener.h"
#include "client/net/network_manager.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "client/toolbox/timed_calls.h"
#include "core/event_aggregator.h"
#include "lobby/guild/guild_buff_dialog.h"
#include "lobby/guild/guild_chat_dialog.h"
#include "lobby/guild/guild_event.h"
#include "lobby/guild/guild_office.h"
#include "lobby/guild/guild_option_dialog.h"
#include "lobby/guild/guild_shop.h"
#include "lobby/profile/profile_ui.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/lobby_ui.h"
#include "lobby/shop/shop_common.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/guild/guild_info_table.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {

namespace {

using MenuType = GuildMainDialog::GuildMenuType;
using Constant = tables::ConstEnumType;

constexpr float kWindowWidth = 1700;
constexpr float kWindowHeight = 960;
constexpr float kGuildCardWidth = 620;
constexpr float kDonationRedrawSeconds = 0.5f;
constexpr float kUnselectedMenuAlpha = 0.7f;
constexpr ui::TextStyle kGuildNameStyle = theme::Left(theme::kHeading);

// The position in this table is the page's number: OnClickGuildMenu casts it to GuildMenuType, and
// GuildMenuList is indexed by it. kMenuEmoji is read with the same index, so a new page needs an
// entry in both at the same place.
constexpr const char* kMenuNames[] = {"GuildMenuMain", "GuildMenuBossRaid", "GuildMenuEvent", "GuildMenuOffice",
                                      "GuildMenuShop"};
constexpr const char* kMenuEmoji[] = {"🏠", "🐉", "🎪", "🏛️", "🛒"};

void RefreshLobby() {
  if (Lobby* lobby = Lobby::Current()) lobby->RefreshViewModel();
}

void RecomputeNotices() {
  if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
}

// The running buff packs, in the guild's order.
std::vector<GuildBuffItem> RunningPacks() {
  std::vector<GuildBuffItem> packs;
  for (const GuildBuffItem& buff : MyGuild().GuildBuffList) {
    // BuffList is tested first because isBuffPack is read through it. The last test drops a pack
    // that is still in the list but that FindGuildBuff does not return.
    if (buff.BuffList && buff.BuffList->isBuffPack && MyGuild().FindGuildBuff(buff.BuffID)) packs.push_back(buff);
  }
  return packs;
}

}  // namespace

void GuildMainBuffPack::Build(theme::Kit& ui) {
  ui.Root().Name("GuildMainBuffPack");
  ui.Well().Gap(8).AlignItems(ui::Align::Center).Holds([&] {
    // All the icons are built once, and DrawIcons only switches their parts on and off. It
    // addresses them by position in BuffPackIconList.
    for (int index = 0; index < kIcons; ++index) {
      BuffPackIcon icon;
      ui.Stack().Size(56).Background(theme::kRaised).Name("BuffPackIcon" + std::to_string(index)).Holds([&] {
        icon.BuffOn = ui.Stack().Fill().Holds([&] {
          icon.BuffGlow = ui.Stack().Fill().Background(theme::Glowing(theme::kRaised)).Name("BuffGlow");
          icon.BuffImage = ui.Icon(48);
        });
        // The lock is a sibling of BuffOn and not its child, so it can show while BuffOn is
        // switched off.
        icon.BuffLock = ui.Emoji("🔒", 32);
      });
      BuffPackIconList.push_back(icon);
    }
    ui.Column().Width(240).Holds([&] {
      BuffPackHeaderActive = ui.Localized(theme::Left(theme::kSmall), "UiGuildBuffPackNone");
      BuffPackTimeActive = ui.Row().Gap(8).Holds([&] {
        ui.Emoji("⏳", 28);
        BuffPackTime = ui.Label(theme::Left(theme::kStrong)).Name("BuffPackTime");
      });
      ui.Row().Gap(8).Holds([&] {
        ui.Icon(32, SpriteOf("Guild", "GuildCoin"));
        GuildCoinText = ui.Label(theme::Left(theme::kStrong));
      });
    });
  });
}

// Called on each redraw of the main page. DrawIcons has to come first, since it sets the end time
// that the countdown reads, and the old countdown is stopped so that two of them never write the
// same label.
void GuildMainBuffPack::GuildBuffPackListInitialized() {
  if (!activeAndEnabled()) return;
  DrawIcons();
  m_buffTimeCoroutine.Stop();
  m_buffTimeCoroutine = StartRoutine(BuffTime());
}

// Draws the coins and the pack slots from the guild record. The guild's rank picks the band that
// says how many slots are open.
void GuildMainBuffPack::DrawIcons() {
  GuildCoinText->SetText(MyGuild().point);
  const tables::GuildBuffInfo* band = Tables().guildInfoTable().FindGuildBuffItem(MyGuild().rank);
  // A rank without a band opens no slots, and every icon that holds no running pack is then
  // locked.
  int32_t slots = band ? band->slotCount : 0;
  const std::vector<GuildBuffItem> packs = RunningPacks();
  BuffPackHeaderActive->SetActive(packs.empty());
  BuffPackTimeActive->SetActive(!packs.empty());
  // One time is shown for the whole row, that of the first running pack. Without a pack the stored
  // time is left alone, as its row is hidden.
  if (!packs.empty()) m_guildBuffTime = packs.front().EndTime;
  // A running pack is never drawn as locked. With one slot and two packs, slots becomes 2, so
  // icons 0 and 1 are open and the lock starts at index 2.
  if (Count(packs) > slots) slots = Count(packs);
  for (int index = 0; index < Count(BuffPackIconList); ++index) {
    const BuffPackIcon& icon = BuffPackIconList[static_cast<size_t>(index)];
    // Switched off first for every icon, so that a slot whose pack has ended goes dark when the
    // loop moves on below.
    icon.BuffOn->SetActive(false);
    icon.BuffLock->SetActive(index >= slots);
    if (index >= Count(packs)) continue;
    icon.BuffOn->SetActive(true);
    const uint32_t buffId = packs[static_cast<size_t>(index)].BuffID;
    if (const tables::GuildShop* shop = Tables().guildInfoTable().FindGuildBuffShop(buffId)) {
      icon.BuffImage->SetSprite(SpriteOf(shop->AtlasName, shop->ImageName));
    }
    ShowBuffGlow(*icon.BuffGlow, buffId);
  }
}

// Rewrites the remaining time once a second until the text comes back empty.
Routine GuildMainBuffPack::BuffTime() {
  while (true) {
    const std::string left = GetRemainTimeText(m_guildBuffTime, 1);
    BuffPackTime->SetText(left);
    if (left.empty()) {
      // DrawIcons is called directly and not through GuildBuffPackListInitialized, which would
      // stop this very routine and start another from inside it.
      DrawIcons();
      co_return;
    }
    co_await Seconds(1);
  }
}

// Lays out one row of the member list; SetItem fills it for whichever member the list assigns to
// it.
void GuildMainMemberItem::Build(theme::Kit& ui) {
  ui.Root().Name("GuildMainMemberItem").Height(96);
  // The whole row opens the member's profile.
  ui.Button(theme::kWell,
            [&] {
              ui.Row().Fill().Gap(14).Padding(12, 8).AlignItems(ui::Align::Center).Holds([&] {
                ui.Stack().Size(72).Holds([&] {
                  IconEffectActive = ui.Stack().Fill().Background(theme::Glowing(theme::kRaised));
                  IconImage = ui.Icon(68);
                });
                _flag = ui.Icon(36);
                ui.Column().Grow().Holds([&] {
                  ui.Row().Gap(8).Holds([&] {
                    GuildMasterActive = ui.Emoji("👑", 28);
                    GuildSubmasterActive = ui.Emoji("⭐", 28);
                    nameText = ui.Label(theme::Left(theme::kStrong)).OneLine().Grow();
                  });
                  ui.Row().Gap(8).Holds([&] {
                    onlineTextDot =
                        ui.Image().Size(14).Background(theme::Solid(theme::kHealthColor, theme::kFullyRound));
                    onlineText = ui.Label(theme::Left(theme::kSmall));
                  });
                });
                GuildDonationActive = ui.Emoji("🎁", 32);
                RankPointText = ui.Label(theme::Right(theme::kSmall)).Width(200);
              });
            })
      .Fill()
      .OnClick(this, &GuildMainMemberItem::OnClickGuildMemberInfo);
  // The nickname is a player's own text and not one from the text table, hence literal.
  nameText->SetLiteral(true);
}

// Fills the row from the member at this position. A position past the end hides the row, which is
// why a valid one has to switch it on again: the same row may have been hidden before.
void GuildMainMemberItem::SetItem(int itemIndex) {
  const auto& members = MyGuild().GuildMembers;
  if (!HasIndex(members, itemIndex)) return SetActive(false);
  SetActive(true);
  const GuildMemberData& member = *members[static_cast<size_t>(itemIndex)];
  // Kept for OnClickGuildMemberInfo, which opens the profile of whoever the row shows at that
  // moment.
  m_playerCode = member.PlayerCode;
  node()->name = "Member" + std::to_string(member.PlayerCode);
  const bool isMe = UserGuildInfoAll::PlayerCodeCheck(member.PlayerCode);
  GuildMasterActive->SetActive(member.Grade == protocol::GuildGrade::MASTER);
  GuildSubmasterActive->SetActive(member.Grade == protocol::GuildGrade::SUBMASTER);
  IconImage->SetSprite(GetProfileIconSprite(member.LeaderId));
  _flag->SetSprite(GetFlagSprite(member.Country));
  nameText->SetText(member.Nickname);
  SetTextColor(*nameText, isMe ? theme::kOwnColor : theme::kTextColor);
  RankPointText->SetText(MissionPointsText(member.Score));
  GuildDonationActive->SetActive(member.Donation);
  IconEffectActive->SetActive(isMe);
  // The player's own row and those of members who are logged off show no status. For the rest,
  // Play gives the amber dot and the in-game text, and any other status gives the online text with
  // the other colour.
  const bool isShown = !isMe && member.ConnStat != protocol::PlayerStatus::Logoff;
  onlineText->SetActive(isShown);
  onlineTextDot->SetActive(isShown);
  // The text and colour of hidden parts may be out of date; they are written again before the
  // parts are next shown.
  if (!isShown) return;
  const bool isPlaying = member.ConnStat == protocol::PlayerStatus::Play;
  onlineText->SetText(Etc(isPlaying ? "MsgIngame" : "MsgOnline"));
  onlineTextDot->SetColor(isPlaying ? theme::kAmberColor : theme::kHealthColor);
}

// A code of 0 stands for no member, so the press is ignored.
void GuildMainMemberItem::OnClickGuildMemberInfo() {
  if (m_playerCode != 0) ProfileUI::DoModal(m_playerCode);
}

// Opens the window on its main page. The opening effect is set before the first draw, which is
// told to leave it alone, and the chat comes last so that it opens over a window already shown.
GuildMainDialog* GuildMainDialog::DoModal(GuildMainAnim animType) {
  auto& dialog = Create<GuildMainDialog>();
  dialog.GuildOpenAnim(animType);
  dialog.GuildDialogInit();
  dialog.Show();
  dialog.ClickEventChat();
  return &dialog;
}

void GuildMainDialog::ClickEventChat() {
  Lobby* lobby = Lobby::Current();
  // The flag is taken and cleared in one step, so one press on the lobby's icon opens the chat
  // once and a later opening of the window does not repeat it.
  if (!lobby || !std::exchange(lobby->lobbyUi().ClickEventModeIcon, false)) return;
  OnClickGuildChatDialog();
}

// Opens the window on a page other than the main one. GuildMainInit does not run on this path, so
// its two side tasks are done here: InitData stores the member type before the page and the badges
// use it, and HandleActiveTopBadges sets the badges. The main page is drawn when its tab is first
// chosen.
GuildMainDialog* GuildMainDialog::DoModal(GuildMenuType menu, GuildMainAnim anim) {
  if (menu == GuildMenuType::Main) return DoModal(anim);
  auto& dialog = Create<GuildMainDialog>();
  dialog.Show();
  dialog.InitData();
  dialog.OnClickGuildMenu(static_cast<int>(menu));
  dialog.HandleActiveTopBadges();
  return &dialog;
}

// Builds all the pages up front, hidden except for the main one, and collects them in
// GuildMenuList; choosing a tab later only switches nodes on and off.
void GuildMainDialog::Build(theme::Kit& ui) {
  // What a check-in brings the guild.
  const std::string attendanceReward =
      "+" + std::to_string(Tables().constDataTable().FindConstValueToInt(Constant::GUILD_DAILYREWARD_GUILDCOIN));
  ui::Item frame =
      ui.Dialog(Etc("GuildWindowTitle"), {this, &DialogBase::Close}, [&] {
          ui.TabBar([&] {
            for (int index = 0; index < static_cast<int>(std::size(kMenuNames)); ++index) {
              ui.Tab(std::string(kMenuEmoji[index]) + " " + Etc(kMenuNames[index]))
                  .Name(kMenuNames[index])
                  .Into(GuildMenuButtonList)
                  .OnClick(this, [this, index] { OnClickGuildMenu(index); });
            }
          });
          ui.Stack().Grow().Holds([&] {
            // Into makes this row entry 0 of GuildMenuList, the place of the main page.
            ui.Row().Fill().Gap(theme::kGap).AlignItems(ui::Align::Stretch).Into(GuildMenuList).Holds([&] {
              ui.Column().Width(kGuildCardWidth).Gap(14).Holds([&] {
                ui.Panel().Gap(10).Holds([&] {
                  ui.Row().Gap(14).AlignItems(ui::Align::Center).Holds([&] {
                    ui.Stack().Size(96).Holds([&] {
                      _topGuildFx = ui.Stack().Fill().Background(theme::Glowing(theme::kRaised)).Hidden();
                      GuildEmblem = ui.Icon(88);
                      GuildSymbolEffectActive = ui.Emoji("✨", 36).Anchor(ui::kTopRight).Hidden();
                    });
                    ui.Column().Grow().Holds([&] {
                      ui.Row().Gap(6).AlignItems(ui::Align::Center).Holds([&] {
                        _topGuildTextFx = ui.Emoji("✨", 28).Name("TopGuildSparkle").Hidden();
                        GuildName = ui.Label(kGuildNameStyle).OneLine().Grow().Name("GuildName");
                      });
                      GuildRank = ui.Label(theme::Left(theme::kStrong));
                      GuildTotalPoint = ui.Label(theme::Left(theme::kSmall));
                    });
                  });
                  ui.Row().Gap(10).Holds([&] {
                    ui.Icon(32, SpriteOf("Guild", "GuildCoin"));
                    GuildCoin = ui.Label(theme::Left(theme::kStrong)).Name("GuildCoin").Grow();
                    GuildCoinEffectActive = ui.Emoji("✨", 28).Hidden();
                    GuildMemberCount = ui.Label(theme::Right(theme::kSmall));
                  });
                  GuildOnlineUserCount = ui.Label(theme::Left(theme::kSmall));
                  GuildMessage = ui.Label(theme::TopLeft(theme::kSmall)).Height(64).Name("GuildNotice");
                });
                ui.Panel().Gap(10).Holds([&] {
                  ui.Row().Gap(12).AlignItems(ui::Align::Center).Holds([&] {
                    ui.Column().Grow().Holds([&] {
                      GuildTodayAttendance = ui.Label(theme::Left(theme::kStrong));
                      GuildMyAttendanceTime = ui.Label(theme::Left(theme::kSmall));
                      GuildAttendanceRewardActive = ui.Row().Gap(8).Holds([&] {
                        ui.Icon(28, SpriteOf("Guild", "GuildCoin"));
                        ui.Label(theme::Left(theme::kStrong), attendanceReward);
                      });
                    });
                    GuildAttendanceEffectActive = ui.Emoji("🎉", 40).Hidden();
                    // This button and the tag after it share one place: GuildMainInit shows the
                    // button until the player has checked in and the tag from then on.
                    GuildAttendanceActive = ui.Button(Etc("ButtonGuildAttendance"), theme::kGain)
                                                .Name("Attend")
                                                .OnClick(this, &GuildMainDialog::OnClickGuildAttendance);
                    GuildAttendanceDeactive = ui.Tag(Etc("UiGuildAttended"), theme::kRaisedColor);
                  });
                  ui.Row().Gap(12).Holds([&] {
                    ui.Stack().Holds([&] {
                      ui.Button(Etc("ButtonGuildDonation"), theme::kQuiet)
                          .Name("Donate")
                          .OnClick(this, &GuildMainDialog::OnClickGuildDonation);
                      GuildDonationIconActive = ui.Badge();
                      GuildDonationEffectActive = ui.Emoji("✨", 28).Anchor(ui::kTopLeft).Hidden();
                    });
                    ui.Stack().Holds([&] {
                      ui.Button(Etc("ButtonGuildChat"), theme::kQuiet)
                          .Name("Chat")
                          .OnClick(this, &GuildMainDialog::OnClickGuildChatDialog);
                      GuildEventPartyCreateChatBadgeActive = ui.Badge().Name("ChatPartyBadge").Hidden();
                    });
                    ui.Stack().Holds([&] {
                      ui.Button(Etc("ButtonGuildOption"), theme::kQuiet)
                          .Name("Options")
                          .OnClick(this, &GuildMainDialog::OnClickGuildOption);
                      GuildMasterDelegationBadgeActive = ui.Badge().Hidden();
                    });
                    ui.IconButton("🔗").Name("GuildUrl").OnClick(this, &GuildMainDialog::OnClickGuildUrl);
                  });
                });
                GuildMainBuffPackItemList = ui.Embed<GuildMainBuffPack>();
                ui.Row().Gap(12).Holds([&] {
                  ui.Row().Gap(8).Holds([&] {
                    ui.SmallButton(Etc("ButtonGuildBuff"), theme::kGain)
                        .Name("Buffs")
                        .OnClick(this, &GuildMainDialog::OnClickGuildBuffDialog);
                    ui.SmallButton(Etc("ButtonGuildBuffInfo"))
                        .Name("BuffInfo")
                        .OnClick(this, &GuildMainDialog::OnClickGuildBuffInfoDialog);
                  });
                });
              });
              ui.Column().Grow().Gap(10).Holds([&] {
                ui.Row().Holds([&] {
                  ui.Localized(theme::Left(theme::kHeading), "ButtonGuildMembers").Grow();
                  // It leads to the missions that wait, and stands only while some do.
                  GuildMissionBadgeActive =
                      ui.Button(theme::kQuiet.box,
                                [&] {
                                  ui.Label(theme::Sized(theme::kQuiet.text, 24), Etc("UiGuildMissionBadge"));
                                  ui.Tag("", theme::kOtherColor).LabelInto(GuildMissionCountText);
                                })
                          .Height(54)
                          .Padding(theme::kGap, 0)
                          .Gap(8)
                          .Name("MissionsWaiting")
                          .OnClick(this, [this] { OnClickGuildMenu(ToUnderlying(MenuType::Office)); })
                          .Hidden();
                });
                LoopScroll = ui.Rows(FindTemplate(GuildMainMemberItem::kPath)).Name("GuildMembers").Grow();
              });
            });
            // The embedded pages are appended in the order of the tabs: raid 1, event 2, office 3,
            // shop 4. GuildMainMenuIconClick shows the page by that number, so a swap here would
            // open the wrong page under a tab.
            guildBossRaid = ui.Embed<GuildBossRaid>().Fill().Hidden();
            GuildMenuList.emplace_back(guildBossRaid->node());
            guildEvent = ui.Embed<GuildEvent>().Fill().Hidden();
            GuildMenuList.emplace_back(guildEvent->node());
            guildOffice = ui.Embed<GuildOffice>(this).Fill().Hidden();
            GuildMenuList.emplace_back(guildOffice->node());
            guildShop = ui.Embed<GuildShop>().Fill().Hidden();
            GuildMenuList.emplace_back(guildShop->node());
          });
          GuildBossRaidBadgeActive = ui.Badge().Hidden();
        }).Size(kWindowWidth, kWindowHeight);
  // The title band greets a guild that has just been founded.
  m_banner = frame.node()->FindBelow<ui::Label>(Search::kAll);
  // The notice and the name are the guild's own text, not entries of the text table, so they are
  // shown literally.
  GuildMessage->SetLiteral(true);
  GuildName->SetLiteral(true);
  // Has to be read before MarkTopGuild first gets the label, so that it is the plain colour of the
  // theme.
  _defaultGuildNameColor = GuildName->color();
}

void GuildMainDialog::GuildOpenAnim(GuildMainAnim anim) {
  // The emblem sparkles as the window opens, until the page is next drawn.
  GuildSymbolEffectActive->SetActive(anim == GuildMainAnim::START);
  if (anim != GuildMainAnim::CREATE) return;
  // The greeting contains the guild's name, so the band is made literal before the text goes in.
  // The guild record must already hold the new guild at this point.
  m_banner->SetLiteral(true);
  m_banner->SetText(Etc("UiGuildCreated", MyGuild().guildName));
}

// Sets the page directly instead of calling OnClickGuildMenu, which only redraws the tabs when the
// main page is already the chosen one and would then leave the page itself undrawn.
void GuildMainDialog::GuildDialogInit() {
  m_menuType = MenuType::Main;
  GuildMainMenuIconClick(0);
  GuildMainInit(true);
  // GuildMainInit does not touch this effect, so it is switched off separately here.
  GuildAttendanceEffectActive->SetActive(false);
}

void GuildMainDialog::InitData() { m_guildMemberType = MyMemberType(); }

// Reads m_guildMemberType, so InitData has to have run. The delegation badge needs both the
// guild's wish for a new master and a player whose type is GUILDMEMBER; any other type never sees
// it.
void GuildMainDialog::HandleActiveTopBadges() {
  GuildMasterDelegationBadgeActive->SetActive(MyGuild().RequireChangeMaster &&
                                              m_guildMemberType == GuildMemberType::GUILDMEMBER);
  MissionWaitCount(UserData().userGuild.GuildMissionWaitCount());
}

// Redraws the whole main page from the guild record and can be called at any time. A start of true
// marks the draw as the window opens, which keeps the emblem's sparkle; any later draw ends it. It
// also ends the coin and donation effects, so a caller that wants them has to switch them on
// afterwards.
void GuildMainDialog::GuildMainInit(bool start) {
  const UserGuildInfoAll& guild = MyGuild();
  MarkTopGuild(*GuildName, _defaultGuildNameColor, *_topGuildFx, *_topGuildTextFx, guild.guildName, guild.guildCode);
  GuildEmblem->SetSprite(GetGuildEmblemSprite(guild.emblem));
  GuildName->SetText(guild.guildName);
  GuildRank->SetText(Etc("MainMenuRankRankCategory") + " " + std::to_string(guild.rank));
  GuildTotalPoint->SetText(MissionPointsText(guild.MissionScore));
  GuildCoin->SetText(guild.point);
  GuildMemberCount->SetText(Etc("GuildMemberCount") + ": " + std::to_string(Count(guild.GuildMembers)) + "/" +
                            std::to_string(guild.maxMemberCount));
  GuildMessage->SetText(guild.Notice);
  // This total serves as the denominator of the online and attendance counts and as the number of
  // rows in the list below.
  const int32_t total = UserData().userGuild.GuildTypeTotalCount(UserGuild::GuildViewType::GuildMemberViewList);
  const auto online = std::ranges::count_if(guild.GuildMembers, [](const GuildMemberDataPtr& member) {
    return member->ConnStat != protocol::PlayerStatus::Logoff;
  });
  GuildOnlineUserCount->SetText(Etc("MsgOnline") + ": " + std::to_string(online) + " / " + std::to_string(total));
  InitData();
  // The player has checked in when their season equals the guild's. With the guild at 12 and the
  // player at 11 the button shows; the attendance reply then stores its season for the player, and
  // once that is 12 the next draw shows the tag and the countdown.
  m_guildAttendance = guild.dailySeason == UserData().userGuild.dailySeason;
  GuildCoinEffectActive->SetActive(false);
  if (!start) GuildSymbolEffectActive->SetActive(false);
  HandleActiveTopBadges();

  GuildTodayAttendance->SetActive(m_guildAttendance);
  GuildAttendanceDeactive->SetActive(m_guildAttendance);
  GuildAttendanceActive->SetActive(!m_guildAttendance);
  GuildAttendanceRewardActive->SetActive(!m_guildAttendance);
  GuildMyAttendanceTime->SetActive(m_guildAttendance);
  GuildDonationIconActive->SetActive(guild.CanDonation);
  GuildDonationEffectActive->SetActive(false);
  GuildMainBuffPackItemList->GuildBuffPackListInitialized();

  // The number of members who have checked in, and the countdown, are prepared only once the
  // player has checked in too, since their labels are hidden until then.
  if (m_guildAttendance) {
    const int64_t now = UtcNow().ticks;
    const auto attended = std::ranges::count_if(guild.GuildMembers, [&](const GuildMemberDataPtr& member) {
      // A time of 0 means no check-in. Otherwise the last 24 hours count: a member who checked in
      // 23 hours ago is included, one of 25 hours ago is not.
      return member->AttendanceTime != 0 && now - member->AttendanceTime < kTicksPerDay;
    });
    GuildTodayAttendance->SetText(Etc("UiGuildMainCheckInDesc") + std::to_string(attended) + "/" +
                                  std::to_string(total));
    // Each redraw would otherwise add another countdown that writes the same label.
    m_timeCoroutine.Stop();
    m_timeCoroutine = StartRoutine(AttendanceCountdown());
  }
  // The number of rows is set before the refill, so that the rows are filled for the current
  // members. A row without a member hides itself in SetItem.
  LoopScroll->SetCount(total);
  LoopScroll->Refill();
}

// Reads the reset time anew on each turn, so a sync that moves it shows within a second. At the
// end it simply stops without redrawing; the next GuildMainInit for a checked-in player starts it
// again.
Routine GuildMainDialog::AttendanceCountdown() {
  while (true) {
    const std::string left = GetRemainTimeText(MyGuild().dailyResetTime, 1);
    if (left.empty()) co_return;
    GuildMyAttendanceTime->SetText(left);
    co_await Seconds(1);
  }
}

void GuildMainDialog::MissionWaitCount(int32_t missionCount) {
  GuildMissionBadgeActive->SetActive(missionCount > 0);
  GuildMissionCountText->SetText(missionCount);
}

// Reacts to the key "Office" alone. The page is shown only if it is still the chosen one, so a
// late call cannot lay it over another page.
void GuildMainDialog::PlayAnimation(std::string_view key) {
  if (key == "Office" && guildOffice) guildOffice->node()->SetActive(m_menuType == MenuType::Office);
}

// Changes only what is visible and leaves m_menuType to the caller, because the office page is
// chosen before it is shown.
void GuildMainDialog::GuildMainMenuIconClick(int idx) {
  for (int index = 0; index < Count(GuildMenuList); ++index) {
    GuildMenuList[static_cast<size_t>(index)]->SetActive(index == idx);
  }
  for (int index = 0; index < Count(GuildMenuButtonList); ++index) {
    ui::Toggle& button = *GuildMenuButtonList[static_cast<size_t>(index)];
    // Set without notice, so that drawing the tabs does not count as a press and lead back into
    // OnClickGuildMenu.
    button.SetOn(index == idx, ui::Notify::No);
    button.node()->GetOrAdd<ui::Group>()->SetAlpha(index == idx ? 1 : kUnselectedMenuAlpha);
  }
}

// Leaves the old page and opens the new one. The pages other than the office switch at once and
// then load their content.
void GuildMainDialog::OnClickGuildMenu(int idx) {
  const auto menu = static_cast<MenuType>(idx);
  // A press on the chosen tab loads nothing again; it only puts the tabs back in order, as the
  // press may have changed the toggle's own state.
  if (menu == m_menuType) return GuildMainMenuIconClick(idx);
  // Tested before m_menuType changes, as it is the old value that tells whether the raid page is
  // being left.
  if (m_menuType == MenuType::BossRaid) guildBossRaid->OnHide();
  if (menu == MenuType::Office) {
    // The office counts as chosen at once, but the old page stays in view until the sync has
    // succeeded. A GuildDataUpdate that arrives in between therefore no longer redraws the main
    // page.
    m_menuType = menu;
    return SendSync(true, {this, [this, idx] {
                             GuildMainMenuIconClick(idx);
                             guildOffice->GuildOffcieInit(m_guildMemberType);
                           }});
  }
  GuildMainMenuIconClick(idx);
  m_menuType = menu;
  switch (menu) {
    case MenuType::Main: GuildMainInit(false); break;
    case MenuType::BossRaid: guildBossRaid->OnShow(); break;
    case MenuType::Event: guildEvent->GuildEventInit(); break;
    case MenuType::Shop: guildShop->GuildShopInit(); break;
    // Already handled above with its own return; the case only completes the switch.
    case MenuType::Office: break;
  }
}

// There is one place for a waiting action: a second call before the reply replaces the first
// action, and nullptr clears it. Whatever an earlier failed sync left behind is overwritten here
// too, so it cannot run after a later one.
void GuildMainDialog::SendSync(bool checkMissionClear, Action pending) {
  m_guildSyncEvent = std::move(pending);
  Loading::Instance().Show(Loading::LoadingType::Data);
  GameServer().RequestGuildSync({.checkRefresh = checkMissionClear}, {this, &GuildMainDialog::OnGuildSync});
}

// Applies the fresh guild record and then acts on the state the server reports. Delegate and Ban
// return early, so the waiting action does not run after them.
void GuildMainDialog::OnGuildSync(const Response<protocol::SC_GUILD_SYNC>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().userGuild.ApplyProtocol(response.reply);
  // Only after the record has been applied: the account must be current even when the window has
  // closed, but the messages and the waiting action belong to an open window.
  if (!active()) return;
  using enum protocol::GuildState;
  switch (response.reply.lastState) {
    case Delegate:
      MessageDialog::DoModal(Etc("GuildChatSystemMessageMasterChange", MyAccount().nickName), "");
      EventAggregator::Publish(events::GuildDataUpdate{});
      return;
    case Ban:
      MessageDialog::DoModal(Etc("PopupGuildOptionBanishCompleteDesc"), "");
      // The guild is cleared before the community page is told to refresh, so that it redraws for
      // a player without one. The window then closes, as it has no guild left to show.
      UserData().userGuild.GuildClear();
      EventAggregator::Publish(events::GuildLoopScrollRefresh{});
      return Close();
    case None: EventAggregator::Publish(events::GuildDataUpdate{}); break;
    default: break;
  }
  // The action is taken out before it runs. It can then call SendSync itself without its new
  // action being wiped afterwards, and it runs once only.
  if (Action pending = std::exchange(m_guildSyncEvent, nullptr)) pending();
}

void GuildMainDialog::OnClickGuildAttendance() {
  if (m_guildAttendance) return;
  Loading::Instance().Show(Loading::LoadingType::Data);
  GameServer().RequestGuildAttendance({this, &GuildMainDialog::OnGuildAttendance});
}

// The coins and the season go into the account before the notices are worked out and before the
// window is checked, so a check-in counts even if the window has closed by then.
void GuildMainDialog::OnGuildAttendance(const Response<protocol::SC_GUILD_ATTENDANCE>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  MyGuild().point = response.reply.guildPoint;
  UserData().userGuild.dailySeason = response.reply.attendSeason;
  RecomputeNotices();
  if (!active()) return;
  GuildMainInit(false);
  // The effects come after GuildMainInit, which would switch the coin sparkle off again.
  GuildAttendanceEffectActive->SetActive(true);
  GuildCoinEffectActive->SetActive(true);
  // The reply was used only for the coins and the season; the sync brings the rest of the guild
  // record up to date. No action waits for it.
  SendSync(false, nullptr);
}

// Does nothing once the guild record says that no donation is open. Price and gain come from the
// constant table and are put to the player before anything is sent.
void GuildMainDialog::OnClickGuildDonation() {
  if (!MyGuild().CanDonation) return;
  const tables::ConstDataTable& constants = Tables().constDataTable();
  const int32_t price = constants.FindConstValueToInt(Constant::GUILD_BUY_GUILDCOIN_ITEM_VALUE);
  const int32_t coins = constants.FindConstValueToInt(Constant::GUILD_BUY_GUILDCOIN_GET_VALUE);
  MessageDialog::DoModal(Etc("PopupBuyGuildCoinDesc", price, coins), "", BtnType::OkCancel,
                         {this, &GuildMainDialog::SendDonation});
}

// Runs when the player agrees to the price. It checks the purse locally first, so a player who is
// short is led to the shop without a request.
void GuildMainDialog::SendDonation() {
  const tables::ConstDataTable& constants = Tables().constDataTable();
  const tables::ItemList* item =
      Tables().iteminfoTable().FindItem(constants.FindConstValueToUint(Constant::GUILD_BUY_GUILDCOIN_ITEM_ID));
  if (!item) return;
  const int64_t price = constants.FindConstValueToInt(Constant::GUILD_BUY_GUILDCOIN_ITEM_VALUE);
  const UserMoney& money = UserData().moneyData;
  // The item's type chooses the purse: Cash is paid in gems, Gold in gold, and any other type
  // counts as not payable. At a price of 100 gems, 100 are enough, while 99 lead to the shortage
  // message.
  const bool canPay = (item->type == tables::ItemType::Cash && money.gems >= price) ||
                      (item->type == tables::ItemType::Gold && money.gold >= price);
  if (canPay) {
    Loading::Instance().Show(Loading::LoadingType::Data);
    return GameServer().RequestGuildDonation({this, &GuildMainDialog::OnGuildDonation});
  }
  // Agreeing here opens the shop and then closes the guild window, so that it does not stay open
  // over it.
  MessageDialog::DoModal(Etc("PopupShortageCost"), "", BtnType::OkCancel, {this, [this] {
                                                                             OpenShopResources();
                                                                             Close();
                                                                           }});
}

// Stores the guild's coins, the member record and the player's money before looking at the window,
// so nothing paid is lost from the account when it has closed.
void GuildMainDialog::OnGuildDonation(const Response<protocol::SC_GUILD_DONATION>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  const protocol::SC_GUILD_DONATION& reply = response.reply;
  MyGuild().point = reply.guildPoint;
  MyGuild().CanDonation = reply.canDonate;
  MyGuild().UpdateMember(reply.updateMember);
  UserData().moneyData.ApplyData(reply.coin, reply.cash);
  // Set after UpdateMember, so that the mark is on the member record as it stands after the
  // update.
  if (const GuildMemberDataPtr me = MyGuild().FindGuildMember(MyAccount().playerCode)) me->Donation = true;
  RefreshLobby();
  if (!active()) return;
  GuildDonationEffectActive->SetActive(true);
  GuildCoin->SetText(reply.guildPoint);
  GuildCoinEffectActive->SetActive(true);
  // The redraw waits half a second because GuildMainInit switches off both sparkles; an immediate
  // one would end them before they could be seen.
  CallFuncAfterTime(this, kDonationRedrawSeconds, {this, [] { EventAggregator::Publish(events::GuildDataUpdate{}); }});
}

void GuildMainDialog::OnClickGuildUrl() { OpenGuildLink(MyGuild().Url); }

void GuildMainDialog::OnClickGuildOption() {
  // The member type is read when the sync has finished and not at the press, so the dialog gets
  // the value held at that moment.
  SendSync(false, {this, [this] { GuildOptionDialog::DoModal(m_guildMemberType); }});
}

void GuildMainDialog::OnClickGuildChatDialog() { GuildChatDialog::DoModal(); }

// Opens the buff dialog only after a successful sync, so that it starts from the guild's current
// coins and buffs.
void GuildMainDialog::OnClickGuildBuffDialog() {
  SendSync(true, {this, [this] { GuildBuffDialog::DoModal(this); }});
}

void GuildMainDialog::OnClickGuildBuffInfoDialog() {
  GuildBuffInfoDialog::DoModal(GuildBuffInfoDialog::TabType::BUFFLIST);
}

// Loads what the badges need. Without a network instance nothing is requested, and the window
// shows what the account already holds.
void GuildMainDialog::OnShow() {
  if (!NetworkManager::socketNetworkInstance()) return;
  guildBossRaid->RequestRaidDataOnOpen();
  // A lastTick of 0 goes with ApplyWholeChat, which takes the reply as the whole chat and not as
  // an addition.
  GameServer().RequestGuildChat({.lastTick = 0}, {this, &GuildMainDialog::OnGuildChatSyncUpdate});
}

void GuildMainDialog::OnGuildChatSyncUpdate(const Response<protocol::SC_CHAT_SYNC>& response) {
  if (!response.ok() || !active()) return;
  UserGuild& guild = UserData().userGuild;
  // The chat has to be applied first, since the search for an invitation runs over the stored
  // lines and not over the reply.
  guild.ApplyWholeChat(response.reply);
  guild.EventModeOpenCheck = std::ranges::any_of(guild.userGuildChat.GuildChatSync,
                                                 [](const GuildChatDataPtr& line) { return line->IsInvitation(); });
  EventAggregator::Publish(events::GuildChatBadge{guild.EventModeOpenCheck});
}

// Another member has opened a party while the window is up: the chat, where its line is, is marked at once.
void GuildMainDialog::CreateGuildParty(const protocol::NoFields& /*notice*/) {
  UserData().userGuild.EventModeOpenCheck = true;
  EventAggregator::Publish(events::GuildChatBadge{true});
}

// The notices are worked out again here and in OnHide, since check-ins, donations and missions may
// have changed them while the window was up.
bool GuildMainDialog::BackKeyAction() {
  RecomputeNotices();
  return false;
}

void GuildMainDialog::OnHide() { RecomputeNotices(); }

// Each subscription made here needs its counterpart in OnDisabled, or the handler would stay
// registered after the window is disabled.
void GuildMainDialog::OnEnabled() {
  EventAggregator::Subscribe<events::GuildInfoChange>(this,
                                                      [this](const events::GuildInfoChange&) { GuildMainInit(false); });
  EventAggregator::Subscribe<client::events::GuildMainDialogClose>(this, [this](const auto&) { Close(); });
  // Takes down the options dialog as well, has the community page's guild tab refreshed and closes
  // the window last.
  EventAggregator::Subscribe<client::events::GuildReconnectLastState>(this, [this](const auto&) {
    EventAggregator::Publish(events::GuildOptionDialogClose{});
    EventAggregator::Publish(events::GuildLoopScrollRefresh{});
    Close();
  });
  EventAggregator::Subscribe<events::GuildDataUpdate>(this, [this](const auto&) {
    // Other pages skip the redraw without losing anything: returning to the main page through its
    // tab calls GuildMainInit, which reads the current record.
    if (m_menuType == MenuType::Main) GuildMainInit(false);
  });
  // What another member has done shows at once, on every page, as after a sync of the player's own.
  EventAggregator::Subscribe<client::events::GuildNews>(
      this, [](const auto&) { EventAggregator::Publish(events::GuildDataUpdate{}); });
  EventAggregator::Subscribe<events::GuildChatBadge>(this, [this](const events::GuildChatBadge& badge) {
    GuildEventPartyCreateChatBadgeActive->SetActive(badge.Active);
  });
  EventAggregator::Subscribe<client::events::GuildBossRaidBadge>(
      this, [this](const client::events::GuildBossRaidBadge& badge) {
        // One state feeds two marks, the one on the tab bar and the one inside the raid page, so
        // that they agree.
        GuildBossRaidBadgeActive->SetActive(badge.isActive);
        guildBossRaid->battleReadyBadge->SetActive(badge.isActive);
      });
  // The notice of a new party comes over the socket, which may not exist; the window then works
  // without it.
  if (SocketNetwork* server = NetworkManager::socketNetworkInstance()) {
    server->networkListener().delegateRequestCreatePartyNotice.Add(this, &GuildMainDialog::CreateGuildParty);
  }
}

// Looks the network instance up again instead of keeping a pointer, as it may have gone since
// OnEnabled. The list below has to name every event type subscribed there.
void GuildMainDialog::OnDisabled() {
  if (SocketNetwork* server = NetworkManager::socketNetworkInstance()) {
    server->networkListener().delegateRequestCreatePartyNotice.Remove(this);
  }
  UnsubscribeAll<events::GuildInfoChange, client::events::GuildMainDialogClose, client::events::GuildReconnectLastState,
                 events::GuildDataUpdate, client::events::GuildNews, events::GuildChatBadge,
                 client::events::GuildBossRaidBadge>(this);
}

}  // namespace orvane::lobby
