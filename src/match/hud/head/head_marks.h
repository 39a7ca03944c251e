#pragma once

#include <vector>

#include "client/theme/kit.h"

namespace orvane::match {

class SpeechBalloonUi;

/// What a hero is saying, and the sign that they are with the dealer.
class GamePlayerEffectUi final : public Component {
 public:
  enum class ShowType { Shopping, SpeechBalloon };

  void Show(ShowType type) { GetEffectUiObject(type).SetActive(true); }
  void Hide(ShowType type) { GetEffectUiObject(type).SetActive(false); }
  void HideAll();
  /// For so many seconds; 0 for the balloon's own time.
  void ShowSpeechBallonUi(std::string_view msg, float seconds, Action onEnd);

  void Build(theme::Kit& ui);

 private:
  Node& GetEffectUiObject(ShowType type) const;

  Ref<SpeechBalloonUi> speechBallonUi;
  Ref<Node> ShoppingUi;
};

/// Marks over a hero's head.
class GamePlayerHeadEffectUI final : public Component {
 public:
  enum class HeadEffectUIType { None, Target };

  void ShowEffectUI(HeadEffectUIType type) { SetShown(type, true); }
  void HideEffectUI(HeadEffectUIType type) { SetShown(type, false); }
  void HideAllEffectUI() { m_target->SetActive(false); }

  void Build(theme::Kit& ui);

 private:
  void SetShown(HeadEffectUIType type, bool shown);

  Ref<Node> m_target;
};
using HeadEffectUIType = GamePlayerHeadEffectUI::HeadEffectUIType;

/// The faces that a hero may not roll.
class InGameDiceInfoUi final : public Component {
 public:
  /// Adds them to those that are shown.
  void Show(const std::vector<int>& diceNumbers);
  void HideWithAnimation();
  /// Leaves a hiding animation to play out.
  void Hide();

  void Build(theme::Kit& ui);

 private:
  void HideDices();

  std::vector<Ref<ui::Image>> diceImages;
  Ref<ui::Group> m_canvasGroup;
  Tween m_hiding;
};

/// The stacks of a status effect on a hero.
class InGameDebufCountUi final : public Component {
 public:
  void Show(int count);
  void ModifyCountWithAnim(int count, Action onEnd);
  void Hide() { SetActive(false); }

  void Build(theme::Kit& ui);

 private:
  Ref<ui::Label> countText;
};

}  // namespace orvane::match
