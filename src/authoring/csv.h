#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "authoring/problem.h"

namespace orvane::authoring {

struct CsvRow {
  int line = 0;
  std::vector<std::string> cells;
};

/// Splits CSV as spreadsheets write it. Blank lines and lines that start with '#' are left out.
/// Broken quoting is a problem of `file`, and ends the rows.
std::vector<CsvRow> ParseCsv(std::string_view text, const std::string& file, Problems& problems);

}  // namespace orvane::authoring
