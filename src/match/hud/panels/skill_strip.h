#pragma once

#include <vector>

#include "client/theme/kit.h"
#include "match/fwd.h"
#include "rules/fwd.h"

namespace orvane::match {

class SkillDescriptionUi;

/// One skill of a hero, grey until it has been learnt.
class GamePlayerInfoSkillSlotUi final : public Component {
 public:
  /// Level 0 is not learnt.
  void SetSkill(Sprite icon, uint32_t level);
  void LevelUp(uint32_t level);
  void LevelDown(uint32_t level);
  void SkillActivated();
  void SetStatusEffectActive(bool isActive) { statusEffectFXObj->SetActive(isActive); }
  void SetShutDownActivate(bool isActive) { m_shutDownMark->SetActive(isActive); }
  /// Shows a count in the place of the level; with `isReturn` only for a second.
  void ActivateSpecialCount(int count, bool isReturn);
  void DeactivateSpecialCount();

  void Build(theme::Kit& ui);

 private:
  void RefreshSkillLevel(uint32_t level);
  void Flash(Color color);

  Ref<ui::Image> iconUI;
  Ref<ui::Label> countUi;
  Ref<ui::Label> specialCountUi;
  Ref<ui::Image> effectObject;
  Ref<Node> statusEffectFXObj;
  Ref<Node> m_shutDownMark;
  RoutineHandle m_corSpecialCount;
};

/// The skills of a player's hero, and the choice of the one to raise. A tap describes them.
class GamePlayerInfoSkillUi final : public Component {
 public:
  Ref<SkillDescriptionUi> SkillWindowUi;

  void Init(const rules::Player& player, GamePlayer* avatar);
  void Refresh();
  GamePlayerInfoSkillSlotUi* FindSkillSlotUi(int64_t slot) const;
  void LevelUp(uint32_t slot);
  void LevelDown(uint32_t slot);
  void ShowAppliedSkillInfo(const rules::AppliedSkillList& appliedSkills);

  /// Only the local player gets a window; anyone else's choice is forced.
  void ShowLevelupEnhanceUi(Callback<void(uint32_t slot)> onSelectSlot);
  /// Delivers the choice, once.
  void RequestSkillLevelup(uint32_t slot) { m_onSelectSlot.Take()(slot); }

  void ModifyStatusEffectSlotEffect(const rules::ProcessStatusEffectPtr& process);
  void DisableStatusEffectSlotEffectAll();
  void SetActivateShutDownAll(bool isActive);
  void ActivateSpecialCountEffect(uint32_t slot, int count, bool isReturn);
  void DeactivateSpecialCountEffectAll();

  void Build(theme::Kit& ui);

 private:
  void OnSkillSlotClicked();

  std::vector<Ref<GamePlayerInfoSkillSlotUi>> skillSlotUis;
  const rules::Player* m_player = nullptr;
  Ref<GamePlayer> m_gamePlayer;
  Callback<void(uint32_t)> m_onSelectSlot;
};

/// 0 while the skill in that slot has not been learnt.
uint32_t SkillLevelOf(const rules::Player& player, uint32_t slot);
/// A lock where the hero's grade has not opened the slot.
Sprite SkillIconOf(const rules::Player& player, uint32_t slot);
std::string LevelCaption(uint32_t level);

}  // namespace orvane::match
