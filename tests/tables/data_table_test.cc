/*
 * Checks DataTable as its callers see it: a load that fails and is repeated, tables that come and
 * go on demand, texts by language, constants and colours. PreloadTable is tested apart from it,
 * from content compiled in the test. Tests of failing loads hand DataTable a source that withholds
 * a named file or carries a broken sheet, while the others ask for loaded tables with a few sheets
 * given as CSV text. Much of what they compare is the answer to a missing row, name or language.
 */
#include "tables/data_table.h"

#include <gtest/gtest.h>

#include "authoring/content.h"
#include "authoring/support/edited_tables.h"
#include "core/random.h"
#include "support/logged_problems.h"
#include "tables/color_table.h"
#include "tables/const_data_table.h"
#include "tables/data_match_table.h"
#include "tables/format/table_error.h"
#include "tables/lobby/ranking_mode_table.h"
#include "tables/preload_table.h"

namespace orvane::tables {
namespace {

// The text is looked up by the name of the value, so NoSeason finds its row, while a number
// without a name falls to the common text.
ORVANE_ENUM(SampleModeError, uint8_t, NoSeason = 2);

/// The built files, less the one that `missing` names at the time.
TableSource FilesWithout(const std::string& missing) {
  // The string is captured by reference, so a test that clears it lets the next load find the
  // file. It has to outlive each use of the source.
  return [&missing](std::string_view name) { return name == missing ? std::nullopt : BuiltTableFiles()(name); };
}

/// Always draws the first number and counts the draws.
struct FirstDraw : SeededRandom {
  FirstDraw() : SeededRandom(0) {}

  int32_t GetRandomNumber(int32_t min, int32_t /*maxOnExclude*/) override {
    ++draws;
    return min;
  }

  int draws = 0;
};

TEST(DataTable, AFailedLoadLeavesNothingBehindAndCanBeRepeated) {
  std::string missing = "GuildBossRaidTable";
  DataTable tables(FilesWithout(missing));
  EXPECT_THROW(tables.LoadTables(), TableError);
  EXPECT_FALSE(tables.IsLoaded());
  // The rank table is not the one withheld, yet it has to be empty too: a failed load may not
  // leave some tables filled.
  EXPECT_EQ(tables.rankModeTable().FindLastRank(), nullptr);

  missing.clear();
  tables.LoadTables();
  const Rank* rank = tables.rankModeTable().FindLastRank();
  tables.LoadTables();
  // The address has to survive a second load, so that pointers which callers hold into the rows
  // stay good.
  EXPECT_EQ(tables.rankModeTable().FindLastRank(), rank);
  EXPECT_GT(tables.dataMatch().Version, 0);
}

TEST(DataTable, OnDemandTablesComeAndGo) {
  std::string missing = "EventModeTable";
  DataTable tables(FilesWithout(missing));
  // Succeeds although a file is withheld, because the event mode table is not part of this load.
  tables.LoadTables();
  // Without a collector the observer in main.cc would fail this test for the problem logged by the
  // next call.
  const test::LoggedProblems problems;
  tables.LoadEventModeTable();
  EXPECT_EQ(tables.eventModeTable(), nullptr);
  EXPECT_TRUE(problems.Mention("EventModeTable"));

  missing.clear();
  tables.LoadEventModeTable();
  const EventModeTable* loaded = tables.eventModeTable();
  ASSERT_NE(loaded, nullptr);
  tables.LoadEventModeTable();
  EXPECT_EQ(tables.eventModeTable(), loaded);
  tables.ClearEventModeTable();
  EXPECT_EQ(tables.eventModeTable(), nullptr);
}

TEST(DataTable, AnOnDemandTableThatFailsToInitialiseIsNotKept) {
  // GameConfig gets a header without rows: LoadTables accepts that, but the event mode table
  // cannot initialise from it.
  DataTable tables(test::EditedTableFiles({{"GameConfig", "drawDamage", true}}));
  tables.LoadTables();
  // The second round matters: a table left behind by the first failure could pass for a loaded
  // one, and the call would no longer throw.
  for (int attempt = 0; attempt < 2; ++attempt) {
    EXPECT_THROW(tables.LoadEventModeTable(), TableError);
    EXPECT_EQ(tables.eventModeTable(), nullptr);
  }
}

TEST(DataTable, TextsFollowTheLanguageAndOnlyOneIsHeld) {
  const auto tables = test::EditedTables({{"HeroText", "keyString,textEN,textDE\nHi,Hello {0},Hallo {0}"}});
  EXPECT_EQ(tables->GetFormatText(TextDataType::Hero, "Hi", 7), "Hello 7");
  EXPECT_EQ(tables->GetEtcText("Hi"), "");

  tables->ReloadTextTable(DeviceLanguage::German);
  EXPECT_EQ(tables->GetText(TextDataType::Hero, "Hi"), "Hallo {0}");
  // The switch to German drops the English texts, and a request for them is not answered in
  // German.
  EXPECT_EQ(tables->textTable().GetTextString(TextDataType::Hero, "Hi", DeviceLanguage::English), "");
  // Thai has no column in the sheet and 42 is just a number cast to the enum; both fall back to
  // the English text.
  for (const DeviceLanguage untranslated : {DeviceLanguage::Thai, DeviceLanguage{42}}) {
    tables->ReloadTextTable(untranslated);
    EXPECT_EQ(tables->GetText(TextDataType::Hero, "Hi"), "Hello {0}");
  }
}

TEST(DataTable, AnErrorWithoutATextGetsTheCommonOne) {
  const auto tables =
      test::EditedTables({{"EventModeErrorCode", "keyString,textEN\nNoSeason,Closed\nEventError_Common,Error"},
                          {"NftErrorCode", "id,textEN\n-8888,Code {0}"}});
  EXPECT_EQ(tables->GetEventModeText(SampleModeError::NoSeason), "Closed");
  // The common text has no placeholder, so the number is put behind it: "Error" becomes "Error
  // 50".
  EXPECT_EQ(tables->GetEventModeText(SampleModeError{50}), "Error 50");
  // No row has 57, so the text of row -8888 is used and its {0} takes the code.
  EXPECT_EQ(tables->GetNFTErrorText(57), "Code 57");
  EXPECT_EQ(tables->GetText(TextDataType::GuildBossTip, 9999), "");
}

TEST(DataTable, ConstantsAndColoursHaveTheirDefaults) {
  using enum ConstEnumType;
  const auto tables = test::EditedTables(
      {{"ConstDataValue", "constEnum,constValue\nMAX_DICE_NUMBER,1;2;x;4\nMAX_BOX_SLOT,-1\nMATCH_DRAW_TIME,\"1,000.5\"",
        true},
       {"ColorInfo", "colorEnumType,r,g,b,a\nTEAM_COLOR_BASECAMP_2,0,255,0,255", true}});
  const ConstDataTable& constants = tables->constDataTable();
  // The cell is 1;2;x;4. Read as one number it does not parse and gives 0; read as a list it ends
  // at the x, so the 4 is lost as well.
  EXPECT_EQ(constants.FindConstValueToInt(MAX_DICE_NUMBER), 0);
  EXPECT_EQ(constants.FindConstValuesToInt(MAX_DICE_NUMBER), (std::vector{1, 2}));
  // The cell holds -1, which becomes 0 and does not wrap round to a huge unsigned number.
  EXPECT_EQ(constants.FindConstValueToUint(MAX_BOX_SLOT), 0u);
  EXPECT_EQ(constants.FindConstValueToFloat(MATCH_DRAW_TIME), 1000.5f);
  EXPECT_EQ(constants.FindConstValueToFloat(INIT_BOX_SLOT), 0);
  EXPECT_EQ(tables->GetTeamColorBasecamp(2), (Rgba{0, 1, 0, 1}));
  // The sheet text above has no row for this colour, so a default answers: red here, and white for
  // an unknown name.
  EXPECT_EQ(tables->GetTeamColor(true), (Rgba{1, 0, 0, 1}));
  EXPECT_EQ(tables->colorTable().GetColorFromTable("no such colour"), (Rgba{1, 1, 1, 1}));
}

TEST(PreloadTable, AnswersBeforeAnythingIsDownloaded) {
  authoring::Content content;
  content.AddFile("PreloadTextData.csv", "keyString,textEN,textDE\nRetry,Retry,Nochmal");
  content.AddFile("PreloadPopupUiTextData.csv", "id,descText\npopupAssetbundledownError,Retry");
  // Only 10100002 is enabled: the cell of -1 is empty, and the row of 10100003 ends before that
  // column.
  content.AddFile("SplashImageData.csv", "imageTitle,isEnable\n-1,\n10100002,true\n10100003");
  ASSERT_TRUE(content.problems().empty());
  PreloadTable preload;
  preload.LoadTable(content.CompileTables().at("PreloadTable"), DeviceLanguage::German);

  EXPECT_EQ(preload.GetTextWithLanguage("Retry", DeviceLanguage::German), "Nochmal");
  EXPECT_EQ(preload.GetTextWithLanguage("Retry", DeviceLanguage::English), "") << "Only German is held.";
  EXPECT_EQ(preload.GetTextWithLanguage("", DeviceLanguage::German), "");
  // An unknown key gives nullopt, whereas a known key in a language that is not held gives an
  // empty string, so a caller can tell the two apart.
  EXPECT_EQ(preload.GetTextWithLanguage("Gone", DeviceLanguage::German), std::nullopt);
  // descText stays the key of a text: it reads Retry, although the German text is Nochmal.
  EXPECT_EQ(preload.FindPopupValue(PreloadTable::PopupId::popupAssetbundledownError)->descText, "Retry");
  EXPECT_EQ(preload.FindPopupValue(PreloadTable::PopupId::popupServerErrorUi), nullptr);

  FirstDraw draw;
  EXPECT_EQ(preload.GetRandomEnableSplashImage(draw)->imageTitle, 10100002);
  EXPECT_EQ(draw.draws, 1);
  // A look-up by title also finds an image that is not enabled; the flag matters to the random
  // pick.
  EXPECT_EQ(preload.FindCharacterBackGround(10100003)->imageTitle, 10100003);
  // Converted to uint32_t, -1 equals UINT32_MAX, so a plain unsigned comparison would find the
  // first row.
  EXPECT_EQ(preload.FindCharacterBackGround(UINT32_MAX), nullptr) << "A negative title matches no hero.";
}

TEST(ColorTable, PacksChannelsAndFallsBackForUnknownCategories) {
  const auto tables = test::EditedTables({{"ColorInfo", "colorEnumType,r,g,b,a\nUI_TEXT_ENABLE_COLOR,300,2,3,255"}});
  const ColorTable& colors = tables->colorTable();
  // A channel keeps its low eight bits and is not clamped: 300 - 256 = 44.
  EXPECT_EQ(colors.FindInfo(ColorEnum::UI_TEXT_ENABLE_COLOR)->GetColor32(), (std::array<uint8_t, 4>{44, 2, 3, 255}));
  EXPECT_EQ(colors.GetCardDeckColor(CardCategory{7}), colors.GetColorFromTable(ColorEnum::CARD_DECK_COLOR_DEFAULT));
  EXPECT_EQ(colors.GetColorFromTable("TEAM_COLOR_2"), colors.GetColorFromTable(ColorEnum::TEAM_COLOR_2));
  // Text that is a number counts as the value of the enum, so "3" is TEAM_COLOR_4, while an
  // unknown name gives the first team colour.
  EXPECT_EQ(ColorTable::GetColorEnum("3"), ColorEnum::TEAM_COLOR_4);
  EXPECT_EQ(ColorTable::GetColorEnum("no such colour"), ColorEnum::TEAM_COLOR_1);
}

}  // namespace
}  // namespace orvane::tables
