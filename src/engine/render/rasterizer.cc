/*
 * Makes bitmaps with margins on a worker thread. Request queues an order under the lock and wakes
 * Work, which hands the finished order to m_made, where TakeMade collects it. The lock guards the
 * queues and m_made, but is released while pixels are made.
 */
#include "engine/render/rasterizer.h"

#include <algorithm>

namespace orvane::inline engine {
namespace {

enum class Margin : uint8_t { Clear, RepeatEdge };

Bitmap WithMargin(const Bitmap& bitmap, Margin margin) {
  Bitmap result(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < bitmap.height; ++y) std::copy_n(&bitmap.At(0, y), bitmap.width, &result.At(1, y + 1));
  if (margin == Margin::Clear) return result;

  // Columns come first, so that the full-width row copies below also fill the corners.
  for (int y = 1; y <= bitmap.height; ++y) {
    result.At(0, y) = result.At(1, y);
    result.At(bitmap.width + 1, y) = result.At(bitmap.width, y);
  }
  std::copy_n(&result.At(0, 1), result.width, &result.At(0, 0));
  std::copy_n(&result.At(0, bitmap.height), result.width, &result.At(0, bitmap.height + 1));
  return result;
}

void Make(Rasterizer::PictureOrder& order) {
  order.bitmap = ForPage(order.source->rasterize(order.width, order.height));
}

void Make(Rasterizer::GlyphOrder& order) {
  order.glyph = ForPage(FontLibrary::Instance().RasterizeOutline(order.id, order.size, order.shift, order.outline));
}

// Takes the first order that waits, makes it without the lock, and hands it back.
template <class Order>
void MakeFirst(std::unique_lock<std::mutex>& held, std::deque<Order>& waiting, std::vector<Order>& made) {
  Order order = std::move(waiting.front());
  waiting.pop_front();
  // `order` now belongs to this thread alone, so requests and TakeMade need not wait for it.
  held.unlock();
  try {
    Make(order);
  } catch (...) {
    // An exception that left the thread would end the program.
    order.failed = true;
  }
  held.lock();
  made.push_back(std::move(order));
}

}  // namespace

Bitmap ForPage(const Bitmap& picture) { return WithMargin(picture, Margin::RepeatEdge); }

GlyphBitmap ForPage(GlyphBitmap glyph) {
  if (!glyph.bitmap.empty()) glyph.bitmap = WithMargin(glyph.bitmap, Margin::Clear);
  return glyph;
}

template <class Order>
void Rasterizer::Add(std::deque<Order>& waiting, Order order) {
  {
    const std::scoped_lock held(m_lock);
    waiting.push_back(std::move(order));
  }
  // Read and set outside the lock, so requests must come from one thread. An early notification is
  // not lost, since Work checks the queues before it sleeps.
  if (!m_thread.joinable()) m_thread = std::jthread([this](const std::stop_token& stop) { Work(stop); });
  m_ordered.notify_one();
}

void Rasterizer::Request(PictureOrder order) { Add(m_pictures, std::move(order)); }

void Rasterizer::Request(GlyphOrder order) { Add(m_glyphs, std::move(order)); }

Rasterizer::Made Rasterizer::TakeMade() {
  const std::scoped_lock held(m_lock);
  return std::exchange(m_made, {});
}

void Rasterizer::Work(const std::stop_token& stop) {
  std::unique_lock held(m_lock);
  // After a stop this still returns true while orders wait, so the queues are emptied before the
  // thread ends.
  while (m_ordered.wait(held, stop, [&] { return !m_glyphs.empty() || !m_pictures.empty(); })) {
    if (!m_glyphs.empty()) {
      MakeFirst(held, m_glyphs, m_made.glyphs);
    } else {
      MakeFirst(held, m_pictures, m_made.pictures);
    }
  }
}

}  // namespace orvane::inline engine
