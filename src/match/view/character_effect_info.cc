/*
 * Creates, places and removes the effects around one character. `Init` or `Initialize` sets the
 * base node and the host on which delayed calls run, and `Clear` lets go of both. One-shot effects
 * are handed to the particle helpers and not kept here. Lasting ones sit in lists as `HeldEffect`,
 * and the turn and target markers are created once, hidden, and then switched on and off.
 */
#include "match/view/character_effect_info.h"

#include "client/assets/asset_manager.h"
#include "client/assets/sound_manager.h"
#include "client/effects/one_shot_effects.h"
#include "client/effects/particle_player.h"
#include "client/toolbox/play_speed_changer.h"
#include "client/toolbox/timed_calls.h"
#include "core/lists.h"
#include "match/avatar/game_player.h"

namespace orvane::match {
namespace {

constexpr float kTargetMarkerHeight = 0.15f;

// Created switched off, so that it is not seen before it has been placed.
Node* CreateHiddenEffect(const auto& source) {
  Node* effect = AssetManager::CreateGameObject(source);
  if (effect) effect->SetActive(false);
  return effect;
}

// The pitch follows the play speed only where the effect asks for it. Without that, or with a
// speed of zero or less, it is 1.
void PlaySoundOf(const EffectInfo& effect) {
  const float speed = effect.applyPitch ? PlaySpeedChanger::lastSpeed() : 0;
  SoundManager::Instance().PlaySFXWithPitch(effect.SFX_KEY, 0, speed > 0 ? speed : 1);
}

}  // namespace

CharacterEffectInfo::HeldEffect::HeldEffect(std::string_view path, NodeArg parent, Vec3 position)
    : m_node(std::make_shared<Ref<Node>>(AssetManager::CreateGameObject(path, parent))) {
  const ParticlePlayer* player = node() ? node()->Get<ParticlePlayer>() : nullptr;
  const bool runsOut = player && player->destroyTime >= 0;
  // The callback holds the shared pointer and not this object, because a `HeldEffect` is moved
  // into a list after it is built. A negative `destroyTime`, or no particle player, means that the
  // effect does not run out, and then there is nothing to forget.
  const Action forget = {kNoOwner, [held = m_node] { *held = nullptr; }};
  StartParticlePlayerOnce(node(), position, {}, runsOut ? forget : Action());
}

void CharacterEffectInfo::HeldEffect::Release() {
  AssetManager::DestroyGameObject(node());
  m_node = nullptr;
}

// Without `orvaneGame` the markers stay null, and the methods that show them return early.
void CharacterEffectInfo::Init(GamePlayer* owner, bool orvaneGame) {
  Initialize(owner->avatar, owner);
  m_owner = owner;
  if (!orvaneGame) return;
  m_turnEffect = CreateHiddenEffect(turnEffectPrefabPath);
  m_enemyTurnEffect = CreateHiddenEffect(enemyTurnEffectPrefabPath);
  m_targetEffect = CreateHiddenEffect(targetEffectPrefabPath);
}

void CharacterEffectInfo::Initialize(NodeArg baseTm, Component* host) {
  m_baseTm = static_cast<Node*>(baseTm);
  m_playerMono = host;
  // A node that was assigned beforehand is kept; the base node is only the fallback.
  if (!effectTm) effectTm = m_baseTm;
}

void CharacterEffectInfo::Clear() {
  for (Ref<Node>* marker : {&m_turnEffect, &m_enemyTurnEffect, &m_targetEffect}) {
    AssetManager::DestroyGameObject(std::exchange(*marker, nullptr));
  }
  // Effects are released directly, without destroy effects and without undoing poses, unlike
  // `StopStatusEffectSkillEffectAll`.
  for (StatusEffectInfo& info : std::exchange(m_statusEffectInfo, {})) {
    info.loopEffect.Release();
    info.casterEffect.Release();
  }
  RemoveCardOwnEffectAll();
  m_baseTm = nullptr;
  m_playerMono = nullptr;
}

Node* CharacterEffectInfo::PlayOnce(std::string_view prefabFilePath, Action onEnd) {
  return StartParticlePlayerOnceWithPrefabPath(prefabFilePath, position(), {}, onEnd);
}

Node* CharacterEffectInfo::PlayOnce(const TemplatePtr& prefab, Action onEnd) {
  return StartParticlePlayerOnceWithPrefab(prefab, position(), {}, onEnd);
}

Node* CharacterEffectInfo::PlayOnceWithEventTime(std::string_view prefabFilePath, bool worldPos, Action onEvent,
                                                 Action onEnd) {
  return StartParticlePlayerOnceWithPrefabEventTime(prefabFilePath, worldPos ? kZero3 : position(), onEvent, onEnd);
}

Node* CharacterEffectInfo::PlayOnceWithEventTime(const TemplatePtr& prefab, bool worldPos, Action onEvent,
                                                 Action onEnd) {
  return StartParticlePlayerOnceWithPrefabEventTime(prefab, worldPos ? kZero3 : position(), onEvent, onEnd);
}

// The effect is created now, so that its node can be returned, but it is placed and started in the
// next frame. It takes the anchor's position and direction as they are then. `addPos` is added in
// world axes and does not turn with the anchor.
Node* CharacterEffectInfo::PlayEffectInfo(const EffectInfo& effectInfo, Action onEnd, bool applyDir) {
  const Action endLater = {this, [this, onEnd] { CallActionOnNextFrame(onEnd); }};
  const Ref<Node> anchor = effectInfo.parentTm ? effectInfo.parentTm : m_baseTm;
  const Ref<Node> effect = effectInfo.effectPrefab && anchor ? CreateHiddenEffect(effectInfo.effectPrefab) : nullptr;
  // With no prefab or no anchor the sound still plays, and the end is still reported in the next
  // frame rather than inside this call.
  if (!effect) {
    PlaySoundOf(effectInfo);
    endLater();
    return nullptr;
  }
  CallActionOnNextFrame({anchor, [=] {
                           EffectPlace place(anchor->position() + effectInfo.addPos);
                           if (applyDir) place.rotation = Facing(anchor->forward());
                           StartParticlePlayerOnce(effect, place, effectInfo.SFX_KEY, endLater);
                         }});
  return effect.Get();
}

// The first copy of a card creates the effect; further copies only raise the count.
void CharacterEffectInfo::PlayCardOwnEffect(const tables::ActionCardData* cardData) {
  if (!cardData || !m_playerMono || !effectTm) return;
  const auto shown = std::ranges::find(m_cardOwnInfo, cardData->id, &CardOwnInfo::cardID);
  if (shown != m_cardOwnInfo.end()) {
    ++shown->numOwnCards;
    return;
  }
  Node* holder = m_playerMono->node();
  m_cardOwnInfo.push_back({cardData->id, 1, HeldEffect(cardData->ownEffectPrefab, holder, effectTm->position())});
}

void CharacterEffectInfo::RemoveCardOwnEffect(const tables::ActionCardData* cardData) {
  if (!cardData) return;
  const auto shown = std::ranges::find(m_cardOwnInfo, cardData->id, &CardOwnInfo::cardID);
  // The count drops only when the card was found. Of two copies, the first removal leaves 1 and
  // keeps the effect, and the second reaches 0 and releases it.
  if (shown == m_cardOwnInfo.end() || --shown->numOwnCards > 0) return;
  shown->effect.Release();
  m_cardOwnInfo.erase(shown);
}

void CharacterEffectInfo::RemoveCardOwnEffectAll() {
  for (CardOwnInfo& info : std::exchange(m_cardOwnInfo, {})) info.effect.Release();
}

bool CharacterEffectInfo::IsPlayingCardOwnEffect(uint32_t cardID) const {
  return std::ranges::find(m_cardOwnInfo, cardID, &CardOwnInfo::cardID) != m_cardOwnInfo.end();
}

void CharacterEffectInfo::ShowTurnEffect(bool show, const OnShow& onShow, bool isLocal) {
  // A character without an enemy marker uses the plain turn marker for both sides.
  const Ref<Node> marker = isLocal || !m_enemyTurnEffect ? m_turnEffect : m_enemyTurnEffect;
  if (!marker) return;
  if (show) {
    marker->SetPosition(position());
    // Placed and handed to the caller while it may still be hidden, so changes made in `onShow`
    // are in place when it appears.
    onShow(marker.Get());
  }
  marker->SetActive(show);
}

void CharacterEffectInfo::ShowTargetEffect(bool show, const OnShow& onShow) {
  if (!m_targetEffect) return;
  // Only a marker that was hidden is placed and reported. Showing it again leaves it where it is.
  if (show && !m_targetEffect->active()) {
    // The height is fixed, so the marker stays near the ground even when the character is in the
    // air.
    m_targetEffect->SetPosition({position().x, kTargetMarkerHeight, position().z});
    onShow(m_targetEffect.Get());
  }
  m_targetEffect->SetActive(show);
}

void CharacterEffectInfo::OnMoveBlockForceJumpEffectStart() {
  // When lasting effects hang from the base node itself, switching it off would hide more than the
  // effects, so nothing is done.
  if (effectTm && effectTm != m_baseTm) effectTm->SetActive(false);
}

void CharacterEffectInfo::OnMoveBlockForceJumpEffectEnd() {
  if (effectTm && effectTm != m_baseTm) effectTm->SetActive(true);
}

void CharacterEffectInfo::CallActionOnNextFrame(Action onEnd) { CallFuncOnNextFrame(m_playerMono, std::move(onEnd)); }

}  // namespace orvane::match
