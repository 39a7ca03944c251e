#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/callback.h"
#include "engine/scene/geometry.h"
#include "engine/scene/routine.h"
#include "tables/events/event_mode_table.h"

// What the Ruzu Daza manager asks of its HUD beyond the frame that every Jack mode has. The HUD implements it; the
// manager holds it by `ViewRef` and plays a match without it in a test.

namespace orvane::inline engine {
class Camera;
class Node;
}  // namespace orvane::inline engine
namespace orvane::inline client {
struct PlayerInfo;
}
namespace orvane::tables {
struct ActionCardData;
}

namespace orvane::modes {

class HeroJackPlayer;

/// The two sides of the Ruzu Daza HUD: their timers, totals, hit points, captions and hero skills, the target number
/// and the turn's verdict, the tie bonus, and over the seats the hit numbers and the target markers.
class RuzuHudView {
 public:
  using SkillType = tables::EventModeTable::SkillType;

  /// The verdict shown to our side: 0 we defend, 1 we attack, 2 a tie.
  static constexpr int32_t kResultLose = 0;
  static constexpr int32_t kResultWin = 1;
  static constexpr int32_t kResultDraw = 2;

  // What the scene asks of the HUD as it sets the match up.

  /// Over the rest of the HUD: the hand, the emotions and the card descriptions go here.
  virtual Node* HighOrderCanvas() = 0;
  /// Gives the seat its name, stat and played-card widgets, following it through the arena's camera, with
  /// `VadOruvPlayer::SetInfoUI`; `isEnemy` draws them in the other side's colour.
  virtual void CreatePlayerInfo3D(HeroJackPlayer& seat, const PlayerInfo& player, Camera* camera, bool isEnemy) = 0;
  /// Where the floating damage numbers are made.
  virtual Node* PlayerInfo3DParent() = 0;
  /// Our side's timer, the other side's, and the warning of our own.
  virtual void SetTimerActions(Action onTimeOver, Action onTimeOverEnemy, Action onWarning) = 0;
  /// The HUD's opening, whose clip starts the seats' spawn.
  virtual void StartGameAnim() = 0;

  // The timers, by team index; -1 is both.

  /// Our side's warning watches our timer unless `isPassWarning`; both timers started together always warn.
  virtual void ShowTurnTimer(int32_t team, bool isPassWarning) = 0;
  /// Stops the running timers where they are; a hidden one stays hidden.
  virtual void PauseTurnTimer(int32_t team) = 0;
  /// The timers that a pause stopped run again, and no other; our side's warns unless `isPassWarning`.
  virtual void ResumeTurnTimer(bool isPassWarning) = 0;
  virtual void HideTurnTimer(int32_t team) = 0;
  virtual void StopCheckWarningTime() = 0;
  virtual void SetTurn(int32_t turnCount) = 0;

  // The target and the verdict.

  virtual void ShowMobjackDiceUI(int32_t targetNumber) = 0;
  virtual void FadeOutTargetDice() = 0;
  virtual void SetExtraDamage(int32_t extraDamage) = 0;
  /// The tie bonus sign, in its look for a tie on the target or an ordinary one.
  virtual void ShowExtraRound(bool isJackHit) = 0;
  virtual void HideExtraRound() = 0;
  virtual void ShowDiceMatchResult(int32_t result) = 0;
  virtual void HideDiceMatchResult() = 0;

  // A side's panel.

  virtual void SetTeamJackSumText(int32_t team, int32_t sum) = 0;
  virtual void SetTeamHpText(int32_t team, int32_t hp) = 0;
  virtual void SetJackHitText(int32_t team, const std::string& text) = 0;
  virtual void InitCenterTweenTexts(int32_t team) = 0;
  /// The side's verdict with its total, shown to its end; `result` 0 shows the total alone.
  virtual Routine CorShowTeamJack(int32_t team, int32_t result, int32_t total) = 0;
  virtual void DoTextTweens() = 0;
  virtual void HideDiceNumber(int32_t team) = 0;

  // A side's hero skills.

  virtual void InitSkillActive(int32_t team, SkillType skillType, bool isActive) = 0;
  virtual void SetSkillActive(int32_t team, SkillType skillType, bool isActive) = 0;
  virtual void CastSkillIcon(int32_t team, SkillType skillType) = 0;
  virtual void ShowJackHitSubject(int32_t team, const std::string& text) = 0;
  virtual void SetSkillTooltip(int32_t team, SkillType skillType, const std::string& text) = 0;
  virtual void HideTooltips() = 0;

  // Over the seats, by seat index.

  virtual void ShowHitDice(int32_t seatIdx, const std::vector<int32_t>& numbers) = 0;
  virtual void HideHitDice(int32_t seatIdx) = 0;
  /// The numbers of the defender that `card` can roll stand out.
  virtual void SetHighlightDice(int32_t seatIdx, const tables::ActionCardData& card) = 0;
  virtual void SetSelectDice(int32_t seatIdx, int32_t number) = 0;
  virtual void SetTargetSelect(int32_t seatIdx, Vec3 position) = 0;
  virtual void HideTargets(int32_t seatIdx) = 0;
  virtual void InitTargets() = 0;
  /// Moves a seat's die, held by `diePivot`, over a place of the arena, turned and scaled, for the rest of the match.
  virtual void PlaceDieInScene(int32_t seatIdx, Node& diePivot, Node& scenePlace, Vec3 rotationDegrees,
                               float scale) = 0;

 protected:
  ~RuzuHudView() = default;
};

}  // namespace orvane::modes
