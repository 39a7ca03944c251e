/*
 * Switches the three tabs of the community page and fills the two header rows of the friend list.
 * Selecting a tab only changes which node is active, and the tab's own OnEnabled then starts its
 * work. The banner and the caption read the shared UserFriends store and reach the friend tab
 * through events instead of direct calls.
 */
#include "lobby/community/community_ui.h"

#include "client/account/user_data_manager.h"
#include "client/theme/localize_text.h"
#include "client/theme/texts.h"
#include "core/event_aggregator.h"
#include "lobby/community/community_friends.h"
#include "lobby/community/community_video.h"
#include "lobby/community/friend_popup.h"
#include "lobby/guild/community_ui_guild.h"
#include "lobby/shell/lobby.h"
#include "lobby/shell/top_bar.h"

namespace orvane::lobby {
namespace {

using Relation = protocol::FriendRequestType;

// Below the top bar and the status bar.
constexpr float kCommunityTopInset = TopBar::kHeight + 110;
constexpr float kBannerHeight = 190;

// GuildWait counts as outside, just as a friend row shows no guild name for it.
bool IsOutsideAGuild() {
  const auto type = UserData().userGuild.guildType;
  return type == UserGuild::MyGuildMemberType::NoGuild || type == UserGuild::MyGuildMemberType::GuildWait;
}

}  // namespace

void CommunityUi::Build(theme::Kit& ui) {
  ui.Root().Name("CommunityPage").Fill();
  ui.Area([&] {
      _friend = ui.Embed<CommunityUiFriend>();
      _guild = ui.Area().Name("GuildTab").Fill().Hidden().Holds([&] { ui.Embed<CommunityUiGuild>().Fill(); });
      _video = ui.Embed<CommunityUiVideo>();
    }).Fill({theme::kMargin, kCommunityTopInset, theme::kMargin, 0});
  // The friend and video tabs do their loading in OnEnabled, so they stay off until a tab is
  // chosen.
  _friend->SetActive(false);
  _video->SetActive(false);
}

void CommunityUi::OnEnabled() {
  // Forgets the selection but leaves the tab nodes as they were, so the next OnSelectTab is
  // carried out even for the same index. After a return to the friends, currentTab is None while
  // shownTab still says Friend.
  _currentTab = TabType::None;
  if (Lobby* lobby = Lobby::Current()) lobby->NoticeUIInit();
}

// Asks each node for its own flag, which does not depend on whether the page around it is shown.
CommunityUi::TabType CommunityUi::shownTab() const {
  if (_friend->activeSelf()) return TabType::Friend;
  if (_guild->activeSelf()) return TabType::Guild;
  if (_video->activeSelf()) return TabType::Video;
  return TabType::None;
}

// The index is the number of the TabType, so 1 opens the guild. Selecting the current tab again
// changes nothing and does not load it anew.
bool CommunityUi::OnSelectTab(int32_t index) {
  const auto tab = static_cast<TabType>(index);
  if (tab == _currentTab) return true;
  _currentTab = tab;
  _friend->SetActive(tab == TabType::Friend);
  _guild->SetActive(tab == TabType::Guild);
  _video->SetActive(tab == TabType::Video);
  return true;
}

void CommunityBanner::Build(theme::Kit& ui) {
  ui.Root().Name("CommunityBanner").Height(kBannerHeight);
  ui.Panel().Fill().Holds([&] {
    ui.Row().Gap(theme::kGap).Grow().Holds([&] {
      FriendImageActive = ui.Emoji("👥", 96);
      ui.Column().Gap(8).Grow().Holds([&] {
        FriendTitleActive = ui.Localized(theme::Left(theme::kHeading), "MainMenuRankSocial");
        m_friendCard.OnLineCount = ui.Label(theme::Left(theme::kStrong)).OneLine();
        m_friendCard.MyRank = ui.Label(theme::Left(theme::kSmall)).OneLine();
      });
      FriendInviteButtonActive = ui.Stack().Holds([&] {
        theme::Localize(ui.Button({}, theme::kQuiet), "FriendPopupTitle")
            .Name("FriendDialog")
            .OnClick(this, &CommunityBanner::OnClickFriendDialog);
        m_friendCard.BageActive = ui.Stack().Anchor(ui::kTopRight, 10, 10).Hidden().Holds([&] {
          ui.Tag("", theme::kOtherColor).LabelInto(m_friendCard.BageCount);
        });
      });
      RefreshButtonActive =
          ui.IconButton("🔄").Name("RefreshCommunity").OnClick(this, &CommunityBanner::OnClickRefresh);
    });
  });
}

// All parts go off first and come back only for the friend category, so a banner for the guild
// keeps just its panel.
void CommunityBanner::SetCategoryData(Categroy category) {
  m_tabCategory = category;
  for (const Ref<Node>& part : {FriendImageActive, FriendTitleActive, FriendInviteButtonActive, RefreshButtonActive}) {
    part->SetActive(false);
  }
  if (category != Categroy::Friend) return;
  for (const Ref<Node>& part : {FriendImageActive, FriendTitleActive, FriendInviteButtonActive, RefreshButtonActive}) {
    part->SetActive(true);
  }
  SetFriendCard();
}

void CommunityBanner::SetItem(int /*index*/) {
  if (m_tabCategory == Categroy::Friend) SetFriendCard();
}

// The list always holds the player's own row, among the friends and online, which the counts leave out.
void CommunityBanner::SetFriendCard() {
  UserFriends& friends = UserData().userFriends;
  // Takes the own row off both numbers: 5 entries with 2 online are shown as 1/4.
  m_friendCard.OnLineCount->SetText(fmt::format("{} {}/{}", Etc("MsgOnline"), friends.OnLineFriendCount() - 1,
                                                friends.FriendCount(Relation::AddFriend) - 1));
  const int32_t requests = friends.FriendCount(Relation::InviteReceiver);
  m_friendCard.BageCount->SetText(requests);
  // The badge counts requests that others have sent, and disappears at 0.
  m_friendCard.BageActive->SetActive(requests > 0);

  const FriendSocialDataPtr mine = friends.FindFriendData(MyAccount().playerCode);
  // Without an own entry in the store there is no rank to show, so the line is hidden.
  m_friendCard.MyRank->SetActive(mine != nullptr);
  if (!mine) return;
  // The result is dropped on purpose: the lookup is made for its effect on the store, and the rank
  // is read from the entry afterwards.
  if (mine->rankNumber == 0) friends.FindFriendSocialList(Relation::AddFriend, 0);
  m_friendCard.MyRank->SetText(Etc("UiRankPlace", mine->rankNumber));
}

void CommunityBanner::OnClickFriendDialog() { FriendPopup::DoModal(); }

// The banner does not fetch anything itself. The friend tab hears the event and runs
// FriendSyncData.
void CommunityBanner::OnClickRefresh() {
  if (m_tabCategory == Categroy::Friend) EventAggregator::Publish(events::FriendSyncScrollRefresh{});
}

void CommunityCategoryText::Build(theme::Kit& ui) {
  ui.Root().Name("CommunityCategoryText").Height(80);
  FriendItem = ui.Row().Fill().Gap(theme::kGap).Holds([&] {
    ui.Localized(theme::Left(theme::kHeading), "CommunityFriendListTitle").Grow();
    ui.SmallButton("")
        .Name("FriendShowOption")
        .LabelInto(_friendShowOption)
        .OnClick(this, &CommunityCategoryText::OnClickFriendShowOption);
  });
  GuildItem = ui.Row().Fill().Holds([&] { ui.Localized(theme::Left(theme::kHeading), "CommunityGuildListTitle"); });
}

// The guild caption appears only for a player outside a guild; for a member of one, both parts are
// hidden and the row stays blank.
void CommunityCategoryText::SetItem(int /*index*/) {
  const bool isFriends = ListType == CategoryType::FriendCategory;
  FriendItem->SetActive(isFriends);
  GuildItem->SetActive(!isFriends && IsOutsideAGuild());
  if (isFriends)
    _friendShowOption->SetText(Etc(UserData().userFriends.GetShowOnlyOnline() ? "ButtonOnline" : "ButtonAll"));
}

void CommunityCategoryText::OnClickFriendShowOption() {
  UserFriends& friends = UserData().userFriends;
  // Stored before the event is published, because RowCount reads the option while the event is
  // handled. The redraw starts from the top since the length changes: 5 entries with 2 online go
  // from 7 rows to 4.
  friends.SetShowOnlyOnline(!friends.GetShowOnlyOnline());
  _friendShowOption->SetText(Etc(friends.GetShowOnlyOnline() ? "ButtonOnline" : "ButtonAll"));
  EventAggregator::Publish(events::FriendUpdateScroll{.IsResetScroll = true});
}

}  // namespace orvane::lobby
