#pragma once

#include <cstdint>
#include <string>

#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"
#include "lobby/shell/lobby_page.h"

namespace orvane::lobby {

class CommunityUiFriend;
class CommunityUiVideo;

namespace events {
/// Asks the friend tab to fetch the friends anew.
struct FriendSyncScrollRefresh {};
/// Asks the friend tab to redraw its rows, from the top when `IsResetScroll`.
struct FriendUpdateScroll {
  bool IsResetScroll = false;
};
/// Asks the friend pop-up to list its requests anew.
struct FriendPopupUpdateScroll {};
/// Asks the friend pop-up whether to say that there are no requests.
struct FriendPopupInviteList {};
}  // namespace events

/// The community page of the lobby, with three tabs: the friends, the way into the guild and the videos. The guild's
/// screens put their list into the guild tab.
class CommunityUi final : public LobbyPage {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/CommunityPage";

  enum class TabType { Friend = 0, Guild = 1, Video = 2, None = 100 };

  void Build(theme::Kit& ui);
  bool OnSelectTab(int32_t index) override;
  TabType currentTab() const { return _currentTab; }
  /// The tab whose content is on the page, which it keeps while it is hidden; None before the first.
  TabType shownTab() const;
  /// Shown while the guild tab is; whatever lies in it is enabled and disabled with it.
  Node& guildTab() const { return *_guild; }

 private:
  void OnEnabled() override;

  Ref<CommunityUiFriend> _friend;
  Ref<Node> _guild;
  Ref<CommunityUiVideo> _video;
  TabType _currentTab = TabType::None;
};

/// The first row of the friend and the guild lists: the tab's summary card and its buttons.
class CommunityBanner final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/CommunityBanner";

  enum class Categroy { Friend = 0, Guild = 1 };

  void Build(theme::Kit& ui);
  void SetCategoryData(Categroy category);
  /// A refresh of the list in place counts the friends again, as after a removal.
  void SetItem(int /*index*/) override;

 private:
  void SetFriendCard();
  void OnClickFriendDialog();
  void OnClickRefresh();

  struct FriendCategoryData {
    Ref<ui::Label> OnLineCount;
    Ref<ui::Label> MyRank;
    Ref<ui::Label> BageCount;
    Ref<Node> BageActive;
  } m_friendCard;
  Ref<Node> FriendImageActive;
  Ref<Node> FriendTitleActive;
  Ref<Node> FriendInviteButtonActive;
  Ref<Node> RefreshButtonActive;
  Categroy m_tabCategory = Categroy::Friend;
};

/// The second row of the friend and the guild lists: its caption, and on the friend list the switch between all
/// friends and those online.
class CommunityCategoryText final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/CommunityCategoryText";

  enum class CategoryType { FriendCategory = 0, GuildCategory = 1 };

  void Build(theme::Kit& ui);
  void SetData(CategoryType type) { ListType = type; }
  void SetItem(int index) override;

  CategoryType ListType = CategoryType::FriendCategory;

 private:
  void OnClickFriendShowOption();

  Ref<Node> FriendItem;
  Ref<ui::Label> _friendShowOption;
  Ref<Node> GuildItem;
};

}  // namespace orvane::lobby
