#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/bitmap.h"
#include "engine/render/font_library.h"
#include "engine/render/rasterizer.h"
#include "engine/render/sprite.h"

namespace orvane::inline engine {

/// A texture as the rest of the renderer sees it. The Gpu makes the real one when it is first used.
struct Texture : std::enable_shared_from_this<Texture> {
  struct Patch {
    glm::ivec2 corner;
    Bitmap bitmap;
  };
  /// Pixels that lie in another texture, which stays until they are copied.
  struct Copy {
    std::shared_ptr<Texture> from;
    glm::ivec2 fromCorner;
    glm::ivec2 corner;
    glm::ivec2 size;
  };

  explicit Texture(glm::ivec2 size, bool tiled = false) : size(size), tiled(tiled) {}

  glm::ivec2 size;
  bool tiled;
  /// Pixels that the Gpu has yet to take.
  std::vector<Patch> pending;
  std::vector<Copy> pendingCopies;
};

/// Where a picture lies in a texture.
struct TextureRegion {
  /// The texture coordinates of a point of the picture, given in fractions from its bottom left.
  Vec2 At(Vec2 fraction) const { return bottomLeft + (topRight - bottomLeft) * fraction; }

  bool operator==(const TextureRegion&) const = default;

  Texture* texture = nullptr;
  Vec2 bottomLeft{0};
  Vec2 topRight{0};
};

/// Rasterizes sprites and glyphs at about the size they are drawn and packs them into shared pages, so
/// that they are sharp without mipmaps and most of a screen needs a single texture.
class TextureCache {
 public:
  struct Glyph {
    TextureRegion region;
    /// In pixels from the glyph's origin; empty for a blank.
    Rect rect;
  };
  /// A glyph as a text found it, so that the text finds it again in a later frame without a look-up. It holds while
  /// the glyph is the same and the cache has dropped no page since.
  struct KeptGlyph;
  /// A glyph can be had at this many places across a pixel.
  static constexpr int kGlyphPhases = 3;
  /// A picture or a glyph that a frame took from a page, so that a later frame that draws it again without looking it
  /// up still counts it as drawn.
  struct Taken;

  TextureCache();

  /// Whether a frame waits for the pictures and glyphs that it asks for. A live frame need not: what is new at its size
  /// is then made on another thread, and the nearest size made already stands in for it until a later frame. A frame
  /// that is captured waits, so that it comes out the same every time.
  bool waitsForPictures = true;

  /// One that is `resizing` comes at coarser sizes. In a live frame, a sprite that has no size made yet gives a region
  /// without a texture, which draws nothing for the frame or two that the other thread takes to make it.
  TextureRegion FindSprite(const Sprite& sprite, float heightInPixels, bool resizing = false);
  /// The sprite in a texture of its own, which repeats. For a render texture, the one to draw into.
  TextureRegion FindWhole(const Sprite& sprite);
  /// In a live frame, a glyph that has no size made yet with its outline is a blank until it is made.
  Glyph FindGlyph(GlyphId id, float size, int phase, float outline);
  /// The same, answered from `kept` while that holds, and kept there once it is made.
  Glyph FindGlyph(GlyphId id, float size, int phase, float outline, KeptGlyph& kept);

  /// Until it is given null, notes in `into` each picture and glyph that is taken from the pages.
  void NoteTakenInto(std::vector<Taken>* into) { m_noting = into; }
  /// Counts what was taken as taken in this frame, as finding it again would, so that it stays on its page. It must be
  /// what was noted while the pages had the version that they have.
  void TakeAgain(std::span<const Taken> taken);
  /// Changes with every page that is dropped, and differs from every other cache's. What was taken under one version
  /// lies where it lay while the version holds.
  uint64_t pagesVersion() const { return m_pagesVersion; }
  /// How many times a live frame has been given something in the place of a picture or glyph that is not made yet.
  uint64_t standInsGiven() const { return m_standIns; }

  /// Between frames: takes the pictures made on the other thread, drops the textures of sprites that are gone and, once
  /// there are too many pages, the pages that have gone longest undrawn, with what they hold. A frame that needs a new
  /// page drops one at once, if the frame has drawn nothing from it. In a live frame, what the last frame drew from a
  /// page that goes is copied to the newest page while it has room, so that it is not blank until it is made again.
  void Trim();

 private:
  struct Page {
    std::shared_ptr<Texture> texture;
    /// The number of the last frame that took something from it.
    uint64_t lastUsed = 0;
  };
  struct Shelf {
    int y;
    int height;
    int used;
  };
  // Where a picture or a glyph lies on its page, with its margin, and the last frame that drew it.
  struct Place {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
    uint64_t lastUsed = 0;
  };
  struct PlacedRegion {
    TextureRegion region;
    Place place;
  };
  struct PlacedGlyph {
    Glyph glyph;
    Place place;
  };
  // The weak pointer keeps the address of a source that is gone from being taken for a new one.
  template <class T>
  using BySprite = std::map<std::weak_ptr<const Sprite::Source>, T, std::owner_less<>>;

  // What a look-up of a sprite at a size found lately, so that the pictures drawn in every frame are found again
  // without a walk of the maps. It holds while the pages keep their version: only a page drop removes an entry, and the
  // map's weak pointer keeps a source's memory, and so its address, from going to another one meanwhile.
  struct RecentSprite {
    const Sprite::Source* source = nullptr;
    int height = 0;
    uint64_t pagesVersion = 0;
    PlacedRegion* placed = nullptr;
  };
  static constexpr size_t kRecentSprites = 64;

  PlacedRegion& Make(const Sprite& sprite, int height);
  RecentSprite& RecentSlot(const Sprite::Source* source, int height);
  void PackMadePictures(std::vector<Rasterizer::PictureOrder> made);
  // The glyph as a page takes it.
  const Glyph& StoreGlyph(uint64_t key, GlyphBitmap glyph);
  void PackMadeGlyphs(std::vector<Rasterizer::GlyphOrder> made);
  void AddBySize(uint64_t key);
  void RemoveBySize(uint64_t key);
  // Of the same glyph and outline, the nearest size made, scaled to the size asked for.
  Glyph GlyphStandIn(uint64_t key);
  // The region leaves out the margin of one pixel that the bitmap must have.
  PlacedRegion Pack(Bitmap bitmap);
  TextureRegion RegionAt(glm::ivec2 corner, glm::ivec2 size) const;
  glm::ivec2 Allocate(glm::ivec2 size);
  // On the last page, without a new one.
  std::optional<glm::ivec2> PlaceOnLastPage(glm::ivec2 size);
  const TextureRegion& Use(PlacedRegion& placed);
  const Glyph& Use(PlacedGlyph& placed);
  void MarkUsed(const Texture* page);
  void DropPagesBeyondLimit();
  void DropPage(std::vector<Page>::iterator least);
  void MoveInUse(const std::shared_ptr<Texture>& page);

  std::vector<Page> m_pages;
  // Of the last page, which takes what is new; the others are full.
  std::vector<Shelf> m_shelves;
  uint64_t m_frame = 0;
  // Unique among all caches and changed by each page drop, so that a kept glyph holds only for the cache and pages it
  // was found in.
  uint64_t m_pagesVersion;
  BySprite<std::map<int, PlacedRegion>> m_sprites;
  std::array<RecentSprite, kRecentSprites> m_recentSprites{};
  BySprite<std::shared_ptr<Texture>> m_wholes;
  // The sizes being made on the other thread.
  BySprite<std::set<int>> m_ordered;
  Rasterizer m_rasterizer;
  std::unordered_map<uint64_t, PlacedGlyph> m_glyphs;
  // For each glyph and outline, the sizes and phases of it that `m_glyphs` holds, as keys in the order of their sizes
  // (`BySize`), to find stand-ins by. A frame that makes a panel's glyphs adds a hundred or more, and an ordered set of
  // all the keys took a microsecond and a half for each.
  std::unordered_map<uint64_t, std::vector<uint64_t>> m_glyphsBySize;
  // The glyphs being made on the other thread.
  std::unordered_set<uint64_t> m_orderedGlyphs;
  std::vector<Taken>* m_noting = nullptr;
  uint64_t m_standIns = 0;
};

struct TextureCache::Taken {
  Place* place = nullptr;
  const Texture* page = nullptr;
};

struct TextureCache::KeptGlyph {
  uint64_t key = 0;
  /// Of the cache's pages when it was found; 0 while it is a stand-in or nothing.
  uint64_t pagesVersion = 0;
  /// In the cache's map, where only a page drop removes it.
  PlacedGlyph* placed = nullptr;
};

}  // namespace orvane::inline engine
