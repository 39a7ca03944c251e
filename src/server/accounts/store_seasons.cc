/*
 * Stores each finished season as one row, its standings as a JSON object from account code to
 * standing. `CloseSeason` writes it along with the changed accounts, and `SeasonOf` turns a row
 * back for both the lookup and the check on opening.
 */
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "server/accounts/store.h"

namespace orvane::server {

// These names are in the stored files, as those of the accounts are.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Standing, rank, score)

namespace {

// JSON keys are strings, so a code such as 42 becomes "42", which `SeasonOf` parses back.
std::string StandingsOf(const FinishedSeason& season) {
  nlohmann::json standings = nlohmann::json::object();
  for (const auto& [code, standing] : season.standings) standings[std::to_string(code)] = standing;
  return standings.dump();
}

FinishedSeason SeasonOf(const Database::Row& row) {
  // Columns are read by position from SELECT *, so their order in the table matters.
  FinishedSeason season{.number = std::stoi(row[0]), .hallOfFame = row[1], .guildHallOfFame = row[2]};
  const nlohmann::json standings = nlohmann::json::parse(row[3]);
  for (auto entry = standings.begin(); entry != standings.end(); ++entry) {
    season.standings[std::stoull(entry.key())] = entry.value().get<Standing>();
  }
  return season;
}

}  // namespace

void Store::CreateSeasonSchema() {
  m_database.Run(R"(CREATE TABLE IF NOT EXISTS seasons (
                      number INTEGER PRIMARY KEY,
                      hall_of_fame TEXT NOT NULL,
                      guild_hall_of_fame TEXT NOT NULL,
                      standings TEXT NOT NULL))");
}

void Store::CheckSeasonSchema() try {
  // The result is dropped; parsing serves only to throw on a bad row, be it from the JSON or the
  // number conversions.
  for (const Database::Row& row : m_database.Run("SELECT * FROM seasons")) SeasonOf(row);
} catch (const std::exception&) {
  throw std::runtime_error("it is damaged");
}

void Store::CloseSeason(const FinishedSeason& season, std::span<const Account> accounts) {
  Together([&] {
    // A number already stored breaks the primary key, so a season is not overwritten.
    m_database.Run("INSERT INTO seasons VALUES (?, ?, ?, ?)",
                   {season.number, season.hallOfFame, season.guildHallOfFame, StandingsOf(season)});
    for (const Account& account : accounts) Save(account);
  });
}

std::optional<FinishedSeason> Store::FindSeason(int32_t number) {
  const auto rows = m_database.Run("SELECT * FROM seasons WHERE number = ?", {number});
  if (rows.empty()) return std::nullopt;
  return SeasonOf(rows.front());
}

int32_t Store::LastFinishedSeason() {
  // On an empty table max gives NULL, which coalesce turns into 0.
  return static_cast<int32_t>(m_database.Number("SELECT coalesce(max(number), 0) FROM seasons"));
}

}  // namespace orvane::server
