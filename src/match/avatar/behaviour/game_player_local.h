#pragma once

#include "match/avatar/behaviour/player_behaviour.h"

namespace orvane::match {

/// The seat of the person at this device: it opens a prompt and sends what they pick.
class GamePlayerLocal final : public IGamePlayerBehaviour {
 public:
  using IGamePlayerBehaviour::IGamePlayerBehaviour;

  void Turn(const std::vector<int>& exitPrisonNumbers, rules::BailState bailState) override;
  void AttackToMonster() override;
  void BuyDealerItem(const DealerVisit& visit, Action cannotDealPostAction) override;
  void PlayerSkillUp() override;
  void SelectBlock(const BlockChoice& choice) override;

 private:
  void EndTurnWith(const rules::PlayerCardDataPtr& card, SelectCardState state);
};

}  // namespace orvane::match
