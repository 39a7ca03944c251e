#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace orvane::sim {

/// Runs `work(0)` to `work(count - 1)`, each in a process of its own and `jobs` of them at a time, so that one that
/// crashes loses only its own answer.
std::vector<std::optional<std::string>> RunInProcesses(int count, int jobs,
                                                       const std::function<std::string(int)>& work);

}  // namespace orvane::sim
