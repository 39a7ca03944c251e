// Shows the sample widgets in a real window and prints what the player does with them. Escape ends it.

#include <fmt/core.h>

#include "engine/platform/display.h"
#include "engine/scene/app.h"
#include "engine/support/sample_widgets.h"

namespace {

void Report(std::string_view line) {
  fmt::print("{}\n", line);
  std::fflush(stdout);
}

}  // namespace

int main() {
  using namespace orvane;
  App app({.headless = false});
  Display display(app, {.title = "Sample widgets"});
  test::SampleWidgets::Create().onUsed.Add(kNoOwner, Report);
  ui::Input::Current().onBack.Add(kNoOwner, [&app] { app.Quit(); });

  display.RunFrame();
  Report("ready");
  display.Run();
  Report("closed");
}
