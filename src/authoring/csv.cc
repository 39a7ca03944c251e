/*
 * Splits CSV text into rows in one pass from front to back. ParseCsv asks a CsvScanner for row
 * after row; the scanner cuts what it has read off the front of the remaining text and counts
 * lines as it goes. Comments and blank lines are read as rows too, so that they count, and
 * ParseCsv then drops them.
 */
#include "authoring/csv.h"

#include <algorithm>
#include <optional>

namespace orvane::authoring {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

/// Walks a CSV text and counts its lines.
class CsvScanner {
 public:
  // A byte order mark left in place would become part of the first cell.
  explicit CsvScanner(std::string_view text) : m_rest(text) { Skip(kByteOrderMark); }

  int line() const { return m_line; }
  bool AtEnd() const { return m_rest.empty(); }

  /// A comment has no cells. Nothing when the quoting is broken.
  std::optional<CsvRow> ReadRow() {
    // The line is noted before the cells are read, because line breaks inside quotes move the
    // count on.
    CsvRow row{.line = m_line};
    if (Skip("#")) {
      TakeUntil("\r\n");
    } else {
      // The loop runs at least once and again after each comma, so "a," gives two cells, the
      // second empty.
      do {
        std::optional<std::string> cell = Skip("\"") ? ReadQuotedCell() : std::string(TakeUntil(",\r\n"));
        if (!cell) return std::nullopt;
        row.cells.push_back(std::move(*cell));
      } while (Skip(","));
    }
    // "\r\n" is tried before "\r", or one line end would count as two. Other text here, as in
    // "a"b, is broken quoting.
    if (!AtEnd() && !Skip("\r\n") && !Skip("\n") && !Skip("\r")) return std::nullopt;
    ++m_line;
    return row;
  }

 private:
  bool Skip(std::string_view expected) {
    if (!m_rest.starts_with(expected)) return false;
    m_rest.remove_prefix(expected.size());
    return true;
  }

  std::string_view TakeUntil(std::string_view stops) {
    const std::string_view taken = m_rest.substr(0, m_rest.find_first_of(stops));
    m_rest.remove_prefix(taken.size());
    return taken;
  }

  std::optional<std::string> ReadQuotedCell() {
    std::string cell(TakeUntil("\""));
    while (Skip("\"\"")) cell.append("\"").append(TakeUntil("\""));
    if (!Skip("\"")) return std::nullopt;
    m_line += static_cast<int>(std::ranges::count(cell, '\n'));
    return cell;
  }

  std::string_view m_rest;
  int m_line = 1;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, const std::string& file, Problems& problems) {
  std::vector<CsvRow> rows;
  for (CsvScanner scanner(text); !scanner.AtEnd();) {
    const int line = scanner.line();
    std::optional<CsvRow> row = scanner.ReadRow();
    if (!row) {
      problems.push_back({file, line, "", "a quoted cell is not closed properly"});
      // After broken quoting there is no telling where the next row starts.
      break;
    }
    // A comment has no cells, for which all_of is true, so it is dropped here along with rows such
    // as ",,".
    if (!std::ranges::all_of(row->cells, &std::string::empty)) rows.push_back(std::move(*row));
  }
  return rows;
}

}  // namespace orvane::authoring
