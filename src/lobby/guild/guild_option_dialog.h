#pragma once

#include <string>
#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"
#include "lobby/guild/guild_common.h"
#include "lobby/guild/guild_member_rows.h"

namespace orvane::protocol {
struct SC_GUILD_CREATE;
struct SC_GUILD_UPDATE_DETAIL;
struct SC_GUILD_INFO_ALL;
struct SC_GUILD_SYNC;
struct SC_GUILD_UPDATE_MEMBER;
struct NoFields;
}  // namespace orvane::protocol

namespace orvane::tables {
struct GuildEmblem;
}

namespace orvane::lobby {

class GuildOptionDialog;

/// The form of a guild's emblem, name, join conditions, notice and link: filled with defaults to found one, read-only
/// for a member, and editable for its leaders.
class GuildOptionInfo final : public Component {
 public:
  void Build(theme::Kit& ui);
  void SetGuildInfoDataInit(GuildMemberType type, GuildOptionDialog& dialog);
  /// Whether a leader has changed anything since the form was filled.
  bool updateGuildInfo() const { return m_updateGuildInfo; }
  void DropChanges() { m_updateGuildInfo = false; }

  void OnClickGuildMark(int direction);
  void OnClickGuildLeague(int direction);
  void OnClickGuildLevel(int direction);
  void OnClickGuildPermission(int direction);
  void OnClickGuildCreate();
  void OnClickGuildInfoChange();
  void OnClickGuildLeave();

 private:
  /// What the form held once it was filled, to tell a change by.
  struct SaveGuildInfo {
    int saveEmblemCount = 0;
    int saveLeagueCount = 0;
    int saveLevelCount = 0;
    int savePermissionCount = 0;
    std::string saveContent;
    std::string loadedUrl;
  };

  void CreateGuildInit();
  void ChangeGuildDataInit();
  void ShowEmblem();
  void ShowLeague();
  void ShowLevel();
  /// Shows the permission of choice row `rowIndex`.
  void ShowPermission(int rowIndex);
  /// Marks the form as changed whenever any choice, the notice or the accepted link differs from what was loaded.
  void ChangeUpdateGuildInfoCheck();
  void OnGuildUrlInput(const std::string& url);
  void OnNameChanged(const std::string& name);
  void OnGuildCreated(const Response<protocol::SC_GUILD_CREATE>& response);
  void OnDetailChanged(const Response<protocol::SC_GUILD_UPDATE_DETAIL>& response);
  void OnGuildRecord(const Response<protocol::SC_GUILD_INFO_ALL>& response);
  void OnLeft(const Response<protocol::NoFields>& response);

  Ref<ui::Image> GuildEmblem;
  Ref<ui::TextField> GuildCreateTitleInput;
  Ref<ui::TextField> GuildCreateContentInput;
  Ref<ui::TextField> _guildUrlInput;
  Ref<ui::Label> GuildTitleText;
  Ref<ui::Label> LeagueText;
  Ref<ui::Label> LevelText;
  Ref<ui::Label> PermissionText;
  std::vector<Ref<ui::Button>> createButtonList;
  std::vector<Ref<Node>> changeIconButton;
  Ref<Node> ChangeGuildTitleIcon;

  int emblemCount = 0;
  int leagueCount = 0;
  int levelCount = 0;
  int permissionCount = 0;
  uint32_t emblemID = 0;
  uint32_t leagueID = 0;
  int32_t levelValue = 0;
  int32_t permissionValue = 0;
  SaveGuildInfo m_saveGuildInfo;
  std::string saveUrl;  ///< The last link that passed the rules.
  bool m_updateGuildInfo = false;
  GuildMemberType m_guildMemberType = GuildMemberType::NONE;
  std::vector<const tables::GuildEmblem*> m_guildEmblemList;
  Ref<GuildOptionDialog> m_guildOptionDialog;
  int32_t m_createGuildCost = 0;
  Ref<theme::Amount> m_createPrice;
  bool m_CreateGuild = false;
};

/// The guild's options: its form, the member list and the applicants. The same dialog founds a guild.
class GuildOptionDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/GuildOptionDialog";

  static GuildOptionDialog* DoModal(GuildMemberType memberType);
  void Build(theme::Kit& ui);

  void OnClickTab(int num);
  /// Draw the member list and the applicants from the account.
  void OnClickGuildMember();
  void OnClickGuildSignUp();
  void OnClickClose();
  void OnClickGuildMasterDelegation();
  bool BackKeyAction() override;

 private:
  void SetData(GuildMemberType memberType);
  void GuildMemberSort(MemberSortType sortType);
  void SortMembers();
  Node* CreateGuildMemberScrollItem(int index);
  Node* CreateGuildWaitMemberScrollItem(int index);
  void AskBeforeClosing(Action close);
  void OnEnabled() override;
  void OnDisabled() override;
  void OnTabSync(const Response<protocol::SC_GUILD_SYNC>& response);
  void DrawTab();
  void OnDelegation(const Response<protocol::SC_GUILD_UPDATE_MEMBER>& response);
  void OnDelegationSync(const Response<protocol::SC_GUILD_SYNC>& response);

  std::vector<Ref<ui::Toggle>> tabButtonList;
  Ref<ui::Label> m_infoTabText;
  Ref<GuildOptionInfo> guildInfo;
  Ref<ui::RecyclingList> guildMemberScroll;
  Ref<Node> guildSignMemberNone;
  Ref<Node> GuildMasterDelegationButtonActive;
  Ref<Node> GuildMasterDelegationTextActive;

  int m_tabNumber = -1;
  GuildMemberType m_memberType = GuildMemberType::NONE;
  bool m_masterDelegation = false;
  bool m_delegated = false;
  std::vector<GuildMemberDataPtr>* m_guildMemberList = nullptr;
  MemberSortType m_memberSortType = MemberSortType::Origin;
  bool m_sortListReverse = false;
};

/// Asks for a new guild name, which the guild shop sells.
class GuildNameChangeDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/GuildNameChangeDialog";

  static GuildNameChangeDialog* DoModal(Callback<void(const std::string&)> onName);
  void Build(theme::Kit& ui);

 private:
  void OnClickConfirm();

  Ref<ui::TextField> GuildNameChangeInputField;
  Ref<ui::Button> m_confirm;
  Callback<void(const std::string&)> m_InputGuildName;
};

}  // namespace orvane::lobby
