/*
 * Shows a guild's profile with its member rows, and lets the player join the guild or withdraw a
 * waiting request. DoModal creates the dialog hidden and asks the server for the record; OnProfile
 * stores it in _guildProfileData and brings the dialog up, and OnShow draws everything from that
 * copy. The rows look up the dialog above them and read their member by index. A join runs from
 * OnClickJoin through OnJoined to OnGuildRecord, which changes the account first and then reads
 * the outcome from it. Replies can arrive after the dialog has gone, so the handlers test node()
 * before touching its parts.
 */
#include "lobby/guild/guild_profile_dialog.h"

#include "client/account/account_sprites.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/dialogs/message_dialog.h"
#include "client/dialogs/small_dialogs.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/guild/guild_common.h"
#include "lobby/guild/guild_events.h"
#include "lobby/profile/profile_ui.h"
#include "protocol/records/guild.h"

namespace orvane::lobby {

namespace {

using MemberType = UserGuild::MyGuildMemberType;
using Refresh = events::GuildLoopScrollRefresh::ScrollRefreshType;

}  // namespace

void GuildProfileMemberItem::Build(theme::Kit& ui) {
  ui.Root().Name("GuildProfileMemberItem").Height(90);
  ui.Well().Fill().Gap(12).AlignItems(ui::Align::Center).Holds([&] {
    ui.Button(theme::kRaised, [&] { _profileIcon = ui.Icon(68); })
        .Name("MemberProfile")
        .OnClick(this, &GuildProfileMemberItem::OnClickProfileIcon);
    _flag = ui.Icon(34);
    _master = ui.Emoji("👑", 28);
    _subMaster = ui.Emoji("⭐", 28);
    _name = ui.Label(theme::Left(theme::kStrong)).OneLine().Grow();
    _onlineText = ui.Label(theme::kSmall);
    _rankPoint = ui.Label(theme::Right(theme::kSmall)).OneLine().Width(200);
  });
  // Nicknames are text chosen by players, so the label takes them literally.
  _name->SetLiteral(true);
}

// Fills the row from the dialog's member list. The same row may be filled again for another
// member, so each part is set for both outcomes, and a row without a dialog or with an index out
// of range hides itself.
void GuildProfileMemberItem::SetItem(int itemIndex) {
  const auto* dialog = node()->FindAbove<GuildProfileDialog>();
  if (!dialog || !HasIndex(dialog->profile().GuildMemberDatas, itemIndex)) return SetActive(false);
  SetActive(true);
  const GuildMemberData& member = *dialog->profile().GuildMemberDatas[static_cast<size_t>(itemIndex)];
  // Kept for the click handler, which runs later and has no index to look the member up by.
  m_playerCode = member.PlayerCode;
  const bool isMe = UserGuildInfoAll::PlayerCodeCheck(member.PlayerCode);
  _profileIcon->SetSprite(GetProfileIconSprite(member.LeaderId));
  _flag->SetSprite(GetFlagSprite(member.Country));
  _master->SetActive(member.Grade == protocol::GuildGrade::MASTER);
  _subMaster->SetActive(member.Grade == protocol::GuildGrade::SUBMASTER);
  _name->SetText(member.Nickname);
  SetTextColor(*_name, isMe ? theme::kOwnColor : theme::kTextColor);
  _rankPoint->SetText(MissionPointsText(member.Score));
  // The player's own row and offline members show no status. For another member, Play gives the
  // in-game text in amber, and any other status except Logoff gives the online text.
  const bool isShown = !isMe && member.ConnStat != protocol::PlayerStatus::Logoff;
  _onlineText->SetActive(isShown);
  if (!isShown) return;
  const bool isPlaying = member.ConnStat == protocol::PlayerStatus::Play;
  _onlineText->SetText(Etc(isPlaying ? "MsgIngame" : "MsgOnline"));
  SetTextColor(*_onlineText, isPlaying ? theme::kAmberColor : theme::kHealthColor);
}

// A player code of zero opens nothing.
void GuildProfileMemberItem::OnClickProfileIcon() {
  if (m_playerCode != 0) ProfileUI::DoModal(m_playerCode);
}

GuildProfileDialog* GuildProfileDialog::DoModal(uint64_t guildCode) {
  // Closes a profile that is already open. This has to come before Create, because the new dialog
  // subscribes to the same event and would otherwise close itself.
  EventAggregator::Publish(events::GuildProfileDialogClose{});
  auto& dialog = Create<GuildProfileDialog>();
  // Stays hidden until OnProfile has data to draw, so no empty profile appears while the request
  // is under way.
  dialog.SetActive(false);
  dialog.RequestGuildProfile(guildCode);
  return &dialog;
}

void GuildProfileDialog::Build(theme::Kit& ui) {
  ui.Dialog(Etc("GuildProfileTitle"), {this, &DialogBase::Close}, [&] {
      ui.Row().Gap(theme::kGap).Holds([&] {
        ui.Stack().Size(170).Holds([&] {
          _topGuildFx = ui.Stack().Fill().Background(theme::Glowing(theme::kRaised)).Hidden();
          _emblem = ui.Icon(160);
        });
        ui.Column().Grow().Gap(6).Holds([&] {
          ui.Row().Gap(6).AlignItems(ui::Align::Center).Holds([&] {
            _topGuildTextFx = ui.Emoji("✨", 28).Name("TopGuildSparkle").Hidden();
            _name = ui.Label(theme::Left(theme::kHeading)).Grow().Name("ProfileGuildName");
          });
          _rank = ui.Label(theme::Left(theme::kStrong));
          _totalPoint = ui.Label(theme::Left(theme::kSmall));
          ui.Row().Gap(8).Holds([&] {
            ui.Emoji("🏵️", 28);
            _coin = ui.Label(theme::Left(theme::kStrong));
          });
          _joinCondition = ui.Label(theme::Left(theme::kSmall)).Name("ProfileJoinCondition");
        });
        _joinButton = ui.Button(std::string_view{})
                          .Name("ProfileJoin")
                          .LabelInto(_joinButtonText)
                          .OnClick(this, &GuildProfileDialog::OnClickJoin);
      });
      _notice = ui.Label(theme::TopLeft(theme::kBody)).Name("ProfileNotice").Height(100);
      _memberCount = ui.Label(theme::Left(theme::kStrong));
      _memberList = ui.Rows(FindTemplate(GuildProfileMemberItem::kPath)).Name("ProfileMembers").Grow();
    }).Size(1300, 940);
  _name->SetLiteral(true);
  _notice->SetLiteral(true);
  // Read while the label still has the colour it was built with. UpdateProfile hands it to
  // MarkTopGuild on every draw, so the plain colour stays known after the label has been
  // recoloured.
  _defaultGuildNameColor = _name->color();
}

void GuildProfileDialog::OnCreated() {
  EventAggregator::Subscribe<events::GuildProfileDialogClose>(this, [this](const auto&) { Close(); });
}

// Pairs with the subscription in OnCreated, whose handler captures this dialog and must not
// outlive it.
void GuildProfileDialog::OnDestroyed() { UnsubscribeAll<events::GuildProfileDialogClose>(this); }

void GuildProfileDialog::RequestGuildProfile(uint64_t guildCode) {
  if (!NetworkManager::socketNetworkInstance()) return;
  ShowDataLoading();
  GameServer().RequestGuildInfoAll({guildCode}, {this, &GuildProfileDialog::OnProfile});
}

void GuildProfileDialog::OnProfile(const Response<protocol::SC_GUILD_INFO_ALL>& response) {
  // Comes before both early returns, so the loading cover is lifted even when the dialog has gone
  // or the request failed.
  Loading::Instance().Hide();
  if (!node()) return;
  if (!response.ok()) return Close();
  const protocol::SC_GUILD_INFO_ALL& reply = response.reply;
  // Filled by position, so the values must keep the field order of GuildProfileData. The empty
  // last one is the member list, set below once it is sorted.
  _guildProfileData = {reply.guildCode, reply.guildName,    reply.emblem,         reply.rank,
                       reply.point,     reply.missionScore, reply.notice,         reply.permission,
                       reply.condLevel, reply.condLeague,   reply.maxMemberCount, {}};
  // The guild's own record sorts the members: the player, the leaders, then who is online.
  protocol::SC_GUILD_INFO_ALL listed = reply;
  // Applicants are not members yet, so they are dropped from the copy before it is sorted and
  // counted.
  std::erase_if(listed.guildmember, [](const auto& member) { return member.grade == protocol::GuildGrade::PENDING; });
  // The count must match the shortened list: 12 records with 2 of them pending leave 10.
  listed.totalListCount = static_cast<uint8_t>(listed.guildmember.size());
  UserGuildInfoAll sorted;
  sorted.ApplyProtocol(listed);
  _guildProfileData.GuildMemberDatas = sorted.GuildMembers;
  // Undoes the hiding in DoModal. The profile data is complete by now, which OnShow relies on.
  SetActive(true);
  Show();
}

void GuildProfileDialog::OnShow() {
  UpdateProfile();
  UpdateJoinButton();
  UpdateMemebers();
}

void GuildProfileDialog::UpdateProfile() {
  const GuildProfileData& guild = _guildProfileData;
  _emblem->SetSprite(GetGuildEmblemSprite(guild.Emblem));
  _rank->SetText(Etc("MainMenuRankRankCategory") + " " + std::to_string(guild.Rank));
  _name->SetText(guild.GuildName);
  MarkTopGuild(*_name, _defaultGuildNameColor, *_topGuildFx, *_topGuildTextFx, guild.GuildName, guild.GuildCode);
  _totalPoint->SetText(MissionPointsText(guild.MissionPoint));
  _coin->SetText(guild.GuildCoin);
  _notice->SetText(guild.Notice);
  _joinCondition->SetText(JoinConditionText(guild.LevelCondition, guild.LeagueCondition, ConditionRow::First));
}

// Chooses between no button, cancel and join. In the guild the account points to, a waiting
// applicant gets the cancel text and anyone else no button. For a different guild, a player who
// already has one gets no button; otherwise the guild's permission picks one of two request texts.
void GuildProfileDialog::UpdateJoinButton() {
  const UserGuild& guild = UserData().userGuild;
  std::string key;
  if (MyAccount().guildCode == _guildProfileData.GuildCode) {
    if (guild.guildType != MemberType::GuildWait) return _joinButton->SetActive(false);
    key = "ButtonGuildJoinCancel";
  } else {
    if (guild.HasGuild()) return _joinButton->SetActive(false);
    key = _guildProfileData.Permission == 1 ? "ButtonInfoJoinRequest2" : "ButtonInfoJoinRequest1";
  }
  _joinButton->SetActive(true);
  _joinButtonText->SetText(Etc(key));
}

// The count leaves out applicants, since OnProfile removed them: 10 members with a maximum of 30
// read "10/30".
void GuildProfileDialog::UpdateMemebers() {
  const int32_t count = Count(_guildProfileData.GuildMemberDatas);
  _memberCount->SetText(Etc("GuildMemberCount") + ": " + std::to_string(count) + "/" +
                        std::to_string(_guildProfileData.MaxMemberCount));
  _memberList->SetCount(count);
  _memberList->Refill();
}

// Goes by the guild state at the time of the click, not by the button's text: without a guild it
// asks to join, while waiting it asks to withdraw, and in any other state it does nothing.
void GuildProfileDialog::OnClickJoin() {
  const UserGuild& guild = UserData().userGuild;
  if (guild.guildType == MemberType::NoGuild) {
    PopupDialog::DoModal(
        Etc("PopupGuildJoinDesc", _guildProfileData.GuildName), Etc("ButtonInfoConfirm"), Etc("ButtonInfoCancel"),
        {this,
         [this] {
           ShowDataLoading();
           GameServer().RequestGuildJoin({_guildProfileData.GuildCode}, {this, &GuildProfileDialog::OnJoined});
         }},
        nullptr);
    return;
  }
  if (guild.guildType != MemberType::GuildWait) return;
  AskToWithdraw({this, [this] { GameServer().RequestGuildLeave({this, &GuildProfileDialog::OnCancelled}); }});
}

void GuildProfileDialog::OnJoined(const Response<protocol::SC_GUILD_JOIN>& response) {
  Loading::Instance().Hide();
  if (response.ok()) TakeJoinReply(response.reply, {this, &GuildProfileDialog::OnGuildRecord});
}

// The reply is taken into the account before guildType is read, because that type tells the
// outcome. A waiting request leaves the dialog open with its button redrawn, a finished join
// closes it, and NoGuild ends without a message. The account and the messages are handled even if
// the dialog has gone.
void GuildProfileDialog::OnGuildRecord(const Response<protocol::SC_GUILD_INFO_ALL>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  TakeJoinedGuild(response.reply, true);
  const UserGuild& guild = UserData().userGuild;
  if (guild.guildType == MemberType::GuildWait) {
    MessageDialog::DoModal(Etc("PopupGuildJoinRequestCompleteDesc"), "");
    if (node()) UpdateJoinButton();
    return;
  }
  if (guild.guildType == MemberType::NoGuild) return;
  MessageDialog::DoModal(Etc("PopupGuildJoinCompleteDesc", guild.myGuildInfoAll.guildName), "");
  if (node()) Close();
}

void GuildProfileDialog::OnCancelled(const Response<protocol::NoFields>& response) {
  if (!response.ok()) return;
  MessageDialog::DoModal(Etc("PopupGuildJoinCancel"), "");
  // Cleared before the refresh is published and the button redrawn, so that both work from the
  // state after the withdrawal.
  UserData().userGuild.GuildClear();
  EventAggregator::Publish(events::GuildLoopScrollRefresh{});
  if (node()) UpdateJoinButton();
}

}  // namespace orvane::lobby
