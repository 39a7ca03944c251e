/*
 * Keeps accounts in an SQLite database, one row for each, with the account's fields as JSON in
 * `state`. Country and score are repeated in columns of their own, so that SQL can rank and filter
 * by them without reading the JSON. Opening a file creates or checks its tables in one
 * transaction. After that `Add` gives an account its code, `Save` overwrites its row, and the
 * finders parse rows into new `Account` objects, whose changes last only once they are saved.
 * `Together` joins several changes into one transaction.
 */
#include "server/accounts/store.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

#include "server/identifiers.h"

namespace orvane::server {

// These names are in the stored files. A field that a file lacks keeps its default, so adding one needs no migration.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Unit, grade, pieces, maxGrade)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Hero, grade, pieces, skinId, emoticonId, diceSkinId, deck)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Chests, bySlot, unlockSlot, unlockTime)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OpenMatch, playGuid, randomHeroes, isPlayed, openedAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Settlement, playGuid, won, scoreBefore, streakBonus, gold, keySaverUsed,
                                                chestId, chestSlot)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EventMatch, playGuid, gameRoomKey, mode, difficulty, isCharged)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EventReward, itemId, stack)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EventPayment, gameRoomKey, rewards, isAdvertPaid)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyOffer, slot, shopId, itemId)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BuyCounter, count, resetAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ShopGood, slot, shopId, itemId, stack, price, isSpecial, forSale)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(GambleShop, isOpen, isVisible, closesAt, reopensAt, category, freeFirst,
                                                refreshes, goods)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ShopState, counters, coolTimes, buffs, buffDaysPaid, offers, daily,
                                                dailyUntil, dailyRefreshes, crafts, craftsUntil, gamble)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WalletBadge, tokenId, grade, durable, maxDurable, playsToday, packCount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Wallet, isLinked, diamonds, stones, badges, wornBadge)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FortCraft, heroes, since, gradeSum, options)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FortMarket, season, refreshAt, discount, goods)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Friendship, type, since, wins, losses)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(QuestState, goal, isRewarded, isBonusRewarded)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Mail, index, type, sender, content, values, itemId, stack, receivedAt,
                                                expiresAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StampSheet, table, stamps, stampedOn, endsAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DungeonPass, season, points, storage, takenFree, takenPremium,
                                                hasPremium)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WantedRecord, eventId, stage, score, battle, openStage)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SeasonResult, season, rank, score, isPaid)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RaidRecord, reviveTimes, openBossId, openBossHp, openedAt, openHeroes,
                                                lastDamage, lastKill, paidBattlePoint, paidGuildPoint, paidGuildCoin,
                                                paidBonusGuildPoint, seasons)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Journal, quests, finished, titles, dailyUntil, weeklyUntil, season,
                                                monthly, weekly, dungeon, mail, nextMailIndex, isWelcomed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayedMatch, result, addScore, mapId, battleInfo, startTime, endTime,
                                                level, league, heroId, skinId, fortId, cards, vsCode, vsNickname,
                                                vsGuildName, vsCountry, vsLevel, vsLeague, vsHeroId, vsSkinId, vsFortId,
                                                vsCards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Profile, titleId, nameFlag, matches, links)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Ladder, season, results)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, nickname, country, titleIcon, storyLevel, exp, gold, gems,
                                                items, chests, heroId, fortId, heroes, forts, equipment, cards, skins,
                                                emoticons, diceSkins, workshops, markets, score, straightWins,
                                                victoryKeys, openMatch, lastSettlement, openEvent, lastEventPayment,
                                                shop, wallet, friends, friendsGone, residentsCalledOn, journal,
                                                heroWins, rulebookFlag, isVideoRewardTaken, wanted, profile, raid,
                                                ladder, language)

namespace {

constexpr int64_t kApplicationId = 0x4f52564e;  // "ORVN"
// `CheckSchema` refuses a file with a higher number than this.
constexpr int64_t kSchemaVersion = 1;

// SQLite integers are signed, so the code is bound as an int64_t; `AccountsOf` reads it back.
int64_t KeyOf(uint64_t code) { return static_cast<int64_t>(code); }

// The code is not among the JSON fields; it lives in its column alone. `dump` throws if a string
// is not valid UTF-8, so such an account is not written.
std::string StateOf(const Account& account) { return nlohmann::json(account).dump(); }

// From rows of a code and a state.
std::vector<Account> AccountsOf(const std::vector<Database::Row>& rows) {
  // The queries must select the code first and the state second, since the columns are taken by
  // position. Fields in the JSON that `Account` does not list are ignored, and the next `Save`
  // drops them from the row.
  std::vector<Account> accounts;
  for (const Database::Row& row : rows) {
    accounts.push_back(nlohmann::json::parse(row[1]).get<Account>());
    accounts.back().code = std::stoull(row[0]);
  }
  return accounts;
}

// Parses the rows only to see whether it works. Only JSON errors mean unreadable; others pass
// through to the caller.
bool AreReadable(const std::vector<Database::Row>& rows) try {
  AccountsOf(rows);
  return true;
} catch (const nlohmann::json::exception&) {
  return false;
}

std::optional<Account> OnlyAccountOf(const std::vector<Database::Row>& rows) {
  if (rows.empty()) return std::nullopt;
  // Takes the first row, so the query should match one account at most.
  return std::move(AccountsOf(rows).front());
}

}  // namespace

// The transaction spans the whole opening. If a step throws, the connection is closed before the
// handler runs, which undoes the tables made so far and the counted start, so a refused file stays
// as it was. The handler may use the parameter `file` but no members, as they are already
// destroyed. It puts the reason behind the path, as in "Cannot use the database x.db: it is
// damaged".
Store::Store(const std::filesystem::path& file) try : m_database(file) {
  // IMMEDIATE takes the write lock at once, so two servers that open the same new file cannot both
  // find it empty and create the tables.
  m_database.Run("BEGIN IMMEDIATE");
  // Only a file with neither tables nor a version counts as new. Another program's database keeps
  // its contents and is turned away by `CheckSchema`.
  if (m_database.Number("SELECT count(*) FROM sqlite_schema") == 0 && m_database.Number("PRAGMA user_version") == 0) {
    CreateSchema();
  }
  // Runs for a new file too, which has just been given the marks that are checked.
  CheckSchema();
  CreateGuildSchema();
  CheckGuildSchema();
  CreateSeasonSchema();
  CheckSeasonSchema();
  CreatePlatformSchema();
  CountStart();
  CreateAnswerSchema();
  CheckAnswerSchema();
  m_database.Run("COMMIT");
} catch (const std::exception& error) {
  throw std::runtime_error(fmt::format("Cannot use the database {}: {}", file.string(), error.what()));
}

void Store::CreateSchema() {
  // AUTOINCREMENT keeps the code of a removed account from being given out again, so a code still
  // held elsewhere cannot come to mean another player. A login is stored only as a hash, and
  // UNIQUE allows it one account in this table.
  m_database.Run(R"(CREATE TABLE accounts (
                      code INTEGER PRIMARY KEY AUTOINCREMENT,
                      login_hash TEXT NOT NULL UNIQUE,
                      country INTEGER NOT NULL,
                      score INTEGER NOT NULL,
                      state TEXT NOT NULL))");
  // Serves the queries that compare scores, such as the global ranking and the search for
  // neighbours.
  m_database.Run("CREATE INDEX accounts_by_score ON accounts (score)");
  // A pragma takes no bound parameters.
  m_database.Run(fmt::format("PRAGMA application_id = {}", kApplicationId).c_str());
  m_database.Run(fmt::format("PRAGMA user_version = {}", kSchemaVersion).c_str());
}

// Files written before starts were counted get their table when they are opened.
void Store::CountStart() {
  m_database.Run("CREATE TABLE IF NOT EXISTS starts (count INTEGER NOT NULL)");
  // `max` over an empty table is NULL, which `Number` could not read, so `coalesce` makes it 0. On
  // the third start this reads 2, and the row written below holds 3.
  m_earlierStarts = m_database.Number("SELECT coalesce(max(count), 0) FROM starts");
  // The old row goes first, so that the table holds a single count.
  m_database.Run("DELETE FROM starts");
  m_database.Run("INSERT INTO starts (count) VALUES (?)", {m_earlierStarts + 1});
}

void Store::CheckSchema() {
  // The mark is checked first, as the version number and the tables of a foreign file would mean
  // nothing here.
  if (m_database.Number("PRAGMA application_id") != kApplicationId) throw std::runtime_error("it is not this game's");
  if (m_database.Number("PRAGMA user_version") > kSchemaVersion) {
    throw std::runtime_error("it was written by a newer version of the game");
  }
  // `quick_check` answers a single row "ok" when it finds no damage. The accounts are parsed as
  // well, because SQLite cannot tell whether the text in `state` still fits `Account`. This makes
  // opening take longer the more accounts there are.
  if (m_database.Run("PRAGMA quick_check") != std::vector<Database::Row>{{"ok"}} ||
      !AreReadable(m_database.Run("SELECT code, state FROM accounts"))) {
    throw std::runtime_error("it is damaged");
  }
}

// The database picks the code, which is written back because `Save` and the rankings find the row
// by it. A login that is already in the table breaks the UNIQUE rule, so this throws and leaves
// the account's code unchanged.
void Store::Add(Account& account, std::string_view loginId) {
  account.code = static_cast<uint64_t>(
      m_database.Number("INSERT INTO accounts (login_hash, country, score, state) VALUES (?, ?, ?, ?) RETURNING code",
                        {HashOf(loginId), account.country, account.score, StateOf(account)}));
}

// Country, score and state are written by one statement, so the columns cannot drift from the
// JSON. The login stays untouched. A code without a row changes nothing and raises no error, so a
// removed account does not come back.
void Store::Save(const Account& account) {
  m_database.Run("UPDATE accounts SET country = ?, score = ?, state = ? WHERE code = ?",
                 {account.country, account.score, StateOf(account), KeyOf(account.code)});
}

// One inside another is a savepoint, which the outer one keeps or undoes with the rest.
void Store::Together(const std::function<void()>& work) {
  // The depth tells whether a transaction of `Together` is already running, as SQLite does not
  // allow a BEGIN inside another.
  const bool isOuter = m_depth == 0;
  m_database.Run(isOuter ? "BEGIN IMMEDIATE" : "SAVEPOINT inner");
  // Raised only after the statement above has succeeded, so a failed BEGIN leaves the depth right.
  ++m_depth;
  try {
    work();
    // Inside the try, so that a failed COMMIT is rolled back too.
    m_database.Run(isOuter ? "COMMIT" : "RELEASE inner");
  } catch (...) {
    // Lowered before the rollback, which may throw as well and would otherwise leave the depth too
    // high. Only the database is undone: objects that `work` changed in memory keep their changes.
    --m_depth;
    m_database.Run(isOuter ? "ROLLBACK" : "ROLLBACK TO inner");
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so it has to be released as
    // well. The levels can share one name because SQLite takes the latest savepoint that bears it.
    if (!isOuter) m_database.Run("RELEASE inner");
    // The outer work may catch this and go on, and then its own changes are still committed.
    throw;
  }
  --m_depth;
}

void Store::SaveTogether(std::span<const Account* const> accounts) {
  // A single UPDATE is whole by itself and needs no transaction around it.
  if (accounts.size() == 1) return Save(*accounts.front());
  if (accounts.empty()) return;
  Together([&] {
    for (const Account* account : accounts) Save(*account);
  });
}

void Store::Remove(uint64_t code) {
  // A code that has no row deletes nothing and raises no error.
  m_database.Run("DELETE FROM accounts WHERE code = ?", {KeyOf(code)});
  RemovePlatforms(code);
  ForgetLastAnswer(code);
}

std::optional<Account> Store::Find(uint64_t code) {
  return OnlyAccountOf(m_database.Run("SELECT code, state FROM accounts WHERE code = ?", {KeyOf(code)}));
}

std::optional<Account> Store::FindByLogin(std::string_view loginId) {
  // Held in a variable because the hash is bound twice, once for the login in the account's own
  // row and once for those in `login_ids` that lead to an account.
  const std::string hash = HashOf(loginId);
  return OnlyAccountOf(
      m_database.Run("SELECT code, state FROM accounts WHERE login_hash = ? OR code IN (SELECT code FROM login_ids "
                     "WHERE login_hash = ?)",
                     {hash, hash}));
}

// Of equal points, the earlier account stands first, as in the ranking lists.
int32_t Store::GlobalRanking(const Account& account) {
  // Counts the accounts ahead and adds 1: with scores 30, 20 and 20, the two accounts at 20 are
  // second and third. The score comes from the argument and is compared with stored ones, so save
  // the account first; if its stored score were higher, it would be counted ahead of itself.
  return static_cast<int32_t>(
      m_database.Number("SELECT count(*) + 1 FROM accounts WHERE score > ? OR (score = ? AND code < ?)",
                        {account.score, account.score, KeyOf(account.code)}));
}

// Ranks as `GlobalRanking` does, but among accounts of the same country. Those with country 0 are
// compared with each other.
int32_t Store::LocalRanking(const Account& account) {
  return static_cast<int32_t>(m_database.Number(
      "SELECT count(*) + 1 FROM accounts WHERE country = ? AND (score > ? OR (score = ? AND code < ?))",
      {account.country, account.score, account.score, KeyOf(account.code)}));
}

std::vector<Account> Store::All() {
  // Codes grow with each new account, so the oldest comes first. The whole table is parsed into
  // memory.
  return AccountsOf(m_database.Run("SELECT code, state FROM accounts ORDER BY code"));
}

std::vector<Account> Store::FindByNickname(std::string_view text, int32_t count) {
  // `instr` looks for the text as it stands, whereas LIKE would treat % and _ as wildcards.
  // SQLite's own `lower` folds only ASCII letters, so other letters must match in case. The path
  // depends on the field name `nickname` in the JSON, and the search has to read the JSON of the
  // rows it passes.
  return AccountsOf(m_database.Run(R"(SELECT code, state FROM accounts
                                      WHERE instr(lower(json_extract(state, '$.nickname')), lower(?)) > 0
                                      ORDER BY code LIMIT ?)",
                                   {text, count}));
}

std::vector<Account> Store::Neighbours(const Account& account, int32_t min, int32_t max, int32_t count) {
  // The range includes `min` but not `max`, so adjoining ranges do not share an account. The
  // nearest scores come first: around 100, 105 precedes 90, and 90 and 110 are equally near, so
  // the lower code wins.
  return AccountsOf(m_database.Run(R"(SELECT code, state FROM accounts WHERE score >= ? AND score < ? AND code != ?
                                      ORDER BY abs(score - ?), code LIMIT ?)",
                                   {min, max, KeyOf(account.code), account.score, count}));
}

std::vector<Account> Store::WantedBest(uint32_t eventId, int32_t count) {
  // The paths use the JSON names of `Account` and `WantedRecord`, so renaming those fields would
  // leave this query without matches. Accounts that have not scored are left out, and of equal
  // scores the lower code stands first.
  return AccountsOf(m_database.Run(R"(SELECT code, state FROM accounts
                                      WHERE json_extract(state, '$.wanted.eventId') = ?
                                        AND json_extract(state, '$.wanted.score') > 0
                                      ORDER BY json_extract(state, '$.wanted.score') DESC, code LIMIT ?)",
                                   {static_cast<int64_t>(eventId), count}));
}

}  // namespace orvane::server
