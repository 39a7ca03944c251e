#pragma once

#include "core/callback.h"
#include "match/fwd.h"

namespace orvane::match {

/// Shows what cards have done while they merely sat in a hand.
class GameCardOwnFuncManager {
 public:
  explicit GameCardOwnFuncManager(OrvaneGame* game) : m_game(game) {}

  /// One result after another.
  void RunProcessor(const rules::CardOwnFuncApplyResultList& applyResults, Action onEnd) const;

 private:
  OrvaneGame* m_game;
};

}  // namespace orvane::match
