#pragma once

#include <cstdint>
#include <vector>

#include "core/random.h"
#include "rules/engine/match_options.h"
#include "rules/fwd.h"
#include "tables/match/action_card_set_table.h"

namespace orvane::rules {

/// The match as players, effects and the board see it. It is also their only source of random numbers.
class IGameData : public IRandomNumbers {
 public:
  virtual const tables::DataTable& Tables() const = 0;
  virtual const MatchOptions& Options() const = 0;

  virtual MapDataFile& mapData() const = 0;
  /// In the order seated, and by player number once the match has started. The fallen stay.
  virtual const std::vector<Player*>& players() const = 0;
  /// The first seat until a turn player has been chosen; null only without players.
  virtual Player* currentPlayer() const = 0;
  virtual BaseSkillManager& baseSkillManager() = 0;
  /// Rounds: it rises when the player who opened the match starts a turn.
  virtual uint32_t currentTurnCount() const = 0;
  /// Turns of any player, extra turns included.
  virtual uint32_t currentBehaviourCount() const = 0;

  /// Null outside a tutorial.
  virtual const TutorialInGameData* tutorialData() const = 0;
  /// The scripted step of this behaviour, if there is one.
  virtual const tables::TutorialFlow* curTutorialFlowData() const = 0;
  bool isTutorialGame() const { return tutorialData() != nullptr; }

  virtual Player* FindPlayer(uint32_t playerNumber) const = 0;
  /// The first other player, alive or not; null for number 0.
  virtual Player* FindEnemyPlayer(uint32_t myselfPlayerNumber) const = 0;
  virtual Player* GetPlayerInBlock(uint32_t blockNum, uint32_t exceptPlayerNumber) const = 0;
  virtual BlockInfo* FindBlock(uint32_t blockNum) const = 0;
  virtual const tables::CharacterInfo* FindMonster(uint32_t monsterId) const = 0;
  /// The basic block of that level, or of the nearest level below it.
  virtual const tables::BlockProperty* GetBasicBlockProperty(uint32_t maxLevel) const = 0;

  virtual bool DidGameEnd() const = 0;
  /// The next card of a public pile, which is reshuffled when it runs out; 0 when the map has no such pile.
  virtual uint32_t DequeuePublicCard(tables::UsageType usageType) = 0;
  /// Lets the first fallen player try a revival card; null when everyone lives.
  virtual RevivalDataPtr CheckRevival() = 0;
};

}  // namespace orvane::rules
