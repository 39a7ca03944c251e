#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane::inline engine {

/// Pixels in memory, top row first, with their colour already multiplied by their alpha.
struct Bitmap {
  struct Pixel {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Pixel&) const = default;
  };

  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  /// Reads a PNG or a JPEG. Nothing for damaged or unreasonably large ones.
  static std::optional<Bitmap> Decode(std::string_view file);

  bool empty() const { return pixels.empty(); }
  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  Bitmap Resized(int newWidth, int newHeight) const;
  /// Half as wide and as high, rounded down, each pixel the mean of four. The colours must be premultiplied.
  Bitmap Halved() const;
  /// Enlarges flat-coloured art, keeping its outlines about as crisp as they were.
  Bitmap EnlargedCrisply(int newWidth, int newHeight) const;

  /// Writes the colours without alpha. False when the file cannot be written.
  [[nodiscard]] bool SavePng(const std::filesystem::path& path) const;

  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;
};

}  // namespace orvane::inline engine
