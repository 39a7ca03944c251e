#include "tables/data_table.h"

#include <gtest/gtest.h>

#include "authoring/support/edited_tables.h"
#include "support/logged_problems.h"
#include "tables/color_table.h"
#include "tables/const_data_table.h"
#include "tables/data_match_table.h"
#include "tables/format/table_error.h"
#include "tables/lobby/ranking_mode_table.h"

namespace orvane::tables {
namespace {

ORVANE_ENUM(SampleModeError, uint8_t, NoSeason = 2);

/// The built files, less the one that `missing` names at the time.
TableSource FilesWithout(const std::string& missing) {
  return [&missing](std::string_view name) { return name == missing ? std::nullopt : BuiltTableFiles()(name); };
}

TEST(DataTable, AFailedLoadLeavesNothingBehindAndCanBeRepeated) {
  std::string missing = "GuildBossRaidTable";
  DataTable tables(FilesWithout(missing));
  EXPECT_THROW(tables.LoadTables(), TableError);
  EXPECT_FALSE(tables.IsLoaded());
  EXPECT_EQ(tables.rankModeTable().FindLastRank(), nullptr);

  missing.clear();
  tables.LoadTables();
  const Rank* rank = tables.rankModeTable().FindLastRank();
  tables.LoadTables();
  EXPECT_EQ(tables.rankModeTable().FindLastRank(), rank);
  EXPECT_GT(tables.dataMatch().Version, 0);
}

TEST(DataTable, OnDemandTablesComeAndGo) {
  std::string missing = "EventModeTable";
  DataTable tables(FilesWithout(missing));
  tables.LoadTables();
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
  DataTable tables(test::EditedTableFiles({{"GameConfig", "drawDamage", true}}));
  tables.LoadTables();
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
  EXPECT_EQ(tables->textTable().GetTextString(TextDataType::Hero, "Hi", DeviceLanguage::English), "");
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
  EXPECT_EQ(tables->GetEventModeText(SampleModeError{50}), "Error 50");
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
  EXPECT_EQ(constants.FindConstValueToInt(MAX_DICE_NUMBER), 0);
  EXPECT_EQ(constants.FindConstValuesToInt(MAX_DICE_NUMBER), (std::vector{1, 2}));
  EXPECT_EQ(constants.FindConstValueToUint(MAX_BOX_SLOT), 0u);
  EXPECT_EQ(constants.FindConstValueToFloat(MATCH_DRAW_TIME), 1000.5f);
  EXPECT_EQ(constants.FindConstValueToFloat(INIT_BOX_SLOT), 0);
  EXPECT_EQ(tables->GetTeamColorBasecamp(2), (Rgba{0, 1, 0, 1}));
  EXPECT_EQ(tables->GetTeamColor(true), (Rgba{1, 0, 0, 1}));
  EXPECT_EQ(tables->colorTable().GetColorFromTable("no such colour"), (Rgba{1, 1, 1, 1}));
}

}  // namespace
}  // namespace orvane::tables
