/*
 * Shows changes of AP, MP, HP, coins and items on the player's displays and collects the figures
 * for the match result. A change usually goes two ways: through uiEvent to the panels, and through
 * PlayerInfo3D to a popup that carries onEnd. The values themselves live in player and are only
 * read here, so the rules have to apply a change before it is shown. HP changes split by sign into
 * AddHP and AddDamage, and results that come with skills go through motions instead.
 */
#include "client/account/client_data.h"
#include "client/effects/one_shot_effects.h"
#include "match/avatar/combat/game_player_motion_helper.h"
#include "match/avatar/combat/motion_cue.h"
#include "match/avatar/game_player.h"
#include "match/avatar/skills/applied_skill_info.h"
#include "match/board/in_game_camera.h"
#include "match/hud/game_player_ui_event.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/hud/panels/game_player_info_2d.h"
#include "match/scene/orvane_game.h"
#include "rules/events/behaviour_result.h"
#include "tables/match/item_data_table.h"

namespace orvane::match {
namespace {

constexpr float kMpShowTime = 0.5f;

// A showTime of 0 asks for the default, so 0 becomes MESSAGE_SHOW_TIME and 0.5 stays 0.5. The
// overload below looks at the change first: a change of 0 with a showTime of 0 yields 0, not the
// default.
float PopupTime(float showTime) { return showTime == 0 ? GamePlayer::MESSAGE_SHOW_TIME : showTime; }
/// A change of 0 gets no time, and so no popup.
float PopupTime(float showTime, int change) { return change == 0 ? 0 : PopupTime(showTime); }

// Keeps a running maximum: a peak of 12 stays at 12 for a value of 9 and becomes 15 for a value of
// 15.
void RaiseTo(int16_t& peak, int value) { peak = std::max(peak, ToInt<int16_t>(value)); }
// The sum is formed as an int and only then narrowed to the 16 bits of the counter.
void AddTo(int16_t& counter, int value) { counter = ToInt<int16_t>(counter + value); }

}  // namespace

// Takes data of either side, since isLocalPlayer is passed along; callers need not test it first.
void GamePlayer::ResultDetailData(ResultBattleInfo::DataType type, int data) const {
  ClientData::Instance().resultBattleInfo.ApplyData(isLocalPlayer, type, data);
}

void GamePlayer::AddAp(int addAp, bool /*addToHistory*/, float showTime, Action onEnd) {
  // The peak is read from player and not built from addAp, so it includes the gain only if the
  // rules have applied it already.
  if (isLocalPlayer) RaiseTo(ClientData::Instance().endState.maxAP, player->AP.Value());
  uiEvent->UIEventAddAP(addAp);
  PlayerInfo3D->ShowAddAP(addAp, PopupTime(showTime, addAp), std::move(onEnd));
}

// APValue is a total, not a change. The popup therefore uses the time overload without a change,
// and a total of 0 is shown like any other.
void GamePlayer::SetAp(int APValue, float showTime, Action onEnd) {
  if (isLocalPlayer) RaiseTo(ClientData::Instance().endState.maxAP, player->AP.Value());
  uiEvent->UIEventSetAP();
  PlayerInfo3D->ShowSetAP(APValue, PopupTime(showTime), std::move(onEnd));
}

void GamePlayer::SetFixAP(int apValue) { uiEvent->UIEventAddAP(apValue); }

void GamePlayer::AddMp(int addMp, bool /*addToHistory*/) {
  // This popup has no completion, so a caller cannot wait for it.
  PlayerInfo3D->ShowAddMp(addMp, kMpShowTime, nullptr);
  uiEvent->UIEventAddMP(addMp);
  CheckMPEffect();
}

// Brings the effect in line with the current MP: going from 0 to 2 starts it, from 2 to 3 leaves
// it running, and from 3 to 0 switches it off. Without the test for an active object, the
// particles would start anew at each gain.
void GamePlayer::CheckMPEffect() {
  if (!m_mpEffectGO) return;
  if (player->MP.Value() < 1) return m_mpEffectGO->SetActive(false);
  if (m_mpEffectGO->activeSelf()) return;
  m_mpEffectGO->SetParent(characterEffectInfo.effectTm);
  m_mpEffectGO->SetLocalScale(1);
  m_mpEffectGO->SetActive(true);
  StartParticlePlayerOnce(m_mpEffectGO, characterEffectInfo.effectTm->position());
}

// A change of 0 goes to AddHP, which updates the figures and then ends without a popup.
void GamePlayer::ModifyHP(int addHP, int resultHP, bool addToHistory, float showTime, Action onEnd) {
  if (addHP < 0) return AddDamage(addHP, resultHP, addToHistory, showTime, std::move(onEnd));
  AddHP(addHP, resultHP, addToHistory, showTime, std::move(onEnd));
}

void GamePlayer::RecordHeal(int addHP) const {
  ResultDetailData(ResultBattleInfo::DataType::Health, addHP);
  // The end state describes the local player only, while the detail data above is kept for either
  // side.
  if (!isLocalPlayer) return;
  protocol::PLAY_ENDSTATE& endState = ClientData::Instance().endState;
  RaiseTo(endState.maxHP, player->HP.Value());
  // Clamped because AddHP records before it tests the sign: a change of -5 adds nothing to
  // healCount.
  AddTo(endState.healCount, std::max(addHP, 0));
}

void GamePlayer::AddHP(int addHP, int resultHP, bool addToHistory, float showTime, Action onEnd) {
  RecordHeal(addHP);
  if (addHP <= 0) return onEnd();
  uiEvent->UIEventAddHP(addHP, resultHP, addToHistory);
  PlayerInfo3D->ShowAddHP(addHP, PopupTime(showTime), std::move(onEnd));
}

void GamePlayer::AddDamage(int addHp, int remainHp, bool addToHistory, float showTime, Action onEnd) {
  protocol::PLAY_ENDSTATE& endState = ClientData::Instance().endState;
  // Damage to the local player goes to the defence counter and damage to anyone else to the attack
  // counter, whoever dealt it.
  AddTo(isLocalPlayer ? endState.defenceDamageCount : endState.attackDamageCount, addHp);
  if (addHp != 0) {
    // A frame later, by when a cut-in that starts with this blow has begun.
    m_hpAnimationCoroutine.Stop();
    // If a second blow lands before this has run, the first update is stopped and the panel goes
    // straight to the remainHp of the second.
    m_hpAnimationCoroutine = CallAfter(0, {this, [=, this] { ShowHPOnPanel(addHp, remainHp, addToHistory); }});
  }
  // The popup is not held back with the panel, and it alone carries onEnd.
  PlayerInfo3D->ShowDamage(addHp, PopupTime(showTime, addHp), std::move(onEnd));
}

/// A cut-in hides the panel, so the change waits for its end.
void GamePlayer::ShowHPOnPanel(int addHp, int remainHp, bool addToHistory) {
  if (!game->IngameCutIn) return uiEvent->UIEventAddHP(addHp, remainHp, addToHistory);
  // There is room for one waiting change: a later one in the same cut-in takes its place, and its
  // remaining HP is the value that stands.
  OnCutInEndAddHp = addHp;
  OnCutInEndRemainHp = remainHp;
}

void GamePlayer::SetHP(int HPValue, float showTime, Action onEnd) {
  if (isLocalPlayer) RaiseTo(ClientData::Instance().endState.maxHP, player->HP.Value());
  uiEvent->UIEventSetHP(HPValue);
  PlayerInfo3D->ShowAddHP(HPValue, PopupTime(showTime), std::move(onEnd));
}

// Runs the HP change first, then the revival, then onEnd, so a revival comes only after the motion
// that belongs to the result.
void GamePlayer::AddHPWithBehaviourResult(const rules::BehaviourResultPtr& behaviourResult, bool applyQuest,
                                          Action onEnd) {
  if (!behaviourResult) return onEnd();
  if (applyQuest) game->CheckAndAddHeroQuestSkill(behaviourResult);
  AddHPWithSkillResult(behaviourResult->skillResult,
                       {this, [=, this] { game->ProcessRevival(behaviourResult->revivalData, onEnd); }});
}

void GamePlayer::AddHPWithSkillResult(const rules::SkillResultPtr& skillResult, Action onEnd) {
  // Without an applied skill there is no motion that could call onEnd, so it is called here.
  if (!skillResult || !skillResult->HasAnyAppliedSkill()) return onEnd();
  playerMotionHelper->PlayMotionWithSkillResult(skillResult, nullptr, std::move(onEnd));
}

// Plays a skill motion only for a real gain of a player for whom an attacker skill is found; other
// changes take the plain AddHP path. With a change of 20 and 70 HP remaining, the popup shows 20
// at once, and the panel moves to 70 at the OnUseSkill event of the motion.
void GamePlayer::AddHPWithProcessInfo(const ProcessInfo& processInfo, Action onEnd) {
  const int change = processInfo.skillCalcData.changedHP;
  const int remaining = processInfo.targetResData.HP;
  const SkillInfo* skill = processInfo.ExtractAttackerSkillInfo(this);
  if (!skill || change <= 0) return AddHP(change, remaining, true, 0, std::move(onEnd));

  RecordHeal(change);
  // No completion is passed, because onEnd belongs to the end of the motion and must not be called
  // twice.
  PlayerInfo3D->ShowAddHP(change, MESSAGE_SHOW_TIME, nullptr);
  constexpr auto kHeals = CharacterAnimEvent::EffectType::OnUseSkill;
  const AnimEventAction onEvent{this, [=, this](auto type, int, bool, const MotionInfo&) {
                                  if (type == kHeals && remaining != 0) ShowHPOnPanel(change, remaining, true);
                                }};
  const MotionCallbacks motion = WithCue({kHeals}, onEvent, std::move(onEnd));
  playerMotion->PlaySpecialMotion(MotionSkillOf(skill), nullptr, motion.onAnimEvent, motion.onEnd);
}

void GamePlayer::ReverseHealWithProcessInfo(const rules::SkillResultPtr& skillResult, const ProcessInfo& processInfo,
                                            Action onEnd) {
  // Displays take signed changes, so a total damage of 12 becomes -12.
  const int change = -processInfo.skillCalcData.damage.totalDamage();
  const int remaining = processInfo.targetResData.HP;
  if (remaining <= 0) {
    // Noted before PlayerDie, so that the cause is in place when the death is handled.
    ClientData::Instance().deathLog.deadType = protocol::DeadType::Debuff;
    PlayerInfo3D->ShowDamage(change, MESSAGE_SHOW_TIME, nullptr);
    return PlayerDie(nullptr, std::move(onEnd), skillResult);
  }
  game->gameCamera->CameraEvent(this, CameraActionType::FastTargetZoomIn, GameType::Play, nullptr);
  uiEvent->UIEventAddHP(change, remaining, true);
  PlayerInfo2D->RefreshMp();
  // In prison no hit motion is played, so the popup takes over onEnd; otherwise the motion carries
  // it and the popup gets none.
  if (player->IsInPrison()) return PlayerInfo3D->ShowDamage(change, MESSAGE_SHOW_TIME, std::move(onEnd));
  PlayerInfo3D->ShowDamage(change, MESSAGE_SHOW_TIME, nullptr);
  PlayMotion(MotionType::Hit, std::move(onEnd));
}

void GamePlayer::AddCoin(int addCoin, bool addToHistory, float showTime, Action onEnd) {
  uiEvent->UIEventAddCoin(addCoin, addToHistory);
  ShowCoinGain(addCoin, showTime, std::move(onEnd));
}

// Also hands the panel the resulting total, whereas AddCoin gives it only the change.
void GamePlayer::AddCoinWithRemainValue(int addCoin, int curCoinValue, bool addToHistory, float showTime,
                                        Action onEnd) {
  uiEvent->UIEventAddCoin(addCoin, curCoinValue, addToHistory);
  ShowCoinGain(addCoin, showTime, std::move(onEnd));
}

// Common end of both coin methods, so a gain enters the result data once.
void GamePlayer::ShowCoinGain(int addCoin, float showTime, Action onEnd) {
  ResultDetailData(ResultBattleInfo::DataType::GetGold, addCoin);
  PlayerInfo3D->ShowAddCoin(addCoin, PopupTime(showTime, addCoin), std::move(onEnd));
}

// Shows a visible 0, which ShowCoinGain would give no display time, and records nothing.
void GamePlayer::AddCoinZero(float showTime, Action onEnd) {
  PlayerInfo3D->ShowAddCoin(0, PopupTime(showTime), std::move(onEnd));
}

// Exactly one call of onEnd must follow on every path: the card case returns and passes it on to
// the bonus card check, while the other cases break and reach the call at the end.
void GamePlayer::AddItem(const tables::ItemData* itemData, int itemValue, const rules::PlayerCardDataPtr& addedCard,
                         const rules::CardUseDataWithBonusPtr& bonusCardData, Action onEnd) {
  if (!itemData) return onEnd();
  using Item = tables::ItemDataTable::ItemDataType;
  switch (itemData->itemType) {
    case Item::Card:
      PlayerInfo3D->ShowAddCard(MESSAGE_SHOW_TIME, nullptr);
      return AddPlayerCard(addedCard, CardAddStatus::NormalAdd,
                           {this, [=, this] { CheckAndProcessBonusCard(bonusCardData, onEnd); }});
    case Item::AddAp: AddAp(itemValue, true); break;
    case Item::Coin: AddCoin(itemValue, isLocalPlayer); break;
    case Item::Heal: break;
  }
  onEnd();
}

}  // namespace orvane::match
