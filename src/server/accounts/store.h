#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "server/accounts/account.h"
#include "server/accounts/database.h"
#include "server/accounts/finished_season.h"
#include "server/accounts/guild.h"
#include "server/accounts/last_answer.h"

namespace orvane::server {

/// The accounts. Each is one row, so that every change to it is whole or absent.
class Store {
 public:
  /// Makes the file if there is none. Throws, and leaves it as it is, if it is damaged, foreign or from a later
  /// version.
  explicit Store(const std::filesystem::path& file);

  /// Runs the work as one transaction with all that it stores, which is kept whole, or, if it throws, not at all. The
  /// store's own transactions inside it are parts of it.
  void Together(const std::function<void()>& work);

  /// Gives the account its code. Of `loginId` only a hash is kept.
  void Add(Account& account, std::string_view loginId);
  void Save(const Account& account);
  /// Stores all of them or, if anything fails, none.
  void SaveTogether(std::span<const Account* const> accounts);
  /// The same, with what the request that changed them was answered, as the player's last answer.
  void SaveAnswered(std::span<const Account* const> accounts, uint64_t playerCode, const LastAnswer& answer);
  void Remove(uint64_t code);

  /// How many servers had opened the file before this one; none for a store kept in memory.
  int64_t earlierStarts() const { return m_earlierStarts; }

  std::optional<Account> Find(uint64_t code);
  /// By the log-in id that it was made with, or one that a platform link has given it since.
  std::optional<Account> FindByLogin(std::string_view loginId);

  // The platform accounts that log in as a game account, one each, and the further log-in ids that they hand out. Of
  // user ids and log-in ids only hashes are kept.

  void AddLoginId(uint64_t code, std::string_view loginId);
  /// Moves the platform account to this game account if another had it.
  void LinkPlatform(uint8_t platform, std::string_view userId, uint64_t code);
  void UnlinkPlatform(uint8_t platform, uint64_t code);
  std::optional<uint64_t> PlatformOwner(uint8_t platform, std::string_view userId);

  /// The account's place, from 1, among all and among those of its country.
  int32_t GlobalRanking(const Account& account);
  int32_t LocalRanking(const Account& account);

  std::vector<Account> All();
  /// The last answer to a request of the player that must act once, if one is kept.
  std::optional<LastAnswer> FindLastAnswer(uint64_t playerCode);
  /// Where the last answer has been given again.
  void MoveLastAnswer(uint64_t playerCode, const protocol::Receipt& carrier);
  /// A client that starts anew numbers its requests from the start, and sends none of its last life again.
  void ForgetLastAnswer(uint64_t playerCode);

  /// Up to `count` accounts whose nickname holds the text, in any case.
  std::vector<Account> FindByNickname(std::string_view text, int32_t count);

  /// Up to `count` others whose score is at least `min` and below `max`, the nearest first.
  std::vector<Account> Neighbours(const Account& account, int32_t min, int32_t max, int32_t count);
  /// Up to `count` of those with a Wanted score in that event, the best first.
  std::vector<Account> WantedBest(uint32_t eventId, int32_t count);

  // The guilds, each one row too. A player is in at most one, as a member, an applicant or one still to be told that
  // it is over.

  /// Gives the guild its code.
  void AddGuild(Guild& guild);
  /// A closed guild whose former members have all been told is removed.
  void SaveGuild(const Guild& guild);
  std::optional<Guild> FindGuild(uint64_t code);
  std::optional<Guild> GuildOf(uint64_t playerCode);
  /// Those that are open, oldest first.
  std::vector<Guild> Guilds();

  // The seasons that have ended, each written once, whole.

  /// Writes the season with the accounts that it has changed, all or nothing. A season is closed once.
  void CloseSeason(const FinishedSeason& season, std::span<const Account> accounts);
  std::optional<FinishedSeason> FindSeason(int32_t number);
  /// 0 while none has ended.
  int32_t LastFinishedSeason();

 private:
  void CreateSchema();
  void CheckSchema();
  /// Files written before there were guilds get their tables when they are opened.
  void CreateGuildSchema();
  void CheckGuildSchema();
  /// Files written before seasons ended get their table when they are opened.
  void CreateSeasonSchema();
  void CheckSeasonSchema();
  /// The same for platform links.
  void CreatePlatformSchema();
  void RemovePlatforms(uint64_t code);
  void CountStart();
  /// Files written before answers were kept get their table when they are opened.
  void CreateAnswerSchema();
  void CheckAnswerSchema();

  Database m_database;
  int64_t m_earlierStarts = 0;
  /// How many transactions are open, one inside the other.
  int m_depth = 0;
};

}  // namespace orvane::server
