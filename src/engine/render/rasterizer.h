#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace orvane::inline engine {

/// Makes the pixels of sprites on a thread of its own, so that a frame need not wait while a large picture is
/// enlarged or painted. The thread starts with the first order.
class Rasterizer {
 public:
  struct Order {
    std::shared_ptr<const Sprite::Source> source;
    int width = 0;
    int height = 0;
    Bitmap bitmap;
    /// The source threw. Made again where it was asked for, the error is reported there.
    bool failed = false;
  };

  Rasterizer() = default;
  Rasterizer(const Rasterizer&) = delete;
  Rasterizer& operator=(const Rasterizer&) = delete;

  void Request(std::shared_ptr<const Sprite::Source> source, int width, int height);
  /// The orders made since the last call, in the order they were given. Each still holds its source, so that no
  /// source ends on the other thread.
  std::vector<Order> TakeMade();

 private:
  void Work(const std::stop_token& stop);

  std::mutex m_lock;
  std::condition_variable_any m_ordered;
  std::deque<Order> m_waiting;
  std::vector<Order> m_made;
  // Last, so that it stops, once the picture that it makes is done, before what it works on goes.
  std::jthread m_thread;
};

}  // namespace orvane::inline engine
