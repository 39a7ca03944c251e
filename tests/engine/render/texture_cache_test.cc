#include "engine/render/texture_cache.h"

#include <gtest/gtest.h>

#include <algorithm>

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

}  // namespace
}  // namespace orvane
