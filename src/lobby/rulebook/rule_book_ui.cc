/*
 * Builds the rule book's screen and keeps it in step with the chapter and page that it is told to
 * show. Build makes a tab and a panel for each tab type, and Initialize then joins them to the
 * chapters' data and to the scene; before that the arrows and tabs do nothing. A press on them
 * turns no page here but goes to the scene, and the new position comes in through UpdateTab or
 * UpdateStep. Both start a cooldown that mutes the arrows and tabs, while the exit and the reward
 * still answer.
 */
#include "lobby/rulebook/rule_book_ui.h"

#include "client/binding/data_bindings.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "engine/animation/tween.h"
#include "engine/scene/chance.h"
#include "lobby/rulebook/rule_book_panels.h"
#include "lobby/rulebook/rule_book_scene.h"
#include "lobby/rulebook/rule_book_view_models.h"

namespace orvane::lobby {
namespace {

using TabType = tables::RulebookTable::TabType;

constexpr float kTouchHintSeconds = 2;
constexpr float kInactiveTabAlpha = 0.4f;
constexpr float kGainFadeSeconds = 1;
// The reward's anchors are measured from this width too, so they move with the panel's right edge.
constexpr float kPanelWidth = 1240;
// The strip between the page panel and the screen's right edge, less the margins on either side of the hint.
constexpr float kTouchHintWidth = 260;
// Just above the next arrow.
constexpr float kTouchHintHeight = 150 + theme::kControlHeight + 10;
// Wrapped rather than shrunk in so narrow a strip.
constexpr ui::TextStyle kTouchHintText = [] {
  ui::TextStyle style = theme::kOutlined;
  style.overflow = ui::TextOverflow::Wrap;
  style.align = ui::kCenter;
  return style;
}();
// The reward cell stands this high above the foot of the screen, its lower edge just over the page panel.
constexpr float kRewardAnchorHeight = 465;

}  // namespace

// The reward

void RuleBookRewardItemUI::Build(theme::Kit& ui, const char* icon) {
  ui.Root().Vertical().Gap(6);
  ui.Stack().Size(130).Holds([&] {
    openItemEffectObj = ui.Emoji("✨", 130).With<theme::Pulse>();
    gainItemEffectObj = ui.Emoji("🌟", 130).With<theme::PopIn>().Hidden();
    ui.Icon(96, SpriteOf("Reward", icon));
  });
  amountText = ui.Label(theme::kOutlined).OneLine().Name("RewardAmount");
}

// The two effects exclude each other, so a cell shown again after a claim drops its gain effect
// here. An amount of 500 reads "X 500".
void RuleBookRewardItemUI::ShowOpenItemEffect(int32_t amount) {
  openItemEffectObj->SetActive(true);
  gainItemEffectObj->SetActive(false);
  amountText->SetText("X " + std::to_string(amount));
}

void RuleBookRewardItemUI::ShowGainItemEffect() {
  openItemEffectObj->SetActive(false);
  gainItemEffectObj->SetActive(true);
}

// Clears only the effects. The icon and the amount stay, which is why HideRewardUI also
// deactivates the cell.
void RuleBookRewardItemUI::Hide() {
  openItemEffectObj->SetActive(false);
  gainItemEffectObj->SetActive(false);
}

void RuleBookRewardUI::Build(theme::Kit& ui) {
  m_group = ui.Root().Name("RuleBookReward").With<ui::Group>();
  ui.Button(theme::Glowing(theme::kPanel),
            [&] {
              goldItemUI = ui.Embed<RuleBookRewardItemUI>("icon_gold");
              gemItemUI = ui.Embed<RuleBookRewardItemUI>("icon_gem");
            })
      .Name("ClaimReward")
      .Padding(14)
      .OnClick(this, &RuleBookRewardUI::OnClick);
}

// Only gold and cash have a cell; another item type hides the whole widget, including a reward
// that was still on show.
void RuleBookRewardUI::ShowRewardUI(int32_t amount, tables::ItemType itemType) {
  if (itemType != tables::ItemType::Gold && itemType != tables::ItemType::Cash) return HideRewardUI();
  SetActive(true);
  goldItemUI->SetActive(itemType == tables::ItemType::Gold);
  gemItemUI->SetActive(itemType == tables::ItemType::Cash);
  // Remembered for OnRewardItem, which plays the gain effect on this cell.
  m_activatedItemUI = itemType == tables::ItemType::Gold ? goldItemUI : gemItemUI;
  m_activatedItemUI->ShowOpenItemEffect(amount);
  // Starts transparent and at 0.6 of its size. The fade ends after 0.3 seconds, the growth after
  // 0.4, overshooting full size a little before it settles.
  m_group->SetAlpha(0);
  m_group->FadeTo(1, 0.3f);
  ScaleTo(node(), 1.0f, 0.4f).From(0.6f).SetEase(Ease::kOutBack);
}

// Works in any state, also before a reward was ever shown. Clearing the activated cell is what
// tells OnRewardItem that nothing is on offer.
void RuleBookRewardUI::HideRewardUI() {
  m_group->SetAlpha(0);
  for (const Ref<RuleBookRewardItemUI>& item : {goldItemUI, gemItemUI}) {
    item->Hide();
    item->SetActive(false);
  }
  m_activatedItemUI = nullptr;
  SetActive(false);
}

void RuleBookRewardUI::OnClick() {
  // The tap only sends the claim. The look changes when OnRewardItem is called, so an unpaid
  // reward stays as it is.
  if (m_ruleBookUI) m_ruleBookUI->RequestRewardRuleBook();
}

void RuleBookRewardUI::OnRewardItem() {
  // The reward may have been hidden between the tap and the payment, and then no cell is left to
  // play the effect.
  if (!m_activatedItemUI) return HideRewardUI();
  m_activatedItemUI->ShowGainItemEffect();
  // The fade out begins at full strength even if the fade in had not finished. The widget stays
  // active for that second and is hidden when the fade completes.
  m_group->SetAlpha(1);
  m_group->FadeTo(0, kGainFadeSeconds).OnComplete({this, &RuleBookRewardUI::HideRewardUI});
}

// A chapter's tab

void RuleBookTab::Build(theme::Kit& ui) {
  m_viewModel = ui.Root().With<RuleBookTabViewModel>();
  m_group = ui.Root().With<ui::Group>();
  // The press looks up onPressed when it happens, not now, because the screen assigns it only
  // after this tab is built.
  ui.Button(theme::kPanel,
            [&] {
              ui.Column().Gap(8).AlignItems(ui::Align::Center).Holds([&] {
                ui.Label(theme::kStrong).OneLine().With<TextBinding>("subjectText");
                ui.Row().Gap(6).Holds([&] {
                  // The page count is unknown until Initialize, so the full number of marks is
                  // made here and the surplus hidden there. A mark is a plain dot with a coloured
                  // one that ShowStep switches on or off.
                  for (int32_t step = 0; step < kMaxSteps; ++step) {
                    ui.Stack().Size(14).Into(stepObjectList).Holds([&] {
                      ui.Panel(theme::Solid(theme::kEdgeColor, 7)).Size(14);
                      ui.Panel(theme::Solid(theme::kActionColor, 7)).Size(14).Into(stepActiveImageList);
                    });
                  }
                });
              });
            })
      .Padding(16, 10)
      .MinWidth(170)
      .OnClick(this, [this] { onPressed(); });
  ui.Panel(theme::Solid(theme::kActionColor, 3))
      .Height(6)
      .Anchor(ui::kBottom)
      .FillWidth(12)
      .With<ActiveBinding>("tabActive");
  m_viewModel->Initialize();
}

void RuleBookTab::Initialize(const RuleBookCategoryData& category) {
  m_numSteps = category.pageCount();
  // A chapter of three pages keeps marks 0 to 2 and hides 3 to 7.
  for (int32_t step = 0; step < Count(stepObjectList); ++step) stepObjectList[step]->SetActive(step < m_numSteps);
  m_viewModel->subjectText.SetValue(Etc(category.title));
  node()->name = "Tab" + std::string(EnumName(category.tabType));
  Deactivate();
}

// Lights no page mark: UpdateTab goes on to UpdateStep, which does that through ShowStep.
void RuleBookTab::Activate() {
  m_viewModel->tabActive.SetValue(true);
  m_group->SetAlpha(1);
}

void RuleBookTab::Deactivate() {
  // Without this, a tab left in mid-chapter would keep the mark of its last page lit.
  for (const Ref<ui::Image>& highlight : stepActiveImageList) highlight->SetEnabled(false);
  m_viewModel->tabActive.SetValue(false);
  m_group->SetAlpha(kInactiveTabAlpha);
}

// Lights one mark and darkens the rest: step 2 lights the third. A step without a visible mark
// changes nothing, and the bounds are tested before the lists are indexed.
void RuleBookTab::ShowStep(int32_t step) {
  if (!HasIndex(stepObjectList, step) || !HasIndex(stepActiveImageList, step)) return;
  if (!stepObjectList[step]->active() || !stepActiveImageList[step]->node()->active()) return;
  for (int32_t i = 0; i < Count(stepActiveImageList); ++i) stepActiveImageList[i]->SetEnabled(i == step);
}

// The screen

void RuleBookUI::Build(theme::Kit& ui) {
  ui.Root().Fill();
  exitButtonObject = ui.Button(Etc("RuleBookExit"), theme::kQuiet)
                         .Name("Exit")
                         .Anchor(ui::kTopLeft, theme::kMargin, -theme::kMargin)
                         .OnClick(this, &RuleBookUI::OnExit)
                         .node();
  ui.Row().Gap(10).Anchor(ui::kTop, 120, -theme::kMargin).Holds([&] {
    for (int32_t i = 0; i < Count(EnumValues<TabType>()); ++i) {
      // The tab passes on its position, not its type; the chapter at that position in the list
      // given to Initialize decides what it stands for.
      ui.Embed<RuleBookTab>().Into(ruleBookTabList)->onPressed = {this, [this, i] { OnMoveTab(i); }};
    }
  });

  ui.Stack().Name("PagePanel").Width(kPanelWidth).Anchor(ui::kBottom, 0, theme::kMargin).Holds([&] {
    for (const TabType type : EnumValues<TabType>()) {
      ruleBookCategoryUIDatas.push_back({type, AddCategoryUI(ui, type)});
    }
  });
  // Above the panel's right side, clear of its edge, where the reward hides neither the text nor the heroes.
  for (const float x : {kPanelWidth / 2 - 140, kPanelWidth / 2 - 320}) {
    // With a panel 1240 wide the anchors stand 480 and 300 to the right of the centre, inside the
    // edge at 620.
    rewardTransformList.emplace_back(
        ui.Area().Name("RewardAnchor").Size(10).Anchor(ui::kBottom, x, kRewardAnchorHeight).node());
  }
  ui.ArrowButton(false)
      .Name("PreviousPage")
      .Anchor(ui::kBottomLeft, theme::kMargin, 150)
      .OnClick(this, &RuleBookUI::OnPreviousStep);
  ui.ArrowButton(true)
      .Name("NextPage")
      .Anchor(ui::kBottomRight, -theme::kMargin, 150)
      .OnClick(this, &RuleBookUI::OnNextStep);
  // Over the next arrow, in the strip beside the page panel: a long translation wraps there instead of running onto
  // the panel.
  touchEffect = ui.Column()
                    .Name("TouchHint")
                    .Gap(4)
                    .Width(kTouchHintWidth)
                    .AlignItems(ui::Align::Center)
                    .Anchor(ui::kBottomRight, -theme::kMargin, kTouchHintHeight)
                    .Hidden()
                    .Holds([&] {
                      ui.Label(kTouchHintText, Etc("RuleBookTouchHint")).Width(kTouchHintWidth);
                      ui.Emoji("👇", 56).With<theme::Pulse>();
                    });
}

void RuleBookUI::Initialize(RuleBookScene& scene, const std::vector<RuleBookCategoryData>& categories) {
  m_ruleBookScene = &scene;
  // Tabs are matched to chapters by position, panels by type, so the chapters need not follow the
  // enum's order. With fewer chapters than tabs, the loop below hides the tabs left over.
  for (size_t i = 0; i < std::min(categories.size(), ruleBookTabList.size()); ++i) {
    ruleBookTabList[i]->Initialize(categories[i]);
    const CategoryUIData* panel = FindIf(ruleBookCategoryUIDatas, [&](const CategoryUIData& each) {
      return each.tabType == categories[i].tabType && each.categoryUI;
    });
    if (panel) panel->categoryUI->Initialize(*this, categories[i]);
  }
  for (size_t i = categories.size(); i < ruleBookTabList.size(); ++i) ruleBookTabList[i]->SetActive(false);
  exitButtonObject->SetActive(true);
  // Nothing is current until the first UpdateTab, and UpdateStep skips whichever of the two is
  // null.
  m_currentTab = nullptr;
  m_currentCategoryUI = nullptr;
  m_rulebookReward = Instantiate<RuleBookRewardUI>(RuleBookRewardUI::kPath, node());
  if (m_rulebookReward) {
    m_rulebookReward->Bind(*this);
    m_rulebookReward->HideRewardUI();
  }
}

// Drawn anew at each call, so a caller that needs the same place twice must keep the answer.
Node* RuleBookUI::GetRewardTransform() const {
  if (rewardTransformList.empty()) return node();
  return rewardTransformList[RandomInt(0, Count(rewardTransformList))].Get();
}

void RuleBookUI::UpdateTab(int32_t tabIndex, int32_t stepIndex) {
  if (!HasIndex(ruleBookTabList, tabIndex)) return;
  for (int32_t i = 0; i < Count(ruleBookTabList); ++i) {
    if (i == tabIndex) continue;
    ruleBookTabList[i]->Deactivate();
  }
  m_currentTab = ruleBookTabList[tabIndex];
  m_currentTab->Activate();
  // The panel is chosen by the scene's chapter and not by the index, so the scene must have
  // switched chapters before it calls this.
  const TabType shown = m_ruleBookScene ? m_ruleBookScene->GetCurrentTabType() : TabType::TabBattle;
  m_currentCategoryUI = nullptr;
  for (const CategoryUIData& panel : ruleBookCategoryUIDatas) {
    if (!panel.categoryUI) continue;
    const bool isShown = panel.tabType == shown;
    panel.categoryUI->SetActive(isShown);
    if (isShown) m_currentCategoryUI = panel.categoryUI;
  }
  m_tabIndex = tabIndex;
  m_stepIndex = stepIndex;
  // The panel learns of the new chapter before UpdateStep gives it a page.
  if (m_currentCategoryUI) m_currentCategoryUI->UpdateTab();
  UpdateStep(stepIndex);
  // A hint still waiting from an earlier visit is dropped, and only the first page of the first
  // chapter starts another.
  m_touchHint.Stop();
  if (tabIndex == 0 && stepIndex == 0) m_touchHint = StartRoutine(CorTouchHint());
}

void RuleBookUI::UpdateStep(int32_t stepIndex) {
  if (m_currentTab) m_currentTab->ShowStep(stepIndex);
  if (m_currentCategoryUI) m_currentCategoryUI->UpdateStep(stepIndex);
  m_stepIndex = stepIndex;
  StartCoolDown();
  if (stepIndex != 0) touchEffect->SetActive(false);
}

// The position is tested again after the wait, because UpdateStep does not stop the routine:
// whoever has turned to the second page within the two seconds sees no hint.
Routine RuleBookUI::CorTouchHint() {
  co_await Seconds(kTouchHintSeconds);
  if (m_tabIndex == 0 && m_stepIndex == 0) touchEffect->SetActive(true);
}

void RuleBookUI::StartCoolDown() {
  m_nextStepEnable = false;
  // A timer still running would lift the new pause too early. Restarted after 0.3 seconds, the
  // cooldown ends at 0.8 and not at 0.5.
  m_coolDown.Stop();
  m_coolDown = CallAfter(kStepCoolSeconds, {this, [this] { m_nextStepEnable = true; }});
}

void RuleBookUI::OnPreviousStep() {
  if (m_nextStepEnable && m_ruleBookScene) m_ruleBookScene->PreviousStep();
}

void RuleBookUI::OnNextStep() {
  if (m_nextStepEnable && m_ruleBookScene) m_ruleBookScene->NextStep(false);
}

void RuleBookUI::OnMoveTab(int32_t tabIndex) {
  if (!m_nextStepEnable || !m_ruleBookScene) return;
  // A tap on the tab already shown turns its page and, after the last, returns to the chapter's
  // first, whereas the next arrow goes on to the next chapter.
  if (tabIndex == m_tabIndex) return m_ruleBookScene->NextStep(true);
  m_ruleBookScene->MoveTab(tabIndex);
}

void RuleBookUI::OnExit() {
  // Leaving does not wait for the cooldown. Once the timer is stopped nothing else would set the
  // flag, so it is set by hand.
  m_coolDown.Stop();
  m_nextStepEnable = true;
  if (m_ruleBookScene) m_ruleBookScene->ExitRuleBook();
}

// Not held back by the cooldown, so a reward can be claimed right after a page turn.
void RuleBookUI::RequestRewardRuleBook() {
  if (m_ruleBookScene) m_ruleBookScene->RequestRewardRuleBook();
}

void RuleBookUI::HideReward() {
  if (m_rulebookReward) m_rulebookReward->HideRewardUI();
}

void RuleBookUI::OnRewardRuleBook() {
  if (m_rulebookReward) m_rulebookReward->OnRewardItem();
}

}  // namespace orvane::lobby
