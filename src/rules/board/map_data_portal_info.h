#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/random.h"
#include "rules/board/block_info.h"

namespace orvane::rules {

/// Where each portal of a board leads.
class MapDataPortalInfo {
 public:
  void Initialize(const BlockList& portalBlocks);
  /// A portal without a partner leads to a drawn one of the others without, or else to itself.
  uint32_t GetBlockNumberToMove(uint32_t portalBlockNumber, IRandomNumbers& random) const;

 private:
  std::map<uint32_t, uint32_t> m_portalNumbersToMove;
  BlockNumbers m_emptyPortalNumbers;
};

}  // namespace orvane::rules
