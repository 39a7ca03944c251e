/*
 * Supplies the match with its random picks and its death-match boards: magics, the faces that beat
 * a monster, and cards from public piles. The draws take their numbers from the match itself, so
 * their order affects later results. ResetDiceNumber must run before winning faces are generated,
 * as it creates the record they are written to, and Deal must run before Dequeue can find a pile.
 */
#include "rules/engine/match_services.h"

#include <algorithm>

#include "core/lists.h"
#include "rules/board/map_data_file.h"
#include "rules/effects/effect_steps.h"
#include "rules/events/behaviour_result.h"
#include "rules/player/player.h"
#include "tables/data_table.h"
#include "tables/match/block_set_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/magic_data_table.h"
#include "tables/match/tutorial_table.h"

namespace orvane::rules {

uint32_t MagicBookStack::SelectRandomMagic(uint32_t magicLevel) {
  const tables::MagicData* magic = m_game.Tables().magicDataTable().GetRandomMagicByLevel(magicLevel, m_game);
  return magic ? magic->id : 0;
}

uint32_t MagicBookStack::SelectRandomMagicByRate(uint32_t level) {
  const tables::MagicData* magic = m_game.Tables().magicDataTable().GetRandomMagicByRate(m_game, level);
  return magic ? magic->id : 0;
}

// Takes faces from the front of the shuffled die. With faces 4, 1, 6, 2, 5, 3 and a count of 2, it
// adds 4 and 1. The cap at six keeps the span within the die. Callers receive the shared record,
// not a copy.
AttackDiceNumberInfoPtr MonsterAttackDiceNumber::GenerateDiceNumberWithCount(uint32_t count) {
  AppendAll(m_diceNumbers->winDiceNumbers, std::span(m_faces).first(std::min<size_t>(count, m_faces.size())));
  return m_diceNumbers;
}

// An unknown monster adds no faces, but the skill result of the previous battle is cleared all the
// same.
AttackDiceNumberInfoPtr MonsterAttackDiceNumber::GenerateDiceNumberWithMonsterID(uint32_t monsterId) {
  m_diceNumbers->skillResult = nullptr;
  const tables::CharacterInfo* monster = m_game.FindMonster(monsterId);
  return GenerateDiceNumberWithCount(monster ? monster->GetMonsterWinDiceCount(m_game) : 0);
}

AttackDiceNumberInfoPtr MonsterAttackDiceNumber::GenerateDiceNumberTutorial(const tables::TutorialFlow& flow) {
  m_diceNumbers->skillResult = nullptr;
  AppendAll(m_diceNumbers->winDiceNumbers, flow.listMonsterDiceNumbers);
  return m_diceNumbers;
}

// The die is not reshuffled, so going from 2 faces to 3 keeps the first two and adds one.
void MonsterAttackDiceNumber::RefreshDiceNumberWithCount(uint32_t count) {
  m_diceNumbers->winDiceNumbers.clear();
  GenerateDiceNumberWithCount(count);
}

// Makes a new record instead of clearing the old one, so results that still hold the old one keep
// their faces.
void MonsterAttackDiceNumber::ResetDiceNumber() { m_diceNumbers = std::make_shared<AttackDiceNumberInfo>(); }

void PublicCardPiles::Pile::Reshuffle(IRandomNumbers& random) {
  shuffled = cards;
  Shuffle(shuffled, random);
  next = 0;
}

void PublicCardPiles::Deal(IGameData& game) {
  for (const auto& [usageType, cards] :
       game.Tables().actionCardSetTable().GenerateMapPublicCardDict(game.mapData().mapInfo->id)) {
    m_piles.push_back({.usageType = usageType, .cards = cards});
    m_piles.back().Reshuffle(game);
  }
}

uint32_t PublicCardPiles::Dequeue(tables::UsageType usageType, IRandomNumbers& random) {
  Pile* pile = FindIf(m_piles, [&](const Pile& candidate) { return candidate.usageType == usageType; });
  if (!pile || pile->cards.empty()) return 0;
  // The reshuffle waits for the draw after the last card. With 3 cards, the fourth draw reshuffles
  // and takes the first card of the new order.
  if (pile->next == pile->shuffled.size()) pile->Reshuffle(random);
  return pile->shuffled[pile->next++];
}

bool StartDeathMatchOfRound(IGameData& game) {
  const auto* round =
      game.mapData().mapInfo->FindDeathMatchTurnDataWithTurnNumber(static_cast<int32_t>(game.currentTurnCount()));
  const tables::DeathMatchBlockSet* blockSet = round ? round->GetRandomBlockSet(game) : nullptr;
  // A round without a death match and one that yields no block set both leave the board untouched.
  if (!blockSet) return false;
  ChangeAllBlocksForDeathMatch(game, blockSet->blockIDsList);
  return true;
}

void ChangeAllBlocksForDeathMatch(IGameData& game, const std::vector<uint32_t>& blockPropertyIDs) {
  game.mapData().ChangeAllBlocks(1, blockPropertyIDs, OccupiedBlocks(game));
}

}  // namespace orvane::rules
