#include "engine/render/rasterizer.h"

namespace orvane::inline engine {

void Rasterizer::Request(std::shared_ptr<const Sprite::Source> source, int width, int height) {
  {
    const std::scoped_lock held(m_lock);
    m_waiting.push_back({std::move(source), width, height, {}});
  }
  if (!m_thread.joinable()) m_thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  m_ordered.notify_one();
}

std::vector<Rasterizer::Order> Rasterizer::TakeMade() {
  const std::scoped_lock held(m_lock);
  return std::exchange(m_made, {});
}

void Rasterizer::Work(const std::stop_token& stop) {
  std::unique_lock held(m_lock);
  while (m_ordered.wait(held, stop, [&] { return !m_waiting.empty(); })) {
    Order order = std::move(m_waiting.front());
    m_waiting.pop_front();
    held.unlock();
    try {
      order.bitmap = order.source->rasterize(order.width, order.height);
    } catch (...) {
      order.failed = true;
    }
    held.lock();
    m_made.push_back(std::move(order));
  }
}

}  // namespace orvane::inline engine
