#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/font_library.h"
#include "engine/render/sprite.h"

namespace orvane::inline engine {

/// A picture as a page of textures takes it: one more pixel on every side, repeating its edge, keeps the filter from
/// reading the neighbours on the page.
Bitmap ForPage(const Bitmap& picture);
/// A glyph as a page takes it: its bitmap has a clear margin of one pixel, and stays empty for a blank.
GlyphBitmap ForPage(GlyphBitmap glyph);

/// Makes the pixels of sprites and glyphs on a thread of its own, as a page takes them, so that a live frame need not
/// wait while they are made, nor copy them into their margins. The thread starts with the first order.
class Rasterizer {
 public:
  struct PictureOrder {
    std::shared_ptr<const Sprite::Source> source;
    int width = 0;
    int height = 0;
    /// With its margin, `width` and `height` within it.
    Bitmap bitmap;
    /// The source threw. Made again where it was asked for, the error is reported there.
    bool failed = false;
  };
  /// The arguments of `FontLibrary::RasterizeOutline`.
  struct GlyphOrder {
    /// What the one who ordered it knows it by.
    uint64_t key = 0;
    GlyphId id;
    float size = 0;
    float shift = 0;
    float outline = 0;
    /// With its margin.
    GlyphBitmap glyph;
    bool failed = false;
  };
  struct Made {
    std::vector<PictureOrder> pictures;
    std::vector<GlyphOrder> glyphs;
  };

  Rasterizer() = default;
  Rasterizer(const Rasterizer&) = delete;
  Rasterizer& operator=(const Rasterizer&) = delete;

  void Request(PictureOrder order);
  /// Glyphs go before the pictures that wait, since a glyph takes a few microseconds and a picture up to ten
  /// milliseconds.
  void Request(GlyphOrder order);
  /// The orders made since the last call, each kind in the order it was given. A picture's order still holds its
  /// source, so that no source ends on the other thread.
  Made TakeMade();

 private:
  template <class Order>
  void Add(std::deque<Order>& waiting, Order order);
  void Work(const std::stop_token& stop);

  std::mutex m_lock;
  std::condition_variable_any m_ordered;
  std::deque<GlyphOrder> m_glyphs;
  std::deque<PictureOrder> m_pictures;
  Made m_made;
  // Last, so that it stops, once what it makes is done, before what it works on goes.
  std::jthread m_thread;
};

}  // namespace orvane::inline engine
