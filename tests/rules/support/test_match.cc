/*
 * Builds a two-player match on a small ring and drives it by request events. The constructor takes
 * cached tables, seats the players, starts the game and answers the opening requests, so a test
 * begins inside player 1's turn. Later requests pass through Ask, which clears the last response
 * and refusal before OnEventReceive stores the new ones. Helpers that give cards, effects or
 * blocks act on the match directly and throw when they cannot.
 */
#include "rules/support/test_match.h"

#include <map>
#include <stdexcept>

#include "core/lists.h"
#include "rules/engine/choices.h"
#include "rules/events/player_card_data.h"
#include "rules/events/status_effect_result.h"

namespace orvane::test {

using namespace rules;
using tables::BlockType;

namespace {

constexpr uint32_t kRingLength = 24;

// The cache is static, so the tables outlive the matches that refer to them. The key spells out
// the test's edits in order, with "=" for a replaced sheet and "+" for an added one; the plain
// hero and fort are the same in each call and need no place in it. If building throws, the entry
// stays null and the next call tries again.
const tables::DataTable& TablesWith(const std::vector<SheetEdit>& testEdits) {
  static std::map<std::string, std::unique_ptr<tables::DataTable>> built;
  std::string key;
  for (const SheetEdit& edit : testEdits) key += edit.sheet + (edit.replacesSheet ? "=" : "+") + edit.csv + "\n";
  auto& tables = built[key];
  if (tables) return *tables;

  std::vector<SheetEdit> edits{
      {"CharacterInfo", "id,charData,hp,maxHp,ap,maxAp,defaultCoin\n19000001,Player,50,100,10,99,20"},
      {"CharacterUpgrade", "id,grade\n19000001,1"},
      {"CharacterSkin", "characterid,skinid,isDefault\n19000001,19000003,true"},
      {"BaseSkillData", "id,job\n19000004,Tent"},
      {"BaseInfo", "id,skill1\n19000002,19000004"},
      {"BaseUpgrade", "id,grade,slot1SkillLev,prisonDices\n19000002,1,1,3;4;5"},
  };
  AppendAll(edits, testEdits);
  tables = EditedTables(edits);
  return *tables;
}

std::shared_ptr<MapDataFile> BareBoard(const tables::DataTable& tables) {
  std::vector<BlockInfo> blocks(kRingLength);
  for (uint32_t number = 1; number <= kRingLength; ++number) blocks[number - 1].blockNums = {number};
  for (const uint32_t side : {0u, 1u}) {
    // Indexes are one less than block numbers: side 1 puts its fort at 1 * 24 / 2 = 12, block 13,
    // and its portal at 12 + 6 = 18, block 19.
    BlockInfo& camp = blocks[side * kRingLength / 2];
    camp.blockType = BlockType::BaseCamp;
    camp.baseCampOwnerNum = side + 1;
    BlockInfo& portal = blocks[side * kRingLength / 2 + kRingLength / 4];
    portal.blockType = BlockType::Portal;
    portal.portalNum = side + 1;
    // Portal 1 leads to 2 and portal 2 to 1.
    portal.portalToNumToMove = 2 - side;
  }
  // This runs after the types are set, because the property is looked up by type. The tables need
  // a level 1 row for each type on the board.
  for (BlockInfo& block : blocks)
    block.blockPropertyId = tables.blockPropertyTable().FindPropertyByTypeAndLevel(block.blockType, 1)->id;
  const tables::MapTable& maps = tables.mapTable();
  return std::make_shared<MapDataFile>(std::move(blocks), maps.GetMapInfo(maps.mapIDsForTraining.front()));
}

}  // namespace

TestMatch::TestMatch(const MatchSetup& setup) {
  const tables::DataTable& tables = TablesWith(setup.edits);
  IEventListener& listener = *this;
  m_game = std::make_unique<RuleManager>(tables, setup.options, BareBoard(tables), setup.seed, listener);
  const TutorialInGameData* script = setup.isTutorial ? &m_game->InitTutorialData(*tables.tutorialTable()) : nullptr;
  // The steps stop at the first failure, and the game starts only once both seats are filled.
  if (!SeatPlayer(*m_game, 1, setup.seat1, script ? &script->myCharacterData : nullptr) ||
      !SeatPlayer(*m_game, 2, setup.seat2, script ? &script->aiCharacterData : nullptr) || !m_game->StartGame()) {
    throw std::invalid_argument("the match cannot be set up");
  }

  // Player 1 is put first whatever this request decided, so the seed does not change who begins.
  // The flags and hands are settled before the turn itself starts.
  Ask<SelectFirstTurnRequestEvent>();
  m_game->SetFirstPlayerIndexTo(1);
  for (Player* player : m_game->players()) {
    player->IsFirstTurnPlayer = player->PlayerNumber == 1;
    player->cardHand.RemovePlayerCardsAll();
  }
  Ask<TurnInfoRequestEvent>();
  // Drops the draws of the set-up from the count.
  TakeDraws();
}

// The exchange stores the new total and yields the old: with 12 counted before and 15 now, the
// answer is 3.
uint32_t TestMatch::TakeDraws() {
  const uint32_t before = std::exchange(m_drawsTaken, m_game->GetRandomCount());
  return m_drawsTaken - before;
}

PlayerCardDataPtr TestMatch::Give(Player& player, uint32_t cardID) {
  PlayerCardDataPtr card = player.cardHand.AddPlayerCard(cardID);
  if (!card) throw std::invalid_argument("no card " + std::to_string(cardID));
  return card;
}

PlayerCardDataPtr TestMatch::Give(Player& player, tables::CardAction action) {
  const auto* card = FindIf(tables().actionCardDataTable().records_ActionCardData,
                            [&](const tables::ActionCardData& row) { return row.action == action; });
  if (!card) throw std::invalid_argument("no card of action " + EnumName(action));
  return Give(player, card->id);
}

// The request names no player, so Ask fills in the turn player, for whom the target is worked out
// here too.
std::shared_ptr<UsePlayerCardResponseEvent> TestMatch::Play(const PlayerCardDataPtr& card) {
  UsePlayerCardRequestEvent request;
  request.cardID = card->id();
  request.cardUniqueNumber = card->uniqueNumber;
  request.targetPlayerNumber = CardTargetNumber(card->tableData->action, *m_game->currentPlayer());
  return Ask(request);
}

// No request is made, so refusal still tells of the last Ask.
void TestMatch::Afflict(Player& player, tables::StatusJob job, int value, int stack) {
  const tables::StatusEffectData* effect = tables().statusEffectTable().FindEffectDataWithJob(job);
  if (!effect) throw std::invalid_argument("no status effect of job " + EnumName(job));
  StatusEffectResult result;
  player.playerStatusEffectController.AddStatusEffect(*player.GetEnemyPlayer(), effect, StatusEffectSource::Card, 0,
                                                      effect->defaultPresetData, VariableData::Create(value, stack),
                                                      result);
}

void TestMatch::SetBlock(uint32_t number, BlockType type, uint32_t level) {
  if (!board().ChangeBlockTo(number, type, level)) throw std::invalid_argument("the block does not change");
}

// The order matters: the turn is finished before the last request, which Ask then addresses to
// whoever is the turn player by that time. Each Ask clears refusal, so afterwards it tells only of
// that last request.
std::shared_ptr<TurnInfoResponseEvent> TestMatch::NextTurn(TurnSkipType skip) {
  ActionDoneRequestEvent done;
  done.turnSkipType = skip;
  Ask(done);
  TurnEndRequestEvent end;
  end.turnSkipType = skip;
  Ask(end);
  Ask<TurnFinishRequestEvent>();
  return Ask<TurnInfoRequestEvent>();
}

// If one event reports more than once, the last report stands.
void TestMatch::OnEventReceive(RuleEventType /*eventType*/, const EventProtocolPtr& response,
                               const InvalidRuleEventPtr& invalidEvent, uint32_t /*randomCount*/) {
  m_response = response;
  refusal = invalidEvent;
}

}  // namespace orvane::test
