#pragma once

#include <vector>

#include "client/dialogs/dialog_base.h"
#include "client/net/response.h"
#include "client/theme/kit.h"
#include "protocol/records/event_modes.h"

namespace orvane::lobby {

class CollectionBaseCraftRewardItem;

/// The rewards of a finished event-mode match, with one more for an advert watched within a minute: a highlight runs
/// round the rewards and stops on the one that is paid again.
class DidezovUrazRewardDialog final : public DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Dialog/DidezovUrazRewardDialog";
  static constexpr int32_t AdsButtonCloseTime = 60;

  /// Fills and shows it when the account's last result holds a reward; `fixRewardKey` is the defeated monster.
  static DidezovUrazRewardDialog* Open(uint32_t fixRewardKey, bool isWanted);
  static DidezovUrazRewardDialog* DoModal() { return &Create<DidezovUrazRewardDialog>(); }

  void Build(theme::Kit& ui);
  void SetFixReward(uint32_t monsterId);
  void SetData(bool isLocalEventMode);
  bool BackKeyAction() override;

  const std::vector<Ref<CollectionBaseCraftRewardItem>>& items() const { return rewardItems; }

 private:
  void OnClickConfirm();
  void OnClickAdsButton();
  static CollectionBaseCraftRewardItem* RewardItem(Node* parent);
  void HandleShowResult(bool finished);
  void AdsResultFail();
  /// The reply of either extra reward: the Wanted mode's has the same record.
  void OnRequestAdExtra(const Response<protocol::SC_MODE_REQUEST_AD_EXTRA_REWARD>& response);
  Routine CorAdsCountdown();
  Routine CorHighlight(protocol::REWARD_ITEM granted);

  Ref<Node> ItemScrollContent;
  Ref<Node> GoldScrollContent;
  Ref<Node> m_goldRow;
  Ref<Node> RewardAdsButton;
  Ref<ui::Label> TimerText;
  bool _onClickRewardAds = false;
  RoutineHandle _waitUnblock;
  std::vector<Ref<CollectionBaseCraftRewardItem>> rewardItems;
  bool isWanted = false;
  uint32_t fixRewardId = 0;
  protocol::REWARD_ITEM rEWARD_ITEM;
  float increaseStepTime = 3;
  float waitSecondTimeSpeed = 2;
};

}  // namespace orvane::lobby
