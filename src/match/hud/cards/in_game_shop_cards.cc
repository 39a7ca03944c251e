/*
 * Draws one offer of a dealer and one card of the hand put up for sale, each as a card over a
 * price pill. Build makes the parts once, and Show may then be called again and again to repaint
 * them. Neither keeps a choice of its own: whether a card is picked comes in with each Show.
 */
#include "match/hud/cards/in_game_shop_cards.h"

namespace orvane::match {
namespace {

constexpr float kOfferWidth = 210;
constexpr float kSaleWidth = 150;

/// The column of a card and its price, all of which answers a tap.
ui::Item<ui::Layout> ShopSlot(theme::Kit& ui, ui::Children card, Ref<ui::Label>& price, float priceSize) {
  // The label is made inside the pill and handed back through `price`, so that Show can rewrite it
  // later.
  return ui.Column().Gap(8).Holds([&] {
    ui.Stack(card);
    ui.Panel(theme::Solid(theme::kWellColor, theme::kFullyRound))
        .Padding(22, 4)
        .AlignSelf(ui::Align::Center)
        .Holds(
            [&] { price = ui.Label(theme::Sized(theme::Colored(theme::kHeading, theme::kActionColor), priceSize)); });
  });
}

}  // namespace

void InGameShopSellCardUi::Show(const DealerBasket::Offer& offer, bool isPicked, bool isAvailable) {
  // An offer without a card hides its whole slot.
  SetActive(offer.card != nullptr);
  m_card->SetCardData(offer.card);
  priceText->SetText(Etc("DealerPrice", offer.priceDiscounted));
  lockObject->SetActive(offer.isLocked);
  selectEffectObject->SetActive(isPicked);
  // A picked card stays tappable even when nothing more can be bought, or it could not be put
  // back.
  selectButton->SetInteractable(isPicked || isAvailable);
}

void InGameShopSellCardUi::Build(theme::Kit& ui) {
  selectButton = ui.Root().With<ui::Button>();
  const auto card = [&] {
    m_card = ui.Embed<PlayerActionCardUiMinor>(kOfferWidth);
    // The fill is clear, so the frame marks the card without covering it.
    const BoxStyle frame = theme::Edged(theme::Solid(kClear, theme::kRadius), theme::kActionColor, 8);
    selectEffectObject = ui.Panel(frame).Fill(-6).Holds(
        [&] { ui.Emoji("✅", 64).Anchor(ui::kTopRight, -8, -30).Pivot(ui::kCenter).With<theme::PopIn>(); });
    lockObject = ui.Column().Fill().Background(theme::Solid(theme::kRaisedColor, theme::kRadius)).Holds([&] {
      ui.Current().Centered().Padding(theme::kGap).Gap(theme::kGap);
      ui.Emoji("🔒", 84);
      ui.Label(theme::Sized(theme::kStrong, 23), Etc("UiIngameShopBaseSlotDesc"));
    });
  };
  ShopSlot(ui, card, priceText, 30);
}

void InGameShopMyCardUi::Show(const tables::ActionCardData* card, int sellPrice, bool isPicked) {
  SetActive(true);
  m_card->SetCardData(card);
  priceText->SetText(Etc("DealerSellPrice", sellPrice));
  // Only the card fades. The sold tag lies outside this group and stays at full strength.
  canvasGroup->SetAlpha(isPicked ? 0.2f : 1);
  soldEffectObj->SetActive(isPicked);
}

void InGameShopMyCardUi::Build(theme::Kit& ui) {
  const auto card = [&] {
    canvasGroup = ui.Embed<PlayerActionCardUiMinor>(kSaleWidth).Into(m_card).Alpha(1);
    soldEffectObj = ui.Tag(Etc("DealerSold"), theme::kOtherColor).At(0, 0).Rotate(12).With<theme::PopIn>();
  };
  ShopSlot(ui, card, priceText, 24);
}

}  // namespace orvane::match
