/*
 * Runs the turns of a match, from the target number to the result of the dice. StartPlayerTurn
 * lets the monster gain, draws a side and a target, and opens the hands to choices; the cards
 * played then fill vadOruvDiceNumberList. Once each seat's card is complete, OnPlayedDidezovUraz
 * closes the phase and CorPlayerTurnEnd compares the total with the target before the monster
 * acts. OnEndTurn clears the dice and either ends the match or starts the next turn.
 * behaviourCount stamps the messages and the timer marks, so that a mark from an earlier step is
 * not taken for the current one.
 */
#include <algorithm>

#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/net/peer/game_message_sender.h"
#include "client/net/peer/game_network.h"
#include "client/net/peer/messages.h"
#include "client/net/room_info.h"
#include "client/theme/texts.h"
#include "engine/animation/animator.h"
#include "match/board/game_block_monster.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/didezov_uraz_manager.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/status_effect_table.h"

namespace orvane::modes {
namespace {

namespace Consts = VadoruvDefine::MobjackConsts;
using VadoruvDefine::Functions::ModOrSelf;
using MonsterSkill = tables::EventModeTable::MonsterSkillType;
using tables::CardAction;

constexpr int32_t kDiceTableId = 1;
/// One side is never called more often than this in a row.
constexpr int32_t kMaxSameSide = 3;
constexpr float kAfterTargetSeconds = 1;
constexpr float kChaosShowSeconds = 3;
// Shifts a die so that a negative one still packs as a two-digit number: -5 is sent as 15. Dice
// from -20 to 79 fit.
constexpr int32_t kDieOffset = 20;
constexpr uint32_t kReserveDigit = 100;

// The skills that charge over several turns. They share smiteTurnCount and isSmiteAttack, so those
// two are not about Smite alone.
bool IsChargedSkill(MonsterSkill type) {
  return type == MonsterSkill::Smite || type == MonsterSkill::Poison || type == MonsterSkill::Incinerate ||
         type == MonsterSkill::GreatChaos;
}

}  // namespace

Routine DidezovUrazManager::StartPlayerTurn() {
  OnStartTurnBase();
  OpenChoicePhase();
  AdvanceTurnCounters();
  co_await NextFrame();

  if (UrazHudView* hud = Hud()) hud->SetTurn(turnCount);
  bool isGrown = false;
  // The monster's numbers change here, but its growth is shown only after the target's notice,
  // which is why isGrown is kept until then.
  const int32_t healed = GainMonsterPerTurn(isGrown);
  if (healed > 0) {
    if (UrazHudView* hud = Hud()) hud->AddMonsterHp(healed, {this, [this] { ShowMonsterStats(); }});
  }

  PlaySFX("GetCard");
  int32_t present = 0;
  for (VadOruvPlayer* seat : Seats()) {
    // The slot is the player id plus one, so player 0 registers as 1.
    RegisterMessageSync_Card(seat->jackPlayerIdx, static_cast<uint32_t>(seat->playerId) + 1);
    seat->OnStartTurn();
    ++present;
  }
  // The seats have to be counted first, because the dice row that bounds the target depends on how
  // many play.
  ChooseUpDownAndTarget(present);
  SendTargetDiceInfo();
  if (JackHudView* frame = gameUI.Get()) {
    frame->ShowMessage(
        Etc(isUpDown ? Consts::MessageTextKey::NOTICE_OVER_DICE : Consts::MessageTextKey::NOTICE_UNDER_DICE,
            targetDiceNum),
        kNoticeSeconds);
  }
  if (isGrown) {
    if (match::GameBlockMonster* mob = monster.Get()) mob->OnGrowth();
  }
  co_await NextFrame();

  // The camera stays zoomed in on the target until OnStartTurn clears the flag.
  if (Animator* camera = camAnimator.Get()) camera->SetBool("ZoomIn", true);
  co_await Seconds(showDiceUIDelay);
  PlaySFX("Didezovuraz_NumberOpen");
  if (UrazHudView* hud = Hud()) hud->ShowMobjackDiceUI(targetDiceNum, isUpDown);
  // The computer seats choose here, in room order, from the hands that the turn has left them.
  if (isAI) co_await CorAICardPredecessor();
  co_await Seconds(kAfterTargetSeconds);

  OnStartTurn();
  // Their cards are played once the turn's own draws are done, before any person's choice of this count.
  for (const PlayerInfoPtr& player : roomInfo->Players) {
    if (!player->aiPlayer) continue;
    VadOruvPlayer* seat = SeatOfPlayerId(player->playerId);
    if (seat && seat->isAI && seat->VadoruvAI) ApplyChosenAICards(*seat);
  }
  if (isAI) StartRoutine(SelectJackCardAI(), "AI");
  // Queued messages of this count are handled last, so they act on hands that have had their
  // draws, any chaos and the computer seats' cards.
  HandleNetMessageQueue(behaviourCount);
}

// Moves the counter of the monster's one skill, so at most one branch applies. With a cool-down of
// 3, a charged skill shows 2, then 1, and on the third turn arms the attack and swaps the number
// for the highlighted edge. The count is not reset here, and the >= keeps the attack armed for as
// long as the count stays up.
void DidezovUrazManager::AdvanceTurnCounters() {
  if (!vadoruvMonsterSkill) return;
  const MonsterSkill type = vadoruvMonsterSkill->monsterSkillType;
  UrazHudView* hud = Hud();
  if (IsChargedSkill(type)) {
    ++smiteTurnCount;
    isSmiteAttack = smiteTurnCount >= SkillCool();
    if (isSmiteAttack) {
      if (hud) hud->SetActiveUniqueSkillEdge(true);
      if (hud) hud->SetTurnText(kSkillIcon, "");
    } else {
      SetSkillTurnText(kSkillIcon, SkillCool() - smiteTurnCount);
    }
    return;
  }
  if (type == MonsterSkill::Chemotherapy) {
    for (VadOruvPlayer* seat : Seats()) {
      if (!seat->HasBuff(ToUnderlying(type))) continue;
      // A fresh status keeps its first turn: its cover is spent instead.
      if (seat->CheckConsumeCover(ToUnderlying(type))) seat->IncreaseBuffTurn(ToUnderlying(type));
    }
    return;
  }
  if (type == MonsterSkill::Confusion) ConfuseAPlayer();
}

// Returns the HP gained this turn, the skill's heal and the regular gain together, so the HUD
// shows one sum: 50 and 20 appear as 70. isGrown is only ever set to true, so the caller must
// start it at false.
int32_t DidezovUrazManager::GainMonsterPerTurn(bool& isGrown) {
  int32_t healed = 0;
  UrazHudView* hud = Hud();
  if (HasMonsterSkill(MonsterSkill::Heal)) {
    const int32_t r = ModOrSelf(turnCount, SkillCool());
    // The first turn never heals, as isFirstTakeDone is set only later, in OnStartTurn, but the
    // icon counts down from the start. With a cool-down of 3, r = 1 shows 2, while r = 0 heals and
    // shows 3 again.
    if (isFirstTakeDone && r == 0) {
      monsterHealHp += vadoruvMonsterSkill->value;
      healed += vadoruvMonsterSkill->value;
      if (hud) hud->OnExecuteMonsterSkill(kSkillIcon);
    }
    SetSkillTurnText(kSkillIcon, SkillCool() - r);
  }
  if (!isFirstTakeDone) return healed;
  if (monsterAddHp > 0) {
    const int32_t r = ModOrSelf(turnCount, monsterAddHpTurn);
    if (r == 0) {
      monsterIncreasedHp += monsterAddHp;
      healed += monsterAddHp;
      if (hud) hud->OnExecuteMonsterSkill(kHealthIcon);
    }
    SetSkillTurnText(kHealthIcon, monsterAddHpTurn - r);
  }
  // jackResult still holds the previous turn's outcome, since CheckDiceJack has not yet run in
  // this one. The return above keeps the first turn, which has no outcome to go by, from getting
  // here.
  const bool grows = (mobGrowthType == GrowthType::HitAP && jackResult != Consts::JACK_FAILED) ||
                     (mobGrowthType == GrowthType::TurnAP && ModOrSelf(turnCount, monsterAddApTurn) == 0);
  if (grows) {
    GrowthMonster();
    isGrown = true;
  }
  return healed;
}

// Makes two draws each turn, one for the side and one for the target, whatever the outcome, so the
// number of draws does not depend on the result. After three ups, a fourth up makes the count 4,
// which is over kMaxSameSide, so the side turns to down and the count restarts at 1.
void DidezovUrazManager::ChooseUpDownAndTarget(int32_t playerCount) {
  isUpDown = GetRandomNumber(0, 2) == 0;
  if (isUpDown == lastUpDown) {
    ++continuedUpDownCount;
    if (continuedUpDownCount > kMaxSameSide) {
      isUpDown = !isUpDown;
      continuedUpDownCount = 1;
    }
  } else {
    continuedUpDownCount = 1;
  }
  // The side is stored after a forced flip, so the next turn compares with the side really called.
  lastUpDown = isUpDown;

  const tables::MobjackDice* row = FindDiceRow(playerCount);
  int32_t low = 0;
  int32_t high = 0;
  if (row) {
    low = isUpDown ? row->upminDice : row->downminDice;
    high = isUpDown ? row->upmaxDice : row->downmaxDice;
  }
  // The upper bound is exclusive, hence the plus one. Without a row both bounds are 0 and the
  // target is 0.
  targetDiceNum = GetRandomNumber(low, high + 1);
}

// Picks the row with the latest start that the match has reached, whatever the order of the table.
// With rows for turns 1, 5 and 10, turn 7 uses the row of 5. The result is null if no row fits the
// player count.
const tables::MobjackDice* DidezovUrazManager::FindDiceRow(int32_t playerCount) const {
  const tables::MobjackDice* best = nullptr;
  if (!eventModeTable) return best;
  for (const tables::MobjackDice& row : eventModeTable->records_MobjackDice) {
    if (row.tableId != kDiceTableId || row.playerCount != playerCount || row.turn < 1 || row.turn > turnCount) continue;
    if (!best || row.turn > best->turn) best = &row;
  }
  return best;
}

void DidezovUrazManager::SendTargetDiceInfo() {
  auto message = std::make_shared<SelectBlockForChainHuntMsg>();
  message->playerNumber = localPlayerNumber;
  message->behaviourCount = behaviourCount;
  // The target takes the two lowest decimal digits and GetRandomCount the ones above: target 14
  // with a count of 37 gives 3714. This can be split again only while the target is from 0 to 99.
  const uint32_t reserve = static_cast<uint32_t>(targetDiceNum) + kReserveDigit * GetRandomCount();
  GameNetwork::Instance().Send(message, reserve);
}

// Packs the dice into the reserve in base 100, the first die lowest, with the result above the
// last. Dice 6 and 4 become 26 and 24, which makes 2426, and the result is then added times 10000.
void DidezovUrazManager::SendDiceResultInfo() {
  // In unsigned arithmetic, as the reserve that carries it: many dice wrap rather than overflow.
  uint32_t reserve = 0;
  uint32_t digit = 1;
  for (const int32_t die : vadOruvDiceNumberList) {
    reserve += static_cast<uint32_t>(die + kDieOffset) * digit;
    digit *= kReserveDigit;
  }
  // With no dice the result is left out as well, and the reserve is 0.
  if (!vadOruvDiceNumberList.empty()) reserve += static_cast<uint32_t>(jackResult) * digit;
  auto message = std::make_shared<TurnEndMsg>();
  message->playerNumber = localPlayerNumber;
  message->behaviourCount = behaviourCount;
  message->playerSlot = static_cast<uint32_t>(localPlayerId);
  GameNetwork::Instance().Send(message, reserve);
}

void DidezovUrazManager::OnStartTurn() {
  if (Animator* camera = camAnimator.Get()) camera->SetBool("ZoomIn", false);
  // The first turn only starts the timer: no card is drawn here and no monster skill runs.
  if (!isFirstTakeDone) {
    StartTurnTimerAfterDraw({this, [this] { StartTurnTimer(); }});
    isFirstTakeDone = true;
    return;
  }
  HandleMonsterSkillOnStartTurn();
  const bool isChaosTurn = HasMonsterSkill(MonsterSkill::DiceChaos) && ModOrSelf(turnCount, SkillCool()) == 0;
  // The draw comes before the chaos, so the new card is changed with the rest of the hand. The
  // timer is asked for after both and waits until they have been shown.
  DrawCardPlayers({});
  ApplyDiceChaos(isChaosTurn);
  StartTurnTimerAfterDraw({this, [this] { StartTurnTimer(); }});
  if (lastReconnectBehaviourCount > 0 && lastReconnectBehaviourCount >= behaviourCount) lastReconnectBehaviourCount = 0;
  if (HasMonsterSkill(MonsterSkill::Poison) || HasMonsterSkill(MonsterSkill::Embers)) HandleDamageOverTime();
  isFirstTakeDone = true;
}

void DidezovUrazManager::StartTurnTimer() {
  UrazHudView* hud = Hud();
  if (!hud) return;
  hud->ShowTurnTimer();
  // The mark is set only when the timer was really shown. ResumeTurnAfterReconnect resumes the
  // timer only if the mark equals the current count.
  m_timerShownCount = behaviourCount;
}

void DidezovUrazManager::ApplyDiceChaos(bool isChaosTurn) {
  if (!HasMonsterSkill(MonsterSkill::DiceChaos) || !defaultCardData) return;
  UrazHudView* hud = Hud();
  if (isChaosTurn) {
    for (VadOruvPlayer* seat : Seats()) {
      if (!seat->IsDiceChaos) continue;
      // Every client changes every chaotic hand at once, the local one too; the local hand then shows it.
      seat->CardCtrl->ChangeHandDiceCards(defaultCardData->id);
      // A choice of this step may have been made from the hand as it was, by a player a step ahead.
      m_chaosAtCount[seat->jackPlayerIdx] = behaviourCount;
      // Only the local seat has a hand on screen, so the extra delay and the change of cards are
      // for it alone.
      if (!seat->isMine) continue;
      ApplyExtraTurnDelay(kChaosShowSeconds);
      ShowHandChange(kChaosShowSeconds, [this](JackHandView& hand, const Action& done) {
        hand.GiveChaosHandCards(*defaultCardData, kChaosShowSeconds, done);
      });
    }
    if (hud) hud->OnExecuteMonsterSkill(kSkillIcon);
  }
  const int32_t d = isChaosTurn ? SkillCool() : ModOrSelf(turnCount, SkillCool());
  SetSkillTurnText(kSkillIcon, d);
}

// The rules have changed the hand, which still shows the old cards: a tap on one of them would be refused, so the hand
// takes none until it shows the new ones, and says why meanwhile. What follows on the hand, a card that leaves it by
// its number or the turn's timer, waits for that too, so the player loses none of the turn's time to it.
void DidezovUrazManager::ShowHandChange(float seconds,
                                        const std::function<void(JackHandView& hand, const Action& done)>& change) {
  if (JackHandView* hand = cardUI.Get()) hand->SetEnableUseInput(false);
  QueueSeatPresentation(myJackIndex, {this, [this, seconds, change](const Action& done) {
                                        JackHandView* hand = cardUI.Get();
                                        // What is queued behind this waits for done, so it is
                                        // called even when there is no hand to show the change.
                                        if (!hand) return done();
                                        // A draw shown before may have raised the hand again.
                                        hand->SetEnableUseInput(false);
                                        if (vadoruvMonsterSkill)
                                          hand->ShowCardText(vadoruvMonsterSkill->skillTitle, seconds);
                                        change(*hand, done);
                                      }});
}

// A turn brings one card at most: with a limit of 5, a hand of 4 draws one and a hand of 5 none.
int32_t DidezovUrazManager::GetDrawTurnCount(int32_t playerJackIdx) {
  const VadOruvPlayer* seat = Seat(playerJackIdx);
  if (!seat) return 0;
  return std::min(maxHandCardCount - seat->CardCtrl->GetHandCardCount(), 1);
}

// No seat is passed in: the roll goes through the local seat's control, or through cardCtrl when
// there is no local seat. The plain value is returned while the list takes the multiplied one, so
// a double that rolls 4 returns 4 and adds 8. With no control at all, a 0 is still recorded.
int32_t DidezovUrazManager::RollDice(const tables::ActionCardData& card) {
  const VadOruvPlayer* local = LocalSeat();
  JackCardControl* cards = local ? local->CardCtrl.get() : cardCtrl;
  const int32_t value = cards ? cards->RollDice(card) : 0;
  AddVadOruvDiceNumber(card.action, value);
  return value;
}

// Like RollDice, but the value counts against the total: a roll of 5 is recorded and returned as
// -5.
int32_t DidezovUrazManager::RollDiceOpposite(const tables::ActionCardData& card) {
  const VadOruvPlayer* local = LocalSeat();
  JackCardControl* cards = local ? local->CardCtrl.get() : cardCtrl;
  const int32_t value = cards ? -cards->RollDice(card) : 0;
  AddVadOruvDiceNumber(card.action, value);
  return value;
}

// The multipliers are applied here, so CheckDiceJack has only to add up. IsJackPot compares these
// values too, so a doubled 2 matches a plain 4.
void DidezovUrazManager::AddVadOruvDiceNumber(CardAction action, int32_t value) {
  if (action == CardAction::RollDiceDouble || action == CardAction::RollDiceDnR) {
    vadOruvDiceNumberList.push_back(value * 2);
  } else if (action == CardAction::RollDiceTriple) {
    vadOruvDiceNumberList.push_back(value * 3);
  } else {
    vadOruvDiceNumberList.push_back(value);
  }
}

// Looks at cards sent, not yet played out: it stops the timer and the notice, while the phase
// itself ends in OnPlayedDidezovUraz, once the cards are complete.
void DidezovUrazManager::CheckSendCardJackAll() {
  const std::vector<VadOruvPlayer*> seats = Seats();
  if (!std::ranges::all_of(seats, [](const VadOruvPlayer* seat) { return seat->isSendCardJack; })) return;
  if (UrazHudView* hud = Hud()) hud->PauseTurnTimer();
  if (JackHudView* frame = gameUI.Get()) frame->HideMessage();
}

void DidezovUrazManager::OnPlayedDidezovUraz(bool isSimul) {
  const std::vector<VadOruvPlayer*> seats = Seats();
  // IsTurnEnding keeps a second call from ending the same turn twice.
  if (IsTurnEnding() ||
      !std::ranges::all_of(seats, [](const VadOruvPlayer* seat) { return seat->isCompleteCardJack; })) {
    return;
  }
  isStateCardPlay = false;
  if (UrazHudView* hud = Hud()) hud->PauseTurnTimer();
  EndPhaseWhenShown([this, isSimul] { return CorPlayerTurnEnd(isSimul); }, "TurnEnd");
}

// The order of the tests decides the result. With an up target of 12, two sixes are a hit and not
// a jackpot, two fours fail although they are equal, three fives are a jackpot, and 7 and 8 are a
// plain success. For a down target, a total above it fails.
void DidezovUrazManager::CheckDiceJack() {
  playerDiceTotal = 0;
  for (const int32_t die : vadOruvDiceNumberList) playerDiceTotal += die;
  if (playerDiceTotal == targetDiceNum) {
    jackResult = Consts::JACK_HIT;
  } else if ((isUpDown && playerDiceTotal < targetDiceNum) || (!isUpDown && playerDiceTotal > targetDiceNum)) {
    jackResult = Consts::JACK_FAILED;
  } else if (IsJackPot()) {
    jackResult = Consts::JACK_POT;
  } else {
    jackResult = Consts::JACK_SUCCESS;
  }
  SendDiceResultInfo();
}

bool DidezovUrazManager::IsJackPot() const {
  // One die alone is no jackpot, and this test also guards the read of the first element below.
  if (vadOruvDiceNumberList.size() < 2) return false;
  return std::ranges::all_of(vadOruvDiceNumberList, [this](int32_t die) { return die == vadOruvDiceNumberList[0]; });
}

Routine DidezovUrazManager::CorPlayerTurnEnd(bool isSimul) {
  if (JackHandView* hand = cardUI.Get()) hand->HideDiceForCards();
  co_await NextFrame();
  CheckDiceJack();
  UrazHudView* hud = Hud();
  switch (jackResult) {
    case Consts::JACK_FAILED: PlaySFX("Didezovuraz_Fail"); break;
    case Consts::JACK_SUCCESS: PlaySFX("Didezovuraz_Success"); break;
    case Consts::JACK_HIT:
      // The combo rises only on an exact hit and stops at the table's maxHitCombo.
      hitComboCount = std::min(hitComboCount + 1, eventModeTable ? eventModeTable->maxHitCombo : hitComboCount + 1);
      PlaySFX("Didezovuraz_Jackhit");
      // Combo 1 reads the first key, so jackHitSubjectKeys needs an entry for each combo up to the
      // maximum. The max keeps a combo of 0 from giving a negative index.
      if (hud) hud->SetJackHitText(Etc(jackHitSubjectKeys[static_cast<size_t>(std::max(hitComboCount - 1, 0))]));
      break;
    default:
      PlaySFX("Didezovuraz_Jackhit");
      if (hud) hud->SetJackHitText(Etc("DidezovUrazJackpotText"));
      break;
  }
  if (!isSimul && hud) co_await hud->CorShowJack(jackResult, playerDiceTotal);
  // This runs before the monster's turn, so the heal and the attack buff are in place when it
  // acts.
  if (jackResult == Consts::JACK_HIT) co_await CorIncreaseHitCombo(isSimul);
  co_await CorStartMonsterTurn(isSimul);
}

// Applies what the new combo brings; the caller has already raised the count. Heal and Support act
// here, while Util pays out its cards in CorJackHitCard at the end of the turn. With isSimul the
// effects still apply, and only the closing wait is skipped.
Routine DidezovUrazManager::CorIncreaseHitCombo(bool isSimul) {
  const std::string subject = Etc(jackHitSubjectKeys[static_cast<size_t>(std::max(hitComboCount - 1, 0))]);
  UrazHudView* hud = Hud();
  if (hud) hud->ShowJackHitSubject(subject);
  if (HasMobjackSkill(SkillType::Heal)) {
    if (hud) hud->CastSkillIcon(ToUnderlying(SkillType::Heal));
    ExecuteAddHPs(eventModeTable->GetSkillValue(SkillType::Heal, hitComboCount), isSimul);
  }
  if (HasMobjackSkill(SkillType::Support)) {
    if (hud) hud->CastSkillIcon(ToUnderlying(SkillType::Support));
    // The table holds the bonus and the buff takes the whole percentage: a bonus of 20 is passed
    // on as 120.
    HandleRewardCritical(eventModeTable->GetSkillValue(SkillType::Support, hitComboCount) + 100);
  }
  if (hud) {
    for (int32_t index = 0; index < Consts::SKILL_MAX; ++index) {
      const auto type = static_cast<SkillType>(index);
      if (!HasMobjackSkill(type)) {
        hud->SetSkillTooltip(type, Etc(skillDefaultDescKeys[static_cast<size_t>(index)]));
        continue;
      }
      // Attack shows the table's second value for the combo, the other skills the first.
      const int32_t value = type == SkillType::Attack ? eventModeTable->GetSkillValue2(type, hitComboCount)
                                                      : eventModeTable->GetSkillValue(type, hitComboCount);
      hud->SetSkillTooltip(type, Etc(skillDescKeys[static_cast<size_t>(index)], value));
    }
  }
  if (!isSimul) co_await Seconds(criticalDelay);
}

void DidezovUrazManager::HandleRewardCritical(int32_t percent) {
  PlaySFX("Didezovuraz_APBuff");
  for (VadOruvPlayer* seat : Seats()) {
    if (!seat->isDeath) seat->ShowIncreaseAPBuff(percent);
  }
}

Routine DidezovUrazManager::OnEndTurn() {
  // The dice are cleared here, or the next turn's total would still contain them.
  vadOruvDiceNumberList.clear();
  onTurnEnd();
  // The players' deaths are tested first, so if both sides fall in the same turn the match counts
  // as a defeat.
  if (isDeathPlayersAll) {
    co_await Seconds(kAllDeadSeconds);
    ExecuteGameResult(false);
    co_return;
  }
  if (isDeathMonster) {
    ExecuteGameResult(true);
    co_return;
  }
  if (jackResult == Consts::JACK_HIT) co_await CorJackHitCard();
  // The next turn starts as a routine of its own, so turns do not nest inside one another.
  StartRoutine(StartPlayerTurn(), "Turn");
}

Routine DidezovUrazManager::CorJackHitCard() {
  if (!HasMobjackSkill(SkillType::Util) || !eventModeTable) co_return;
  // The reward is looked up by the combo itself, so a combo without a row gives no cards.
  const tables::MobjackHitReward* reward = eventModeTable->records_MobjackHitReward.Find(hitComboCount);
  if (!reward) co_return;
  const int32_t count = reward->rewardItemCount;
  if (UrazHudView* hud = Hud()) hud->CastSkillIcon(ToUnderlying(SkillType::Util));
  HandleJackHitRewardCard(*reward, count);
  // The predicate accepts each seat, so the reward is not held back from the dead at this point.
  GiveHitRewardCards(*reward, count, [](const VadOruvPlayer&) { return true; });
  // The HUD holds the cards up for the while, with their fades; without it the wait is the same.
  if (JackHudView* frame = gameUI.Get()) {
    co_await frame->CorShowJackHitReward(Consts::JACKHIT_REWARD_DURATION);
  } else {
    co_await Seconds(Consts::JACKHIT_REWARD_DURATION);
  }
  co_await Seconds(Consts::JACKHIT_REWARD_CARDTIME);
  if (JackHudView* frame = gameUI.Get()) frame->HideJackHitRewards();
}

void DidezovUrazManager::OnTurnTimeOver() {
  if (!isConnectedRelay) {
    // The mark lets ResumeTurnAfterReconnect call this method again. If time ran out at count 12
    // and the match is still at 12 on reconnect, the turn is ended then; at 13 the mark is stale
    // and has no effect.
    m_timeOverWhileAwayCount = behaviourCount;
    return;
  }
  // Kept so that OnExitRoomPlayer can play for someone whose exit is announced only after the time
  // ran out.
  m_timeOverCount = behaviourCount;
  if (!disconnectedPlayerList.empty()) SelectCardDisconnectedPlayers(SelectCardState::TimeOver);
  if (isLeftRoomSomeone) SelectCardExitPlayers();
  // Absent players are served first; the local player's own card is played for them only if they
  // have not chosen yet. A choice made in time resets timeOverCount.
  if (!IsSelectTurnCardDone()) {
    StartRoutine(CorSendCardTimeOver(false), "TimeOver");
  } else {
    timeOverCount = 0;
  }
}

}  // namespace orvane::modes
