#pragma once

#include <cstdint>

#include "client/account/social/user_friends.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"

namespace orvane::lobby {

/// The friend tab of the community page: the banner, the caption, and one row for each friend, the player among them
/// at their place.
class CommunityUiFriend final : public Component {
 public:
  void Build(theme::Kit& ui);
  void FriendSyncData();
  /// From the top.
  void UpdateFriendScroll();
  /// Where the list stands.
  void RefreshFriendScroll();

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  Node* CreateFriendScrollItem(int index);
  int32_t RowCount() const;
  void OnFriendSync(const Response<protocol::SC_FRIEND_SYNC>& response);

  Ref<ui::RecyclingList> _friendListView;
};

/// One friend on the friend tab, with the friend's standing and the buttons to see the profile, to invite, and to
/// remove the friend with a second press.
class CommunityFriendItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/CommunityFriendItem";
  /// How long the remove button waits for its second press.
  static constexpr float kRemoveConfirmSeconds = 5;

  void Build(theme::Kit& ui);
  void SetItem(int index) override;
  void RejectFriendData(bool active, bool reset);
  void SetActiveBattleButton(bool active);

 private:
  void OnDisabled() override;
  void ForgetRemoval();
  void SetMyRow();
  void SetOtherRow(const FriendSocialData& data);
  void SetGuildName(const std::string& name, uint64_t code);
  bool IsFriendOnline() const;

  void OnClickInfo();
  void OnClickBattle();
  void OnClickEventBattle();
  void OnClickCancel();
  void OnFriendReject(const Response<protocol::SC_FRIEND_REJECT>& response);
  Routine RejectButtonReset();

  Color MyTextColor = theme::kActionColor;
  Color onlineTextColor[3] = {theme::kHealthColor, theme::kOwnColor, theme::kMutedColor};
  Color _defaultGuildNameColor = theme::kMutedColor;

  Ref<ui::Image> MainImage;
  Ref<ui::Image> FlagImage;
  Ref<ui::Image> RankLeagueImage;
  Ref<ui::Image> RankLeagueLevelImage;
  Ref<ui::Label> PlayerName;
  Ref<ui::Label> RankNumber;
  Ref<ui::Label> RankScore;
  Ref<ui::Label> OnlineText;
  Ref<ui::Label> GuildNameText;
  Ref<ui::Label> OffLineWinLoseText;
  Ref<ui::Label> BattleWinLoseText;
  Ref<ui::Label> EventModeButtonText;
  Ref<Node> _topGuildTextFx;
  Ref<Node> RejectTextActive;
  Ref<Node> BattleButtonActive;
  Ref<Node> RejectButtonActive;
  Ref<Node> RankIconActive;
  Ref<Node> GuildMasterIconActive;
  Ref<Node> BattleObjectActive;
  Ref<Node> EventModeButton;

  int32_t m_userListNumber = 0;
  FriendSocialDataPtr m_friendData;
  bool m_battleButton = false;
  bool m_eventModeActive = false;
  bool m_rankDelete = false;
  RoutineHandle m_rejectReset;
};

}  // namespace orvane::lobby
