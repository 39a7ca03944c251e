/*
 * Fills the rows of the guild's member and applicant lists and carries out the orders given from a
 * row. SetItem draws a row and picks its buttons from the tab and the grades. An order then runs
 * in steps: the request, the reply applied to the user's guild data, a full guild sync, and events
 * that tell the lists to redraw. m_memberSync carries the kind of order across to the sync's
 * reply, so it has to be set before SendSync. Each reply handler hides the loading cover before it
 * tests ok(), or a failed request would leave it up.
 */
#include "lobby/guild/guild_member_rows.h"

#include <cstdlib>

#include "client/account/account_sprites.h"
#include "client/account/account_texts.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/dialogs/message_dialog.h"
#include "client/dialogs/small_dialogs.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "engine/scene/clock.h"
#include "lobby/guild/guild_common.h"

namespace orvane::lobby {

namespace {

using protocol::GuildGrade;

constexpr float kRowHeight = 104;

}  // namespace

// Both times are in ticks, and 0 means no check-in so far. The largest unit that is not zero picks
// the text: an age of 26 hours 5 minutes gives 1 day, 26 % 24 = 2 hours and 1565 % 60 = 5 minutes,
// so Time1 is used, while 45 minutes falls through to Time3.
std::string AttendanceAgeText(int64_t attendanceTime, int64_t now) {
  if (attendanceTime == 0) return Etc("UiGuildDailyRewardNoAttendance");
  const TimeSpan age{now - attendanceTime};
  // The age is negative when the check-in lies ahead of `now`. Taking each part as absolute keeps
  // minus signs out of the text: -90 minutes reads as 1 hour 30 minutes.
  const int64_t days = std::abs(age.ticks / kTicksPerDay);
  const int64_t hours = std::abs(age.ticks / kTicksPerHour % 24);
  const int64_t minutes = std::abs(age.ticks / kTicksPerMinute % 60);
  if (days >= 1) return Etc("UiGuildDailyRewardTime1", days, hours, minutes);
  if (hours >= 1) return Etc("UiGuildDailyRewardTime2", hours, minutes);
  return Etc("UiGuildDailyRewardTime3", minutes);
}

void GuildMemberCategory::Build(theme::Kit& ui) {
  ui.Root().Name("GuildMemberCategory").Height(64);
  GuildMemberCategoryTitle = ui.Label(theme::Left(theme::kHeading)).Fill();
}

// The index is ignored, since this row shows only the head count, such as 18 / 30 after the title.
void GuildMemberCategory::SetItem(int) {
  GuildMemberCategoryTitle->SetText(
      Format("{0} {1} / {2}", Etc("ButtonGuildMembers"), MyGuild().memberCount, MyGuild().maxMemberCount));
}

void GuildMemberListCategory::Build(theme::Kit& ui) {
  ui.Root().Name("GuildMemberListCategory").Height(64);
  ui.Row().Fill().Gap(12).AlignItems(ui::Align::Center).Padding(16, 0).Holds([&] {
    ui.Localized(theme::Left(theme::kSmall), "UiGuildMembersCategoryName1").Grow();
    // Applicants are not sorted, so their column has a plain title.
    _rankPointTitle = ui.Localized(theme::Right(theme::kSmall), "MainMenuRankRankPointCategory");
    // A sortable heading: its title and the arrow of the order in which it sorts.
    const auto sortButton = [&](const char* name, Ref<ui::Label>& title, Ref<ui::Label>& arrow) {
      return ui
          .Button(theme::kWell,
                  [&] {
                    ui.Row().Gap(6).Padding(12, 6).Holds([&] {
                      // Both labels are created empty and get their text in SetType, so the
                      // heading is not complete until that has run.
                      title = ui.Label(theme::kSmall);
                      arrow = ui.Label(theme::kSmall);
                    });
                  })
          .Name(name);
    };
    _pointButton = sortButton("SortByPoints", _point, _pointSortImage)
                       .OnClick(this, &GuildMemberListCategory::OnClickGuildPointText);
    _donationButton = sortButton("SortByDonation", _donation, _donationSortImage)
                          .OnClick(this, &GuildMemberListCategory::OnClickGuildDonationText);
    ui.IconButton("🔄", 56).Name("RefreshMembers").OnClick(this, &GuildMemberListCategory::OnClickGuildMemberRefresh);
  });
}

// Stores the order without redrawing. Call it before SetType, which reads both fields to choose
// the arrows.
void GuildMemberListCategory::SetData(MemberSortType type, bool reverse) {
  m_memberSortType = type;
  m_reverse = reverse;
}

// Shows the headings for a tab. The column in use gets ▲ when reversed and ▼ otherwise, the other
// one ↕: with GuildDonation and reverse set, points show ↕ and donations ▲. With Origin, neither
// column matches and both show ↕.
void GuildMemberListCategory::SetType(MemberTab type) {
  m_tabType = type;
  const bool isMembers = type == MemberTab::Member;
  const auto arrow = [&](MemberSortType column) {
    if (m_memberSortType != column) return "↕";
    return m_reverse ? "▲" : "▼";
  };
  _pointSortImage->SetText(arrow(MemberSortType::GuildPoint));
  _donationSortImage->SetText(arrow(MemberSortType::GuildDonation));
  _point->SetText(Etc("UiRankTabGuildMission"));
  _donation->SetText(Etc("UiGuildMembersCategoryName3"));
  // The plain title and the two sort buttons take turns, so exactly one of the two sets is visible
  // on a tab.
  _rankPointTitle->SetActive(!isMembers);
  _pointButton->SetActive(isMembers);
  _donationButton->SetActive(isMembers);
}

// Only asks for the order by an event. The sort type and direction kept here change when SetData
// is next called, and the arrows with the SetType after it.
void GuildMemberListCategory::OnClickGuildPointText() {
  if (m_tabType == MemberTab::Member)
    EventAggregator::Publish(events::GuildMemberSortListRefresh{MemberSortType::GuildPoint});
}

void GuildMemberListCategory::OnClickGuildDonationText() {
  if (m_tabType == MemberTab::Member) {
    EventAggregator::Publish(events::GuildMemberSortListRefresh{MemberSortType::GuildDonation});
  }
}

// On the member tab this publishes the Origin sort and sends no request from here. On the
// applicant tab it fetches the guild anew, and OnGuildSync finishes the work.
void GuildMemberListCategory::OnClickGuildMemberRefresh() {
  if (m_tabType == MemberTab::Member) {
    return EventAggregator::Publish(events::GuildMemberSortListRefresh{MemberSortType::Origin});
  }
  ShowDataLoading();
  GameServer().RequestGuildSync({}, {this, &GuildMemberListCategory::OnGuildSync});
}

void GuildMemberListCategory::OnGuildSync(const Response<protocol::SC_GUILD_SYNC>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  // Applied before the events go out, so that whoever redraws on them finds the new data.
  UserData().userGuild.ApplyProtocol(response.reply);
  EventAggregator::Publish(events::GuildMemberListRefrsh{MemberTab::Sign});
  EventAggregator::Publish(events::GuildDataUpdate{});
}

// Creates the buttons for all cases once; IconSetting later decides which of them show. Reject and
// Banish share OnClickGuildBan, so a change there affects applicants and members alike.
void GuildMemberItem::Build(theme::Kit& ui) {
  ui.Root().Name("GuildMemberItem").Height(kRowHeight);
  ui.Well().Fill().Gap(12).AlignItems(ui::Align::Center).Holds([&] {
    IconSprite = ui.Icon(72);
    ui.Column().Grow().Holds([&] {
      ui.Row().Gap(8).Holds([&] {
        masterIcon = ui.Emoji("👑", 28);
        subMasterIcon = ui.Emoji("⭐", 28);
        nickNameText = ui.Label(theme::Left(theme::kStrong)).OneLine().Grow().Name("Nickname");
      });
      attendanceTimeText = ui.Label(theme::Left(theme::kSmall));
    });
    rankPointText = ui.Label(theme::kSmall).OneLine().Width(200);
    donationPointText = ui.Label(theme::kSmall).Width(110);
    // As wide as the menu button at least, so that the columns stay in line on rows without one.
    menuParentIcon = ui.Row().Gap(8).MinWidth(64).Holds([&] {
      menuIcon = ui.IconButton("⚙️", 64).Name("MemberMenu").OnClick(this, &GuildMemberItem::OnClickMenuIcon);
      menuAddIcon = ui.SmallButton(Etc("ButtonGuildAccept"), theme::kGain)
                        .Name("Accept")
                        .OnClick(this, &GuildMemberItem::OnClickGuildJoin);
      menukickIocn = ui.SmallButton(Etc("ButtonGuildReject"), theme::kDanger)
                         .Name("Reject")
                         .OnClick(this, &GuildMemberItem::OnClickGuildBan);
    });
    // A separate holder from menuParentIcon, so that the wide set of buttons can replace the gear
    // without the gear's minimum width adding to it.
    detailMenuIcon = ui.Row().Gap(8).Holds([&] {
      detailMasterIcon = ui.SmallButton(Etc("ButtonGuildDelegate"))
                             .Name("Delegate")
                             .OnClick(this, &GuildMemberItem::OnClickGuildMaster);
      detailSubMasterIcon = ui.SmallButton(Etc("ButtonGuildPromote"), theme::kGain)
                                .Name("Promote")
                                .OnClick(this, &GuildMemberItem::OnClickGuildSubMaster);
      detailKickSubMasterIcon =
          ui.SmallButton(Etc("ButtonGuildDemote")).Name("Demote").OnClick(this, &GuildMemberItem::OnClickSubMasterKick);
      detailKickIcon = ui.SmallButton(Etc("ButtonGuildBanish"), theme::kDanger)
                           .Name("Banish")
                           .OnClick(this, &GuildMemberItem::OnClickGuildBan);
    });
  });
  nickNameText->SetLiteral(true);
}

// Applicants are looked up here by index, while on the member tab the row shows what
// m_guildMemberData already holds, so that must be set before the call. A row without data hides
// itself, and has to be switched on again when it is reused.
void GuildMemberItem::SetItem(int idx) {
  if (m_tabType == MemberTab::Sign) {
    // Row 0 is not an applicant, so row 1 shows entry 0 of the waiting list.
    m_guildMemberData = ValueAt(MyGuild().guildWaitMember, idx - 1);
  }
  if (!m_guildMemberData) return SetActive(false);
  SetActive(true);
  const GuildMemberData& member = *m_guildMemberData;
  const bool isMembers = m_tabType == MemberTab::Member;
  node()->name = (isMembers ? "Member" : "Applicant") + std::to_string(member.PlayerCode);
  rankPointText->SetText(isMembers ? MissionPointsText(member.Score) : GetRankPointText(member.Score));
  nickNameText->SetText(member.Nickname);
  // The code and grade are copied because the click handlers use them later. The grade must also
  // be in place before IconSetting, which chooses between Promote and Demote by it.
  m_playerCode = member.PlayerCode;
  donationPointText->SetText(member.DonationPoint);
  m_guildGrade = member.Grade;
  m_myGradeMaster = UserGuildInfoAll::PlayerCodeCheck(MyGuild().masterCode);
  IconSprite->SetSprite(GetProfileIconSprite(member.LeaderId));
  attendanceTimeText->SetActive(isMembers);
  donationPointText->SetActive(isMembers);
  if (isMembers) attendanceTimeText->SetText(AttendanceAgeText(member.AttendanceTime, UtcNow().ticks));

  // The cell may have been showing another member with the detail menu open. Left running, that
  // routine would later call IconSetting(Menu) and put the gear on a row that may not be entitled
  // to it.
  m_detailMenu.Stop();
  IconSetting(MenuIconType::None);
  masterIcon->SetActive(false);
  subMasterIcon->SetActive(false);
  // Applicants have no grade marks and no gear, so they leave here with just Accept and Reject.
  if (!isMembers) return IconSetting(MenuIconType::Sign);
  masterIcon->SetActive(m_guildGrade == GuildGrade::MASTER);
  subMasterIcon->SetActive(m_guildGrade == GuildGrade::SUBMASTER);
  // A plain member gets no gear at all, the master's row never has one, and a submaster's row has
  // one only for the master. So a submaster can act on plain members but not on himself or another
  // submaster.
  const bool mayAct = UserData().userGuild.guildType != UserGuild::MyGuildMemberType::GuildMember &&
                      m_guildGrade != GuildGrade::MASTER && (m_guildGrade != GuildGrade::SUBMASTER || m_myGradeMaster);
  IconSetting(mayAct ? MenuIconType::Menu : MenuIconType::None);
}

// Hides every part first and then turns on those of the given type, so it works from whatever
// state the row was in. A new button must be added to this list too, or it would stay visible
// after the type changes.
void GuildMemberItem::IconSetting(MenuIconType type) {
  for (const Ref<Node>& part : {menuParentIcon, menuIcon, menuAddIcon, menukickIocn, detailMenuIcon, detailMasterIcon,
                                detailSubMasterIcon, detailKickSubMasterIcon, detailKickIcon}) {
    part->SetActive(false);
  }
  const bool isSubMaster = m_guildGrade == GuildGrade::SUBMASTER;
  switch (type) {
    // The empty holder stays on to keep its width in the row.
    case MenuIconType::None: menuParentIcon->SetActive(true); break;
    case MenuIconType::Sign:
      menuParentIcon->SetActive(true);
      menuAddIcon->SetActive(true);
      menukickIocn->SetActive(true);
      break;
    case MenuIconType::Menu:
      menuParentIcon->SetActive(true);
      menuIcon->SetActive(true);
      // Brings back the points that the detail menus hide while their buttons are open. SetItem
      // has set them for the tab before, and this type is used for members only.
      donationPointText->SetActive(true);
      break;
    case MenuIconType::DetailMenuMaster:
      detailMenuIcon->SetActive(true);
      detailMasterIcon->SetActive(true);
      // Promote and Demote exclude each other: a submaster can be demoted, any other target
      // promoted.
      detailSubMasterIcon->SetActive(!isSubMaster);
      detailKickSubMasterIcon->SetActive(isSubMaster);
      detailKickIcon->SetActive(true);
      donationPointText->SetActive(false);
      break;
    case MenuIconType::DetailMenuSubMaster:
      detailMenuIcon->SetActive(true);
      detailKickIcon->SetActive(true);
      donationPointText->SetActive(false);
      break;
  }
}

// Stopping the old routine first leaves a single timer per row, so an earlier one can't close the
// menu that was just opened.
void GuildMemberItem::OnClickMenuIcon() {
  m_detailMenu.Stop();
  m_detailMenu = StartRoutine(ShowDetailMenu());
}

// Opens the detail buttons for kDetailMenuSeconds and then puts the gear back. When the player is
// not the master, a plain member's row offers Banish alone.
Routine GuildMemberItem::ShowDetailMenu() {
  const bool asMaster = m_myGradeMaster || m_guildGrade != GuildGrade::MEMBER;
  IconSetting(asMaster ? MenuIconType::DetailMenuMaster : MenuIconType::DetailMenuSubMaster);
  co_await Seconds(kDetailMenuSeconds);
  IconSetting(MenuIconType::Menu);
}

// A full guild, say 30 of 30, is refused here with a message and no request is sent. The counts
// are those of the last data applied.
void GuildMemberItem::OnClickGuildJoin() {
  if (MyGuild().memberCount >= MyGuild().maxMemberCount) {
    return void(MessageDialog::DoModal(Etc("PopupGuildAcceptMemberMaxCountDesc"), ""));
  }
  // Accepting and demoting both send the grade MEMBER, and this flag is what tells their replies
  // apart.
  m_submasterKick = false;
  SendGrade(GuildGrade::MEMBER);
}

// Serves both tabs: it rejects an applicant or banishes a member, and the request goes out only
// after the player confirms.
void GuildMemberItem::OnClickGuildBan() {
  MessageDialog::DoModal(Etc("PopupGuildOptionBanishDesc", nickNameText->text()), "", BtnType::OkCancel,
                         {this, [this] {
                            ShowDataLoading();
                            GameServer().RequestGuildBan({m_playerCode}, {this, &GuildMemberItem::OnBan});
                          }});
}

// Handing over the guild takes two confirmations, the question and then the warning. Cancelling
// either sends nothing.
void GuildMemberItem::OnClickGuildMaster() {
  MessageDialog::DoModal(Etc("PopupGuildOptionMasterChangeDesc", nickNameText->text()), "", BtnType::OkCancel,
                         {this, [this] {
                            MessageWarningDialog::DoModal({this, [this] { SendGrade(GuildGrade::MASTER); }},
                                                          MessageWarningDialog::TextType::Title_And_Desc);
                          }});
}

// The question differs when the guild already has a submaster. The warning follows in both cases,
// and only its confirmation sends the grade.
void GuildMemberItem::OnClickGuildSubMaster() {
  const bool hasSubMaster = MyGuild().GuildSubMasterCount() > 0;
  const char* key = hasSubMaster ? "PopupSubmasterAppointmentGemDesc" : "PopupSubmasterAppointmentDesc";
  MessageDialog::DoModal(Etc(key, nickNameText->text()), "", BtnType::OkCancel,
                         {this, [this] {
                            MessageWarningDialog::DoModal({this, [this] { SendGrade(GuildGrade::SUBMASTER); }},
                                                          MessageWarningDialog::TextType::Desc, {},
                                                          "PopupWarningSubMasterDesc");
                          }});
}

void GuildMemberItem::OnClickSubMasterKick() {
  MessageDialog::DoModal(Etc("PopupSubmasterDismissalGemDesc", nickNameText->text()), "", BtnType::OkCancel,
                         {this, [this] {
                            // Set on confirmation and not on the click, so a cancelled question
                            // leaves no mark for a later reply to misread.
                            m_submasterKick = true;
                            SendGrade(GuildGrade::MEMBER);
                          }});
}

// Shared by accept, promote, demote and delegate. The reply has no word on which button was used,
// so a caller sending MEMBER must set m_submasterKick first.
void GuildMemberItem::SendGrade(GuildGrade grade) {
  ShowDataLoading();
  GameServer().RequestGuildUpdateMember({m_playerCode, grade}, {this, &GuildMemberItem::OnUpdateMember});
}

void GuildMemberItem::OnUpdateMember(const Response<protocol::SC_GUILD_UPDATE_MEMBER>& response) {
  Loading::Instance().Hide();
  // Read and cleared before the ok() test, so that a failed demotion doesn't make the next
  // acceptance look like one.
  const bool wasDismissal = std::exchange(m_submasterKick, false);
  if (!response.ok()) return;
  UserData().userGuild.ApplyProtocol(response.reply);
  // The grade in the reply, together with the flag for MEMBER, decides what OnGuildSync will do:
  // MEMBER after a demotion becomes SubMasterKick, otherwise Join.
  switch (response.reply.targetGrade) {
    case GuildGrade::SUBMASTER: m_memberSync = GuildMemberSync::SubMaster; break;
    case GuildGrade::MEMBER:
      m_memberSync = wasDismissal ? GuildMemberSync::SubMasterKick : GuildMemberSync::Join;
      break;
    case GuildGrade::MASTER: m_memberSync = GuildMemberSync::Master; break;
    case GuildGrade::PENDING: break;
  }
  SendSync();
}

// Refreshes the row's own tab at once from the applied reply, then syncs the rest of the guild.
// That is why the Ban case in OnGuildSync publishes no list refresh of its own.
void GuildMemberItem::OnBan(const Response<protocol::SC_GUILD_BAN>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().userGuild.ApplyProtocol(response.reply);
  MessageDialog::DoModal(Etc("PopupGuildOptionBanishCompleteDesc1"), "");
  EventAggregator::Publish(events::GuildMemberListRefrsh{m_tabType});
  m_memberSync = GuildMemberSync::Ban;
  SendSync();
}

// Puts the loading cover up again, since the handler that calls this has just hidden it.
void GuildMemberItem::SendSync() {
  ShowDataLoading();
  GameServer().RequestGuildSync({}, {this, &GuildMemberItem::OnGuildSync});
}

// Ends an order. By the kind in m_memberSync it refreshes the member list after a promotion or
// demotion and the applicant list after an acceptance; a handover closes the option dialog.
void GuildMemberItem::OnGuildSync(const Response<protocol::SC_GUILD_SYNC>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserData().userGuild.ApplyProtocol(response.reply);
  switch (m_memberSync) {
    case GuildMemberSync::Master:
      MessageDialog::DoModal(Etc("PopupGuildOptionMasterChangeCompleteDesc"), "");
      EventAggregator::Publish(events::GuildOptionDialogClose{});
      break;
    case GuildMemberSync::SubMaster:
    case GuildMemberSync::SubMasterKick:
      EventAggregator::Publish(events::GuildMemberListRefrsh{MemberTab::Member});
      break;
    case GuildMemberSync::Join: EventAggregator::Publish(events::GuildMemberListRefrsh{MemberTab::Sign}); break;
    case GuildMemberSync::Ban: break;
  }
  // Published after every successful sync, whatever the order was, for views that show guild data
  // outside these lists.
  EventAggregator::Publish(events::GuildDataUpdate{});
}

}  // namespace orvane::lobby
