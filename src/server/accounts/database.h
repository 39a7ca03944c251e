#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace orvane::server {

/// An SQLite database whose statements are literals with bound parameters. Failures throw std::runtime_error.
class Database {
 public:
  using Parameter = std::variant<int64_t, std::string_view>;
  using Row = std::vector<std::string>;

  /// An empty path opens a database in memory.
  explicit Database(const std::filesystem::path& file);

  /// Runs one statement. Outside a transaction its change is on disk when this returns.
  std::vector<Row> Run(const char* sql, std::initializer_list<Parameter> parameters = {});

  /// Runs a statement that yields one number.
  int64_t Number(const char* sql, std::initializer_list<Parameter> parameters = {});

 private:
  void Check(int status) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_handle;
};

}  // namespace orvane::server
