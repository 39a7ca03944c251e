#pragma once

#include <string>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"

namespace orvane::protocol {
struct GUILD_INFO;
struct SC_GUILD_LIST;
struct SC_GUILD_JOIN;
struct SC_GUILD_INFO_ALL;
struct NoFields;
}  // namespace orvane::protocol

namespace orvane::lobby {

/// The card of a guild that a player outside one may apply to, as the finder and the recommended list show it.
class GuildCard : public Component {
 public:
  static constexpr size_t kNoticeLength = 23;

  void OnClickJoin();
  void OnClickCancel();
  void OnClickEmblem();

 protected:
  void BuildCard(theme::Kit& ui, bool hasCancel);
  void ShowGuild(const protocol::GUILD_INFO& guild);
  /// The finder's row also closes the finder when it is done.
  virtual void AfterDone() {}

  Ref<ui::Image> GuildMarkImage;
  Ref<Node> GuildLockActive;
  /// Beside the name of last season's best guild, where the list marks it.
  Ref<Node> _topGuildTextFx;
  Ref<ui::Label> GuildNameText;
  Color _defaultGuildNameColor;
  Ref<ui::Label> GuildRankPointText;
  Ref<ui::Label> GuildSignQualifyText;
  Ref<ui::Label> GuildNoticeText;
  Ref<ui::Label> GuildMemberText;
  Ref<ui::Label> GuildJoinText;
  Ref<Node> GuildJoinButtonActive;
  Ref<Node> GuildCancelButtonActive;
  uint64_t m_guildCode = 0;
  std::string m_guildName;

 private:
  void OnJoined(const Response<protocol::SC_GUILD_JOIN>& response);
  void OnGuildRecord(const Response<protocol::SC_GUILD_INFO_ALL>& response);
  void OnCancelled(const Response<protocol::NoFields>& response);
};

/// The one guild that a search has found.
class GuildFindItem final : public GuildCard {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/GuildFindItem";

  void Build(theme::Kit& ui);
  void SetItem(const protocol::SC_GUILD_LIST& findGuildInfo);

 private:
  void AfterDone() override;
};

/// A recommended guild on the community page's guild tab.
class GuildListItem final : public GuildCard, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/GuildListItem";
  /// The cells of the tab before the first guild.
  static constexpr int kFirstGuildCell = 2;

  void Build(theme::Kit& ui);
  void SetItem(int idx) override;

 private:
  Ref<Node> _topGuildFx;
};

/// Looks for a guild by name.
class GuildFindPopup final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/GuildFindPopup";

  static GuildFindPopup* DoModal();
  void Build(theme::Kit& ui);
  void OnClickGuildFind();
  void OnFound(const Response<protocol::SC_GUILD_LIST>& response);

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  Ref<ui::TextField> GuildFindInputFiled;
  Ref<ui::Layout> GuildScrollContent;
  Ref<Node> GuildNotFind;
  Ref<Node> FirstGuildFindInfoText;
  Ref<GuildFindItem> m_found;
};

}  // namespace orvane::lobby
