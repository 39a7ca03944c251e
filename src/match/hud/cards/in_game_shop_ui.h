#pragma once

#include "match/fwd.h"
#include "match/hud/cards/in_game_shop_cards.h"
#include "rules/events/responses.h"

namespace orvane::match {

class TimeSlider;

/// The dealer's window, in which the local player buys and sells cards. It fills the screen, and starts hidden.
class InGameShopUi final : public Component {
 public:
  using Offers = std::vector<rules::DealerSellListResponseEvent::DealerOffer>;
  /// Called once for each visit, with two empty lists when there is no deal.
  using OnBuyItems = Callback<void(const std::vector<uint32_t>& bought, const rules::PlayerCardDataList& sold)>;

  /// What a visit is like, apart from the goods.
  struct Terms {
    rules::DealCardSourceType source = rules::DealCardSourceType::BlockEffect;
    uint32_t baseSkillLevel = 0;
    int discountPercent = 0;
    bool canDeal = true;
    float buyLimitTime = 0;
  };

  void Show(const Offers& saleList, GamePlayer* buyPlayer, int discountPercent, rules::DealCardState dealCardState,
            rules::DealCardSourceType sourceType, uint32_t baseSkillLevel, OnBuyItems onBuyItems);
  void Show(DealerBasket basket, const Terms& terms, OnBuyItems onBuyItems);
  void DecideToBuy();
  /// Nothing once a deal has been confirmed.
  void DecideNotToBuy();
  /// Without an answer.
  void Hide();

  void Build(theme::Kit& ui);

 private:
  void BuildHead(theme::Kit& ui);
  void BuildGoods(theme::Kit& ui);
  void BuildFoot(theme::Kit& ui);
  void ShowDealer(const Terms& terms);
  void OnClickOffer(int place);
  void OnClickMyCard(int place);
  void Refresh();
  void RefreshLabels();
  const char* HintKey() const;
  void Close();

  DealerBasket m_basket;
  OnBuyItems m_onBuyItems;
  bool m_canDeal = true;
  Tween m_closing;

  std::vector<Ref<InGameShopSellCardUi>> sellCardList;
  std::vector<Ref<InGameShopMyCardUi>> myCardList;
  Ref<ui::Group> m_window;
  Ref<ui::Image> m_dealer;
  Ref<ui::Label> m_title;
  Ref<Node> baseShopSaleImage;
  Ref<ui::Label> m_saleText;
  Ref<ui::Label> currentCoinText;
  Ref<ui::Label> currentHandCardText;
  Ref<ui::Label> bottomDescText;
  Ref<ui::Label> totalPriceText;
  Ref<ui::Button> buyButton;
  Ref<Node> buyEffectObject;
  Ref<TimeSlider> timeSlider;
};

}  // namespace orvane::match
