/*
 * Runs a turn from the target number to the start of the attack. StartPlayerTurn opens the jack
 * phase; when both sides have played their cards, OnPlayedJack leads to a turn-end message that
 * the clients exchange, and CompleteTurnEnd moves on once it is heard from those still there.
 * CorPlayerTurnEnd then compares the totals: a tie starts another turn, anything else starts the
 * attack. `curCloseTeamIdx` tells the phases apart, being negative in the jack phase and the
 * attacking side afterwards, and `behaviourCount` ties messages to their phase. Random draws come
 * from the manager in one fixed order, which the clients must share.
 */
#include <algorithm>

#include "client/assets/sound_manager.h"
#include "client/net/network_manager.h"
#include "client/net/peer/game_network.h"
#include "client/net/peer/messages.h"
#include "client/net/room_info.h"
#include "client/net/rooms/relay_network.h"
#include "client/theme/texts.h"
#include "core/lists.h"
#include "core/random.h"
#include "engine/animation/animator.h"
#include "match/sync/game_message_sync.h"
#include "modes/ruzu/hero_jack_manager.h"
#include "modes/ruzu/hero_jack_player.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

namespace Consts = VadoruvDefine::MobjackConsts;
using VadoruvDefine::Functions::Abs;
using VadoruvDefine::Functions::ModOrSelf;
using SkillType = tables::EventModeTable::SkillType;
using tables::CardAction;

constexpr int32_t kDiceTableId = 2;
constexpr float kAfterTargetSeconds = 1;
constexpr int32_t kSupportBase = 100;

}  // namespace

// Opens the jack phase in a fixed order: flags are reset, message waits registered, the target
// drawn, the computer's choices made, cards dealt, the computer's cards played. Draws from the
// manager's random sequence fall in between, so moving a step can change what later ones draw.
Routine HeroJackManager::StartPlayerTurn() {
  OnStartTurnBase();
  OpenChoicePhase();
  ResetTurnEnd();
  InitPlayersInsteadCardFlag();
  // Before the waits are registered, so that a seat the computer now plays waits for no message.
  ChangeToAIExitPlayers();
  co_await NextFrame();

  RuzuHudView* hud = Hud();
  if (hud) hud->SetTurn(turnCount);
  isPlayerTurnEnd_TeamZero = false;
  isPlayerTurnEnd_TeamOne = false;
  for (std::vector<int32_t>& dice : heroJackDiceNumberList) dice.clear();
  if (hud) {
    for (int32_t team = 0; team < kTeamCount; ++team) hud->InitCenterTweenTexts(team);
  }
  PlaySFX("GetCard");
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
    if (JackSeatView* view = seat->vadoruvPlayerInfo3D.Get(); view && seat->TeamIndex == myTeamIndex) {
      view->ShowState_Continuous(VadoruvStateType::CardSelect);
    } else if (seat->TeamIndex != myTeamIndex) {
      seat->SetActivePlayerInfoUI(false);
    }
    // Message player numbers are `playerId` + 1, which leaves 0 free for the turn-end message that
    // is not tied to one player.
    RegisterMessageSync_Card(seat->jackPlayerIdx, static_cast<uint32_t>(seat->playerId) + 1);
    seat->OnStartTurn();
    seat->ResetReturnDamage();
  }
  if (eventModeTable) {
    for (const tables::MobjackDice& row : eventModeTable->records_MobjackDice) {
      if (row.tableId != kDiceTableId || row.playerCount != VadoruvDefine::HerojackConsts::PLAYERCOUNT_MAX) continue;
      // The upper bound is passed as one past `upmaxDice`: a row of 10 to 20 calls with 10 and 21.
      // The first matching row ends the search, so one number is drawn; if no row matches, none is
      // drawn and the last target stays.
      targetDiceNum = GetRandomNumber(row.upminDice, row.upmaxDice + 1);
      break;
    }
  }
  if (JackHudView* frame = gameUI.Get()) frame->ShowMessage(Etc(Consts::MessageTextKey::NOTICE_DICE), kNoticeSeconds);
  co_await NextFrame();

  ApplyExtraRound();
  if (Animator* camera = camAnimator.Get()) camera->SetBool("ZoomIn", true);
  co_await Seconds(showDiceUIDelay);

  PlaySFX("Didezovuraz_NumberOpen");
  if (RuzuHudView* shown = Hud()) shown->ShowMobjackDiceUI(targetDiceNum);
  // The computer seats choose here, in room order, from the hands that the last turn left them.
  if (isAI) co_await CorAICardPredecessor();
  co_await Seconds(kAfterTargetSeconds);

  OnStartTurn();
  // Their cards are played once the people have drawn, before any person's choice of this count.
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
    if (seat->isAI && seat->VadoruvAI) ApplyChosenAICards(*seat);
  }
  if (isAI) StartRoutine(SelectJackCardAI(), "AI");
  // Choices for this count that arrived early are handled last, after the computer's cards have
  // been played.
  HandleNetMessageQueue(behaviourCount);
}

// Switches the periodic extra round on or off and keeps its share of `extraDamage` in step. Ties
// add to the same sum in CorPlayerTurnEnd, so the share is added and subtracted and the sum is not
// overwritten.
void HeroJackManager::ApplyExtraRound() {
  const tables::GameConfig* config = Config();
  if (!config) return;
  // A period of 0 never comes round: x mod 0 is x, and the turn count is never 0 here.
  const bool isExtra = ModOrSelf(turnCount, config->extraRoundPeriod) == 0;
  // Only a change of state touches the damage, so a second call on the same turn adds nothing.
  // With a period of 5 and a `drawDamage` of 10, turn 5 adds 10 and turn 6 takes it off; with a
  // period of 1 the state stays on and the 10 is added once.
  if (isExtra == isExtraRound) return;
  extraDamage += isExtra ? config->drawDamage : -config->drawDamage;
  isExtraRound = isExtra;
  RuzuHudView* hud = Hud();
  if (!hud) return;
  hud->SetExtraDamage(extraDamage);
  if (extraDamage < 1) {
    hud->HideExtraRound();
  } else {
    hud->ShowExtraRound(isExtraJackHit);
  }
}

// The first call deals no cards: it starts the timer at once and shows our side's widgets. Later
// calls draw first and start the timer only after the draw.
void HeroJackManager::OnStartTurn() {
  if (Animator* camera = camAnimator.Get()) camera->SetBool("ZoomIn", false);
  if (isFirstTakeDone) {
    DrawCardPlayers({});
    StartTurnTimerAfterDraw({this, [this] { StartTurnTimer(); }});
    if (lastReconnectBehaviourCount > 0 && lastReconnectBehaviourCount >= behaviourCount) {
      lastReconnectBehaviourCount = 0;
    }
    // Cleared after the draw, because GetDrawTurnCount reads it to find last turn's attackers.
    // Clearing it sooner would cost them their second card.
    curCloseTeamIdx = -1;
    curFarTeamIdx = -1;
  } else {
    StartTurnTimer();
    LineUpSeatWidgets();
    for (HeroJackPlayer* seat : TeamSeats(myTeamIndex)) seat->SetActivePlayerInfoUI(true);
  }
  isFirstTakeDone = true;
}

void HeroJackManager::StartTurnTimer() {
  if (RuzuHudView* hud = Hud()) hud->ShowTurnTimer(-1, false);
}

int32_t HeroJackManager::GetDrawTurnCount(int32_t playerJackIdx) {
  const HeroJackPlayer* seat = RuzuSeat(playerJackIdx);
  if (!seat) return 0;
  // The side that attacked last draws two: the turn's start still knows who it was.
  const bool isWinner = curCloseTeamIdx >= 0 && seat->TeamIndex == curCloseTeamIdx && !seat->isDeath;
  // The free room in the hand caps the draw: with a limit of 5, an attacker holding 4 draws one
  // card, not two. A hand already over the limit gives a negative room, which the outer max turns
  // into 0.
  const int32_t room = maxHandCardCount - seat->CardCtrl->GetHandCardCount();
  return std::max(0, std::min(isWinner ? 2 : 1, room));
}

// Stores what the die counts for in the side's total but returns the die as rolled. A 4 on a
// double card puts 8 in the list and returns 4, so a caller must not add the returned value to the
// total.
int32_t HeroJackManager::AddJackRollDice(const tables::ActionCardData& card, int32_t team, int32_t die) {
  int32_t stored = die;
  if (card.action == CardAction::RollDiceDouble || card.action == CardAction::RollDiceDnR) {
    stored = die * 2;
  } else if (card.action == CardAction::RollDiceTriple) {
    stored = die * 3;
  }
  heroJackDiceNumberList[static_cast<size_t>(team)].push_back(stored);
  return die;
}

// Looks at cards sent, not cards played: our timer and message go as soon as our whole side has
// chosen, while OnPlayedJack still waits for the cards to finish.
void HeroJackManager::CheckSendCardJackAll(int32_t team) {
  if (team != myTeamIndex) return;
  const std::vector<HeroJackPlayer*> seats = TeamSeats(team);
  if (!std::ranges::all_of(seats, [](const HeroJackPlayer* seat) { return seat->isSendCardJack; })) return;
  if (RuzuHudView* hud = Hud()) hud->HideTurnTimer(team);
  if (JackHudView* frame = gameUI.Get()) frame->HideMessage();
}

void HeroJackManager::OnPlayedJack(int32_t team) {
  bool& isEnded = team == 0 ? isPlayerTurnEnd_TeamZero : isPlayerTurnEnd_TeamOne;
  // Once a side has ended, further calls for it stop here, so its total is settled once and the
  // phase is not ended twice.
  if (isEnded) return;
  const std::vector<HeroJackPlayer*> seats = TeamSeats(team);
  if (!std::ranges::all_of(seats, [](const HeroJackPlayer* seat) { return seat->isCompleteCardJack; })) return;
  if (RuzuHudView* hud = Hud()) hud->HideTurnTimer(team);
  isEnded = true;
  CheckDiceJack(team);
  // Whichever side finishes second gets past this line and ends the phase for both.
  if (!isPlayerTurnEnd_TeamZero || !isPlayerTurnEnd_TeamOne) return;
  EndPhaseWhenShown(
      [this]() -> Routine {
        SendTurnEndMessage();
        co_return;
      },
      "JackEnd");
}

// Sums the stored dice and ranks the result, with an exact hit tested before the pot. For a target
// of 12, two sixes are a hit although they are equal, two fives are a pot, and a five and a four
// are a plain success.
void HeroJackManager::CheckDiceJack(int32_t team) {
  const auto t = static_cast<size_t>(team);
  playerDiceTotal[t] = 0;
  for (const int32_t die : heroJackDiceNumberList[t]) playerDiceTotal[t] += die;
  if (playerDiceTotal[t] == targetDiceNum) {
    jackResult[t] = Consts::JACK_HIT;
  } else if (IsJackPot(team)) {
    jackResult[t] = Consts::JACK_POT;
  } else {
    jackResult[t] = Consts::JACK_SUCCESS;
  }
}

// Compares the stored values, so multiplied dice count as what they became: a 3 on a double card
// matches a plain 6. A single die is no pot.
bool HeroJackManager::IsJackPot(int32_t team) const {
  const std::vector<int32_t>& dice = heroJackDiceNumberList[static_cast<size_t>(team)];
  if (dice.size() < 2) return false;
  return std::ranges::all_of(dice, [&dice](int32_t die) { return die == dice.front(); });
}

void HeroJackManager::SendTurnEndMessage() {
  isSendTurnEndMessage = true;
  // Kept by value for the callbacks below: if one fires after the phase has moved on, its count no
  // longer equals `behaviourCount` and it is ignored.
  const int32_t count = behaviourCount;
  const RelayNetwork* relay = NetworkManager::relayNetworkInstance();
  // How many messages to wait for: those in the relay's room, or without a relay the seats that
  // the computer does not play.
  int32_t members = 0;
  if (relay) {
    members = static_cast<int32_t>(relay->playerJoinRoom.size());
  } else {
    for (const HeroJackPlayer* seat : SeatsInRoomOrder()) members += seat->isAI ? 0 : 1;
  }
  if (gameMessageSync) {
    // The wait can end in two ways: when `members` messages have come, or earlier, when some of
    // those members have gone and everyone left has been heard. With 4 members and one lost, the
    // third live message completes it. It is registered before our own message is sent.
    gameMessageSync->RegisterMessageSync<TurnEndMsg>(
        MessageType::TurnEnd, 0, count, {this, [this, count](const TurnEndMsg&) { CompleteTurnEnd(count); }},
        {this,
         [this, count, members](const TurnEndMsg& message, int32_t) {
           OnTurnEndMessage(count, message.playerSlot);
           // One who has left since the wait began is not waited for.
           if (LivePeopleCount() < members && IsTurnEndHeardFromAllLive()) CompleteTurnEnd(count);
         }},
        std::max(members, 1));
  }
  auto message = std::make_shared<TurnEndMsg>();
  // Player number 0: the meeting waits for any member, and tells them apart by their slot.
  message->playerNumber = 0;
  message->behaviourCount = count;
  message->playerSlot = static_cast<uint32_t>(localPlayerId);
  GameNetwork::Instance().Send(message, 0);
}

// Marks the sender's seat, found by `playerId`, and counts it once. A message for another count or
// a repeat from the same seat changes nothing.
void HeroJackManager::OnTurnEndMessage(int32_t count, uint32_t playerSlot) {
  if (count != behaviourCount) return;
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
    if (seat->playerId != static_cast<int32_t>(playerSlot) || seat->isSendTurnEndMsg) continue;
    seat->isSendTurnEndMsg = true;
    ++turnEndMsgCount;
  }
}

int32_t HeroJackManager::LivePeopleCount() const {
  return static_cast<int32_t>(std::ranges::count_if(SeatsInRoomOrder(), [](const HeroJackPlayer* seat) {
    return !seat->isAI && !seat->isDisconnected && !seat->isExited;
  }));
}

// Those who have gone are counted as having ended, so the count alone would let the meeting end before someone still
// playing has come to it.
bool HeroJackManager::IsTurnEndHeardFromAllLive() const {
  return std::ranges::all_of(SeatsInRoomOrder(), [](const HeroJackPlayer* seat) {
    return seat->isAI || seat->isDisconnected || seat->isExited || seat->isSendTurnEndMsg;
  });
}

// Reached from the full count, from the early check on each message, and from a lost connection,
// so the same count may come more than once. It is recorded before anything else happens, and the
// first call alone moves the match on.
void HeroJackManager::CompleteTurnEnd(int32_t count) {
  if (count != behaviourCount || Contains(processedBehaviourList, count)) return;
  processedBehaviourList.push_back(count);
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) seat->isSendTurnEndMsg = false;
  // A negative side means that the jack phase has just ended; otherwise it was the attack of that
  // side.
  if (curCloseTeamIdx < 0) {
    OnEndPlayedJack();
  } else {
    OnEndPlayedAttack();
  }
}

void HeroJackManager::OnEndPlayedJack() {
  if (Animator* camera = camAnimator.Get()) camera->SetTrigger("IdleHigh");
  if (RuzuHudView* hud = Hud()) hud->FadeOutTargetDice();
  if (JackHandView* hand = cardUI.Get()) {
    for (int32_t i = 0; i < VadoruvDefine::HerojackConsts::PLAYERCOUNT_MAX; ++i) hand->HideDiceForCard(i);
  }
  StartRoutine(CorPlayerTurnEnd(isReconnectProcessing), "TurnEnd");
  // From here CheckSelectCardDisconnectedPlayers sends no card for those who are gone.
  isStateCardPlay = false;
}

// The seats' flags go with the count: a flag left from the last meeting keeps that seat's message from counting in the
// next one, whose wait for those who are still there then never ends. A tie's meeting can leave them, by a message
// that comes after it has ended, or by a lost connection told before the extra round begins.
void HeroJackManager::ResetTurnEnd() {
  isSendTurnEndMessage = false;
  turnEndMsgCount = 0;
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) seat->isSendTurnEndMsg = false;
}

// IsSendCardPlayer takes a seat with this flag as served, so it must be cleared for each phase;
// otherwise someone gone would get no substitute choice in the attack after one in the jack phase.
void HeroJackManager::InitPlayersInsteadCardFlag() {
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) seat->IsSendCardInstead = false;
}

void HeroJackManager::RegisterTeamChoices(int32_t team) {
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
    if (seat->TeamIndex == team) RegisterSeatAgain(*seat);
  }
}

void HeroJackManager::RegisterSeatAgain(const HeroJackPlayer& seat) {
  RegisterMessageSync_Card(seat.jackPlayerIdx, static_cast<uint32_t>(seat.playerId) + 1);
}

// Settles the jack phase and leads to the next turn or the attack. With `isSimul` the waits and
// the total animations are skipped, but the draws, combos, damage and skills are still worked out,
// so the state ends up the same.
Routine HeroJackManager::CorPlayerTurnEnd(bool isSimul) {
  // Only the distance counts, over or under: for a target of 12, totals of 10 and 14 are a tie.
  const int32_t d0 = Abs(targetDiceNum - playerDiceTotal[0]);
  const int32_t d1 = Abs(targetDiceNum - playerDiceTotal[1]);
  const bool isTie = d0 == d1;
  const int32_t maxCombo = eventModeTable ? eventModeTable->maxHitCombo : 0;
  RuzuHudView* hud = Hud();
  if (isTie) {
    ++stackedExtraCount;
    curCloseTeamIdx = -1;
    curFarTeamIdx = -1;
    if (const tables::GameConfig* config = Config()) extraDamage += config->drawDamage;
    if (hud) hud->SetExtraDamage(extraDamage);
    // Checking side 0 is enough: in a tie, a hit means both distances are 0, so the other side has
    // hit as well.
    if (jackResult[0] == Consts::JACK_HIT) {
      isExtraJackHit = true;
      ++stackedHitComboCount;
    }
    if (hud) hud->ShowExtraRound(isExtraJackHit);
  } else {
    // The attack is a phase with a count of its own, so the turn-end and substitute flags of the
    // jack phase are cleared along with the step.
    IncreaseBehaviourCount();
    ResetTurnEnd();
    InitPlayersInsteadCardFlag();
    curCloseTeamIdx = d0 < d1 ? 0 : 1;
    curFarTeamIdx = 1 - curCloseTeamIdx;
    // The winner's combo grows by its own hit and by the hits stacked in earlier ties, then is
    // capped. From 1, a hit with two stacked gives 4, or 3 if `maxCombo` is 3. The loser's combo
    // is left as it is here.
    int32_t& combo = hitComboCount[static_cast<size_t>(curCloseTeamIdx)];
    if (jackResult[static_cast<size_t>(curCloseTeamIdx)] == Consts::JACK_HIT) ++combo;
    if (stackedHitComboCount > 0) combo += stackedHitComboCount;
    combo = std::min(combo, maxCombo);
  }

  for (int32_t team = 0; team < kTeamCount; ++team) {
    const auto t = static_cast<size_t>(team);
    if (hud) hud->SetTeamJackSumText(team, playerDiceTotal[t]);
    if (jackResult[t] == Consts::JACK_HIT) {
      PlaySFX("Didezovuraz_Jackhit");
      // Picks the text for the combo. In a tie `hitComboCount` must not grow yet, so a separate
      // draw count is added for show: one earlier combo and a first tied hit give 2, which reads
      // key 1. The clamp keeps long combos on the last key.
      int32_t k = hitComboCount[t];
      if (isTie) {
        ++hitComboCountDraw[t];
        k = std::min(hitComboCountDraw[t] + hitComboCount[t], maxCombo);
      } else {
        hitComboCountDraw[t] = 0;
      }
      const auto key = static_cast<size_t>(std::clamp(k - 1, 0, static_cast<int32_t>(jackHitSubjectKeys.size()) - 1));
      if (hud && !jackHitSubjectKeys.empty()) hud->SetJackHitText(team, Etc(jackHitSubjectKeys[key]));
    } else if (team == curCloseTeamIdx && jackResult[t] == Consts::JACK_POT) {
      PlaySFX("Didezovuraz_Jackhit");
      if (hud) hud->SetJackHitText(team, Etc("DidezovUrazJackpotText"));
    }
    // Only the winner's result is passed on to be shown; the loser, and both sides in a tie, get
    // 0.
    const int32_t shown = isTie || team != curCloseTeamIdx ? 0 : jackResult[t];
    if (hud && !isSimul) StartRoutine(hud->CorShowTeamJack(team, shown, playerDiceTotal[t]), "TeamJack");
  }
  if (hud) hud->DoTextTweens();

  if (isTie) {
    onTurnEnd();
    if (!isSimul) co_await Seconds(diceResultPreDelay);
    if (RuzuHudView* shown = Hud()) shown->ShowDiceMatchResult(RuzuHudView::kResultDraw);
    if (!isSimul) co_await Seconds(diceResultPostDelay);
    // As after a decided turn, the verdict goes before the next turn's notice comes where it stood.
    if (RuzuHudView* shown = Hud()) shown->HideDiceMatchResult();
    if (Animator* camera = camAnimator.Get()) camera->SetTrigger("IdleLow");
    StartRoutine(StartPlayerTurn(), "Turn");
    if (RuzuHudView* shown = Hud()) {
      for (int32_t team = 0; team < kTeamCount; ++team) shown->HideDiceNumber(team);
    }
    co_return;
  }

  // The hit numbers, the critical and the healing of a jack hit are settled here, before anything is shown.
  const int32_t attackers = curCloseTeamIdx;
  SetTargetNumbersFarTeam();
  std::vector<HeroJackPlayer*> living;
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
    if (seat->TeamIndex == curFarTeamIdx && !seat->isDeath) living.push_back(seat);
  }
  // Attackers choose whom to aim at only if more than one defender lives, so otherwise no messages
  // are awaited. The waits are registered before the pauses below, during which a faster client
  // may already send its choice.
  if (living.size() > 1 && !IsRegisterMessageSyncCard()) RegisterTeamChoices(attackers);
  // Hits stacked in ties count too: a side that wins after a tied hit casts its combo skills even
  // if its own winning total was no hit.
  const bool isCombo = jackResult[static_cast<size_t>(attackers)] == Consts::JACK_HIT || stackedHitComboCount > 0;
  if (isCombo) ApplyHitComboSkills(attackers, isSimul);
  if (living.size() == 1) {
    // Only one can be hit: every attacker aims at it at once, and nobody plays an attack die.
    for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
      if (seat->TeamIndex != attackers || seat->isDeath) continue;
      seat->hitTargetPlayer = living.front();
      seat->IsCompleteAttackDice = true;
      // Room order here becomes the order in which the attackers are prepared below, after the
      // verdict.
      playedOrderIdList.push_back(seat->jackPlayerIdx);
    }
  }
  for (HeroJackPlayer* seat : TeamSeats(attackers)) {
    if (!seat->isDeath) seat->PlayAnimWin();
  }
  if (!isSimul) co_await Seconds(diceResultPreDelay);
  if (isCombo) co_await CorIncreaseHitCombo(attackers, isSimul);
  if (RuzuHudView* shown = Hud()) {
    shown->ShowDiceMatchResult(attackers == myTeamIndex ? RuzuHudView::kResultWin : RuzuHudView::kResultLose);
  }
  if (!isSimul) co_await Seconds(diceResultPostDelay);
  if (RuzuHudView* shown = Hud()) shown->HideDiceMatchResult();
  // With one defender left the attack itself starts at once; with more, CorStartAttackTurn opens
  // the attackers' choice first.
  if (living.size() == 1) {
    HeroJackPlayer* target = living.front();
    for (const int32_t seatIdx : playedOrderIdList) {
      HeroJackPlayer* seat = RuzuSeat(seatIdx);
      if (!seat) continue;
      seat->InitForAttack(target->node());
      if (RuzuHudView* shown = Hud()) shown->SetTargetSelect(target->jackPlayerIdx, EffectAnchor(*target));
    }
    StartRoutine(CorAttackTurn(), "Attack");
  } else {
    StartRoutine(CorStartAttackTurn(), "AttackTurn");
  }
  if (RuzuHudView* shown = Hud()) {
    for (int32_t team = 0; team < kTeamCount; ++team) shown->HideDiceNumber(team);
  }
}

// Deals the numbers 1 to `maxDiceNumber` among the living defenders, each number to one of them.
// Both lists are shuffled with the manager's draws, from the same starting order on every client,
// so the result is shared.
void HeroJackManager::SetTargetNumbersFarTeam() {
  std::vector<int32_t> numbers;
  for (int32_t n = 1; n <= maxDiceNumber; ++n) numbers.push_back(n);
  Shuffle(numbers, *this);
  std::vector<int32_t> defenders;
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
    // Cleared on both sides, so that attackers do not keep numbers from a turn in which they
    // defended.
    seat->HitDiceNumbers.clear();
    if (seat->TeamIndex == curFarTeamIdx && !seat->isDeath) defenders.push_back(seat->playerId);
  }
  Shuffle(defenders, *this);
  // Without defenders the remainder below would divide by zero.
  if (defenders.empty()) return;
  // Dealt in rounds, so hands differ by one number at most: 6 numbers among 4 defenders give the
  // first two in shuffled order two each and the others one.
  for (size_t i = 0; i < numbers.size(); ++i) AddHitDiceNumPlayer(defenders[i % defenders.size()], numbers[i]);
  RuzuHudView* hud = Hud();
  if (!hud) return;
  for (HeroJackPlayer* seat : TeamSeats(curFarTeamIdx)) {
    if (!seat->isDeath) hud->ShowHitDice(seat->jackPlayerIdx, seat->HitDiceNumbers);
  }
}

void HeroJackManager::AddHitDiceNumPlayer(int32_t playerId, int32_t number) {
  if (VadOruvPlayer* seat = SeatOfPlayerId(playerId))
    static_cast<HeroJackPlayer*>(seat)->HitDiceNumbers.push_back(number);
}

// Applies the healing and the attack buff at once, while CorIncreaseHitCombo only shows them
// later. It needs the combo already raised, since the skill values are looked up by it.
void HeroJackManager::ApplyHitComboSkills(int32_t team, bool isSimul) {
  if (!eventModeTable) return;
  const int32_t k = hitComboCount[static_cast<size_t>(team)];
  if (HasMobjackSkill(team, SkillType::Heal)) {
    ExecuteAddHPs(team, eventModeTable->GetSkillValue(SkillType::Heal, k), isSimul);
    UpdateTeamHP(team);
  }
  if (!HasMobjackSkill(team, SkillType::Support)) return;
  // The skill's value is added to the base: a value of 20 gives a multiplier of 120.
  const int32_t multiplier = eventModeTable->GetSkillValue(SkillType::Support, k) + kSupportBase;
  for (HeroJackPlayer* seat : TeamSeats(team)) {
    if (!seat->isDeath) seat->ShowIncreaseAPBuff(multiplier);
  }
}

Routine HeroJackManager::CorIncreaseHitCombo(int32_t team, bool isSimul) {
  const int32_t k = hitComboCount[static_cast<size_t>(team)];
  RuzuHudView* hud = Hud();
  if (hud && !jackHitSubjectKeys.empty()) {
    // Combos count from 1 and keys from 0, so a combo of 2 reads key 1; anything past the end
    // stays on the last key.
    const auto key = static_cast<size_t>(std::clamp(k - 1, 0, static_cast<int32_t>(jackHitSubjectKeys.size()) - 1));
    hud->ShowJackHitSubject(team, Etc(jackHitSubjectKeys[key]));
  }
  if (hud && HasMobjackSkill(team, SkillType::Heal)) hud->CastSkillIcon(team, SkillType::Heal);
  // Without the support skill there is no pause either: the caller goes straight on to the
  // verdict.
  if (!HasMobjackSkill(team, SkillType::Support) || !eventModeTable) co_return;
  if (hud) hud->CastSkillIcon(team, SkillType::Support);
  PlaySFX("Didezovuraz_APBuff");
  if (hud) {
    for (int32_t index = 0; index < Consts::SKILL_MAX; ++index) {
      const auto type = static_cast<SkillType>(index);
      const auto at = static_cast<size_t>(index);
      // Rewrites the tooltip of each skill, not only the one just cast: skills the side has show
      // their value at this combo, the others their default text.
      hud->SetSkillTooltip(team, type,
                           HasMobjackSkill(team, type) ? Etc(skillDescKeys[at], eventModeTable->GetSkillValue(type, k))
                                                       : Etc(skillDefaultDescKeys[at]));
    }
  }
  if (!isSimul) co_await Seconds(criticalDelay);
}

}  // namespace orvane::modes
