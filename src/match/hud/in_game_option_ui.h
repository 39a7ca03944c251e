#pragma once

#include <span>
#include <vector>

#include "client/theme/kit.h"
#include "match/fwd.h"

namespace orvane::match {

class EmotionUI;

/// The button that steps through the speeds of the game.
class PlaySpeedChangeUi final : public Component {
 public:
  std::vector<float> rates{1, 2, 4};

  void SelectRate(float rate);
  void ChangeSpeedToNext();

  void Build(theme::Kit& ui);

 private:
  void OnEnabled() override;
  void RefreshText();

  float currentRate = 1;
  Ref<ui::Label> m_rateText;
};

/// The buttons in the corner: emotions, speed and surrender.
class InGameOptionUi final : public Component {
 public:
  Callback<void(int index)> onEmotionBtnPressed;
  Action onSurrenderPressed;

  void Initialize(OrvaneGame* game);
  void InitEmotion(std::span<const uint32_t> emotionPack);
  void InitAdditionalEmotion(std::vector<uint32_t> basicEmotionPack, std::span<const uint32_t> addEmotionPack);
  /// Opens or closes the emotions.
  void SetEnableEmotionButtons(bool isEnable);
  /// Shows or hides the emotions, which tutorials and spectators never have.
  void SetActiveButtons(bool isActive);
  void SetInteractiveEmotionButton(bool isInteractive);
  /// For a spectator the button is the way out of the match, and always works.
  void SetEnableSurrenderButton(bool isEnable);
  /// Once a hero has fallen, "good game" is offered in the place of surrender.
  void SetSurrenderAndGoodGame(bool isGoodGame);

  void Build(theme::Kit& ui);

 private:
  void OnEmotionsOpenChanged(bool isOpen);

  Ref<EmotionUI> m_emotions;
  Ref<PlaySpeedChangeUi> m_speed;
  Ref<ui::Button> surrenderButton;
  Ref<OrvaneGame> m_game;
  bool m_maySurrender = true;
};

}  // namespace orvane::match
