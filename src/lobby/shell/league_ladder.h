#pragma once

#include <vector>

#include "client/theme/kit.h"
#include "tables/device_language.h"
#include "tables/lobby/ranking_mode_table.h"

namespace orvane::lobby {

/// One league on the ladder.
class MainMenuLeagueInfo final : public Component {
 public:
  static constexpr float kSize = 60;

  /// It lies ahead of the player, behind them, or is theirs.
  enum class LeagueCheck { After, Before, Now };

  void Build(theme::Kit& ui);
  void SetItem(LeagueCheck league, const tables::Rank& tableRank, const tables::Rank& myRank, int32_t score);

 private:
  void OnCreated() override;
  /// A name written in another language is written again.
  void OnEnabled() override;

  Ref<ui::Image> m_plate;
  Ref<ui::Image> RankImage;
  Ref<ui::Image> RankLevel;
  Ref<ui::Label> RankName;
  Ref<ui::Label> Point;
  const tables::Rank* m_rankData = nullptr;
  tables::DeviceLanguage m_language{};
};

/// The season, and the player's way along the leagues.
class LeagueLadder final : public Component {
 public:
  void Build(theme::Kit& ui);
  void Refresh();
  /// From 0 at the start of the first league to 1 at that of the last.
  float progress() const { return battleLeagueRankSlider->value(); }
  /// Puts the player among those leagues, as far as there are widgets for them; the rest are hidden.
  void LobbyRankData(const tables::Rows<tables::Rank>& leagues, const tables::Rank& myRank, int32_t score);

 private:
  Ref<ui::Label> leagueTitle;
  Ref<ui::Slider> battleLeagueRankSlider;
  std::vector<Ref<MainMenuLeagueInfo>> _mainMenuLeagueInfos;
};

}  // namespace orvane::lobby
