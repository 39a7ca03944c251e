#pragma once

#include "client/app/start_up.h"
#include "client/assets/client_tables.h"
#include "client/theme/kit.h"
#include "client/widgets/ui_root.h"
#include "engine/support/app_fixture.h"
#include "engine/ui/driver.h"
#include "tables/built_tables.h"

namespace orvane::test {

/// A fixture with the starter tables, the client's templates and an empty UI root. It has no account and no server.
class ScreenTest : public AppTest {
 protected:
  ScreenTest() : ScreenTest(tables::BuiltTableFiles()) {}
  explicit ScreenTest(tables::TableSource tables) {
    RegisterClient();
    ClientTables::Instance().LoadTablesFrom(std::move(tables));
    UIRoot::WakeUp();
  }

  /// Puts a layout on the default panel and lets it settle.
  Node& Show(const std::function<void(theme::Kit& ui)>& build) {
    Node& screen = *Node::Create("Screen", UIRoot::DefaultPanel(), [&](Node& root) {
      theme::Kit ui(root);
      ui.Root().Fill();
      build(ui);
    });
    StepFrames();
    return screen;
  }

  ui::Driver player;
};

}  // namespace orvane::test
