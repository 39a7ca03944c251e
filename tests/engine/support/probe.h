#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace orvane::test {

/// What has happened, in order.
class Journal {
 public:
  void Note(std::string line) { m_lines.push_back(std::move(line)); }
  Action Noting(std::string line) {
    return {kNoOwner, [this, line = std::move(line)] { Note(line); }};
  }
  /// The lines since the last call, joined by commas.
  std::string Take() {
    std::string joined;
    for (const std::string& line : std::exchange(m_lines, {})) joined += (joined.empty() ? "" : ", ") + line;
    return joined;
  }

 private:
  std::vector<std::string> m_lines;
};

/// Notes each life-cycle hook as "<node> <hook>", and then does what the test has set for that hook.
class Probe : public Component {
 public:
  explicit Probe(Journal& journal) : m_journal(journal) {}

  std::map<std::string, std::function<void()>> on;

 private:
  void OnCreated() override { Hear("created"); }
  void OnEnabled() override { Hear("enabled"); }
  void OnStarted() override { Hear("started"); }
  void OnFrame() override { Hear("frame"); }
  void OnDisabled() override { Hear("disabled"); }
  void OnDestroyed() override { Hear("destroyed"); }
  void OnAppPaused(bool paused) override { Hear(paused ? "paused" : "resumed"); }
  void OnAppFocused(bool focused) override { Hear(focused ? "focused" : "unfocused"); }
  void OnAppQuit() override { Hear("quit"); }

  void Hear(const std::string& hook) {
    m_journal.Note(node()->name + ' ' + hook);
    if (on.contains(hook)) on[hook]();
  }

  Journal& m_journal;
};

/// A component that only hosts routines.
class Host : public Component {};

}  // namespace orvane::test
