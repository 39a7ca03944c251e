/*
 * Wraps one SQLite connection, which closes with the object. `Run` prepares a statement, binds its
 * parameters, collects the rows and finalizes it within one call, and `Number` reads a single
 * value through it. Column values come back as text, and a failing status ends in `Check`, which
 * throws the connection's message.
 */
#include "server/accounts/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace orvane::server {
namespace {

constexpr int kLockWaitMilliseconds = 2000;

int BindParameter(sqlite3_stmt* statement, int index, const Database::Parameter& parameter) {
  if (const auto* number = std::get_if<int64_t>(&parameter)) return sqlite3_bind_int64(statement, index, *number);
  const auto text = std::get<std::string_view>(parameter);
  // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the text must live until
  // `Run` has stepped to the end. Temporaries in the caller's argument list do.
  return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

Database::Row CurrentRow(sqlite3_stmt* statement) {
  Database::Row row;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    // SQLite's pointer lasts only until the next step, hence the copy into the row. NULL becomes
    // an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    row.emplace_back(text ? text : "");
  }
  return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) : m_handle(nullptr, sqlite3_close) {
  sqlite3* handle = nullptr;
  const int status = sqlite3_open(file.empty() ? ":memory:" : std::filesystem::absolute(file).c_str(), &handle);
  // Owned before the status is checked, because a failed open usually leaves a handle too, which
  // holds the message and must be closed.
  m_handle.reset(handle);
  Check(status);
  Check(sqlite3_busy_timeout(handle, kLockWaitMilliseconds));
}

std::vector<Database::Row> Database::Run(const char* sql, std::initializer_list<Parameter> parameters) {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(m_handle.get(), sql, -1, &statement, nullptr));
  // Finalizes the statement also when binding or stepping throws.
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

  int index = 0;
  for (const Parameter& parameter : parameters) Check(BindParameter(statement, ++index, parameter));

  std::vector<Row> rows;
  int status = SQLITE_OK;
  while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(CurrentRow(statement));
  // SQLITE_DONE is a success but differs from SQLITE_OK, so `Check` must not see it.
  if (status != SQLITE_DONE) Check(status);
  return rows;
}

int64_t Database::Number(const char* sql, std::initializer_list<Parameter> parameters) {
  // The statement must yield a row with a number in its first column. A NULL arrives as an empty
  // text, on which `stoll` throws.
  return std::stoll(Run(sql, parameters).at(0).at(0));
}

void Database::Check(int status) const {
  if (status != SQLITE_OK) throw std::runtime_error(sqlite3_errmsg(m_handle.get()));
}

}  // namespace orvane::server
