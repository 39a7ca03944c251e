/*
 * Runs the card side of a match: taking in players' choices, dealing and drawing cards, handing
 * out rewards and showing all this on the hand view. A seat's CardCtrl is changed at once, while
 * what the player sees is put in a queue per seat in m_seatShows and played one show at a time. A
 * show passes control on by calling the done callback it was given, and one that never does so
 * holds up its seat and the end of the phase. The hand, HUD and description views may be absent,
 * so they are looked up when needed and the game state moves on without them.
 */
#include <fmt/format.h>

#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/net/peer/game_network.h"
#include "client/net/peer/messages.h"
#include "client/net/room_info.h"
#include "client/theme/style.h"
#include "client/theme/texts.h"
#include "core/log.h"
#include "core/parse.h"
#include "engine/ui/align.h"
#include "engine/ui/box.h"
#include "match/hud/inform/descriptions.h"
#include "match/sync/game_message_sync.h"
#include "modes/jack/vadoruv_ai.h"
#include "modes/jack/vadoruv_manager_base.h"
#include "modes/jack/vadoruv_player.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

using tables::ActionCardData;
namespace Keys = VadoruvDefine::MobjackConsts::MessageTextKey;

constexpr float kHandMaxSeconds = 2;
constexpr std::string_view kPassiveBack = "special_base1";
constexpr std::string_view kSpecialBack = "special_base";

const ActionCardData* FindCard(uint32_t id) { return Tables().actionCardDataTable().FindCard(id); }

// An unknown id leaves a null row rather than being dropped, so that row i still belongs to unique
// number i in the parallel list passed to the hand.
std::vector<const ActionCardData*> CardRows(const std::vector<uint32_t>& ids) {
  std::vector<const ActionCardData*> rows;
  for (const uint32_t id : ids) rows.push_back(FindCard(id));
  return rows;
}

}  // namespace

// Two copies of one card share an id, so the unique number is needed to tell their widgets apart.
// Widgets with no card data are passed over.
JackCardView* JackHandView::FindCard(uint32_t cardId, int32_t uniqueNumber) {
  return FindCard([&](const JackCardView& card) {
    return card.cardData() && card.cardData()->id == cardId && card.UniqueNumber() == uniqueNumber;
  });
}

void JackHandView::TakeOutOfRow(JackCardView& card) {
  RemoveCardFromHand(card.CardIndex(), {});
  // A card on its way in is not turned aside: a draw lays the row out again as its cards land.
  if (!IsDrawingCards()) ArrangeAllHands();
}

// The seat count is read from vadoruvPlayers here, so the seats should be filled in first; with
// none, the hand is laid out for PLAYERCOUNT_MAX. The press and release handlers test
// descriptionUI when they fire, which lets the panel be created later or fail to load.
void VadoruvManagerBase::InitCardUI(ViewRef<JackHandView> hand) {
  cardUI = std::move(hand);
  JackHandView* view = cardUI.Get();
  if (!view) return;
  const auto seats = static_cast<int32_t>(vadoruvPlayers.size());
  view->Initialize({.onUseActionCard = {this, &VadoruvManagerBase::UseMyCard},
                    .onEndCardAction = {this, &VadoruvManagerBase::OnEndCardAction},
                    .onPressCard = {this,
                                    [this](const ActionCardData& card, const std::string& text) {
                                      if (descriptionUI) descriptionUI->OnPress_ForceDesc(card, text);
                                    }},
                    .onReleaseCard = {this,
                                      [this](const ActionCardData&) {
                                        if (descriptionUI) descriptionUI->Hide();
                                      }}},
                   seats > 0 ? seats : VadoruvDefine::MobjackConsts::PLAYERCOUNT_MAX);
}

void VadoruvManagerBase::InitDescriptionUI(Node* parent) {
  Node* panel = AssetManager::CreateGameObject(kDescriptionUiPath, parent);
  descriptionUI = panel ? panel->Get<match::BlockDescriptionUi>() : nullptr;
  // At the side, as in a board match, rather than stretched over the arena by the HUD's layout.
  if (panel) ui::Box::Of(*panel).AnchorAt(ui::kMidLeft, {theme::kMargin, 0});
}

// Ends the show that QueueHandPresentation left waiting on this seat. The callback is taken out
// before it is called, because ending a show may start the seat's next one on the spot, and that
// one stores its own onHandEnd. Clearing the field afterwards would wipe it.
void VadoruvManagerBase::OnEndCardAction(const ActionCardData& /*cardData*/, int32_t mjPlayerIdx) {
  const auto found = m_seatShows.find(mjPlayerIdx);
  if (found != m_seatShows.end()) found->second.onHandEnd.Take()();
}

void VadoruvManagerBase::InitDrawCardFirst() {
  const int32_t count = Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::INIT_PLAYER_CARD_COUNT);
  for (VadOruvPlayer* seat : Seats()) {
    // First cards are taken for every seat before the local check, so the other seats' controls
    // are dealt too although just the local hand is drawn on screen.
    const std::vector<uint32_t> ids = seat->CardCtrl->GetFirstCards(count);
    if (seat->jackPlayerIdx != myJackIndex) continue;
    if (JackHandView* hand = cardUI.Get()) hand->InitializeDrawFirst(ids);
  }
  // A borrowed pointer: the seat keeps ownership, so cardCtrl must not be used once that seat or
  // its control is gone.
  if (VadOruvPlayer* local = LocalSeat()) cardCtrl = local->CardCtrl.get();
}

void VadoruvManagerBase::UseMyCard(JackCardView& actionCardUI) {
  // Cleared before the hook, so OnUseMyCard already sees a count of zero.
  timeOverCount = 0;
  OnUseMyCard(actionCardUI);
}

// Asks and marks in one go. With registedBehaviourCount at 3 and behaviourCount at 4, the first
// call stores 4 and returns false, and further calls in step 4 return true. Calling it just to
// look would therefore use up the step's one false.
bool VadoruvManagerBase::IsRegisterMessageSyncCard() {
  if (registedBehaviourCount < behaviourCount) {
    registedBehaviourCount = behaviourCount;
    return false;
  }
  return true;
}

void VadoruvManagerBase::RegisterMessageSync_Card(int32_t playerIdx, uint32_t playerNumber) {
  if (isExitLobby || !gameMessageSync) return;
  const VadOruvPlayer* seat = Seat(playerIdx);
  if (!seat || seat->isAI || seat->isExited) return;
  // The step is copied now because behaviourCount may have moved on by the time the message
  // arrives, and OnChoiceCompleted needs the step the choice was registered for.
  const int32_t count = behaviourCount;
  gameMessageSync->RegisterMessageSync<SelectCardMsg>(
      MessageType::SelectCard, playerNumber, count,
      {this, [this, count, playerIdx](const SelectCardMsg& message) { OnChoiceCompleted(count, playerIdx, message); }});
}

// Checks a received choice against the seat's hand before playing it. The cast relies on this
// being reached through the SelectCard registration. A refusal is logged more mildly when the hand
// changed during this step, since the choice may then have been made from the earlier hand.
void VadoruvManagerBase::OnChoiceCompleted(int32_t registeredCount, int32_t playerIdx, const NetMessage& message) {
  if (isExitLobby) return;
  const auto& choice = static_cast<const SelectCardMsg&>(message);
  if (!IsPlayableChoice(playerIdx, choice.cardID, choice.cardUniqueNumber)) {
    // Every client refuses it alike, and waits for the seat's next word.
    const auto level = HasHandChangedThisStep(playerIdx) ? LogLevel::Info : LogLevel::Warning;
    Log(level, fmt::format("A choice of card {}#{} for seat {} at step {} was refused", choice.cardID,
                           choice.cardUniqueNumber, playerIdx, registeredCount));
    // The old registration has been answered, so without a new one the seat's next choice would
    // not be heard. It is made under the current behaviourCount, and before the refusal hook, so
    // it is in place whatever the hook does.
    RegisterChoiceAgain(playerIdx);
    OnChoiceRefused(playerIdx, choice.cardID);
    return;
  }
  // Steps up to and including disconnectedBehaviourCount take the immediate path. With that count
  // at 5, a choice registered for step 5 is executed immediately and one for step 6 goes through
  // ExecuteCard.
  if (registeredCount > disconnectedBehaviourCount) {
    ExecuteCard(choice.cardID, choice.cardUniqueNumber, playerIdx, choice.selectCardState);
  } else {
    ExecuteCardImmediately(choice.cardID, choice.cardUniqueNumber, playerIdx, choice.selectCardState);
  }
}

void VadoruvManagerBase::RegisterChoiceAgain(int32_t playerIdx) {
  if (const VadOruvPlayer* seat = Seat(playerIdx)) {
    // Messages are keyed by player number, which is playerId plus one, and not by the seat index.
    RegisterMessageSync_Card(playerIdx, static_cast<uint32_t>(seat->playerId) + 1);
  }
}

// A choice passes in one of three ways: the exact copy is in the hand, the unique number is 0 and
// some copy with that id is held, or it is the default card with unique number 0. The last needs
// no card in the hand and matches what GetFirstDiceCard falls back to. An unknown seat or card id
// fails.
bool VadoruvManagerBase::IsPlayableChoice(int32_t mjIdx, uint32_t cardId, int32_t uniqueNumber) const {
  const VadOruvPlayer* seat = Seat(mjIdx);
  if (!seat || !FindCard(cardId)) return false;
  const JackCardControl& cards = *seat->CardCtrl;
  if (cards.HasHandCard(cardId, uniqueNumber)) return true;
  if (uniqueNumber == 0 && cards.GetHandCard(cardId).cardId != 0) return true;
  return defaultCardData && cardId == defaultCardData->id && uniqueNumber == 0;
}

// Draws for the human seats in the order of roomInfo->Players, then sends a report number built
// from hand counts and the random count. The order matters twice: it fixes which decimal place a
// seat gets in the tally, and in what order the seats take numbers from random512. onEnd runs once
// the draws are decided, without waiting for the local cards to be shown.
void VadoruvManagerBase::DrawCardPlayers(Action onEnd) {
  uint32_t tally = 0;
  uint32_t digit = 1;
  int32_t seatsDrawn = 0;
  for (const PlayerInfoPtr& player : roomInfo->Players) {
    VadOruvPlayer* seat = nullptr;
    for (VadOruvPlayer* candidate : Seats()) {
      if (candidate->playerId != player->playerId || candidate->isAI) continue;
      seat = candidate;
      break;
    }
    if (!seat) continue;
    // Unsigned, as the reserve that carries it: ten to the power of many seats wraps rather than overflows.
    digit = static_cast<uint32_t>(VadoruvDefine::Functions::MathPowInt(10, seatsDrawn));
    seat->OnDrawCard();
    const JackCardControl& cards = *seat->CardCtrl;
    if (const tables::DiceSkinEffect* effect = seat->DiceSkinEffect) {
      // Clears the card from an earlier turn, so that a turn where the effect is not due, or its
      // roll fails, adds no extra card to the local draw.
      seat->DiceSkinEffectCardId = 0;
      // A period of 0 comes only at turn count 0, and one of -1 every turn.
      if (VadoruvDefine::Functions::ModOrSelf(turnCount, effect->turn) == 0) {
        // Counted before this turn's draw, and just for seats whose effect is due; other seats
        // leave a zero in their place.
        tally += static_cast<uint32_t>(cards.GetHandCardCount()) * digit;
        // The extra card needs a free place after the normal draw. With a limit of 5, holding 2
        // and drawing 2 leaves room, while holding 3 and drawing 2 does not, and then no roll is
        // made. The second number is taken only after a successful roll, so changing these
        // conditions shifts the results of later rolls.
        if (GetDrawTurnCount(seat->jackPlayerIdx) + cards.GetHandCardCount() < maxHandCardCount) {
          const int32_t roll = random512->Next(0, 100);
          if (roll < effect->rate && !effect->DiceSkinEffectCardIdList.empty()) {
            const int32_t pick = random512->Next(0, static_cast<int32_t>(effect->DiceSkinEffectCardIdList.size()));
            seat->DiceSkinEffectCardId = effect->DiceSkinEffectCardIdList[static_cast<size_t>(pick)];
          }
        }
      }
    }
    const int32_t drawCount = GetDrawTurnCount(seat->jackPlayerIdx);
    if (seat->jackPlayerIdx == myJackIndex) {
      if (drawCount < 1) {
        CheckHandCardsCombo();
        seat->OnDrawCardEnd();
      } else {
        // For the local seat the end of the draw is reported when the cards have been shown; for
        // other seats below it follows directly, as they have nothing to show.
        DrawMyCard(drawCount, seat->DiceSkinEffectCardId, {seat, &VadOruvPlayer::OnDrawCardEnd}, false);
      }
    } else {
      seat->CardCtrl->DrawCards(drawCount);
      int32_t uniqueNum = 0;
      seat->CardCtrl->AddHandCard(seat->DiceSkinEffectCardId, uniqueNum);
      seat->OnDrawCardEnd();
    }
    ++seatsDrawn;
  }
  auto report = std::make_shared<MagicSelectBlockMsg>();
  report->playerNumber = localPlayerNumber;
  report->behaviourCount = behaviourCount;
  // The random count sits one place above the last seat's digit. If two seats are drawn holding 3
  // and 2 with both effects due, the tally is 3 + 2 * 10 = 23 and digit is 10; a random count of 7
  // then gives 23 + 10 * 10 * 7 = 723.
  GameNetwork::Instance().Send(report, tally + 10 * digit * GetRandomCount());
  onEnd();
}

// Takes the cards from the local control at once and queues a single show for all of them. A
// drawCount of zero or less draws nothing but still queues the show, so onEnd is run in its turn.
// With no local seat it returns without running onEnd.
void VadoruvManagerBase::DrawMyCard(int32_t drawCount, uint32_t diceSkinCardId, Action onEnd, bool isReverseDice) {
  VadOruvPlayer* local = LocalSeat();
  if (!local) return;
  JackCardControl& cards = *local->CardCtrl;
  std::vector<uint32_t> ids;
  std::vector<int32_t> uniques;
  for (int32_t i = 0; i < drawCount; ++i) {
    int32_t uniqueNum = 0;
    const uint32_t id = isReverseDice ? cards.DrawCardReverse(uniqueNum) : cards.DrawCard(uniqueNum);
    // An id of 0 means no card was drawn; it is skipped in both lists so that they stay the same
    // length.
    if (id == 0) continue;
    ids.push_back(id);
    uniques.push_back(uniqueNum);
  }
  if (diceSkinCardId != 0) {
    int32_t uniqueNum = 0;
    cards.AddHandCard(diceSkinCardId, uniqueNum);
    ids.push_back(diceSkinCardId);
    uniques.push_back(uniqueNum);
  }
  AddPlayerCards(ids, uniques, CardAddStatus::NormalDraw, true, std::move(onEnd));
}

// Queues the showing of cards that the caller has already put in the seat's control; it does not
// change the hand's contents itself. The rows are looked up now, but the view is fetched when the
// show's turn comes and again at its end, as it may have gone in between.
void VadoruvManagerBase::AddPlayerCards(const std::vector<uint32_t>& cardIds, const std::vector<int32_t>& uniqueNumbers,
                                        CardAddStatus cardAddStatus, bool isUpcards, Action onEnd) {
  QueueSeatPresentation(myJackIndex, {this, [this, rows = CardRows(cardIds), uniqueNumbers, cardAddStatus, isUpcards,
                                             onEnd](const Action& done) {
                                        JackHandView* hand = cardUI.Get();
                                        const Action finish = {this, [this, isUpcards, onEnd, done] {
                                                                 JackHandView* shown = cardUI.Get();
                                                                 if (isUpcards && shown) shown->UpCards();
                                                                 onEnd();
                                                                 // Comes last, since it may start the seat's next
                                                                 // show before returning, and the raised cards and
                                                                 // onEnd belong to this one.
                                                                 done();
                                                               }};
                                        if (!hand) {
                                          finish();
                                          return;
                                        }
                                        // Set before the cards are added because TakeOutOfRow and
                                        // StartTurnTimerAfterDraw read this flag to tell whether
                                        // cards are still on their way in.
                                        hand->SetDrawingCards(true);
                                        hand->AddPlayerCards(rows, uniqueNumbers, false, cardAddStatus, finish);
                                      }});
}

void VadoruvManagerBase::AddPlayerCard(uint32_t cardId, int32_t uniqueNumber, CardAddStatus cardAddStatus,
                                       bool isUpcards) {
  AddPlayerCards({cardId}, {uniqueNumber}, cardAddStatus, isUpcards, {});
}

void VadoruvManagerBase::CheckHandCardsCombo() {
  // A full hand draws nothing, whatever it holds: nothing is replaced that the other clients would not replace.
  QueueSeatPresentation(myJackIndex, {this, [this](const Action& done) {
                                        if (JackHandView* hand = cardUI.Get()) {
                                          hand->ShowCardText(Keys::INFO_HANDMAX, kHandMaxSeconds);
                                          hand->UpCards();
                                        }
                                        done();
                                      }});
}

// Gives the seat's first dice card, or the default card with unique number 0 when there is none.
// The result is 0 when there is no default card either.
uint32_t VadoruvManagerBase::GetFirstDiceCard(int32_t mjIdx, int32_t& uniqueNum) const {
  uniqueNum = 0;
  const VadOruvPlayer* seat = Seat(mjIdx);
  const uint32_t id = seat ? seat->CardCtrl->GetFirstDiceCard(uniqueNum) : 0;
  if (id != 0) return id;
  // Reset again, since the lookup above was given this variable and may have written to it.
  uniqueNum = 0;
  return defaultCardData ? defaultCardData->id : 0;
}

// Shuffles positions in the reward list rather than ids, and leaves the order in rewardIndexList
// for GiveHitRewardCards. With ids {11, 22, 33}, order {2, 0, 1} and a rewardCount of 2, the HUD
// shows 33 and 11, and those are the ones handed out. The shuffle is done before the HUD is looked
// at, so the order does not depend on there being one.
void VadoruvManagerBase::HandleJackHitRewardCard(const tables::MobjackHitReward& hitReward, int32_t rewardCount) {
  const std::vector<uint32_t>& candidates = hitReward.RewardItemIdList;
  rewardIndexList.clear();
  for (int32_t index = 0; index < static_cast<int32_t>(candidates.size()); ++index) rewardIndexList.push_back(index);
  Shuffle(rewardIndexList, *this);
  const int32_t shown = std::min(rewardCount, static_cast<int32_t>(rewardIndexList.size()));
  JackHudView* hud = gameUI.Get();
  for (int32_t i = 0; i < shown && hud; ++i) {
    const uint32_t id = candidates[static_cast<size_t>(rewardIndexList[static_cast<size_t>(i)])];
    const ActionCardData* card = FindCard(id);
    // The slot number stays tied to i, so an unknown card leaves its slot unfilled and the later
    // ones do not move up.
    if (!card) continue;
    const tables::MobjackActionCard* modeCard = eventModeTable ? eventModeTable->GetActionCard(id) : nullptr;
    JackRewardCard reward{.caption = Etc(modeCard ? modeCard->nameAlias : card->nameAlias), .card = card};
    if (!card->isDiceCard() && modeCard) reward.backSprite = card->isPassiveCard() ? kPassiveBack : kSpecialBack;
    hud->AddJackHitReward(i, reward);
  }
}

// Adds the reward to any seat's control but shows it just for the local one. With a full hand the
// card is not added, and the local player sees the full-hand text instead. The seat's
// OnGetHitComboCard runs in both cases.
void VadoruvManagerBase::GiveHitRewardCard(int32_t index, uint32_t rewardItemId) {
  VadOruvPlayer* seat = Seat(index);
  if (!seat) return;
  const bool isLocal = index == myJackIndex;
  if (seat->CardCtrl->GetHandCardCount() < maxHandCardCount) {
    int32_t uniqueNum = 0;
    seat->CardCtrl->AddHandCard(rewardItemId, uniqueNum);
    if (isLocal) AddPlayerCard(rewardItemId, uniqueNum, CardAddStatus::QuickDraw, false);
  } else if (isLocal) {
    CheckHandCardsCombo();
  }
  seat->OnGetHitComboCard();
}

// Needs HandleJackHitRewardCard to have run with the same hitReward, because rewardIndexList holds
// positions in that reward's list.
void VadoruvManagerBase::GiveHitRewardCards(const tables::MobjackHitReward& hitReward, int32_t rewardCount,
                                            const std::function<bool(const VadOruvPlayer&)>& isReceiver) {
  // Who gets which card is drawn now, with the rewards; only the showing waits.
  Shuffle(playerIds, *this);
  int32_t given = 0;
  for (const int32_t id : playerIds) {
    if (given >= rewardCount || given >= static_cast<int32_t>(rewardIndexList.size())) break;
    VadOruvPlayer* seat = SeatOfPlayerId(id);
    if (!seat || !isReceiver(*seat)) continue;
    const auto pick = static_cast<size_t>(rewardIndexList[static_cast<size_t>(given)]);
    GiveHitRewardCard(seat->jackPlayerIdx, hitReward.RewardItemIdList[pick]);
    // Moves on only after a card is given, so skipped players use up no reward. With player order
    // {3, 1, 2} and player 1 not a receiver, player 3 gets the first reward and player 2 the
    // second.
    ++given;
  }
}

void VadoruvManagerBase::PresentShieldCard(int32_t seatIdx, const ActionCardData& shield, bool holds,
                                           Action afterShown) {
  // The address of the card is kept for a show that may start much later, so shield must outlive
  // the queue. It also serves to find the widget, which matches only if it points to the same row
  // object.
  const Action start = {this, [this, seatIdx, holds, card = &shield] {
                          JackHandView* hand = cardUI.Get();
                          if (!hand) return;
                          JackCardView* widget =
                              seatIdx == myJackIndex
                                  ? hand->FindCard([card](const JackCardView& each) { return each.cardData() == card; })
                                  : nullptr;
                          // A widget is looked for in the local hand alone. Other seats, and a
                          // local card with no widget, play the card event instead. Either way the
                          // show ends through OnEndCardAction or the stall timer.
                          if (widget) {
                            widget->MarkDisabledUse();
                            if (holds) {
                              hand->UseActionCardLocal(seatIdx, *widget, 0);
                            } else {
                              hand->UseFailedShieldCardLocal(seatIdx, *widget);
                            }
                            return;
                          }
                          if (holds) {
                            hand->ExecuteCardEvent(*card, seatIdx);
                          } else {
                            hand->ExecuteCardFailedEvent(*card, seatIdx);
                          }
                        }};
  QueueHandPresentation(seatIdx, start, std::move(afterShown));
}

void VadoruvManagerBase::CardAction_Shield(int32_t mjPlayerIdx, const ActionCardData& cardData) {
  if (VadOruvPlayer* seat = Seat(mjPlayerIdx)) seat->ExecuteActionShieldCard(cardData);
  // Goes down even when the seat is not found, so the count does not depend on the lookup.
  --extraTurnDelayCount;
}

void VadoruvManagerBase::CardAction_DropCard(int32_t playerIdx) {
  VadOruvPlayer* seat = Seat(playerIdx);
  if (!seat || seat->isAI) return;
  JackCardControl& cards = *seat->CardCtrl;
  // Read before the hand is emptied; the new hand is one card larger, so a seat left with 3 cards
  // asks for 4.
  const int32_t held = cards.GetHandCardCount();
  cards.RemoveCardAllFromHand();
  const std::vector<uint32_t> drawn = cards.GetCards(held + 1);
  if (playerIdx != myJackIndex) return;
  QueueSeatPresentation(myJackIndex, {this, [this, drawn](const Action& done) {
                                        if (JackHandView* hand = cardUI.Get()) {
                                          // Clearing and dealing form one queued step, so no other
                                          // show of this seat can come between them.
                                          hand->RemoveCardAll();
                                          hand->InitializeDrawFirst(drawn);
                                        }
                                        done();
                                      }});
}

// Draws as many cards as the text says, limited to the free places: a value of 3 with 4 cards held
// and a limit of 5 draws 1. Text that does not parse as a number does nothing.
void VadoruvManagerBase::CardAction_GenDice(int32_t playerIdx, const std::string& actionValues) {
  VadOruvPlayer* seat = Seat(playerIdx);
  const std::optional<int32_t> value = Parse<int32_t>(actionValues);
  if (!seat || seat->isAI || !value) return;
  const int32_t count = std::min(*value, maxHandCardCount - seat->CardCtrl->GetHandCardCount());
  if (playerIdx == myJackIndex) {
    DrawMyCard(count, 0, {}, false);
  } else {
    seat->CardCtrl->DrawCards(count);
  }
}

// Other seats pass the whole card row to their control, while the local seat goes through
// DrawMyCard so the cards are also shown. The limit to free places is worked out here for the
// local seat only.
void VadoruvManagerBase::CardAction_GenDiceReverse(int32_t mjIdx, const ActionCardData& cardData) {
  VadOruvPlayer* seat = Seat(mjIdx);
  if (!seat || seat->isAI) return;
  if (mjIdx != myJackIndex) {
    seat->CardCtrl->DrawReverseDice(cardData);
    return;
  }
  DrawMyCard(std::min(cardData.GetMultipleValue(0), maxHandCardCount - seat->CardCtrl->GetHandCardCount()), 0, {},
             true);
}

void VadoruvManagerBase::ExecuteVoodoDollCardTrigger(VadOruvPlayer& player, const ActionCardData& voodooDollCardInfo,
                                                     Action afterShown) {
  // The control is told at once, ahead of the queued show, so rules that read it do not wait for
  // the animation. The card's address is kept for that show and must stay valid until then.
  player.CardCtrl->UseVoodoCard(voodooDollCardInfo.id);
  const int32_t seatIdx = player.jackPlayerIdx;
  const bool isLocal = seatIdx == myJackIndex;
  const Action start = {this, [this, seatIdx, isLocal, card = &voodooDollCardInfo] {
                          JackHandView* hand = cardUI.Get();
                          if (!hand) return;
                          if (!isLocal) {
                            hand->ExecuteCardEvent(*card, seatIdx);
                            return;
                          }
                          JackCardView* widget =
                              hand->FindCard([card](const JackCardView& each) { return each.cardData() == card; });
                          if (!widget) {
                            hand->ExecuteCardEvent(*card, seatIdx);
                            return;
                          }
                          widget->MarkDisabledUse();
                          hand->UseActionCardLocal(myJackIndex, *widget, 0);
                        }};
  QueueHandPresentation(seatIdx, start, std::move(afterShown));
}

// Keeps the longest delay asked for, not the sum: 1.5 followed by 1.0 leaves 1.5.
void VadoruvManagerBase::ApplyExtraTurnDelay(float delay) { extraTurnDelay = std::max(extraTurnDelay, delay); }

// Reading uses the delay up: it is set back to 0, so a second call gives nothing until a new delay
// is applied.
std::optional<float> VadoruvManagerBase::ExtraTurnDelay() {
  if (extraTurnDelay <= 0) return std::nullopt;
  return std::exchange(extraTurnDelay, 0.0f);
}

// Shows of one seat run strictly in order, while different seats run side by side. On an idle seat
// the show starts inside this call, so callers must have their state ready before queueing.
void VadoruvManagerBase::QueueSeatPresentation(int32_t mjIdx, Callback<void(Action done)> present) {
  SeatShows& shows = m_seatShows[mjIdx];
  shows.waiting.push_back(std::move(present));
  if (!shows.running) RunNextSeatPresentation(mjIdx);
}

// Queues a show whose end is reported by the hand view rather than by the show itself. If the hand
// is missing or has no selected card for the seat, startOnHand is skipped but afterShown still
// runs, so game logic placed there is not lost.
void VadoruvManagerBase::QueueHandPresentation(int32_t mjIdx, Action startOnHand, Action afterShown) {
  QueueSeatPresentation(mjIdx, {this, [this, mjIdx, startOnHand, afterShown](const Action& done) {
                                  // Shared by the two ways a show can end, the hand's report and
                                  // the stall timer. Whichever comes first sets it, so afterShown
                                  // and done run once.
                                  const auto ended = std::make_shared<bool>(false);
                                  const Action finish = {this, [ended, afterShown, done] {
                                                           if (std::exchange(*ended, true)) return;
                                                           afterShown();
                                                           done();
                                                         }};
                                  JackHandView* hand = cardUI.Get();
                                  if (!hand || !hand->HasSelectedPlayerCardUI(mjIdx)) {
                                    finish();
                                    return;
                                  }
                                  // Stored before startOnHand is called, so that a show which ends
                                  // at once still finds its callback.
                                  m_seatShows[mjIdx].onHandEnd = finish;
                                  CallAfter(kPresentationStallSeconds,
                                            {this, [mjIdx, ended, finish] {
                                               if (*ended) return;
                                               LogWarning("Stall: the card of seat {} was never shown to its end",
                                                          mjIdx);
                                               finish();
                                             }});
                                  startOnHand();
                                }});
}

bool VadoruvManagerBase::IsSeatPresenting(int32_t mjIdx) const {
  const auto found = m_seatShows.find(mjIdx);
  return found != m_seatShows.end() && found->second.running;
}

// Also counts shows an AI still has left, which are not in the seat queues.
bool VadoruvManagerBase::IsPresentingAny() const {
  for (const VadOruvPlayer* seat : Seats()) {
    if (IsSeatPresenting(seat->jackPlayerIdx)) return true;
    if (seat->VadoruvAI && seat->VadoruvAI->HasShowLeft()) return true;
  }
  return false;
}

// Holds the end of the phase until no seat has anything left to show. The flag is set at once
// rather than when the wait is over, so a second call during the wait is dropped along with its
// end routine.
void VadoruvManagerBase::EndPhaseWhenShown(std::function<Routine()> end, std::string_view name) {
  if (m_isTurnEnding) return;
  m_isTurnEnding = true;
  StartRoutine(
      [this, end = std::move(end)]() -> Routine {
        co_await Until([this] { return !IsPresentingAny(); });
        co_await end();
      },
      name);
}

// Takes a place in the local seat's queue, behind draws already waiting, and then also waits for
// the hand's drawing flag to clear. While it waits the seat counts as presenting, so
// EndPhaseWhenShown waits for it too.
void VadoruvManagerBase::StartTurnTimerAfterDraw(Action startTimer) {
  const int32_t count = behaviourCount;
  QueueSeatPresentation(myJackIndex, {this, [this, count, startTimer](const Action& done) {
                                        StartRoutine([this, count, startTimer, done]() -> Routine {
                                          co_await Until([this] {
                                            const JackHandView* hand = cardUI.Get();
                                            return !hand || !hand->IsDrawingCards();
                                          });
                                          // The step may have changed or the turn begun to end
                                          // during the wait, and a timer started then would belong
                                          // to the wrong step. The queue is released in either
                                          // case.
                                          if (count == behaviourCount && !m_isTurnEnding) startTimer();
                                          done();
                                        });
                                      }});
}

// Starts the seat's next show, or marks the seat idle when none is left. The show is moved out and
// removed before it is called, because it may call done straight away and re-enter here; left in
// the queue, it would be started again.
void VadoruvManagerBase::RunNextSeatPresentation(int32_t mjIdx) {
  SeatShows& shows = m_seatShows[mjIdx];
  if (shows.waiting.empty()) {
    shows.running = false;
    return;
  }
  shows.running = true;
  const Callback<void(Action)> step = std::move(shows.waiting.front());
  shows.waiting.pop_front();
  const auto ended = std::make_shared<bool>(false);
  step({this, [this, mjIdx, ended] {
          // A show that reports its end twice would otherwise start the following one while
          // another is still running.
          if (std::exchange(*ended, true)) return;
          RunNextSeatPresentation(mjIdx);
        }});
}

}  // namespace orvane::modes
