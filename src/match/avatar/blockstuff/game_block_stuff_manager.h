#pragma once

#include <set>
#include <utility>

#include "core/callback.h"
#include "engine/scene/routine.h"
#include "match/fwd.h"

namespace orvane::match {

/// Shows what becomes of the objects that players leave on blocks. It skips a result whose object is not on show.
class GameBlockStuffManager {
 public:
  explicit GameBlockStuffManager(OrvaneGame* game) : m_game(*game) {}

  void InstallBlockStuffs(const rules::BlockStuffInstallResultList& results);
  void RemoveBlockStuffs(const rules::BlockStuffRemoveResultList& results, bool isSkipDestroyEffect = false);
  // For a walk: these two take the results of that block out of the list.
  void InstallBlockStuffsOnlyOneBlock(rules::BlockStuffInstallResultList& results, uint32_t targetBlockNumber);
  void RemoveBlockStuffsOnlyOneBlock(rules::BlockStuffRemoveResultList& results, uint32_t targetBlockNumber,
                                     bool isSkipDestroyEffect = false);
  /// One after another.
  void ApplyBlockStuffs(const rules::BlockStuffApplyResultList& results, Action onEnd);
  /// All at once.
  void AttackBlockStuffs(const rules::BlockStuffAttackResultList& results);
  void ModifyBlockStuffs(const rules::BlockStuffModifyResultList& results);

 private:
  void InstallBlockStuff(const rules::BlockStuffInstallResult& result);
  void RemoveBlockStuff(const rules::BlockStuffRemoveResult& result, bool isSkipDestroyEffect);
  Routine ApplyInTurn(rules::BlockStuffApplyResultList results);
  Routine AttackBlockStuff(rules::BlockStuffAttackResultPtr result);
  bool IsShown(const rules::BlockStuffElement& element, uint32_t blockNumber) const;

  OrvaneGame& m_game;
  /// Groups and the blocks that they stand on.
  std::multiset<std::pair<uint32_t, uint32_t>> m_shown;
};

}  // namespace orvane::match
