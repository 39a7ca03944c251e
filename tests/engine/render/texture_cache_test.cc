#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace orvane {
namespace {

// Too wide and too tall for two to share a page.
constexpr int kPageFillingWidth = 1100;
constexpr int kPageFillingHeight = 1000;
constexpr int kPagesKept = 4;

Sprite PageFillingSprite() { return Sprite::FromBitmap(Bitmap(kPageFillingWidth, kPageFillingHeight)); }

std::weak_ptr<Texture> PageOf(TextureCache& cache, const Sprite& sprite) {
  return cache.FindSprite(sprite, kPageFillingHeight).texture->weak_from_this();
}

// A frame for each page kept and one more, each filling a page of its own, so that every page made before them goes.
// The sprites are given back, to be held while the pages are looked at.
std::vector<Sprite> FillEveryPageKept(TextureCache& cache) {
  std::vector<Sprite> passing;
  for (int frame = 0; frame <= kPagesKept; ++frame) {
    cache.Trim();
    passing.push_back(PageFillingSprite());
    PageOf(cache, passing.back());
  }
  return passing;
}

TEST(TextureCache, DropsThePagesLeastDrawnFromAndKeepsTheOneInUse) {
  TextureCache cache;
  const Sprite kept = PageFillingSprite();
  const std::weak_ptr<Texture> keptPage = PageOf(cache, kept);
  cache.Trim();

  std::vector<Sprite> passing;
  std::vector<std::weak_ptr<Texture>> passingPages;
  for (int frame = 0; frame < kPagesKept + 1; ++frame) {
    passing.push_back(PageFillingSprite());
    passingPages.push_back(PageOf(cache, passing.back()));
    EXPECT_EQ(PageOf(cache, kept).lock(), keptPage.lock());
    cache.Trim();
  }

  EXPECT_FALSE(keptPage.expired());
  for (int page = 0; page < kPagesKept + 1; ++page) EXPECT_EQ(passingPages[page].expired(), page < 2) << page;
}

TEST(TextureCache, AFrameThatNeedsANewPageDropsAnOldOneAtOnceUnlessItDrewFromIt) {
  TextureCache cache;
  std::vector<Sprite> sprites;
  std::vector<std::weak_ptr<Texture>> pages;
  for (int frame = 0; frame < kPagesKept; ++frame) {
    sprites.push_back(PageFillingSprite());
    pages.push_back(PageOf(cache, sprites.back()));
    cache.Trim();
  }

  // This frame draws from the oldest page, so the next oldest makes way for the new one.
  PageOf(cache, sprites[0]);
  sprites.push_back(PageFillingSprite());
  pages.push_back(PageOf(cache, sprites.back()));
  EXPECT_FALSE(pages[0].expired());
  EXPECT_TRUE(pages[1].expired());

  // Every old page is drawn from in this one, so they all stay until it is over.
  for (const int page : {0, 2, 3, 4}) PageOf(cache, sprites[page]);
  sprites.push_back(PageFillingSprite());
  pages.push_back(PageOf(cache, sprites.back()));
  const auto gone = [&] {
    return std::ranges::count_if(pages, [](const std::weak_ptr<Texture>& page) { return page.expired(); });
  };
  EXPECT_EQ(gone(), 1);
  cache.Trim();
  EXPECT_EQ(gone(), 2);
  EXPECT_FALSE(pages[5].expired());
}

TEST(TextureCache, PicturesOfADroppedPageAreMadeAgainOnANewOne) {
  TextureCache cache;
  std::vector<Sprite> sprites(kPagesKept + 1, Sprite());
  std::vector<std::weak_ptr<Texture>> pages;
  for (Sprite& sprite : sprites) {
    sprite = PageFillingSprite();
    pages.push_back(PageOf(cache, sprite));
    cache.Trim();
  }
  ASSERT_TRUE(pages[0].expired());

  const TextureRegion again = cache.FindSprite(sprites[0], kPageFillingHeight);
  ASSERT_FALSE(again.texture->pending.empty());
  EXPECT_EQ(again.texture->pending.back().bitmap.height, kPageFillingHeight + 2);
  for (size_t index = 2; index < pages.size(); ++index) EXPECT_NE(again.texture, pages[index].lock().get());
}

// Pictures drawn in every frame are found again from what was found lately, which must never give one sprite or size
// for another: more sprites of one size than it keeps, and sizes of one sprite that it keeps in one place.
TEST(TextureCache, ASpriteFoundAgainLiesWhereItWasFoundFirst) {
  TextureCache cache;
  struct Finding {
    Sprite sprite;
    float height;
    TextureRegion first;
  };
  std::vector<Finding> findings;
  for (int each = 0; each < 65; ++each) findings.push_back({Sprite::FromBitmap(Bitmap(20, 20)), 20, {}});
  const Sprite large = Sprite::FromBitmap(Bitmap(256, 256));
  for (const float height : {64.0f, 128.0f, 256.0f}) findings.push_back({large, height, {}});
  for (Finding& finding : findings) finding.first = cache.FindSprite(finding.sprite, finding.height);
  cache.Trim();

  for (int frame = 0; frame < 2; ++frame) {
    for (const Finding& finding : findings) {
      EXPECT_EQ(cache.FindSprite(finding.sprite, finding.height), finding.first) << finding.height;
    }
    cache.Trim();
  }
  // On one page, so that no page was dropped meanwhile, and each in a place of its own.
  EXPECT_EQ(findings.front().first.texture, findings.back().first.texture);
  for (size_t one = 0; one < findings.size(); ++one) {
    for (size_t other = one + 1; other < findings.size(); ++other) {
      EXPECT_NE(findings[one].first, findings[other].first) << one << " " << other;
    }
  }
}

TEST(TextureCache, APictureSharesAShelfALittleTallerThanItselfAndAnyTallerOneBeforeANewPage) {
  TextureCache cache;
  const auto place = [&](int width, int height) {
    return cache.FindSprite(Sprite::FromBitmap(Bitmap(width, height)), static_cast<float>(height));
  };
  const auto top = [](const TextureRegion& region) { return region.topRight.y; };
  const TextureRegion first = place(100, 46);
  EXPECT_EQ(top(place(100, 36)), top(first));
  EXPECT_NE(top(place(100, 14)), top(first));

  // Two shelves as high as half the page take all of its height; a small picture then lies beside a tall one.
  TextureCache full;
  const TextureRegion tall = full.FindSprite(Sprite::FromBitmap(Bitmap(1100, 500)), 500);
  ASSERT_EQ(full.FindSprite(Sprite::FromBitmap(Bitmap(1100, 500)), 500).texture, tall.texture);
  EXPECT_EQ(full.FindSprite(Sprite::FromBitmap(Bitmap(40, 40)), 40).texture, tall.texture);

  // One taller than a page has a page of its own that is tall enough.
  const TextureRegion taller = full.FindSprite(Sprite::FromBitmap(Bitmap(100, 1200)), 1200);
  EXPECT_NE(taller.texture, tall.texture);
  EXPECT_GE(taller.texture->size.y, 1202);
}

// With pixels that differ from row to row.
constexpr int kLargeSide = 256;

Sprite LargeSprite() {
  Bitmap bitmap(kLargeSide, kLargeSide);
  for (int y = 0; y < kLargeSide; ++y) {
    for (int x = 0; x < kLargeSide; ++x) bitmap.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255};
  }
  return Sprite::FromBitmap(std::move(bitmap));
}

const Bitmap& PixelsOf(const TextureRegion& region) { return region.texture->pending.back().bitmap; }

// Frames go by until what `find` answers differs from `before`, or the time is up.
template <class Find>
auto AfterItChanges(TextureCache& cache, const Find& find, const decltype(find())& before,
                    std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    cache.Trim();
    auto now = find();
    if (now != before || std::chrono::steady_clock::now() > end) return now;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(TextureCache, ALiveFrameDrawsNothingUntilTheOtherThreadHasMadeAPictureThenTheNearestSizeStandsIn) {
  const Sprite sprite = LargeSprite();
  TextureCache live;
  live.waitsForPictures = false;
  const auto find = [&] { return live.FindSprite(sprite, kLargeSide); };
  ASSERT_EQ(find(), TextureRegion());

  const TextureRegion made = AfterItChanges(live, find, TextureRegion());
  ASSERT_NE(made.texture, nullptr);
  TextureCache waiting;
  EXPECT_EQ(PixelsOf(made).pixels, PixelsOf(waiting.FindSprite(sprite, kLargeSide)).pixels);
  // Smaller ones, the small ones included, are made there too, and the nearest made stands in meanwhile.
  for (const float height : {kLargeSide * 0.6f, 40.0f}) EXPECT_EQ(live.FindSprite(sprite, height), made);
}

TEST(TextureCache, AFrameThatWaitsMakesThePictureAtOnceAndTheOtherThreadsCopyIsLeft) {
  const Sprite sprite = LargeSprite();
  TextureCache cache;
  cache.waitsForPictures = false;
  ASSERT_EQ(cache.FindSprite(sprite, kLargeSide), TextureRegion());
  cache.waitsForPictures = true;
  const TextureRegion made = cache.FindSprite(sprite, kLargeSide);
  EXPECT_EQ(PixelsOf(made).height, kLargeSide + 2);

  const size_t patches = made.texture->pending.size();
  // Time enough for the other thread, many times over.
  EXPECT_EQ(AfterItChanges(
                cache, [&] { return cache.FindSprite(sprite, kLargeSide); }, made, std::chrono::milliseconds(300)),
            made);
  EXPECT_EQ(made.texture->pending.size(), patches);
}

// The page that goes is the first one here, since every page is drawn from in every frame.
TEST(TextureCache, ALiveFrameMovesWhatTheLastFrameDrewFromAPageThatGoesAndNothingElse) {
  TextureCache cache;
  const Sprite drawn = LargeSprite();
  const Sprite notDrawn = LargeSprite();
  const TextureRegion drawnAt = cache.FindSprite(drawn, kLargeSide);
  ASSERT_EQ(cache.FindSprite(notDrawn, kLargeSide).texture, drawnAt.texture);
  std::vector<Sprite> fillers(kPagesKept - 1, Sprite());
  for (Sprite& filler : fillers) {
    filler = PageFillingSprite();
    PageOf(cache, filler);
  }

  cache.waitsForPictures = false;
  const Sprite next = PageFillingSprite();
  const auto drawFrame = [&] {
    cache.FindSprite(drawn, kLargeSide);
    for (const Sprite& filler : fillers) PageOf(cache, filler);
    return cache.FindSprite(next, kPageFillingHeight);
  };
  const TextureRegion nextAt = AfterItChanges(cache, drawFrame, TextureRegion());
  ASSERT_NE(nextAt.texture, nullptr);

  const TextureRegion moved = cache.FindSprite(drawn, kLargeSide);
  EXPECT_EQ(moved.texture, nextAt.texture);
  const std::vector<Texture::Copy>& copies = nextAt.texture->pendingCopies;
  ASSERT_EQ(copies.size(), 1);
  EXPECT_EQ(copies[0].from.get(), drawnAt.texture);
  EXPECT_EQ(copies[0].size, glm::ivec2(kLargeSide + 2));
  EXPECT_EQ(moved.At({0, 1}) * Vec2(nextAt.texture->size), Vec2(copies[0].corner + 1));
  EXPECT_EQ(cache.FindSprite(notDrawn, kLargeSide), TextureRegion());
}

TEST(TextureCache, APictureThatFailsOnTheOtherThreadFailsAgainWhereItIsDrawn) {
  const auto calls = std::make_shared<std::atomic<int>>(0);
  const Sprite sprite = Sprite::Drawn({kLargeSide, kLargeSide}, [calls](Painter& /*painter*/) {
    ++*calls;
    throw std::runtime_error("No paint");
  });
  TextureCache cache;
  cache.waitsForPictures = false;
  cache.FindSprite(sprite, kLargeSide);
  bool failed = false;
  for (const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
       !failed && std::chrono::steady_clock::now() < end;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    try {
      cache.Trim();
    } catch (const std::runtime_error&) {
      failed = true;
    }
  }
  EXPECT_TRUE(failed);
  EXPECT_EQ(*calls, 2);
}

TEST(TextureCache, ALiveFrameShowsAGlyphOnceTheOtherThreadHasMadeItAndItStandsInForItsOtherSizes) {
  const GlyphId glyph = ShapeText("g")->glyphs.front().id;
  constexpr float kSize = 24;
  constexpr float kOutline = 2;
  TextureCache live;
  live.waitsForPictures = false;
  const auto find = [&] { return live.FindGlyph(glyph, kSize, 1, kOutline).region; };
  ASSERT_EQ(find(), TextureRegion());

  ASSERT_NE(AfterItChanges(live, find, TextureRegion()), TextureRegion());
  const TextureCache::Glyph made = live.FindGlyph(glyph, kSize, 1, kOutline);
  TextureCache waiting;
  const TextureCache::Glyph waited = waiting.FindGlyph(glyph, kSize, 1, kOutline);
  EXPECT_EQ(PixelsOf(made.region).pixels, PixelsOf(waited.region).pixels);
  EXPECT_EQ(made.rect, waited.rect);

  struct Case {
    float size;
    int phase;
    float outline;
    bool standsIn;
  };
  for (const Case& each : {Case{kSize, 0, kOutline, true}, Case{kSize * 2, 2, kOutline, true},
                           Case{kSize / 2, 1, kOutline, true}, Case{kSize, 1, 0, false}}) {
    SCOPED_TRACE(testing::Message() << each.size << " px, phase " << each.phase << ", outline " << each.outline);
    const TextureCache::Glyph standIn = live.FindGlyph(glyph, each.size, each.phase, each.outline);
    if (!each.standsIn) {
      EXPECT_TRUE(standIn.rect.empty());
      continue;
    }
    const float scale = each.size / kSize;
    EXPECT_EQ(standIn.region, made.region);
    EXPECT_EQ(standIn.rect, Rect::FromCorners(made.rect.min() * scale, made.rect.max() * scale));
  }
}

// Of the sizes of a glyph made, the nearest stands in for another; none does once their page has gone.
TEST(TextureCache, TheNearestSizeMadeOfAGlyphStandsInForItUntilItsPageGoes) {
  const GlyphId glyph = ShapeText("g")->glyphs.front().id;
  const auto makeSmallAndLarge = [&](TextureCache& cache) {
    return std::pair(cache.FindGlyph(glyph, 12, 0, 0).region, cache.FindGlyph(glyph, 40, 2, 0).region);
  };
  TextureCache cache;
  const auto [small, large] = makeSmallAndLarge(cache);
  cache.waitsForPictures = false;
  EXPECT_EQ(cache.FindGlyph(glyph, 16, 1, 0).region, small);
  EXPECT_EQ(cache.FindGlyph(glyph, 30, 0, 0).region, large);

  TextureCache dropping;
  const std::shared_ptr<Texture> page = makeSmallAndLarge(dropping).first.texture->shared_from_this();
  const std::vector<Sprite> passing = FillEveryPageKept(dropping);
  ASSERT_EQ(page.use_count(), 1);
  dropping.waitsForPictures = false;
  EXPECT_TRUE(dropping.FindGlyph(glyph, 16, 1, 0).rect.empty());
}

// A text keeps the glyphs that it found from one frame to the next; what it keeps must never outlive their page, stand
// in for the glyph once it is made, or be taken for a glyph of another cache.
TEST(TextureCache, AKeptGlyphIsTheOneTheCacheHoldsUntilItsPageGoes) {
  const GlyphId glyph = ShapeText("g")->glyphs.front().id;
  constexpr float kSize = 24;
  const auto region = [&](TextureCache& cache, TextureCache::KeptGlyph& kept, float size = kSize) {
    return cache.FindGlyph(glyph, size, 0, 0, kept).region;
  };

  TextureCache cache;
  TextureCache::KeptGlyph kept;
  const TextureRegion first = region(cache, kept);
  ASSERT_NE(first.texture, nullptr);
  EXPECT_EQ(region(cache, kept), first);
  EXPECT_EQ(region(cache, kept, kSize * 2), cache.FindGlyph(glyph, kSize * 2, 0, 0).region);
  EXPECT_EQ(region(cache, kept), first);

  SCOPED_TRACE("another cache");
  TextureCache other;
  TextureCache::KeptGlyph keptElsewhere = kept;
  const TextureRegion there = region(other, keptElsewhere);
  EXPECT_NE(there.texture, first.texture);
  EXPECT_EQ(there, other.FindGlyph(glyph, kSize, 0, 0).region);

  SCOPED_TRACE("a dropped page");
  // Held here, so that no new page can be made at the same address.
  const std::shared_ptr<Texture> page = first.texture->shared_from_this();
  const std::vector<Sprite> passing = FillEveryPageKept(cache);
  ASSERT_EQ(page.use_count(), 1);
  const TextureRegion again = region(cache, kept);
  EXPECT_NE(again.texture, page.get());
  EXPECT_EQ(again, cache.FindGlyph(glyph, kSize, 0, 0).region);

  SCOPED_TRACE("a live frame");
  TextureCache live;
  live.waitsForPictures = false;
  TextureCache::KeptGlyph keptLive;
  ASSERT_EQ(region(live, keptLive), TextureRegion());
  const TextureRegion made = AfterItChanges(live, [&] { return region(live, keptLive); }, TextureRegion());
  ASSERT_NE(made.texture, nullptr);
  EXPECT_EQ(made, live.FindGlyph(glyph, kSize, 0, 0).region);
}

}  // namespace
}  // namespace orvane
