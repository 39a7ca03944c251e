#pragma once

#include <span>
#include <vector>

#include "client/theme/kit.h"

namespace orvane::match {

/// One emoticon to send.
class EmotionButton final : public Component {
 public:
  /// That of the good-game button, which belongs to no pack.
  static constexpr int kGoodGameIndex = -1;

  int Index = 0;

  void SetEmotionImage(uint32_t emoticonId);
  void SetInteractiveButton(bool on) { Get<ui::Button>()->SetInteractable(on); }

  void Build(theme::Kit& ui);

 private:
  Ref<ui::Image> buttonImage;
};

/// A button that unfolds a column of emoticons above itself. After one is pressed they all rest for a while.
class EmotionUI final : public Component {
 public:
  Signal<bool> onOpenChanged;

  /// A pack begins with its cover, which gets no button.
  void Initialize(std::span<const uint32_t> emotionPack, Callback<void(int index)> onPressed);
  void ToggleEmotionButton() { SetEnableEmotionButton(!m_isOpen); }
  /// Opens or closes the column.
  void SetEnableEmotionButton(bool value);
  void SetInteractive(bool isInteractive);
  void OfferGoodGame(bool offered) { m_goodGameButton->SetActive(offered); }

  void Build(theme::Kit& ui);

 private:
  Ref<EmotionButton> AddButton(theme::Kit& ui, int index, uint32_t emoticonId);
  void OnEmotionButtonPressed(int index);
  void AnimationEmotion(bool isEnable);

  std::vector<Ref<EmotionButton>> emotionButtons;
  Ref<EmotionButton> m_goodGameButton;
  Ref<ui::Group> showEmotionCG;
  Ref<ui::Layout> emotionLayoutGroup;
  Ref<Node> closeTab;
  Callback<void(int)> onEmotionBtnPressed;
  Tween m_unfolding;
  bool m_isOpen = false;
};

/// Several emotion bars that close together.
struct MultiEmotionUICtrl final : Component {
  void OnCloseTabPressed();

  std::vector<Ref<EmotionUI>> emotionUIs;
};

}  // namespace orvane::match
