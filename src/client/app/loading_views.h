#pragma once

#include <vector>

#include "client/theme/kit.h"

namespace orvane::inline client {

/// A row of points that light up one after another and fade.
class LoadingPointProgress final : public Component {
 public:
  void Build(theme::Kit& ui);

 private:
  void OnFrame() override;

  std::vector<Ref<ui::Image>> objects;
};

/// The sign of a request, which appears only once that has taken long enough to be noticed.
class LoadingNetwork final : public Component {
 public:
  void Build(theme::Kit& ui);

 private:
  void OnEnabled() override;

  Ref<Node> _loadImage;
};

/// Covers a change of scene with a tumbling die.
class LoadingCurtain final : public Component {
 public:
  void Drop();
  /// It is gone after so many seconds.
  void Lift(float seconds);
  void Build(theme::Kit& ui);

 private:
  void OnEnabled() override { StartRoutine(Tumble()); }
  Routine Tumble();

  Ref<ui::Group> m_group;
  Ref<ui::Image> m_die;
  Tween m_fade;
};

}  // namespace orvane::inline client
