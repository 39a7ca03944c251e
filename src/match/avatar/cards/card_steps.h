#pragma once

#include <memory>
#include <optional>

#include "engine/scene/routine.h"
#include "match/avatar/skills/show.h"
#include "match/hud/cards/hand_changes.h"
#include "protocol/common.h"

// The steps that cards need beyond those of `show`. A `Wait` has begun by the time it is returned.
namespace orvane::match {

/// A value that a callback will bring: `Ask(reply.Receiver()); co_await reply; Use(*reply);`.
template <class T>
class Reply {
 public:
  Callback<void(const T&)> Receiver() const {
    return {kNoOwner, [value = m_value](const T& given) { *value = given; }};
  }
  /// Brings a default value, for a refusal.
  template <class Reason>
  Callback<void(const Reason&)> Refuser() const {
    return {kNoOwner, [value = m_value](const Reason&) { value->emplace(); }};
  }
  bool isDone() const { return m_value->has_value(); }
  const T& operator*() const { return **m_value; }

 private:
  std::shared_ptr<std::optional<T>> m_value = std::make_shared<std::optional<T>>();
};

Wait Hurt(GamePlayer& player, const rules::BehaviourResultPtr& damage,
          protocol::DeadType deadType = protocol::DeadType::EnemyAttack);

Wait GainCards(GamePlayer& player, const rules::PlayerCardDataList& cards, CardAddStatus style, bool isUsable = true);
Wait LoseCards(GamePlayer& player, const rules::PlayerCardDataList& cards, RemoveCardReason reason);
Wait LoseHand(GamePlayer& player);
/// Spends a card on a skill. The other player's hand shows only backs, so a label over the hero says what happens in
/// it.
Routine ConsumeCard(GamePlayer& player, rules::PlayerCardDataPtr card);
Wait ChangeCards(GamePlayer& player, const rules::PlayerCardDataList& from, const rules::PlayerCardDataList& to);

/// Has the rules grant a set of rewards, and shows it.
Routine GrantPrize(GamePlayer& player, uint32_t rewardID, rules::RewardSituation situation);
/// Lets `chooser` pick a block for the card, and has the rules put `moved` there. `withoutBlock` runs if none is
/// picked. `hasMoved` learns whether the seat went anywhere: the rules refuse a block that is not on the board.
Routine MoveToChosenBlock(GamePlayer& chooser, GamePlayer& moved, const tables::ActionCardData& card,
                          bool isTeleportPlayer, Routine withoutBlock = {}, Reply<bool> hasMoved = {});
/// A teleport between the card's two effects.
Wait TeleportWithEffects(GamePlayer& player, const rules::TeleportResultPtr& teleport,
                         const tables::ActionCardData& card);

}  // namespace orvane::match
