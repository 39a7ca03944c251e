#pragma once

#include <memory>
#include <optional>

#include "client/account/collection/collection_records.h"
#include "client/theme/kit.h"
#include "engine/scene/component.h"
#include "lobby/rewards/battle_result_dialog.h"
#include "lobby/rewards/player_plate.h"

namespace orvane::inline engine {
class Animator;
}

namespace orvane::lobby {

class EquipNFT;

/// The screen after a match: who has won, and what the match has earned. It only reads what the match has left.
class ResultData final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Result";

  static void MoveToLobby();

  void Build(theme::Kit& ui);

  void OnClickConfirm();
  void OnClickDetailData();
  /// Raised at the end of the "Win" and "Lose" animations.
  void OnAniEventEndAnimation() { m_isAnimaionPlaying = false; }
  /// Raised inside them, where a kept streak is announced.
  void OnAniEventWinStreakActive();

 private:
  void OnCreated() override;
  void BuildRewards(theme::Kit& ui);
  Routine ShowResult();
  Routine CountRankPoints(float score);
  Routine CountGold();
  Routine CountDiamonds();

  std::shared_ptr<MatchResultData> m_matchResultData;
  std::optional<BattleResultData> m_battleDetailData;
  Ref<Animator> m_animator;
  bool m_isWin = false;
  bool m_isWinStreakHold = false;
  bool m_isGoldEvent = false;
  bool m_isAnimaionPlaying = false;

  Ref<ui::Label> m_title;
  Ref<ui::Label> m_reason;
  Ref<PlayerPlate> m_ownPlate;
  Ref<PlayerPlate> m_otherPlate;
  Ref<Node> m_rewardRoot;
  Ref<Node> m_detailButton;
  Ref<EquipNFT> m_equipNFT;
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
