/*
 * Runs the guild tab of the community screen, a scrolling list whose rows depend on whether the
 * player has a guild. The shared state is the player's `UserGuild`: server replies are applied to
 * it first, and the rows are then rebuilt from it. The banner and the start item do not touch the
 * list themselves but publish `GuildLoopScrollRefresh`, which `CommunityUiGuild::RefreshGuildData`
 * answers with a redraw or a new request. A sync reply also carries a last state, such as a ban or
 * an accepted request, which decides the message shown and whether the guild's main dialog opens.
 * The tab listens only while it is enabled, and each time it is shown it begins with a sync.
 */
#include "lobby/guild/community_ui_guild.h"

#include "client/account/account_sprites.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/theme/localize_text.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/community/community_ui.h"
#include "lobby/guild/guild_common.h"
#include "lobby/guild/guild_finder.h"
#include "lobby/guild/guild_main_dialog.h"
#include "lobby/guild/guild_option_dialog.h"
#include "lobby/shell/lobby.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"

namespace orvane::lobby {

namespace {

using MemberType = UserGuild::MyGuildMemberType;
using Refresh = events::GuildLoopScrollRefresh::ScrollRefreshType;
using Anim = GuildMainDialog::GuildMainAnim;

// The banner, the category header and the hint that stands in for the guilds.
constexpr int kOverviewRowsWithoutGuilds = 3;
// The rows ahead of the recommended guilds: banner and header. A guild member's list has this many
// rows in total, the banner and the button that enters the guild.
constexpr int kHeadRows = 2;
constexpr uint8_t kRecommendOrder = 1;

UserGuild& MyGuildState() { return UserData().userGuild; }

}  // namespace

void GuildTabBanner::Build(theme::Kit& ui) {
  ui.Root().Name("GuildTabBanner").Height(220);
  ui.Panel().Fill().Holds([&] {
    // The row for members and the row for players without a guild are both built here, and
    // `SetItem` shows one of them.
    GuildOnActive = ui.Row().Grow().Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
      ui.Stack().Size(160).Holds([&] {
        TopGuildFx = ui.Stack().Fill().Background(theme::Glowing(theme::kRaised)).Name("TopGuildGlow").Hidden();
        GuildEmblem = ui.Icon(160);
      });
      ui.Column().Grow().Gap(6).Holds([&] {
        ui.Row().Gap(6).AlignItems(ui::Align::Center).Holds([&] {
          TopGuildTextFx = ui.Emoji("✨", 28).Name("TopGuildSparkle").Hidden();
          GuildTitle = ui.Label(theme::Left(theme::kHeading)).Grow().Name("TabGuildName");
        });
        GuildRank = ui.Label(theme::Left(theme::kStrong));
        GuildRankPoint = ui.Label(theme::Left(theme::kSmall));
        GuildMessage = ui.Label(theme::Left(theme::kSmall)).OneLine();
      });
      ui.Row().Gap(8).Holds([&] {
        ui.Emoji("🏵️", 32);
        GuildPoint = ui.Label(theme::kHeading);
      });
    });
    GuildOffActive = ui.Row().Grow().Gap(theme::kGap).AlignItems(ui::Align::Center).Holds([&] {
      ui.Emoji("🏰", 140);
      ui.Localized(theme::Left(theme::kBody), "GuildTabOutsideDesc").Grow();
      theme::Localize(ui.Button({}, theme::kAction), "ButtonGuildCreate")
          .Name("FoundGuild")
          .OnClick(this, &GuildTabBanner::OnClickGuildCreate);
      theme::Localize(ui.Button({}, theme::kQuiet), "ButtonGuildFind")
          .Name("FindGuild")
          .OnClick(this, &GuildTabBanner::OnClickGuildFind);
      ui.IconButton("🔄").Name("RefreshGuilds").OnClick(this, &GuildTabBanner::OnClickRefresh);
    });
  });
  GuildTitle->SetLiteral(true);
  GuildMessage->SetLiteral(true);
  // Taken before any guild has been shown, while the title still has its built colour. `SetItem`
  // hands it to `MarkTopGuild` each time, so the plain colour is not lost once a title has been
  // recoloured.
  _defaultGuildNameColor = GuildTitle->color();
}

// The row index is not needed, as there is one banner. Everything is read from the guild state
// again at each call, so filling the row anew is enough to update it.
void GuildTabBanner::SetItem(int) {
  const UserGuild& state = MyGuildState();
  const bool isMember = state.HasGuild();
  GuildOnActive->SetActive(isMember);
  GuildOffActive->SetActive(!isMember);
  // Without a guild the labels keep their old texts, which are hidden together with their row.
  if (!isMember) return;
  const UserGuildInfoAll& guild = state.myGuildInfoAll;
  GuildEmblem->SetSprite(GetGuildEmblemSprite(guild.emblem));
  GuildTitle->SetText(guild.guildName);
  MarkTopGuild(*GuildTitle, _defaultGuildNameColor, *TopGuildFx, *TopGuildTextFx, guild.guildName, guild.guildCode);
  GuildRank->SetText(Format("{0} {1}", Etc("MainMenuRankRankCategory"), guild.rank));
  GuildRankPoint->SetText(MissionPointsText(guild.MissionScore));
  GuildPoint->SetText(guild.point);
  GuildMessage->SetText(guild.Notice);
}

// A player whose request is pending is first asked to withdraw it, and one who is already in a
// guild gets nothing. Only `NoGuild` reaches the level check, which includes the limit: if the
// table asked for level 10, level 10 opens the dialog and level 9 gets the message.
void GuildTabBanner::OnClickGuildCreate() {
  const UserGuild& state = MyGuildState();
  if (state.guildType == MemberType::GuildWait) {
    // Withdrawing a pending request uses the same server call as leaving a guild. The reply goes
    // to `OnCancelled`.
    return AskToWithdraw({this, [this] { GameServer().RequestGuildLeave({this, &GuildTabBanner::OnCancelled}); }});
  }
  if (state.guildType != MemberType::NoGuild) return;
  const int32_t level = Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::GUILD_CREATE_LEVEL);
  if (MyAccount().level >= level) return void(GuildOptionDialog::DoModal(GuildMemberType::NONE));
  MessageDialog::DoModal(Etc("PopupGuildCreateLevelFailDesc", level), "");
}

void GuildTabBanner::OnCancelled(const Response<protocol::NoFields>& response) {
  if (!response.ok()) return;
  MessageDialog::DoModal(Etc("PopupGuildJoinCancel"), "");
  // The state is cleared before the event goes out, because the tab's handler reads that state to
  // choose its rows. A failed reply returns earlier and leaves the pending request as it was.
  MyGuildState().GuildClear();
  EventAggregator::Publish(events::GuildLoopScrollRefresh{});
}

// Open to players without a guild and to those who are waiting for an answer, so a pending request
// does not stop the search.
void GuildTabBanner::OnClickGuildFind() {
  const MemberType type = MyGuildState().guildType;
  if (type == MemberType::NoGuild || type == MemberType::GuildWait) GuildFindPopup::DoModal();
}

// Does not load anything itself: the tab answers `GuildList` with a new sync request.
void GuildTabBanner::OnClickRefresh() { EventAggregator::Publish(events::GuildLoopScrollRefresh{Refresh::GuildList}); }

void GuildStartItem::Build(theme::Kit& ui) {
  ui.Root().Name("GuildStartItem").Height(140);
  ui.Stack().Fill().Holds([&] {
    InfoText = ui.Label(theme::kBody).Fill();
    ButtonActive = theme::Localize(ui.BigButton({}), "ButtonGuildEnter")
                       .Name("EnterGuild")
                       .OnClick(this, &GuildStartItem::OnClickGuildInfo);
  });
}

// The hint and the button share one space, and the type shows one of them. Rows are reused, so
// both are set at every call.
void GuildStartItem::SetType(StartType type) {
  InfoText->SetActive(type == StartType::GuildOverView);
  ButtonActive->SetActive(type == StartType::GuildStart);
  if (type == StartType::GuildOverView) InfoText->SetText(Etc("GuildRecommendUiBaseText"));
}

// The loading screen stays up until `OnGuildSync` takes it down.
void GuildStartItem::OnClickGuildInfo() {
  ShowDataLoading();
  GameServer().RequestGuildSync({}, {this, &GuildStartItem::OnGuildSync});
}

void GuildStartItem::LoopScrollRefresh() {
  // True for anything but `NoGuild`, so a player with a pending request counts too. Those get a
  // redraw from the state at hand, while `None` makes the tab fetch the recommended guilds.
  const bool inGuild = MyGuildState().guildType != MemberType::NoGuild;
  EventAggregator::Publish(events::GuildLoopScrollRefresh{inGuild ? Refresh::GuildUpdate : Refresh::None});
}

void GuildStartItem::OnGuildSync(const Response<protocol::SC_GUILD_SYNC>& response) {
  // Hidden before the reply is checked, so that a failed request does not leave the loading screen
  // up.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserGuild& state = MyGuildState();
  state.ApplyProtocol(response.reply);
  switch (response.reply.lastState) {
    case protocol::GuildState::Disband:
    case protocol::GuildState::Ban:
      MessageDialog::DoModal(
          Etc(response.reply.lastState == protocol::GuildState::Ban ? "PopupGuildOptionBanishCompleteDesc"
                                                                    : "PopupGuildJoinFailBrokenDesc"),
          "");
      // Cleared before the refresh, because `LoopScrollRefresh` chooses the kind of refresh from
      // the guild type.
      state.GuildClear();
      return LoopScrollRefresh();
    case protocol::GuildState::Delegate:
      // The guild opens first and the message after it, so the news of the new master comes on top
      // of the guild's dialog.
      GuildMainDialog::DoModal(Anim::START);
      MessageDialog::DoModal(Etc("GuildChatSystemMessageMasterChange", MyAccount().nickName), "");
      return;
    default:
      // The guild may be gone by now although the button was shown for it. The dialog then stays
      // closed, and the refresh alone brings the list up to date.
      if (state.HasGuild()) GuildMainDialog::DoModal(Anim::START);
      LoopScrollRefresh();
  }
}

void CommunityUiGuild::Build(theme::Kit& ui) {
  ui.Root().Name("CommunityUiGuild").Fill();
  _guildListView = ui.Rows().Name("GuildTabList").Fill();
  _guildListView->gap = {0, 12};
  // The lobby's tab bar is just below: the last guild ends clear of it. The rows keep clear of the scroll bar too.
  _guildListView->padding.bottom = theme::kGap;
}

void CommunityUiGuild::OnGuildSync(const Response<protocol::SC_GUILD_SYNC>& response) {
  if (!response.ok()) return;
  // The reply has to be applied first, as `LastStateGuildData` asks the state whether there is a
  // guild.
  MyGuildState().ApplyProtocol(response.reply);
  LastStateGuildData(response.reply.lastState);
}

// Reached from the tab's own sync and from the `GuildReconnectLastState` event. States that end a
// membership or a request clear the guild and load the recommended list, and an accepted request
// first fetches the whole guild. Other states show what the player has now.
void CommunityUiGuild::LastStateGuildData(protocol::GuildState state) {
  if (!node()) return;
  UserGuild& guild = MyGuildState();
  using enum protocol::GuildState;
  switch (state) {
    case Disband:
    case Ban:
    case Reject: {
      const char* key = state == Disband ? "PopupGuildJoinFailBrokenDesc"
                        : state == Ban   ? "PopupGuildOptionBanishCompleteDesc"
                                         : "MailGuildJoinFailPopupDesc";
      MessageDialog::DoModal(Etc(key), "");
      guild.GuildClear();
      return OverViewGuildInfoList();
    }
    case Accept:
      // The list is not redrawn yet: the new guild's data is still to come, and `OnGuildJoinReset`
      // goes on from there.
      return GameServer().RequestGuildInfoAll({MyAccount().guildCode}, {this, &CommunityUiGuild::OnGuildJoinReset});
    case Delegate:
      MessageDialog::DoModal(Etc("GuildChatSystemMessageMasterChange", MyAccount().nickName), "");
      return UpdateGuildScroll();
    default:
      if (!guild.HasGuild()) return RefreshGuildData({});
      UpdateGuildScroll();
      if (Lobby* lobby = Lobby::Current()) {
        // The flag is read and reset in one step, so the raid menu opens once after a raid and the
        // next sync opens the guild in the usual way.
        if (std::exchange(lobby->IsPlayedGuildBossRaid, false)) {
          GuildMainDialog::DoModal(GuildMainDialog::GuildMenuType::BossRaid, Anim::Update);
        } else {
          GuildMainDialog::DoModal(Anim::START);
        }
      }
  }
}

void CommunityUiGuild::OnGuildJoinReset(const Response<protocol::SC_GUILD_INFO_ALL>& response) {
  if (!response.ok()) return;
  // A reply with guild code 0 is not stored. The message below takes the guild's name from the
  // state, so it has to come after this.
  if (response.reply.guildCode != 0) MyGuildState().SetMyGuildInfoData(response.reply);
  UpdateGuildScroll();
  GuildMainDialog::DoModal(Anim::START);
  MessageDialog::DoModal(Etc("PopupGuildJoinCompleteDesc", MyGuildState().myGuildInfoAll.guildName), "");
}

// Only sends the request. The rows change in `OnGuildRecommendList`, and if that reply fails the
// list stays as it is.
void CommunityUiGuild::OverViewGuildInfoList() {
  GameServer().RequestGuildRecommendList({kRecommendOrder}, {this, &CommunityUiGuild::OnGuildRecommendList});
}

void CommunityUiGuild::OnGuildRecommendList(const Response<protocol::SC_GUILD_LIST>& response) {
  if (!response.ok()) return;
  MyGuildState().ApplyProtocol(response.reply);
  UpdateGuildScroll();
}

// Rebuilds all rows from the guild state without asking the server. The cell source and the row
// count are chosen as a pair, since each source expects its own layout, and `Refill` comes last,
// when both are set.
void CommunityUiGuild::UpdateGuildScroll() {
  const UserGuild& guild = MyGuildState();
  _guildListView->Clear();
  if (guild.HasGuild()) {
    _guildListView->getCell = {this, &CommunityUiGuild::MemberCell};
    _guildListView->SetCount(kHeadRows);
  } else {
    const int32_t count = guild.GuildTypeTotalCount(UserGuild::GuildViewType::GuildOverViewList);
    // Remembered for `OverviewCell`, which has to know whether the rows from index 2 on are guilds
    // or the hint. With 8 guilds the list has 8 + 2 = 10 rows; with none it has 3.
    _overViewList = count >= 1;
    _guildListView->getCell = {this, &CommunityUiGuild::OverviewCell};
    _guildListView->SetCount(_overViewList ? count + kHeadRows : kOverviewRowsWithoutGuilds);
  }
  _guildListView->Refill();
}

Node* CommunityUiGuild::HeaderCell() {
  Node* cell = _guildListView->TakeCell(FindTemplate(CommunityCategoryText::kPath));
  cell->Get<CommunityCategoryText>()->SetData(CommunityCategoryText::CategoryType::GuildCategory);
  return cell;
}

// One template serves two purposes: with `isEntry` it is the button that enters the guild,
// otherwise the hint text.
Node* CommunityUiGuild::StartCell(bool isEntry) {
  Node* cell = _guildListView->TakeCell(FindTemplate(GuildStartItem::kPath));
  cell->Get<GuildStartItem>()->SetType(isEntry ? GuildStartItem::StartType::GuildStart
                                               : GuildStartItem::StartType::GuildOverView);
  return cell;
}

Node* CommunityUiGuild::OverviewCell(int index) {
  if (index == 0) return _guildListView->TakeCell(FindTemplate(GuildTabBanner::kPath));
  if (index == 1) return HeaderCell();
  // The guild state is asked again for each row, because it can change after the rows were
  // counted. A player who has gained a guild since then gets the enter button here instead of a
  // recommended guild.
  if (_overViewList && !MyGuildState().HasGuild()) return _guildListView->TakeCell(FindTemplate(GuildListItem::kPath));
  return StartCell(_overViewList);
}

// The second row is normally the enter button. If the guild was lost after the rows were counted,
// a guild item takes its place.
Node* CommunityUiGuild::MemberCell(int index) {
  if (index == 0) return _guildListView->TakeCell(FindTemplate(GuildTabBanner::kPath));
  if (!MyGuildState().HasGuild()) return _guildListView->TakeCell(FindTemplate(GuildListItem::kPath));
  return StartCell(true);
}

// `None`, `GuildList` and `GuildWait` ask the server, and the rows follow with the reply. The
// other kinds redraw at once from the state, which the sender must have updated before publishing.
void CommunityUiGuild::RefreshGuildData(const events::GuildLoopScrollRefresh& event) {
  const UserGuild& guild = MyGuildState();
  switch (event.RefreshType) {
    case Refresh::None: OverViewGuildInfoList(); break;
    case Refresh::GuildList: GameServer().RequestGuildSync({}, {this, &CommunityUiGuild::OnGuildSync}); break;
    case Refresh::GuildUpdate: UpdateGuildScroll(); break;
    case Refresh::GuildCreate:
      UpdateGuildScroll();
      GuildMainDialog::DoModal(Anim::CREATE);
      break;
    case Refresh::GuildJoin:
      UpdateGuildScroll();
      GuildMainDialog::DoModal(Anim::START);
      // For a join the flag holds back only the message; the redraw and the guild's dialog come in
      // either case.
      if (!event.IsDontShowGuildWait) {
        MessageDialog::DoModal(Etc("PopupGuildJoinCompleteDesc", guild.myGuildInfoAll.guildName), "");
      }
      break;
    case Refresh::GuildWait:
      // The message needs a request that is really pending in the state, not just the event. The
      // recommended list is loaded again whether or not it is shown.
      if (!event.IsDontShowGuildWait && guild.guildType == MemberType::GuildWait) {
        MessageDialog::DoModal(Etc("PopupGuildJoinRequestCompleteDesc"), "");
      }
      OverViewGuildInfoList();
      break;
  }
  // Runs after each kind of refresh and does not wait for requests sent above, whose replies are
  // still to come.
  if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
}

// The tab is shown: it starts empty and learns from the server where the player stands.
void CommunityUiGuild::OnEnabled() {
  // Removes the rows of an earlier showing, which may no longer fit the player's guild, until the
  // sync has been answered.
  _guildListView->Clear();
  _guildListView->SetCount(0);
  // Without a network instance no request goes out, and the tab stays empty until one of the
  // events below fills it.
  if (NetworkManager::socketNetworkInstance()) {
    GameServer().RequestGuildSync({}, {this, &CommunityUiGuild::OnGuildSync});
  }
  EventAggregator::Subscribe<events::GuildLoopScrollRefresh>(this, &CommunityUiGuild::RefreshGuildData);
  EventAggregator::Subscribe<client::events::GuildReconnectLastState>(
      this, [this](const client::events::GuildReconnectLastState& event) { LastStateGuildData(event.state); });
  // Both kinds of news mean that the state already held has changed, so a redraw is enough and no
  // request is sent.
  EventAggregator::Subscribe<events::GuildDataUpdate>(this, [this](const auto&) { UpdateGuildScroll(); });
  EventAggregator::Subscribe<client::events::GuildNews>(this, [this](const auto&) { UpdateGuildScroll(); });
}

void CommunityUiGuild::OnDisabled() {
  // These have to be the same events that `OnEnabled` subscribes to. One added there and left out
  // here would still reach the tab after it is disabled.
  UnsubscribeAll<events::GuildLoopScrollRefresh, client::events::GuildReconnectLastState, events::GuildDataUpdate,
                 client::events::GuildNews>(this);
}

}  // namespace orvane::lobby
