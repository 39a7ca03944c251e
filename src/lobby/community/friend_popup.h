#pragma once

#include <cstdint>
#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"

namespace orvane::protocol {
struct SC_FRIEND_SYNC;
struct SC_SEARCH_PLAYER;
struct SC_FRIEND_REQUEST;
}  // namespace orvane::protocol

namespace orvane::lobby {

/// The friend window: a search for players by nickname, to send them requests, and the requests that wait, to accept,
/// decline or withdraw them.
class FriendPopup final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/FriendPopup";
  /// The longest nickname that a search takes, in UTF-16 units and in bytes.
  static constexpr size_t kMaxSearchLength = 32;
  static constexpr size_t kMaxSearchBytes = 128;

  static FriendPopup* DoModal();
  void Build(theme::Kit& ui);
  void SetData();
  void SelectTab(int32_t index);
  void OnFriendSearch();
  /// A typed character that the field takes, or 0 for one that would make the text too long.
  char32_t MyValidate(char32_t character) const;
  void CopyAndPasteCheck(const std::string& text);
  void ContentActive(bool active) const;
  int32_t selectedTab() const { return m_saveNumber; }

 private:
  struct FriendTab {
    Ref<ui::Label> TabText;
    Ref<Node> TabEffect;
  };

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFriendSync(const Response<protocol::SC_FRIEND_SYNC>& response);
  void OnSearchPlayer(const Response<protocol::SC_SEARCH_PLAYER>& response);
  void DataSet();
  void OnFriendNews();
  void InitFriendInvite();
  void ShowIfNoRequests() const;
  Node* CreateRow(int index, bool isSearch);

  Ref<ui::Label> FriendPopupText;
  Ref<ui::Label> FriendInviteListText;
  Ref<ui::Label> FriendNotFindText;
  std::vector<FriendTab> FriendTabText;
  std::vector<Ref<ui::Toggle>> m_tabs;
  Ref<Node> m_searchRow;
  Ref<ui::RecyclingList> popupListView;
  Ref<ui::TextField> inputField;
  int32_t m_saveNumber = -1;
};

/// One row of the friend window: a player found, or a request.
class FriendInviteData final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/FriendInviteItem";

  enum class DataType { Search = 0, Friend = 1 };

  void Build(theme::Kit& ui);
  void SetItem(int index) override;
  void DataSet(DataType type) { m_type = type; }

 private:
  void SetSearchRow(int index);
  void SetRequestRow(int index);
  void SetStatus(protocol::PlayerStatus status);
  void OnClick();
  void OnCancel();
  void OnClickProfile() const;
  void OnFriendAccept(const Response<protocol::SC_FRIEND_REQUEST>& response);
  void OnFriendReject(const Response<protocol::SC_FRIEND_REQUEST>& response);
  void OnFriendSync(const Response<protocol::SC_FRIEND_SYNC>& response);

  Ref<ui::Image> IconImage;
  Ref<ui::Label> NickNameText;
  Ref<ui::Label> StatusText;
  Ref<ui::Label> ScoreText;
  Ref<ui::Label> InviteText;
  Ref<Node> CheckButtonActive;
  Ref<Node> CancelButtonActive;
  uint64_t m_playerCode = 0;
  DataType m_type = DataType::Search;
};

}  // namespace orvane::lobby
