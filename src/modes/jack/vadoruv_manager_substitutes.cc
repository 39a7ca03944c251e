/*
 * Plays cards for those who do not choose themselves: the local player when time runs out, players
 * who have disconnected, and the computer's seats. The first two go out as SelectCard messages
 * carrying behaviourCount, and for a missing player the clients settle on one sender without
 * talking, by taking the highest eligible player id. Computer seats need no message here:
 * ChooseAICards plays their cards at once, and SelectJackCardAI shows them later, at think times
 * drawn from the map seed. Too many time-overs end in ShowDialogForExitLobby.
 */
#include "client/app/scene_manager.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/net/network_manager.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/room_info.h"
#include "client/net/rooms/matching_starter.h"
#include "client/net/rooms/relay_network.h"
#include "core/numbers.h"
#include "engine/scene/clock.h"
#include "modes/jack/vadoruv_manager_base.h"
#include "modes/jack/vadoruv_player.h"
#include "tables/data_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

constexpr std::string_view kTimeoutExitKey = "EventModeTimeoutErrorText";
constexpr float kRelayResetDelay = 1;

// The computer's think times: a least time and the span above it.
constexpr float kDiceCardLeast = 1.8f;
// Scaled by ThinkShare, which runs from 0 to 1, so the delay for a dice card lies between 1.8 and
// 7.8.
constexpr float kDiceCardSpan = 6.0f;
constexpr float kComboCardLeast = 1.4f;
// Gives combo cards a delay between 1.4 and 4.1.
constexpr float kComboCardSpan = 2.7f;

/// The share of the span, the same on every client: from the map seed, without a draw. A negative seed gives 0.
float ThinkShare(int32_t turnCount, int32_t playerId) {
  // Turn 3 and player 2 give 3 + 20 + 100 = 123; a seed of 1000 leaves 16, a share of about 0.13,
  // so the dice card waits about 2.58 and the combo card about 1.75. The 64-bit product keeps
  // large ids from overflowing.
  const int64_t d = static_cast<int64_t>(turnCount) + 10LL * playerId + 100;
  // Keeps the remainder below from dividing by zero, as turn 0 with player -10 would.
  if (d == 0) return 0;
  const int64_t remainder = MatchingStarter::Instance().mapSeed() % d;
  return Clamp(static_cast<float>(remainder) / static_cast<float>(d), 0.0f, 1.0f);
}

}  // namespace

// Without a relay there is no member list to check against, so everyone counts as present.
bool VadoruvManagerBase::IsInRelayRoom(const std::string& playGuid) const {
  const RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  return !relay || std::ranges::find(relay->playerJoinRoom, playGuid) != relay->playerJoinRoom.end();
}

// Waits until the seat's presentation, the drawing of cards and the input lock are over, because
// the hand is not settled before that. With isPassTimeOverCount set, the card is still played but
// the time-over is neither counted nor able to send the player to the lobby.
Routine VadoruvManagerBase::CorSendCardTimeOver(bool isPassTimeOverCount) {
  if (JackHandView* hand = cardUI.Get()) hand->SetTimeOver(true);
  const auto isBusy = [this] {
    const JackHandView* hand = cardUI.Get();
    return IsSeatPresenting(myJackIndex) || (hand && (hand->IsDrawingCards() || !hand->EnableUseInput()));
  };
  while (isBusy()) co_await NextFrame();
  // A die played for the player meanwhile, by a substitute say, is its choice: there is nothing to play or count.
  if (IsSelectTurnCardDone()) co_return;
  if (!isPassTimeOverCount) ++timeOverCount;

  uint32_t cardId = 0;
  int32_t uniqueNum = 0;
  JackHandView* hand = cardUI.Get();
  const JackCardView* shown =
      hand ? hand->FindCard([](const JackCardView& card) { return card.cardData() && card.cardData()->isDiceCard(); })
           : nullptr;
  if (shown) {
    cardId = shown->cardData()->id;
    uniqueNum = shown->UniqueNumber();
  } else {
    // Without a die in the hand the default one is played, as a substitute plays it.
    cardId = GetFirstDiceCard(myJackIndex, uniqueNum);
  }
  // An id of 0 means there is no card to play: nothing is sent and the choice is not marked as
  // done, though the time-over has been counted.
  if (cardId != 0) {
    SelectTurnCardDone();
    GameMessageSender::SelectCard(localPlayerNumber, behaviourCount, cardId, uniqueNum, TimeOverState());
  }
  // Comes after the send, so the time-over that reaches the limit still delivers its card to the
  // others.
  if (!isPassTimeOverCount && timeOverCount >= VadoruvDefine::MobjackConsts::BANCOUNT_TIMEOVER) {
    ShowDialogForExitLobby(kTimeoutExitKey);
  }
}

void VadoruvManagerBase::SelectCardDisconnectedPlayers(SelectCardState selectCardState) {
  if (!isStateCardPlay) return;
  // Walks a copy, so a change to disconnectedPlayerList during the calls cannot upset the loop.
  const std::vector<std::string> disconnected = disconnectedPlayerList;
  for (const std::string& guid : disconnected) SelectCardInsteadSomeplayer(guid, selectCardState);
}

// Works for a seat that has not sent its card yet; with none left for this guid it does nothing,
// which makes repeated calls harmless.
void VadoruvManagerBase::SelectCardInsteadSomeplayer(const std::string& somePlayerGuid,
                                                     SelectCardState selectCardState) {
  VadOruvPlayer* seat = nullptr;
  for (VadOruvPlayer* candidate : Seats()) {
    if (candidate->playGuid != somePlayerGuid || IsSendCardPlayer(candidate->jackPlayerIdx)) continue;
    seat = candidate;
    break;
  }
  if (!seat) return;
  // Noted before the sender is known, so clients that send nothing also record that this seat is
  // being played for.
  RegistInsteadCardPlayerId(seat->jackPlayerIdx);
  int32_t uniqueNum = 0;
  const uint32_t cardId = GetFirstDiceCard(seat->jackPlayerIdx, uniqueNum);
  const int32_t sender = GetPlayerIdSendCardInstead(seat->playerId);
  const VadOruvPlayer* local = LocalSeat();
  if (!local || sender < 0 || local->playerId != sender) return;
  // Player numbers in the message start at 1, while playerId starts at 0.
  GameMessageSender::SelectCard(static_cast<uint32_t>(seat->playerId) + 1, behaviourCount, cardId, uniqueNum,
                                selectCardState);
}

// Gives -1 if nobody can send. With human players 0, 1 and 3 and computer seat 2, a disconnected 3
// is played by 1, and if 1 drops out too, both are played by 0. Clients that see the same seats
// and room reach the same answer.
int32_t VadoruvManagerBase::GetPlayerIdSendCardInstead(int32_t insteadPlayerId) const {
  int32_t sender = -1;
  for (const VadOruvPlayer* seat : Seats()) {
    if (seat->isDisconnected || seat->isAI || seat->playerId == insteadPlayerId) continue;
    // One who has left the room can send nothing, for the others or for itself.
    if (!IsInRelayRoom(seat->playGuid)) continue;
    sender = std::max(sender, seat->playerId);
  }
  return sender;
}

// Here the caller brings the card, and the player being played for is not excluded from sending.
// The highest eligible id sends; the other clients return.
void VadoruvManagerBase::SelectCardInsteadSomePlayer(uint32_t playerNumber, uint32_t cardId, int32_t uniqueNumber,
                                                     SelectCardState selectCardState) {
  const VadOruvPlayer* sender = nullptr;
  for (const VadOruvPlayer* seat : Seats()) {
    if (seat->isDisconnected || seat->isAI || !IsInRelayRoom(seat->playGuid)) continue;
    if (!sender || seat->playerId > sender->playerId) sender = seat;
  }
  if (!sender || sender->jackPlayerIdx != myJackIndex) return;
  GameMessageSender::SelectCard(playerNumber, behaviourCount, cardId, uniqueNumber, selectCardState);
}

Routine VadoruvManagerBase::CorAICardPredecessor() {
  ChooseAICards();
  co_await SelectJackCardAI();
}

void VadoruvManagerBase::ChooseAICards() {
  // One start time for the whole pass, on the same clock that SelectJackCardAI later hands to
  // ShowIfTimeUp.
  const float turnStart = RealTime();
  for (const PlayerInfoPtr& player : roomInfo->Players) {
    if (!player->aiPlayer) continue;
    VadOruvPlayer* seat = nullptr;
    for (VadOruvPlayer* candidate : Seats()) {
      if (!candidate->isAI || candidate->playerId != player->playerId || !candidate->VadoruvAI) continue;
      seat = candidate;
      break;
    }
    if (!seat) continue;
    if (isFirstTakeDone) seat->CardCtrl->DrawCards(GetDrawTurnCount(seat->jackPlayerIdx));
    modes::VadoruvAI& ai = *seat->VadoruvAI;
    // What an earlier turn left unshown would pair with this turn's cards.
    ai.ClearSelectCardTime();
    ai.ClearShows();
    ai.InitSendCardTimes(turnStart, GetDelayAISelectDiceCard(player->playerId),
                         GetDelayAISelectComboCard(player->playerId));
    std::vector<const tables::ActionCardData*> hand;
    for (const JackCardControl::CardData& card : seat->CardCtrl->HandCardPile()) {
      // Cards without a table row are left out, so the choice works on known cards.
      if (const tables::ActionCardData* row = seat->CardCtrl->Find(card.cardId)) hand.push_back(row);
    }
    ai.SelectHandCardRecursive(hand);
    ApplyChosenAICards(*seat);
  }
}

// The effects of the chosen cards take place here, at once; what comes back is just the visible
// part, queued for its time. An empty action is queued too, so shows and think times stay in step.
void VadoruvManagerBase::ApplyChosenAICards(VadOruvPlayer& seat) {
  modes::VadoruvAI& ai = *seat.VadoruvAI;
  while (ai.HasSendCard()) {
    const JackCardControl::CardData card = ai.UseCard();
    // A card that has left the hand since it was chosen is not played, and shows nothing in its turn.
    ai.QueueShow(card.cardId == 0
                     ? Action()
                     : ExecuteJackCardAI(card.cardId, card.uniqueNumber, seat.jackPlayerIdx, ai.CurDiceNumber));
  }
}

// Checks the computer seats once a frame until no show is left, then clears isSelectJackAIs. A
// requested result moves netResultState off NONE and ends the loop early.
Routine VadoruvManagerBase::SelectJackCardAI() {
  isSelectJackAIs = true;
  while (netResultState == NetworkResultState::NONE) {
    bool isLeft = false;
    for (VadOruvPlayer* seat : Seats()) {
      if (!seat->isAI || !seat->VadoruvAI || !seat->VadoruvAI->HasShowLeft()) continue;
      isLeft = true;
      seat->VadoruvAI->ShowIfTimeUp(RealTime());
    }
    if (!isLeft) {
      isSelectJackAIs = false;
      co_return;
    }
    co_await NextFrame();
  }
}

// Plays nothing and returns an empty action, the same thing that is queued for a card no longer in
// the hand.
Action VadoruvManagerBase::ExecuteJackCardAI(uint32_t /*cardID*/, int32_t /*cardUniqueNum*/, int32_t /*mjPlayerIdx*/,
                                             int32_t /*diceNumber*/) {
  return {};
}

float VadoruvManagerBase::GetDelayAISelectDiceCard(int32_t playerId) const {
  return kDiceCardLeast + kDiceCardSpan * ThinkShare(turnCount, playerId);
}

float VadoruvManagerBase::GetDelayAISelectComboCard(int32_t playerId) const {
  return kComboCardLeast + kComboCardSpan * ThinkShare(turnCount, playerId);
}

void VadoruvManagerBase::ShowDialogForExitLobby(std::string_view etcTextKey) {
  if (isExitLobby) return;
  // The network manager may be gone once the delay has passed, so its presence is checked then and
  // not now.
  CallAfter(kRelayResetDelay, {this, [] {
                                 if (NetworkManager::HasInstance()) NetworkManager::Instance().RelayNetworkReset();
                               }});
  MessageDialog::DoModal(Tables().GetEtcText(std::string(etcTextKey)), "", MessageDialog::BtnType::Ok,
                         {kNoOwner, [] { OrvaneSceneManager::Instance().ChangeScene(SceneType::Lobby); }});
  isExitLobby = true;
}

}  // namespace orvane::modes
