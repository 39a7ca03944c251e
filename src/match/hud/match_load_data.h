#pragma once

#include "client/app/loading.h"
#include "client/theme/kit.h"

namespace orvane::inline client {
struct PlayerInfo;
}

namespace orvane::match {

/// Shows the two sides while a match loads, and which of them is ready.
class MatchLoadData final : public MatchLoadScreen {
 public:
  void SetData() override;
  void SetMatchLoadingAll(bool isComplete) override;
  void SetMatchLoadingOnePlayer(bool isLocalPlayer, bool isComplete) override;
  bool BackKeyAction() override { return true; }

  void Build(theme::Kit& ui);

 private:
  struct Side {
    void Build(theme::Kit& ui, bool isLocal);
    void UpdatePlayerInfo(const PlayerInfo& player) const;

    Ref<theme::Portrait> Portrait;
    Ref<ui::Label> Loading;
    Ref<ui::Label> WinningStreak;
    Ref<ui::Label> SkinName;
    Ref<ui::Image> ProfileIcon;
    Ref<ui::Label> Name;
    Ref<ui::Label> Title;
    Ref<ui::Label> GuildName;
    /// Beside the name of last season's best guild.
    Ref<Node> TopGuildTextFx;
    Ref<ui::Image> Flag;
  };

  void UpdateRivalMatch(const PlayerInfo& otherPlayerInfo);

  Side _playerInfo;
  Side _enemyInfo;
  Ref<ui::Label> _description;
  Ref<ui::Label> _tipMessage;
  Ref<Node> _rivalMatch;
};

}  // namespace orvane::match
