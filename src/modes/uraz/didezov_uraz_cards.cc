#include "client/assets/client_tables.h"
#include "client/effects/one_shot_effects.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/room_info.h"
#include "client/theme/texts.h"
#include "core/log.h"
#include "engine/scene/clock.h"
#include "match/board/game_block_monster.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/didezov_uraz_manager.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/status_effect_table.h"

namespace orvane::modes {
namespace {

namespace Consts = VadoruvDefine::MobjackConsts;
using MonsterSkill = tables::EventModeTable::MonsterSkillType;
using tables::ActionCardData;
using tables::CardAction;

const ActionCardData* FindCard(uint32_t id) { return Tables().actionCardDataTable().FindCard(id); }

bool PlaysAgain(CardAction action) {
  return action == CardAction::Shield || action == CardAction::AddHp || action == CardAction::AddAp ||
         action == CardAction::GambleAP;
}

}  // namespace

void DidezovUrazManager::OnUseMyCard(JackCardView& actionCardUI) {
  const ActionCardData* card = actionCardUI.cardData();
  if (!card) return;
  if (card->isDiceCard()) {
    SelectTurnCardDone();
    if (UrazHudView* hud = Hud()) hud->StopCheckWarningTime();
    if (JackHudView* frame = gameUI.Get()) {
      frame->ShowMessage(
          Etc(isUpDown ? Consts::MessageTextKey::NOTICE_OVER_DICE : Consts::MessageTextKey::NOTICE_UNDER_DICE,
              targetDiceNum),
          kNoticeSeconds);
    }
  }
  // Nothing else happens until the choice comes back through the relay, to every client alike.
  GameMessageSender::SelectCard(localPlayerNumber, behaviourCount, card->id, actionCardUI.UniqueNumber(),
                                SelectCardState::Normal);
}

// The player's die was refused, say one tapped as the monster's chaos changed the hand: it is no choice. The timer
// plays for the player as for one who has not chosen; had it run out already, the die is played now, and it is not
// counted as the player's time-over.
void DidezovUrazManager::OnChoiceRefused(int32_t mjIdx, uint32_t cardId) {
  const VadOruvPlayer* seat = Seat(mjIdx);
  const ActionCardData* card = FindCard(cardId);
  if (mjIdx != myJackIndex || !seat || seat->isSendCardJack || (card && !card->isDiceCard())) return;
  ResetTurnCard();
  if (m_timeOverCount == behaviourCount && isStateCardPlay) StartRoutine(CorSendCardTimeOver(true), "TimeOver");
}

bool DidezovUrazManager::HasHandChangedThisStep(int32_t mjIdx) const {
  const auto found = m_chaosAtCount.find(mjIdx);
  return found != m_chaosAtCount.end() && found->second == behaviourCount;
}

const ActionCardData* DidezovUrazManager::AcceptChoice(const VadOruvPlayer& player, uint32_t cardID) {
  const ActionCardData* card = FindCard(cardID);
  if (!card) {
    // A card that no row names does nothing, and the seat may still choose.
    RegisterMessageSync_Card(player.jackPlayerIdx, static_cast<uint32_t>(player.playerId) + 1);
    return nullptr;
  }
  // One die a turn: a second one, say from a substitute that crossed the player's own choice, is dropped.
  if (card->isDiceCard() && player.isSendCardJack) return nullptr;
  return card;
}

void DidezovUrazManager::ExecuteCard(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                                     SelectCardState selectCardState) {
  VadOruvPlayer* player = Seat(mjPlayerIdx);
  if (!player || !AcceptChoice(*player, cardID)) return;
  const bool isFrozen = player->CardCtrl->UseCard(cardID, cardUniqueNum, true);
  const Action useCard = {this, [this, cardID, cardUniqueNum, mjPlayerIdx, selectCardState] {
                            PlayChosenCard(cardID, cardUniqueNum, mjPlayerIdx, selectCardState);
                          }};
  if (!isFrozen) {
    useCard();
    return;
  }
  if (mjPlayerIdx == myJackIndex) {
    QueueSeatPresentation(myJackIndex, {this, [this, cardID, cardUniqueNum](const Action& done) {
                                          JackHandView* hand = cardUI.Get();
                                          JackCardView* widget = hand ? hand->FindCard(cardID, cardUniqueNum) : nullptr;
                                          if (widget) widget->ExplodeFreezedCard();
                                          done();
                                        }});
  }
  UseFrostCard(*player, useCard);
}

void DidezovUrazManager::PlayChosenCard(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                                        SelectCardState selectCardState) {
  VadOruvPlayer* player = Seat(mjPlayerIdx);
  const ActionCardData* card = FindCard(cardID);
  if (!player || !card) return;
  const ActionCardData* shown = card;
  int32_t dice = 0;
  if (card->isDiceCard()) {
    const ActionCardData* mapped = nullptr;
    const bool isConfused = CheckGetOppositeDiceCardData(*player, cardID, mapped);
    if (isConfused && mapped) shown = mapped;
    dice = isConfused ? RollDiceOpposite(*card) : RollDice(*card);
  }
  const bool isLocal = mjPlayerIdx == myJackIndex;
  // A choice that the timer or a substitute made for the local player is shown as a teammate's; its card leaves the
  // hand by its own id and number, whatever the player last touched.
  const bool isOwnPlay = isLocal && selectCardState == SelectCardState::Normal;
  PresentPlayedCard(mjPlayerIdx, *card, *shown, dice, isOwnPlay, cardUniqueNum,
                    isLocal && selectCardState == SelectCardState::TimeOver);
  if (card->isDiceCard()) {
    // A die played for the local player, by a substitute say, is its choice of the step: its own timer must not play
    // another for it, nor count a time-over against it.
    if (isLocal) SelectTurnCardDone();
    player->OnUseCard();
    CheckSendCardJackAll();
  } else {
    RegisterMessageSync_Card(mjPlayerIdx, static_cast<uint32_t>(player->playerId) + 1);
  }
  ExecuteCardAction(*card, mjPlayerIdx, false);
}

void DidezovUrazManager::PresentPlayedCard(int32_t mjIdx, const ActionCardData& card, const ActionCardData& shown,
                                           int32_t diceNum, bool isOwnPlay, int32_t uniqueNum, bool removeFromHand) {
  const Action start = {this,
                        [this, mjIdx, card = &card, shown = &shown, diceNum, isOwnPlay, uniqueNum, removeFromHand] {
                          JackHandView* hand = cardUI.Get();
                          if (!hand) return;
                          JackCardView* widget = mjIdx == myJackIndex ? hand->FindCard(card->id, uniqueNum) : nullptr;
                          if (isOwnPlay && widget) {
                            hand->UseActionCardLocal(myJackIndex, *widget, diceNum);
                            return;
                          }
                          if (removeFromHand && widget) hand->TakeOutOfRow(*widget);
                          if (card->isDiceCard()) {
                            hand->ExecuteDiceCardEvent(*shown, mjIdx, diceNum);
                          } else {
                            hand->ExecuteCardEvent(*card, mjIdx);
                          }
                        }};
  const bool isLocalDie = mjIdx == myJackIndex && card.isDiceCard();
  const Action afterShown = {this, [this, isLocalDie] {
                               JackHandView* hand = cardUI.Get();
                               if (isLocalDie && hand) hand->DownCards();
                             }};
  QueueHandPresentation(mjIdx, start, afterShown);
}

void DidezovUrazManager::ExecuteCardImmediately(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                                                SelectCardState /*selectCardState*/) {
  VadOruvPlayer* player = Seat(mjPlayerIdx);
  const ActionCardData* card = player ? AcceptChoice(*player, cardID) : nullptr;
  if (!card) return;
  // The confusion draw is made for a die only, as the clients that played the choice live made it.
  const ActionCardData* mapped = nullptr;
  const bool isConfused = card->isDiceCard() && CheckGetOppositeDiceCardData(*player, cardID, mapped);
  // A frozen card used while catching up does no frost damage.
  player->CardCtrl->UseCard(cardID, cardUniqueNum, false);
  if (card->isDiceCard()) {
    if (isConfused) {
      RollDiceOpposite(*card);
    } else {
      RollDice(*card);
    }
    // In its turn on the hand, after what is still to be shown there: a chaos of this step has already changed the
    // die in the rules, and the hand finds it by its new number only once it shows the new dice.
    if (mjPlayerIdx == myJackIndex) {
      QueueSeatPresentation(myJackIndex, {this, [this, cardID, cardUniqueNum](const Action& done) {
                                            JackHandView* hand = cardUI.Get();
                                            JackCardView* widget =
                                                hand ? hand->FindCard(cardID, cardUniqueNum) : nullptr;
                                            if (widget) hand->TakeOutOfRow(*widget);
                                            done();
                                          }});
      SelectTurnCardDone();
    }
    player->OnUseCard();
    CheckSendCardJackAll();
  } else {
    RegisterMessageSync_Card(mjPlayerIdx, static_cast<uint32_t>(player->playerId) + 1);
  }
  ExecuteCardAction(*card, mjPlayerIdx, true);
}

void DidezovUrazManager::ExecuteCardAction(const ActionCardData& cardData, int32_t mjPlayerIdx, bool isSimul) {
  switch (cardData.action) {
    case CardAction::Shield:
      // Played as a choice rather than raised against a blow: it shows, and nothing waits for it.
      if (VadOruvPlayer* seat = Seat(mjPlayerIdx)) seat->ExecuteActionShieldCard(cardData);
      break;
    case CardAction::AddHp: CardAction_AddHp(cardData.id, isSimul); break;
    case CardAction::AddAp: CardAction_AddAp(cardData.id, isSimul); break;
    case CardAction::GambleAP: CardAction_GambleAp(mjPlayerIdx, cardData.id, isSimul); break;
    case CardAction::DropCards: CardAction_DropCard(mjPlayerIdx); break;
    case CardAction::GenDice: CardAction_GenDice(mjPlayerIdx, cardData.actionValues); break;
    case CardAction::GenDiceReverse: CardAction_GenDiceReverse(mjPlayerIdx, cardData); break;
    case CardAction::ReturnDamage: CardAction_ReturnDamage(mjPlayerIdx); break;
    default: break;
  }
  if (PlaysAgain(cardData.action)) {
    if (mjPlayerIdx == myJackIndex) {
      QueueSeatPresentation(myJackIndex, {this, [this](const Action& done) {
                                            if (JackHandView* hand = cardUI.Get()) hand->OneMoreTurn();
                                            done();
                                          }});
    }
    return;
  }
  if (!cardData.isDiceCard()) return;
  VadOruvPlayer* seat = Seat(mjPlayerIdx);
  if (!seat) return;
  seat->OnCompleteJack();
  playedOrderIdList.push_back(mjPlayerIdx);
  OnPlayedDidezovUraz(isSimul);
}

Routine DidezovUrazManager::CorAICardPredecessor() {
  const float turnStart = RealTime();
  for (const PlayerInfoPtr& player : roomInfo->Players) {
    if (!player->aiPlayer) continue;
    VadOruvPlayer* seat = SeatOfPlayerId(player->playerId);
    if (!seat || !seat->isAI || !seat->VadoruvAI) {
      co_await NextFrame();
      continue;
    }
    if (isFirstTakeDone) seat->CardCtrl->DrawCards(GetDrawTurnCount(seat->jackPlayerIdx));
    modes::VadoruvAI& ai = *seat->VadoruvAI;
    ai.ClearSelectCardTime();
    ai.ClearShows();
    ai.InitSendCardTimes(turnStart, GetDelayAISelectDiceCard(player->playerId),
                         GetDelayAISelectComboCard(player->playerId));
    std::vector<const ActionCardData*> hand;
    for (const JackCardControl::CardData& card : seat->CardCtrl->HandCardPile()) {
      if (const ActionCardData* row = seat->CardCtrl->Find(card.cardId)) hand.push_back(row);
    }
    const std::vector<uint32_t> sorted =
        isUpDown ? std::vector<uint32_t>(sortedCardIds_Up.begin(), sortedCardIds_Up.end())
                 : std::vector<uint32_t>(sortedCardIds_Down.begin(), sortedCardIds_Down.end());
    ai.SelectSortedHandCardRecursive(sorted, hand);
    co_await NextFrame();
  }
}

Action DidezovUrazManager::ExecuteJackCardAI(uint32_t cardID, int32_t cardUniqueNum, int32_t mjPlayerIdx,
                                             int32_t diceNumber) {
  VadOruvPlayer* player = Seat(mjPlayerIdx);
  const ActionCardData* card = FindCard(cardID);
  if (!player || !card) return {};
  // What is shown when the computer's think time has passed; set by the card's rules, applied now.
  auto show = std::make_shared<Action>();
  const Action useCard = {this, [this, card, mjPlayerIdx, diceNumber, show] {
                            VadOruvPlayer* seat = Seat(mjPlayerIdx);
                            if (!seat) return;
                            const ActionCardData* shown = card;
                            if (card->isDiceCard()) {
                              const ActionCardData* mapped = nullptr;
                              if (CheckGetOppositeDiceCardData(*seat, card->id, mapped) && mapped) shown = mapped;
                              // The computer's die was rolled as it chose; confusion changes only what is shown.
                              AddVadOruvDiceNumber(card->action, diceNumber);
                              seat->OnUseCard();
                              CheckSendCardJackAll();
                            }
                            *show = {this, [this, card, shown, mjPlayerIdx, diceNumber] {
                                       PresentPlayedCard(mjPlayerIdx, *card, *shown, diceNumber, false, 0, false);
                                     }};
                            ExecuteCardAction(*card, mjPlayerIdx, false);
                          }};
  const bool isFrozen = player->CardCtrl->UseCard(cardID, cardUniqueNum, true);
  if (isFrozen) {
    UseFrostCard(*player, useCard);
  } else {
    useCard();
  }
  return {this, [show] {
            if (*show) (*show)();
          }};
}

void DidezovUrazManager::ExecuteAddHPs(int32_t addHPs, bool isSimul) {
  for (VadOruvPlayer* seat : Seats()) {
    if (!seat->isDeath) {
      seat->AddHP(addHPs, isSimul);
      continue;
    }
    // A healing brings the fallen back, with one hit point whatever it heals. It lives again at once, and rises once
    // its fall, which may still be showing, has been shown.
    if (isSimul) {
      seat->PlayEscape();
    } else {
      seat->isDeath = false;
      PresentOnSeat(seat->jackPlayerIdx, [](VadOruvPlayer& risen, const Action& done) {
        risen.ShowEscape(true);
        done();
      });
    }
    HandleSkillActive(*seat, false);
    seat->AddHP(1, isSimul);
  }
}

void DidezovUrazManager::ExecuteAddAPs(int32_t addAPs, bool isSimul) {
  for (VadOruvPlayer* seat : Seats()) {
    if (!seat->isDeath) seat->AddAP(addAPs, isSimul);
  }
}

void DidezovUrazManager::CardAction_AddHp(uint32_t cardId, bool isSimul) {
  const tables::MobjackActionCard* row = eventModeTable ? eventModeTable->GetActionCard(cardId) : nullptr;
  if (row) ExecuteAddHPs(row->actionValues, isSimul);
}

void DidezovUrazManager::CardAction_AddAp(uint32_t cardId, bool isSimul) {
  const tables::MobjackActionCard* row = eventModeTable ? eventModeTable->GetActionCard(cardId) : nullptr;
  if (row) ExecuteAddAPs(row->actionValues, isSimul);
}

void DidezovUrazManager::CardAction_GambleAp(int32_t mjIdx, uint32_t cardDataId, bool isSimul) {
  VadOruvPlayer* seat = Seat(mjIdx);
  const tables::MobjackActionCard* row = eventModeTable ? eventModeTable->GetActionCard(cardDataId) : nullptr;
  if (!seat || seat->isDeath || !row) return;
  seat->AddAP(row->actionValues, isSimul);
}

void DidezovUrazManager::CardAction_ReturnDamage(int32_t mjPlayerIdx) {
  VadOruvPlayer* seat = Seat(mjPlayerIdx);
  if (!seat) return;
  HandleDamageMonster(mjPlayerIdx, seat->ReturnDamage, 1);
  seat->ResetReturnDamage();
  // What waited for the doll goes on now, in the order it began to wait.
  const std::vector<Action> deferred = std::exchange(onReturnDamageAction, {});
  for (const Action& action : deferred) action();
  if (isDeathMonster) RequestGameResult(true);
}

void DidezovUrazManager::FireVoodooDoll(VadOruvPlayer& player, const ActionCardData& doll) {
  // Raised here and lowered once the doll has been shown, whatever fired it: a blow, frost or a burn.
  ++extraTurnDelayCount;
  const int32_t seatIdx = player.jackPlayerIdx;
  ExecuteVoodoDollCardTrigger(player, doll, {this, [this] {
                                               if (match::GameBlockMonster* mob = monster.Get()) mob->HitOnly();
                                               --extraTurnDelayCount;
                                             }});
  CardAction_ReturnDamage(seatIdx);
}

void DidezovUrazManager::InitDiceOppositeIds() {
  oppositeDiceDict.clear();
  for (const auto& [played, shown] : diceOppositeIds) oppositeDiceDict.emplace(played, shown);
}

bool DidezovUrazManager::IsOppositeDiceCard(const VadOruvPlayer& player) {
  if (!HasMonsterSkill(MonsterSkill::Confusion) || !player.HasBuff(ToUnderlying(MonsterSkill::Confusion))) return false;
  return GetRandomNumber(0, 2) == 0;
}

bool DidezovUrazManager::CheckGetOppositeDiceCardData(const VadOruvPlayer& player, uint32_t cardId,
                                                      const ActionCardData*& actionCardData) {
  actionCardData = nullptr;
  if (!IsOppositeDiceCard(player)) return false;
  const auto found = oppositeDiceDict.find(cardId);
  if (found == oppositeDiceDict.end()) return false;
  actionCardData = FindCard(found->second);
  player.FlashDebuffIcon();
  return true;
}

void DidezovUrazManager::DrawShieldSuccess(VadOruvPlayer& player, const ActionCardData& shield) {
  const tables::MobjackActionCard* row = eventModeTable ? eventModeTable->GetActionCard(shield.id) : nullptr;
  const bool holds = CheckPercentPassed(row ? row->actionValues : 0, *this);
  player.SetShieldSuccessOrFail(holds);
}

void DidezovUrazManager::UseFrostCard(VadOruvPlayer& player, Action useCard) {
  const ActionCardData* shield = nullptr;
  const bool hasShield = player.CardCtrl->HasShieldCard(shield);
  if (hasShield) DrawShieldSuccess(player, *shield);
  const int32_t seatIdx = player.jackPlayerIdx;
  player.HideStateUI(VadoruvStateType::CardSelect);
  const tables::StatusEffectPresetData* preset = SkillPreset();
  const std::string effect = preset ? preset->applyPrefabName : std::string();
  PresentOnSeat(seatIdx, [effect](VadOruvPlayer& seat, const Action& done) {
    Node* parent = seat.node()->parent();
    if (effect.empty() ||
        !StartParticlePlayerOnceWithPrefabEventTime(effect, parent ? parent->position() : Vec3(), done, {})) {
      done();
    }
  });
  const Action frostDamage = {this, [this, seatIdx, useCard] { ApplyFrostDamage(seatIdx, useCard); }};
  if (hasShield) {
    ExecuteShieldCardTrigger(player, *shield, frostDamage, useCard);
  } else {
    frostDamage();
  }
}

void DidezovUrazManager::ApplyFrostDamage(int32_t seatIdx, const Action& useCard) {
  VadOruvPlayer* player = Seat(seatIdx);
  if (!player || !vadoruvMonsterSkill) return;
  const int32_t value = vadoruvMonsterSkill->value;
  const bool wasDead = player->isDeath;
  int32_t remaining = 0;
  player->OnTakeDamage(value, remaining, isHeadFont);
  if (!isHeadFont) ShowRisingDamage(*player, value);
  if (remaining < 1) {
    // A fallen hero's card still counts, or the judgement would wait for it for ever.
    if (wasDead) {
      useCard();
      return;
    }
    KillSeat(*player, false);
    if (!CheckPlayersDeath()) useCard();
    return;
  }
  const ActionCardData* doll = nullptr;
  if (player->CardCtrl->HasVoodooDollCard(doll)) {
    onReturnDamageAction.push_back(useCard);
    player->AddReturnDamage(value);
    PresentHit(seatIdx);
    FireVoodooDoll(*player, *doll);
    return;
  }
  PresentHit(seatIdx);
  useCard();
}

void DidezovUrazManager::ExecuteShieldCardTrigger(VadOruvPlayer& player, const ActionCardData& shield, Action onFailed,
                                                  Action onSuccess) {
  ++extraTurnDelayCount;
  player.CardCtrl->UseShieldCard(shield.id);
  const int32_t seatIdx = player.jackPlayerIdx;
  const bool holds = player.IsSuccessShield;
  const Action afterShown = {this, [this, seatIdx, holds, card = &shield] {
                               if (holds) {
                                 CardAction_Shield(seatIdx, *card);
                               } else {
                                 --extraTurnDelayCount;
                               }
                             }};
  PresentShieldCard(seatIdx, shield, holds, afterShown);
  // What the shield decides is applied at once; only its showing waits.
  const Action& outcome = holds ? onSuccess : onFailed;
  if (outcome) outcome();
}

}  // namespace orvane::modes
