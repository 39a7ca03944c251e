/*
 * Declares a HUD that is driven through the UrazHudView interface and takes its frame, seat
 * widgets and turn display from VadoruvUIBase. Build fills the widget references, OnStart sets
 * their first state, and the overrides then change single widgets or start routines. CorShowJack
 * is handed back as a routine, so that its caller can wait for the result to play out, whereas the
 * target and the timer's warning run on their own. The const queries read the state back from the
 * widgets themselves.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "modes/jack/ui/vadoruv_ui_base.h"
#include "modes/uraz/uraz_views.h"

namespace orvane::match {
// Names are enough here, since the class only holds references to these types; the source file
// includes their definitions.
class DamageFontUI;
class FollowTransform2D;
class GamePlayerStateUi;
class TimeSlider;
}  // namespace orvane::match

namespace orvane::modes {

class VadoruvSkillDisplayUI;

/// The HUD of Didezov Uraz, the party against one monster: the monster's name, numbers and skills, the turn's timer,
/// the target that the party's dice must meet, and how the dice came out. It decides nothing; the manager tells it.
class DidezovUrazUI final : public VadoruvUIBase, public UrazHudView {
 public:
  static constexpr const char* kPath = "UI/Mobjack/DidezovUrazUI";
  // Sizes the icons, turn texts and description rows alike, so one index from 0 to 2 means the
  // same skill in each. Calls with another index are ignored.
  static constexpr size_t kMonsterSkillCount = 3;
  static constexpr size_t kDamageFontCount = 4;
  // How long a change of the monster's health or attack is shown over it.
  static constexpr float monsterStateTime = 1.8f;
  // Seconds between the burst of the result and the fading of the target.
  static constexpr float targetDiceDelay = 1;

  // Must run before any other method, as they use the widgets it creates without checking that
  // they exist.
  void Build(theme::Kit& ui);

  Node* HighOrderCanvas() override { return highOrderCanvas(); }
  void InitMonsterStateUI(Node* anchor, Camera* camera) override;
  void CreatePlayerInfo3D(VadOruvPlayer& seat, const PlayerInfo& player, Camera* camera) override;
  Node* PlayerInfo3DParent() override;
  void SetTimerActions(Action onTimeOver, Action onWarning) override;
  // Passes the call on, so that one made through the view interface reaches the base's animation.
  void StartGameAnim() override { VadoruvUIBase::StartGameAnim(); }

  void SetMonsterName(const std::string& text) override;
  void SetMonsterHpText(int32_t hp) override;
  void SetMonsterApText(int32_t ap) override;
  void AddMonsterHp(int32_t addHp, Action onEnd) override;
  void AddMonsterAp(int32_t addAp, Action onEnd) override;
  void ShowMonsterDamageFont(int32_t index, int32_t damage, int32_t sizeIdx) override;

  // Show starts the clock and the watch for the warning, Pause and Resume stop and restart both,
  // and Hide ends them.
  void ShowTurnTimer() override;
  void PauseTurnTimer() override;
  void ResumeTurnTimer() override;
  void HideTurnTimer() override;
  // Silences the warning alone; the clock runs on and can still run out.
  void StopCheckWarningTime() override { isCheckingWarningTime = false; }
  void SetTurn(int32_t turnCount) override { VadoruvUIBase::SetTurn(turnCount); }

  void ShowMobjackDiceUI(int32_t targetNumber, bool isUpDown) override;
  void SetJackHitText(const std::string& text) override;
  Routine CorShowJack(int32_t jackResult, int32_t totalPlayerDice) override;
  // Switches off both centre texts; called at the start and at the end of each result that was
  // shown.
  void InitCenterTweenTexts();

  void OnExecuteMonsterSkill(int32_t index) override;
  void SetTurnText(int32_t index, const std::string& turnCountText) override;
  void SetActiveMonsterSkillIcon(int32_t index, bool isActive) override;
  void SetMonsterSkillDesc(int32_t index, const std::string& title, const std::string& desc) override;
  void HideMonsterSkillDesc(int32_t index) override;
  void SetActiveUniqueSkillEdge(bool isActive) override;
  void HideTooltips() override;
  // Not part of the view interface: clicks on the skill icons open the descriptions, and a click
  // elsewhere or HideTooltips closes them.
  void SetActiveMonsterSkillDesc(bool isActive);

  void SetSkillActive(SkillType skillType, bool isActive) override;
  void CastSkillIcon(int32_t index) override;
  void ShowJackHitSubject(const std::string& text) override;
  void SetSkillTooltip(SkillType skillType, const std::string& text) override;

  match::TimeSlider& timeSlider() const { return *m_timeSlider; }
  bool isTargetShown(bool isUpDown) const;
  const std::string& targetShown(bool isUpDown) const;
  bool isMissShown() const;
  bool isMonsterSkillDescShown() const;

 private:
  void OnStart() override;
  void BuildMonster(theme::Kit& ui);
  void BuildTarget(theme::Kit& ui);
  void BuildCentre(theme::Kit& ui);
  Routine CorCheckWarningTime();
  Routine CorShowTarget(int32_t targetNumber, bool isUpDown);
  Routine CorTextTween(bool isJackHit);

  // Upward target first, downward second, in this array and the next.
  std::array<Ref<Node>, 2> upDownBundles;
  std::array<Ref<ui::Label>, 2> targetNumberTexts;
  Ref<ui::Label> monsterNameText;
  Ref<ui::Label> monsterHpText;
  Ref<ui::Label> monsterApText;
  Ref<match::TimeSlider> m_timeSlider;
  Ref<VadoruvSkillDisplayUI> vadoruvSkillDisplayUI;
  // Around the hit title only; the dice total is scaled by itself.
  Ref<ui::Group> textCanvasGroup;
  Ref<ui::Group> targetDiceCanvasGroup;
  Ref<ui::Label> playPointText;
  Ref<ui::Label> jackHitText;
  Ref<Node> failAnimation;
  /// The bursts of the dice presentation, one after another.
  Ref<ui::Image> playerDiceFX;
  Ref<match::FollowTransform2D> monsterStateFollow;
  Ref<match::GamePlayerStateUi> monsterStateUI;
  // An entry can be empty, so each use checks it first.
  std::array<Ref<match::DamageFontUI>, kDamageFontCount> damageFontUIs;
  std::array<Ref<Node>, kMonsterSkillCount> monsterSkillIcons;
  std::array<Ref<ui::Label>, kMonsterSkillCount> monsterSkillTurnTexts;
  std::array<Ref<VadoruvBuffDescItem>, kMonsterSkillCount> monsterSkillDescItems;
  Ref<Node> monsterSkillDesc;
  Ref<Node> monsterSkillCloseTab;
  Ref<Node> monsterUniqueSkillEdgeFX;
  // Set by SetTimerActions, which has to come before the timer is first shown.
  Action onWarningTimeAction;
  // True while a routine watches for the warning. Setting it to false is also the way to stop that
  // routine.
  bool isCheckingWarningTime = false;
};

}  // namespace orvane::modes
