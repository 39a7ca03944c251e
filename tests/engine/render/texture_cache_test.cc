#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace orvane {
namespace {

// Too tall for two to share a page.
constexpr int kPageFillingSide = 1100;

Sprite PageFillingSprite() { return Sprite::FromBitmap(Bitmap(kPageFillingSide, kPageFillingSide)); }

std::weak_ptr<Texture> PageOf(TextureCache& cache, const Sprite& sprite) {
  return cache.FindSprite(sprite, kPageFillingSide).texture->weak_from_this();
}

TEST(TextureCache, DropsThePagesLeastDrawnFromAndKeepsTheOneInUse) {
  TextureCache cache;
  const Sprite kept = PageFillingSprite();
  const std::weak_ptr<Texture> keptPage = PageOf(cache, kept);
  cache.Trim();

  std::vector<Sprite> passing;
  std::vector<std::weak_ptr<Texture>> passingPages;
  for (int frame = 0; frame < 4; ++frame) {
    passing.push_back(PageFillingSprite());
    passingPages.push_back(PageOf(cache, passing.back()));
    EXPECT_EQ(PageOf(cache, kept).lock(), keptPage.lock());
    cache.Trim();
  }

  EXPECT_FALSE(keptPage.expired());
  EXPECT_TRUE(passingPages[0].expired());
  EXPECT_TRUE(passingPages[1].expired());
  EXPECT_FALSE(passingPages[2].expired());
  EXPECT_FALSE(passingPages[3].expired());
}

TEST(TextureCache, AFrameThatNeedsANewPageDropsAnOldOneAtOnceUnlessItDrewFromIt) {
  TextureCache cache;
  std::vector<Sprite> sprites;
  std::vector<std::weak_ptr<Texture>> pages;
  for (int frame = 0; frame < 3; ++frame) {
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
  for (const int page : {0, 2, 3}) PageOf(cache, sprites[page]);
  sprites.push_back(PageFillingSprite());
  pages.push_back(PageOf(cache, sprites.back()));
  const auto gone = [&] {
    return std::ranges::count_if(pages, [](const std::weak_ptr<Texture>& page) { return page.expired(); });
  };
  EXPECT_EQ(gone(), 1);
  cache.Trim();
  EXPECT_EQ(gone(), 2);
  EXPECT_FALSE(pages[4].expired());
}

TEST(TextureCache, PicturesOfADroppedPageAreMadeAgainOnANewOne) {
  TextureCache cache;
  std::vector<Sprite> sprites(5, Sprite());
  std::vector<std::weak_ptr<Texture>> pages;
  for (Sprite& sprite : sprites) {
    sprite = PageFillingSprite();
    pages.push_back(PageOf(cache, sprite));
    cache.Trim();
  }
  ASSERT_TRUE(pages[0].expired());

  const TextureRegion again = cache.FindSprite(sprites[0], kPageFillingSide);
  ASSERT_FALSE(again.texture->pending.empty());
  EXPECT_EQ(again.texture->pending.back().bitmap.height, kPageFillingSide + 2);
  for (size_t index = 2; index < pages.size(); ++index) EXPECT_NE(again.texture, pages[index].lock().get());
}

// Large enough to be made on the other thread, and with pixels that differ from row to row.
constexpr int kLargeSide = 256;
// What stands in for a large picture that has no size made yet, with its margin.
constexpr int kStandInRows = 128 + 2;

Sprite LargeSprite() {
  Bitmap bitmap(kLargeSide, kLargeSide);
  for (int y = 0; y < kLargeSide; ++y) {
    for (int x = 0; x < kLargeSide; ++x) bitmap.At(x, y) = {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255};
  }
  return Sprite::FromBitmap(std::move(bitmap));
}

const Bitmap& PixelsOf(const TextureRegion& region) { return region.texture->pending.back().bitmap; }

// Frames go by until the region asked for is another than `before`, or the time is up.
TextureRegion AfterItChanges(TextureCache& cache, const Sprite& sprite, const TextureRegion& before,
                             std::chrono::milliseconds limit = std::chrono::seconds(5)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  for (;;) {
    cache.Trim();
    const TextureRegion now = cache.FindSprite(sprite, kLargeSide);
    if (now != before || std::chrono::steady_clock::now() > end) return now;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

TEST(TextureCache, ALiveFrameShowsAStandInUntilTheOtherThreadHasMadeThePicture) {
  const Sprite sprite = LargeSprite();
  TextureCache live;
  live.waitsForPictures = false;
  const TextureRegion standIn = live.FindSprite(sprite, kLargeSide);
  EXPECT_EQ(PixelsOf(standIn).height, kStandInRows);

  const TextureRegion made = AfterItChanges(live, sprite, standIn);
  ASSERT_NE(made, standIn);
  TextureCache waiting;
  EXPECT_EQ(PixelsOf(made).pixels, PixelsOf(waiting.FindSprite(sprite, kLargeSide)).pixels);
  // Another size stands in by the nearest one made.
  EXPECT_EQ(live.FindSprite(sprite, kLargeSide * 0.6f), made);
}

TEST(TextureCache, AFrameThatWaitsMakesThePictureAtOnceAndTheOtherThreadsCopyIsLeft) {
  const Sprite sprite = LargeSprite();
  TextureCache cache;
  cache.waitsForPictures = false;
  const TextureRegion standIn = cache.FindSprite(sprite, kLargeSide);
  cache.waitsForPictures = true;
  const TextureRegion made = cache.FindSprite(sprite, kLargeSide);
  EXPECT_EQ(PixelsOf(made).height, kLargeSide + 2);

  const size_t patches = made.texture->pending.size();
  // Time enough for the other thread, many times over.
  EXPECT_EQ(AfterItChanges(cache, sprite, made, std::chrono::milliseconds(300)), made);
  EXPECT_EQ(made.texture->pending.size(), patches);
  EXPECT_NE(made, standIn);
}

TEST(TextureCache, APictureThatFailsOnTheOtherThreadFailsAgainWhereItIsDrawn) {
  const auto calls = std::make_shared<std::atomic<int>>(0);
  // The stand-in is made; the picture at the size asked for is not.
  const Sprite sprite = Sprite::Drawn({kLargeSide, kLargeSide}, [calls](Painter& /*painter*/) {
    if (++*calls > 1) throw std::runtime_error("No paint");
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
  EXPECT_EQ(*calls, 3);
}

}  // namespace
}  // namespace orvane
