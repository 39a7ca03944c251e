#pragma once

#include "client/theme/kit.h"

namespace orvane::match {
class PlayerActionCardUiMinor;
}

namespace orvane::lobby {

/// One action card of the collection's card tab, greyed under a lock while the player does not own it. A tap shows
/// what it does.
class CollectionCardItem final : public Component, public ui::ListCell {
 public:
  void Build(theme::Kit& ui);
  void SetItem(int index) override;
  void OnClick();

 private:
  void OnDisabled() override { GlowEffect->SetActive(false); }
  void OpenPopup();

  uint32_t m_cardId = 0;

  Ref<match::PlayerActionCardUiMinor> m_card;
  Ref<ui::Image> CardCostImage;
  Ref<ui::Label> CardCostText;
  Ref<Node> UnlockActive;
  Ref<Node> NewCardLabelActive;
  Ref<Node> NewCardGetEffectActive;
  Ref<Node> GlowEffect;
};

}  // namespace orvane::lobby
