#pragma once

#include <cstdint>
#include <vector>

#include "client/theme/kit.h"
#include "engine/animation/animator.h"
#include "engine/scene/routine.h"
#include "lobby/rulebook/rule_book_category.h"

namespace orvane::match {
class PlayerActionCardUiMinor;
}

namespace orvane::lobby {

struct RuleBookCategoryUIViewModel;
class RuleBookUI;

/// A card of the card chapter, printed as in the match.
class RuleBookCardUI final : public Component {
 public:
  void Build(theme::Kit& ui, float width);
  /// An id without a card changes nothing.
  void MakeCardFromCardID(uint32_t id);

 private:
  Ref<match::PlayerActionCardUiMinor> m_card;
};

/// The panel of one kind of chapter: the page's title and texts, which fade in after the page's delay, the chapter's
/// reward on its first page, and what the chapter's kind shows beside them.
class RuleBookCategoryUI : public Component {
 public:
  virtual void Initialize(RuleBookUI& ruleBookUI, const RuleBookCategoryData& category);
  virtual void UpdateTab();
  virtual void UpdateStep(int32_t stepIndex);

 protected:
  enum class DemoPlace : uint8_t { BesideTheText, AboveThePage };

  /// The frame, with `demonstration` built to the right of the texts, or large above the page for a chapter whose scene
  /// shows nothing there.
  void BuildFrame(theme::Kit& ui, const ui::Children& demonstration, DemoPlace place = DemoPlace::BesideTheText);

  const RuleBookCategoryData* m_categoryData = nullptr;
  Ref<RuleBookUI> m_ruleBookUI;

 private:
  Routine CorFadeText(float delay);
  Routine CorFadeBackground();

  Ref<RuleBookCategoryUIViewModel> m_viewModel;
  Ref<Node> m_rewardTransform;
  RoutineHandle m_textFade;
  RoutineHandle m_backgroundFade;
};

class RuleBookCategoryUIScenario final : public RuleBookCategoryUI {
 public:
  void Build(theme::Kit& ui);
};

/// The card that is played, and the block where a hero stops, each pointed at on its page.
class RuleBookCategoryUIBattle final : public RuleBookCategoryUI {
 public:
  void Build(theme::Kit& ui);
  void UpdateStep(int32_t stepIndex) override;

 private:
  Ref<Node> m_cardObject;
  Ref<ui::Image> m_cardFinger;
  Ref<Node> m_tipFinger;
  Ref<ui::Group> m_tipPopup;
  RoutineHandle m_pointerFade;
};

/// A hero's strengths, skills and equipment, a page each.
class RuleBookCategoryUIHero final : public RuleBookCategoryUI {
 public:
  void Build(theme::Kit& ui);
  void UpdateStep(int32_t stepIndex) override;

 private:
  std::vector<Ref<Node>> m_pageObjects;
};

/// A fort's skills, then its crafting with three heroes.
class RuleBookCategoryUIBase final : public RuleBookCategoryUI {
 public:
  void Build(theme::Kit& ui);
  void UpdateStep(int32_t stepIndex) override;

 private:
  Ref<Node> m_skillObject;
  Ref<Node> m_craftObject;
  Ref<Node> m_heroObject;
};

/// The cards of each page, then a deck and the cards to craft.
class RuleBookCategoryUICard final : public RuleBookCategoryUI {
 public:
  static constexpr int32_t kCardViews = 3;
  static constexpr int32_t kDeckViews = 5;

  void Build(theme::Kit& ui);
  void Initialize(RuleBookUI& ruleBookUI, const RuleBookCategoryData& category) override;
  void UpdateStep(int32_t stepIndex) override;

 private:
  void ShowCards(const std::vector<Ref<match::PlayerActionCardUiMinor>>& views, int32_t stepIndex);

  Ref<Node> m_cardPanel;
  Ref<Node> m_basicCards;
  Ref<Node> m_craftCards;
  Ref<Animator> m_animator;
  std::vector<Ref<RuleBookCardUI>> m_cardViews;
  std::vector<Ref<match::PlayerActionCardUiMinor>> m_deckViews;
  std::vector<Ref<match::PlayerActionCardUiMinor>> m_craftViews;
};

/// The rank points at which each league begins.
class RuleBookCategoryUILeague final : public RuleBookCategoryUI {
 public:
  void Build(theme::Kit& ui);
  void Initialize(RuleBookUI& ruleBookUI, const RuleBookCategoryData& category) override;

 private:
  std::vector<Ref<ui::Label>> m_scoreTexts;
  std::vector<Ref<ui::Image>> m_leagueImages;
};

/// The chest of a victory, then the keys of a win streak.
class RuleBookCategoryUIChest final : public RuleBookCategoryUI {
 public:
  void Build(theme::Kit& ui);
  void UpdateStep(int32_t stepIndex) override;

 private:
  Ref<Node> m_victoryChest;
  Ref<Node> m_keyObject;
};

/// The two event modes, then the skills that only they know.
class RuleBookCategoryUIEventMode final : public RuleBookCategoryUI {
 public:
  void Build(theme::Kit& ui);
  void UpdateStep(int32_t stepIndex) override;

 private:
  Ref<Node> m_mainObject;
  Ref<Node> m_didezovUrazBackground;
  Ref<Node> m_ruzuDazaBackground;
  Ref<Node> m_skillObject;
};

/// The panel of a kind of chapter, built into the container under way.
Ref<RuleBookCategoryUI> AddCategoryUI(theme::Kit& ui, tables::RulebookTable::TabType tabType);

}  // namespace orvane::lobby
