#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/engine/game_data.h"

namespace orvane::rules {

/// Draws magics. Each pick answers the magic's id, or 0 without a draw when there is nothing to pick from.
class MagicBookStack {
 public:
  explicit MagicBookStack(IGameData& game) : m_game(game) {}

  uint32_t SelectRandomMagic(uint32_t magicLevel);
  /// By the magics' weights; level 0 stands for every level.
  uint32_t SelectRandomMagicByRate(uint32_t level);

 private:
  IGameData& m_game;
};

/// Decides which die faces beat a monster: the first few of a shuffled die.
class MonsterAttackDiceNumber {
 public:
  explicit MonsterAttackDiceNumber(IGameData& game) : m_game(game) {}

  /// The faces and the standing of the present battle.
  const AttackDiceNumberInfoPtr& diceNumbers() const { return m_diceNumbers; }

  void ShuffleAttackDiceNumbers() { Shuffle(m_faces, m_game); }
  // These add to the winning faces, which only the next turn clears.
  AttackDiceNumberInfoPtr GenerateDiceNumberWithCount(uint32_t count);
  AttackDiceNumberInfoPtr GenerateDiceNumberWithMonsterID(uint32_t monsterId);
  AttackDiceNumberInfoPtr GenerateDiceNumberTutorial(const tables::TutorialFlow& flow);
  /// Replaces the winning faces.
  void RefreshDiceNumberWithCount(uint32_t count);
  void ResetDiceNumber();

 private:
  IGameData& m_game;
  std::array<int, 6> m_faces{1, 2, 3, 4, 5, 6};
  AttackDiceNumberInfoPtr m_diceNumbers;
};

/// The piles from which shops, item boxes and rewards take their cards. No card repeats before its pile has run out.
class PublicCardPiles {
 public:
  /// Shuffles every pile of the map, in table order.
  void Deal(IGameData& game);
  uint32_t Dequeue(tables::UsageType usageType, IRandomNumbers& random);

 private:
  struct Pile {
    void Reshuffle(IRandomNumbers& random);

    tables::UsageType usageType;
    std::vector<uint32_t> cards;
    std::vector<uint32_t> shuffled;
    size_t next = 0;
  };

  std::vector<Pile> m_piles;
};

/// Rebuilds the board when the map has a death match for this round, and answers whether it had.
bool StartDeathMatchOfRound(IGameData& game);
/// Lays the properties along the ring from block 1, sparing the blocks that players stand on.
void ChangeAllBlocksForDeathMatch(IGameData& game, const std::vector<uint32_t>& blockPropertyIDs);

}  // namespace orvane::rules
