/*
 * Tests the way from CSV files to built tables. The first tests cover the parser and the checks,
 * on the game's own content and on a set of deliberately faulty files. The build tests then run
 * BuildContent in a temporary folder, where one loads the output back to see what a single added
 * row brings along and the other makes sure that faulty input produces no output.
 */
#include "authoring/content.h"

#include <gmock/gmock.h>

#include "authoring/content_build.h"
#include "authoring/content_check.h"
#include "core/files.h"
#include "tables/built_tables.h"
#include "tables/lobby/dice_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/picture_table.h"

namespace orvane::authoring {
namespace {

using testing::HasSubstr;

// Joins the problems into one text, so that a failed comparison shows them and not just their
// number.
std::string Listed(const Problems& problems) {
  std::string text;
  for (const Problem& problem : problems) text += problem.ToText() + '\n';
  return text;
}

TEST(Csv, ReadsWhatSpreadsheetsWrite) {
  Problems problems;
  // The input has a byte order mark, a CRLF line end, a comment with an unpaired quote, a blank
  // line, a quoted cell with doubled quotes and a line break, and a line with nothing but a comma.
  const std::vector<CsvRow> rows = ParseCsv(
      "\xEF\xBB\xBF"
      "a,b\r\n# \"note\n\n\"x,\"\"y\"\"\nz\",\n,\nlast",
      "f", problems);
  EXPECT_EQ(Listed(problems), "");
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_THAT(rows[0].cells, testing::ElementsAre("a", "b"));
  EXPECT_THAT(rows[1].cells, testing::ElementsAre("x,\"y\"\nz", ""));
  // The count includes dropped lines and the break inside the quotes, so a report points at the
  // true place in the file.
  EXPECT_EQ(rows[2].line, 7);
}

TEST(ContentCheck, PassesOnTheGamesContent) { EXPECT_EQ(Listed(CheckContent(ORVANE_CONTENT_SOURCE)), ""); }

TEST(ContentCheck, FindsEachKindOfMistakeAndItsPlace) {
  const struct {
    std::string file, csv, report;
  } mistakes[] = {
      {"CardAutoSet.csv", "cardId\n\n404", ":3: cardId: missing row"},
      {"CardGroupData.csv", "groupID,cardIDs\n1,0;404", ":2: cardIDs: missing row: no ActionCardData.id is 404"},
      {"MagicData.csv", "id,nameAlias\n1,Nameless", ":2: nameAlias: missing text"},
      {"RewardIcon.csv", "rewardAtlasName,rewardImageName\nUI,blank", ":2: rewardImageName: missing picture"},
      {"CharacterInfo.csv", "id\n404", ":2: id: missing skin"},
      {"BlockProperty.csv", "id,level\n1,0", ":2: level: it must be from 1"},
      {"MapInfo.csv", "id\n404", ":2: id: missing skin"},
      {"ItemData.a.csv", "id,imageFile\n1,Item/Blank", ":2: imageFile: missing picture"},
      {"ItemData.b.csv", "id,itemType,itemValue\n2,Card,404", ":2: itemValue: missing row"},
      {"ActionCardData.csv", "id,referenceID\n1,404", ":2: referenceID: missing row"},
      {"BlockSetInfo.csv", "_10200041\n2", ":2: _10200041: missing row: no BlockProperty has id 10200041"},
      {"Rank.csv", "timeGroup\n3", ":2: timeGroup: missing row: no IngameTimingData has groupId 3"},
      {"BaseInfo.csv", "id,maxLevel\n5,2", ":2: maxLevel: missing row: no BaseUpgrade has id 5 and grade 1"},
      {"SkillData.csv", "id\n1", ":2: id: missing row: no SkillProp has id 1"},
      {"CharacterInfo.a.csv", "id,charData,rewardId\n1,,\n2,Monster,11", ":2: id: missing row: no RewardData"},
      {"PlayerLevel.csv", "level\n7\n07", ":3: level: duplicate key 7 of PlayerLevel, first used at PlayerLevel.csv:2"},
      {"ItemData.csv", "id,Id", ":1: Id: unknown column"},
      {"BuffList.csv", "id,effectType\n1,percentage", ":2: effectType: \"percentage\" is no member"},
      {"ShopList.csv", "shopId\n-1", ":2: shopId: \"-1\" is no UInt32"},
      {"ConstDataValue.csv", "constEnum,constValue\nMAX_DICE_NUMBER,0", ":2: constValue: MAX_DICE_NUMBER must be"},
      {"texts/a.csv", "keyString,textEN\nHi,Hello, you", ":2: more cells than columns"},
      {"texts/b.csv", "keyString\n\"open", ":2: a quoted cell"},
      {"pictures/a.csv", "name,emoji,tint\na,x,red", ":2: tint:"},
      {"Heroes.csv", "id", ": the file is not named after a sheet"},
      {"ActionCardData.jack.csv", "id,action,actionValues\n71,GenDiceReverse,\n72,GenDice,3\n73,Shield,",
       ":2: actionValues: the event modes draw as many dice as this says, and it says none"},
      {"ActionCardData.dice.csv", "id,category,action,cardInfoAlias:en\n74,Dice,RollDice,Rolls a 1.\n75,,RollDice,",
       ":3: cardInfoAlias: a die held up in the event modes says nothing without an info text"},
      {"MobjackActionCard.a.csv", "tableId,actionCardId,actionValues\n1,71,2\n1,72,2",
       ":3: actionValues: the event modes say 2 of card 72, which draws 3"},
      {"MobjackActionCard.b.csv", "tableId,actionCardId,actionValues\n1,73,0",
       ":2: actionValues: card 73 does nothing in the event modes without a number"},
      {"CharacterInfo.pass.csv", "id,careerData,nameAlias:en\n10100081,Vampire,Morwen", ""},
      {"QuestList.pass.csv",
       "questId,questType,groupId,title:en,description:en\n1,HeroPass,10100081,Morwen's Pass,Play with the Vampire.",
       ":2: description:en: calls hero 10100081 \"Vampire\", which is no hero's name"},
  };
  Content content;
  // The files share one Content and see each other's rows: card 72 of ActionCardData.jack.csv
  // draws 3, which is why MobjackActionCard.a.csv is reported for saying 2. Changing one entry can
  // thus alter the report of another.
  for (const auto& mistake : mistakes) content.AddFile(mistake.file, mistake.csv);
  const std::string report = Listed(CheckSheets(content));
  // An empty report, as for CharacterInfo.pass.csv, asks only that the file's name turns up; that
  // file supplies the hero whom the QuestList entry after it misnames.
  for (const auto& mistake : mistakes) EXPECT_THAT(report, HasSubstr(mistake.file + mistake.report));
  // These problems concern rows that none of the files supplies, so they belong to no entry above.
  EXPECT_THAT(report, HasSubstr("WIN_STREAK_COUNT is required"));
  EXPECT_THAT(report, HasSubstr("CountryInfo.code: a row with 0 is required"));
  EXPECT_THAT(report, HasSubstr("ActionCardData.isDefault: a row with true is required"));
  EXPECT_THAT(report, HasSubstr("the tables do not load"));
}

TEST(ContentBuild, ARowBringsItsTextItsPictureAndItsItem) {
  const TemporaryFolder folder;
  // The build gets a copy of the full content, so the test can add a file without touching the
  // source.
  std::filesystem::copy(ORVANE_CONTENT_SOURCE, folder / "in", std::filesystem::copy_options::recursive);
  // One row carries the skin, its English and Japanese names, and the emoji and tint of its
  // picture.
  WriteFile(folder / "in/DiceSkin.test.csv",
            "id,NameAlias:en,NameAlias:jp,emoji,tint\n7,Mossy Dice,苔のサイコロ,🎲,#00ff00");
  ASSERT_EQ(Listed(BuildContent(folder / "in", folder / "out")), "");

  const auto built = tables::LoadAllTables(
      [&](std::string_view name) { return ReadFile(folder / "out/tables" / name); }, tables::DeviceLanguage::Polish);
  const tables::DiceSkin& skin = *built->diceTable().FindDiceSkin(7);
  // The row has no Polish name, so the tables loaded in Polish must show the English one.
  EXPECT_EQ(built->GetEtcText(skin.NameAlias), "Mossy Dice");
  // The added file has no item row; the item with the skin's id 7 comes out of the build.
  EXPECT_EQ(built->iteminfoTable().FindItem(7u)->type, tables::ItemType::DiceSkin);
  const auto japanese = tables::LoadAllTables(
      [&](std::string_view name) { return ReadFile(folder / "out/tables" / name); }, tables::DeviceLanguage::Japanese);
  // The skin was read from the Polish tables, but its NameAlias is a key that finds the same text
  // in the Japanese ones.
  EXPECT_EQ(japanese->GetEtcText(skin.NameAlias), "苔のサイコロ");

  tables::PictureTable pictures;
  pictures.LoadTable(ReadFile(folder / "out/resources/Tables/PictureTable").value());
  // FindPicture reads only the index made here; without this call it would return null, which the
  // next line dereferences.
  pictures.Initialize();
  EXPECT_EQ(pictures.FindPicture(skin.AtlasName, skin.ImageNameInAtlas)->tint, "#00ff00");

  const std::string index = "assets/Android/BundleInfo.json";
  EXPECT_THAT(ReadFile(folder / "out" / index).value(), HasSubstr(R"("bundlename":"tabledata")"));
  // An index copied over unchanged from the program's own content would fail here.
  EXPECT_NE(ReadFile(folder / "out" / index), ReadFile(ProgramFolder() / "../content" / index));
}

TEST(ContentBuild, WritesNothingFromFaultyFiles) {
  const TemporaryFolder folder;
  // The column idd is unknown, which is enough to stop the build.
  WriteFile(folder / "in/ItemData.csv", "idd\n1");
  EXPECT_THAT(Listed(BuildContent(folder / "in", folder / "out")), HasSubstr("unknown column"));
  // Not even the folder may appear, so a failed build leaves no partial output behind.
  EXPECT_FALSE(std::filesystem::exists(folder / "out"));
}

}  // namespace
}  // namespace orvane::authoring
