/*
 * Readies the client's templates, tables and UI root once, then puts a built layout or a
 * template's copy on the root's default panel, stepping the app to bring it forward.
 */
#include "sim/screens/stage.h"

#include "client/app/start_up.h"
#include "client/assets/client_tables.h"
#include "client/widgets/ui_root.h"
#include "engine/render/screen.h"
#include "lobby/templates.h"
#include "match/templates.h"
#include "tables/built_tables.h"

namespace orvane::sim {

Stage::Stage(Vec2 screenSize) {
  Screen::Current().size = screenSize;
  RegisterClient();
  match::RegisterMatch();
  lobby::RegisterLobby();
  ClientTables::Instance().LoadTablesFrom(tables::BuiltTableFiles());
  UIRoot::WakeUp();
}

void Stage::Show(const std::function<void(theme::Kit& ui)>& build) {
  Node::Create("Screen", UIRoot::DefaultPanel(), [&](Node& root) {
    theme::Kit ui(root);
    ui.Root().Fill();
    build(ui);
  });
  app.Step();
}

Ref<Node> Stage::ShowTemplate(std::string_view path) { return Instantiate(path, UIRoot::DefaultPanel()); }

// Runs whole steps, so a wait is rounded up to the next step; zero or less runs none.
void Stage::Wait(double seconds) {
  for (double waited = 0; waited < seconds; waited += App::kDefaultStep) app.Step();
}

}  // namespace orvane::sim
