#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/callback.h"
#include "engine/scene/routine.h"
#include "tables/events/event_mode_table.h"

// What the Didezov Uraz manager asks of its HUD beyond the frame that every Jack mode has. The HUD implements it; the
// manager holds it by `ViewRef` and plays a match without it in a test.

namespace orvane::inline engine {
class Camera;
class Node;
}  // namespace orvane::inline engine
namespace orvane::inline client {
struct PlayerInfo;
}

namespace orvane::modes {

class VadOruvPlayer;

/// The monster's side of the Didezov Uraz HUD, its turn timer, the target and the judgement of the dice, and the
/// heroes' skill display.
class UrazHudView {
 public:
  using SkillType = tables::EventModeTable::SkillType;

  // What the scene asks of the HUD as it sets the match up.

  /// Over the rest of the HUD: the hand, the emotions and the card descriptions go here.
  virtual Node* HighOrderCanvas() = 0;
  /// The monster's state widget over `anchor`, seen through the arena's camera.
  virtual void InitMonsterStateUI(Node* anchor, Camera* camera) = 0;
  /// Gives the seat its name, stat and played-card widgets for that room player, following it through the arena's
  /// camera, with `VadOruvPlayer::SetInfoUI`.
  virtual void CreatePlayerInfo3D(VadOruvPlayer& seat, const PlayerInfo& player, Camera* camera) = 0;

  /// Where the floating damage numbers of the seats are made.
  virtual Node* PlayerInfo3DParent() = 0;
  virtual void SetTimerActions(Action onTimeOver, Action onWarning) = 0;
  /// The HUD's opening, whose clip starts the seats' spawn.
  virtual void StartGameAnim() = 0;

  virtual void SetMonsterName(const std::string& text) = 0;
  virtual void SetMonsterHpText(int32_t hp) = 0;
  virtual void SetMonsterApText(int32_t ap) = 0;
  /// A rising number over the monster; `onEnd` once it has gone.
  virtual void AddMonsterHp(int32_t addHp, Action onEnd) = 0;
  virtual void AddMonsterAp(int32_t addAp, Action onEnd) = 0;
  /// Size 1 is a normal hit, 2 a big one.
  virtual void ShowMonsterDamageFont(int32_t index, int32_t damage, int32_t sizeIdx) = 0;

  virtual void ShowTurnTimer() = 0;
  virtual void PauseTurnTimer() = 0;
  /// Goes on with the time that a pause kept.
  virtual void ResumeTurnTimer() = 0;
  virtual void HideTurnTimer() = 0;
  virtual void StopCheckWarningTime() = 0;
  virtual void SetTurn(int32_t turnCount) = 0;

  virtual void ShowMobjackDiceUI(int32_t targetNumber, bool isUpDown) = 0;
  virtual void SetJackHitText(const std::string& text) = 0;
  /// The judgement of the dice, shown to its end.
  virtual Routine CorShowJack(int32_t jackResult, int32_t totalPlayerDice) = 0;

  // The monster's skill icons: 0 its skill, 1 its growth, 2 its periodic health.

  virtual void OnExecuteMonsterSkill(int32_t index) = 0;
  virtual void SetTurnText(int32_t index, const std::string& turnCountText) = 0;
  virtual void SetActiveMonsterSkillIcon(int32_t index, bool isActive) = 0;
  /// A row of the monster's skill panel; a hidden one shows nothing.
  virtual void SetMonsterSkillDesc(int32_t index, const std::string& title, const std::string& desc) = 0;
  virtual void HideMonsterSkillDesc(int32_t index) = 0;
  virtual void SetActiveUniqueSkillEdge(bool isActive) = 0;
  virtual void HideTooltips() = 0;

  // The heroes' skills.

  virtual void SetSkillActive(SkillType skillType, bool isActive) = 0;
  virtual void CastSkillIcon(int32_t index) = 0;
  virtual void ShowJackHitSubject(const std::string& text) = 0;
  virtual void SetSkillTooltip(SkillType skillType, const std::string& text) = 0;

 protected:
  ~UrazHudView() = default;
};

}  // namespace orvane::modes
