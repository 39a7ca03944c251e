// Draws the sample scene without a display, saves its pictures and tells what a frame costs.
// Usage: showcase_bench [folder for the pictures]

#include <fmt/core.h>

#include "engine/platform/display.h"
#include "engine/render/screen.h"
#include "engine/scene/app.h"
#include "engine/scene/scene.h"
#include "engine/support/sample_board.h"
#include "engine/support/sample_widgets.h"

namespace orvane {
namespace {

// Each frame is read back too, which stands in for showing it in a window.
double MedianMilliseconds(App& app, Display& display) {
  // An odd count, so that the middle one of the sorted times, at index 20, is a true median. A few
  // slow frames hardly move it.
  std::vector<double> times(41);
  for (double& time : times) {
    const auto start = std::chrono::steady_clock::now();
    app.Step();
    display.Capture();
    time = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  std::ranges::sort(times);
  return times[times.size() / 2];
}

// Times the frames first and captures once more for the file, so that writing the PNG is not in
// the measured time. False means that the picture could not be saved.
bool Measure(App& app, Display& display, const std::filesystem::path& picture) {
  const double milliseconds = MedianMilliseconds(app, display);
  fmt::print("{}: {:.1f} ms a frame, {} draw calls\n", picture.string(), milliseconds, display.drawCalls());
  return display.Capture().SavePng(picture);
}

// Each view changes the one before, so the order matters: the post effects are cleared before the
// close-up, and the lens and rotation are restored before the size grows. The first picture that
// cannot be saved ends the run.
bool RunShowcase(const std::filesystem::path& folder) {
  App app({.seed = 1});
  Display display(app, {.offscreen = true});
  Camera* camera = test::BuildSampleBoard();
  test::SampleWidgets::Create();
  if (!Measure(app, display, folder / "showcase_720.png")) return false;

  camera->post = {.vignette = 0.6f, .vignetteBlur = 1, .profile = {.saturation = 1.15f, .contrast = 1.05f}};
  if (!Measure(app, display, folder / "showcase_post.png")) return false;

  camera->post = {};
  // Keeps the board's own value, 20, for the last picture, which goes back to the wide view.
  const float fieldOfView = std::exchange(camera->fieldOfView, 5.5f);
  const Quat rotation = camera->node()->rotation();
  camera->node()->Face(Scene::Current().FindNode("Hero")->position() + kUp);
  if (!Measure(app, display, folder / "showcase_close.png")) return false;

  camera->fieldOfView = fieldOfView;
  camera->node()->SetRotation(rotation);
  Screen::Current().size = {2560, 1440};
  return Measure(app, display, folder / "showcase_1440.png");
}

}  // namespace
}  // namespace orvane

int main(int argc, char** argv) {
  if (orvane::RunShowcase(argc > 1 ? argv[1] : ".")) return 0;
  fmt::print(stderr, "Cannot write the pictures\n");
  return 1;
}
