#pragma once

#include <map>
#include <set>
#include <utility>

#include "engine/scene/node.h"
#include "match/fwd.h"
#include "rules/board/block_info.h"

namespace orvane::rules {
class BlockStuffElement_Cube;
}

namespace orvane::match {

/// Draws the zones of cubes: one mark for each side on a block, however many of that side's cubes cover it.
class MapSpecialEffectManager {
 public:
  using Cube = rules::BlockStuffElement_Cube;

  explicit MapSpecialEffectManager(OrvaneGame* game) : m_game(game) {}

  void CubeInstall(const Cube& cube);
  void CubeRemove(const Cube& cube) { SetZone(cube, {}); }
  void CubeModifyRange(const Cube& cube, int modifiedCubeRange);
  /// Moves a block's marks to its new view, before the old one goes.
  void OnGameBlockChanged(uint32_t blockNumber, GameBlock* newBlock);

 private:
  struct Mark {
    Ref<Node> effect;
    /// The groups of the cubes that cover the block, as far as they have been shown.
    std::set<uint32_t> cubes;
  };

  void SetZone(const Cube& cube, const rules::BlockNumbers& blocks);

  OrvaneGame* m_game;
  /// By block, and by the number of the cubes' owner.
  std::map<std::pair<uint32_t, uint32_t>, Mark> m_marks;
};

}  // namespace orvane::match
