#pragma once

#include <memory>

#include "client/account/collection/collection_records.h"
#include "client/theme/kit.h"
#include "engine/scene/component.h"
#include "lobby/rewards/player_plate.h"

namespace orvane::lobby {

/// The screen after a match: who has won, and what the match has earned. It only reads what the match has left.
class ResultData final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Result";

  static void MoveToLobby();

  void Build(theme::Kit& ui);

 private:
  void OnCreated() override;
  void BuildRewards(theme::Kit& ui);
  Routine ShowResult();
  void CountRankPoints();
  void CountGold();
  void CountDiamonds();
  void OnClickDetailData() const;

  std::shared_ptr<MatchResultData> m_matchResultData;
  bool m_isWin = false;

  Ref<ui::Label> m_title;
  Ref<Node> m_celebration;
  Ref<PlayerPlate> m_ownPlate;
  Ref<PlayerPlate> m_otherPlate;
  Ref<Node> m_rewardRoot;
  Ref<Node> m_detailButton;
  Ref<ui::Label> PlayerGetRankPoint;
  Ref<ui::Label> PlayerGetGold;
  Ref<ui::Label> PlayerGetDiamond;
  Ref<ui::Label> WinStreakRewardText;
  Ref<Node> PlayerGetDiamondRoot;
  Ref<Node> GoldEventImage;
  Ref<Node> WinStreakActive;
  Ref<Node> WinStreakRewardActive;
};

}  // namespace orvane::lobby
