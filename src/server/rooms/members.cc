/*
 * Builds the records that describe the players of a match, and picks the map. A person's record is
 * read from the account, while a computer player starts as a bare stranger and is then fitted to
 * its opponent. Both kinds share the helpers for cards and score, so that they are filled in
 * alike. The slot of a person is left to whoever seats the member.
 */
#include "server/rooms/members.h"

#include <algorithm>
#include <limits>

#include "server/accounts/catalog.h"
#include "server/draws.h"
#include "tables/lobby/player_info_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/equipment_table.h"
#include "tables/match/map_table.h"

namespace orvane::server {

using namespace protocol;

namespace {

// Far above any account's code.
constexpr uint64_t kFirstBotCode = uint64_t{1} << 40;
// An opponent with 100 points meets a computer player drawn between 70 and 130; one with 10 points
// gets between 0 and 40, as the lower end is held at zero.
constexpr int32_t kBotScoreSpread = 30;

// A zero marks an empty place in the deck and is dropped, so the list can be shorter than the
// deck: 5, 0, 7 gives two cards.
std::vector<CARD_INFO> CardsOf(const std::vector<uint32_t>& deck) {
  std::vector<CARD_INFO> cards;
  for (const uint32_t card : deck) {
    if (card != 0) cards.push_back({card, 1});
  }
  return cards;
}

// Walks the table's rows for the chosen hero, not the account's belongings, so equipment of other
// heroes stays out. A piece listed in the account with grade 0 does not count as worn.
std::vector<MATCH_UNIT> WornEquipment(const tables::DataTable& tables, const Account& account) {
  std::vector<MATCH_UNIT> worn;
  for (const auto* row : tables.equipmentTable().GetEquipmentInfos(account.heroId)) {
    const auto owned = account.equipment.find(row->id);
    if (owned != account.equipment.end() && owned->second.grade > 0) worn.push_back({row->id, owned->second.grade});
  }
  return worn;
}

// The league is worked out from the score, so the two are set together and cannot disagree.
void SetScore(MATCH_MEMBER& member, const tables::DataTable& tables, int32_t score) {
  member.score = static_cast<float>(score);
  member.league = RankOf(tables, score).rankId;
}

}  // namespace

// The account must hold its chosen hero and fort, since `at` does not put up with a missing key.
// Each call takes a new play identifier, so two records of one account are told apart by it.
MATCH_MEMBER MemberOf(World& world, const Account& account) {
  const Hero& hero = account.heroes.at(account.heroId);
  MATCH_MEMBER member{.playerCode = account.code,
                      .playGuid = world.identifiers.NewPlayId(),
                      .nickname = account.nickname,
                      .level = LevelOf(world.tables, account.exp),
                      .country = account.country,
                      .titleIcon = account.titleIcon,
                      .straightWinCount = account.straightWins,
                      .diceSkinId = hero.diceSkinId,
                      .chrInfo = {account.heroId, hero.grade, hero.skinId},
                      .fortInfo = {account.fortId, account.forts.at(account.fortId).grade},
                      .equipList = WornEquipment(world.tables, account),
                      .cardList = CardsOf(hero.deck)};
  SetScore(member, world.tables, account.score);
  return member;
}

MATCH_MEMBER DrawBot(World& world, const MATCH_MEMBER& opponent) {
  const tables::DataTable& tables = world.tables;
  const auto forts = Filter(tables.baseInfoTable().baseInfoView, [](auto* fort) { return fort->enableOnAIEnemy; });
  const uint32_t heroId = DrawOne(world.random, tables.characterInfoTable().GetAIEnemies())->id;

  // Passed as the taken names, so that the draw knows which name the opponent already bears.
  const std::string opponentName[] = {opponent.nickname};
  MATCH_MEMBER bot = DrawStranger(tables, world.random, opponentName);
  bot.playGuid = world.identifiers.NewPlayId();
  bot.slot = opponent.slot == 0 ? 1 : 0;
  bot.level = opponent.level;
  bot.diceSkinId = IdOf(tables, Constant::DEFAULT_DICESKIN_ID);
  // The hero is drawn at random, but its grade is the opponent's; the fort below is treated
  // likewise. The skin and the starting deck must belong to the drawn hero.
  bot.chrInfo = {heroId, opponent.chrInfo.grade, DefaultSkinOf(tables, heroId)};
  bot.fortInfo = {DrawOne(world.random, forts)->id, opponent.fortInfo.grade};
  bot.cardList = CardsOf(StartingDeckOf(tables, heroId));

  const int32_t score = ToInt(opponent.score);
  SetScore(bot, tables, DrawBetween(world.random, std::max(0, score - kBotScoreSpread), score + kBotScoreSpread));
  return bot;
}

MATCH_MEMBER DrawStranger(const tables::DataTable& tables, IRandomNumbers& random,
                          std::span<const std::string> takenNames) {
  MATCH_MEMBER stranger;
  // The codes run from 2^40 up to 2^40 + 2^31 - 1, so the random part never carries them below the
  // first computer code.
  stranger.playerCode =
      kFirstBotCode + static_cast<uint64_t>(random.GetRandomNumber(0, std::numeric_limits<int32_t>::max()));
  stranger.nickname = DrawNickname(random, takenNames);
  // The tables may yield no row; the country or picture then keeps its default value.
  if (const auto* country = tables.playerInfoTable().GetRandomCountryInfo(random)) stranger.country = country->code;
  if (const auto* icon = tables.playerInfoTable().GetRandomTitleIcon(random)) stranger.titleIcon = icon->titleId;
  return stranger;
}

uint32_t DrawMap(World& world, const MATCH_MEMBER& member) {
  std::vector<uint32_t> maps;
  // The rank's maps are written as text in the table. If nothing is read from it, the list stays
  // empty and the training maps are used.
  ParseStringToPrimitiveValues(RankOf(world.tables, ToInt(member.score)).rankMapId, maps);
  return DrawOne(world.random, maps.empty() ? world.tables.mapTable().mapIDsForTraining : maps);
}

}  // namespace orvane::server
