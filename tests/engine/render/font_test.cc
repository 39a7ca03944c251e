#include <gtest/gtest.h>

#include "core/files.h"
#include "engine/render/font_library.h"
#include "engine/render/sprite.h"
#include "support/temp_folder.h"

namespace orvane {
namespace {

TEST(Font, KernsAndFollowsTheWeight) {
  EXPECT_LT(ShapeText("AV")->width, ShapeText("A")->width + ShapeText("V")->width);
  EXPECT_LT(ShapeText("Battle", {FontWeight::Regular})->width, ShapeText("Battle", {FontWeight::ExtraBold})->width);
}

TEST(Font, AnEmojiSequenceIsOneColourGlyphAmongLetters) {
  for (const std::string emoji : {"🐺", "🧙‍♀️", "👍🏽", "🇩🇪", "❤️", "1️⃣"}) {
    const auto glyphs = ShapeText("a" + emoji + "1")->glyphs;
    ASSERT_EQ(glyphs.size(), 3u) << emoji;
    EXPECT_EQ(glyphs[1].id.face, FontLibrary::Instance().emojiFace()) << emoji;
    EXPECT_EQ(glyphs[2].id.face, glyphs[0].id.face) << emoji;
    EXPECT_EQ(glyphs[2].cluster, 1 + emoji.size()) << emoji;
  }
}

TEST(Font, OtherScriptsFallBackAndBrokenTextDoesNoHarm) {
  for (const char* text : {"สวัสดี", "שלום עולם", "مرحبا"}) {
    for (const ShapedGlyph& glyph : ShapeText(text)->glyphs) EXPECT_NE(glyph.id.index, 0) << text;
  }
  EXPECT_EQ(ShapeText("a\nb")->glyphs.size(), 2u);
  EXPECT_EQ(ShapeText("a\xFF")->glyphs.size(), 2u);
  EXPECT_TRUE(ShapeText("")->glyphs.empty());
}

TEST(Font, NewTextsEvictTheLeastLatelyShapedAndKeepTheCacheBounded) {
  const auto often = ShapeText("Battle");
  const auto once = ShapeText("once");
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

TEST(Bitmap, ReadsBackWhatItSavedAndRefusesADamagedFile) {
  const test::TempFolder folder;
  Bitmap bitmap(2, 2);
  bitmap.pixels = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 255}};
  ASSERT_TRUE(bitmap.SavePng(folder / "a.png"));
  const std::string file = ReadFile(folder / "a.png").value();
  EXPECT_EQ(Bitmap::Decode(file).value().pixels, bitmap.pixels);
  EXPECT_FALSE(Bitmap::Decode(file.substr(0, file.size() / 2)));
  EXPECT_FALSE(bitmap.SavePng(folder.Path()));
}

}  // namespace
}  // namespace orvane
