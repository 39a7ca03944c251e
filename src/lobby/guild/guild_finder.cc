/*
 * Draws guild cards that a player can apply through and runs the search by name that finds one.
 * BuildCard lays out the nodes once, and ShowGuild fills them and stores the guild code and name
 * that the later clicks use. A join goes from the confirmation to the request, then through
 * TakeJoinReply and OnGuildRecord, while a withdrawal ends in OnCancelled. Both paths finish in
 * AfterDone, which a search result turns into an event that closes the open popup. The player's
 * own guild state, shared through UserData, decides what a press on the join button does.
 */
#include "lobby/guild/guild_finder.h"

#include "client/account/account_sprites.h"
#include "client/account/user_data_manager.h"
#include "client/app/loading.h"
#include "client/assets/asset_manager.h"
#include "client/dialogs/message_dialog.h"
#include "client/dialogs/small_dialogs.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "engine/ui/text_field.h"
#include "lobby/guild/guild_common.h"
#include "lobby/guild/guild_events.h"
#include "lobby/guild/guild_profile_dialog.h"
#include "protocol/records/guild.h"

namespace orvane::lobby {

namespace {

using Refresh = events::GuildLoopScrollRefresh::ScrollRefreshType;
using MemberType = UserGuild::MyGuildMemberType;

// "Join" and "Ask to join" take one width, so that the guilds' member counts stand in one column.
constexpr float kJoinButtonWidth = 176;

}  // namespace

// Without hasCancel the reference to the cancel button stays unset, so only a card built with it
// may touch GuildCancelButtonActive.
void GuildCard::BuildCard(theme::Kit& ui, bool hasCancel) {
  ui.Well().Fill().Gap(16).AlignItems(ui::Align::Center).Holds([&] {
    ui.Button(theme::kRaised, [&] { GuildMarkImage = ui.Icon(96); })
        .Name("GuildEmblem")
        .OnClick(this, &GuildCard::OnClickEmblem);
    ui.Column().Grow().Gap(4).Holds([&] {
      ui.Row().Gap(8).Holds([&] {
        GuildLockActive = ui.Emoji("🔒", 28);
        _topGuildTextFx = ui.Emoji("✨", 28).Name("TopGuildSparkle").Hidden();
        GuildNameText = ui.Label(theme::Left(theme::kStrong)).OneLine().Grow();
        GuildMemberText = ui.Label(theme::Right(theme::kSmall)).Name("MemberCount");
      });
      GuildNoticeText = ui.Label(theme::Left(theme::kSmall)).OneLine();
      ui.Row().Gap(12).Holds([&] {
        GuildRankPointText = ui.Label(theme::Left(theme::kSmall));
        GuildSignQualifyText = ui.Label(theme::Left(theme::kSmall)).Grow().Name("GuildJoinCondition");
      });
    });
    GuildJoinButtonActive = ui.SmallButton({}, theme::kGain)
                                .Name("Apply")
                                .MinWidth(kJoinButtonWidth)
                                .LabelInto(GuildJoinText)
                                .OnClick(this, &GuildCard::OnClickJoin);
    if (hasCancel) {
      GuildCancelButtonActive = ui.SmallButton(Etc("ButtonGuildJoinCancel"), theme::kDanger)
                                    .Name("CancelApplication")
                                    .OnClick(this, &GuildCard::OnClickCancel);
    }
  });
  GuildNameText->SetLiteral(true);
  GuildNoticeText->SetLiteral(true);
  // Read while the label still has the colour it was built with, because MarkTopGuild is handed
  // this colour later along with the label.
  _defaultGuildNameColor = GuildNameText->color();
}

// The join text and the lock are written on every call, so a card that is filled again carries
// nothing over from the guild it showed before.
void GuildCard::ShowGuild(const protocol::GUILD_INFO& guild) {
  m_guildCode = guild.guildCode;
  m_guildName = guild.guildName;
  GuildMarkImage->SetSprite(GetGuildEmblemSprite(guild.emblem));
  GuildNameText->SetText(guild.guildName);
  GuildRankPointText->SetText(MissionPointsText(guild.missionScore));
  // A joinPermission of 0 shows the lock and picks the first button text; any other value hides
  // the lock and picks the second. The two lines test the same value and have to stay in step.
  GuildLockActive->SetActive(guild.joinPermission == 0);
  GuildJoinText->SetText(Etc(guild.joinPermission == 0 ? "ButtonInfoJoinRequest1" : "ButtonInfoJoinRequest2"));
  GuildNoticeText->SetText(Shortened(guild.notice, kNoticeLength));
  GuildMemberText->SetText(Format("{0} / {1}", guild.memberCount, guild.maxCount));
  GuildSignQualifyText->SetText(JoinConditionText(guild.condLevel, guild.condLeague, ConditionRow::Last));
}

// The player's state picks the action: without a guild the press asks and then applies, with an
// application waiting it withdraws, and in any other state it does nothing.
void GuildCard::OnClickJoin() {
  const UserGuild& guild = UserData().userGuild;
  if (guild.guildType == MemberType::NoGuild) {
    PopupDialog::DoModal(Etc("PopupGuildJoinDesc", m_guildName), Etc("ButtonInfoConfirm"), Etc("ButtonInfoCancel"),
                         {this,
                          [this] {
                            // The loading cover goes up only once the player has confirmed, so a
                            // refused question leaves nothing to take down.
                            ShowDataLoading();
                            GameServer().RequestGuildJoin({m_guildCode}, {this, &GuildCard::OnJoined});
                          }},
                         nullptr);
    return;
  }
  if (guild.guildType == MemberType::GuildWait) OnClickCancel();
}

// The leave request names no guild: it concerns the player's own application, whichever card the
// press came from.
void GuildCard::OnClickCancel() {
  AskToWithdraw({this, [this] { GameServer().RequestGuildLeave({this, &GuildCard::OnCancelled}); }});
}

void GuildCard::OnClickEmblem() { GuildProfileDialog::DoModal(m_guildCode); }

// The cover comes down before the result is looked at, so a failed reply cannot leave it standing.
void GuildCard::OnJoined(const Response<protocol::SC_GUILD_JOIN>& response) {
  Loading::Instance().Hide();
  if (response.ok()) TakeJoinReply(response.reply, {this, &GuildCard::OnGuildRecord});
}

void GuildCard::OnGuildRecord(const Response<protocol::SC_GUILD_INFO_ALL>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  TakeJoinedGuild(response.reply, false);
  AfterDone();
}

// The local guild state is cleared before the refresh is published, so that whoever redraws on it
// finds a player without an application.
void GuildCard::OnCancelled(const Response<protocol::NoFields>& response) {
  if (!response.ok()) return;
  UserData().userGuild.GuildClear();
  MessageDialog::DoModal(Etc("PopupGuildJoinCancel"), "");
  EventAggregator::Publish(events::GuildLoopScrollRefresh{});
  AfterDone();
}

void GuildFindItem::Build(theme::Kit& ui) {
  ui.Root().Name("GuildFindItem").Height(150);
  BuildCard(ui, true);
}

// Only the first guild of the reply is shown, and an empty list leaves the card as it was built.
// If the account's guild code is 500 and the found guild's is 500, the cancel button replaces the
// join button; with 501 the join button stays.
void GuildFindItem::SetItem(const protocol::SC_GUILD_LIST& findGuildInfo) {
  if (findGuildInfo.guildList.empty()) return;
  ShowGuild(findGuildInfo.guildList.front());
  const bool isMine = MyAccount().guildCode == m_guildCode;
  GuildJoinButtonActive->SetActive(!isMine);
  GuildCancelButtonActive->SetActive(isMine);
}

// The card holds no pointer to the popup, so it asks for the closing through the event.
void GuildFindItem::AfterDone() { EventAggregator::Publish(events::GuildFindPopupClose{}); }

void GuildListItem::Build(theme::Kit& ui) {
  ui.Root().Name("GuildListItem").Height(150);
  ui.Stack().Fill().Holds([&] {
    // Built ahead of the card in the same stack, so that the glow lies behind it.
    _topGuildFx = ui.Stack().Fill().Background(theme::Glowing(theme::kWell)).Hidden();
    BuildCard(ui, false);
  });
}

void GuildListItem::SetItem(int idx) {
  const auto& guilds = UserData().userGuild.userGuildRecommendList;
  // The list counts the tab's leading cells too: cell 2 is guild 0 and cell 3 is guild 1, while
  // cell 1 gives -1 and is turned away by the index check.
  const int index = idx - kFirstGuildCell;
  if (!HasIndex(guilds, index)) return;
  ShowGuild(guilds[static_cast<size_t>(index)]);
  node()->name = "Guild" + std::to_string(m_guildCode);
  // This has to follow ShowGuild, which writes the ordinary join text. The card has no cancel
  // button of its own, so the join button serves as one here.
  if (MyAccount().guildCode == m_guildCode) GuildJoinText->SetText(Etc("ButtonGuildJoinCancel"));
  MarkTopGuild(*GuildNameText, _defaultGuildNameColor, *_topGuildFx, *_topGuildTextFx, m_guildName, m_guildCode);
}

GuildFindPopup* GuildFindPopup::DoModal() {
  auto& popup = Create<GuildFindPopup>();
  popup.FirstGuildFindInfoText->SetActive(true);
  popup.Show();
  return &popup;
}

void GuildFindPopup::Build(theme::Kit& ui) {
  ui.Dialog(Etc("GuildFindTitle"), {this, &DialogBase::Close}, [&] {
      ui.Row().Gap(12).Holds([&] {
        GuildFindInputFiled = ui.TextField(Etc("GuildFindPlaceholder")).Name("GuildSearch").Grow();
        ui.Button(Etc("ButtonGuildFind")).Name("Find").OnClick(this, &GuildFindPopup::OnClickGuildFind);
      });
      GuildScrollContent = ui.Column().Height(170).Name("FoundGuild").Holds([&] {
        FirstGuildFindInfoText = ui.Localized(theme::kBody, "GuildFindFirstDesc");
        GuildNotFind = ui.Localized(theme::kBody, "GuildFindNoneDesc").Hidden();
      });
    }).Width(1200);
  // Too long a paste empties the field: nothing is left that could be searched for.
  KeepToRules(*GuildFindInputFiled, protocol::kGuildSearchLimit, true);
}

// An empty name is not sent.
void GuildFindPopup::OnClickGuildFind() {
  const std::string name = GuildFindInputFiled->text();
  if (name.empty()) return;
  ShowDataLoading();
  GameServer().RequestGuildSearch({name}, {this, &GuildFindPopup::OnFound});
}

// The cover is hidden even when the popup has gone in the meantime; only the drawing is skipped
// then.
void GuildFindPopup::OnFound(const Response<protocol::SC_GUILD_LIST>& response) {
  Loading::Instance().Hide();
  if (!response.ok() || !active()) return;
  // The card of the last search goes first, so that results do not pile up in the column.
  if (m_found) AssetManager::DestroyGameObject(m_found->node());
  // Both tests are needed: a positive count with an empty list would leave SetItem without a guild
  // to show.
  const bool isFound = response.reply.searchCount > 0 && !response.reply.guildList.empty();
  GuildNotFind->SetActive(!isFound);
  if (isFound) {
    m_found = AssetManager::CreateObject<GuildFindItem>(GuildFindItem::kPath, GuildScrollContent->node());
    if (m_found) m_found->SetItem(response.reply);
  }
  // Done whether or not a guild was found: the field is ready for the next name, and the opening
  // hint gives way to the result.
  GuildFindInputFiled->SetText("");
  FirstGuildFindInfoText->SetActive(false);
}

void GuildFindPopup::OnEnabled() {
  EventAggregator::Subscribe<events::GuildFindPopupClose>(this, [this](const auto&) { Close(); });
}

void GuildFindPopup::OnDisabled() { UnsubscribeAll<events::GuildFindPopupClose>(this); }

}  // namespace orvane::lobby
