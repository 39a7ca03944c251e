#pragma once

#include <vector>

#include "client/account/ranking/user_rival_league.h"
#include "client/theme/kit.h"

namespace orvane::lobby {

/// One player on the board of rivals.
class MainMenuRivalItem final : public Component {
 public:
  void Build(theme::Kit& ui);
  void SetData(const RivalData& rival);
  void OnClickProfileIcon() const;

 private:
  uint64_t _playerCode = 0;
  Ref<ui::Image> m_plate;
  Ref<ui::Label> _rank;
  Ref<ui::Image> _profileIcon;
  Ref<ui::Image> _flag;
  Ref<ui::Label> _name;
  Ref<Node> _straightWinFx;
  Ref<ui::Label> _rankPoint;
};

/// The board of the player's rivals, with what is left of the season. It shows only while that league runs.
class MainMenuRival final : public Component {
 public:
  void Build(theme::Kit& ui);
  void UpdateData();

 private:
  void UpdateRivalData();
  Routine SeasonClock();
  void OnClickRefresh();

  Ref<Node> m_board;
  Ref<ui::Label> _scoreType;
  Ref<ui::Label> _seasonRemain;
  Ref<ui::Button> _refresh;
  /// Shown by a refresh the player asked for.
  Ref<Node> _refreshFx;
  /// From the last place up, as the league lists them.
  std::vector<Ref<MainMenuRivalItem>> _mainMenuRivalItems;
};

}  // namespace orvane::lobby
