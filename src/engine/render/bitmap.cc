#include "engine/render/bitmap.h"

#include <stb/stb_image.h>
#include <stb/stb_image_resize.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <climits>
#include <fstream>
#include <memory>

namespace orvane::inline engine {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;
constexpr int kMaxDecodedSide = 4096;

uint8_t* BytesOf(Bitmap& bitmap) { return reinterpret_cast<uint8_t*>(bitmap.pixels.data()); }
const uint8_t* BytesOf(const Bitmap& bitmap) { return reinterpret_cast<const uint8_t*>(bitmap.pixels.data()); }

Bitmap Resample(const Bitmap& source, int width, int height, stbir_filter filter) {
  Bitmap result(width, height);
  if (source.empty() || result.empty()) return result;
  stbir_resize_uint8_generic(BytesOf(source), source.width, source.height, 0, BytesOf(result), width, height, 0,
                             kChannels, kAlphaChannel, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP, filter,
                             STBIR_COLORSPACE_LINEAR, nullptr);
  return result;
}

// Each channel replaced by the one that `pick` prefers among the pixel and its eight neighbours.
template <typename Pick>
Bitmap NeighbourExtremes(const Bitmap& source, Pick pick) {
  Bitmap result = source;
  const uint8_t* in = BytesOf(source);
  uint8_t* out = BytesOf(result);
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < source.width; ++x, out += kChannels) {
      for (int row = std::max(y - 1, 0); row <= y + 1 && row < source.height; ++row) {
        for (int column = std::max(x - 1, 0); column <= x + 1 && column < source.width; ++column) {
          const uint8_t* neighbour = in + (row * source.width + column) * kChannels;
          for (int c = 0; c < kChannels; ++c) out[c] = pick(out[c], neighbour[c]);
        }
      }
    }
  }
  return result;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
  if (file.empty() || file.size() > INT_MAX) return std::nullopt;
  const int length = static_cast<int>(file.size());
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) return std::nullopt;
  if (width > kMaxDecodedSide || height > kMaxDecodedSide) return std::nullopt;

  const std::unique_ptr<uint8_t, void (*)(void*)> decoded(
      stbi_load_from_memory(bytes, length, &width, &height, &channels, kChannels), stbi_image_free);
  if (!decoded) return std::nullopt;

  Bitmap bitmap(width, height);
  const uint8_t* in = decoded.get();
  for (Pixel& pixel : bitmap.pixels) {
    const auto scaled = [in](int c) { return static_cast<uint8_t>(in[c] * in[kAlphaChannel] / 255); };
    pixel = {scaled(0), scaled(1), scaled(2), in[kAlphaChannel]};
    in += kChannels;
  }
  return bitmap;
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  if (newWidth == width && newHeight == height) return *this;
  return Resample(*this, newWidth, newHeight, STBIR_FILTER_CATMULLROM);
}

Bitmap Bitmap::Halved() const {
  Bitmap result(width / 2, height / 2);
  const uint8_t* in = BytesOf(*this);
  uint8_t* out = BytesOf(result);
  const size_t row = static_cast<size_t>(width) * kChannels;
  for (int y = 0; y < result.height; ++y) {
    const uint8_t* top = in + 2 * y * row;
    for (int x = 0; x < result.width; ++x, top += 2 * kChannels) {
      for (int c = 0; c < kChannels; ++c, ++out) {
        const int sum = top[c] + top[c + kChannels] + top[row + c] + top[row + c + kChannels];
        *out = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
  }
  return result;
}

// An unsharp mask steepens the edges that enlarging has spread out. Holding each value within the
// range of its neighbourhood keeps the mask from drawing halos.
Bitmap Bitmap::EnlargedCrisply(int newWidth, int newHeight) const {
  // Any more brings out the steps of the original pixels.
  constexpr float kSharpening = 0.8f;
  const auto enlarged = [&](const Bitmap& source, stbir_filter filter) {
    return Resample(source, newWidth, newHeight, filter);
  };
  Bitmap result = enlarged(*this, STBIR_FILTER_MITCHELL);
  const Bitmap soft = enlarged(*this, STBIR_FILTER_CUBICBSPLINE);
  const Bitmap low =
      enlarged(NeighbourExtremes(*this, [](auto a, auto b) { return a < b ? a : b; }), STBIR_FILTER_TRIANGLE);
  const Bitmap high =
      enlarged(NeighbourExtremes(*this, [](auto a, auto b) { return a > b ? a : b; }), STBIR_FILTER_TRIANGLE);

  uint8_t* out = BytesOf(result);
  const uint8_t *blurred = BytesOf(soft), *lowest = BytesOf(low), *highest = BytesOf(high);
  for (size_t i = 0, count = result.pixels.size() * kChannels; i < count; ++i) {
    const int value = out[i] + static_cast<int>(kSharpening * static_cast<float>(out[i] - blurred[i]));
    out[i] = static_cast<uint8_t>(std::min<int>(std::max<int>(value, lowest[i]), highest[i]));
  }
  return result;
}

bool Bitmap::SavePng(const std::filesystem::path& path) const {
  constexpr int kColorChannels = 3;
  if (empty()) return false;
  std::vector<uint8_t> colors;
  colors.reserve(pixels.size() * kColorChannels);
  for (const Pixel& pixel : pixels) {
    colors.push_back(pixel.r);
    colors.push_back(pixel.g);
    colors.push_back(pixel.b);
  }
  std::ofstream file(path, std::ios::binary);
  const auto write = [](void* stream, void* data, int size) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(data), size);
  };
  return stbi_write_png_to_func(write, &file, width, height, kColorChannels, colors.data(), 0) && file.flush();
}

}  // namespace orvane::inline engine
