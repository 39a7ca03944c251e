#pragma once

#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"

namespace orvane::inline client {
struct GuildMemberRaidRankingInfo;
}

namespace orvane::lobby {

/// One raider of a ranking: place, picture, flag, name, guild and points, or the empty look of a place nobody holds.
class GuildBossRaidMemberItem final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GuildBossRaid/GuildBossRaidMemberItem";

  void Build(theme::Kit& ui);
  void SetRankingNumber(int32_t rankNum);
  void SetProfileIcon(uint32_t profileIcon);
  void SetFlag(uint32_t country);
  void SetName(std::string_view name);
  void SetGuildName(std::string_view guildName);
  void SetRankingPoint(std::string_view points);
  void SetNameColor(Color nameColor);
  void SetItemFill();
  void SetItemEmpty();
  void SetActiveGuildMaster(bool value);
  void SetActiveGuildSubMaster(bool value);

  /// Rank, picture, flag, name, points, the guild's marks and the colour of the player's own row.
  void SetMember(const GuildMemberRaidRankingInfo& row);

 private:
  Ref<ui::Label> rankingText;
  Ref<ui::Image> profileIconImage;
  Ref<ui::Image> flagImage;
  Ref<ui::Label> nameText;
  Ref<ui::Label> guildNameText;
  Ref<ui::Label> rankingPointText;
  Ref<Node> itemFill;
  Ref<Node> itemEmpty;
  Ref<Node> guildMasterActive;
  Ref<Node> guildSubmasterActive;
};

/// The whole guild ranked by raid points, with the player's own row below.
class GuildBossRaidMemberDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GuildBossRaid/GuildBossRaidMemberDialog";
  static constexpr int32_t kMostCells = 14;

  static GuildBossRaidMemberDialog* DoModal();
  void Build(theme::Kit& ui);
  /// Also when a new member ranking arrives while the dialog is open.
  void ShowMemberInfos();
  void OnInitializeItem(Node& cell, int32_t index);
  void OnShowTweenEnd();

 private:
  void OnShow() override;

  Ref<ui::RecyclingList> wrapScrollView;
  Ref<Node> topDesc;
  Ref<GuildBossRaidMemberItem> myItem;
};

/// The raid's world ranking and the season rewards of the guild boss league.
class GuildBossRaidInfoDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GuildBossRaid/GuildRaidInfoDialog";
  static constexpr int32_t kWorldRows = 10;
  enum Tab : int32_t { kWorldTab = 0, kRewardTab = 1, kTabCount = 2 };

  static GuildBossRaidInfoDialog* DoModal(int32_t tabIndex, Action onSelectWorldRankTab);
  void Build(theme::Kit& ui);
  void SelectTab(int32_t tabIndex);
  /// The world ranking has arrived.
  void UpdateWorldRankData();
  void OnShowTweenEnd();

 private:
  void SetWorldRankTabFillOrEmpty(bool isFill);
  void SetWorldRankData();
  void LoadRewardTab();

  std::vector<Ref<ui::Toggle>> tabActivates;
  std::vector<Ref<Node>> tabContents;
  Ref<ui::ScrollView> scrollRect;
  Ref<Node> emptyRankDesc;
  std::vector<Ref<GuildBossRaidMemberItem>> guildBossRaidMemberItems;
  Ref<GuildBossRaidMemberItem> myItem;
  Ref<ui::Layout> rewardRows;
  Action onSelectWorldRankTab;
  bool isLoadedRewardTab = false;
};

}  // namespace orvane::lobby
