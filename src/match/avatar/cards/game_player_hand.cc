/*
 * Keeps the shown hand of a player in step with the cards gained, lost, swapped or frozen. A
 * change of cards first updates the buff icons in the 2D panel and the effects on the character,
 * then goes to uiCardEvent, which receives the caller's onEnd and so decides when the caller goes
 * on. Where there is nothing to show, onEnd is called at once, so that a waiting routine is not
 * left hanging. A purchase strings these steps together in a coroutine: cards sold, cards bought,
 * bonus, then coins.
 */
#include "client/account/client_data.h"
#include "client/assets/client_tables.h"
#include "client/toolbox/conversions.h"
#include "client/toolbox/timed_calls.h"
#include "core/lists.h"
#include "match/avatar/cards/card_steps.h"
#include "match/avatar/game_player.h"
#include "match/hud/game_player_ui_card_event.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/hero_missions.h"
#include "match/scene/orvane_game.h"
#include "rules/events/card_use_data.h"

namespace orvane::match {
namespace {

using rules::PlayerCardDataList;
using rules::PlayerCardDataPtr;

constexpr float kCardPopupSeconds = 1;
constexpr float kFreezePopupSeconds = 3;

Wait CardCountPopup(GamePlayer& player, int count) {
  return Completion([&](Action done) { player.PlayerInfo3D->ShowAddCards(kCardPopupSeconds, count, done); });
}

// The lists are taken by value because the coroutine is still using them after the call that
// started it has returned. The bonus is looked at only if cards were bought, while the coin step
// at the end runs even when both lists are empty.
Routine ShowDeal(GamePlayer& buyer, PlayerCardDataList bought, PlayerCardDataList sold,
                 rules::CardUseDataWithBonusPtr bonus, int price) {
  if (!sold.empty()) {
    // Nothing waits for the removal itself, hence the empty callback. The local buyer waits for
    // the popup instead, which gets a negative count: two sold cards show as -2.
    buyer.RemovePlayerCards(sold, {});
    if (buyer.isLocalPlayer) co_await CardCountPopup(buyer, -Count(sold));
  }
  if (!bought.empty()) {
    // Each player watches what there is to see: one's own hand, or the count over the opponent's head.
    const Wait hand = GainCards(buyer, bought, CardAddStatus::NormalAdd, false);
    // Both waits are created for every buyer, but only one of them is awaited.
    const Wait popup = CardCountPopup(buyer, Count(bought));
    co_await (buyer.isLocalPlayer ? hand : popup);
    co_await Completion([&](Action done) { buyer.CheckAndProcessBonusCard(bonus, done); });
  }
  co_await Completion(
      [&](Action done) { price != 0 ? buyer.AddCoin(price, false, 0, done) : buyer.AddCoinZero(0, done); });
}

}  // namespace

// A buffIconID of 0 means that the card has no icon, and an empty prefab name that it has no
// effect. Cards without table data are skipped.
void GamePlayer::AddCardBuffIconsAndEffects(const PlayerCardDataList& addCardDatas) {
  if (addCardDatas.empty()) return;
  for (const PlayerCardDataPtr& card : addCardDatas) {
    if (!card || !card->tableData) continue;
    if (card->tableData->buffIconID != 0) PlayerInfo2D->buffUi->AddBuffIconForCard(card, false);
    if (!card->tableData->ownEffectPrefab.empty()) characterEffectInfo.PlayCardOwnEffect(card->tableData);
  }
  // One refresh after the loop covers all the icons added above.
  PlayerInfo2D->buffUi->BuffUiRefesh();
}

// Tests the same conditions as the adding method, so a card gives back just the kinds of things
// that it could have been given.
void GamePlayer::RemoveCardBuffIconsAndEffects(const PlayerCardDataList& removeCardDatas) {
  for (const PlayerCardDataPtr& card : removeCardDatas) {
    if (!card || !card->tableData) continue;
    if (card->tableData->buffIconID != 0) PlayerInfo2D->buffUi->RemoveBuffIconForCard(card);
    if (!card->tableData->ownEffectPrefab.empty()) characterEffectInfo.RemoveCardOwnEffect(card->tableData);
  }
}

// Quest progress belongs to the account on this client, so cards of other players are not counted.
void GamePlayer::CountSpentCard(const tables::ActionCardData& card) const {
  using tables::QuestInfoTable;
  if (!isLocalPlayer) return;
  ClientData::Instance().ingameQuestListData.AddQuestItemCount(InGameQuestListData::QuestType::QUEST_ITEM, card.id, 1);
  // A dice card counts for the item quest above but not for a hero mission.
  if (card.isDiceCard()) return;
  CountHeroMission(
      Tables().questinfoTable().CheckHeroQuest({characterID(), QuestInfoTable::HeroCheckCode::SpecialCard, true,
                                                QuestInfoTable::HeroCheckTiming::OnUseCard, card.id}));
}

void GamePlayer::BuyPlayerCard(PlayerCardDataList addCardDatas, PlayerCardDataList removeCardDatas,
                               rules::CardUseDataWithBonusPtr bonusCardData, int price, Action onEnd) {
  CallFuncAfter(game,
                ShowDeal(*this, std::move(addCardDatas), std::move(removeCardDatas), std::move(bonusCardData), price),
                std::move(onEnd));
}

void GamePlayer::AddPlayerCard(const PlayerCardDataPtr& addCardData, CardAddStatus cardAddStatus, Action onEnd) {
  if (!addCardData) return onEnd();
  AddPlayerCards({addCardData}, cardAddStatus, std::move(onEnd));
}

void GamePlayer::AddPlayerCards(const PlayerCardDataList& addCardDatas, CardAddStatus cardAddStatus, Action onEnd,
                                bool isAbleToUseCardAfterAdded) {
  // Noted before the check for an empty list, so an empty gain leaves an entry too, whereas an
  // empty removal does not.
  game->AddTrackerElementProcessing(ProcessType::AddPlayerCard, this, PlayerCardDatasToString(addCardDatas));
  // Even without cards the hand must hear that it may be used again.
  if (addCardDatas.empty() && !isAbleToUseCardAfterAdded) return onEnd();
  AddCardBuffIconsAndEffects(addCardDatas);
  CheckMPEffect();
  uiCardEvent->UICardEventAddPlayerCards(addCardDatas, std::move(onEnd), isAbleToUseCardAfterAdded, cardAddStatus);
}

void GamePlayer::RemovePlayerCard(const PlayerCardDataPtr& removeCardData, Action onEnd, RemoveCardReason reason) {
  if (!removeCardData) return onEnd();
  RemovePlayerCards({removeCardData}, std::move(onEnd), reason);
}

void GamePlayer::RemovePlayerCards(const PlayerCardDataList& removeCardDatas, Action onEnd, RemoveCardReason reason) {
  if (removeCardDatas.empty()) return onEnd();
  game->AddTrackerElementProcessing(ProcessType::RemovePlayerCard, this, PlayerCardDatasToString(removeCardDatas));
  for (const PlayerCardDataPtr& card : removeCardDatas) {
    // Entries that are null or lack table data are left out of the count but stay in the list that
    // the UI receives.
    if (card && card->tableData) CountSpentCard(*card->tableData);
  }
  RemoveCardBuffIconsAndEffects(removeCardDatas);
  uiCardEvent->UICardEventRemovePlayerCards({removeCardDatas, std::move(onEnd), reason});
}

// Needs no list, because icons and effects are cleared as a whole. It does not pass through
// CountSpentCard, so losing the hand this way moves no quest forward.
void GamePlayer::RemovePlayerAllCards(Action onEnd) {
  PlayerInfo2D->buffUi->RemoveAllCardBuffIcons();
  characterEffectInfo.RemoveCardOwnEffectAll();
  uiCardEvent->UICardEventRemovePlayerAllCards(std::move(onEnd));
}

void GamePlayer::ChangePlayerCards(const PlayerCardDataList& targetCardDatas, const PlayerCardDataList& newCardDatas,
                                   Action onEnd) {
  if (targetCardDatas.empty() || newCardDatas.empty()) return onEnd();
  // Removal comes before adding. A card that is in both lists then ends up with its icon, which
  // the reverse order would take away again.
  RemoveCardBuffIconsAndEffects(targetCardDatas);
  AddCardBuffIconsAndEffects(newCardDatas);
  uiCardEvent->UICardEventChangePlayerCard({targetCardDatas, newCardDatas, std::move(onEnd)});
}

void GamePlayer::ChangePlayerAllCards(const PlayerCardDataList& newCardDatas, const PlayerCardDataList& removeCardDatas,
                                      Action onEnd) {
  // Only the new cards are required. An empty removeCardDatas is fine, as the loop over it then
  // does nothing.
  if (newCardDatas.empty()) return onEnd();
  RemoveCardBuffIconsAndEffects(removeCardDatas);
  AddCardBuffIconsAndEffects(newCardDatas);
  uiCardEvent->UICardEventChangePlayerAllCards(newCardDatas, std::move(onEnd));
}

void GamePlayer::ChangeStatusPlayerCards(const PlayerCardDataList& cardDatas, CardStatus cardStatus, Action onEnd) {
  if (cardDatas.empty()) return onEnd();
  const ChangeStatusCardInfo info{cardDatas, cardStatus, std::move(onEnd)};
  // The action holds its own copy of info, since the popup below may run it after this method has
  // returned.
  const Action mark = {this, [this, info] { uiCardEvent->UICardEventChangeStatusPlayerCard(info); }};
  // The status is a set of bit flags, so freezing is found by its bit even when other flags are
  // set with it.
  const bool freezes = (static_cast<int>(cardStatus) & static_cast<int>(CardStatus::Freezed)) != 0;
  // An opponent's freeze is first shown as a count over the head, and the cards are marked when
  // that popup runs the callback. For the local player, or for any other status, they are marked
  // right away.
  if (freezes && !isLocalPlayer) return PlayerInfo3D->ShowFreezeCard(Count(cardDatas), kFreezePopupSeconds, mark);
  mark();
}

void GamePlayer::ResetPlayerCardsStatus(Action onEnd) {
  uiCardEvent->UICardEventResetPlayerCardsStatus(std::move(onEnd));
}

void GamePlayer::ExplodeFreezedCard(const PlayerCardDataPtr& playerCardData, Action onEnd) {
  uiCardEvent->UICardEventExplodeFreezedCard(playerCardData, std::move(onEnd));
}

}  // namespace orvane::match
