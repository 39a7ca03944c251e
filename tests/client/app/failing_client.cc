#include <stdexcept>
#include <thread>

#include "client/app/main_controller.h"
#include "client/app/settings.h"
#include "engine/scene/app.h"

// Fails three times in 61 seconds of its own time, and waits for its reports to go. The argument is a settings file.
int main(int argc, char** argv) {
  using namespace orvane;
  if (argc != 2) return EXIT_FAILURE;
  App app;
  Settings::Current().Read(argv[1]);
  MainController::Instance();

  for (const char* fault : {"first fault é", "second fault", "third fault"}) {
    Guarded([&] { throw std::runtime_error(fault); });
    while (Mailer::Current().IsBusy()) {
      app.Step(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    app.Step(30.5);
  }
  return EXIT_SUCCESS;
}
