#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/log.h"

namespace orvane::test {

/// A logged error, exception or missing asset fails the running test, unless one of these is there to collect it.
class LoggedProblems {
 public:
  LoggedProblems();
  ~LoggedProblems();

  static bool IsProblem(LogLevel level) { return level >= LogLevel::Missing; }
  static bool AreCollected();

  const std::vector<std::string>& Lines() const { return m_lines; }
  bool Mention(std::string_view text) const;

 private:
  std::vector<std::string> m_lines;
  LogObserver m_observer;
};

}  // namespace orvane::test
