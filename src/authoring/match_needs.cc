/*
 * Looks across the sheets for rows that must exist together and adds a problem for each gap it
 * reports. CheckMatchNeeds runs the checks in turn; they share only the content and the list of
 * problems, so their order decides nothing but the order of the reports. A check picks its rows
 * with Matching, spells their cells with Value and asks for partner rows with Require. A gap is
 * reported at the row that needs the partner, since the missing row has no place of its own.
 */
#include "authoring/match_needs.h"

#include <fmt/core.h>

#include <set>

#include "core/lists.h"
#include "tables/format/row_search.h"
#include "tables/lobby/ranking_mode_table.h"

namespace orvane::authoring {
namespace {

constexpr int kHighestBlockLevel = 1000;

/// Asks the sheets for the rows that go with each hero, fort, map and league.
class MatchNeeds {
 public:
  MatchNeeds(const Content& content, Problems& problems) : m_content(content), m_problems(problems) {}

  void CheckHeroes() {
    // Gathered once, because the prizes are the same for each hero.
    const std::set<std::string> prizes = PrizesOfTheBoard();
    for (const ContentRow* hero : Matching("CharacterInfo", {{"charData", "Player"}})) {
      const std::string id = Value("CharacterInfo", *hero, "id");
      if (Matching("CharacterSkin", {{"characterid", id}, {"isDefault", "true"}}).empty())
        Report(*hero, "id", "missing skin: the hero has no default one");
      // Each hero needs a row for each prize: hero 5 with the prizes 10 and 11 needs the pairs 5
      // and 10, and 5 and 11.
      for (const std::string& prize : prizes)
        Require(*hero, "id", "RewardData", {{"characterID", id}, {"rewardID", prize}});
      RequireGrades("CharacterInfo", *hero, "CharacterUpgrade");
    }
  }

  void CheckForts() {
    for (const ContentRow* fort : Matching("BaseInfo")) {
      Require(*fort, "skill1", "BaseSkillProp", {{"id", Value("BaseInfo", *fort, "skill1")}});
      RequireGrades("BaseInfo", *fort, "BaseUpgrade");
    }
  }

  /// A skill never acts without a property and a condition, and a card item needs its pile.
  void CheckSkillsAndItems() {
    for (const ContentRow* skill : Matching("SkillData")) {
      for (const std::string_view sheet : {"SkillProp", "SkillCondition"})
        Require(*skill, "id", sheet, {{"id", Value("SkillData", *skill, "id")}});
    }
    // For a card item, itemValue holds the id of a UsageTypeInfo row.
    for (const ContentRow* item : Matching("ItemData", {{"itemType", "Card"}}))
      Require(*item, "itemValue", "UsageTypeInfo", {{"id", Value("ItemData", *item, "itemValue")}});
  }

  /// Without a skin for its level a block refuses a property.
  void CheckBlockSkins() {
    // A set, so that a level shared by many properties is asked of each map only once.
    std::set<std::string> levels;
    for (const ContentRow* property : Matching("BlockProperty")) {
      // A level that is not a number becomes 0 and fails the range check below.
      const int level = Parse<int>((*property)["level"]).value_or(0);
      if (level < 1 || level > kHighestBlockLevel)
        Report(*property, "level", fmt::format("it must be from 1 to {}", kHighestBlockLevel));
      // Written from the parsed number, which is how SpellingOf writes the blockLevel cells of a
      // number column that it is compared with.
      levels.insert(std::to_string(level));
    }
    for (const ContentRow* map : Matching("MapInfo")) {
      for (const std::string& level : levels) {
        if (Matching("MapBlockSkin", {{"id", Value("MapInfo", *map, "id")}, {"blockLevel", level}}).empty())
          Report(*map, "id", fmt::format("missing skin: the map has none for blocks of level {}", level));
      }
    }
  }

  /// A set names its properties by its columns, and silently goes without those that do not exist.
  void CheckBlockSets() {
    for (const ContentRow* set : Matching("BlockSetInfo")) {
      // This goes through the row's own cells, not the declared columns, since the column name
      // itself carries the id: a cell "_12" with the count 2 needs the BlockProperty 12, while the
      // count 0 needs nothing.
      for (const auto& [column, count] : set->cells) {
        if (column.starts_with('_') && count != "0") Require(*set, column, "BlockProperty", {{"id", column.substr(1)}});
      }
    }
  }

  /// A missing limit is 0 seconds.
  void CheckTimeLimits() {
    for (const ContentRow* rank : Matching("Rank")) {
      // Taken from the enumeration, so a new member is required of each rank's time group without
      // a change here.
      for (const auto limit : EnumValues<tables::RankingModeTable::IngameTimeEnumType>()) {
        Require(*rank, "timeGroup", "IngameTimingData",
                {{"groupId", Value("Rank", *rank, "timeGroup")}, {"ingameTimeEnum", EnumName(limit)}});
      }
    }
  }

 private:
  /// Columns, and the values that they must hold.
  using Wanted = std::vector<std::pair<std::string_view, std::string>>;

  // The sheet must be the one the row belongs to, as a row does not know its columns, and the
  // column must exist in it.
  std::string Value(std::string_view sheet, const ContentRow& row, std::string_view column) const {
    return SpellingOf(*m_content.Sheet(sheet).FindColumn(column), row);
  }

  // Starts from all rows and narrows them pair by pair, so a row must hold each wanted value; with
  // no pairs the whole sheet comes back. Wanted values must be spelt as SpellingOf spells them, or
  // nothing matches.
  tables::Rows<ContentRow> Matching(std::string_view sheet, const Wanted& wanted = {}) const {
    const ContentSheet& source = m_content.Sheet(sheet);
    tables::Rows<ContentRow> rows = tables::AllRows(source.rows);
    for (const auto& [name, value] : wanted) {
      const tables::Column& column = *source.FindColumn(name);
      rows = tables::RowsIf(rows, [&](const ContentRow& row) { return SpellingOf(column, row) == value; });
    }
    return rows;
  }

  /// The reward ids of the two base camp prizes and of every monster.
  std::set<std::string> PrizesOfTheBoard() const {
    // A set, so that monsters with the same reward ask for its rows only once.
    std::set<std::string> prizes;
    for (const char* constant : {"REWARD_ID_ARRIVE_BASECAMP", "REWARD_ID_PASS_BASECAMP"}) {
      for (const ContentRow* row : Matching("ConstDataValue", {{"constEnum", constant}}))
        prizes.insert((*row)["constValue"]);
    }
    for (const ContentRow* monster : Matching("CharacterInfo", {{"charData", "Monster"}}))
      prizes.insert(Value("CharacterInfo", *monster, "rewardId"));
    // A monster whose numeric rewardId is left empty is spelt "0". Kept in the set, it would
    // demand a reward 0 for each hero.
    prizes.erase("0");
    return prizes;
  }

  /// Reports only the first grade that is missing, so that a mistyped `maxLevel` is one problem.
  void RequireGrades(std::string_view sheet, const ContentRow& unit, std::string_view gradeSheet) {
    // A maximum that is missing or not a number counts as 0, and then no grade is asked for. With
    // a maximum of 4 and rows for the grades 1 and 4 only, grade 2 is reported and the search ends
    // there.
    const int maxLevel = Parse<int>(unit["maxLevel"]).value_or(0);
    for (int grade = 1; grade <= maxLevel; ++grade) {
      const Wanted row = {{"id", Value(sheet, unit, "id")}, {"grade", std::to_string(grade)}};
      if (!Require(unit, "maxLevel", gradeSheet, row)) return;
    }
  }

  bool Require(const ContentRow& row, std::string_view column, std::string_view sheet, const Wanted& wanted) {
    // One match is enough, and several are not reported. The result lets RequireGrades stop at the
    // first gap.
    if (!Matching(sheet, wanted).empty()) return true;
    std::vector<std::string> values;
    // The wanted pairs become readable text, such as "missing row: no RewardData has characterID 5
    // and rewardID 10".
    for (const auto& [name, value] : wanted) values.push_back(fmt::format("{} {}", name, value));
    Report(row, column, fmt::format("missing row: no {} has {}", sheet, Join(values, " and ")));
    return false;
  }

  void Report(const ContentRow& row, std::string_view column, std::string message) {
    m_problems.push_back(row.ProblemAt(column, std::move(message)));
  }

  // Both are references, so the content and the problems must outlive this object.
  const Content& m_content;
  Problems& m_problems;
};

}  // namespace

void CheckMatchNeeds(const Content& content, Problems& problems) {
  MatchNeeds needs(content, problems);
  needs.CheckHeroes();
  needs.CheckForts();
  needs.CheckSkillsAndItems();
  needs.CheckBlockSkins();
  needs.CheckBlockSets();
  needs.CheckTimeLimits();
}

}  // namespace orvane::authoring
