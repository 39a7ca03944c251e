#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "client/theme/style.h"
#include "modes/jack/ui/vadoruv_ui_base.h"
#include "modes/jack/vadoruv_define.h"
#include "modes/ruzu/ruzu_views.h"

namespace orvane::match {
class FollowTransform2D;
class TimeSlider;
}  // namespace orvane::match

namespace orvane::modes {

class VadoruvPlayerStateUI;
class VadoruvSkillDisplayUI;

/// The HUD of Ruzu Daza, two sides of four: each side's hit points, dice total, verdict, timer and hero skills at its
/// edge, the target and the turn's verdict in the middle with the tie bonus, and over every seat the hit numbers it
/// holds and the markers of those who aim at it. It decides nothing; the manager tells it.
class HeroJackUI final : public VadoruvUIBase, public RuzuHudView {
 public:
  static constexpr const char* kPath = "UI/Mobjack/HeroJackUI";
  static constexpr size_t kTeamCount = 2;
  static constexpr size_t kSeatCount = VadoruvDefine::HerojackConsts::PLAYERCOUNT_MAX;
  /// A defender holds at most three of the six numbers: two defenders left share them.
  static constexpr size_t kHitDiceSlots = 3;
  static constexpr size_t kResultCount = 3;
  /// The mode's notices, the hand's too, stand in the lower left corner, so far inside it: beside the hand, on the
  /// arena's floor, where no hero stands in any look of the camera.
  static constexpr Vec2 kNoticeCorner{theme::kMargin, theme::kMargin};
  /// A longer notice wraps, so that it keeps beside a hand as full as a hand can be, with one of its cards raised.
  static constexpr float kNoticeMaxWidth = 200;

  void Build(theme::Kit& ui);

  Node* HighOrderCanvas() override { return highOrderCanvas(); }
  void CreatePlayerInfo3D(HeroJackPlayer& seat, const PlayerInfo& player, Camera* camera, bool isEnemy) override;
  Node* PlayerInfo3DParent() override { return seatWidgetsParent(); }
  void SetTimerActions(Action onTimeOver, Action onTimeOverEnemy, Action onWarning) override;
  void StartGameAnim() override { VadoruvUIBase::StartGameAnim(); }

  void ShowTurnTimer(int32_t team, bool isPassWarning) override;
  void PauseTurnTimer(int32_t team) override;
  void ResumeTurnTimer(bool isPassWarning) override;
  void HideTurnTimer(int32_t team) override;
  void StopCheckWarningTime() override { isCheckingWarningTime = false; }
  void SetTurn(int32_t turnCount) override { VadoruvUIBase::SetTurn(turnCount); }

  void ShowMobjackDiceUI(int32_t targetNumber) override;
  void FadeOutTargetDice() override;
  void SetExtraDamage(int32_t extraDamage) override;
  void ShowExtraRound(bool isJackHit) override;
  void HideExtraRound() override;
  void ShowDiceMatchResult(int32_t result) override;
  void HideDiceMatchResult() override;

  void SetTeamJackSumText(int32_t team, int32_t sum) override;
  void SetTeamHpText(int32_t team, int32_t hp) override;
  void SetJackHitText(int32_t team, const std::string& text) override;
  void InitCenterTweenTexts(int32_t team) override;
  Routine CorShowTeamJack(int32_t team, int32_t result, int32_t total) override;
  void DoTextTweens() override;
  void HideDiceNumber(int32_t team) override;

  void InitSkillActive(int32_t team, SkillType skillType, bool isActive) override;
  void SetSkillActive(int32_t team, SkillType skillType, bool isActive) override;
  void CastSkillIcon(int32_t team, SkillType skillType) override;
  void ShowJackHitSubject(int32_t team, const std::string& text) override;
  void SetSkillTooltip(int32_t team, SkillType skillType, const std::string& text) override;
  void HideTooltips() override;

  void ShowHitDice(int32_t seatIdx, const std::vector<int32_t>& numbers) override;
  void HideHitDice(int32_t seatIdx) override;
  void SetHighlightDice(int32_t seatIdx, const tables::ActionCardData& card) override;
  void SetSelectDice(int32_t seatIdx, int32_t number) override;
  void SetTargetSelect(int32_t seatIdx, Vec3 position) override;
  void HideTargets(int32_t seatIdx) override;
  void InitTargets() override;
  void PlaceDieInScene(int32_t seatIdx, Node& diePivot, Node& scenePlace, Vec3 rotationDegrees, float scale) override;

  match::TimeSlider& timeSlider(int32_t team) const { return *m_teams.at(static_cast<size_t>(team)).timer; }
  const std::string& targetShown() const;
  bool isTargetShown() const;
  const std::string& teamHpShown(int32_t team) const;
  const std::string& teamSumShown(int32_t team) const;
  bool isResultShown(int32_t result) const;
  bool isExtraRoundShown() const;
  const std::string& extraDamageShown() const;
  std::vector<int32_t> hitDiceShown(int32_t seatIdx) const;
  int32_t targetMarkersShown(int32_t seatIdx) const;

 private:
  /// One side's panel at its edge of the screen.
  struct TeamPanel {
    Ref<ui::Label> hpText;
    Ref<ui::Label> sumText;
    Ref<ui::Label> jackHitText;
    Ref<ui::Group> textCanvasGroup;
    Ref<match::TimeSlider> timer;
    Ref<VadoruvSkillDisplayUI> skills;
  };
  /// What stands over one seat.
  struct SeatMarks {
    /// Holds the rest; it goes over the seat's stats once the seat has its widget, and above its pop-ups.
    Ref<Node> place;
    Ref<VadoruvPlayerStateUI> states;
    /// The card that the seat plays, over whose place the markers stand while the blows come.
    Ref<Node> played;
    Ref<Node> hitDice;
    std::array<Ref<Node>, kHitDiceSlots> slotBoxes;
    std::array<Ref<ui::Label>, kHitDiceSlots> slots;
    std::array<int32_t, kHitDiceSlots> numbers{};
    Ref<Node> markerPlate;
    Ref<ui::Label> markers;
    int32_t markerCount = 0;
    /// Where the seat's die lands once it has a place of the arena; empty until then.
    Ref<match::FollowTransform2D> diePlace;
  };

  void OnStart() override;
  void OnLateFrame() override;
  void PlaceNoticeInCorner();
  void PlaceSeatMarks(SeatMarks& marks);
  void BuildTeam(theme::Kit& ui, size_t team);
  void BuildCentre(theme::Kit& ui);
  void BuildSeatMarks(theme::Kit& ui);
  TeamPanel* Team(int32_t team);
  SeatMarks* Marks(int32_t seatIdx);
  void ShowMarkers(SeatMarks& marks);
  Routine CorCheckWarningTime();
  Routine CorShowTarget(int32_t targetNumber);
  Routine CorTeamHpHit(size_t team);

  std::array<TeamPanel, kTeamCount> m_teams;
  std::array<SeatMarks, kSeatCount> m_seats;
  Ref<ui::Group> targetDiceCanvasGroup;
  Ref<ui::Label> targetNumberText;
  std::array<Ref<Node>, kResultCount> diceResultFXs;
  Ref<Node> splitStageGameObject;
  Ref<Node> splitStageJackHit;
  Ref<ui::Label> splitStageDamageText;
  Action onWarningTimeAction;
  bool isCheckingWarningTime = false;
};

}  // namespace orvane::modes
