#pragma once

#include "match/flow/event_processor.h"
#include "match/hud/cards/hand_changes.h"
#include "rules/events/block_effect_args.h"

namespace orvane::match {

/// Shows the captures on a block and then what the block did. Whom that has moved is queued to arrive.
class BlockEffectEventProcessor final : public ResponseProcessor<rules::BlockEffectResponseEvent> {
 public:
  using ResponseProcessor::ResponseProcessor;

 private:
  using Battle = std::shared_ptr<rules::PlayerBlockEffectSpecialArg_Monster>;

  Routine RunProcess() override;
  Routine ProcessEnterPrisonAll(rules::ProcessBlockEffectPrisonPtr capture);
  Routine ProcessCounterPrison(rules::ProcessBlockEffectCounterPrisonPtr counter);
  Routine ProcessBlockEffect();
  void BlockEffectDone();
  const rules::BlockInfo& lastBlockInfo() const;

  Routine BlockEffect_NormalBasic();
  Routine BlockEffect_Portal();
  Routine BlockEffect_NormalAttackToPlayer();
  Routine BlockEffect_NormalAddHp();
  Routine BlockEffect_NormalMagicBook();
  Routine BlockEffect_NormalTrap();
  Routine BlockEffect_NormalItemBox();
  Routine BlockEffect_NormalDealer();

  // The monster's nest.
  Routine BlockEffect_NormalAttackToMonster();
  Routine ProcessUseCardStatusEffects(rules::StatusEffectResultPtr result);
  Routine ProcessBattleCard(Battle battle);
  Routine PlayBattleCard(Battle battle, AutoUseCardSituation situation = AutoUseCardSituation::None);
  Routine ProcessNewHand(Battle battle);
  Routine Fight(Battle battle);
  void HideMonsterInfo();
  void RereadyAttackMonsterBattle();

  /// The card has changed the hand instead of fighting, so the battle is still to come.
  bool m_isRematch = false;
};

}  // namespace orvane::match
