/*
 * Writes a problem as one line of text, leaving out the line number when it is not above 0 and the
 * column when it is empty.
 */
#include "authoring/problem.h"

#include <fmt/core.h>

namespace orvane::authoring {

std::string Problem::ToText() const {
  const std::string place = line > 0 ? fmt::format("{}:{}", file, line) : file;
  return column.empty() ? fmt::format("{}: {}", place, message) : fmt::format("{}: {}: {}", place, column, message);
}

}  // namespace orvane::authoring
