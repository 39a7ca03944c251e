/*
 * Moves an account along the ladder after a match and works out which season a time falls in.
 * `ScoreMatch` starts a settlement, then the win or the defeat changes score, streak and victory
 * keys and notes its extras in `lastSettlement`, and at the end the open match is cleared. The
 * changes are made to the account in memory; saving it is up to the caller.
 */
#include "server/accounts/ladder.h"

#include <algorithm>
#include <utility>

#include "server/accounts/catalog.h"

namespace orvane::server {
namespace {

constexpr int32_t kFirstSeasonYear = 2026;
constexpr int32_t kMonthsPerYear = 12;

// Gives the best bonus among the rules reached, not their sum: if 3 wins give 5 and 5 wins give
// 10, four wins give 5.
int32_t StreakBonus(const tables::DataTable& tables, int32_t straightWins) {
  int32_t bonus = 0;
  for (const auto& rule : tables.rankModeTable().records_WinningStreakRules) {
    if (rule.WinCnt <= straightWins) bonus = std::max(bonus, rule.bonusValue);
  }
  return bonus;
}

// The more heroes a player has left to chance, the larger the share of the rank's bonus.
int32_t RandomPlayPoints(const tables::DataTable& tables, const Account& account, bool won) {
  const auto* bonus = tables.rankModeTable().GetRandomPlayBonusWithPoint(account.score);
  const int32_t heroes = account.openMatch.randomHeroes;
  if (!bonus || heroes < IntOf(tables, Constant::RANDOMPLAY_SELECTHERO_MINCNT)) return 0;

  const int32_t most = IntOf(tables, Constant::RANDOMPLAY_SELECTHERO_MAXCNT);
  // Left to chance, 3 heroes of at most 5 with a bonus of 10 give 3 * 10 / 5 = 6, and seven heroes
  // count as 5. Dividing first would lose the fraction in whole numbers.
  return DivideOrZero(std::min(heroes, most) * (won ? bonus->increaseRp : bonus->decreaseRp), most);
}

bool HasAllKeys(const Account& account, const tables::DataTable& tables) {
  return account.victoryKeys >= IntOf(tables, Constant::WIN_STREAK_COUNT);
}

bool SpendKeySaver(Account& account, const tables::DataTable& tables) {
  const auto savers = account.items.find(ItemIdOf(tables, tables::ItemType::KeySaver));
  // A spent saver leaves its entry behind with a count of 0, so finding the entry is not enough.
  if (savers == account.items.end() || savers->second < 1) return false;
  --savers->second;
  return true;
}

void ScoreWin(Account& account, const tables::DataTable& tables) {
  // The streak grows first, so that this win counts towards its own bonus.
  const int32_t streakBonus = StreakBonus(tables, ++account.straightWins);
  account.lastSettlement.streakBonus = streakBonus;
  ++account.heroWins[account.heroId];
  // The rank and the random play bonus are looked up with the score from before the match, so a
  // win that reaches a new rank is still paid at the old one.
  account.score += RankOf(tables, account.score).rankWinPoint + RandomPlayPoints(tables, account, true) + streakBonus;
  if (!HasAllKeys(account, tables)) ++account.victoryKeys;
}

void ScoreDefeat(Account& account, const tables::DataTable& tables) {
  const int32_t loss = RankOf(tables, account.score).rankDefeatPoint - RandomPlayPoints(tables, account, false);
  // The clamp keeps a defeat from adding points and the score from falling below 0: a loss of 10
  // at score 4 takes 4.
  account.score -= Clamp(loss, 0, account.score);
  account.straightWins = 0;
  // With no keys there is nothing to save, and a full set survives a defeat, so neither case uses
  // up a saver.
  if (account.victoryKeys == 0 || HasAllKeys(account, tables)) return;

  account.lastSettlement.keySaverUsed = SpendKeySaver(account, tables);
  if (!account.lastSettlement.keySaverUsed) account.victoryKeys = 0;
}

}  // namespace

Season SeasonAt(DateTime now) {
  const CivilTime today = now.ToCivil();
  // March 2027 gives 1 * 12 + 3 = 15, and times before 2026 count as season 1. For the end,
  // December carries into the next year: 12 / 12 adds 1 to the year and 12 % 12 + 1 is January.
  return {.number = std::max(1, (today.year - kFirstSeasonYear) * kMonthsPerYear + today.month),
          .start = DateTime::FromCivil({today.year, today.month}),
          .end = DateTime::FromCivil({today.year + today.month / kMonthsPerYear, today.month % kMonthsPerYear + 1})};
}

void ScoreMatch(Account& account, const tables::DataTable& tables, bool won) {
  // Must come before the scoring, which changes the score recorded here and fills in further
  // fields.
  account.lastSettlement = {.playGuid = account.openMatch.playGuid, .won = won, .scoreBefore = account.score};
  if (won) {
    ScoreWin(account, tables);
  } else {
    ScoreDefeat(account, tables);
  }
  // Cleared last, since `RandomPlayPoints` reads the number of random heroes from it.
  account.openMatch = {};
}

}  // namespace orvane::server
