#pragma once

#include "client/net/response.h"
#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"
#include "lobby/guild/guild_events.h"

namespace orvane::protocol {
struct SC_GUILD_SYNC;
struct SC_GUILD_LIST;
struct SC_GUILD_INFO_ALL;
struct NoFields;
}  // namespace orvane::protocol

namespace orvane::lobby {

/// The head of the guild tab: the player's guild, or the buttons to found, find and refresh.
class GuildTabBanner final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/GuildTabBanner";

  void Build(theme::Kit& ui);
  void SetItem(int index) override;
  void OnClickGuildCreate();
  void OnClickGuildFind();
  void OnClickRefresh();

 private:
  void OnCancelled(const Response<protocol::NoFields>& response);

  Ref<Node> GuildOnActive;
  Ref<Node> GuildOffActive;
  Ref<ui::Image> GuildEmblem;
  Ref<Node> TopGuildFx;
  Ref<ui::Label> GuildTitle;
  Ref<Node> TopGuildTextFx;
  Color _defaultGuildNameColor;
  Ref<ui::Label> GuildRank;
  Ref<ui::Label> GuildRankPoint;
  Ref<ui::Label> GuildPoint;
  Ref<ui::Label> GuildMessage;
};

/// The entry into the guild window of a member, or a line that says how to find a guild.
class GuildStartItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Lobby/GuildStartItem";
  enum class StartType { GuildOverView, GuildStart };

  void Build(theme::Kit& ui);
  void SetType(StartType type);
  void SetItem(int) override {}
  void OnClickGuildInfo();

 private:
  void OnGuildSync(const Response<protocol::SC_GUILD_SYNC>& response);
  static void LoopScrollRefresh();

  Ref<ui::Label> InfoText;
  Ref<Node> ButtonActive;
};

/// The body of the community page's guild tab: outside a guild the recommended ones, inside the way into one's own.
/// It opens the guild window by itself when it finds the player in a guild.
class CommunityUiGuild final : public Component {
 public:
  void Build(theme::Kit& ui);
  void UpdateGuildScroll();
  void RefreshGuildData(const events::GuildLoopScrollRefresh& event);
  void LastStateGuildData(protocol::GuildState state);
  void OverViewGuildInfoList();

 private:
  Node* OverviewCell(int index);
  Node* MemberCell(int index);
  Node* HeaderCell();
  Node* StartCell(bool isEntry);
  void OnEnabled() override;
  void OnDisabled() override;
  void OnGuildSync(const Response<protocol::SC_GUILD_SYNC>& response);
  void OnGuildRecommendList(const Response<protocol::SC_GUILD_LIST>& response);
  void OnGuildJoinReset(const Response<protocol::SC_GUILD_INFO_ALL>& response);

  Ref<ui::RecyclingList> _guildListView;
  bool _overViewList = false;
};

}  // namespace orvane::lobby
