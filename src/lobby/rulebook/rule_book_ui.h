#pragma once

#include <cstdint>
#include <vector>

#include "client/theme/kit.h"
#include "engine/scene/routine.h"
#include "lobby/rulebook/rule_book_category.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/rulebook_table.h"

namespace orvane::lobby {

class RuleBookCategoryUI;
class RuleBookScene;
struct RuleBookTabViewModel;
class RuleBookUI;

/// One reward of a chapter, gold or gems, with its look while it is offered and when it is taken.
class RuleBookRewardItemUI final : public Component {
 public:
  void Build(theme::Kit& ui, const char* icon);
  void ShowOpenItemEffect(int32_t amount);
  void ShowGainItemEffect();
  void Hide();

 private:
  Ref<Node> openItemEffectObj;
  Ref<Node> gainItemEffectObj;
  Ref<ui::Label> amountText;
};

/// The reward of the chapter shown, which a tap claims.
class RuleBookRewardUI final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/RuleBook/RuleBookReward";

  void Build(theme::Kit& ui);
  void Bind(RuleBookUI& ruleBookUI) { m_ruleBookUI = &ruleBookUI; }
  void ShowRewardUI(int32_t amount, tables::ItemType itemType);
  void HideRewardUI();
  /// The claim has been paid: the reward flies off and fades.
  void OnRewardItem();
  void OnClick();

 private:
  Ref<RuleBookRewardItemUI> goldItemUI;
  Ref<RuleBookRewardItemUI> gemItemUI;
  Ref<ui::Group> m_group;
  Ref<RuleBookUI> m_ruleBookUI;
  Ref<RuleBookRewardItemUI> m_activatedItemUI;
};

/// The tab of a chapter, with a mark for each of its pages.
class RuleBookTab final : public Component {
 public:
  static constexpr int32_t kMaxSteps = 8;

  void Build(theme::Kit& ui);
  void Initialize(const RuleBookCategoryData& category);
  void Activate();
  void Deactivate();
  void ShowStep(int32_t step);

  Action onPressed;

 private:
  std::vector<Ref<Node>> stepObjectList;
  std::vector<Ref<ui::Image>> stepActiveImageList;
  int32_t m_numSteps = 0;
  Ref<RuleBookTabViewModel> m_viewModel;
  Ref<ui::Group> m_group;
};

/// The screen of the rule book: the chapters' tabs, the panel of the chapter shown, the page arrows, the reward and the
/// way out. It hands every press to the scene, once its short pause after a page has passed.
class RuleBookUI final : public Component {
 public:
  static constexpr const char* kPath = "Prefabs/UI/RuleBook/RuleBookUI";
  static constexpr float kStepCoolSeconds = 0.5f;

  /// The panel of each kind of chapter.
  struct CategoryUIData {
    tables::RulebookTable::TabType tabType{};
    Ref<RuleBookCategoryUI> categoryUI;
  };

  void Build(theme::Kit& ui);
  void Initialize(RuleBookScene& scene, const std::vector<RuleBookCategoryData>& categories);
  void UpdateTab(int32_t tabIndex, int32_t stepIndex);
  void UpdateStep(int32_t stepIndex);
  void OnRewardRuleBook();

  void OnPreviousStep();
  void OnNextStep();
  void OnMoveTab(int32_t tabIndex);
  void OnExit();
  void RequestRewardRuleBook();
  void HideReward();

  RuleBookRewardUI* rewardUI() const { return m_rulebookReward.Get(); }
  /// Where a panel puts the reward: one of the anchors, at random, or this screen itself.
  Node* GetRewardTransform() const;
  bool nextStepEnable() const { return m_nextStepEnable; }
  RuleBookCategoryUI* currentCategoryUI() const { return m_currentCategoryUI.Get(); }

 private:
  void StartCoolDown();
  Routine CorTouchHint();

  Ref<Node> touchEffect;
  std::vector<Ref<RuleBookTab>> ruleBookTabList;
  std::vector<CategoryUIData> ruleBookCategoryUIDatas;
  Ref<Node> exitButtonObject;
  std::vector<Ref<Node>> rewardTransformList;

  int32_t m_tabIndex = 0;
  int32_t m_stepIndex = 0;
  bool m_nextStepEnable = true;
  Ref<RuleBookScene> m_ruleBookScene;
  Ref<RuleBookTab> m_currentTab;
  Ref<RuleBookCategoryUI> m_currentCategoryUI;
  Ref<RuleBookRewardUI> m_rulebookReward;
  RoutineHandle m_coolDown;
  RoutineHandle m_touchHint;
};

}  // namespace orvane::lobby
