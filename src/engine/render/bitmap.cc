/*
 * Decodes compressed pictures into premultiplied pixels, scales them and writes them out as PNG,
 * leaving codecs and filters to the stb libraries. Scaling works on the raw bytes of a picture,
 * four to a pixel with no padding between rows, and gives a new picture while the source stays as
 * it was. Crisp enlarging combines three resamplings of one source: a sharp one, a soft one, and
 * the range of values around each pixel, which bounds the result. As colours are premultiplied
 * from decoding on, the channels can be averaged without weighing them by alpha.
 */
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
constexpr int kExtremeChannels = 2 * kChannels;
// Compared with the size that the file's header declares, before memory is taken for its pixels.
constexpr int kMaxDecodedSide = 4096;

// Relies on a Pixel being four bytes in the order r, g, b, a, so that the list reads as width *
// height * 4 bytes in a row.
uint8_t* BytesOf(Bitmap& bitmap) { return reinterpret_cast<uint8_t*>(bitmap.pixels.data()); }
const uint8_t* BytesOf(const Bitmap& bitmap) { return reinterpret_cast<const uint8_t*>(bitmap.pixels.data()); }

// An empty source gives a clear picture of the size asked for. The strides of 0 tell stb that the
// rows follow one another without padding, and the flag keeps it from multiplying the colours by
// alpha once more.
Bitmap Resample(const Bitmap& source, int width, int height, stbir_filter filter) {
  Bitmap result(width, height);
  if (source.empty() || result.empty()) return result;
  stbir_resize_uint8_generic(BytesOf(source), source.width, source.height, 0, BytesOf(result), width, height, 0,
                             kChannels, kAlphaChannel, STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_CLAMP, filter,
                             STBIR_COLORSPACE_LINEAR, nullptr);
  return result;
}

/// For each pixel and channel the least and the greatest value among the pixel and its eight neighbours, as one
/// picture of eight channels a pixel: the least four, then the greatest four.
struct Extremes {
  int width;
  int height;
  std::vector<uint8_t> bytes;

  Extremes(int width, int height)
      : width(width), height(height), bytes(static_cast<size_t>(width) * height * kExtremeChannels) {}
  size_t lineBytes() const { return static_cast<size_t>(width) * kExtremeChannels; }
  uint8_t* Line(int y) { return bytes.data() + static_cast<size_t>(y) * lineBytes(); }
  const uint8_t* Line(int y) const { return bytes.data() + static_cast<size_t>(y) * lineBytes(); }
};

// Across each row first and then down each column, which finds the same as looking at all nine at once.
Extremes NeighbourExtremes(const Bitmap& source) {
  const int width = source.width, height = source.height;
  Extremes across(width, height);
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = BytesOf(source) + static_cast<size_t>(y) * width * kChannels;
    uint8_t* out = across.Line(y);
    for (int x = 0; x < width; ++x, out += kExtremeChannels) {
      // At the borders the pixel itself stands in for the missing neighbour. In a row of 10, 50,
      // 20 the first pixel finds 10 and 50, and the last one 20 and 50.
      const uint8_t* left = row + std::max(x - 1, 0) * kChannels;
      const uint8_t* middle = row + x * kChannels;
      const uint8_t* right = row + std::min(x + 1, width - 1) * kChannels;
      for (int c = 0; c < kChannels; ++c) {
        out[c] = std::min({left[c], middle[c], right[c]});
        out[kChannels + c] = std::max({left[c], middle[c], right[c]});
      }
    }
  }
  Extremes result(width, height);
  for (int y = 0; y < height; ++y) {
    const uint8_t* up = across.Line(std::max(y - 1, 0));
    const uint8_t* middle = across.Line(y);
    const uint8_t* down = across.Line(std::min(y + 1, height - 1));
    uint8_t* out = result.Line(y);
    for (size_t pixel = 0; pixel < result.lineBytes(); pixel += kExtremeChannels) {
      for (size_t c = pixel; c < pixel + kChannels; ++c) out[c] = std::min({up[c], middle[c], down[c]});
      for (size_t c = pixel + kChannels; c < pixel + kExtremeChannels; ++c) {
        out[c] = std::max({up[c], middle[c], down[c]});
      }
    }
  }
  return result;
}

// Each channel is resampled on its own, so both extremes take one pass.
Extremes Resample(const Extremes& source, int width, int height, stbir_filter filter) {
  Extremes result(width, height);
  if (source.bytes.empty() || result.bytes.empty()) return result;
  stbir_resize_uint8_generic(source.bytes.data(), source.width, source.height, 0, result.bytes.data(), width, height, 0,
                             kExtremeChannels, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, filter,
                             STBIR_COLORSPACE_LINEAR, nullptr);
  return result;
}

}  // namespace

std::optional<Bitmap> Bitmap::Decode(std::string_view file) {
  // stb takes the length as an int.
  if (file.empty() || file.size() > INT_MAX) return std::nullopt;
  const int length = static_cast<int>(file.size());
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
  int width = 0, height = 0, channels = 0;
  if (!stbi_info_from_memory(bytes, length, &width, &height, &channels)) return std::nullopt;
  if (width > kMaxDecodedSide || height > kMaxDecodedSide) return std::nullopt;

  // Asks for four channels whatever the file holds, so that a picture without alpha comes out
  // opaque.
  const std::unique_ptr<uint8_t, void (*)(void*)> decoded(
      stbi_load_from_memory(bytes, length, &width, &height, &channels, kChannels), stbi_image_free);
  if (!decoded) return std::nullopt;

  Bitmap bitmap(width, height);
  const uint8_t* in = decoded.get();
  for (Pixel& pixel : bitmap.pixels) {
    // Rounds down, so that no colour ends above its alpha: 200 under an alpha of 128 becomes 25600
    // / 255 = 100. Under 255 it is unchanged.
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
  // An odd last column or row is left out: a width of 5 gives 2, made of columns 0 to 3. A side of
  // 1 gives an empty picture.
  Bitmap result(width / 2, height / 2);
  const uint8_t* in = BytesOf(*this);
  uint8_t* out = BytesOf(result);
  const size_t row = static_cast<size_t>(width) * kChannels;
  for (int y = 0; y < result.height; ++y) {
    const uint8_t* top = in + 2 * y * row;
    for (int x = 0; x < result.width; ++x, top += 2 * kChannels) {
      for (int c = 0; c < kChannels; ++c, ++out) {
        // Adding 2 before the division rounds to the nearest: a sum of 10 gives 3, not 2.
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
  Bitmap result = Resample(*this, newWidth, newHeight, STBIR_FILTER_MITCHELL);
  const Bitmap soft = Resample(*this, newWidth, newHeight, STBIR_FILTER_CUBICBSPLINE);
  // The range is found among the source's own pixels and enlarged afterwards. The triangle filter
  // has no negative weights, so the bounds do not overshoot, and the least stays at or below the
  // greatest.
  const Extremes range = Resample(NeighbourExtremes(*this), newWidth, newHeight, STBIR_FILTER_TRIANGLE);

  uint8_t* out = BytesOf(result);
  const uint8_t* blurred = BytesOf(soft);
  const uint8_t* lowest = range.bytes.data();
  for (size_t pixel = 0; pixel < result.pixels.size(); ++pixel, lowest += kExtremeChannels) {
    const uint8_t* highest = lowest + kChannels;
    for (int c = 0; c < kChannels; ++c, ++out, ++blurred) {
      // What the soft picture lacks is added once more in part: 200 over a blurred 180 becomes 200
      // + 0.8 * 20 = 216, and is then held to 210 if that is the greatest nearby.
      const int value = *out + static_cast<int>(kSharpening * static_cast<float>(*out - *blurred));
      *out = static_cast<uint8_t>(std::min<int>(std::max<int>(value, lowest[c]), highest[c]));
    }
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
  // The encoder does not learn whether the stream took its bytes. A file that could not be opened
  // or filled shows in the state of the stream after the flush.
  return stbi_write_png_to_func(write, &file, width, height, kColorChannels, colors.data(), 0) && file.flush();
}

}  // namespace orvane::inline engine
