#pragma once

#include "client/theme/kit.h"
#include "match/fwd.h"

namespace orvane::match {

/// The opening of a match: the name of the map, and the die that says who starts.
class GameStart final : public Component {
 public:
  void ShowMapAnimation(std::string_view mapNameKey, Action onEnd);
  void ShowDiceAnimation(bool localPlayerStarts, Action onEnd);

  void Build(theme::Kit& ui);

 private:
  Routine CorMap();
  Routine CorDice(bool localPlayerStarts);

  Ref<ui::Group> Map;
  Ref<ui::Label> Title;
  Ref<ui::Group> Initiative;
  Ref<ui::Image> TeamDice;
  Ref<ui::Label> m_starter;
};

/// Announces the outcome over the board, and then opens its result scene.
class InGameResult final : public Component {
 public:
  void Show(const GamePlayer* winner, const GamePlayer* localPlayer);

  void Build(theme::Kit& ui);

 private:
  Routine CorShow(bool won);

  Ref<Node> WinAnimGroup;
  Ref<Node> LoseAnimGroup;
};

/// What concerns the whole match: its opening, mortal danger, and its end.
class InGameStatesUi final : public Component {
 public:
  Ref<GameStart> GameStartUi;
  Ref<InGameResult> ResultUi;

  void ShowEmergencyUi() { EmergencyUi->SetActive(true); }
  void HideEmergencyUi() { EmergencyUi->SetActive(false); }
  bool showsEmergency() const { return EmergencyUi->activeSelf(); }
  void GameEnd(const GamePlayer* winner, const GamePlayer* localPlayer);

  void Build(theme::Kit& ui);

 private:
  Ref<Node> EmergencyUi;
};

}  // namespace orvane::match
