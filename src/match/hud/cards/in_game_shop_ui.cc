/*
 * Runs a visit to a dealer, from the offers that arrive to the lists of what was bought and sold.
 * The first Show turns the match's data into a basket and terms, and the second opens the window
 * with them. Taps change only the basket, and Refresh then redraws the window from it. A visit
 * ends by DecideToBuy, which waits a moment, or by DecideNotToBuy, which empties the basket; both
 * go through Close to report. Hide ends it with no report.
 */
#include "match/hud/cards/in_game_shop_ui.h"

#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "match/avatar/game_player.h"
#include "match/hud/cards/card_flourishes.h"
#include "match/hud/widgets/time_slider.h"
#include "match/scene/orvane_game.h"
#include "rules/effects/shared_rules.h"

namespace orvane::match {
namespace {

using rules::DealCardSourceType;

// BuildGoods makes this many slots and Refresh walks the same number, so the two must keep using
// the same constants.
constexpr int kOfferSlotCount = 4;
constexpr int kHandSlotCount = 9;
constexpr float kDealClosingSeconds = 1;
/// A fort's sale has a label for each of its three levels.
constexpr uint32_t kFortSaleLevels = 3;

struct Dealer {
  const char* emoji;
  const char* titleKey;
};

// Sources without a case of their own, such as BlockEffect, get the plain dealer.
Dealer DealerOf(DealCardSourceType source) {
  switch (source) {
    case DealCardSourceType::CardHigh: return {"💎", "DealerTitleHigh"};
    case DealCardSourceType::BaseSkill: return {"🎪", "DealerTitleFort"};
    case DealCardSourceType::BaseSkillDiceFactory: return {"🎲", "DealerTitleDice"};
    default: return {"🎩", "DealerTitle"};
  }
}

}  // namespace

void InGameShopUi::Show(const Offers& saleList, GamePlayer* buyPlayer, int discountPercent,
                        rules::DealCardState dealCardState, DealCardSourceType sourceType, uint32_t baseSkillLevel,
                        OnBuyItems onBuyItems) {
  const rules::Player& buyer = *buyPlayer->player;
  DealerBasket basket;
  // The offers keep the order of the list, since a slot's number is also the offer's place in the
  // basket.
  for (const auto& offer : saleList) {
    const tables::ActionCardData* card = Tables().actionCardDataTable().FindCard(offer.cardID);
    // The discount is worked in here, so the basket deals only in final prices. An offer that is
    // not active is shown locked.
    basket.offers.push_back({card, rules::CalculateDiscountedCardPrice(card, discountPercent), !offer.isActive});
  }
  basket.hand = buyer.cardHand.GenerateAllCardsList();
  // Places for selling count along this sorted hand, so it has to be in order before the window
  // draws it. The stable sort leaves cards that compare equal in the order in which they were
  // listed.
  StableSort(basket.hand, rules::PlayerCardDataComparer());
  basket.coins = buyer.Coin;
  basket.handLimit = buyer.cardHand.maxHandCardCount();
  // A fort's dealer gets a sell factor of 2, and the others 1.
  basket.sellPriceFactor = sourceType == DealCardSourceType::BaseSkill ? 2 : 1;

  const bool canDeal = dealCardState == rules::DealCardState::CanDealCard;
  // A visit that allows no deal has a time of its own.
  const float seconds = buyPlayer->game->GetTimingData(canDeal ? IngameTime::INGAME_DEALER_BUY_ITEM_TIME
                                                               : IngameTime::INGAME_DEALER_CANNOT_BUY_ITEM_TIME);
  Show(std::move(basket), {sourceType, baseSkillLevel, discountPercent, canDeal, seconds}, std::move(onBuyItems));
}

void InGameShopUi::Show(DealerBasket basket, const Terms& terms, OnBuyItems onBuyItems) {
  // Comes first because it clears the callback and stops a closing still under way. A visit that
  // this one replaces therefore never reports.
  Hide();
  m_basket = std::move(basket);
  m_onBuyItems = std::move(onBuyItems);
  m_canDeal = terms.canDeal;
  // DecideToBuy turned this off for the previous visit's closing.
  m_window->SetInteractable(true);
  ShowDealer(terms);
  Refresh();
  SetActive(true);
  PlaySFX("DialogOpen");
  timeSlider->Get<ui::Group>()->SetGrey(m_canDeal ? 0 : 1);
  // Running out of time counts as leaving, so picks that were not confirmed are dropped.
  timeSlider->Show(terms.buyLimitTime, {this, &InGameShopUi::DecideNotToBuy});
}

void InGameShopUi::ShowDealer(const Terms& terms) {
  const Dealer dealer = DealerOf(terms.source);
  m_dealer->SetSprite(Sprite::Emoji(dealer.emoji));
  m_title->SetText(Etc(dealer.titleKey));
  // Levels 1 to 3 show the tag; level 0 or 4 does not, nor does another kind of dealer.
  const bool isFortSale = terms.source == DealCardSourceType::BaseSkill && terms.baseSkillLevel >= 1 &&
                          terms.baseSkillLevel <= kFortSaleLevels;
  baseShopSaleImage->SetActive(isFortSale);
  m_saleText->SetText(Etc("DealerFortSale", terms.discountPercent));
}

void InGameShopUi::OnClickOffer(int place) {
  // Read before the basket changes, because it also chooses the sound.
  const bool wasPicked = m_basket.IsCardForBuySelected(place);
  wasPicked ? m_basket.RemoveBuyCard(place) : m_basket.AddCardToBuy(place);
  PlaySFX(wasPicked ? "CardSlide" : "CoinSpend");
  Refresh();
}

void InGameShopUi::OnClickMyCard(int place) {
  // The purchases may have needed this sale's coins or its room, so they go with it.
  const bool wasPicked = m_basket.IsCardForSellSelected(place);
  wasPicked ? m_basket.ResetAllAddAndSellCards() : m_basket.AddCardToSell(place);
  PlaySFX(wasPicked ? "CardSlide" : "Coin");
  Refresh();
}

// Redraws all the slots after each tap, since a single pick changes the coins and the room that
// decide what else can be bought.
void InGameShopUi::Refresh() {
  for (int i = 0; i < kOfferSlotCount; ++i) {
    sellCardList[i]->Show(ValueAt(m_basket.offers, i), m_basket.IsCardForBuySelected(i),
                          m_canDeal && m_basket.CanBuy(i));
  }
  for (int i = 0; i < kHandSlotCount; ++i) {
    if (HasIndex(m_basket.hand, i)) {
      myCardList[i]->Show(m_basket.hand[i]->tableData, m_basket.sellPrice(i), m_basket.IsCardForSellSelected(i));
    } else {
      myCardList[i]->SetActive(false);
    }
  }
  // There is nothing to confirm until something is picked.
  buyButton->SetInteractable(!m_basket.empty());
  RefreshLabels();
}

void InGameShopUi::RefreshLabels() {
  currentCoinText->SetText(m_basket.remainCurrentCoin());
  currentCoinText->SetColor(m_basket.CanBuyAnyCardByCoin() ? theme::kTextColor : theme::kOtherColor);
  currentHandCardText->SetText(Format("{0}/{1}", m_basket.handCount(), m_basket.handLimit));
  currentHandCardText->SetColor(m_basket.isHandFull() ? theme::kOtherColor : theme::kTextColor);
  const int total = m_basket.totalPrice();
  // A total above zero is worded as a sale. Zero and below are worded as a price.
  totalPriceText->SetText(Etc(total > 0 ? "DealerSellPrice" : "DealerPrice", total));
  bottomDescText->SetText(Etc(HintKey()));
}

// The first reason that applies wins: no dealing at all, then a full hand, then too few coins.
// With a full hand and no coins, the hint is about the hand.
const char* InGameShopUi::HintKey() const {
  if (!m_canDeal) return "InfoDealerSaleCannotTrade";
  if (m_basket.isHandFull()) return "InfoDealerSaleNoSlot1";
  return m_basket.CanBuyAnyCardByCoin() ? "InfoDealerSale" : "InfoDealerSaleNoGold1";
}

void InGameShopUi::DecideToBuy() {
  // A confirmed deal is already on its way to Close, and a second press must not start the wait
  // again.
  if (m_closing.isPlaying()) return;
  // An empty basket skips the handshake and closes at once.
  if (m_basket.empty()) return DecideNotToBuy();
  // Taps during the closing second would otherwise change a basket that has been confirmed.
  m_window->SetInteractable(false);
  buyEffectObject->SetActive(true);
  PlaySFX("ItemChime");
  timeSlider->Stay(false);
  m_closing = TweenCallAfter(this, kDealClosingSeconds, {this, &InGameShopUi::Close});
}

void InGameShopUi::DecideNotToBuy() {
  // The time may run out during the closing second. Without this check that would empty the
  // confirmed basket.
  if (m_closing.isPlaying()) return;
  m_basket.ResetAllAddAndSellCards();
  Close();
}

void InGameShopUi::Close() {
  // Hide clears the member, so the callback is copied first. It is called last, when the window is
  // already down, and may open another visit. The basket survives Hide and still holds the lists
  // to report.
  const OnBuyItems onBuyItems = m_onBuyItems;
  Hide();
  onBuyItems(m_basket.boughtIDs(), m_basket.soldCards());
}

void InGameShopUi::Hide() {
  // Leaves m_closing empty, so the checks in DecideToBuy and DecideNotToBuy let the next visit
  // through.
  std::exchange(m_closing, {}).Kill();
  m_onBuyItems = nullptr;
  timeSlider->Hide();
  buyEffectObject->SetActive(false);
  SetActive(false);
}

void InGameShopUi::Build(theme::Kit& ui) {
  ui.Root().Fill().Hidden();
  ui.Scrim();
  ui::Item window = ui.Dialog("", [&] {
    BuildHead(ui);
    // Alpha(1) gives the slider the group that Show looks up to grey it.
    timeSlider = ui.Embed<TimeSlider>().Alpha(1);
    BuildGoods(ui);
    BuildFoot(ui);
  });
  m_window = window.Width(1480).MaxHeight(1050).Padding(theme::kMargin, 24).Gap(14).With<ui::Group>();
  // Made outside the dialog, so that turning off the window's group does not touch it.
  buyEffectObject = ui.Emoji("🤝", 300).At(0, 60).Hidden().With<theme::PopIn>();
}

void InGameShopUi::BuildHead(theme::Kit& ui) {
  ui.Row().Gap(theme::kGap).Holds([&] {
    m_dealer = ui.Icon(64);
    m_title = ui.Label(theme::kTitle);
    baseShopSaleImage = ui.Tag("", theme::kActionColor).LabelInto(m_saleText).With<theme::Pulse>();
    ui.Spacer();
    currentCoinText = ui.CurrencyPill(Sprite::Emoji("🪙"))->label;
    currentHandCardText = ui.CurrencyPill(Sprite::Emoji("🃏"))->label;
  });
}

void InGameShopUi::BuildGoods(theme::Kit& ui) {
  ui.Row().Centered().Gap(44).Padding(0, 6).Holds([&] {
    for (int i = 0; i < kOfferSlotCount; ++i) {
      // Each slot is appended to the list in turn, so the captured number matches both its index
      // there and its place in the basket.
      ui.Embed<InGameShopSellCardUi>().Name("ShopOffer").Into(sellCardList).OnClick(this, [=, this] {
        OnClickOffer(i);
      });
    }
  });
  ui.Section(Etc("DealerYourHand"));
  ui.Row().Centered().Gap(8).Height(250).Holds([&] {
    for (int i = 0; i < kHandSlotCount; ++i) {
      ui.Embed<InGameShopMyCardUi>().Name("ShopSale").Into(myCardList).OnClick(this, [=, this] { OnClickMyCard(i); });
    }
  });
}

void InGameShopUi::BuildFoot(theme::Kit& ui) {
  ui.Row().Gap(theme::kMargin).Holds([&] {
    bottomDescText = ui.Label(theme::Left(theme::Colored(theme::kBody, theme::kMutedColor))).Grow();
    totalPriceText = ui.Label(theme::Colored(theme::kHeading, theme::kActionColor));
    // Leaving by hand takes the same path as running out of time.
    ui.Button(Etc("DealerLeave"), theme::kQuiet).Name("ShopLeave").OnClick(this, &InGameShopUi::DecideNotToBuy);
    buyButton = ui.Button(Etc("DealerConfirm")).Name("ShopConfirm").OnClick(this, &InGameShopUi::DecideToBuy);
  });
}

}  // namespace orvane::match
