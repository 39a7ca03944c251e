#pragma once

#include <vector>

#include "core/random.h"

namespace orvane::rules {

/// The die faces that let one player out of prison.
class PlayerPrisonInfo {
 public:
  /// Draws a fresh set of `diceCount` faces, or grows or shrinks the present one to that size.
  const std::vector<int>& GenerateExitNumbers(int diceCount, IRandomNumbers& random);
  /// Adds the faces that a tutorial step prescribes.
  const std::vector<int>& GenerateExitNumbersTutorial(const std::vector<int>& jailDiceNumbers);
  bool CanEscape(int diceNumber) const;
  void ResetLastExitNumbers() { m_lastExitNumbers.clear(); }

 private:
  void AppendGenerateExitNumbers(int diceCount, IRandomNumbers& random);

  /// Each shuffle starts from the order that the last one left.
  std::vector<int> m_diceNumbers{1, 2, 3, 4, 5, 6};
  std::vector<int> m_lastExitNumbers;
};

}  // namespace orvane::rules
