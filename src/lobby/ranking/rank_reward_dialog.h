#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/theme/kit.h"
#include "engine/ui/recycling_list.h"
#include "tables/lobby/season_event_table.h"

namespace orvane::lobby {

/// One reward of an award tier: its picture, framed as a profile picture for titles and icons, with its effect.
class RankRewardItemIcon final : public Component {
 public:
  static constexpr int32_t kEffectCount = 3;

  void Build(theme::Kit& ui);
  /// `withCount` off leaves out the amount, for a picture that stands for more than one reward.
  void SetData(const tables::ArenaAward::RewardData& data, bool withCount = true);

 private:
  Ref<ui::Image> _normal;
  Ref<Node> _profileRoot;
  Ref<ui::Image> _profile;
  std::array<Ref<Node>, kEffectCount> _effects;
  Ref<ui::Label> _count;
};

/// One award tier: its colour, league picture, title and subtitle, and up to five rewards.
class RankRewardItem final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/RankReward/RankRewardItem";
  static constexpr int32_t kRewardSlots = 5;

  void Build(theme::Kit& ui);
  /// The tier to draw at the next `SetItem`; null hides the row.
  void SetData(const tables::ArenaAward* arenaAward) { _arenaAward = arenaAward; }
  void SetItem(int index) override;

 private:
  Ref<ui::Image> _background;
  Ref<ui::Image> _league;
  Ref<ui::Label> _title;
  Ref<ui::Label> _subTitle;
  std::vector<Ref<RankRewardItemIcon>> _rankRewardItemIcons;
  const tables::ArenaAward* _arenaAward = nullptr;
};

/// The line over the tiers that says how the rewards are paid.
class RankRewardItemExplain final : public Component, public ui::ListCell {
 public:
  static constexpr const char* kPath = "Prefabs/UI/RankReward/RankRewardItemExplain";

  void Build(theme::Kit& ui);
  void SetData(tables::SeasonEventTable::LeagueType leagueType);
  void SetItem(int /*index*/) override {}

 private:
  Ref<ui::Label> _text;
};

/// What the running season pays, one tab for each kind of award: the arena, the leagues, the rival league and the
/// guilds. A league without a running season shows a notice instead.
class RankRewardDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/RankReward/RankRewardDialog";
  using LeagueType = tables::SeasonEventTable::LeagueType;

  static RankRewardDialog* DoModal(int32_t tabIndex);
  static LeagueType ConvertTabIndexToLeagueType(int32_t tabIndex);

  void Build(theme::Kit& ui);
  void SelectTab(int32_t tabIndex);
  bool IsNoSeason() const;

  int32_t tabIndex() const { return _tabIndex; }

 private:
  /// A tab's button, with its label shown dim unless it is the chosen one.
  struct RankRewardDialogTab {
    Ref<ui::Toggle> button;
    Ref<ui::Label> _text;
    void SetSelected(bool selected) const;
  };

  void UpdateScroll();
  Node* CreateScrollItem(int itemIndex);

  Ref<ui::Label> _noSeason;
  Ref<ui::RecyclingList> _loopScroll;
  std::vector<RankRewardDialogTab> _rankRewardDialogTabs;
  std::vector<const tables::ArenaAward*> _arenaAwards;
  LeagueType _leagueType = LeagueType::Arena;
  int32_t _tabIndex = -1;
};

}  // namespace orvane::lobby
