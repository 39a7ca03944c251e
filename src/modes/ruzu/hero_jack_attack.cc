/*
 * Runs the attack half of a turn, from aiming dice to the hand-over to the next turn or the
 * result. Each die stores a target on its seat and its seat index in playedOrderIdList; once the
 * living attackers are done, CorAttackTurn calls CorPlayerAttack. SettleAttacks then changes HP,
 * shields and deaths at once, and the Hit records it returns are replayed later by motion and card
 * callbacks. State therefore runs ahead of the picture: m_shownHp, m_felled and m_failedShields
 * track what has been shown, while extraTurnDelayCount holds the turn open for card showings.
 * Voodoo dolls are settled after the first blows, and OnEndTurn clears the turn's flags last.
 */
#include <algorithm>

#include "client/assets/client_tables.h"
#include "client/assets/sound_manager.h"
#include "client/net/room_info.h"
#include "core/random.h"
#include "engine/animation/animator.h"
#include "engine/scene/clock.h"
#include "match/board/damage_font.h"
#include "match/hud/cards/selected_player_card_ui.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/view/anim_events.h"
#include "modes/ruzu/hero_jack_manager.h"
#include "modes/ruzu/hero_jack_player.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

namespace Consts = VadoruvDefine::MobjackConsts;
using VadoruvDefine::Functions::Abs;
using VadoruvDefine::Functions::CalcPercentCeiling;
using SkillType = tables::EventModeTable::SkillType;
using tables::ActionCardData;
using EffectType = match::CharacterAnimEvent::EffectType;

constexpr int32_t kPercent = 100;
// These three values are passed to the damage font pool as the size index of a blow's number; they
// do not affect the damage itself.
constexpr int32_t kSplashHit = 0;
constexpr int32_t kNormalHit = 1;
constexpr int32_t kBigHit = 2;
constexpr float kAimHoldSeconds = 1;
constexpr float kAfterDollSeconds = 1;
constexpr float kGameResultSeconds = 2;
constexpr float kTargetMessageSeconds = 0.5f;
/// A camera, a motion or a card that never reports its end holds the match no longer than this.
constexpr float kShowStallSeconds = 10;
constexpr std::string_view kTargetingKey = "HeroJackTargettingText";
constexpr std::string_view kIdleHighState = "Idle_High";

/// The row that the end of an attack die reports: the hand's end of a seat's card ignores which card it was.
const ActionCardData& AttackDieRow() {
  // Static storage keeps the returned reference valid after the call, and every call hands out the
  // same empty row.
  static const ActionCardData row{};
  return row;
}

}  // namespace

// Falls back to the seat's own node when it has no effect node, so callers always get a position
// to place a marker at.
Vec3 HeroJackManager::EffectAnchor(const HeroJackPlayer& seat) {
  return seat.characterEffectInfo.effectTm ? seat.characterEffectInfo.effectTm->position() : seat.node()->position();
}

// The jackpot doubles first and the extra damage then applies to the doubled value. With damage()
// at 30, a jackpot and extraDamage at 20, CalcPercentCeiling receives 60 and 120. At an
// extraDamage of zero or less the percentage step is skipped.
int32_t HeroJackManager::AttackDamage(const HeroJackPlayer& seat, bool isJackPot) const {
  int32_t damage = seat.damage();
  if (isJackPot) damage *= 2;
  if (extraDamage > 0) damage = CalcPercentCeiling(damage, extraDamage + kPercent);
  return damage;
}

// Splash starts from the seat's AP, not from damage(), so neither the jackpot nor extraDamage
// raises it. The percentage is looked up by the attacking team's hit combo count; without the
// table the splash is 0.
int32_t HeroJackManager::SplashDamage(const HeroJackPlayer& seat) const {
  if (!eventModeTable) return 0;
  const int32_t k = hitComboCount[static_cast<size_t>(seat.TeamIndex)];
  return CalcPercentCeiling(seat.AP, eventModeTable->GetSkillValue(SkillType::Attack, k));
}

// Opens the aiming phase for the team in curCloseTeamIdx. The zoom and the raised hand are for the
// local player's own side, and isZoomInAttack tells OnEndZoomInAttack that this zoom belongs to an
// attack.
Routine HeroJackManager::CorStartAttackTurn() {
  ResetTurnCard();
  OpenChoicePhase();
  HeroJackPlayer* local = RuzuSeat(myJackIndex);
  if (curCloseTeamIdx == myTeamIndex) {
    isZoomInAttack = true;
    if (Animator* camera = camAnimator.Get()) camera->SetTrigger("AttackZoomIn");
    if (JackHandView* hand = cardUI.Get(); hand && local && !local->isDeath) hand->UpCards();
    if (lastReconnectBehaviourCount >= behaviourCount) lastReconnectBehaviourCount = 0;
  }
  // The time-limit warning is the jack phase's: a time-over while aiming never counts against the player.
  if (RuzuHudView* hud = Hud()) hud->ShowTurnTimer(curCloseTeamIdx, true);
  // The other side's stats, hidden while both sides play their dice, stand over its heroes whichever side aims.
  for (HeroJackPlayer* seat : TeamSeats(1 - myTeamIndex)) seat->SetActivePlayerInfoUI(true);
  if (curCloseTeamIdx != myTeamIndex) {
    for (HeroJackPlayer* seat : TeamSeats(curCloseTeamIdx)) {
      JackSeatView* view = seat->vadoruvPlayerInfo3D.Get();
      if (view && !seat->isDeath) view->ShowState_Continuous(VadoruvStateType::CardSelect);
    }
  }
  // Seats are handed to the AI before the AI chooses, so that they get a die in this same phase.
  ChangeToAIExitPlayers();
  if (isAI) ChooseAIAttackDice();
  co_await NextFrame();
  HandleNetMessageQueue(behaviourCount);
  // ChooseAIAttackDice marks its seats complete without testing whether the whole team is done.
  // This call makes that test, so a team with no die left to wait for still ends the phase.
  CheckOnPlayedAttackDice(curCloseTeamIdx);
}

// Settles the dice of the attacking team's living AI seats immediately and queues their showings
// for SelectJackCardAI to work through. Targets and playedOrderIdList are thus fixed in room
// order, whatever delay each seat's showing has.
void HeroJackManager::ChooseAIAttackDice() {
  const float start = RealTime();
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
    if (!seat->isAI || !seat->VadoruvAI || seat->TeamIndex != curCloseTeamIdx || seat->isDeath) continue;
    VadoruvAI& ai = *seat->VadoruvAI;
    ai.ClearSelectCardTime();
    ai.ClearShows();
    // All seats count their delays from the one start time taken before the loop, so the time
    // spent on earlier seats does not shift later ones.
    ai.InitSendCardTimes(start, GetDelayAISelectDiceCard(seat->playerId), GetDelayAISelectComboCard(seat->playerId));
    ai.SelectHandDice();
    // The die was rolled as it was chosen; it is played now, in room order, and only shown when its time comes.
    while (ai.HasSendCard()) {
      const JackCardControl::CardData card = ai.UseCard();
      const ActionCardData* row = card.cardId == 0 ? nullptr : seat->CardCtrl->Find(card.cardId);
      if (!row || !row->isDiceCard() || seat->IsSendAttackDice) {
        // A card that cannot be played, or a second die from the same seat, still queues an empty
        // show, so each card taken from the AI has exactly one entry in its show queue.
        ai.QueueShow({});
        continue;
      }
      seat->CardCtrl->UseCard(card.cardId, card.uniqueNumber, false);
      const int32_t die = ai.CurDiceNumber;
      AimAttackDie(*seat, die);
      seat->OnUseAttackDice();
      seat->IsCompleteAttackDice = true;
      playedOrderIdList.push_back(seat->jackPlayerIdx);
      CheckSendAttackDiceTeamPlayers(seat->TeamIndex);
      const int32_t seatIdx = seat->jackPlayerIdx;
      // The die and seat index are captured by value because the show runs later, when the AI's
      // current number may have moved on.
      ai.QueueShow({this, [this, row, seatIdx, die] { PresentAttackDie(seatIdx, *row, die, false, 0); }});
    }
  }
  StartRoutine(SelectJackCardAI(), "AIAttack");
}

// Plays one attack die for a seat: it rolls, aims, records the order, then tests whether the team
// is finished. An unknown seat or card is ignored. The team test comes last because it can end the
// phase, and by then the target and the order must be recorded.
void HeroJackManager::ExecuteCard_Attack(uint32_t cardID, int32_t cardUniqueNum, int32_t mjIdx,
                                         SelectCardState /*state*/, bool isSimul) {
  HeroJackPlayer* seat = RuzuSeat(mjIdx);
  const ActionCardData* card = seat ? seat->CardCtrl->Find(cardID) : nullptr;
  if (!seat || !card) return;
  const int32_t die = seat->CardCtrl->RollDice(*card);
  AimAttackDie(*seat, die);
  seat->OnUseAttackDice();
  CheckSendAttackDiceTeamPlayers(seat->TeamIndex);
  seat->IsCompleteAttackDice = true;
  playedOrderIdList.push_back(mjIdx);
  const bool isLocal = mjIdx == myJackIndex;
  // A simulated play changes the same state but shows no throw; the local player's card is just
  // taken out of the row so that the hand matches what was played.
  if (isSimul) {
    JackHandView* hand = cardUI.Get();
    JackCardView* widget = hand && isLocal ? hand->FindCard(cardID, cardUniqueNum) : nullptr;
    if (widget) hand->TakeOutOfRow(*widget);
  } else {
    PresentAttackDie(mjIdx, *card, die, isLocal, cardUniqueNum);
  }
  CheckOnPlayedAttackDice(seat->TeamIndex);
}

// Queues the throw in one of three forms: from the player's own card when its widget is found, as
// an immediate event for the player's side otherwise, and as dice alone for the other side. The
// card is captured by address, so the row must outlive the queued showing.
void HeroJackManager::PresentAttackDie(int32_t mjIdx, const ActionCardData& card, int32_t die, bool isLocal,
                                       int32_t uniqueNum) {
  const bool isOurs = TeamOf(mjIdx) == myTeamIndex;
  const Action start = {this, [this, mjIdx, card = &card, die, isLocal, uniqueNum, isOurs] {
                          JackHandView* hand = cardUI.Get();
                          if (!hand) return;
                          // The widget is looked up when the showing starts rather than when it is
                          // queued, since the hand can change in between. If it is gone, the throw
                          // falls through to the form for the player's side.
                          JackCardView* widget = isLocal ? hand->FindCard(card->id, uniqueNum) : nullptr;
                          if (widget) {
                            hand->UseAttackDiceLocal(myJackIndex, *widget, die);
                          } else if (isOurs) {
                            hand->ExecuteImmediatelyAttackDiceEvent(mjIdx, die);
                          } else {
                            hand->ExecuteOnlyDiceAttackDiceEvent(*card, mjIdx, die);
                          }
                        }};
  QueueHandPresentation(mjIdx, start, {});
}

// The sign of the die is dropped, so -4 and 4 both look for hit dice number 4. The first living
// defender in TeamSeats order that holds the number becomes the target, even if several hold it.
void HeroJackManager::AimAttackDie(HeroJackPlayer& seat, int32_t die) {
  const int32_t number = Abs(die);
  HeroJackPlayer* target = nullptr;
  for (HeroJackPlayer* defender : TeamSeats(curFarTeamIdx)) {
    if (defender->isDeath || !defender->HasHitDice(number)) continue;
    target = defender;
    break;
  }
  // A number that nobody holds hits nobody: the seat does not attack this turn, rather than at an old target.
  seat.hitTargetPlayer = target;
  if (target) seat.InitForAttack(target->node());
}

// Marks the aimed hero once the throw has been shown. A seat without a target gets no marker, but
// the delayed OnEndCardAction below still runs for it, so its later showings are not held back.
void HeroJackManager::OnEndAttackDiceAction(int32_t seatIdx, int32_t dice) {
  const HeroJackPlayer* seat = RuzuSeat(seatIdx);
  if (seatIdx == myJackIndex) {
    if (JackHandView* hand = cardUI.Get()) hand->DownCards();
  }
  const HeroJackPlayer* target = seat ? seat->hitTargetPlayer.Get() : nullptr;
  if (RuzuHudView* hud = Hud(); hud && target) {
    hud->SetTargetSelect(target->jackPlayerIdx, EffectAnchor(*target));
    if (seatIdx == myJackIndex) hud->SetSelectDice(target->jackPlayerIdx, Abs(dice));
  }
  // The aim is held a moment before the seat's next showing may begin.
  CallAfter(kAimHoldSeconds, {this, [this, seatIdx] { OnEndCardAction(AttackDieRow(), seatIdx); }});
}

// Tests that the dice are sent, whereas CheckOnPlayedAttackDice tests that they are complete.
// Fallen seats throw nothing and are skipped, or the timer would stay up waiting for them.
void HeroJackManager::CheckSendAttackDiceTeamPlayers(int32_t team) {
  for (const HeroJackPlayer* seat : TeamSeats(team)) {
    if (!seat->isDeath && !seat->IsSendAttackDice) return;
  }
  if (RuzuHudView* hud = Hud()) hud->HideTurnTimer(team);
  if (JackHudView* frame = gameUI.Get()) frame->HideMessage();
}

// Ends the phase once every living seat of the attacking team has completed its die. A call for
// the other team does nothing. The turn-end message is handed over as a routine to
// EndPhaseWhenShown instead of being sent here.
void HeroJackManager::CheckOnPlayedAttackDice(int32_t team) {
  if (curCloseTeamIdx != team) return;
  for (const HeroJackPlayer* seat : TeamSeats(team)) {
    if (!seat->isDeath && !seat->IsCompleteAttackDice) return;
  }
  EndPhaseWhenShown(
      [this]() -> Routine {
        SendTurnEndMessage();
        co_return;
      },
      "AttackEnd");
}

// Undoes the local side's zoom and brings back the teammates that OnEndZoomInAttack hid, before
// CorAttackTurn makes them attack.
void HeroJackManager::OnEndPlayedAttack() {
  if (curCloseTeamIdx == myTeamIndex) {
    if (Animator* camera = camAnimator.Get()) camera->SetTrigger("AttackZoomOut");
    SetActiveFriendlyMembers(true);
  }
  if (RuzuHudView* hud = Hud()) hud->HideTurnTimer(curCloseTeamIdx);
  isStateCardPlay = false;
  StartRoutine(CorAttackTurn(), "Attack");
}

void HeroJackManager::OnSelectCardAction(const ActionCardData& card) {
  // A negative curCloseTeamIdx means that no side is attacking; leaving here keeps curFarTeamIdx
  // from being used to pick seats.
  if (curCloseTeamIdx < 0 || !card.isDiceCard()) return;
  RuzuHudView* hud = Hud();
  if (!hud) return;
  for (const HeroJackPlayer* seat : TeamSeats(curFarTeamIdx)) {
    if (!seat->isDeath) hud->SetHighlightDice(seat->jackPlayerIdx, card);
  }
}

// Clears the aiming display, waits for the camera, runs the attacks and then starts OnEndTurn in
// every case, game over included.
Routine HeroJackManager::CorAttackTurn() {
  if (JackHandView* hand = cardUI.Get()) hand->HideDiceForCards();
  if (RuzuHudView* hud = Hud()) {
    for (const HeroJackPlayer* seat : TeamSeats(curFarTeamIdx)) hud->HideHitDice(seat->jackPlayerIdx);
  }
  const float start = GameTime();
  // The attack waits until the camera has played Idle_High through once, a normalizedTime of 1
  // being the end of the first pass. A missing camera passes at once.
  co_await Until([this, start] {
    const Animator* camera = camAnimator.Get();
    if (!camera || GameTime() - start > kShowStallSeconds) return true;
    const StateInfo state = camera->currentState();
    return state.name == kIdleHighState && state.normalizedTime >= 1;
  });
  // OnEndTurn reads this copy for the jack hit reward, so the reward does not depend on
  // curCloseTeamIdx still naming the attackers by then.
  m_attackTeam = curCloseTeamIdx;
  co_await CorPlayerAttack(curCloseTeamIdx);
  RuzuHudView* hud = Hud();
  if (hud && extraDamage < 1) hud->HideExtraRound();
  // CheckDeathAllFarTeam may have set this during the attack. The result is requested here, while
  // OnEndTurn carries it out after its own pause.
  if (isGameOver) {
    if (hud) hud->HideTurnTimer(-1);
    RequestGameResult(victoryTeamIndex == myTeamIndex);
  }
  StartRoutine(OnEndTurn(), "EndTurn");
}

// Settles the whole attack before any motion starts. The result has one list for each entry of
// playedOrderIdList, in the same order, and CorPlayerAttack relies on that shared index to pair
// hits with attackers.
std::vector<std::vector<HeroJackManager::Hit>> HeroJackManager::SettleAttacks(int32_t team) {
  const int32_t defenders = 1 - team;
  // Stored for the turn because CorPlayerAttack and OnEndTurn need the same answer later; an extra
  // jack hit counts as much as the team's own result.
  m_attackJackHit = jackResult[static_cast<size_t>(team)] == Consts::JACK_HIT || isExtraJackHit;
  const bool isAttackSkill = m_attackJackHit && HasMobjackSkill(team, SkillType::Attack);
  const bool isJackPot = IsJackPot(team);
  // Every hit is built first, with the defenders standing as the attack begins, and the shields fire at the first hit
  // built against them; then the hits land in the order the attackers aimed.
  std::vector<std::vector<Hit>> hits;
  m_shownHp.clear();
  m_felled.clear();
  for (const int32_t seatIdx : playedOrderIdList) {
    // The list is added before the checks below can skip the seat. A fallen or targetless attacker
    // keeps an empty list, and the indexes stay aligned.
    std::vector<Hit>& own = hits.emplace_back();
    HeroJackPlayer* seat = RuzuSeat(seatIdx);
    HeroJackPlayer* target = seat ? seat->hitTargetPlayer.Get() : nullptr;
    if (!seat || seat->isDeath || !target) continue;
    const int32_t damage = AttackDamage(*seat, isJackPot);
    const auto addHit = [&](HeroJackPlayer& hit, int32_t amount, int32_t sizeIdx) {
      const ActionCardData* shield = nullptr;
      // FireShield sets IsExecuteShieldCard, so several attackers aiming at one hero spend a
      // single shield here, and its one outcome covers all their hits.
      if (!hit.IsExecuteShieldCard && hit.CardCtrl->HasShieldCard(shield)) FireShield(hit);
      own.push_back({.targetIdx = hit.jackPlayerIdx, .damage = amount, .sizeIdx = sizeIdx, .isAimed = &hit == target});
    };
    if (!isAttackSkill) {
      addHit(*target, damage, isJackPot ? kBigHit : kNormalHit);
      continue;
    }
    // With the attack skill every living defender is hit: of three, the target takes the full
    // damage with the big number and the other two take the splash.
    const int32_t splash = SplashDamage(*seat);
    for (HeroJackPlayer* other : SeatsInRoomOrder()) {
      if (other->TeamIndex != defenders || other->isDeath) continue;
      if (other == target) {
        addHit(*other, damage, kBigHit);
      } else {
        addHit(*other, splash, kSplashHit);
      }
    }
  }
  for (size_t i = 0; i < hits.size(); ++i) {
    HeroJackPlayer* attacker = RuzuSeat(playedOrderIdList[i]);
    for (Hit& hit : hits[i]) {
      HeroJackPlayer* hitSeat = RuzuSeat(hit.targetIdx);
      if (!attacker || !hitSeat) continue;
      // Landing in order gives each hit its own hpAfter. A hero at 50 HP hit twice for 30 records
      // 20 and then 0, so its fall belongs to the second blow. Hits on a hero already at 0 still
      // land and record 0.
      hit.isBlocked = HandleHitPlayer(*attacker, *hitSeat, hit.damage);
      hit.hpAfter = hitSeat->HP;
    }
  }
  return hits;
}

// Spends the shield and decides its outcome now, while the card is shown later.
// extraTurnDelayCount goes up here and down in the showing's callback; CorPlayerAttack waits on
// it, so both outcomes must give it back. Without a table row the chance passed is 0.
void HeroJackManager::FireShield(HeroJackPlayer& seat) {
  const ActionCardData* shield = nullptr;
  if (!seat.CardCtrl->HasShieldCard(shield)) return;
  seat.IsExecuteShieldCard = true;
  ++extraTurnDelayCount;
  const tables::MobjackActionCard* row = eventModeTable ? eventModeTable->GetActionCard(shield->id) : nullptr;
  seat.SetShieldSuccessOrFail(CheckPercentPassed(row ? row->actionValues : 0, *this));
  seat.CardCtrl->UseShieldCard(shield->id);
  const int32_t seatIdx = seat.jackPlayerIdx;
  if (seat.IsSuccessShield) {
    PresentShieldCard(seatIdx, *shield, true, {this, [this] { --extraTurnDelayCount; }});
    return;
  }
  // The blows that a failed shield lets through land once it has been shown failing.
  ++m_failedShields[seatIdx].showings;
  PresentShieldCard(seatIdx, *shield, false, {this, [this, seatIdx] {
                                                FailedShieldShow& show = m_failedShields[seatIdx];
                                                if (--show.showings < 1) {
                                                  // The blows are moved out before the erase, which
                                                  // destroys the entry that show refers to.
                                                  const std::vector<Hit> waiting = std::move(show.waiting);
                                                  m_failedShields.erase(seatIdx);
                                                  for (const Hit& hit : waiting) ShowBlow(hit);
                                                }
                                                --extraTurnDelayCount;
                                              }});
}

// Returns true when a successful shield stops the hit, and then nothing changes: no HP, no MVP
// damage, no damage recorded for a doll.
bool HeroJackManager::HandleHitPlayer(HeroJackPlayer& attacker, HeroJackPlayer& hitSeat, int32_t damage) {
  // A shield that has fired holds, or fails, for every hit of the sequence; its showing follows.
  if (hitSeat.IsExecuteShieldCard && hitSeat.IsSuccessShield) return true;
  HandleDamageTeamPlayer(attacker, hitSeat, damage, kNormalHit);
  return false;
}

// Both records take the full damage, not the HP actually lost: a hit of 30 on a hero with 10 HP
// credits 30 and leaves HP at 0. A hero that reaches 0 loses its return records, so its doll does
// not answer. The isDeath test keeps later hits from running the death steps again.
void HeroJackManager::HandleDamageTeamPlayer(HeroJackPlayer& attacker, HeroJackPlayer& hitSeat, int32_t damage,
                                             int32_t /*sizeIdx*/) {
  if (hitSeat.IsHitWithVoodooDollCard()) hitSeat.AddReturnDamage(attacker.jackPlayerIdx, damage);
  attacker.AddMvpDamage(damage);
  // The stats come down as the blow is shown.
  hitSeat.HP = std::max(hitSeat.HP - damage, 0);
  if (hitSeat.HP > 0) return;
  hitSeat.ClearReturnDamage();
  if (!hitSeat.isDeath) {
    hitSeat.SetDeath();
    // Its pending critical ends with it, on every client; the fall itself is only shown.
    hitSeat.criDmgMultiplier = 0;
    HandleSkillActive(hitSeat, true);
  }
  CheckDeathAllFarTeam(hitSeat);
}

// Judges teammates by HP and leaves out the hero just hit, whose HP the caller has found to be 0.
// Teams are 0 and 1, so the winner is 1 minus the fallen side. Returned damage comes through here
// too, so the attacking side can also be the one that loses.
void HeroJackManager::CheckDeathAllFarTeam(const HeroJackPlayer& hitSeat) {
  for (const HeroJackPlayer* seat : TeamSeats(hitSeat.TeamIndex)) {
    if (seat->playerId != hitSeat.playerId && seat->HP > 0) return;
  }
  isGameOver = true;
  victoryTeamIndex = 1 - hitSeat.TeamIndex;
}

// Repeats full passes over the seats until one fires no doll, because a return can itself be
// recorded by another doll holder and call for an answer. Like SettleAttacks, it settles state at
// once and leaves the blows to a callback.
void HeroJackManager::CheckVoodooDolls() {
  bool isFired = true;
  while (isFired) {
    isFired = false;
    // The shields of the hits before have been shown by the time a doll answers; a later hit may fire another.
    for (HeroJackPlayer* seat : SeatsInRoomOrder()) seat->IsExecuteShieldCard = false;
    for (HeroJackPlayer* holder : SeatsInRoomOrder()) {
      if (holder->isDeath || holder->VoodooDollFlag != HeroJackPlayer::kDollHeld) continue;
      const ActionCardData* doll = nullptr;
      // A holder with nothing to return, or without the card, has its records cleared and does not
      // count as fired, which lets the loop end.
      if (holder->returnDamageDict.empty() || !holder->CardCtrl->HasVoodooDollCard(doll)) {
        holder->ClearReturnDamage();
        continue;
      }
      ++extraTurnDelayCount;
      // Back in the order the attackers were first recorded; the records go first, since a return may record anew.
      const OrderedMap<int32_t, int32_t> records = holder->returnDamageDict;
      holder->ClearReturnDamage();
      std::vector<Hit> returns;
      for (const auto& [attackerIdx, damage] : records) {
        HeroJackPlayer* attacker = RuzuSeat(attackerIdx);
        if (!attacker) continue;
        const ActionCardData* shield = nullptr;
        if (!attacker->IsExecuteShieldCard && attacker->CardCtrl->HasShieldCard(shield)) FireShield(*attacker);
        // The roles are swapped: the holder now deals the damage and the former attacker takes it.
        // If B hit A for 40, A's doll sends 40 to B, and B's own shield may stop it.
        const bool isBlocked = HandleHitPlayer(*holder, *attacker, damage);
        returns.push_back({.targetIdx = attackerIdx,
                           .damage = damage,
                           .sizeIdx = kNormalHit,
                           .isBlocked = isBlocked,
                           .hpAfter = attacker->HP});
      }
      // The damage goes back as the doll has been shown.
      ExecuteVoodoDollCardTrigger(*holder, *doll, {this, [this, returns] {
                                                     for (const Hit& hit : returns) PresentHit(hit);
                                                     --extraTurnDelayCount;
                                                   }});
      isFired = true;
    }
  }
}

// Plays back what SettleAttacks decided, attacker by attacker, then lets the dolls answer and
// brings the HP displays level with the real values.
Routine HeroJackManager::CorPlayerAttack(int32_t team) {
  const std::vector<std::vector<Hit>> hits = SettleAttacks(team);
  const bool isAttackSkill = m_attackJackHit && HasMobjackSkill(team, SkillType::Attack);
  if (RuzuHudView* hud = Hud(); hud && isAttackSkill) hud->CastSkillIcon(team, SkillType::Attack);
  std::vector<int32_t> attackers;
  for (size_t i = 0; i < hits.size(); ++i) {
    if (hits[i].empty()) continue;
    HeroJackPlayer* seat = RuzuSeat(playedOrderIdList[i]);
    HeroJackPlayer* target = seat ? seat->hitTargetPlayer.Get() : nullptr;
    if (!seat || !target) continue;
    attackers.push_back(seat->jackPlayerIdx);
    seat->InitForAttack(target->node());
    seat->Attack({this,
                  [this, own = hits[i]](EffectType type, int, bool, const match::MotionInfo&) {
                    if (type != EffectType::OnHitJackAttack && type != EffectType::OnAttack) return;
                    for (const Hit& hit : own) PresentHit(hit);
                  }},
                 m_attackJackHit);
    // Attackers start playerAtkTimeSpace apart and their motions may overlap; there is no pause
    // after the last entry.
    if (i + 1 < hits.size()) co_await Seconds(playerAtkTimeSpace);
  }
  const float start = GameTime();
  co_await Until(
      [this, &attackers, start] { return IsAttackDonePlayers(attackers) || GameTime() - start > kShowStallSeconds; });
  // The limit is twice 10, so 20 seconds, counted from the same start in both waits. Time used
  // before the dolls is no longer available to their showings.
  const auto isShown = [this, start] { return extraTurnDelayCount < 1 || GameTime() - start > 2 * kShowStallSeconds; };
  co_await Until(isShown);
  UpdateTeamHP(1 - team);
  // The dolls answer once every hit has landed.
  CheckVoodooDolls();
  co_await Until(isShown);
  // Both sides are updated this time, as returned damage may have hurt the attackers.
  for (int32_t side = 0; side < kTeamCount; ++side) UpdateTeamHP(side);
  ShowSeatsHp();
  co_await Seconds(kAfterDollSeconds);
  if (RuzuHudView* hud = Hud()) hud->InitTargets();
}

// A seat that no longer exists counts as done, and an empty list is done at once, so neither holds
// up the turn.
bool HeroJackManager::IsAttackDonePlayers(const std::vector<int32_t>& attackers) const {
  return std::ranges::all_of(attackers, [this](int32_t seatIdx) {
    const HeroJackPlayer* seat = RuzuSeat(seatIdx);
    return !seat || seat->isAttackDone;
  });
}

// The target marker goes away even when the blow is blocked. A blocked blow shows nothing more,
// and one against a shield still being shown failing waits in m_failedShields until FireShield's
// callback releases it.
void HeroJackManager::PresentHit(const Hit& hit) {
  RuzuHudView* hud = Hud();
  if (hud && hit.isAimed) hud->HideTargets(hit.targetIdx);
  if (hit.isBlocked) return;
  if (const auto failed = m_failedShields.find(hit.targetIdx); failed != m_failedShields.end()) {
    failed->second.waiting.push_back(hit);
    return;
  }
  ShowBlow(hit);
}

void HeroJackManager::ShowBlow(const Hit& hit) {
  const int32_t seatIdx = hit.targetIdx;
  HeroJackPlayer* seat = RuzuSeat(seatIdx);
  if (!seat) return;
  if (damageFontPool) {
    if (match::DamageFontUI* font = damageFontPool->Get(seat->characterEffectInfo.effectTm.Get(), hit.sizeIdx)) {
      // The number is the blow's full damage, even where it exceeds the HP that was left.
      font->ShowInRange(-hit.damage);
    }
  }
  // Blows may be shown in another order than they landed. If the one leaving 0 comes first and the
  // one leaving 20 follows, the minimum keeps the text at 0 instead of letting it rise.
  const auto [shown, isFirst] = m_shownHp.try_emplace(seatIdx, hit.hpAfter);
  if (!isFirst) shown->second = std::min(shown->second, hit.hpAfter);
  if (JackSeatView* view = seat->vadoruvPlayerInfo3D.Get()) view->SetHpText(shown->second);
  if (seatIdx == myJackIndex && shakingCamera) shakingCamera(0);
  // A hero that lies felled does not rise to flinch and fall again under a later blow of the same attack.
  if (m_felled.contains(seatIdx)) return;
  // It falls with the blow that leaves it nothing, not with an earlier one of the sequence.
  const bool isFallen = shown->second == 0;
  if (isFallen) m_felled.insert(seatIdx);
  // The fall starts from the end of the flinch. The seat is looked up again there, and isDeath is
  // tested again, because time has passed since the blow.
  seat->Hit({this, [this, seatIdx, isFallen] {
               HeroJackPlayer* fallen = RuzuSeat(seatIdx);
               if (fallen && isFallen && fallen->isDeath) fallen->OnDeath();
             }});
}

// Overwrites the blow-by-blow text with the real HP and forgets the shown values, so blows that
// were never shown leave no stale number.
void HeroJackManager::ShowSeatsHp() {
  m_shownHp.clear();
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
    if (JackSeatView* view = seat->vadoruvPlayerInfo3D.Get()) view->SetHpText(seat->HP);
  }
}

// Clears the shield flags, takes off the spent extra damage, then either carries out the result or
// pays the jack hit reward and starts the next turn.
Routine HeroJackManager::OnEndTurn() {
  for (HeroJackPlayer* seat : SeatsInRoomOrder()) {
    seat->IsExecuteShieldCard = false;
    seat->SetShieldSuccessOrFail(false);
  }
  stackedHitComboCount = 0;
  RuzuHudView* hud = Hud();
  if (stackedExtraCount > 0) {
    const tables::GameConfig* config = Config();
    // Takes back drawDamage for each stacked extra: with extraDamage at 30, drawDamage at 10 and a
    // count of 2, 10 remains and the extra round stays shown. Without a config nothing is
    // subtracted, but the count is still reset.
    extraDamage -= (config ? config->drawDamage : 0) * stackedExtraCount;
    if (hud) {
      hud->SetExtraDamage(extraDamage);
      if (extraDamage < 1) {
        hud->HideExtraRound();
      } else {
        hud->ShowExtraRound(false);
      }
    }
    stackedExtraCount = 0;
  }
  onTurnEnd();
  const int32_t team = m_attackTeam;
  // A decided match ends here, before the reward and before StartPlayerTurn, so no further turn
  // begins.
  if (victoryTeamIndex >= 0) {
    co_await Seconds(kGameResultSeconds);
    ExecuteGameResult(victoryTeamIndex == myTeamIndex);
    isExtraJackHit = false;
    co_return;
  }
  if (team >= 0 && m_attackJackHit) co_await CorJackHitCard(team);
  if (Animator* camera = camAnimator.Get()) camera->SetTrigger("IdleLow");
  StartRoutine(StartPlayerTurn(), "Turn");
  isExtraJackHit = false;
}

// Gives the attacking team its reward cards for a jack hit with the Util skill. No skill, table or
// reward row for the combo count means no cards and no wait. Without the HUD frame the same
// duration is still waited.
Routine HeroJackManager::CorJackHitCard(int32_t team) {
  if (!HasMobjackSkill(team, SkillType::Util) || !eventModeTable) co_return;
  const tables::MobjackHitReward* reward =
      eventModeTable->records_MobjackHitReward.Find(hitComboCount[static_cast<size_t>(team)]);
  if (!reward) co_return;
  const int32_t count = reward->rewardItemCount;
  if (RuzuHudView* hud = Hud()) hud->CastSkillIcon(team, SkillType::Util);
  HandleJackHitRewardCard(*reward, count);
  GiveHitRewardCards(*reward, count, [team](const VadOruvPlayer& seat) {
    // The cast is unchecked, so every seat passed to this filter must be a HeroJackPlayer.
    return static_cast<const HeroJackPlayer&>(seat).TeamIndex == team;
  });
  if (JackHudView* frame = gameUI.Get()) {
    co_await frame->CorShowJackHitReward(Consts::JACKHIT_REWARD_DURATION);
  } else {
    co_await Seconds(Consts::JACKHIT_REWARD_DURATION);
  }
  co_await Seconds(Consts::JACKHIT_REWARD_CARDTIME);
  if (JackHudView* frame = gameUI.Get()) frame->HideJackHitRewards();
}

// Hides or restores the player's teammates around the zoomed aim. The local seat is left alone,
// and emotions are blocked for as long as a teammate is hidden.
void HeroJackManager::SetActiveFriendlyMembers(bool isActive) {
  for (HeroJackPlayer* seat : TeamSeats(myTeamIndex)) {
    if (seat->jackPlayerIdx == myJackIndex) continue;
    seat->SetEnableBodyRenderers(isActive);
    seat->SetActivePlayerInfoUI(isActive);
    // A hidden hero's name and buff icons would hang in the air where it stood.
    if (match::GamePlayerInfo3D* name = seat->playerInfo3D.Get()) name->node()->SetActive(isActive);
    if (JackSeatView* view = seat->vadoruvPlayerInfo3D.Get()) view->SetActiveBuffUI(isActive);
    seat->IsBlockEmotion = !isActive;
  }
}

void HeroJackManager::OnEndZoomInAttack() {
  // The flag is set when the local side starts aiming and cleared below, so a zoom end that does
  // not belong to an attack changes nothing.
  if (!isZoomInAttack) return;
  SetActiveFriendlyMembers(false);
  const HeroJackPlayer* local = RuzuSeat(myJackIndex);
  if (JackHudView* frame = gameUI.Get()) {
    frame->ShowMessageByKey(local && local->isDeath ? Consts::MessageTextKey::DISCONNECT_WAIT : kTargetingKey,
                            kTargetMessageSeconds, true);
  }
  // The die that the player throws to aim comes up close, before the camera.
  if (Node* pivot = OwnDicePivot()) {
    // The resting place is saved once and every close-up is worked out from it. With a resting
    // scale of 1 and myAttackDiceScale at 2, each attack gives 2; starting from the current scale
    // could compound it.
    if (!m_ownDiceRest) m_ownDiceRest.emplace(pivot->localPosition(), pivot->localScale());
    pivot->SetLocalPosition(m_ownDiceRest->first + myAttackDicePosition);
    pivot->SetLocalScale(m_ownDiceRest->second * myAttackDiceScale);
  }
  isZoomInAttack = false;
}

// The first low look of the match opens the first turn; every later one follows an attack, whose close die goes back.
void HeroJackManager::OnEndIdleLow() {
  if (!isInitDiceBillboard) {
    isInitDiceBillboard = true;
    return;
  }
  Node* pivot = OwnDicePivot();
  // Nothing is saved until the player's first close-up, so there is nothing to restore before
  // then. The saved values are kept for later attacks.
  if (!pivot || !m_ownDiceRest) return;
  pivot->SetLocalPosition(m_ownDiceRest->first);
  pivot->SetLocalScale(m_ownDiceRest->second);
}

// Returns null as soon as any link from the local seat to its card display is missing; callers
// must test the result.
Node* HeroJackManager::OwnDicePivot() const {
  const HeroJackPlayer* local = RuzuSeat(myJackIndex);
  JackSeatView* view = local ? local->vadoruvPlayerInfo3D.Get() : nullptr;
  const match::SelectedPlayerCardUi* display = view ? view->SelectedPlayerCardUI() : nullptr;
  return display ? display->dicePivot() : nullptr;
}

}  // namespace orvane::modes
