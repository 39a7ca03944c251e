/*
 * Keeps the die faces that free one player. An empty set means a fresh draw from the six; a set
 * already there is grown or shrunk to the wanted size, so faces already held are reused.
 */
#include "rules/board/player_prison_info.h"

#include <algorithm>

#include "core/lists.h"
#include "rules/board/draw_in_order.h"

namespace orvane::rules {

const std::vector<int>& PlayerPrisonInfo::GenerateExitNumbers(int diceCount, IRandomNumbers& random) {
  diceCount = std::max(diceCount, 0);
  if (diceCount >= Count(m_diceNumbers)) {
    m_lastExitNumbers = m_diceNumbers;
  } else if (!m_lastExitNumbers.empty()) {
    AppendGenerateExitNumbers(diceCount, random);
  } else {
    Shuffle(m_diceNumbers, random);
    m_lastExitNumbers.assign(m_diceNumbers.begin(), m_diceNumbers.begin() + diceCount);
  }
  return m_lastExitNumbers;
}

void PlayerPrisonInfo::AppendGenerateExitNumbers(int diceCount, IRandomNumbers& random) {
  // With 2 and 5 held and four wanted, missing is 2 and two unused faces are added; with one
  // wanted it is -1 and one face is drawn out.
  const int missing = diceCount - Count(m_lastExitNumbers);
  if (missing < 0) {
    DrawInOrder(m_lastExitNumbers, -missing, random);
    return;
  }
  std::vector<int> unused = Filter(m_diceNumbers, [&](int face) { return !Contains(m_lastExitNumbers, face); });
  AppendAll(m_lastExitNumbers, DrawInOrder(unused, missing, random));
}

const std::vector<int>& PlayerPrisonInfo::GenerateExitNumbersTutorial(const std::vector<int>& jailDiceNumbers) {
  AppendAll(m_lastExitNumbers, jailDiceNumbers);
  return m_lastExitNumbers;
}

bool PlayerPrisonInfo::CanEscape(int diceNumber) const {
  // The sign is ignored, so -3 counts as 3.
  return Contains(m_lastExitNumbers, diceNumber < 0 ? -diceNumber : diceNumber);
}

}  // namespace orvane::rules
