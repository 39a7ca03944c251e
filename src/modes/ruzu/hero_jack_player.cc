/*
 * Keeps one seat's turn flags, its remembered doll answer and the damage it owes each attacker.
 * Initialize collects the renderers that the body switch later works on, so it must run first.
 * OnStartTurn resets the card and die flags but leaves the doll's bookkeeping, which
 * ClearReturnDamage ends.
 */
#include "modes/ruzu/hero_jack_player.h"

#include <algorithm>

#include "core/lists.h"
#include "engine/render/renderer.h"

namespace orvane::modes {

void HeroJackPlayer::Initialize(int32_t playerFlag) {
  // The base makes a computer seat's card AI; it is bound to this seat's own hand.
  VadOruvPlayer::Initialize(playerFlag);
  m_bodyRenderers.clear();
  for (Renderer* renderer : node()->FindAllBelow<Renderer>(Search::kAll)) {
    // A null entry marks a renderer that was off; SetEnableBodyRenderers skips it, so showing the
    // body again cannot turn it on.
    m_bodyRenderers.emplace_back(renderer->enabled() ? renderer : nullptr);
  }
}

void HeroJackPlayer::OnStartTurn() {
  // Unlike the base it shows no card-select mark: the manager shows it for our side only.
  isSendCardJack = false;
  isCompleteCardJack = false;
  IsCompleteAttackDice = false;
  IsSendAttackDice = false;
}

void HeroJackPlayer::OnReconnect() {
  VadOruvPlayer::OnReconnect();
  IsSendCardInstead = false;
}

void HeroJackPlayer::OnExit(int32_t exitTurn) {
  VadOruvPlayer::OnExit(exitTurn);
  IsSendCardInstead = false;
}

void HeroJackPlayer::OnUseAttackDice() {
  HideStateUI(VadoruvStateType::None);
  IsSendAttackDice = true;
}

bool HeroJackPlayer::HasHitDice(int32_t number) const { return Contains(HitDiceNumbers, number); }

void HeroJackPlayer::SetEnableBodyRenderers(bool isEnable) {
  for (const Ref<Renderer>& renderer : m_bodyRenderers) {
    if (Renderer* body = renderer.Get()) body->SetEnabled(isEnable);
  }
}

bool HeroJackPlayer::IsHitWithVoodooDollCard() {
  // Once answered, a change in the hand goes unnoticed until ClearReturnDamage resets the flag.
  if (VoodooDollFlag != kDollUnknown) return VoodooDollFlag == kDollHeld;
  const tables::ActionCardData* doll = nullptr;
  VoodooDollFlag = CardCtrl->HasVoodooDollCard(doll) ? kDollHeld : kNoDoll;
  return VoodooDollFlag == kDollHeld;
}

// Damage adds up per attacker: 3 and then 2 from the same seat leave one entry of 5.
void HeroJackPlayer::AddReturnDamage(int32_t atkPlayerIdx, int32_t damage) { returnDamageDict[atkPlayerIdx] += damage; }

void HeroJackPlayer::ClearReturnDamage() {
  returnDamageDict.clear();
  VoodooDollFlag = kDollUnknown;
}

std::vector<int32_t> HeroJackPlayer::GetReturnDamagePlayerIds() const {
  std::vector<int32_t> ids;
  for (const auto& [attacker, damage] : returnDamageDict) ids.push_back(attacker);
  return ids;
}

}  // namespace orvane::modes
