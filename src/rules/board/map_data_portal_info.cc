/*
 * Sorts a board's portals into pairs and loners once, in Initialize, so that a later lookup finds
 * a fixed exit or draws one among the loners.
 */
#include "rules/board/map_data_portal_info.h"

#include "core/lists.h"

namespace orvane::rules {

void MapDataPortalInfo::Initialize(const BlockList& portalBlocks) {
  *this = {};
  for (const BlockInfo* portal : portalBlocks) {
    const BlockInfo* partner = FirstOrDefault(
        portalBlocks, [&](const BlockInfo* other) { return other->portalNum == portal->portalToNumToMove; });
    // Zero stands for no number; without these checks a portal leading to 0 would pair with one
    // numbered 0.
    if (partner && portal->portalNum != 0 && portal->portalToNumToMove != 0) {
      m_portalNumbersToMove[portal->firstBlockNum()] = partner->firstBlockNum();
    } else {
      m_emptyPortalNumbers.push_back(portal->firstBlockNum());
    }
  }
}

uint32_t MapDataPortalInfo::GetBlockNumberToMove(uint32_t portalBlockNumber, IRandomNumbers& random) const {
  const auto paired = m_portalNumbersToMove.find(portalBlockNumber);
  if (paired != m_portalNumbersToMove.end()) return paired->second;
  // Past this point there are at least two loners, so the list is not empty after one is removed.
  if (m_emptyPortalNumbers.size() <= 1) return portalBlockNumber;

  BlockNumbers others = m_emptyPortalNumbers;
  RemoveFirst(others, portalBlockNumber);
  return others[random.GetRandomNumber(0, Count(others))];
}

}  // namespace orvane::rules
