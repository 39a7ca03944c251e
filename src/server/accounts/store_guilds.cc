/*
 * Keeps each guild as one row holding its whole state as JSON, beside an index that leads from a
 * player to a guild. Every write ends in `SaveGuild`, which renews the row and its index entries
 * in one transaction, so that `GuildOf` can go from player to guild by a join. Every read goes
 * through `GuildsOf`, which needs the columns code and state, in that order. `CheckGuildSchema`
 * reads both tables, so `CreateGuildSchema` has to come first.
 */
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "server/accounts/store.h"

namespace orvane::server {

// These names are in the stored files, as those of the accounts are.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GuildMember, playerCode, nickname, country, leaderId, rankPoints,
                                                missionPoints, grade, attendanceDay, attendanceTime, donationDay,
                                                donationPoint, joinedAt, isComputer, chatRead, news, lastSeen,
                                                rewardsDue, raidPoints)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FormerRaider, playerCode, raidPoints)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MissionSlot, playerCode, slot)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GuildMission, missionId, status, endTick, slots)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GuildBuff, buffId, startTime, endTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChatLine, number, tick, playerCode, nickname, message, type, parameters)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GuildRaidBoss, bossId, hp, regenAt, fallen)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Guild, name, emblem, notice, url, permission, condLevel, condLeague,
                                                maxMembers, coin, missionScore, missionLevel, renewals, renewalDay,
                                                emblems, members, farewells, departed, missions, buffs, buffOffers,
                                                buffOffersDay, chat, nextLine, isClosed, raidBoss, raidSeason,
                                                formerRaiders)

namespace {

// SQLite integers are signed. A code above the signed range is stored as a negative number, and
// the same cast on every write and lookup keeps them matching.
int64_t GuildKeyOf(uint64_t code) { return static_cast<int64_t>(code); }

std::string GuildStateOf(const Guild& guild) { return nlohmann::json(guild).dump(); }

std::vector<Guild> GuildsOf(const std::vector<Database::Row>& rows) {
  std::vector<Guild> guilds;
  for (const Database::Row& row : rows) {
    // A field that is absent from the stored text keeps the value of a default-made `Guild`, so
    // states written before a field was added still load.
    guilds.push_back(nlohmann::json::parse(row[1]).get<Guild>());
    // The code is not among the fields in the JSON, so it has to come from its column.
    guilds.back().code = std::stoull(row[0]);
  }
  return guilds;
}

std::optional<Guild> OnlyGuildOf(const std::vector<Database::Row>& rows) {
  if (rows.empty()) return std::nullopt;
  // Both callers select by a primary key, so there is at most one row.
  return std::move(GuildsOf(rows).front());
}

}  // namespace

void Store::CreateGuildSchema() {
  // AUTOINCREMENT never gives the code of a removed guild to a new one.
  m_database.Run(R"(CREATE TABLE IF NOT EXISTS guilds (
                      code INTEGER PRIMARY KEY AUTOINCREMENT,
                      state TEXT NOT NULL))");
  // With the player as the key, the index can name only one guild for each.
  m_database.Run(R"(CREATE TABLE IF NOT EXISTS guild_players (
                      player_code INTEGER PRIMARY KEY,
                      guild_code INTEGER NOT NULL))");
}

// Files written while the computer-run members were left out of the index get them when they are opened.
void Store::CheckGuildSchema() try {
  for (const Guild& guild : GuildsOf(m_database.Run("SELECT code, state FROM guilds"))) {
    if (guild.isClosed) continue;
    for (const GuildMember& member : guild.members) {
      // An entry that is already there wins, so opening a file never moves a player to another
      // guild.
      m_database.Run("INSERT OR IGNORE INTO guild_players (player_code, guild_code) VALUES (?, ?)",
                     {GuildKeyOf(member.playerCode), GuildKeyOf(guild.code)});
    }
  }
} catch (const nlohmann::json::exception&) {
  throw std::runtime_error("it is damaged");
}

void Store::AddGuild(Guild& guild) {
  Together([&] {
    // The row must exist first, since inserting it yields the code that `SaveGuild` needs for its
    // update and the index entries.
    guild.code = static_cast<uint64_t>(
        m_database.Number("INSERT INTO guilds (state) VALUES (?) RETURNING code", {GuildStateOf(guild)}));
    SaveGuild(guild);
  });
}

void Store::SaveGuild(const Guild& guild) {
  Together([&] {
    // All entries of the guild go before the present ones are written, or players who have left
    // would still lead to it.
    m_database.Run("DELETE FROM guild_players WHERE guild_code = ?", {GuildKeyOf(guild.code)});
    if (guild.isClosed && guild.farewells.empty()) {
      m_database.Run("DELETE FROM guilds WHERE code = ?", {GuildKeyOf(guild.code)});
    } else {
      // An update of a missing row changes nothing, so a guild has to come through `AddGuild`
      // before it is saved.
      m_database.Run("UPDATE guilds SET state = ? WHERE code = ?", {GuildStateOf(guild), GuildKeyOf(guild.code)});
    }
    const auto index = [&](uint64_t playerCode) {
      // The guild saved last takes the player: if 7 leads to guild 3 and guild 5 is saved with 7
      // among its members, 7 then leads to 5.
      m_database.Run("INSERT OR REPLACE INTO guild_players (player_code, guild_code) VALUES (?, ?)",
                     {GuildKeyOf(playerCode), GuildKeyOf(guild.code)});
    };
    for (const GuildMember& member : guild.members) index(member.playerCode);
    for (const auto& [playerCode, news] : guild.farewells) index(playerCode);
  });
}

std::optional<Guild> Store::FindGuild(uint64_t code) {
  return OnlyGuildOf(m_database.Run("SELECT code, state FROM guilds WHERE code = ?", {GuildKeyOf(code)}));
}

std::optional<Guild> Store::GuildOf(uint64_t playerCode) {
  // This can return a closed guild, as long as its row is kept for the farewells.
  return OnlyGuildOf(m_database.Run(R"(SELECT guilds.code, guilds.state FROM guild_players
                                       JOIN guilds ON guilds.code = guild_players.guild_code
                                       WHERE guild_players.player_code = ?)",
                                    {GuildKeyOf(playerCode)}));
}

std::vector<Guild> Store::Guilds() {
  std::vector<Guild> guilds = GuildsOf(m_database.Run("SELECT code, state FROM guilds ORDER BY code"));
  // Whether a guild is closed stands only inside its JSON, so the query cannot filter on it.
  std::erase_if(guilds, [](const Guild& guild) { return guild.isClosed; });
  return guilds;
}

}  // namespace orvane::server
