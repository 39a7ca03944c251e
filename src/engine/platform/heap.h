#pragma once

namespace orvane::inline engine {

/// While one lives, the program's allocator gives freed memory back to the system at once. Otherwise it may hold a
/// freed span for a moment, so that the next frame, which allocates much the same again, need not have its pages
/// faulted in anew; but memory freed in a burst that nothing takes again soon, such as a scene that goes, then stays
/// resident until something else is freed beside it. Scopes may overlap: the last one to end lets the allocator hold
/// freed memory again.
class GiveBackFreedMemory {
 public:
  /// Tells the allocator whether to give freed memory back at once. Set by the programs whose allocator can hold it;
  /// without one, a scope does nothing.
  using Switch = void (*)(bool atOnce);
  static void SetSwitch(Switch change);

  GiveBackFreedMemory();
  ~GiveBackFreedMemory();
  GiveBackFreedMemory(const GiveBackFreedMemory&) = delete;
  GiveBackFreedMemory& operator=(const GiveBackFreedMemory&) = delete;
};

}  // namespace orvane::inline engine
