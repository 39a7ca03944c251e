/*
 * Makes a fixed set of computer-run players and answers questions about them without storing
 * anything that changes. The constructor draws each one's lasting traits from a single seeded
 * generator. Whatever varies by season, hour, event or player is worked out on demand by hashing
 * the resident's code with that key, so the same question gets the same answer. Scores, Wanted
 * wins and best hits then grow from the hashed values with the time or the matches passed in.
 */
#include "server/population/population.h"

#include <algorithm>

#include "core/text.h"
#include "server/accounts/catalog.h"
#include "server/accounts/ladder.h"
#include "server/draws.h"
#include "tables/data_table.h"
#include "tables/lobby/player_info_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::server {
namespace {

// The same people on every start, and on every server.
constexpr uint32_t kPopulationSeed = 20260101;
// Passed to Below as a bound that is itself left out, as is the next one: a season starts at 0 to
// 1399 points and gains 0 to 39 a day.
constexpr int32_t kHighestStartingScore = 1400;
constexpr int32_t kMostPointsADay = 40;
constexpr int32_t kDaysOfAFinishedSeason = 30;
constexpr int32_t kMostHeroesPlayed = 3;
constexpr int32_t kMostMatches = 600;
constexpr int32_t kMostLevel = 30;
constexpr uint64_t kPercentLots = 100;
constexpr uint64_t kOnlinePercent = 35;
constexpr uint64_t kPlayingPercent = 15;
constexpr uint64_t kWelcomingPercent = 75;
constexpr uint64_t kWantedPlayingPercent = 30;
constexpr int32_t kFewestWantedWinsInTenDays = 10;
constexpr int32_t kMostWantedWinsInTenDays = 40;
constexpr int32_t kLatestWantedStartHours = 48;
constexpr int32_t kMostHitOverPlain = 2;
constexpr int32_t kMatchesToNearTheBestHit = 20;
constexpr uint64_t kBestHitSalt = 2;

// A well-stirred number from a few, so that neighbouring inputs give unrelated answers.
uint64_t Mix(uint64_t value) {
  value += 0x9e3779b97f4a7c15;
  value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9;
  value = (value ^ (value >> 27)) * 0x94d049bb133111eb;
  return value ^ (value >> 31);
}

// The first value is stirred before the second joins it, so swapping the two gives another result,
// and pairs with the same XOR do not fall together.
uint64_t Mix(uint64_t first, uint64_t second) { return Mix(Mix(first) ^ second); }

// Gives 0 to bound - 1. The bound must be above 0, as it is the divisor.
int32_t Below(uint64_t mixed, int32_t bound) { return static_cast<int32_t>(mixed % static_cast<uint64_t>(bound)); }

// Draws again until the name is free, so it ends only if DrawNickname can give more names than
// there are others.
std::string UniqueNickname(IRandomNumbers& random, const std::vector<Resident>& others) {
  for (;;) {
    std::string nickname = DrawNickname(random);
    if (std::ranges::none_of(others, [&](const Resident& other) { return other.nickname == nickname; })) {
      return nickname;
    }
  }
}

}  // namespace

Population::Population(const tables::DataTable& tables) {
  // All residents share this one generator, so adding, removing or reordering a draw below changes
  // everyone made after it.
  SeededRandom random(kPopulationSeed);
  const auto heroes = tables.characterInfoTable().GetAIEnemies();
  for (int32_t number = 0; number < kSize; ++number) {
    Resident resident{.code = kFirstCode + static_cast<uint64_t>(number)};
    resident.nickname = UniqueNickname(random, m_residents);
    if (const auto* country = tables.playerInfoTable().GetRandomCountryInfo(random)) resident.country = country->code;
    if (const auto* icon = tables.playerInfoTable().GetRandomTitleIcon(random)) resident.titleIcon = icon->titleId;
    resident.level = static_cast<uint8_t>(DrawBetween(random, 1, kMostLevel));
    // Capped at the number of heroes to choose from, since the loop below collects distinct ones
    // and could not finish if asked for more.
    const int32_t played = std::min<int32_t>(DrawBetween(random, 1, kMostHeroesPlayed), Count(heroes));
    while (Count(resident.heroes) < played) {
      const uint32_t hero = DrawOne(random, heroes)->id;
      if (!Contains(resident.heroes, hero)) resident.heroes.push_back(hero);
    }
    // With no heroes to choose from, the list stays empty and both identifiers stay 0.
    if (!resident.heroes.empty()) {
      resident.heroId = resident.heroes.front();
      resident.skinId = DefaultSkinOf(tables, resident.heroId);
    }
    const int32_t matches = DrawBetween(random, 0, kMostMatches);
    // Wins are drawn from the matches and losses are the rest, so the two add up to the matches
    // played.
    resident.wins = DrawBetween(random, 0, matches);
    resident.losses = matches - resident.wins;
    m_residents.push_back(std::move(resident));
  }
}

const Resident* Population::Find(uint64_t code) const {
  if (!IsResident(code)) return nullptr;
  // The code gives the index, which works because the constructor adds residents in the order of
  // their codes, without gaps.
  return &m_residents.at(static_cast<size_t>(code - kFirstCode));
}

std::vector<const Resident*> Population::Search(std::string_view text, int32_t limit) const {
  std::vector<const Resident*> found;
  const std::string wanted = ToLower(Trim(text));
  // An empty text is found in every nickname, so a blank search would otherwise return the first
  // residents up to the limit.
  if (wanted.empty()) return found;
  for (const Resident& resident : m_residents) {
    if (Count(found) >= limit) break;
    if (ToLower(resident.nickname).find(wanted) != std::string::npos) found.push_back(&resident);
  }
  return found;
}

int32_t Population::ScoreIn(const Resident& resident, int32_t season, DateTime now) const {
  const Season current = SeasonAt(now);
  const uint64_t mixed = Mix(resident.code, static_cast<uint64_t>(season));
  const int32_t start = Below(mixed, kHighestStartingScore);
  const int32_t pace = Below(Mix(mixed), kMostPointsADay);
  // A finished season counts as 30 days, so its scores no longer move. In the current one only
  // whole days since its start count: a start of 500 and a pace of 20 give 700 after ten and a
  // half days.
  const int32_t days = season < current.number ? kDaysOfAFinishedSeason
                                               : static_cast<int32_t>((now.ticks - current.start.ticks) / kTicksPerDay);
  return start + pace * std::max(0, days);
}

int32_t Population::CountAhead(int32_t score, DateTime now, std::optional<uint32_t> country) const {
  const int32_t season = SeasonAt(now).number;
  return static_cast<int32_t>(std::ranges::count_if(m_residents, [&](const Resident& resident) {
    // Strictly more, so those level with the score are not ahead of it, and the count plus one is
    // a shared place.
    return (!country || resident.country == *country) && ScoreIn(resident, season, now) > score;
  }));
}

namespace {

// The favourite hero plays most, so it has most of the wins and of the losses.
int32_t HeroShareOf(const Resident& resident, uint32_t heroId, int32_t season, int32_t total, uint64_t salt) {
  const auto place = std::ranges::find(resident.heroes, heroId);
  if (place == resident.heroes.end()) return 0;
  // The weight falls with the place in the list: with three heroes the first gets 3, the second 2
  // and the last 1. For a total of 300 the number drawn is 0 to 100, so the favourite has at most
  // 300 and the last at most 100.
  const int32_t share = static_cast<int32_t>(resident.heroes.end() - place);
  const uint64_t mixed = Mix(resident.code ^ heroId, static_cast<uint64_t>(season));
  // The salt gives losses a number of their own; with the same one, a hero with many wins would
  // also tend to have many losses.
  return Below(salt == 0 ? mixed : Mix(mixed, salt), total / kMostHeroesPlayed + 1) * share;
}

constexpr uint64_t kLossesSalt = 1;

}  // namespace

int32_t Population::HeroWinsIn(const Resident& resident, uint32_t heroId, int32_t season) const {
  return HeroShareOf(resident, heroId, season, resident.wins, 0);
}

int32_t Population::HeroLossesIn(const Resident& resident, uint32_t heroId, int32_t season) const {
  return HeroShareOf(resident, heroId, season, resident.losses, kLossesSalt);
}

int32_t Population::BestHitIn(const Resident& resident, int32_t season, int32_t played, int32_t plainHit) const {
  if (played <= 0 || plainHit <= 0) return 0;
  // The more it has played, the likelier that some blow drew on every bonus at once.
  const auto reach =
      static_cast<int32_t>(int64_t{plainHit} * kMostHitOverPlain * played / (played + kMatchesToNearTheBestHit));
  const uint64_t mixed = Mix(Mix(resident.code, static_cast<uint64_t>(season)), kBestHitSalt);
  return plainHit + reach - Below(mixed, reach / 2 + 1);
}

int32_t Population::WantedWinsIn(const Resident& resident, uint32_t eventId, TimeSpan open) const {
  const uint64_t mixed = Mix(resident.code, eventId);
  // The same hash decides who plays at all, so about 30 in 100 residents take part, and other ones
  // in another event.
  if (mixed % kPercentLots >= kWantedPlayingPercent) return 0;
  // Each keeps a pace and a first hour of its own, so that the best of them seldom stand level.
  const int64_t winsInTenDays =
      kFewestWantedWinsInTenDays + Below(Mix(mixed), kMostWantedWinsInTenDays - kFewestWantedWinsInTenDays + 1);
  // The first hour lies 0 to 47 hours after the opening, and until then the time played is
  // negative and counts as 0. Open for 120 hours, with a start at hour 24 and a pace of 20 wins in
  // ten days, gives 96 * 20 / 240 = 8 wins.
  const int64_t playing = open.ticks - Below(Mix(mixed, 1), kLatestWantedStartHours) * kTicksPerHour;
  return static_cast<int32_t>(std::max<int64_t>(playing, 0) * winsInTenDays / (10 * kTicksPerDay));
}

protocol::PlayerStatus Population::StatusAt(const Resident& resident, DateTime now) const {
  // The hour is part of the hash, so the status holds for a whole clock hour and is drawn anew in
  // the next. Lots 0 to 14 are in a match, 15 to 49 in the lobby and the rest away.
  const uint64_t lot = Mix(resident.code, static_cast<uint64_t>(now.ticks / kTicksPerHour)) % kPercentLots;
  if (lot < kPlayingPercent) return protocol::PlayerStatus::Play;
  return lot < kPlayingPercent + kOnlinePercent ? protocol::PlayerStatus::Logon : protocol::PlayerStatus::Logoff;
}

bool Population::Welcomes(const Resident& resident, uint64_t playerCode) const {
  // No time goes into the hash, so a resident's answer to a given player is final and asking again
  // does not change it.
  return Mix(resident.code, playerCode) % kPercentLots < kWelcomingPercent;
}

}  // namespace orvane::server
