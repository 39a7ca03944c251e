/*
 * Plays the monster's half of a turn: the players' blows or the monster's attack, its skills, the
 * statuses they leave, and deaths. CorStartMonsterTurn picks the side that strikes by jackResult
 * and then starts OnEndTurn. Skills work in two steps, a draw that marks seats and a later step
 * that attaches the effect to the marked ones. Game state changes at once, while hits, falls and
 * hand changes wait in a queue per seat, so results do not depend on animations finishing.
 * Callbacks keep a seat index and look the seat up again, since it may be gone when they run.
 */
#include <algorithm>

#include "client/assets/client_tables.h"
#include "client/net/room_info.h"
#include "client/theme/texts.h"
#include "core/log.h"
#include "match/board/damage_font.h"
#include "match/board/game_block_monster.h"
#include "match/view/anim_events.h"
#include "match/view/camera_cues.h"
#include "modes/jack/vadoruv_player.h"
#include "modes/uraz/didezov_uraz_manager.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::modes {
namespace {

namespace Consts = VadoruvDefine::MobjackConsts;
using VadoruvDefine::Functions::CalcPercentCeiling;
using MonsterSkill = tables::EventModeTable::MonsterSkillType;
using tables::ActionCardData;
using EffectType = match::CharacterAnimEvent::EffectType;

// Both the pause asked for after a monster attack and the value extraTurnDelay goes back to
// afterwards.
constexpr float kReactionSeconds = 1;
// Used for the extra turn delay as well as the local hand animation, so the turn waits about as
// long as the cards take to change.
constexpr float kBurnShowSeconds = 3;
constexpr float kWeakenedSeconds = 2;
/// A blow or an attack that no animation ever lands is given up after this long.
constexpr float kAnimationStallSeconds = 10;
// Size indexes handed to the damage fonts; the big one marks a blow raised by the attack skill or
// a jackpot.
constexpr int32_t kSmallHit = 1;
constexpr int32_t kBigHit = 2;

}  // namespace

// Queues one animation for a seat. The present callback must call done when it finishes, or the
// seat's queue stands still until the stall timer releases it.
void DidezovUrazManager::PresentOnSeat(int32_t seatIdx,
                                       const std::function<void(VadOruvPlayer&, const Action&)>& present) {
  QueueSeatPresentation(seatIdx, {this, [this, seatIdx, present](const Action& done) {
                                    // The seat is looked up when its turn in the queue comes, not
                                    // when it was queued. If it has gone, done is still called so
                                    // that later entries are not held up.
                                    VadOruvPlayer* seat = Seat(seatIdx);
                                    if (!seat) {
                                      done();
                                      return;
                                    }
                                    // The queue goes on at the first of the two; the other does nothing.
                                    CallAfter(kAnimationStallSeconds, done);
                                    present(*seat, done);
                                  }});
}

void DidezovUrazManager::PresentHit(int32_t seatIdx) {
  PresentOnSeat(seatIdx, [](VadOruvPlayer& seat, const Action& done) { seat.Hit(done); });
}

// Shows the loss as a negative number, so damage 5 is passed on as -5. Callers use it only when
// isHeadFont is off.
void DidezovUrazManager::ShowRisingDamage(VadOruvPlayer& player, int32_t damage) {
  if (!damageFontPool) return;
  if (match::DamageFontUI* font = damageFontPool->Get(player.characterEffectInfo.effectTm.Get(), kSmallHit)) {
    font->ShowInRange(-damage);
  }
}

// Settles a death at once and shows it later. A simulated turn calls OnDeath directly; otherwise a
// hit is queued and the fall follows when that hit ends. Callers check isDeath first so that a
// seat is not killed twice.
void DidezovUrazManager::KillSeat(VadOruvPlayer& player, bool isSimul) {
  player.SetDeath();
  // Its statuses and its pending critical end with it now, on every client; the fall itself is only shown.
  if (player.turnBuffSystem) player.turnBuffSystem->Release();
  player.criDmgMultiplier = 0;
  HandleSkillActive(player, true);
  if (isSimul) {
    player.OnDeath();
    return;
  }
  PresentOnSeat(player.jackPlayerIdx, [this](VadOruvPlayer& seat, const Action& done) {
    seat.Hit({this, [this, seatIdx = seat.jackPlayerIdx, done] {
                // The seat may leave during the hit animation, so it is fetched again, and done
                // runs either way.
                if (VadOruvPlayer* fallen = Seat(seatIdx)) fallen->ShowDeath();
                done();
              }});
  });
}

// Resets the charge flag and its turn counter together. Code that still needs to know whether the
// attack was charged must copy isSmiteAttack before calling this, as HandleDamagePlayer does.
void DidezovUrazManager::SpendCharge() {
  isSmiteAttack = false;
  smiteTurnCount = 0;
  if (UrazHudView* hud = Hud()) {
    hud->SetActiveUniqueSkillEdge(false);
    hud->OnExecuteMonsterSkill(kSkillIcon);
  }
}

// Advances the running confusion first and only then may add a new one, so a confusion given here
// does not lose a turn in the same call. Needs vadoruvMonsterSkill to be set, as its value is read
// without a check.
void DidezovUrazManager::ConfuseAPlayer() {
  const int32_t type = ToUnderlying(MonsterSkill::Confusion);
  for (VadOruvPlayer* seat : Seats()) {
    if (!seat->HasBuff(type)) continue;
    seat->IncreaseBuffTurn(type);
    // Only the first confused seat found is advanced.
    break;
  }
  const int32_t r = VadoruvDefine::Functions::ModOrSelf(turnCount, SkillCool());
  if (r == 0 && roomInfo && !roomInfo->Players.empty()) {
    // The result is used as an index, so the upper bound has to be exclusive: with three players
    // the draw must give 0, 1 or 2.
    const int32_t k = GetRandomNumber(0, roomInfo->PlayerCount());
    // A room player without a seat any more is confused by nobody; the draw is made all the same.
    if (VadOruvPlayer* seat = SeatOfPlayerId(roomInfo->Players[static_cast<size_t>(k)]->playerId)) {
      seat->AddStatusBuff(type, 1, SkillPreset(), vadoruvMonsterSkill->value, false, {});
    }
    if (UrazHudView* hud = Hud()) hud->OnExecuteMonsterSkill(kSkillIcon);
  }
  // Shows the turns left until the next use. With a cooldown of 3, a remainder of 1 shows 2, and a
  // remainder of 0, the turn the skill fires, shows 3 again.
  SetSkillTurnText(kSkillIcon, SkillCool() - r);
}

// Handles the skills that act as a turn opens. DiceChaos is drawn anew for each seat on its
// cooldown turns; for Embers and Poison only the shield success is shown here, and the damage
// itself comes from HandleDamageOverTime.
void DidezovUrazManager::HandleMonsterSkillOnStartTurn() {
  if (!vadoruvMonsterSkill || !roomInfo) return;
  const MonsterSkill type = vadoruvMonsterSkill->monsterSkillType;
  if (type == MonsterSkill::DiceChaos) {
    if (VadoruvDefine::Functions::ModOrSelf(turnCount, SkillCool()) != 0) return;
    for (const PlayerInfoPtr& player : roomInfo->Players) {
      VadOruvPlayer* seat = SeatOfPlayerId(player->playerId);
      if (!seat) continue;
      const int32_t d = GetRandomNumber(0, kPercent);
      // Set on both outcomes, so a draw that misses also clears chaos left from an earlier turn.
      seat->SetDiceChaos(d < vadoruvMonsterSkill->chance);
      if (seat->IsDiceChaos && seat->VadoruvAI && defaultCardData) seat->VadoruvAI->OnReceiveChaos(*defaultCardData);
    }
    return;
  }
  if (type != MonsterSkill::Embers && type != MonsterSkill::Poison) return;
  for (const PlayerInfoPtr& player : roomInfo->Players) {
    VadOruvPlayer* seat = SeatOfPlayerId(player->playerId);
    const ActionCardData* shield = nullptr;
    if (!seat || !seat->HasBuff(ToUnderlying(type)) || !seat->CardCtrl->HasShieldCard(shield)) continue;
    DrawShieldSuccess(*seat, *shield);
  }
}

// Deals the status damage to each seat that holds the current skill's buff. The caller must make
// sure vadoruvMonsterSkill is set.
void DidezovUrazManager::HandleDamageOverTime() {
  const auto type = ToUnderlying(vadoruvMonsterSkill->monsterSkillType);
  for (VadOruvPlayer* seat : Seats()) {
    if (!seat->HasBuff(type)) continue;
    const int32_t seatIdx = seat->jackPlayerIdx;
    const Action burn = {this, [this, seatIdx] {
                           if (VadOruvPlayer* holder = Seat(seatIdx)) ApplyDamageOverTime(*holder);
                         }};
    const ActionCardData* shield = nullptr;
    if (seat->CardCtrl->HasShieldCard(shield)) {
      // The last callback advances the status without any damage. The burn callback needs no such
      // partner, because ApplyDamageOverTime advances the status itself.
      ExecuteShieldCardTrigger(*seat, *shield, burn, {this, [this, seatIdx] { AdvanceStatus(seatIdx); }});
    } else {
      burn();
    }
  }
}

// Takes the status damage, then ends in one of three ways: death, a voodoo doll that returns the
// damage, or a plain hit. The status advances only if the seat survives.
void DidezovUrazManager::ApplyDamageOverTime(VadOruvPlayer& player) {
  const int32_t value = vadoruvMonsterSkill->value;
  const int32_t seatIdx = player.jackPlayerIdx;
  player.FlashDebuffIcon();
  int32_t remaining = 0;
  player.OnTakeDamage(value, remaining, isHeadFont);
  if (!isHeadFont) ShowRisingDamage(player, value);
  if (remaining < 1) {
    // A seat already dead is left alone, so its death is neither queued nor checked again.
    if (player.isDeath) return;
    KillSeat(player, false);
    CheckPlayersDeath();
    return;
  }
  const ActionCardData* doll = nullptr;
  const Action advance = {this, [this, seatIdx] { AdvanceStatus(seatIdx); }};
  if (player.CardCtrl->HasVoodooDollCard(doll)) {
    // With a doll the status does not advance here. The step is stored in onReturnDamageAction,
    // and that must happen before FireVoodooDoll starts the return.
    onReturnDamageAction.push_back(advance);
    player.AddReturnDamage(value);
    PresentHit(seatIdx);
    FireVoodooDoll(player, *doll);
    return;
  }
  PresentHit(seatIdx);
  advance();
}

// Checks the buff again because it may have ended, or the seat left, between queuing this step and
// running it.
void DidezovUrazManager::AdvanceStatus(int32_t seatIdx) {
  VadOruvPlayer* seat = Seat(seatIdx);
  if (!seat || !vadoruvMonsterSkill) return;
  const auto type = ToUnderlying(vadoruvMonsterSkill->monsterSkillType);
  if (seat->HasBuff(type)) seat->IncreaseBuffTurn(type);
}

// Marks seats only; the effect is attached later, when the blow is settled. A draw below chance
// marks the seat, so a chance of 0 marks nobody.
void DidezovUrazManager::MarkRoomPlayers(int32_t chance) {
  // One draw for every room player, whether or not it still has a seat.
  for (const PlayerInfoPtr& player : roomInfo->Players) {
    const int32_t d = GetRandomNumber(0, kPercent);
    if (d >= chance) continue;
    if (VadOruvPlayer* seat = SeatOfPlayerId(player->playerId)) seat->SetApplyMonsterSkill();
  }
}

// Draws without repeats: with value 2 and three players it picks among three, removes that one,
// then picks among two. A chosen player without a seat still uses up one of the picks.
void DidezovUrazManager::MarkGreatChaos() {
  std::vector<int32_t> candidates;
  for (const PlayerInfoPtr& player : roomInfo->Players) candidates.push_back(player->playerId);
  // The skill marks at most every room player once.
  for (int32_t i = 0; i < vadoruvMonsterSkill->value && !candidates.empty(); ++i) {
    const int32_t k = GetRandomNumber(0, static_cast<int32_t>(candidates.size()));
    if (VadOruvPlayer* seat = SeatOfPlayerId(candidates[static_cast<size_t>(k)])) seat->SetApplyMonsterSkill();
    candidates.erase(candidates.begin() + k);
  }
}

// Runs one whole monster turn, from statuses to the start of OnEndTurn. In a simulated turn the
// timed pauses are skipped, but the wait on extraTurnDelayCount is kept.
Routine DidezovUrazManager::CorStartMonsterTurn(bool isSimul) {
  // Old frostbite is advanced before the attack. PlayerAttack may attach a new one that lasts a
  // single turn, and advancing afterwards would use it up at once.
  if (HasMonsterSkill(MonsterSkill::Frostbite)) {
    for (VadOruvPlayer* seat : Seats()) {
      if (seat->HasBuff(ToUnderlying(MonsterSkill::Frostbite)))
        seat->IncreaseBuffTurn(ToUnderlying(MonsterSkill::Frostbite));
    }
  }
  if (jackResult != Consts::JACK_FAILED) {
    co_await PlayerAttack(isSimul);
  } else {
    // Marking has to come before the attack, because HandleDamagePlayer spends the charge and
    // isSmiteAttack is false from then on.
    if (HasMonsterSkill(MonsterSkill::GreatChaos) && isSmiteAttack) MarkGreatChaos();
    co_await CorMonsterAttack(isSimul);
    if (isDeathPlayersAll) {
      if (UrazHudView* hud = Hud()) hud->HideTurnTimer();
      RequestGameResult(false);
    } else {
      ApplyExtraTurnDelay(kReactionSeconds);
      if (const std::optional<float> delay = ExtraTurnDelay(); delay && !isSimul) co_await Seconds(*delay);
      extraTurnDelay = kReactionSeconds;
      if (extraTurnDelayCount >= 1) {
        // Waits until the count of open extra delays is back to zero, then leaves one more pause
        // for what they showed.
        co_await Until([this] { return extraTurnDelayCount < 1; });
        if (!isSimul) co_await Seconds(kReactionSeconds);
      }
    }
  }
  const auto isSeated = [this](const std::string& guid) {
    return std::ranges::any_of(Seats(), [&guid](const VadOruvPlayer* seat) { return seat->playGuid == guid; });
  };
  // A departure is due once its stored count is reached. With behaviourCount at 5, an entry of 5
  // is handled now and one of 6 waits. Entries whose guid has no seat are ignored.
  const bool isExitDue = std::ranges::any_of(leftRoomAtCount, [this, &isSeated](const auto& left) {
    return left.second <= behaviourCount && isSeated(left.first);
  });
  if (isExitDue) {
    InitLevelJoinedRoomPlayers(true);
    if (JackHudView* frame = gameUI.Get()) {
      frame->ShowMessageByKey(Consts::MessageTextKey::NOTICE_WEAKED_MOB, kWeakenedSeconds, true);
    }
    // Worked out again after the players were set up anew, so the flag stays on only while a
    // seated player still has a later departure pending.
    isLeftRoomSomeone = std::ranges::any_of(leftRoomAtCount, [this, &isSeated](const auto& left) {
      return left.second > behaviourCount && isSeated(left.first);
    });
  }
  StartRoutine(OnEndTurn(), "EndTurn");
}

// Deals the monster's damage when its animation lands, or straight away in a simulated turn or
// without a monster object.
Routine DidezovUrazManager::CorMonsterAttack(bool isSimul) {
  match::GameBlockMonster* mob = monster.Get();
  if (isSimul || !mob) {
    HandleDamagePlayer(isSimul);
    co_return;
  }
  // Cleared before Attack starts, so that a blow landing immediately is not erased and waited for
  // in vain.
  isMonsterHit = false;
  mob->Attack();
  const float start = GameTime();
  co_await Until([this, start] { return isMonsterHit || GameTime() - start > kAnimationStallSeconds; });
  if (isMonsterHit) co_return;
  LogWarning("Stall: the monster's blow never landed");
  // The stalled blow goes through the same entry as a landed one. That sets isMonsterHit, so if
  // the animation lands late it deals no second round of damage.
  OnHitByMonster();
}

void DidezovUrazManager::OnHitByMonster() {
  if (isMonsterHit) return;
  isMonsterHit = true;
  HandleDamagePlayer(false);
}

// Settles all blows in a first loop and shows them in a second. The monster's health and death are
// therefore final before the first animation starts.
Routine DidezovUrazManager::PlayerAttack(bool isSimul) {
  const bool isAttackBonus = jackResult == Consts::JACK_HIT && HasMobjackSkill(SkillType::Attack);
  if (isAttackBonus) {
    if (UrazHudView* hud = Hud()) hud->CastSkillIcon(ToUnderlying(SkillType::Attack));
  }
  const bool isJackPot = (jackResult == Consts::JACK_HIT || jackResult == Consts::JACK_POT) && IsJackPot();
  const bool isJackHitAnim = jackResult == Consts::JACK_HIT;
  if (HasMonsterSkill(MonsterSkill::Chemotherapy) || HasMonsterSkill(MonsterSkill::Frostbite)) {
    // Must run before the blows, since the loop below attaches the effect to the seats marked
    // here.
    MarkRoomPlayers(vadoruvMonsterSkill->chance);
  }
  const int32_t bonus = isAttackBonus ? eventModeTable->GetSkillValue2(SkillType::Attack, hitComboCount) : 0;
  const int32_t size = isAttackBonus || isJackPot ? kBigHit : kSmallHit;

  // The blows are settled first, in the order the dice were played; the attacks only show them.
  struct Blow {
    int32_t seatIdx = 0;
    int32_t damage = 0;
  };
  std::vector<Blow> blows;
  for (const int32_t seatIdx : playedOrderIdList) {
    VadOruvPlayer* seat = Seat(seatIdx);
    if (!seat || seat->isDeath) continue;
    int32_t damage = seat->damage();
    if (isAttackBonus) damage = CalcPercentCeiling(damage, bonus + kPercent);
    // The jackpot doubles the damage after the percentage bonus: a blow raised from 10 to 15
    // counts as 30.
    if (isJackPot) damage *= 2;
    blows.push_back({seatIdx, damage});
    ApplyDamageToMonster(seatIdx, damage);
    // The effect is attached after this seat's damage was read, so a Chemotherapy penalty cannot
    // lower the blow that is being dealt now.
    if (seat->IsApplyMonsterSkill) {
      if (HasMonsterSkill(MonsterSkill::Chemotherapy)) {
        AttachChemotherapy(*seat);
      } else {
        AttachFrostBite(*seat);
      }
    }
  }
  match::GameBlockMonster* mob = monster.Get();
  for (size_t i = 0; i < blows.size(); ++i) {
    VadOruvPlayer* seat = Seat(blows[i].seatIdx);
    if (!seat) continue;
    seat->InitForAttack(mob ? mob->node() : nullptr);
    if (isSimul) {
      seat->AttackSimul();
      ShowMonsterDamage(blows[i].seatIdx, blows[i].damage, kSmallHit);
      continue;
    }
    // Copied because the callback outlives this pass of the loop.
    const Blow blow = blows[i];
    seat->Attack({this,
                  [this, blow, size](EffectType type, int, bool, const match::MotionInfo&) {
                    if (type != EffectType::OnHitJackAttack && type != EffectType::OnAttack) return;
                    if (match::GameBlockMonster* target = monster.Get()) target->HitOnly();
                    ShowMonsterDamage(blow.seatIdx, blow.damage, size);
                  }},
                 isJackHitAnim);
    // Spaces the attacks out; there is no pause after the last one.
    if (i + 1 < blows.size()) co_await Seconds(playerAtkTimeSpace);
  }
  // The victory is asked for once every blow has landed, the last one on a monster that fell earlier included.
  const float start = GameTime();
  co_await Until([this, start] { return IsAttackDonePlayers() || GameTime() - start > kAnimationStallSeconds; });
  if (isDeathMonster) RequestGameResult(true);
}

// Dead seats count as done because they do not attack; without that the wait would run to its time
// limit.
bool DidezovUrazManager::IsAttackDonePlayers() const {
  return std::ranges::all_of(Seats(), [](const VadOruvPlayer* seat) { return seat->isDeath || seat->isAttackDone; });
}

// Deals one monster attack to every living seat. The damage and the charge are read once, so each
// seat faces the same amount, and a shield card decides when or whether its share is run.
void DidezovUrazManager::HandleDamagePlayer(bool isSimul) {
  if (!roomInfo) return;
  int32_t damage = MonsterAttack();
  const bool isCharged = isSmiteAttack;
  if (HasMonsterSkill(MonsterSkill::Smite) && isCharged)
    damage = CalcPercentCeiling(damage, kPercent + vadoruvMonsterSkill->value);
  // Embers may mark on any attack, Poison and Incinerate only on a charged one. GreatChaos is
  // missing here because its marks were set before the attack.
  if (HasMonsterSkill(MonsterSkill::Embers) ||
      ((HasMonsterSkill(MonsterSkill::Poison) || HasMonsterSkill(MonsterSkill::Incinerate)) && isCharged)) {
    MarkRoomPlayers(vadoruvMonsterSkill->chance);
  }
  const bool isChargedSkill = HasMonsterSkill(MonsterSkill::Smite) || HasMonsterSkill(MonsterSkill::Poison) ||
                              HasMonsterSkill(MonsterSkill::Incinerate) || HasMonsterSkill(MonsterSkill::GreatChaos);
  // isCharged keeps the old state, so the charge can be spent before the shares are dealt.
  if (isChargedSkill && isCharged) SpendCharge();
  for (const PlayerInfoPtr& player : roomInfo->Players) {
    VadOruvPlayer* seat = SeatOfPlayerId(player->playerId);
    if (!seat || seat->isDeath) continue;
    const int32_t seatIdx = seat->jackPlayerIdx;
    const Action share = {this, [this, seatIdx, damage, isSimul] {
                            if (VadOruvPlayer* hit = Seat(seatIdx)) HandleDamagePlayer(*hit, damage, isSimul);
                          }};
    const ActionCardData* shield = nullptr;
    if (!seat->CardCtrl->HasShieldCard(shield)) {
      share();
      continue;
    }
    DrawShieldSuccess(*seat, *shield);
    // Unlike with status damage, the last callback is empty: no status has to advance when the
    // share is not taken.
    ExecuteShieldCardTrigger(*seat, *shield, share, {});
  }
}

// Applies one share of the attack. The skill effect comes before the death check, so a marked seat
// receives it even from a fatal hit.
void DidezovUrazManager::HandleDamagePlayer(VadOruvPlayer& player, int32_t damage, bool isSimul) {
  int32_t remaining = 0;
  player.OnTakeDamage(damage, remaining, isHeadFont);
  if (!isHeadFont) ShowRisingDamage(player, damage);
  HandleOnHitMonsterSKill(player);
  if (!isSimul && player.isMine && shakingCamera) shakingCamera(ToUnderlying(match::ShakeType::Small));
  const int32_t seatIdx = player.jackPlayerIdx;
  if (remaining > 0) {
    const ActionCardData* doll = nullptr;
    const bool hasDoll = player.CardCtrl->HasVoodooDollCard(doll);
    // The amount to return is stored before the doll fires, and the hit is queued before the doll
    // as well.
    if (hasDoll) player.AddReturnDamage(damage);
    PresentHit(seatIdx);
    if (hasDoll) FireVoodooDoll(player, *doll);
    return;
  }
  if (!player.isDeath) KillSeat(player, isSimul);
  // Worked out again at each death. If two seats fall in turn, the first leaves the flag false
  // because the other still has HP, and the second sets it true. The seat just killed is left out
  // of the test.
  isDeathPlayersAll = std::ranges::none_of(
      Seats(), [&player](const VadOruvPlayer* other) { return other->playerId != player.playerId && other->HP > 0; });
}

// Turns a mark into its effect. The cards change in CardCtrl for any seat, while the hand view is
// touched only for the local player.
void DidezovUrazManager::HandleOnHitMonsterSKill(VadOruvPlayer& player) {
  if (!player.IsApplyMonsterSkill || !vadoruvMonsterSkill) return;
  const MonsterSkill type = vadoruvMonsterSkill->monsterSkillType;
  const bool isLocal = player.jackPlayerIdx == myJackIndex;
  if (type == MonsterSkill::Poison || type == MonsterSkill::Embers) {
    AttachMobSkillDebuff(player);
  } else if (type == MonsterSkill::GreatChaos && defaultCardData) {
    ApplyExtraTurnDelay(kBurnShowSeconds);
    player.CardCtrl->GreatChaos(defaultCardData->id);
    if (isLocal) {
      ShowHandChange(kBurnShowSeconds, [this](JackHandView& hand, const Action& done) {
        hand.GreatChaos(kBurnShowSeconds, *defaultCardData, done);
      });
    }
  } else if (type == MonsterSkill::Incinerate && player.CardCtrl->GetHandCardCount() > 0) {
    SpendCharge();
    int32_t uniqueNum = 0;
    // The card id alone can match several copies in a hand, so the unique number goes with it to
    // find the same copy later in the view.
    const uint32_t cardId = player.CardCtrl->GetFirstCard(uniqueNum);
    player.CardCtrl->BurnCard(cardId, uniqueNum);
    ApplyExtraTurnDelay(kBurnShowSeconds);
    if (isLocal) {
      QueueSeatPresentation(myJackIndex, {this, [this, cardId, uniqueNum](const Action& done) {
                                            JackHandView* hand = cardUI.Get();
                                            JackCardView* widget = hand ? hand->FindCard(cardId, uniqueNum) : nullptr;
                                            // The card may have left the hand view by the time
                                            // this runs; the queue must go on all the same.
                                            if (!widget) {
                                              done();
                                              return;
                                            }
                                            hand->DestroyHandCardOne(*widget, done);
                                          }});
    }
  }
  player.OnApplyMonsterSkill();
}

// A seat that already has the status keeps it as it is: a second mark neither stacks it nor renews
// its duration.
void DidezovUrazManager::AttachMobSkillDebuff(VadOruvPlayer& player) {
  const auto type = ToUnderlying(vadoruvMonsterSkill->monsterSkillType);
  if (player.HasBuff(type)) return;
  const int32_t seatIdx = player.jackPlayerIdx;
  player.AddStatusBuff(type, vadoruvMonsterSkill->duration, SkillPreset(), vadoruvMonsterSkill->value, false,
                       {this, [this, seatIdx] {
                          if (VadOruvPlayer* seat = Seat(seatIdx)) OnEndDebuff(*seat);
                        }});
  player.OnApplyMonsterSkill();
  if (UrazHudView* hud = Hud()) hud->OnExecuteMonsterSkill(kSkillIcon);
}

void DidezovUrazManager::AttachFrostBite(VadOruvPlayer& player) {
  player.OnApplyMonsterSkill();
  int32_t uniqueNum = 0;
  const uint32_t frozen = player.CardCtrl->Freeze(uniqueNum);
  // An id of 0 means no card was frozen, so no status is added and the skill icon does not play.
  if (frozen == 0) return;
  if (player.jackPlayerIdx == myJackIndex) {
    QueueSeatPresentation(myJackIndex, {this, [this, frozen, uniqueNum](const Action& done) {
                                          JackHandView* hand = cardUI.Get();
                                          // Looks for the copy that is not yet shown as frozen, so
                                          // a widget already in that state is left alone.
                                          JackCardView* widget = hand ? hand->FindCard([&](const JackCardView& card) {
                                            return card.cardData() && card.cardData()->id == frozen &&
                                                   card.UniqueNumber() == uniqueNum && !card.IsFreeze();
                                          })
                                                                      : nullptr;
                                          if (widget) widget->SetFreeze(true);
                                          done();
                                        }});
  }
  player.AddStatusBuff(ToUnderlying(MonsterSkill::Frostbite), 1, SkillPreset(), vadoruvMonsterSkill->value, false, {});
  if (UrazHudView* hud = Hud()) hud->OnExecuteMonsterSkill(kSkillIcon);
}

void DidezovUrazManager::AttachChemotherapy(VadOruvPlayer& player) {
  player.OnApplyMonsterSkill();
  const auto type = ToUnderlying(MonsterSkill::Chemotherapy);
  // Leaving here keeps the penalty from being taken twice. With value 3, damage drops by 3 once,
  // until OnEndDebuff resets it.
  if (player.HasBuff(type)) return;
  const int32_t seatIdx = player.jackPlayerIdx;
  player.AddStatusBuff(type, vadoruvMonsterSkill->duration, SkillPreset(), vadoruvMonsterSkill->value, true,
                       {this, [this, seatIdx] {
                          if (VadOruvPlayer* seat = Seat(seatIdx)) OnEndDebuff(*seat);
                        }});
  player.AddBuffDamage(-vadoruvMonsterSkill->value);
  if (UrazHudView* hud = Hud()) hud->OnExecuteMonsterSkill(kSkillIcon);
}

// Runs at the end of any status attached with it, but only Chemotherapy has changed the damage and
// needs the reset.
void DidezovUrazManager::OnEndDebuff(VadOruvPlayer& player) {
  if (HasMonsterSkill(MonsterSkill::Chemotherapy)) player.InitBuffDamage();
}

// Changes state without showing anything. Blows after the monster's death still count towards the
// seat's MVP damage but no longer lower monsterHP.
void DidezovUrazManager::ApplyDamageToMonster(int32_t index, int32_t damage) {
  if (VadOruvPlayer* seat = Seat(index)) seat->AddMvpDamage(damage);
  if (isDeathMonster) return;
  monsterHP -= damage;
  if (MonsterEffectiveHP() < 1) isDeathMonster = true;
}

// Reads the health at the time of showing. During PlayerAttack all blows are already settled, so
// the text includes those whose animation is still to come.
void DidezovUrazManager::ShowMonsterDamage(int32_t index, int32_t damage, int32_t sizeIdx) {
  UrazHudView* hud = Hud();
  if (!hud) return;
  hud->ShowMonsterDamageFont(index, damage, sizeIdx);
  hud->SetMonsterHpText(isDeathMonster ? 0 : MonsterEffectiveHP());
}

// Settles and shows in one step, for damage that has no attack animation to wait for.
void DidezovUrazManager::HandleDamageMonster(int32_t index, int32_t damage, int32_t sizeIdx) {
  ApplyDamageToMonster(index, damage);
  ShowMonsterDamage(index, damage, sizeIdx);
}

// Ends the match as lost if no seat is alive. It asks for the result at once but executes it only
// after kAllDeadSeconds, with input and turn timer already off. An empty seat list also counts as
// all dead.
bool DidezovUrazManager::CheckPlayersDeath() {
  const std::vector<VadOruvPlayer*> seats = Seats();
  if (!std::ranges::all_of(seats, [](const VadOruvPlayer* seat) { return seat->isDeath; })) return false;
  isDeathPlayersAll = true;
  if (UrazHudView* hud = Hud()) hud->HideTurnTimer();
  if (JackHandView* hand = cardUI.Get()) hand->SetEnableUseInput(false);
  RequestGameResult(false);
  CallAfter(kAllDeadSeconds, {this, [this] { ExecuteGameResult(false); }});
  return true;
}

}  // namespace orvane::modes
