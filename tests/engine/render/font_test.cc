/*
 * Checks text shaping, emoji sprites and bitmap scaling against small inputs whose results can be
 * worked out by hand. ShapeText turns a UTF-8 string into glyphs, each naming its face, index and
 * cluster, and a sprite's picture is compared with the one FontLibrary rasterizes for the same
 * glyph. The text language and the cache of shaped texts outlive a single call, so the order of
 * calls matters in the tests that touch them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "core/files.h"
#include "engine/render/bitmap.h"
#include "engine/render/font_library.h"
#include "engine/render/sprite.h"

namespace orvane {
namespace {

TEST(Font, KernsAndFollowsTheWeight) {
  EXPECT_LT(ShapeText("AV")->width, ShapeText("A")->width + ShapeText("V")->width);
  EXPECT_LT(ShapeText("Battle", {FontWeight::Regular})->width, ShapeText("Battle", {FontWeight::ExtraBold})->width);
}

TEST(Font, AnEmojiSequenceIsOneColourGlyphAmongLetters) {
  for (const std::string emoji : {"🐺", "🧙‍♀️", "👍🏽", "🇩🇪", "❤️", "1️⃣"}) {
    const auto glyphs = ShapeText("a" + emoji + "1")->glyphs;
    // Joiners, skin tones, flag pairs and keycaps must all merge into one glyph; ASSERT guards the
    // indexing below.
    ASSERT_EQ(glyphs.size(), 3u) << emoji;
    EXPECT_EQ(glyphs[1].id.face, FontLibrary::Instance().emojiFace()) << emoji;
    EXPECT_EQ(glyphs[2].id.face, glyphs[0].id.face) << emoji;
    // Clusters count bytes, not characters: a four-byte wolf after "a" puts the last "1" at 5.
    EXPECT_EQ(glyphs[2].cluster, 1 + emoji.size()) << emoji;
  }
}

TEST(Font, OtherScriptsFallBackAndBrokenTextDoesNoHarm) {
  for (const char* text : {"สวัสดี", "שלום עולם", "مرحبا"}) {
    // Index 0 is a font's missing-glyph box, so any other index means some face covered the
    // character.
    for (const ShapedGlyph& glyph : ShapeText(text)->glyphs) EXPECT_NE(glyph.id.index, 0) << text;
  }
  // The line break yields no glyph, whereas the invalid byte below still yields one.
  EXPECT_EQ(ShapeText("a\nb")->glyphs.size(), 2u);
  EXPECT_EQ(ShapeText("a\xFF")->glyphs.size(), 2u);
  EXPECT_TRUE(ShapeText("")->glyphs.empty());
}

TEST(Font, EachScriptOfTheGamesLanguagesHasItsGlyphs) {
  for (const char* text : {"ゲームを始める", "カード", "게임 시작", "开始游戏", "เริ่มเกม", "Trò chơi", "Игра", "Żółw"}) {
    const auto shaped = ShapeText(text);
    ASSERT_FALSE(shaped->glyphs.empty()) << text;
    for (const ShapedGlyph& glyph : shaped->glyphs) EXPECT_NE(glyph.id.index, 0) << text;
    EXPECT_GT(shaped->width, 0.5f) << text;
  }
}

// The same ideograph is written one way in Japan and another in China; the text's language picks the form.
TEST(Font, TheLanguageOfTheTextsChoosesTheFormsOfSharedIdeographs) {
  const auto faceOf = [](const char* text) { return ShapeText(text)->glyphs.at(0).id.face; };
  SetTextLanguage("ja");
  const auto japanese = faceOf("直");
  EXPECT_EQ(faceOf("すぐ"), japanese);
  SetTextLanguage("zh-CN");
  // The same string was just shaped under "ja", so a result kept from then must not be returned
  // once the language changes.
  EXPECT_NE(faceOf("直"), japanese);
  SetTextLanguage("");
  EXPECT_EQ(faceOf("直"), japanese);
}

TEST(Font, NewTextsEvictTheLeastLatelyShapedAndKeepTheCacheBounded) {
  const auto often = ShapeText("Battle");
  const auto once = ShapeText("once");
  // Up to 100 new texts pass between two uses of "Battle", so it survives only while the cache
  // holds more than that. "once" is not asked for again until the end and must drop out.
  for (int count = 0; count < static_cast<int>(kMaxShapedTexts) * 3; ++count) {
    ShapeText(std::to_string(count));
    if (count % 100 == 0) EXPECT_EQ(ShapeText("Battle"), often) << count;
  }
  EXPECT_EQ(ShapedTextsKept(), kMaxShapedTexts);
  EXPECT_NE(ShapeText("once"), once);
}

TEST(Sprite, EmojiAreEqualByGlyphAndOtherTextGivesNone) {
  EXPECT_TRUE(Sprite::Emoji("❤"));
  EXPECT_EQ(Sprite::Emoji("❤"), Sprite::Emoji("❤️"));
  EXPECT_NE(Sprite::Emoji("🐺"), Sprite::Emoji("🎩"));
  EXPECT_FALSE(Sprite::Emoji("wolf"));
}

// A small emoji is made from a halved copy of its picture; it must look as if made from the whole picture.
TEST(Sprite, AnEmojiAtAnySizeLooksAsIfResampledFromTheWholePicture) {
  for (const char* emoji : {"🐺", "🎁", "🔥"}) {
    const Sprite sprite = Sprite::Emoji(emoji);
    const auto glyph = ShapeText(std::string(emoji) + "\uFE0F")->glyphs.front().id;
    const Bitmap wide = FontLibrary::Instance().RasterizeEmoji(glyph);
    Bitmap whole(wide.height, wide.height);
    for (int y = 0; y < whole.height; ++y) {
      // Keeps the centred square: a picture 136 wide and 128 high would lose 4 columns on each
      // side.
      std::copy_n(&wide.At((wide.width - whole.width) / 2, y), whole.width, &whole.At(0, y));
    }
    for (const int side : {10, 16, 23, 32, 45, 64, 100}) {
      const Bitmap made = sprite.source()->rasterize(side, side);
      const Bitmap direct = whole.Resized(side, side);
      ASSERT_EQ(made.pixels.size(), direct.pixels.size());
      double difference = 0;
      for (size_t i = 0; i < made.pixels.size(); ++i) {
        const auto& [r, g, b, a] = made.pixels[i];
        const auto& [r2, g2, b2, a2] = direct.pixels[i];
        difference += std::abs(r - r2) + std::abs(g - g2) + std::abs(b - b2) + std::abs(a - a2);
      }
      // Mean difference per channel, four to a pixel, so the limit means the same at every size.
      EXPECT_LT(difference / (4.0 * made.pixels.size()), 4) << emoji << " at " << side;
    }
  }
}

TEST(Bitmap, HalvingTakesTheRoundedMeanOfEachSquareOfFour) {
  Bitmap bitmap(3, 3);
  bitmap.At(0, 0) = {255, 0, 10, 255};
  bitmap.At(1, 0) = {0, 0, 11, 255};
  bitmap.At(0, 1) = {0, 0, 10, 0};
  bitmap.At(1, 1) = {0, 1, 11, 0};
  // Lies in the odd last row and column, which halving drops, so 99 must not reach the result.
  bitmap.At(2, 2) = {99, 99, 99, 99};
  const Bitmap half = bitmap.Halved();
  ASSERT_EQ(half.width, 1);
  ASSERT_EQ(half.height, 1);
  // Channels are averaged separately, without weighting by alpha: 255/4 gives 64, 1/4 gives 0,
  // 42/4 = 10.5 gives 11 and 510/4 = 127.5 gives 128.
  EXPECT_EQ(half.At(0, 0), (Bitmap::Pixel{64, 0, 11, 128}));
}

// The sharpening steepens an edge without overshooting it: a dark line on a light ground stays between the two.
TEST(Bitmap, EnlargingCrisplyKeepsEachValueWithinTheRangeAroundIt) {
  constexpr Bitmap::Pixel kLight{200, 180, 160, 255}, kDark{20, 40, 60, 255};
  Bitmap bitmap(16, 16);
  std::ranges::fill(bitmap.pixels, kLight);
  // Enlarged 2.5 times, these two columns cover about 17.5 to 22.5, so x = 19 is inside the line
  // while 2 and 37 are far from it.
  for (int y = 0; y < 16; ++y) bitmap.At(7, y) = bitmap.At(8, y) = kDark;
  const Bitmap large = bitmap.EnlargedCrisply(40, 40);
  ASSERT_EQ(large.pixels.size(), 40u * 40u);
  EXPECT_EQ(large.At(2, 20), kLight);
  EXPECT_EQ(large.At(37, 20), kLight);
  EXPECT_EQ(large.At(19, 20), kDark);
  for (const Bitmap::Pixel& pixel : large.pixels) {
    ASSERT_GE(pixel.r, kDark.r);
    ASSERT_LE(pixel.r, kLight.r);
    ASSERT_GE(pixel.b, kDark.b);
    ASSERT_LE(pixel.b, kLight.b);
    ASSERT_EQ(pixel.a, 255);
  }
}

TEST(Bitmap, ReadsBackWhatItSavedAndRefusesADamagedFile) {
  const TemporaryFolder folder;
  Bitmap bitmap(2, 2);
  bitmap.pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 255}};
  ASSERT_TRUE(bitmap.SavePng(folder / "a.png"));
  const std::string file = ReadFile(folder / "a.png").value();
  EXPECT_EQ(Bitmap::Decode(file).value().pixels, bitmap.pixels);
  // Half a file must give no bitmap at all, not a partly filled one.
  EXPECT_FALSE(Bitmap::Decode(file.substr(0, file.size() / 2)));
  // A folder cannot be written as a file, so the failure has to come back as false.
  EXPECT_FALSE(bitmap.SavePng(folder.Path()));
}

}  // namespace
}  // namespace orvane
