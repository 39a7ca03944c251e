#pragma once

#include <string>
#include <vector>

namespace orvane::authoring {

/// A mistake in the content, and where a designer finds it. A part of the place that does not apply is empty or 0.
struct Problem {
  std::string file;
  int line = 0;
  std::string column;
  std::string message;

  /// "file:line: column: message"
  std::string ToText() const;
};

using Problems = std::vector<Problem>;

}  // namespace orvane::authoring
