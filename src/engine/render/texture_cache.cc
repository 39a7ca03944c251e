#include "engine/render/texture_cache.h"

#include <atomic>

#include "core/lists.h"
#include "core/numbers.h"
#include "engine/render/font_library.h"

namespace orvane::inline engine {
namespace {

// Half as high as wide, so that a page that goes takes less with it, while the widest picture still fits. Each is
// resident in full the moment it is made, however little it holds.
constexpr glm::ivec2 kPageSize{2048, 1024};
// A picture taller than a page has one of these, which counts for the pages that it covers.
constexpr int kTallPageHeight = 2048;
constexpr int kMaxPageArea = 4 * kPageSize.x * kPageSize.y;
constexpr float kMaxPackedSide = 1280;
constexpr int kWholeHeight = 256;
constexpr size_t kGlyphsReserved = 8192;
// Shelves are as high as their pictures, rounded up to this.
constexpr int kShelfStep = 8;

int ShelfHeight(int pictureHeight) { return (pictureHeight + kShelfStep - 1) / kShelfStep * kShelfStep; }

// Sizes come in steps, so that a sprite that grows or shrinks is not rasterized in every frame. Small
// ones are cheap to make and lose most by being resampled, so their steps are finer.
// One that is resizing passes many sizes in a few frames, and takes the coarse steps throughout.
int SteppedHeight(const Sprite& sprite, float wanted, bool resizing = false) {
  const float limit = std::min<float>(sprite.source()->maxHeight, kMaxPackedSide / std::max(sprite.aspect(), 1.0f));
  wanted = wanted > 8 ? std::min(wanted, kMaxPackedSide) : 8;
  const float stepsPerDoubling = wanted < 64 && !resizing ? 6 : 2;
  const float stepped = std::exp2(std::ceil(std::log2(wanted) * stepsPerDoubling - 0.1f) / stepsPerDoubling);
  return std::max(1, RoundHalfAway(std::min(stepped, limit)));
}

int WidthAt(const Sprite& sprite, int height) {
  return static_cast<int>(std::clamp(height * sprite.aspect() + 0.5f, 1.0f, kMaxPackedSide));
}

Bitmap Rasterize(const Sprite& sprite, int height) {
  return sprite.source()->rasterize(WidthAt(sprite, height), height);
}

// A glyph's key holds, from the top bits down, its face and index, its size and outline in quarters of a pixel, and
// its phase. The same key with the outline above the size orders the sizes of one glyph and outline together.
constexpr int kSizeBits = 16;
constexpr int kOutlineBits = 8;
constexpr uint64_t kSizeMask = (uint64_t{1} << kSizeBits) - 1;
constexpr uint64_t kOutlineMask = (uint64_t{1} << kOutlineBits) - 1;
constexpr uint64_t kPhaseMask = 0xFF;
constexpr uint64_t kGlyphMask = ~uint64_t{0} << 32;

uint64_t SizeOfKey(uint64_t key) { return key >> 16 & kSizeMask; }
uint64_t OutlineOfKey(uint64_t key) { return key >> 8 & kOutlineMask; }

uint64_t BySize(uint64_t key) {
  return (key & kGlyphMask) | OutlineOfKey(key) << 24 | SizeOfKey(key) << 8 | (key & kPhaseMask);
}

// The glyph and outline, which all its sizes and phases share.
uint64_t LookOf(uint64_t key) { return BySize(key) & ~(kSizeMask << 8 | kPhaseMask); }

uint64_t NewPagesVersion() {
  static std::atomic<uint64_t> last{0};
  return ++last;
}

uint64_t FromBySize(uint64_t bySize) {
  const uint64_t size = bySize >> 8 & kSizeMask;
  const uint64_t outline = bySize >> 24 & kOutlineMask;
  return (bySize & kGlyphMask) | size << 16 | outline << 8 | (bySize & kPhaseMask);
}

}  // namespace

TextureCache::TextureCache() : m_pagesVersion(NewPagesVersion()) {
  // Room at once for the glyphs that a match or the lobby makes, since a map that grows builds its buckets again, all
  // in the frame that adds one too many: at two thousand glyphs that took a fifth of a millisecond.
  m_glyphs.reserve(kGlyphsReserved);
  m_glyphsBySize.reserve(kGlyphsReserved);
}

TextureRegion TextureCache::FindSprite(const Sprite& sprite, float heightInPixels, bool resizing) {
  if (!sprite.source()->rasterize) return FindWhole(sprite);
  const int height = SteppedHeight(sprite, heightInPixels, resizing);
  RecentSprite& recent = RecentSlot(sprite.source().get(), height);
  if (recent.source == sprite.source().get() && recent.height == height && recent.pagesVersion == m_pagesVersion) {
    return Use(*recent.placed);
  }
  std::map<int, PlacedRegion>& sizes = m_sprites[sprite.source()];
  const auto made = sizes.find(height);
  if (made != sizes.end() || waitsForPictures) {
    PlacedRegion& placed = made != sizes.end() ? made->second : Make(sprite, height);
    // After making it, since packing it may have dropped a page.
    recent = {sprite.source().get(), height, m_pagesVersion, &placed};
    return Use(placed);
  }
  if (m_ordered[sprite.source()].insert(height).second) {
    m_rasterizer.Request({.source = sprite.source(), .width = WidthAt(sprite, height), .height = height});
  }
  ++m_standIns;
  if (sizes.empty()) return {};
  const auto larger = sizes.lower_bound(height);
  return Use(larger != sizes.end() ? larger->second : std::prev(sizes.end())->second);
}

// Packing may drop a page, and with it what the maps hold, so the region is put in its place only after.
TextureCache::PlacedRegion& TextureCache::Make(const Sprite& sprite, int height) {
  const PlacedRegion placed = Pack(ForPage(Rasterize(sprite, height)));
  return m_sprites[sprite.source()][height] = placed;
}

TextureCache::RecentSprite& TextureCache::RecentSlot(const Sprite::Source* source, int height) {
  // The low bits of an address are those of its alignment.
  constexpr int kAlignmentBits = 4;
  const auto at = reinterpret_cast<uintptr_t>(source) >> kAlignmentBits;
  return m_recentSprites[(at ^ static_cast<uintptr_t>(height) * 0x9E3779B1u) % kRecentSprites];
}

void TextureCache::PackMadePictures(std::vector<Rasterizer::PictureOrder> made) {
  for (Rasterizer::PictureOrder& order : made) {
    const auto ordered = m_ordered.find(order.source);
    if (ordered != m_ordered.end() && ordered->second.erase(order.height) > 0 && ordered->second.empty()) {
      m_ordered.erase(ordered);
    }
    // A source that everybody else let go of while it was being made is not drawn again.
    if (order.source.use_count() == 1) continue;
    if (const auto sizes = m_sprites.find(order.source);
        sizes != m_sprites.end() && sizes->second.contains(order.height)) {
      continue;
    }
    if (order.failed) order.bitmap = ForPage(order.source->rasterize(order.width, order.height));
    const PlacedRegion placed = Pack(std::move(order.bitmap));
    m_sprites[order.source][order.height] = placed;
  }
}

TextureRegion TextureCache::FindWhole(const Sprite& sprite) {
  std::shared_ptr<Texture>& texture = m_wholes[sprite.source()];
  if (!sprite.source()->rasterize) {
    if (!texture) {
      texture = std::make_shared<Texture>(sprite.size());
      // It may be shown before any camera has drawn into it.
      texture->pending.push_back({{0, 0}, Bitmap(texture->size.x, texture->size.y)});
    }
    return {texture.get(), {0, 0}, {1, 1}};
  }
  if (!texture) {
    Bitmap bitmap = Rasterize(sprite, SteppedHeight(sprite, kWholeHeight));
    texture = std::make_shared<Texture>(glm::ivec2(bitmap.width, bitmap.height), /*tiled=*/true);
    texture->pending.push_back({{0, 0}, std::move(bitmap)});
  }
  return {texture.get(), {0, 1}, {1, 0}};
}

TextureCache::Glyph TextureCache::FindGlyph(GlyphId id, float size, int phase, float outline) {
  KeptGlyph once;
  return FindGlyph(id, size, phase, outline, once);
}

TextureCache::Glyph TextureCache::FindGlyph(GlyphId id, float size, int phase, float outline, KeptGlyph& kept) {
  constexpr float kMaxOutline = 63;
  const auto quarters = [](float pixels) { return static_cast<uint64_t>(RoundHalfAway(pixels * 4)); };
  outline = std::min(outline, kMaxOutline);
  const uint64_t key = uint64_t{id.face} << 48 | uint64_t{id.index} << 32 | quarters(size) << 16 |
                       quarters(outline) << 8 | static_cast<uint64_t>(phase);
  // Glyphs are never replaced, and are moved or removed only with their page.
  if (kept.key == key && kept.pagesVersion == m_pagesVersion) return Use(*kept.placed);
  kept = {.key = key};
  if (const auto made = m_glyphs.find(key); made != m_glyphs.end()) {
    kept = {key, m_pagesVersion, &made->second};
    return Use(made->second);
  }

  const float shift = static_cast<float>(phase) / kGlyphPhases;
  if (waitsForPictures) {
    StoreGlyph(key, ForPage(FontLibrary::Instance().RasterizeOutline(id, size, shift, outline)));
    PlacedGlyph& made = m_glyphs.at(key);
    kept = {key, m_pagesVersion, &made};
    return Use(made);
  }
  if (m_orderedGlyphs.insert(key).second) {
    m_rasterizer.Request({.key = key, .id = id, .size = size, .shift = shift, .outline = outline});
  }
  ++m_standIns;
  return GlyphStandIn(key);
}

// Packing may drop a page, and with it what the maps hold, so the glyph is put in its place only after.
const TextureCache::Glyph& TextureCache::StoreGlyph(uint64_t key, GlyphBitmap glyph) {
  PlacedGlyph made;
  if (!glyph.bitmap.empty()) {
    // Less the margin on either side.
    const int width = glyph.bitmap.width - 2;
    const int height = glyph.bitmap.height - 2;
    made.glyph.rect = Rect::FromCorners({glyph.left, glyph.top - height}, {glyph.left + width, glyph.top});
    const PlacedRegion placed = Pack(std::move(glyph.bitmap));
    made.glyph.region = placed.region;
    made.place = placed.place;
  }
  AddBySize(key);
  return (m_glyphs[key] = made).glyph;
}

void TextureCache::AddBySize(uint64_t key) {
  std::vector<uint64_t>& sizes = m_glyphsBySize[LookOf(key)];
  sizes.insert(std::ranges::lower_bound(sizes, BySize(key)), BySize(key));
}

void TextureCache::RemoveBySize(uint64_t key) {
  const auto look = m_glyphsBySize.find(LookOf(key));
  if (look == m_glyphsBySize.end()) return;
  std::erase(look->second, BySize(key));
  if (look->second.empty()) m_glyphsBySize.erase(look);
}

// Another phase of the same size is all but the same; another size is scaled, which blurs it a little for the frame
// or two that the right one takes.
TextureCache::Glyph TextureCache::GlyphStandIn(uint64_t key) {
  const auto look = m_glyphsBySize.find(LookOf(key));
  if (look == m_glyphsBySize.end()) return {};
  const std::vector<uint64_t>& sizes = look->second;
  const auto larger = std::ranges::lower_bound(sizes, BySize(key) & ~kPhaseMask);
  const auto distance = [&](auto made) {
    const auto size = static_cast<int64_t>(*made >> 8 & kSizeMask);
    return std::abs(size - static_cast<int64_t>(SizeOfKey(key)));
  };
  auto nearest = larger;
  if (larger != sizes.begin() && (larger == sizes.end() || distance(std::prev(larger)) < distance(larger))) {
    nearest = std::prev(larger);
  }

  const uint64_t madeKey = FromBySize(*nearest);
  const Glyph& made = Use(m_glyphs.at(madeKey));
  const float scale = static_cast<float>(SizeOfKey(key)) / static_cast<float>(SizeOfKey(madeKey));
  return {made.region, Rect::FromCorners(made.rect.min() * scale, made.rect.max() * scale)};
}

void TextureCache::PackMadeGlyphs(std::vector<Rasterizer::GlyphOrder> made) {
  for (Rasterizer::GlyphOrder& order : made) {
    m_orderedGlyphs.erase(order.key);
    // A frame that waited has made it meanwhile.
    if (m_glyphs.contains(order.key)) continue;
    if (order.failed) {
      order.glyph = ForPage(FontLibrary::Instance().RasterizeOutline(order.id, order.size, order.shift, order.outline));
    }
    StoreGlyph(order.key, std::move(order.glyph));
  }
}

void TextureCache::Trim() {
  ++m_frame;
  Rasterizer::Made made = m_rasterizer.TakeMade();
  PackMadeGlyphs(std::move(made.glyphs));
  PackMadePictures(std::move(made.pictures));
  std::erase_if(m_wholes, [](const auto& entry) { return entry.first.expired(); });
  DropPagesBeyondLimit();
}

// What the screens show now is mostly on the pages drawn from lately, so it is not rasterized again; what is left on
// a page that goes is made again when it is next drawn. The last page takes what is new, and stays. A page that the
// frame being drawn has taken something from stays too, until the frame is over.
void TextureCache::DropPagesBeyondLimit() {
  const auto area = [&] {
    int sum = 0;
    for (const Page& page : m_pages) sum += page.texture->size.x * page.texture->size.y;
    return sum;
  };
  while (m_pages.size() > 1 && area() > kMaxPageArea) {
    const auto least = std::min_element(m_pages.begin(), std::prev(m_pages.end()),
                                        [](const Page& a, const Page& b) { return a.lastUsed < b.lastUsed; });
    if (least->lastUsed == m_frame) return;
    DropPage(least);
  }
}

void TextureCache::DropPage(std::vector<Page>::iterator least) {
  const std::shared_ptr<Texture> page = least->texture;
  m_pages.erase(least);
  if (!waitsForPictures) MoveInUse(page);
  for (auto source = m_sprites.begin(); source != m_sprites.end();) {
    std::erase_if(source->second, [&](const auto& entry) { return entry.second.region.texture == page.get(); });
    source = source->second.empty() || source->first.expired() ? m_sprites.erase(source) : std::next(source);
  }
  std::erase_if(m_glyphs, [&](const auto& entry) {
    if (entry.second.glyph.region.texture != page.get()) return false;
    RemoveBySize(entry.first);
    return true;
  });
  m_pagesVersion = NewPagesVersion();
}

// A live frame would show what it drew last from the page blank until it is made again, so that goes to the last page
// instead, in the order it lay in, as far as there is room; the Gpu copies it there before the page is freed.
void TextureCache::MoveInUse(const std::shared_ptr<Texture>& page) {
  struct Moving {
    Place* place;
    TextureRegion* region;
  };
  std::vector<Moving> moving;
  const auto add = [&](Place& place, TextureRegion& region) {
    if (region.texture == page.get() && place.lastUsed + 1 >= m_frame) moving.push_back({&place, &region});
  };
  for (auto& [source, sizes] : m_sprites) {
    if (source.expired()) continue;
    for (auto& [height, placed] : sizes) add(placed.place, placed.region);
  }
  for (auto& [key, placed] : m_glyphs) add(placed.place, placed.glyph.region);
  StableSortBy(moving, [](const Moving& each) { return std::pair(each.place->corner.y, each.place->corner.x); });

  Texture& last = *m_pages.back().texture;
  for (const Moving& each : moving) {
    const std::optional<glm::ivec2> corner = PlaceOnLastPage(each.place->size);
    if (!corner) continue;
    last.pendingCopies.push_back({page, each.place->corner, *corner, each.place->size});
    each.place->corner = *corner;
    *each.region = RegionAt(*corner, each.place->size);
  }
}

const TextureRegion& TextureCache::Use(PlacedRegion& placed) {
  placed.place.lastUsed = m_frame;
  MarkUsed(placed.region.texture);
  if (m_noting) m_noting->push_back({&placed.place, placed.region.texture});
  return placed.region;
}

const TextureCache::Glyph& TextureCache::Use(PlacedGlyph& placed) {
  placed.place.lastUsed = m_frame;
  MarkUsed(placed.glyph.region.texture);
  if (m_noting) m_noting->push_back({&placed.place, placed.glyph.region.texture});
  return placed.glyph;
}

// Only a page drop moves or frees a place, and it changes the version, so what was noted under this one is still there.
void TextureCache::TakeAgain(std::span<const Taken> taken) {
  const Texture* marked = nullptr;
  for (const Taken& each : taken) {
    each.place->lastUsed = m_frame;
    if (each.page != marked) MarkUsed(marked = each.page);
  }
  if (m_noting) m_noting->insert(m_noting->end(), taken.begin(), taken.end());
}

void TextureCache::MarkUsed(const Texture* page) {
  for (Page& each : m_pages) {
    if (each.texture.get() == page) each.lastUsed = m_frame;
  }
}

TextureCache::PlacedRegion TextureCache::Pack(Bitmap bitmap) {
  const glm::ivec2 size(bitmap.width, bitmap.height);
  const glm::ivec2 corner = Allocate(size);
  m_pages.back().lastUsed = m_frame;
  m_pages.back().texture->pending.push_back({corner, std::move(bitmap)});
  return {RegionAt(corner, size), {corner, size, m_frame}};
}

TextureRegion TextureCache::RegionAt(glm::ivec2 corner, glm::ivec2 size) const {
  Texture* page = m_pages.back().texture.get();
  const Vec2 first = Vec2(corner + 1) / Vec2(page->size);
  const Vec2 last = Vec2(corner + size - 1) / Vec2(page->size);
  return {page, {first.x, last.y}, {last.x, first.y}};
}

// The picture has its place on the new page before an old one goes, so that what moves from that one goes beside it.
glm::ivec2 TextureCache::Allocate(glm::ivec2 size) {
  if (const std::optional<glm::ivec2> corner = PlaceOnLastPage(size)) return *corner;
  const int height = ShelfHeight(size.y);
  m_pages.push_back(
      {std::make_shared<Texture>(glm::ivec2(kPageSize.x, height > kPageSize.y ? kTallPageHeight : kPageSize.y))});
  m_shelves = {{0, height, size.x}};
  // At once rather than between frames, so that a frame that fills a page does not hold one page too many.
  DropPagesBeyondLimit();
  return {0, 0};
}

// A picture takes the snuggest shelf that has room and is not much taller than the picture. Shelves that took only
// pictures of their own height left most of the pages empty. With no room on the page for a new shelf, any taller
// shelf will do, before the page is given up. Each picture keeps its margin wherever it lies.
std::optional<glm::ivec2> TextureCache::PlaceOnLastPage(glm::ivec2 size) {
  if (m_pages.empty()) return std::nullopt;
  const int height = ShelfHeight(size.y);
  const int tallest = height + std::max(kShelfStep, height / 4);
  const auto snuggest = [&](int limit) {
    Shelf* best = nullptr;
    for (Shelf& shelf : m_shelves) {
      if (shelf.height < size.y || shelf.height > limit || shelf.used + size.x > kPageSize.x) continue;
      if (!best || shelf.height < best->height) best = &shelf;
    }
    return best;
  };
  const auto placeOn = [&](Shelf& shelf) {
    shelf.used += size.x;
    return glm::ivec2(shelf.used - size.x, shelf.y);
  };
  if (Shelf* shelf = snuggest(tallest)) return placeOn(*shelf);

  const int y = m_shelves.empty() ? 0 : m_shelves.back().y + m_shelves.back().height;
  const int pageHeight = m_pages.back().texture->size.y;
  if (y + height <= pageHeight) {
    m_shelves.push_back({y, height, size.x});
    return glm::ivec2(0, y);
  }
  if (Shelf* shelf = snuggest(pageHeight)) return placeOn(*shelf);
  return std::nullopt;
}

}  // namespace orvane::inline engine
