/*
 * Puts the cards of a match on show, one sample screen at a time. ShowOverTable mounts a part of
 * the match HUD over a backdrop, and the screen function then feeds it cards and often waits, so
 * that the part stands at a chosen moment. The cards come from SampleCards, which picks rows of
 * the action card table; SampleHand wraps the same rows as a player's cards. CardScreens pairs
 * each screen with its name.
 */
#include "client/assets/client_tables.h"
#include "match/avatar/game_player.h"
#include "match/hud/cards/card_event.h"
#include "match/hud/cards/display_dice_list_to_select_ui.h"
#include "match/hud/cards/in_game_deck_setting_ui.h"
#include "match/hud/cards/in_game_peek_card_ui.h"
#include "match/hud/cards/in_game_shop_ui.h"
#include "match/hud/cards/magic_card_select_ui.h"
#include "sim/screens/screen_list.h"

namespace orvane::sim {
namespace {

using namespace match;
using CardRows = InGamePeekCardUi::CardRows;

// The builder fills `part` by reference, so Stage::Show has to run it before returning; the
// dereference at the end relies on that.
template <class T, class... Args>
T& ShowOverTable(Stage& stage, Args... args) {
  Ref<T> part;
  stage.Show([&](theme::Kit& ui) {
    ui.Backdrop();
    part = ui.Embed<T>(args...);
  });
  return *part;
}

/// Some of each kind, the cards with the longest name and the longest text among them.
CardRows SampleCards(size_t count) {
  const tables::ActionCardDataTable& table = Tables().actionCardDataTable();
  // Compares the looked-up texts, not the aliases, and by their stored size rather than their
  // width on screen. The list must not be empty, as std::ranges::max needs at least one element.
  const auto longest = [&](std::string tables::ActionCardData::* key) {
    return std::ranges::max(table.FunctionCardList, {}, [&](const auto* card) { return Etc(card->*key).size(); });
  };
  CardRows cards = table.FindCards(std::vector<uint32_t>{30300003, 30300009, 30301003, 30301006, 30300015, 30300018});
  cards.push_back(longest(&tables::ActionCardData::descAlias));
  cards.push_back(longest(&tables::ActionCardData::nameAlias));
  // With all six IDs found, the longest description is at index 6 and the longest name at 7. A
  // count of 7 therefore ends on the longest description, and a count of 2 keeps just the first
  // two IDs. More than 8 would pad the list with null rows.
  cards.resize(count);
  return cards;
}

GamePlayerInfoActionCardUi& DealHand(CardEvent& hub, bool isLocal, const rules::PlayerCardDataList& cards) {
  // Each call makes a new seat. The local flag is set before the hub first sees the seat, so
  // HandOf already meets its final value.
  auto* seat = Instantiate<GamePlayer>("Heroes/Paladin");
  seat->isLocalPlayer = isLocal;
  hub.HandOf(seat).Init(seat);
  hub.HandOf(seat).SetStartCards(cards);
  return hub.HandOf(seat);
}

// Deals the same list to the opponent and then to the local player, waits for the deal, and turns
// the local hand only. The returned hand is the local one.
GamePlayerInfoActionCardUi& ShowTurn(Stage& stage, const rules::PlayerCardDataList& cards) {
  auto& hub = ShowOverTable<CardEvent>(stage);
  DealHand(hub, false, cards);
  auto& hand = DealHand(hub, true, cards);
  stage.Wait(2);
  hand.Turn();
  return hand;
}

void ShowRaisedCard(Stage& stage) { stage.player.Tap(ShowTurn(stage, SampleHand(4)).playerHands().back()); }

void ShowFullHand(Stage& stage) {
  // Kept in a variable because the status changes below must name cards that were dealt; another
  // SampleHand call would make new objects.
  const auto cards = SampleHand(8);
  auto& hand = ShowTurn(stage, cards);
  hand.PlayerCardsStatusChanged({cards[1]}, CardStatus::Freezed, {});
  hand.PlayerCardsStatusChanged({cards[2]}, CardStatus::Instable, {});
}

void ShowPlayedCards(Stage& stage) {
  const auto displays = ShowOverTable<CardEvent>(stage).node()->FindAllBelow<SelectedPlayerCardUi>(Search::kAll);
  displays.front()->SetSelectedCard(SampleCards(7).back(), {});
  displays.back()->InitDiceForCard(0);
  displays.back()->SetSelectedDiceCard(SampleCards(2).back(), 5, UseCardSituation::SelectedInTurnStart, {});
}

void ShowDealer(Stage& stage) {
  const CardRows cards = SampleCards(8);
  DealerBasket basket;
  // Indices 6 and 7 are the cards with the longest description and the longest name, so the offers
  // include both extremes.
  basket.offers = {{cards[2], 4}, {cards[6], 3}, {cards[7], 16}, {cards[3], 7, true}};
  basket.hand = SampleHand(8);
  basket.coins = 9;
  basket.handLimit = 8;
  // The hand is full, 8 cards at a limit of 8. Two sales and one purchase would bring it to 8 - 2
  // + 1 = 7.
  basket.AddCardToSell(0);
  basket.AddCardToSell(4);
  basket.AddCardToBuy(0);
  ShowOverTable<InGameShopUi>(stage).Show(basket, {rules::DealCardSourceType::BaseSkill, 2, 30, true, 20}, {});
}

void ShowDeck(Stage& stage) {
  auto& deck = ShowOverTable<InGameDeckSettingUi>(stage);
  deck.BindActionCardIDs({30301003, 30301006, 30301071});
  deck.StartAnimation({}, DeckSettingPlayer::LocalPlayer);
  stage.Wait(0.5);
}

void ShowWinningNumbers(Stage& stage) {
  auto& list = ShowOverTable<DisplayDiceListToSelectUi>(stage, DisplayDiceListToSelectUi::Purpose::kMonster);
  list.Get<ui::Box>()->AnchorAt(ui::kCenter);
  list.ShowDiceList({3, 4, 5, 6});
  list.ShowDiceSelection(true, SampleCards(2).back());
}

void ShowMagic(Stage& stage) {
  ShowOverTable<MagicCardSelectUi>(stage).ShowCard(Tables().magicDataTable().FindMagic(30400004), {});
}

}  // namespace

rules::PlayerCardDataList SampleHand(size_t count) {
  rules::PlayerCardDataList hand;
  for (const auto* card : SampleCards(count)) {
    // Numbers run from 1, since the count is read before the card is added: the first card gets 0
    // + 1, the eighth 7 + 1.
    hand.push_back(
        std::make_shared<rules::PlayerCardData>(Count(hand) + 1, 0, card, nullptr, rules::CardStatus::None, true));
  }
  return hand;
}

ScreenList CardScreens() {
  return {
      {"cards_raised", ShowRaisedCard},
      {"cards_full_hand", ShowFullHand},
      {"cards_played", ShowPlayedCards},
      {"cards_dealer", ShowDealer},
      {"cards_deck", ShowDeck},
      {"cards_winning_numbers", ShowWinningNumbers},
      {"cards_magic", ShowMagic},
      {"cards_peek",
       [](Stage& stage) { ShowOverTable<InGamePeekCardUi>(stage).ShowPeekAnimation(SampleCards(8), {}); }},
      {"cards_burn",
       [](Stage& stage) {
         ShowOverTable<InGamePeekCardUi>(stage).ShowBurnAnimation(SampleCards(3), {});
         stage.Wait(0.7);
       }},
  };
}

}  // namespace orvane::sim
