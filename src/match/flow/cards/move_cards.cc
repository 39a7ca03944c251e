/*
 * Plays the cards that move one or both players over the board. Each routine turns a teleport
 * result into an avatar movement and waits until the avatar reports its end. Where both players
 * move, the two movements overlap and the routine waits for both. The chain card also manages two
 * effect objects of its own, which it destroys once the pull is over or has failed.
 */
#include "client/assets/asset_manager.h"
#include "client/assets/client_tables.h"
#include "match/flow/cards/card_presentation.h"
#include "match/view/chain_sickle_animator.h"

namespace orvane::match {
namespace {

constexpr float kChainThrowSeconds = 0.3f;
constexpr float kPauseBeforePull = 0.5f;
constexpr float kPullSeconds = 0.5f;
constexpr float kPullHeight = 2;
constexpr int kPullSpins = 2;

/// Null when the effect is no chain.
ChainSickleAnimator* HoldChain(GamePlayer& thrower, GamePlayer& target, std::string_view effect) {
  Node* object = thrower.characterEffectInfo.PlayOnce(effect);
  auto* chain = object ? object->Get<ChainSickleAnimator>() : nullptr;
  if (!chain) return nullptr;
  // The chain needs both ends bound before it is animated; ShowChainSickle unbinds them again
  // before it destroys the object.
  chain->BindPlayerObjects(&thrower, &target);
  chain->attackAnimTime = kChainThrowSeconds;
  return chain;
}

Node* WrapInChain(GamePlayer& target, std::string_view effect) {
  Node* coils = target.characterEffectInfo.PlayOnce(effect);
  // As a child of the target the coils travel along when it is pulled. Keep::kWorld leaves them
  // where they are while the parent changes.
  if (coils) coils->SetParent(&target, Keep::kWorld);
  return coils;
}

}  // namespace

Routine CardPresentation::ShowOwnMove(const rules::PlayerActionCardSpecialArg_Move& move) {
  const MoveEffects effects{firstEffect(), secondEffect()};
  co_await Completion([&](Action done) {
    switch (m_card.action) {
      case tables::CardAction::MoveOut: return m_user.MoveToBlockForceWithMoveOut(move.teleportResult, effects, done);
      case tables::CardAction::ShadowMove:
        return m_user.MoveToBlockForceWithShadowMove(move.teleportResult, effects, done);
      case tables::CardAction::ChaseAttack: return m_user.MoveToBlockForceWithBlink(move.teleportResult, effects, done);
      // The plain teleport is the one case that takes no effects.
      default: return m_user.MoveToBlockForceWithTeleport(move.teleportResult, done);
    }
  });
}

Routine CardPresentation::ShowChase() {
  // Not a coroutine itself: it returns the routine of the branch that applies, or an empty one
  // when there is nothing to play.
  if (!UserStands()) return {};
  const auto* move = Outcome<rules::PlayerActionCardSpecialArg_Move>();
  return move ? ShowOwnMove(*move) : Explain("InfoEnemyHasNoBlock");
}

Routine CardPresentation::ShowTargetMove(const rules::PlayerActionCardSpecialArg_Move& move) {
  // Block number 0 means that the target is not forced anywhere, so neither a dead target nor an
  // unmoved one plays a movement.
  if (!m_target.player->IsAlive() || ForcedMove(move.teleportResult).destBlockNum == 0) co_return;
  if (m_card.action == tables::CardAction::Jail) {
    // Only the target has a result here; the user's side is null.
    co_await TeleportBoth(nullptr, move.teleportResult);
  } else {
    co_await show::Throw(m_target, move.teleportResult, Tables().skillDataTable().FindSkillPreset(m_card.presetID));
  }
}

Routine CardPresentation::ShowSwap(const rules::PlayerActionCardSpecialArg_Swap& swap) {
  return TeleportBoth(swap.teleportResult, swap.targetTeleportResult);
}

Routine CardPresentation::ShowTimeControl(const rules::PlayerActionCardSpecialArg_TimeControl& rewind) {
  return TeleportBoth(rewind.myTeleportResult, rewind.enemyTeleportResult);
}

// Takes the results by value, so the coroutine's frame holds them for as long as the movements
// last.
Routine CardPresentation::TeleportBoth(rules::TeleportResultPtr ofUser, rules::TeleportResultPtr ofTarget) {
  // Completion starts its call at once and the wait comes later. Awaiting here would make the
  // target set off only after the user had arrived.
  const Wait user = Completion([&](Action done) { m_user.MoveToBlockForceWithTeleport(ofUser, done); });
  co_await Completion([&](Action done) { m_target.MoveToBlockForceWithTeleport(ofTarget, done); });
  co_await user;
}

Routine CardPresentation::ShowChainSickle(const rules::PlayerActionCardSpecialArg_ChainSickle& sickle) {
  // Decides the whole second half: with a destination the target is wrapped and pulled, without
  // one the chain comes back empty.
  const bool holds = ForcedMove(sickle.teleportResult).destBlockNum != 0;
  m_user.LookAt(&m_target);
  // May be null when the effect holds no chain. Damage and pull still play then, so the pointer is
  // tested before each use.
  const Ref<ChainSickleAnimator> chain = HoldChain(m_user, m_target, firstEffect());
  if (chain) co_await Completion([&](Action done) { chain->AnimateAttackChain(done); });
  const Ref<Node> coils = holds ? WrapInChain(m_target, secondEffect()) : nullptr;
  co_await Hurt(m_target, sickle.damageBR);
  co_await Seconds(kPauseBeforePull);
  co_await show::Shot(m_user, CameraActionType::RevertFast);

  if (holds) {
    if (chain) chain->AnimatePullChain();
    if (Animator* rattle = coils ? coils->Get<Animator>() : nullptr) rattle->SetTrigger("Shake");
    co_await Completion([&](Action done) {
      m_target.MoveToBlockForceWithChainSickle(sickle.teleportResult, kPullSeconds, kPullHeight, kPullSpins, done);
    });
  } else if (chain) {
    co_await Completion([&](Action done) { chain->AnimateFailedPullChain(done); });
  }

  // Only after the pull has ended, because the coils ride on the target until then. They go before
  // the early return, since they can exist without a chain.
  if (coils) AssetManager::DestroyGameObject(coils);
  if (!chain) co_return;
  chain->UnbindPlayerObjects();
  AssetManager::DestroyGameObject(chain);
}

Routine CardPresentation::ShowBrokenJail(const rules::PlayerActionCardSpecialArg_BrokenJail& breakOut) {
  co_await Completion([&](Action done) {
    m_user.MoveToBlockForceWithBrokenJail(breakOut.teleportResult, &m_target, breakOut.unblessedBlocks,
                                          {firstEffect(), secondEffect()}, done);
  });
  if (breakOut.targetAddedCoins != 0) {
    co_await show::Shot(m_user, CameraActionType::RevertFast);
    co_await show::Coins(m_target, breakOut.targetAddedCoins);
  }
  if (breakOut.myAddedCoins != 0) co_await show::Coins(m_user, breakOut.myAddedCoins);
}

Routine CardPresentation::ShowCharityTrip(const rules::PlayerActionCardSpecialArg_CharityTrip& trip) {
  co_await EffectOnBoth(firstEffect(), firstEffect());
  // The loss is negated for display: myLostCoins of 30 is shown as -30.
  co_await show::Coins(m_user, -trip.myLostCoins);
  co_await show::Coins(m_target, trip.enemyAddCoins);
  co_await TravelToChosenBlock();
}

// Passes m_hasMovedToChosenBlock along, because the card's event processor queues an arrival for
// such a card only if the move took place.
Routine CardPresentation::TravelToChosenBlock() {
  return MoveToChosenBlock(m_user, m_user, m_card, true, Explain("InfoEnemyHasNoBlock"), m_hasMovedToChosenBlock);
}

}  // namespace orvane::match
