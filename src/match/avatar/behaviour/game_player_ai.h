#pragma once

#include "match/avatar/behaviour/player_behaviour.h"

namespace orvane::match {

/// A computer seat. It takes a moment over cards, deals and skills, as a person would.
class GamePlayerAI final : public IGamePlayerBehaviour {
 public:
  GamePlayerAI(GamePlayer& seat, uint8_t botLevel);

  void Turn(const std::vector<int>& exitPrisonNumbers, rules::BailState bailState) override;
  void AttackToMonster() override;
  void BuyDealerItem(const DealerVisit& visit, Action cannotDealPostAction) override;
  void PlayerSkillUp() override;
  void SelectBlock(const BlockChoice& choice) override;

 private:
  void AfterThinking(std::function<void()> answer);
  uint32_t ChooseBlockForMagic(const BlockChoice& choice) const;

  float m_minDecisionTime = 0.5f;
  float m_maxDecisionTime = 3;
  bool m_isStupid;
};

}  // namespace orvane::match
