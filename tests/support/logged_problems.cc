/*
 * Keeps a count of living collectors, which the observer in main.cc asks for through AreCollected
 * before it turns a problem line into a test failure.
 */
#include "support/logged_problems.h"

#include <algorithm>

namespace orvane::test {
namespace {

int g_collectors = 0;

}  // namespace

// m_lines is declared before m_observer, so the list exists before the first line can arrive and
// outlives the observer.
LoggedProblems::LoggedProblems()
    : m_observer([this](LogLevel level, std::string_view line) {
        if (IsProblem(level)) m_lines.emplace_back(line);
      }) {
  ++g_collectors;
}

LoggedProblems::~LoggedProblems() { --g_collectors; }

bool LoggedProblems::AreCollected() { return g_collectors > 0; }

bool LoggedProblems::Mention(std::string_view text) const {
  return std::ranges::any_of(m_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace orvane::test
