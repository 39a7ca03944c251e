#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/random.h"
#include "rules/engine/base_skill_manager.h"
#include "rules/engine/game_data.h"
#include "rules/engine/match_services.h"
#include "rules/engine/tutorial_data.h"
#include "rules/events/event_protocol.h"

namespace orvane::rules {

/// Init answers only the choice of the first turn, End only the result, and Playing everything else.
enum class RuleState { None, Init, Playing, End };

enum class OneMoreTurnState {
  NotOneMore,
  OneMoreAddCard,  // Nobody else could play.
  OneMoreNoAddCard,
  OneMoreNoAddCardForBail,
};

/// One match of the rules. The same seed, seats and requests give the same match on every machine.
///
/// Create it, seat the players in the same order everywhere, call `StartGame`,
/// then send one request at a time. The order of the requests is the caller's business (docs/rules.md).
class RuleManager final : public IGameData {
 public:
  /// Shuffles the public card piles. The tables and the listener must outlive the match.
  RuleManager(const tables::DataTable& tables, const MatchOptions& options, std::shared_ptr<MapDataFile> mapData,
              int32_t randomSeed, IEventListener& eventListener);
  RuleManager(const RuleManager&) = delete;
  RuleManager& operator=(const RuleManager&) = delete;
  ~RuleManager() override;

  /// Makes this a tutorial match; call it before seating anyone.
  const TutorialInGameData& InitTutorialData(const tables::TutorialTable& tutorialTable);
  /// Null, with nobody seated, when a row that the seat needs is missing.
  Player* AppendPlayer(uint32_t playerNumber, uint32_t teamNumber, uint32_t baseSkillID,
                       const AccountOwnData& accountOwnData, const tables::CharacterInfo& characterInfo,
                       const tables::CharacterSkin& characterSkin,
                       const TutorialInGameCharacterData* tutorialCharacterData = nullptr);
  /// Deals the board and puts everyone on their fort. False when the map has no fort for some player.
  bool StartGame();

  /// Answers through the listener before it returns. A request that the state does not take gets no answer.
  void Event(RuleEventType eventType, const EventProtocol& request);
  template <class Request>
  void Event(const Request& request) {
    Event(Request::kType, request);
  }

  RuleState state() const { return m_state; }
  uint32_t currentPlayerNumber() const;
  uint32_t firstTurnPlayer() const { return m_firstPlayerNumber; }
  MagicBookStack& magicBookStack() { return m_magicBookStack; }
  MonsterAttackDiceNumber& playerAttackDiceNumber() { return m_playerAttackDiceNumber; }
  /// The owner of the enemy fort that the player stands on, if any.
  Player* GetBaseCampOwnerIfEnemyPlayerIn(const Player& player) const;

  // The order of turns.
  void SetFirstPlayerIndexTo(uint32_t playerNumber);
  /// Makes the next player current. Status effects that skip a player report into `result`.
  OneMoreTurnState PickupTurnPlayer(StatusEffectResult& result);
  /// Counts a round when the player who opened the match is on turn, and answers whether it did.
  bool CheckCountTurn();
  void CheckCountBehaviour();

  // IGameData
  const tables::DataTable& Tables() const override { return m_tables; }
  const MatchOptions& Options() const override { return m_options; }
  MapDataFile& mapData() const override { return *m_mapData; }
  const std::vector<Player*>& players() const override { return m_players; }
  Player* currentPlayer() const override { return m_players.empty() ? nullptr : m_players[m_currentPlayerIdx]; }
  BaseSkillManager& baseSkillManager() override { return m_baseSkillManager; }
  uint32_t currentTurnCount() const override { return m_currentTurnCount; }
  uint32_t currentBehaviourCount() const override { return m_currentBehaviourCount; }
  const TutorialInGameData* tutorialData() const override { return m_tutorialData ? &*m_tutorialData : nullptr; }
  const tables::TutorialFlow* curTutorialFlowData() const override { return m_curTutorialFlowData; }
  Player* FindPlayer(uint32_t playerNumber) const override;
  Player* FindEnemyPlayer(uint32_t myselfPlayerNumber) const override;
  Player* GetPlayerInBlock(uint32_t blockNum, uint32_t exceptPlayerNumber) const override;
  BlockInfo* FindBlock(uint32_t blockNum) const override;
  const tables::CharacterInfo* FindMonster(uint32_t monsterId) const override;
  const tables::BlockProperty* GetBasicBlockProperty(uint32_t maxLevel) const override;
  bool DidGameEnd() const override;
  uint32_t DequeuePublicCard(tables::UsageType usageType) override { return m_publicCards.Dequeue(usageType, *this); }
  RevivalDataPtr CheckRevival() override;

  // IRandomNumbers
  uint32_t GetRandomDiceNumber() override { return m_random.GetRandomDiceNumber(); }
  int32_t GetRandomNumber(int32_t min, int32_t maxOnExclude) override {
    return m_random.GetRandomNumber(min, maxOnExclude);
  }
  uint32_t GetRandomCount() const override { return m_random.GetRandomCount(); }
  void SetRandomCountForce(uint32_t count) override { m_random.SetRandomCountForce(count); }

  /// The current player plays again after this turn.
  bool oneMorePlayerTurn = false;
  /// That extra turn was bought with bail.
  bool enableBail = false;

 private:
  void DetermineTurnPlayerWithoutOnemoreTurn(StatusEffectResult& result);
  /// Null when every living player sits this round out.
  Player* SetPlayerIndexToNext();

  const tables::DataTable& m_tables;
  MatchOptions m_options;
  std::shared_ptr<MapDataFile> m_mapData;
  IEventListener& m_eventListener;
  SeededRandom m_random;
  RuleState m_state = RuleState::None;

  std::vector<std::unique_ptr<Player>> m_seats;
  std::vector<Player*> m_players;
  BaseSkillManager m_baseSkillManager;
  MagicBookStack m_magicBookStack{*this};
  MonsterAttackDiceNumber m_playerAttackDiceNumber{*this};
  PublicCardPiles m_publicCards;
  std::vector<const tables::BlockProperty*> m_basicBlockProperties;

  size_t m_currentPlayerIdx = 0;
  bool m_usePlayerTurnIndex = false;  // The opening turn goes to the current index instead of the next.
  uint32_t m_firstPlayerNumber = 0;
  uint32_t m_prevTurnPlayerNumber = 0;
  uint32_t m_currentTurnCount = 0;
  uint32_t m_currentBehaviourCount = 0;

  std::optional<TutorialInGameData> m_tutorialData;
  const tables::TutorialFlow* m_curTutorialFlowData = nullptr;
};

}  // namespace orvane::rules
