/*
 * Keeps two tables that lead to a game account's code, one from hashed platform users and one from
 * hashed further log-in ids. Writing and looking up a platform user both go through
 * `PlatformUserHash`, so they agree on the key.
 */
#include <fmt/core.h>

#include "server/accounts/store.h"
#include "server/identifiers.h"

// A platform account's user id logs in as surely as a log-in id does, so neither is kept in the clear.

namespace orvane::server {
namespace {

int64_t PlatformKeyOf(uint64_t code) { return static_cast<int64_t>(code); }

// The platform is part of what is hashed, so equal user ids on two platforms stay apart: user
// "abc" on platform 2 is hashed as "2/abc". Changing this form would orphan every stored link.
std::string PlatformUserHash(uint8_t platform, std::string_view userId) {
  return HashOf(fmt::format("{}/{}", platform, userId));
}

}  // namespace

void Store::CreatePlatformSchema() {
  m_database.Run(R"(CREATE TABLE IF NOT EXISTS platform_links (
                      user_hash TEXT PRIMARY KEY,
                      platform INTEGER NOT NULL,
                      code INTEGER NOT NULL))");
  m_database.Run(R"(CREATE TABLE IF NOT EXISTS login_ids (
                      login_hash TEXT PRIMARY KEY,
                      code INTEGER NOT NULL))");
}

void Store::AddLoginId(uint64_t code, std::string_view loginId) {
  // A plain insert, unlike that for links: a log-in id already in the table is not moved to
  // another account.
  m_database.Run("INSERT INTO login_ids (login_hash, code) VALUES (?, ?)", {HashOf(loginId), PlatformKeyOf(code)});
}

void Store::LinkPlatform(uint8_t platform, std::string_view userId, uint64_t code) {
  m_database.Run("INSERT OR REPLACE INTO platform_links (user_hash, platform, code) VALUES (?, ?, ?)",
                 {PlatformUserHash(platform, userId), int64_t{platform}, PlatformKeyOf(code)});
}

void Store::UnlinkPlatform(uint8_t platform, uint64_t code) {
  // The log-in ids handed out to the account stay; only `RemovePlatforms` deletes them.
  m_database.Run("DELETE FROM platform_links WHERE platform = ? AND code = ?",
                 {int64_t{platform}, PlatformKeyOf(code)});
}

std::optional<uint64_t> Store::PlatformOwner(uint8_t platform, std::string_view userId) {
  const auto rows =
      m_database.Run("SELECT code FROM platform_links WHERE user_hash = ?", {PlatformUserHash(platform, userId)});
  if (rows.empty()) return std::nullopt;
  return std::stoull(rows.front().front());
}

void Store::RemovePlatforms(uint64_t code) {
  m_database.Run("DELETE FROM platform_links WHERE code = ?", {PlatformKeyOf(code)});
  m_database.Run("DELETE FROM login_ids WHERE code = ?", {PlatformKeyOf(code)});
}

}  // namespace orvane::server
