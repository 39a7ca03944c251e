#pragma once

#include <memory>

#include "core/callback.h"
#include "engine/animation/animator.h"
#include "rules/fwd.h"

namespace orvane::match {

class GameBlock;
class GameBlockStuffAnimEvent;
class GamePlayer;
class GlowSortingMachine;

/// The model of something that a player has left on a block, such as a bomb.
class BlockStuffInfo {
 public:
  /// The owner may be none.
  BlockStuffInfo(rules::BlockStuffElementPtr element, GamePlayer* owner, GameBlock* block);

  const rules::BlockStuffElementPtr& element() const { return m_bsElement; }
  GamePlayer* owner() const { return m_owner.Get(); }
  GameBlock* parentBlock() const { return m_parentBlock.Get(); }
  Node* GetStuffObject() const { return m_stuffObj.Get(); }
  Animator* stuffAnimator() const { return m_stuffAnimator.Get(); }

  void SetParentBlock(GameBlock* block);
  /// A model that cannot report the end of its attack ends it at once.
  void Attack(GamePlayer* target, Action onEnd);
  void SetEnableGlow(bool isEnable);
  void PlayDestroyEffect() const;
  /// Destroys the model.
  void Clear();

 private:
  bool ShowsAsOwn() const;

  rules::BlockStuffElementPtr m_bsElement;
  Ref<GamePlayer> m_owner;
  Ref<GameBlock> m_parentBlock;
  Ref<Node> m_stuffObj;
  Ref<Animator> m_stuffAnimator;
  Ref<GameBlockStuffAnimEvent> m_animEvent;
  Ref<GlowSortingMachine> m_glowProcessor;
};

using BlockStuffInfoPtr = std::shared_ptr<BlockStuffInfo>;

}  // namespace orvane::match
