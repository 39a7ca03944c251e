#pragma once

#include <functional>

#include "client/theme/kit.h"
#include "engine/scene/app.h"
#include "engine/ui/driver.h"

namespace orvane::sim {

/// A fresh client with the starter tables, all templates and an empty UI root, on which one screen is put up.
class Stage {
 public:
  explicit Stage(Vec2 screenSize);

  /// Puts a layout on the default panel.
  void Show(const std::function<void(theme::Kit& ui)>& build);
  /// Puts a copy of a template there.
  template <class T>
  T& Show(std::string_view path) {
    return *Ref<T>(ShowTemplate(path)->Get<T>());
  }

  void Wait(double seconds);

  App app{{.seed = 1}};
  /// To tap through to a tab or a pop-up.
  ui::Driver player;

 private:
  Ref<Node> ShowTemplate(std::string_view path);
};

}  // namespace orvane::sim
