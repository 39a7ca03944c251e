/*
 * Exercises the look of the client over the starter tables: text and sprite lookup, dialogs,
 * balances, cards, font corrections and the tags in skill descriptions. The widget tests build a
 * layout through Show and keep a Ref to the part they want to read or change afterwards. The tag
 * tests take their expected values from the loaded tables, so they hold when the balance numbers
 * change.
 */
#include "client/support/screen_fixture.h"
#include "client/theme/font_manager.h"
#include "client/theme/localize_text.h"
#include "client/theme/skill_text.h"
#include "core/lists.h"
#include "engine/assets/resources.h"
#include "engine/render/font.h"
#include "support/logged_problems.h"
#include "tables/match/action_card_data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"
#include "tables/match/game_balance_table.h"
#include "tables/match/skill_data_table.h"
#include "tables/picture_table.h"

namespace orvane {
namespace {

using ThemeTest = test::ScreenTest;

// Four lookups may log only two problems, the missing text and the missing sprite.
TEST_F(ThemeTest, WhatIsMissingIsLoggedButAnEmptyKeyIsNot) {
  const test::LoggedProblems problems;
  EXPECT_EQ(Etc("") + Etc("NoSuchText", 1), "");
  // The second lookup runs only because the first finds no sprite; otherwise || would skip it and
  // one of the two expected lines would be absent.
  EXPECT_FALSE(SpriteOf("Card", "") || SpriteAt("Images/Card/NoSuchSprite"));
  EXPECT_EQ(problems.Lines().size(), 2u);
  EXPECT_TRUE(problems.Mention("Card/NoSuchSprite"));
}

TEST_F(ThemeTest, EveryPictureOfTheContentCanBeDrawn) {
  tables::PictureTable pictures;
  pictures.LoadTable(ReadResource("Tables/PictureTable").value());
  for (const tables::Picture& picture : pictures.records_Picture) {
    // A failed expectation does not end the loop, so one run names each picture that has no
    // sprite.
    EXPECT_TRUE(FindSprite(picture.atlas, picture.name)) << picture.name << " " << picture.emoji;
  }
}

// Both handlers write to one string, so the last comparison proves that each button fired once and
// in the order of the taps. The Close button comes from the dialog itself, which was given the
// `close` action.
TEST_F(ThemeTest, ADialogHasItsTitleAndItsButtonsWithinReach) {
  std::string heard;
  Ref<ui::Label> title;
  Show([&](theme::Kit& ui) {
    const Action close{kNoOwner, [&] { heard += "closed"; }};
    ui.Dialog("", close, [&] { ui.Button("Yes").OnClick(kNoOwner, [&] { heard += "yes "; }); }).LabelInto(title);
  });
  title->SetText("Really?");
  StepSeconds(0.5);
  player.Tap("Yes");
  player.Tap("Close");
  EXPECT_EQ(heard, "yes closed");
}

// A balance only shows, so nothing about it looks like a button, in a dialog as on the lobby's bar.
TEST_F(ThemeTest, ABalanceStandsBareWithNoBoxToTakeForAButton) {
  Ref<theme::Amount> gold;
  Show([&](theme::Kit& ui) { ui.Dialog("", [&] { gold = ui.CurrencyPill(Sprite::Emoji("🪙")).Name("Gold"); }); });
  gold->Set(2243);
  StepSeconds(0.5);
  EXPECT_TRUE(ui::Driver::Shows("2,243"));
  // The amount may have an image on its node, but not one with a panel.
  const ui::Image* plate = gold->node()->Get<ui::Image>();
  EXPECT_FALSE(plate && plate->panel);
}

TEST_F(ThemeTest, ACardShowsTheWordsShapedAheadForItWithoutShapingThemAgain) {
  Ref<theme::GameCard> card;
  // The card is shown empty first, so whatever it shapes for itself is already in the count taken
  // below.
  Show([&](theme::Kit& ui) { card = ui.GameCard(); });
  const std::string name = "Xylophone Quartz";
  const std::string text = "Gain a Quartz.\nThen play the xylophone.";
  theme::GameCard::ShapeAhead(name, text);
  const size_t kept = ShapedTextsKept();
  card->Set(name, {}, text, theme::kOwnColor);
  StepFrames();
  // The text has one line break, so a description that was laid out has at least two lines.
  // Without this check, a card that showed nothing would also leave the count unchanged.
  EXPECT_GE(card->description->layout().lines.size(), 2u);
  EXPECT_EQ(ShapedTextsKept(), kept);
}

TEST_F(ThemeTest, AFontIsFoundByItsExactNameAndOnlyTheDefaultLanguageStandsIn) {
  using enum tables::DeviceLanguage;
  constexpr auto kUnknown = static_cast<tables::DeviceLanguage>(0);
  FontManager& fonts = FontManager::Instance();
  fonts.languageFontInfos.at(2).fontInfos.push_back({.fontName = "Title", .addSize = 4});
  // Ends the test if index 2 is another language, because the font would then have been added to
  // the wrong list.
  ASSERT_EQ(fonts.languageFontInfos.at(2).language, German);

  EXPECT_EQ(fonts.FindFontInfo(German, "Title", false)->addSize, 4);
  EXPECT_EQ(fonts.FindFontInfo(German, "", false)->fontName, "Default");
  // Case counts, even with the last argument true: that argument lets the default language stand
  // in, as the next line shows, but does not loosen the match of the name.
  EXPECT_FALSE(fonts.FindFontInfo(German, "title", true));
  EXPECT_EQ(fonts.FindFontInfo(kUnknown, "Default", true)->fontName, "Default");
  // Each half of the pair is looked up for its own language. The unknown one has no Title and
  // leaves `prev` empty, while German gives the font added above.
  const FontManager::FontPair pair = fonts.MakeFontPair(kUnknown, German, "Title");
  EXPECT_FALSE(pair.prev);
  EXPECT_EQ(pair.current->addSize, 4);
}

// Corrections start from the label's original style and place, not from the last result. After +2
// and then -1 the size is the body size less 1, where adding up would give 1 more; the height
// stays 5 after a second refresh and does not become 10.
TEST_F(ThemeTest, RefreshingALabelAppliesTheFontsCorrectionsOnce) {
  FontManager::FontInfo& english = FontManager::Instance().languageFontInfos.front().fontInfos.front();
  english.addSize = 2;
  english.addPos = {0, 5};
  Ref<ui::Label> label;
  Show([&](theme::Kit& ui) { label = ui.Label(theme::kBody, "Kept").At(0, 0).With<LocalizeText>(); });
  label->Get<LocalizeText>()->RefreshText();
  EXPECT_EQ(label->style().size, theme::kBody.size + 2);
  EXPECT_EQ(label->box().anchoredPosition().y, 5);
  EXPECT_EQ(label->text(), "Kept");

  english.addSize = -1;
  label->Get<LocalizeText>()->RefreshText();
  EXPECT_EQ(label->style().size, theme::kBody.size - 1);
  EXPECT_EQ(label->box().anchoredPosition().y, 5);
}

TEST_F(ThemeTest, SkillTagsShowTheBalanceTablesValues) {
  // Takes the first row whose level 1 value is positive and below that of level 2, so that showing
  // the wrong level would be noticed.
  const auto* row = FindIf(Tables().gameBalanceTable().records_GameBalanceData,
                           [](auto& each) { return each.level1 > 0 && each.level1 < each.level2; });
  ASSERT_NE(row, nullptr);
  const std::string place = fmt::format("{},{}", row->skillSlotNumber, row->skillSlotDataNumber);
  const auto parse = [&](const std::string& source, const SkillTextOptions& options = {}) {
    return ParseTagInCharacterSkillDesc(source, row->characterID, 0, options);
  };
  // Without a skill level all three values appear: a row with 10, 15 and 20 would read 10/15/20%.
  EXPECT_EQ(parse("a <bal=" + place + ">%</bal> b"),
            fmt::format("a <color=yellow>{}/{}/{}%</color> b", row->level1, row->level2, row->level3));
  // With skill level 2 only the second value is left, and the equip tag for the same place adds no
  // text.
  EXPECT_EQ(parse("<bal=" + place + "></bal><equip=" + place + ">", {.skillLevel = 2}),
            fmt::format("<color=yellow>{}</color>", row->level2));
  // A tag that cannot be resolved comes back exactly as it was written.
  for (const char* senseless : {"<bal=1></bal>", "<card=x,1>", "<equip=99,99>", "<name=99/>"}) {
    EXPECT_EQ(parse(senseless), senseless);
  }
}

TEST_F(ThemeTest, NoDescriptionOfTheContentKeepsATag) {
  std::vector<std::string> texts;
  for (const auto* fort : Tables().baseInfoTable().baseInfoView) {
    texts.push_back(ParseTagInBaseSkillBoost(*fort, true));
    for (const tables::BaseUpgrade* upgrade : fort->upgradeList) {
      texts.push_back(ParseTagInBaseSkillSlot1Desc(*fort, upgrade->grade, true, false));
      for (const int slot : {2, 3}) texts.push_back(ParseTagInBaseSkillSlot2Or3Desc(*fort, upgrade->grade, slot, true));
    }
  }
  for (const tables::GameBalanceData& row : Tables().gameBalanceTable().records_GameBalanceData) {
    // Rows without a player character, or without a skill in the named slot, add no text.
    const auto* hero = Tables().characterInfoTable().FindPlayerCharacterInfo(row.characterID);
    const tables::SkillData* skill = hero ? hero->FindSkillBySlot(row.skillSlotNumber) : nullptr;
    if (skill) texts.push_back(ParseTagInCharacterSkillDesc(HeroText(skill->descAlias), hero->id, skill->id));
  }
  // An empty list would pass the loop below without a single comparison.
  ASSERT_FALSE(texts.empty());
  for (const std::string& text : texts) {
    // The tags are searched for without their closing bracket, so that "<bal" also finds a tag
    // with arguments such as "<bal=1,2>".
    for (const char* tag : {"<bal", "<card", "<equip", "<name", "<data"}) EXPECT_EQ(text.find(tag), text.npos) << text;
  }
}

}  // namespace

}  // namespace orvane
