/*
 * Fetches the player's friends from the game server and shows them in a recycling list, one pooled
 * row each. Opening the tab or a refresh event leads through FriendSyncData and OnFriendSync into
 * the shared UserFriends store, and the rows are then drawn from that store. A row that removes a
 * friend changes the store and publishes FriendUpdateScroll, which the list answers by redrawing
 * in place. List and rows must agree on kHeaderRows: RowCount adds it and SetItem takes it off
 * again.
 */
#include "lobby/community/community_friends.h"

#include "client/account/account_sprites.h"
#include "client/account/user_data_manager.h"
#include "client/app/events.h"
#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "client/net/game/socket_network.h"
#include "client/net/network_manager.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/community/community_ui.h"
#include "lobby/eventmodes/party_dialogs.h"
#include "lobby/profile/profile_ui.h"
#include "lobby/shell/lobby.h"
#include "tables/color_table.h"

namespace orvane::lobby {
namespace {

using Relation = protocol::FriendRequestType;
using protocol::PlayerStatus;

// The banner and the caption come before the friends.
constexpr int kHeaderRows = 2;
constexpr Vec2 kListOrigin{0, -50};

// Both win and loss labels of a row take this text, so they agree whichever of the two is shown.
std::string WinsAndLosses(const FriendSocialData& data) {
  return Etc("FriendWinLoseText", data.winCount, data.loseCount);
}

}  // namespace

// The list asks CreateFriendScrollItem for the node of each index. A friend row comes back from
// there without data and gets it in SetItem.
void CommunityUiFriend::Build(theme::Kit& ui) {
  ui.Root().Name("FriendTab").Fill();
  _friendListView = ui.Rows().Name("FriendList").Fill();
  _friendListView->gap = {0, theme::kGap};
  _friendListView->getCell = {this, &CommunityUiFriend::CreateFriendScrollItem};
}

// The three subscriptions are keyed by this component and must match those dropped in OnDisabled,
// so that a hidden tab does not redraw.
void CommunityUiFriend::OnEnabled() {
  EventAggregator::Subscribe<events::FriendSyncScrollRefresh>(this, [this](const auto&) { FriendSyncData(); });
  EventAggregator::Subscribe<events::FriendUpdateScroll>(this, [this](const events::FriendUpdateScroll& event) {
    // The online switch asks for a reset because the set of rows changes under the reader. A
    // removal asks for none, so the list stays where it was scrolled.
    if (event.IsResetScroll) {
      UpdateFriendScroll();
    } else {
      RefreshFriendScroll();
    }
  });
  // What another player has done shows at once, as after a refresh.
  EventAggregator::Subscribe<::orvane::events::FriendNews>(this, [this](const auto&) { UpdateFriendScroll(); });
  // Rows from an earlier visit go before the request is sent; UpdateFriendScroll puts rows back
  // once the answer is in the store.
  _friendListView->Clear();
  FriendSyncData();
}

void CommunityUiFriend::OnDisabled() {
  EventAggregator::Unsubscribe<events::FriendSyncScrollRefresh>(this);
  EventAggregator::Unsubscribe<events::FriendUpdateScroll>(this);
  EventAggregator::Unsubscribe<::orvane::events::FriendNews>(this);
}

void CommunityUiFriend::FriendSyncData() {
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestFriendSync({this, &CommunityUiFriend::OnFriendSync});
}

void CommunityUiFriend::OnFriendSync(const Response<protocol::SC_FRIEND_SYNC>& response) {
  // Hidden before the answer is checked, so that a failed request does not leave the loading
  // screen up. A failure leaves the store as it was.
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserFriends& friends = UserData().userFriends;
  friends.RefreshMyData();
  friends.ApplyProtocol(response.reply, {this, [this] {
                                           // ApplyProtocol reports back through this callback, and
                                           // another scene may be running by then. In that case
                                           // neither the lobby notice nor the redraw is made.
                                           if (OrvaneSceneManager::Instance().currentSceneType() != SceneType::Lobby) {
                                             return;
                                           }
                                           if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
                                           UpdateFriendScroll();
                                         }});
}

// The friend count includes the player's own entry. With 5 entries of which 2 are online, the list
// has 5 + 2 = 7 rows, or 2 + 2 = 4 when only those online are shown.
int32_t CommunityUiFriend::RowCount() const {
  UserFriends& friends = UserData().userFriends;
  const int32_t shown =
      friends.GetShowOnlyOnline() ? friends.OnLineFriendCount() : friends.FriendCount(Relation::AddFriend);
  return shown + kHeaderRows;
}

// The count is set before Refill, because the online switch may have changed it since the rows
// were last made.
void CommunityUiFriend::UpdateFriendScroll() {
  _friendListView->Clear();
  _friendListView->content().SetAnchoredPosition(kListOrigin);
  _friendListView->SetCount(RowCount());
  _friendListView->Refill();
}

// The count is taken again even though the position is kept: after a removal 7 rows become 6, and
// the old count would leave a last index with no friend behind it.
void CommunityUiFriend::RefreshFriendScroll() {
  _friendListView->SetCount(RowCount());
  _friendListView->Refresh();
}

// Index 0 is the banner, index 1 the caption, and from 2 on come the friends. The templates are
// found by the paths that RegisterCommunity adds.
Node* CommunityUiFriend::CreateFriendScrollItem(int index) {
  if (index == 0) {
    Node* banner = _friendListView->TakeCell(FindTemplate(CommunityBanner::kPath));
    // The same template also serves the guild list, so the category is set whenever a banner is
    // taken.
    banner->Get<CommunityBanner>()->SetCategoryData(CommunityBanner::Categroy::Friend);
    return banner;
  }
  if (index == 1) {
    Node* caption = _friendListView->TakeCell(FindTemplate(CommunityCategoryText::kPath));
    caption->Get<CommunityCategoryText>()->SetData(CommunityCategoryText::CategoryType::FriendCategory);
    return caption;
  }
  return _friendListView->TakeCell(FindTemplate(CommunityFriendItem::kPath));
}

void CommunityFriendItem::Build(theme::Kit& ui) {
  constexpr ui::TextStyle kLine = theme::Sized(theme::kStrong, 25);
  ui.Root().Name("CommunityFriendItem").Height(120);
  ui.Well().Fill().Gap(theme::kGap).Holds([&] {
    // The column keeps its width while the confirmation hides the rank.
    ui.Column().Width(90).AlignItems(ui::Align::Center).Holds([&] {
      RankIconActive = ui.Label(theme::kHeading).OneLine().LabelInto(RankNumber);
    });
    MainImage = ui.Icon(84).Name("FriendProfile").OnClick(this, &CommunityFriendItem::OnClickInfo);
    FlagImage = ui.Icon(36);
    ui.Column().Gap(4).Grow().Holds([&] {
      ui.Row().Gap(10).Holds([&] {
        PlayerName = ui.Label(theme::Left(kLine)).Literal().OneLine();
        GuildMasterIconActive = ui.Emoji("👑", 28).Hidden();
        _topGuildTextFx = ui.Emoji("✨", 28).Hidden();
        GuildNameText = ui.Label(theme::Left(theme::kSmall)).Literal().OneLine();
      });
      ui.Row().Gap(10).Holds([&] {
        RankLeagueImage = ui.Icon(40);
        RankLeagueLevelImage = ui.Icon(40);
        RankScore = ui.Label(theme::Left(theme::kSmall)).OneLine();
      });
    });
    // A row has two places for wins and losses: this label when the friend cannot be invited, and
    // the one beside the invite buttons when they can. SetOtherRow shows one of them.
    OnlineText = ui.Label(theme::Right(theme::kStrong)).OneLine().Width(170);
    OffLineWinLoseText = ui.Label(theme::Right(theme::kSmall)).OneLine().Width(150);
    BattleObjectActive = ui.Row().Gap(10).Hidden().Holds([&] {
      BattleWinLoseText = ui.Label(theme::Right(theme::kSmall)).OneLine().Width(150);
      BattleButtonActive = ui.SmallButton(Etc("FriendBattleInvite"), theme::kAction)
                               .Name("InviteFriend")
                               .Hidden()
                               .OnClick(this, &CommunityFriendItem::OnClickBattle);
      EventModeButton = ui.SmallButton("", theme::kGain)
                            .Name("InviteFriendToEventMode")
                            .LabelInto(EventModeButtonText)
                            .Hidden()
                            .OnClick(this, &CommunityFriendItem::OnClickEventBattle);
    });
    RejectTextActive = ui.Localized(theme::Right(theme::Colored(theme::kStrong, theme::kOtherColor)), "FriendRemoveAsk")
                           .OneLine()
                           .Hidden();
    RejectButtonActive = ui.IconButton("✖️", 64).Name("RemoveFriend").OnClick(this, &CommunityFriendItem::OnClickCancel);
  });
}

// A friend in the Play state does not count as online here, since only Logon allows an invitation.
// A row without data counts as offline.
bool CommunityFriendItem::IsFriendOnline() const {
  return m_friendData && m_friendData->connect == PlayerStatus::Logon;
}

// A row that is hidden between the two presses starts over with the first.
void CommunityFriendItem::OnDisabled() { ForgetRemoval(); }

// A pooled row that shows another friend must not remove that one on a single press.
void CommunityFriendItem::ForgetRemoval() {
  m_rankDelete = false;
  // A reset left running would later switch rank, status and buttons on a row that may show
  // another friend by then.
  m_rejectReset.Stop();
}

// Rows are reused, so whatever the last friend may have left on is switched off before the new one
// is looked at. SetOtherRow relies on this: it only ever turns m_battleButton on.
void CommunityFriendItem::SetItem(int index) {
  ForgetRemoval();
  // Takes off the banner and the caption: list index 2 is friend 0, and index 9 is friend 7.
  m_userListNumber = index - kHeaderRows;
  m_friendData = UserData().userFriends.FindFriendSocialList(Relation::AddFriend, m_userListNumber);
  RejectTextActive->SetActive(false);
  BattleButtonActive->SetActive(false);
  EventModeButton->SetActive(false);
  m_battleButton = false;
  const UserEvent& event = UserData().userEvent;
  // The event invitation needs both one of these two modes and an event period that is running
  // now.
  m_eventModeActive = (event.EventGameMode == protocol::GameMode::MONSTER_JACK ||
                       event.EventGameMode == protocol::GameMode::HERO_JACK) &&
                      event.IsEventModePeriod();
  if (!m_friendData) return;

  const bool isMe = m_friendData->playerCode == MyAccount().playerCode;
  // For another player this is only a first value, which SetOtherRow settles by whether the friend
  // can be invited. On the own row the label stays hidden.
  OffLineWinLoseText->SetActive(!isMe);
  BattleObjectActive->SetActive(false);
  if (isMe) {
    SetMyRow();
  } else {
    SetOtherRow(*m_friendData);
  }

  const uint32_t picture = isMe ? MyAccount().titleIcon : m_friendData->leaderID;
  MainImage->SetSprite(GetProfileIconSprite(picture));
  RankIconActive->SetActive(true);
  RankNumber->SetText(m_friendData->rankNumber);
  RankScore->SetText(Etc("MainMenuRankPoint", m_friendData->score));
  RankLeagueImage->SetSprite(RankImage(m_friendData->score, false, true));
  // A score of 0 has no level picture, while a score of 1 already has one. The node is switched
  // both ways because the row may have shown another score before.
  RankLeagueLevelImage->node()->SetActive(m_friendData->score >= 1);
  if (m_friendData->score >= 1) RankLeagueLevelImage->SetSprite(RankImage(m_friendData->score, true));
  FlagImage->SetSprite(GetFlagSprite(m_friendData->country));
}

// The own row takes its name and guild from the account, not from the friend entry, and has
// neither a remove button nor a status.
void CommunityFriendItem::SetMyRow() {
  RejectButtonActive->SetActive(false);
  PlayerName->SetText(MyAccount().nickName);
  const UserGuild& guild = UserData().userGuild;
  // A player who is still in GuildWait is shown without a guild.
  const bool hasGuild = guild.guildType != UserGuild::MyGuildMemberType::NoGuild &&
                        guild.guildType != UserGuild::MyGuildMemberType::GuildWait;
  GuildNameText->node()->SetActive(hasGuild);
  // Switched off here because SetGuildName, which otherwise decides it, is not called without a
  // guild.
  _topGuildTextFx->SetActive(false);
  if (hasGuild) SetGuildName(guild.myGuildInfoAll.guildName, guild.myGuildInfoAll.guildCode);
  PlayerName->SetColor(MyTextColor);
  RankNumber->SetColor(MyTextColor);
  OnlineText->node()->SetActive(false);
}

// Undoes what SetMyRow leaves on a reused row (colours, hidden status, hidden remove button) and
// then picks the status. Only Logon sets m_battleButton: a friend in Play shows the plain win and
// loss label and no invite buttons.
void CommunityFriendItem::SetOtherRow(const FriendSocialData& data) {
  PlayerName->SetText(data.nickName);
  RejectButtonActive->SetActive(true);
  PlayerName->SetColor(theme::kTextColor);
  RankNumber->SetColor(theme::kTextColor);
  OnlineText->node()->SetActive(true);
  if (data.connect == PlayerStatus::Play) {
    OnlineText->SetText(Etc("MsgIngame"));
    OnlineText->SetColor(onlineTextColor[1]);
  } else if (data.connect == PlayerStatus::Logon) {
    OnlineText->SetText(Etc("MsgOnline"));
    OnlineText->SetColor(onlineTextColor[0]);
    m_battleButton = true;
  } else {
    OnlineText->SetText(Etc("MsgOffline"));
    OnlineText->SetColor(onlineTextColor[2]);
  }
  OffLineWinLoseText->SetText(WinsAndLosses(data));
  BattleWinLoseText->SetText(WinsAndLosses(data));
  OffLineWinLoseText->node()->SetActive(!m_battleButton);
  BattleObjectActive->SetActive(m_battleButton);
  BattleButtonActive->SetActive(m_battleButton);
  if (m_eventModeActive) {
    EventModeButton->SetActive(m_battleButton);
    // m_eventModeActive has already narrowed the mode to two, so whatever is not MONSTER_JACK is
    // HERO_JACK.
    const bool isMonsterJack = UserData().userEvent.EventGameMode == protocol::GameMode::MONSTER_JACK;
    EventModeButtonText->SetText(Etc(isMonsterJack ? "EventModeButtonText" : "HeroJackButtonText"));
  }
  GuildNameText->node()->SetActive(data.guildCode != 0);
  _topGuildTextFx->SetActive(false);
  if (data.guildCode != 0) SetGuildName(data.guildName, data.guildCode);
}

// Only a result of exactly 1 gives the special colour and the effect. Both are written in either
// case, so a reused row loses them again.
void CommunityFriendItem::SetGuildName(const std::string& name, uint64_t code) {
  const bool isTop = UserData().IsLastTopRankGuild(name, code) == 1;
  GuildNameText->SetText(name);
  GuildNameText->SetColor(isTop ? ColorOf(tables::ColorEnum::SEASON_RANK_1ST_GUILD) : _defaultGuildNameColor);
  _topGuildTextFx->SetActive(isTop);
}

// Looks the friend up again by the stored place in the list, and opens nothing if no entry is
// found.
void CommunityFriendItem::OnClickInfo() {
  const FriendSocialDataPtr data = UserData().userFriends.FindFriendSocialList(Relation::AddFriend, m_userListNumber);
  if (data) ProfileUI::DoModal(data->playerCode);
}

void CommunityFriendItem::OnClickBattle() {
  if (Lobby* lobby = Lobby::Current(); lobby && m_friendData) {
    lobby->CraetePartyForArena(m_friendData->nickName, m_friendData->playerCode);
  }
}

// An invitation passes three gates in turn: the start check of the event mode, the level limit and
// the choice of a hero. Each goes on only by calling the next callback, and the party is made at
// the end. Mode and friend index are copied at the press, so a row that is given another index
// while a dialog is open does not change them.
void CommunityFriendItem::OnClickEventBattle() {
  const protocol::GameMode mode = UserData().userEvent.EventGameMode;
  const int32_t friendIndex = m_userListNumber;
  const auto chooseHero = [this, friendIndex] {
    PartyChangeHeroDialog::DoModal({this,
                                    [friendIndex] {
                                      // Asked for when the hero is chosen, not at the press, since
                                      // the lobby may be gone by then.
                                      if (Lobby* lobby = Lobby::Current()) {
                                        lobby->matchSend = true;
                                        lobby->CreatePartyForEventMode(friendIndex);
                                      }
                                    }},
                                   nullptr);
  };
  const auto checkLevel = [this, mode, chooseHero] {
    UserData().HandleEnterEventModeUserLevelLimit(mode, {this, chooseHero});
  };
  UserData().userEvent.HandleStartMatchEventMode({this, checkLevel}, mode, false);
}

// The first press shows the question and starts a timer; a second within kRemoveConfirmSeconds
// sends the removal. With 5 seconds, presses at 0 and 3 remove the friend, while presses at 0 and
// 6 only ask twice.
void CommunityFriendItem::OnClickCancel() {
  if (!m_rankDelete) {
    m_rankDelete = true;
    RejectFriendData(false, false);
    m_rejectReset = StartRoutine(RejectButtonReset());
    return;
  }
  // Ends the timer before the request, so that the reset cannot run while the answer is awaited.
  ForgetRemoval();
  const FriendSocialDataPtr data = UserData().userFriends.FindFriendSocialList(Relation::AddFriend, m_userListNumber);
  if (!data) return;
  Loading::Instance().Show(LoadingType::Data);
  GameServer().RequestFriendReject({data->playerCode}, {this, &CommunityFriendItem::OnFriendReject});
}

// Runs to its end only if no second press, reuse or hiding of the row has stopped it through
// ForgetRemoval.
Routine CommunityFriendItem::RejectButtonReset() {
  co_await Seconds(kRemoveConfirmSeconds);
  m_rankDelete = false;
  RejectFriendData(true, true);
}

void CommunityFriendItem::OnFriendReject(const Response<protocol::SC_FRIEND_REJECT>& response) {
  Loading::Instance().Hide();
  if (!response.ok()) return;
  UserFriends& friends = UserData().userFriends;
  // The code comes from the reply, not from the row, which may show someone else by now. Both
  // removals precede the event, because its handler reads the new count from the store.
  friends.RemoveAddFriend(response.reply.playerCode);
  friends.RemoveFriendAllData(response.reply.playerCode);
  EventAggregator::Publish(events::FriendUpdateScroll{.IsResetScroll = false});
}

// Swaps the row between its usual look and the question. (false, false) hides rank, status and
// results and shows the question; (true, true) turns that round. The remove button stays in both,
// as it takes the second press.
void CommunityFriendItem::RejectFriendData(bool active, bool reset) {
  RankIconActive->SetActive(active);
  OnlineText->node()->SetActive(active);
  if (m_battleButton) {
    BattleObjectActive->SetActive(active);
  } else {
    OffLineWinLoseText->node()->SetActive(active);
  }
  RejectTextActive->SetActive(!active);
  // The invite buttons return only on a reset, and only if the friend is online at that moment.
  SetActiveBattleButton(reset && IsFriendOnline());
}

void CommunityFriendItem::SetActiveBattleButton(bool active) {
  if (BattleButtonActive) BattleButtonActive->SetActive(active);
  // Without a running event the button is left alone, hidden as SetItem made it.
  if (EventModeButton && m_eventModeActive) EventModeButton->SetActive(active);
}

}  // namespace orvane::lobby
