#pragma once

#include <cstdint>

#include "client/net/peer/net_message.h"
#include "sim/match/played_match.h"

namespace orvane::sim {

/// Sends through a client what no screen would let its player send: choices out of turn and for the other seat, cards,
/// skills and blocks that were not on offer, and garbage.
class HostilePeer {
 public:
  HostilePeer(PlayedMatch& side, uint32_t seed) : m_side(side), m_random(seed) {}

  /// Call it in every step. It cheats in some decisions of its seat, and now and then in between.
  void Act();

 private:
  void Forge(MessageType type, uint32_t playerNumber, int32_t behaviourCount);
  void SendGarbage();
  /// Mostly small, where valid and invalid values lie side by side.
  uint32_t AnyNumber();
  /// One from either hand, one that nobody holds, or one that does not exist.
  SoldCard AnyCard();

  PlayedMatch& m_side;
  selfplay::RandomChoices m_random;
  match::PlayerBehaviourState m_lastDecision = match::PlayerBehaviourState::Processing;
};

}  // namespace orvane::sim
