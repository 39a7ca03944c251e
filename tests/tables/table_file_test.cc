#include "tables/format/table_file.h"

#include <gtest/gtest.h>

#include "tables/format/csv_reload.h"
#include "tables/format/table_error.h"
#include "tables/lobby/player_info_table.h"
#include "tables/match/status_effect_table.h"
#include "tables/text_table.h"

namespace orvane::tables {
namespace {

using namespace std::string_literals;

const std::string kSmallestTable =
    "TD\0\0\1\0\1T"
    "SD\0\0\1\0\1\0\1S\0"
    "\x09\0\0\0\2id"
    "\7\0\0\0"s;

TEST(TableFile, ReadsAndWritesTheSmallestTableExactly) {
  const TableFileData table{
      .nameTable = "T",
      .sheetDatas = {{.nameSheet = "S", .RowCount = 1, .fieldTypes = {{FieldTypeCode::Int32, "id", {7}}}}}};
  ASSERT_EQ(kSmallestTable.size(), 30u);
  EXPECT_EQ(TableFileData::ReadFile(kSmallestTable), table);
  EXPECT_EQ(table.WriteFile(), kSmallestTable);
}

TEST(TableFile, EveryKindOfCellSurvivesAndEveryCutFails) {
  const CSheetData sheet{.sheetType = 1,
                         .nameSheet = "All",
                         .nameDictKey = "a",
                         .RowCount = 1,
                         .fieldTypes = {{FieldTypeCode::Boolean, "a", {true}},
                                        {FieldTypeCode::Char, "b", {u'€'}},
                                        {FieldTypeCode::SByte, "c", {int8_t{-1}}},
                                        {FieldTypeCode::UInt16, "d", {uint16_t{65535}}},
                                        {FieldTypeCode::DateTime, "takesNoBytes"},
                                        {FieldTypeCode::Int64, "e", {int64_t{-5}}},
                                        {FieldTypeCode::Single, "f", {0.5f}},
                                        {FieldTypeCode::Double, "g", {-2.25}},
                                        {FieldTypeCode::Decimal, "h", {Decimal{{1, 2, 3}, 0x80020000}}},
                                        {FieldTypeCode::String, "i", {std::string(200, 'x')}},
                                        {FieldTypeCode{12345}, "j", {3}}}};
  const TableFileData table{"Kinds", {{4, "Suit", {"Hearts", "Spades"}}}, {CSheetData{.RowCount = 3}, sheet}};
  const std::string bytes = table.WriteFile();
  EXPECT_EQ(TableFileData::ReadFile(bytes), table);
  for (size_t size = 0; size < bytes.size(); ++size)
    EXPECT_THROW(TableFileData::ReadFile(bytes.substr(0, size)), TableError) << size;
}

TEST(TableFile, FalseSizesAreRefusedBeforeAnythingIsAllocated) {
  EXPECT_THROW(TableFileData::ReadFile("TD\0\0\0\0\xFF\xFF\xFF\xFF\x7F"s), TableError);
  EXPECT_THROW(TableFileData::ReadFile("TD\0\0\0\0\x80\x80\x80\x80\x80\0"s), TableError);

  const auto hugeSheetOf = [](char code) {
    std::string bytes =
        "TD\0\0\1\0\0"
        "SD\0\0\xFF\xFF\xFF\xFF\1S\0"s;
    for (int i = 0; i < 0xFFFF; ++i) bytes += code + "\0\0\0\0"s;
    return bytes;
  };
  EXPECT_THROW(TableFileData::ReadFile(hugeSheetOf(9)), TableError);
  EXPECT_TRUE(TableFileData::ReadFile(hugeSheetOf(16)).sheetDatas.at(0).fieldTypes.at(0).cells.empty());
}

TEST(TableFile, ReplacesInvalidTextAndRefusesToWriteACellOfAnotherKind) {
  EXPECT_EQ(TableFileData::ReadFile("xx\0\0\0\0\2a\xFF"s).nameTable, "a\uFFFD");
  EXPECT_EQ(TableFileData::ReadFile("xx\0\0\0\0\4\xC3\xA9\xED\xA0"s).nameTable, "é\uFFFD");
  EXPECT_EQ(TableFileData::ReadFile("xx\0\0\0\0\6\xC3\xA9\xF0\x9F\x8E\xB2"s).nameTable, "é🎲");
  TableFileData table = TableFileData::ReadFile(kSmallestTable);
  table.sheetDatas[0].fieldTypes[0].cells[0] = 7u;
  EXPECT_THROW(table.WriteFile(), TableError);
}

CSheetData TwoLevels() {
  return {.nameSheet = "PlayerLevel",
          .nameDictKey = "level",
          .RowCount = 2,
          .fieldTypes = {{FieldTypeCode::Int32, "Exp", {8, 9}},
                         {FieldTypeCode::Int32, "level", {2, 1}},
                         {FieldTypeCode::Int32, "totalExp", {20, 10}}}};
}

TEST(Binding, ColumnsGoByExactNameAndTheLastSheetOfANameHolds) {
  CSheetData earlier = TwoLevels();
  earlier.fieldTypes[1].cells = {5, 6};
  PlayerInfoTable table;
  table.LoadTableFileData({.sheetDatas = {earlier, {.nameSheet = "Unknown"}, TwoLevels()}});
  EXPECT_EQ(table.FindPlayerInfo(5), nullptr);
  EXPECT_EQ(table.records_PlayerLevel.front().level, 2);
  EXPECT_EQ(table.FindPlayerInfo(1)->totalExp, 10);
  EXPECT_EQ(table.FindPlayerInfo(1)->exp, 0);
}

TEST(Binding, FaultyKeysAndCells) {
  const auto rowsAfter = [](auto change) {
    CSheetData sheet = TwoLevels();
    change(sheet);
    PlayerInfoTable table;
    table.LoadTableFileData({.sheetDatas = {sheet}});
    return table.records_PlayerLevel.size();
  };
  EXPECT_EQ(rowsAfter([](CSheetData& sheet) { sheet.nameDictKey = ""; }), 0u);
  EXPECT_THROW(rowsAfter([](CSheetData& sheet) { sheet.fieldTypes[1].cells = {1, 1}; }), TableError);
  EXPECT_THROW(rowsAfter([](CSheetData& sheet) { sheet.fieldTypes[1] = {FieldTypeCode::Empty, "level"}; }), TableError);
  EXPECT_THROW(
      rowsAfter([](CSheetData& sheet) { sheet.fieldTypes[2] = {FieldTypeCode::UInt32, "totalExp", {1u, 2u}}; }),
      TableError);
}

TEST(Binding, ATinyFileCannotAskForBillionsOfLinks) {
  const TableFileData file{.sheetDatas = {{.nameSheet = "StatusEffectData", .RowCount = 0xFFFF},
                                          {.nameSheet = "StatusEffectPresetData", .RowCount = 0xFFFF}}};
  StatusEffectTable effects;
  LoadableTable& table = effects;
  table.LoadTable(file.WriteFile());
  EXPECT_THROW(table.Initialize(), TableError);
}

TEST(CsvReload, RefillsAKeyedSheetAndKeepsTheOldRowsAlive) {
  PlayerInfoTable table;
  table.LoadTableFileData({.sheetDatas = {TwoLevels()}});
  const PlayerLevel* old = table.FindPlayerInfo(2);
  ReloadSheetWithCSVBuffer(table,
                           "int32,EMPTY,Int32\nlevel,note,exp\nfree line\n7,x,70\r\n7,x,71\r\n\r\n8,x,\r\n,\r\n9,x,90",
                           "PlayerLevel", "level");
  EXPECT_EQ(table.records_PlayerLevel.size(), 2u);
  EXPECT_EQ(table.FindPlayerInfo(7)->exp, 70);
  EXPECT_EQ(table.FindPlayerInfo(8)->exp, 0);
  EXPECT_EQ(old->totalExp, 20);

  EXPECT_THROW(ReloadSheetWithCSVBuffer(table, "Int32,Int32\nlevel,exp\n\n1", "PlayerLevel", "level"), TableError);
  EXPECT_EQ(table.records_PlayerLevel.size(), 2u);
  ReloadSheetWithCSVBuffer(table, "Int32\nlevel,exp\n\n1,2", "PlayerLevel", "level");
  EXPECT_TRUE(table.records_PlayerLevel.empty());
}

TEST(CsvReload, ReadsQuotedFieldsAndEmptyTextKeysInAnyLanguage) {
  TextTable table;
  ReloadSheetWithCSVBuffer(table,
                           "String,text\nkeyString,textDE\n\n\"a,b\",\"Sag \"\"hi\"\" zu Bo, bitte\"\r\n\"\",Namenlos",
                           "TextData", "keyString");
  EXPECT_EQ(table.GetTextString(TextDataType::Etc, "a,b", DeviceLanguage::German), "Sag \"hi\" zu Bo, bitte");
  EXPECT_EQ(table.GetTextString(TextDataType::Etc, "", DeviceLanguage::German), "Namenlos");
}

}  // namespace
}  // namespace orvane::tables
