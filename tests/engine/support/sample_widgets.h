#pragma once

#include <string_view>

#include "core/signal.h"
#include "engine/ui/builder.h"

namespace orvane::test {

/// A screen with every widget, for a canvas of 1280 by 720. It leaves the middle free for a board.
class SampleWidgets : public Component {
 public:
  /// A line for each thing that the player does.
  Signal<std::string_view> onUsed;

  /// Creates it on an overlay canvas of its own.
  static SampleWidgets& Create();

  void Build(ui::Builder& ui);

 private:
  void BuildProfile(ui::Builder& ui);
  void BuildOptions(ui::Builder& ui);
  void BuildRivals(ui::Builder& ui);
  void BuildChests(ui::Builder& ui);
  void BuildBattleButton(ui::Builder& ui);
  void BuildTabs(ui::Builder& ui);
};

}  // namespace orvane::test
