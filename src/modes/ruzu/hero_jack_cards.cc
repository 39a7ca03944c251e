#include "client/assets/client_tables.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/room_info.h"
#include "client/theme/texts.h"
#include "engine/scene/clock.h"
#include "modes/ruzu/hero_jack_manager.h"
#include "modes/ruzu/hero_jack_player.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

namespace Consts = VadoruvDefine::MobjackConsts;
using tables::ActionCardData;
using tables::CardAction;

const ActionCardData* FindActionCard(uint32_t id) { return Tables().actionCardDataTable().FindCard(id); }

/// The cards after which the player may play on.
bool PlaysAgain(CardAction action) {
  return action == CardAction::AddHp || action == CardAction::AddAp || action == CardAction::GambleAP;
}

}  // namespace

void HeroJackManager::OnUseMyCard(JackCardView& actionCardUI) {
  const ActionCardData* card = actionCardUI.cardData();
  if (!card) return;
  RuzuHudView* hud = Hud();
  JackHudView* frame = gameUI.Get();
  SelectCardState state = SelectCardState::Normal;
  if (card->isDiceCard() && myTeamIndex == curCloseTeamIdx) {
    SelectTurnCardDone();
    if (hud) hud->StopCheckWarningTime();
    if (frame) frame->HideMessage();
    state = SelectCardState::Attack;
  } else {
    // A card that is not a die leaves the seat still owing its die.
    if (card->isDiceCard()) SelectTurnCardDone();
    if (hud) hud->StopCheckWarningTime();
    if (frame) frame->ShowMessage(Etc(Consts::MessageTextKey::NOTICE_DICE), kNoticeSeconds);
  }
  // Nothing happens until the choice comes back through the relay, to every client alike.
  GameMessageSender::SelectCard(localPlayerNumber, behaviourCount, card->id, actionCardUI.UniqueNumber(), state);
}

SelectCardState HeroJackManager::TimeOverState() const {
  return curCloseTeamIdx >= 0 ? SelectCardState::Attack : SelectCardState::TimeOver;
}

const ActionCardData* HeroJackManager::AcceptChoice(HeroJackPlayer& seat, uint32_t cardID, SelectCardState state) {
  const ActionCardData* card = FindActionCard(cardID);
  // Only a die aims: any other card is played as in the jack phase, with state Normal.
  bool isPlayable = card != nullptr && (card->isDiceCard() || state != SelectCardState::Attack);
  if (card && card->isDiceCard()) {
    if (state == SelectCardState::Attack) {
      // An attack die belongs to a living seat of the attacking side, once a turn.
      isPlayable = curCloseTeamIdx >= 0 && seat.TeamIndex == curCloseTeamIdx && !seat.isDeath && !seat.IsSendAttackDice;
    } else {
      // One die a phase: a second one, say from a substitute that crossed the player's own choice, is dropped.
      isPlayable = (state == SelectCardState::Normal || state == SelectCardState::TimeOver) && !seat.isSendCardJack;
    }
  }
  if (isPlayable) return card;
  // The seat may still choose, on every client alike, or the phase would never end.
  RegisterSeatAgain(seat);
  return nullptr;
}

void HeroJackManager::ExecuteCard(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                                  SelectCardState selectCardState) {
  ExecuteChoice(cardID, cardUniqueNum, mjPlayerIdx, selectCardState, false);
}

void HeroJackManager::ExecuteCardImmediately(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                                             SelectCardState selectCardState) {
  ExecuteChoice(cardID, cardUniqueNum, mjPlayerIdx, selectCardState, true);
}

void HeroJackManager::ExecuteChoice(uint32_t cardID, int32_t cardUniqueNum, int32_t mjIdx, SelectCardState state,
                                    bool isSimul) {
  HeroJackPlayer* seat = RuzuSeat(mjIdx);
  if (!seat || !AcceptChoice(*seat, cardID, state)) return;
  seat->CardCtrl->UseCard(cardID, cardUniqueNum, false);
  if (state == SelectCardState::Attack) {
    ExecuteCard_Attack(cardID, cardUniqueNum, mjIdx, state, isSimul);
  } else {
    ExecuteCard_Jack(cardID, cardUniqueNum, mjIdx, state, isSimul);
  }
}

void HeroJackManager::ExecuteCard_Jack(uint32_t cardID, int32_t cardUniqueNum, int32_t mjIdx, SelectCardState state,
                                       bool isSimul) {
  HeroJackPlayer* seat = RuzuSeat(mjIdx);
  const ActionCardData* card = FindActionCard(cardID);
  if (!seat || !card) return;
  const bool isLocal = mjIdx == myJackIndex;
  int32_t die = 0;
  if (card->isDiceCard()) die = AddJackRollDice(*card, seat->TeamIndex, seat->CardCtrl->RollDice(*card));
  // A choice that the timer or a substitute made for the local player is shown as a teammate's; its card leaves the
  // hand by its own id and number, whatever the player last touched.
  const bool isOwnPlay = isLocal && state == SelectCardState::Normal && !isSimul;
  if (isSimul) {
    if (isLocal) PresentJackCard(mjIdx, *card, die, false, cardUniqueNum, true);
  } else {
    PresentJackCard(mjIdx, *card, die, isOwnPlay, cardUniqueNum, isLocal && !isOwnPlay);
  }
  if (card->isDiceCard()) {
    seat->OnUseCard();
    CheckSendCardJackAll(seat->TeamIndex);
  } else {
    RegisterSeatAgain(*seat);
    if (PlaysAgain(card->action)) seat->HideStateUI(VadoruvStateType::None);
  }
  ExecuteCardAction(*card, mjIdx, isSimul);
}

void HeroJackManager::PresentJackCard(int32_t mjIdx, const ActionCardData& card, int32_t die, bool isOwnPlay,
                                      int32_t uniqueNum, bool removeFromHand) {
  const bool isOurs = TeamOf(mjIdx) == myTeamIndex;
  const Action start = {this, [this, mjIdx, card = &card, die, isOwnPlay, uniqueNum, removeFromHand, isOurs] {
                          JackHandView* hand = cardUI.Get();
                          if (!hand) return;
                          JackCardView* widget = mjIdx == myJackIndex ? hand->FindCard(card->id, uniqueNum) : nullptr;
                          if (isOwnPlay && widget) {
                            hand->UseActionCardLocal(myJackIndex, *widget, die);
                            return;
                          }
                          if (removeFromHand && widget) hand->TakeOutOfRow(*widget);
                          if (!card->isDiceCard()) {
                            hand->ExecuteCardEvent(*card, mjIdx);
                          } else if (isOurs) {
                            hand->ExecuteDiceCardEvent(*card, mjIdx, die);
                          } else {
                            // The other side's dice stay hidden until the turn's result.
                            hand->ExecuteImmediatelyDiceCardEvent(*card, mjIdx);
                          }
                        }};
  const bool isLocalDie = mjIdx == myJackIndex && card.isDiceCard();
  const Action afterShown = {this, [this, isLocalDie] {
                               JackHandView* hand = cardUI.Get();
                               if (isLocalDie && hand) hand->DownCards();
                             }};
  QueueHandPresentation(mjIdx, start, afterShown);
}

void HeroJackManager::ExecuteCardAction(const ActionCardData& cardData, int32_t mjPlayerIdx, bool isSimul) {
  HeroJackPlayer* seat = RuzuSeat(mjPlayerIdx);
  if (!seat) return;
  const int32_t team = seat->TeamIndex;
  switch (cardData.action) {
    case CardAction::Shield:
      // Played as a choice rather than raised against a hit: it shows, and nothing waits for it.
      seat->ExecuteActionShieldCard(cardData);
      break;
    case CardAction::AddHp: CardAction_AddHp(team, cardData.id, isSimul); break;
    case CardAction::AddAp: CardAction_AddAp(team, cardData.id, isSimul); break;
    case CardAction::DropCards: CardAction_DropCard(mjPlayerIdx); break;
    case CardAction::GenDice: CardAction_GenDice(mjPlayerIdx, cardData.actionValues); break;
    case CardAction::GenDiceReverse: CardAction_GenDiceReverse(mjPlayerIdx, cardData); break;
    case CardAction::GambleAP: CardAction_GambleAp(mjPlayerIdx, cardData.id, isSimul); break;
    default: break;
  }
  if (PlaysAgain(cardData.action) && mjPlayerIdx == myJackIndex) {
    QueueSeatPresentation(myJackIndex, {this, [this](const Action& done) {
                                          if (JackHandView* hand = cardUI.Get()) hand->OneMoreTurn();
                                          done();
                                        }});
  }
  if (!cardData.isDiceCard()) return;
  seat->OnCompleteJack();
  OnPlayedJack(team);
}

void HeroJackManager::CardAction_AddHp(int32_t team, uint32_t cardId, bool isSimul) {
  const tables::MobjackActionCard* row = eventModeTable ? eventModeTable->GetActionCard(cardId) : nullptr;
  if (!row) return;
  ExecuteAddHPs(team, row->actionValues, isSimul);
  UpdateTeamHP(team);
}

void HeroJackManager::CardAction_AddAp(int32_t team, uint32_t cardId, bool isSimul) {
  const tables::MobjackActionCard* row = eventModeTable ? eventModeTable->GetActionCard(cardId) : nullptr;
  if (row) ExecuteAddAPs(team, row->actionValues, isSimul);
}

void HeroJackManager::CardAction_GambleAp(int32_t mjIdx, uint32_t cardId, bool isSimul) {
  HeroJackPlayer* seat = RuzuSeat(mjIdx);
  const tables::MobjackActionCard* row = eventModeTable ? eventModeTable->GetActionCard(cardId) : nullptr;
  if (!seat || seat->isDeath || !row) return;
  seat->AddAP(row->actionValues, isSimul);
}

void HeroJackManager::ExecuteAddHPs(int32_t team, int32_t amount, bool isSimul) {
  for (HeroJackPlayer* seat : TeamSeats(team)) {
    if (!seat->isDeath) {
      seat->AddHP(amount, isSimul);
      continue;
    }
    // A healing brings the fallen back, with one hit point whatever it heals.
    seat->PlayEscape();
    HandleSkillActive(*seat, false);
    seat->AddHP(1, isSimul);
    // One raised while its side's attack dice are being played came too late to choose one, the computer's seats
    // having chosen as the phase opened: it strikes from the next attack on.
    if (isStateCardPlay && team == curCloseTeamIdx) {
      seat->IsSendAttackDice = true;
      seat->IsCompleteAttackDice = true;
    }
  }
}

void HeroJackManager::ExecuteAddAPs(int32_t team, int32_t amount, bool isSimul) {
  for (HeroJackPlayer* seat : TeamSeats(team)) {
    if (!seat->isDeath) seat->AddAP(amount, isSimul);
  }
}

Routine HeroJackManager::CorAICardPredecessor() {
  // Only the choice, and the draws it makes, happen here; the cards are played after the people's draws.
  const float turnStart = RealTime();
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
    if (!seat->isAI || !seat->VadoruvAI) continue;
    if (isFirstTakeDone) seat->CardCtrl->DrawCards(GetDrawTurnCount(seat->jackPlayerIdx));
    VadoruvAI& ai = *seat->VadoruvAI;
    ai.ClearSelectCardTime();
    ai.ClearShows();
    ai.InitSendCardTimes(turnStart, GetDelayAISelectDiceCard(seat->playerId),
                         GetDelayAISelectComboCard(seat->playerId));
    std::vector<const ActionCardData*> hand;
    for (const JackCardControl::CardData& card : seat->CardCtrl->HandCardPile()) {
      if (const ActionCardData* row = seat->CardCtrl->Find(card.cardId)) hand.push_back(row);
    }
    ai.SelectHandCardRecursive(hand);
  }
  co_await NextFrame();
}

Action HeroJackManager::ExecuteJackCardAI(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                                          int32_t diceNumber) {
  HeroJackPlayer* seat = RuzuSeat(mjPlayerIdx);
  if (!seat) return {};
  // The default die, which a hand without dice plays, is played although the hand does not hold it.
  seat->CardCtrl->UseCard(cardID, cardUniqueNum, false);
  const ActionCardData* card = FindActionCard(cardID);
  if (!card) return {};
  if (card->isDiceCard()) {
    if (seat->isSendCardJack) return {};
    AddJackRollDice(*card, seat->TeamIndex, diceNumber);
    seat->OnUseCard();
    CheckSendCardJackAll(seat->TeamIndex);
  } else if (PlaysAgain(card->action)) {
    seat->HideStateUI(VadoruvStateType::None);
  }
  ExecuteCardAction(*card, mjPlayerIdx, false);
  return {this,
          [this, card, mjPlayerIdx, diceNumber] { PresentJackCard(mjPlayerIdx, *card, diceNumber, false, 0, false); }};
}

}  // namespace orvane::modes
