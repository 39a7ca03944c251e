/*
 * Holds the state of one seat, its health, attack, critical and buff percentages and cards, and
 * mirrors it in the seat's 3D view, effects and animator. Value changes are stored first and shown
 * afterwards if there is a view, so a seat without one still counts correctly. Changes to the
 * critical or buff percentage go through WriteApText, which shows damage() rather than the bare
 * AP. turnBuffSystem may be missing, and the buff methods allow for that. Initialize and SetInfoUI
 * attach the scene objects; Release takes them down again.
 */
#include "modes/jack/vadoruv_player.h"

#include <fmt/format.h>

#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "client/toolbox/conversions.h"
#include "client/widgets/resource_manager.h"
#include "core/text.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "match/hud/head/game_player_info_3d.h"
#include "match/view/anim_events.h"
#include "match/view/game_player_motion.h"
#include "modes/jack/vadoruv_define.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/events/event_mode_table.h"
#include "tables/match/status_effect_table.h"

namespace orvane::modes {
namespace {

// Shared by the health, attack, damage and card popups.
constexpr float kStatePopupSeconds = 1;

}  // namespace

// Reads the card table and the hand limit right here, so the tables have to be loaded before a
// seat is created.
VadOruvPlayer::VadOruvPlayer()
    : CardCtrl(std::make_unique<JackCardControl>(
          Tables().actionCardDataTable(),
          Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::MAX_PLAYER_CARD_COUNT))) {}
VadOruvPlayer::~VadOruvPlayer() = default;

// A flag of 1 marks the local player and 2 a computer seat; other values set neither. Both are
// handled before the animator check, so a seat without a character still gets its role.
void VadOruvPlayer::Initialize(int32_t playerFlag) {
  isMine = playerFlag == 1;
  if (playerFlag == 2) InitAI();
  Animator* animator = characterAnimator.Get();
  if (!animator) return;
  characterEffectInfo.Initialize(animator->node(), this);
  characterAnimEvent = animator->node()->GetOrAdd<match::CharacterAnimEvent>();
  characterAnimEvent->playCharacterSound.Add(this, [this](int number) { soundInfo.CharacterSound(number); });
  // A motion component already placed below the seat is preferred; one is added to the animator's
  // node only if the search finds none.
  playerMotion = node()->FindBelow<match::GamePlayerMotion>(Search::kAll);
  if (!playerMotion) playerMotion = animator->node()->Add<match::GamePlayerMotion>();
  playerMotion->InitializeExtension(animator, characterAnimEvent.Get(), &characterEffectInfo);
}

// The AI works on this seat's own CardCtrl by reference, so the card control must not be replaced
// while the AI exists.
void VadOruvPlayer::InitAI() {
  isAI = true;
  VadoruvAI = std::make_unique<modes::VadoruvAI>(*CardCtrl);
}

void VadOruvPlayer::InitCardControl(IRandomNumbers& random, std::vector<uint32_t> shuffledDeck) {
  CardCtrl->Initialize(random, std::move(shuffledDeck));
}

// The name colour is read after the view's Initialize, to remember the colour it starts with.
// HideCriticalBuff at the end resets the multiplier and writes the attack text into the newly
// attached view.
void VadOruvPlayer::SetInfoUI(match::GamePlayerInfo3D* info3D, ViewRef<JackSeatView> seatView) {
  playerInfo3D = info3D;
  vadoruvPlayerInfo3D = std::move(seatView);
  if (playerInfo3D) playerInfo3D->SetFollwerObject(headTm.Get(), characterEffectInfo.effectTm.Get());
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) {
    view->SetFollowTarget(node());
    view->Initialize();
    oriNameColor = view->NameColor();
  }
  HideCriticalBuff();
}

void VadOruvPlayer::SetId(int32_t id, int32_t jackIdx, std::string guid, uint32_t characterId, uint32_t diceSkinID) {
  playerId = id;
  jackPlayerIdx = jackIdx;
  playGuid = std::move(guid);
  CharacterId = characterId;
  DiceSkinID = diceSkinID;
  const tables::EventModeTable* table = Tables().eventModeTable();
  // Stays null without an event mode table, so users of the effect have to expect that.
  DiceSkinEffect = table ? table->GetDiceSkinEffect(diceSkinID) : nullptr;
}

void VadOruvPlayer::SetHP(int32_t hp) {
  HP = hp;
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) view->SetHpText(hp);
}

void VadOruvPlayer::SetAP(int32_t ap) {
  AP = ap;
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) view->SetApText(ap);
}

void VadOruvPlayer::CreateBuffFX() { buffFX = ResourceManager::CreateGameObject(kBuffFxPath, node(), RSCTAG_MOBJACK); }

// Moves the buff effect next to the seat under the same parent, so CreateBuffFX has to run first
// for the effect to come along.
void VadOruvPlayer::InitSlot(Node* parent) {
  node()->SetParent(parent, Keep::kLocal);
  if (buffFX) buffFX->SetParent(parent, Keep::kLocal);
}

// Both boosts are percentages and add up. A critical takes the place of the base 100: multiplier
// 150 with a buff of 20 applies 170 percent, while the same buff without a critical applies 120.
// With neither, AP is returned untouched.
int32_t VadOruvPlayer::damage() const {
  using VadoruvDefine::Functions::CalcPercentCeiling;
  if (criDmgMultiplier >= 1) return CalcPercentCeiling(AP, criDmgMultiplier + increaseDmgByBuff);
  if (increaseDmgByBuff != 0) return CalcPercentCeiling(AP, increaseDmgByBuff + 100);
  return AP;
}

// HP changes at once, while the text waits for the popup's callback unless noFx is set. The
// callback reads HP when it runs, so it shows later changes as well, and it fetches the view again
// because that may be gone by then.
void VadOruvPlayer::AddHP(int32_t addHp, bool noFx) {
  HP += addHp;
  JackSeatView* view = vadoruvPlayerInfo3D.Get();
  if (!view) return;
  if (noFx) {
    view->SetHpText(HP);
    return;
  }
  view->ShowState_Duration(VadoruvStateType::Health, kStatePopupSeconds, GetPlusOrMinusSignNumberString(addHp),
                           {this, [this] {
                              if (JackSeatView* shown = vadoruvPlayerInfo3D.Get()) shown->SetHpText(HP);
                            }});
  PlayBuffFx();
}

void VadOruvPlayer::AddAP(int32_t addAp, bool noFx) {
  AP += addAp;
  // Computed after the change and captured by the callback, so the popup ends with the damage as
  // it stood at this call, unlike AddHP, which reads the value late.
  const int32_t shownDamage = damage();
  JackSeatView* view = vadoruvPlayerInfo3D.Get();
  if (!view) return;
  if (noFx) {
    view->SetApText(shownDamage);
    return;
  }
  view->ShowState_Duration(VadoruvStateType::Attack, kStatePopupSeconds, GetPlusOrMinusSignNumberString(addAp),
                           {this, [this, shownDamage] {
                              if (JackSeatView* shown = vadoruvPlayerInfo3D.Get()) shown->SetApText(shownDamage);
                            }});
  PlayBuffFx();
}

// The remainder stops at 0, but the popup shows the full hit: 50 damage against 30 HP leaves 0 and
// displays 50. isDeath is not touched here; the caller learns the result through remainHP.
void VadOruvPlayer::OnTakeDamage(int32_t damage, int32_t& remainHP, bool isHeadFont) {
  remainHP = std::max(HP - damage, 0);
  SetHP(remainHP);
  if (!isHeadFont) return;
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) {
    view->ShowState_Duration(VadoruvStateType::Damage, kStatePopupSeconds, std::to_string(damage), {});
  }
}

void VadOruvPlayer::SetCritical(int32_t multiplier) {
  criDmgMultiplier = multiplier;
  WriteApText();
}

// Adds to what is already there, in percentage points: 20 followed by -20 is back at no buff.
// InitBuffDamage drops the sum altogether.
void VadOruvPlayer::AddBuffDamage(int32_t delta) {
  increaseDmgByBuff += delta;
  WriteApText();
}

void VadOruvPlayer::InitBuffDamage() {
  increaseDmgByBuff = 0;
  WriteApText();
}

void VadOruvPlayer::ShowIncreaseAPBuff(int32_t multiplier) {
  criDmgMultiplier = multiplier;
  WriteApText();
  PlayBuffFx();
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) view->ShowCriticalBuff(multiplier);
}

// Also takes the multiplier itself away, so damage() falls back to the buff percentage alone.
void VadOruvPlayer::HideCriticalBuff() {
  criDmgMultiplier = 0;
  WriteApText();
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) view->HideCriticalBuff();
}

bool VadOruvPlayer::HasBuff(int32_t buffType) const { return turnBuffSystem && turnBuffSystem->HasBuff(buffType); }

// Without a buff system the answer is true, whereas HasBuff answers false in that case.
bool VadOruvPlayer::CheckConsumeCover(int32_t buffType) {
  return !turnBuffSystem || turnBuffSystem->ConsumeCover(buffType);
}

// Visual, icon and description are set up only when the kind is new to the seat and a preset is
// given; adding a kind already held goes straight to AddBuff. The check has to come before
// AddBuff, which would make the kind look held already.
void VadOruvPlayer::AddStatusBuff(int32_t buffType, int32_t duration, const tables::StatusEffectPresetData* preset,
                                  int32_t descValue, bool isCoverOnce, Action onEndBuff) {
  if (!turnBuffSystem) return;
  if (!turnBuffSystem->HasBuff(buffType) && preset) {
    // A second kind of debuff takes the place of the one shown; the earlier visual goes rather than linger unowned.
    DestroyBuffEffect();
    if (Node* visual = AssetManager::CreateGameObject(preset->prefabName, node()->parent())) {
      visual->SetLocalScale(1);
      visual->SetActive(true);
      debuffEffect = visual;
    }
    const tables::BuffIconData* icon = Tables().statusEffectTable().FindBuffIconDataWithID(preset->statusEffectID);
    // Kept with the value below because IncreaseBuffTurn rebuilds the text from them as the turns
    // run down. Without an icon row the id is empty, and so is the description.
    buffDesc = icon ? icon->iconDescTextID : std::string();
    buffDescValue = descValue;
    if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) {
      view->SetDebuffIconData(icon, duration, GetBuffDesc(buffDesc, duration, descValue));
    }
  }
  turnBuffSystem->AddBuff(buffType, duration, isCoverOnce, std::move(onEndBuff));
}

void VadOruvPlayer::IncreaseBuffTurn(int32_t buffType) {
  if (!turnBuffSystem || !turnBuffSystem->HasBuff(buffType)) return;
  JackSeatView* view = vadoruvPlayerInfo3D.Get();
  // True means the buff has run out, so its visual and icon go.
  if (turnBuffSystem->IncreaseTurn(buffType)) {
    DestroyBuffEffect();
    if (view) view->DisableDebuffIcon();
  }
  const int32_t remain = turnBuffSystem->RemainTurn(buffType);
  if (view) view->UpdateDebuffText(std::to_string(remain), GetBuffDesc(buffDesc, remain, buffDescValue));
}

void VadOruvPlayer::FlashDebuffIcon() const {
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) view->PlayDebuffFX();
}

// Fills the turn and value placeholders with absolute numbers, so an effect of -3 reads as 3. An
// empty text id or an empty text gives an empty description.
std::string VadOruvPlayer::GetBuffDesc(const std::string& desc, int32_t stackCount, int32_t applyValue) {
  if (desc.empty()) return {};
  const std::string& text = Tables().GetEtcText(desc);
  if (text.empty()) return text;
  const std::string turns = ReplaceAll(text, "<turn>", std::to_string(VadoruvDefine::Functions::Abs(stackCount)));
  return ReplaceAll(turns, "<value>", std::to_string(VadoruvDefine::Functions::Abs(applyValue)));
}

void VadOruvPlayer::DestroyBuffEffect() {
  AssetManager::DestroyGameObject(debuffEffect.Get());
  // Cleared so that a later call does not destroy the same node again.
  debuffEffect = nullptr;
}

// Both card flags are reset for the new turn; OnUseCard sets the first of them again.
void VadOruvPlayer::OnStartTurn() {
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) view->ShowState_Continuous(VadoruvStateType::CardSelect);
  isSendCardJack = false;
  isCompleteCardJack = false;
}

void VadOruvPlayer::OnUseCard() {
  HideStateUI(VadoruvStateType::None);
  isSendCardJack = true;
}

void VadOruvPlayer::HideStateUI(VadoruvStateType stateType) {
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) view->HideState(stateType);
}

void VadOruvPlayer::OnGetHitComboCard() {
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) {
    view->ShowState_Duration(VadoruvStateType::CardGet, kStatePopupSeconds, GetPlusOrMinusSignNumberString(1), {});
  }
}

// A dead seat keeps its pose: the stun animation is switched just for the living, here as in
// OnReconnect and OnExit.
void VadOruvPlayer::OnDisconnect() {
  isDisconnected = true;
  if (!isDeath) SetAnimatorStun(true);
  if (JackSeatView* view = vadoruvPlayerInfo3D.Get()) view->ShowState_Ignore(VadoruvStateType::Wifi);
}

void VadOruvPlayer::OnReconnect() {
  isDisconnected = false;
  if (!isDeath) SetAnimatorStun(false);
  HideStateUI(VadoruvStateType::Wifi);
  isAppFocusOut = false;
}

// Lifts the stun that a disconnect may have left, but leaves isDisconnected as it is, so a seat
// can be both exited and disconnected.
void VadOruvPlayer::OnExit(int32_t exitTurn) {
  exitedBehaviourTurn = exitTurn;
  isExited = true;
  if (!isDeath) SetAnimatorStun(false);
}

// The buff system goes first and is set to null, so later buff calls run into their null checks.
// The debuff visual and, after InitSlot, the buff effect hang beside the seat rather than below
// it, so they are destroyed separately.
void VadOruvPlayer::Release() {
  if (turnBuffSystem) {
    turnBuffSystem->Release();
    turnBuffSystem.reset();
  }
  DestroyBuffEffect();
  if (Component* view = vadoruvPlayerInfo3D.component()) view->node()->Destroy();
  if (playerInfo3D) playerInfo3D->node()->Destroy();
  if (buffFX) buffFX->Destroy();
  if (mvpFX) mvpFX->Destroy();
}

// Describes the seat in one line of text. A hand card reads as id#number, with a star if frozen,
// so 12#3* is card 12, copy 3, frozen. Hand order shows in the text, while the draw and discard
// piles appear by size alone.
std::string VadOruvPlayer::StateDigest() const {
  std::string digest = fmt::format("player {} hp {} ap {} cri {} buff {} death {} mvp {} |", playerId, HP, AP,
                                   criDmgMultiplier, increaseDmgByBuff, isDeath, MvpDamage);
  for (const JackCardControl::CardData& card : CardCtrl->HandCardPile()) {
    digest += fmt::format(" {}#{}{}", card.cardId, card.uniqueNumber, card.isFreeze ? "*" : "");
  }
  digest += fmt::format(" | pile {} discard {}", CardCtrl->DrawPile().size(), CardCtrl->DiscardPile().size());
  if (turnBuffSystem) {
    for (const auto& [type, buff] : turnBuffSystem->buffList) {
      digest += fmt::format(" | buff {} {}/{}", type, buff.countTurn, buff.overTurn);
    }
  }
  return digest;
}

// Adding 0 without effects leaves AP alone and just rewrites the text from damage().
void VadOruvPlayer::WriteApText() { AddAP(0, true); }

void VadOruvPlayer::PlayBuffFx() const {
  if (!buffFX) return;
  // Switched on before playing, since the effect's node may still be inactive.
  buffFX->SetActive(true);
  if (auto* particles = buffFX->FindBelow<ParticleSystem>(Search::kAll)) particles->Play();
}

void VadOruvPlayer::SetAnimatorStun(bool isStun) {
  if (Animator* animator = characterAnimator.Get()) animator->SetBool(VadoruvDefine::AnimHash::PARAM_STUN, isStun);
}

}  // namespace orvane::modes
