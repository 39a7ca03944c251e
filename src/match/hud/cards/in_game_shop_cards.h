#pragma once

#include "match/hud/cards/dealer_basket.h"
#include "match/hud/cards/player_action_card_ui_minor.h"

namespace orvane::match {

/// One card that a dealer offers. The whole of it is a button, which picks it or puts it back.
class InGameShopSellCardUi final : public Component {
 public:
  void Show(const DealerBasket::Offer& offer, bool isPicked, bool isAvailable);

  void Build(theme::Kit& ui);

 private:
  Ref<ui::Button> selectButton;
  Ref<PlayerActionCardUiMinor> m_card;
  Ref<ui::Label> priceText;
  Ref<Node> lockObject;
  Ref<Node> selectEffectObject;
};

/// One card of the hand, which a tap puts up for sale.
class InGameShopMyCardUi final : public Component {
 public:
  void Show(const tables::ActionCardData* card, int sellPrice, bool isPicked);

  void Build(theme::Kit& ui);

 private:
  Ref<PlayerActionCardUiMinor> m_card;
  Ref<ui::Group> canvasGroup;
  Ref<ui::Label> priceText;
  Ref<Node> soldEffectObj;
};

}  // namespace orvane::match
