/*
 * Holds one match: its players, board, public card piles and random numbers, with the lookups that
 * rule code makes on them. A match is constructed with its cards dealt, seated one player at a
 * time and then started, which sets up the board, puts the players on their forts and moves the
 * state to Init. Until then no request is taken. The player searches walk m_players in order and
 * answer with the first match, or null.
 */
#include "rules/engine/rule_manager.h"

#include <algorithm>

#include "core/lists.h"
#include "rules/board/map_data_file.h"
#include "rules/player/player.h"
#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::rules {

RuleManager::RuleManager(const tables::DataTable& tables, const MatchOptions& options,
                         std::shared_ptr<MapDataFile> mapData, int32_t randomSeed, IEventListener& eventListener)
    : m_tables(tables),
      m_options(options),
      m_mapData(std::move(mapData)),
      m_eventListener(eventListener),
      m_random(static_cast<uint32_t>(randomSeed),
               tables.constDataTable().FindConstValueToInt(tables::ConstEnumType::MAX_DICE_NUMBER)),
      m_basicBlockProperties(tables.blockPropertyTable().FindPropertiesByType(tables::BlockType::Basic)) {
  m_playerAttackDiceNumber.ResetDiceNumber();
  // The deal is handed the whole match, so it waits for the body, when all members, m_random among
  // them, are constructed.
  m_publicCards.Deal(*this);
}

RuleManager::~RuleManager() = default;

const TutorialInGameData& RuleManager::InitTutorialData(const tables::TutorialTable& tutorialTable) {
  return m_tutorialData.emplace(m_tables, tutorialTable);
}

Player* RuleManager::AppendPlayer(uint32_t playerNumber, uint32_t teamNumber, uint32_t baseSkillID,
                                  const AccountOwnData& accountOwnData, const tables::CharacterInfo& characterInfo,
                                  const tables::CharacterSkin& characterSkin,
                                  const TutorialInGameCharacterData* tutorialCharacterData) {
  auto player = Player::CreatePlayer(playerNumber, teamNumber, baseSkillID, accountOwnData, characterInfo,
                                     characterSkin, tutorialCharacterData, *this);
  // A failed creation leaves both lists untouched. m_seats owns the player and m_players only
  // points to it, so sorting m_players later neither moves nor frees anyone.
  if (!player) return nullptr;
  m_players.push_back(player.get());
  m_seats.push_back(std::move(player));
  return m_players.back();
}

bool RuleManager::StartGame() {
  // The map gets the players in seating order, since the sort comes later. A missing fort returns
  // early and leaves the state at None.
  m_mapData->Initialize(m_players, *this);
  for (Player* player : m_players) {
    const BlockInfo* camp = m_mapData->FindBaseCampBlock(player->PlayerNumber);
    if (!camp) return false;
    player->BehaviourMoveTo(camp->firstBlockNum());
  }
  // Index order is turn order from here on: seats numbered 2, 1 play as 1, 2.
  // SetFirstPlayerIndexTo stores an index into this list, so it must come after the sort.
  StableSortBy(m_players, &Player::PlayerNumber);
  m_state = RuleState::Init;
  return true;
}

uint32_t RuleManager::currentPlayerNumber() const { return m_players.empty() ? 0 : currentPlayer()->PlayerNumber; }

Player* RuleManager::FindPlayer(uint32_t playerNumber) const {
  if (playerNumber == 0) return nullptr;
  return FirstOrDefault(m_players, [&](const Player* player) { return player->PlayerNumber == playerNumber; });
}

// Only the numbers are compared, not teams or survival. In a started match of players 1, 2 and 3,
// player 1 gets 2, while 2 and 3 both get 1.
Player* RuleManager::FindEnemyPlayer(uint32_t myselfPlayerNumber) const {
  if (myselfPlayerNumber == 0) return nullptr;
  return FirstOrDefault(m_players, [&](const Player* player) { return player->PlayerNumber != myselfPlayerNumber; });
}

Player* RuleManager::GetPlayerInBlock(uint32_t blockNum, uint32_t exceptPlayerNumber) const {
  return FirstOrDefault(m_players, [&](const Player* player) {
    return player->BlockNumber == blockNum && player->PlayerNumber != exceptPlayerNumber;
  });
}

Player* RuleManager::GetBaseCampOwnerIfEnemyPlayerIn(const Player& player) const {
  const BlockInfo* block = FindBlock(player.BlockNumber);
  if (!block) return nullptr;
  return FirstOrDefault(m_players,
                        [&](const Player* other) { return other != &player && other->IsPlayerBaseCampBlock(*block); });
}

BlockInfo* RuleManager::FindBlock(uint32_t blockNum) const { return m_mapData->FindBlock(blockNum); }

const tables::CharacterInfo* RuleManager::FindMonster(uint32_t monsterId) const {
  return m_tables.characterInfoTable().FindMonsterInfo(monsterId);
}

const tables::BlockProperty* RuleManager::GetBasicBlockProperty(uint32_t maxLevel) const {
  const tables::BlockProperty* best = nullptr;
  for (const tables::BlockProperty* basic : m_basicBlockProperties) {
    // Keeps the highest level that does not exceed maxLevel: with levels 1, 2 and 4 and a maxLevel
    // of 3, level 2 wins. Rows of level 0 are passed over, and without a fitting row the answer is
    // null.
    if (basic->level <= maxLevel && basic->level > (best ? best->level : 0)) best = basic;
  }
  return best;
}

bool RuleManager::DidGameEnd() const {
  const auto living = std::ranges::count_if(m_players, &Player::IsAlive);
  // A match of one ends when nobody lives; a larger one ends when fewer than two do. With three
  // players, two living play on and one living ends it.
  return living < (m_players.size() == 1 ? 1 : 2);
}

RevivalDataPtr RuleManager::CheckRevival() {
  // One call deals with one fallen player, the first in turn order, even when several are down.
  Player* fallen = FirstOrDefault(m_players, [](const Player* player) { return !player->IsAlive(); });
  return fallen ? fallen->CheckPlayerRevival() : nullptr;
}

}  // namespace orvane::rules
