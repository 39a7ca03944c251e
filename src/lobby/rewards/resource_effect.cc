/*
 * Makes reward icons burst out of one widget and fly to another, and credits what they carry as
 * they land. Start creates one EffectItem per icon, and each runs its own Fly routine. Every icon
 * takes itself off the shared count in ClientData exactly once, on landing or in OnDisabled, with
 * m_landed keeping the two apart.
 */
#include "lobby/rewards/resource_effect.h"

#include "client/account/client_data.h"
#include "client/account/lobby_hooks.h"
#include "client/account/user_data_manager.h"
#include "client/assets/sound_manager.h"
#include "client/widgets/ui_root.h"
#include "engine/animation/tween.h"
#include "engine/scene/chance.h"
#include "lobby/rewards/flourishes.h"

namespace orvane::lobby {
namespace {

/// How one kind of resource looks in flight and sounds on arrival.
struct FlyingLook {
  const char* emoji;
  const char* sound;
};

FlyingLook FlyingLookOf(ResourceEffectType type) {
  switch (type) {
    case ResourceEffectType::Gem: return {"💎", "reward_take_gem_01"};
    case ResourceEffectType::Exp: return {"⭐", "reward_take_exp"};
    case ResourceEffectType::Collection: return {"🧩", "ItemChime"};
    // Gold, and any type without a case, flies as a coin.
    default: return {"🪙", "reward_take_coin"};
  }
}

void Deliver(const ResourceEffect& flight) {
  PlaySFX(FlyingLookOf(flight.type).sound);
  if (flight.type == ResourceEffectType::Gold) LobbyHooks::Instance().PlayResourceParticle(tables::ItemType::Gold);
  if (flight.type == ResourceEffectType::Gem) LobbyHooks::Instance().PlayResourceParticle(tables::ItemType::Cash);
  // Each icon brings an equal part, kept as a fraction: a stack of 100 over 8 icons gives 12.5
  // each. The divisor is not zero here, because Start creates no icon for an itemValue of 0.
  const float share = static_cast<float>(flight.stack) / static_cast<float>(flight.itemValue);
  UserData().moneyData.ApplyResource(flight.type, share);
}

}  // namespace

void ResourceEffect::Start() const {
  for (int32_t order = 0; order < itemValue; ++order) {
    Instantiate<EffectItem>(EffectItem::kPath, UIRoot::NoticeWindow())->SetItem(*this, order);
  }
}

void EffectItem::Build(theme::Kit& ui) { m_picture = ui.Icon(40); }

void EffectItem::SetItem(const ResourceEffect& flight, int32_t order) {
  m_picture->SetSprite(Sprite::Emoji(FlyingLookOf(flight.type).emoji));
  node()->SetLocalScale(RandomFloat(0.8f, 2));
  StartRoutine(Fly(flight, order));
}

// The flight is taken by value because the routine runs on over many frames, after the caller's
// object may be gone.
Routine EffectItem::Fly(ResourceEffect flight, int32_t order) {
  constexpr float kScatter = 90;
  constexpr float kBurstSeconds = 0.1f;
  constexpr float kFlightSeconds = 0.3f;
  constexpr float kSecondsApart = 0.05f;

  // Both places are read once, at the start, so an icon does not follow a widget that moves during
  // its flight.
  const Vec3 start = PlaceOverNotices(*flight.startPos);
  const Vec3 target = PlaceOverNotices(*flight.endPos);
  node()->SetLocalPosition(start);
  co_await MoveLocalTo(this, start + Vec3(RandomInCircle() * kScatter, 0), kBurstSeconds).SetEase(Ease::kOutBack);
  // Later icons fly longer, which makes them land one by one: order 0 takes 0.3 s, order 4 takes
  // 0.5 s.
  co_await MoveLocalTo(this, target, kFlightSeconds + kSecondsApart * static_cast<float>(order))
      .SetEase(Ease::kInOutSine);

  if (flight.resource) Deliver(flight);
  // Set before the node is destroyed, so that OnDisabled finds the icon landed and does not count
  // it a second time.
  m_landed = true;
  ClientData::Instance().ResourceEffectReset(1);
  node()->Destroy();
}

// Its flight dies with it, and cannot be taken up again; only the count that waits for it is left to settle.
void EffectItem::OnDisabled() {
  if (std::exchange(m_landed, true)) return;
  ClientData* client = ClientData::Existing();
  if (client && client->hasResourceEffects()) client->ResourceEffectReset(1);
  node()->Destroy();
}

}  // namespace orvane::lobby
