/*
 * Turns short texts of "column=value" pairs into table edits and starts a match from them. Each
 * text becomes a one-row sheet, and SetupWith gathers these rows with the test cards and a hero
 * that links to the skills. The constructor hands that setup to TestMatch and then moves the two
 * players.
 */
#include "rules/support/skill_match.h"

#include <map>
#include <set>

#include "core/text.h"
#include "rules/support/test_cards.h"

namespace orvane::test {
namespace {

using Cells = std::map<std::string, std::string>;

// A repeated column keeps its last value: "hp=50 hp=70" gives hp 70. Defaults therefore stand
// before the text that may override them.
Cells ReadCells(const std::string& text) {
  Cells cells;
  for (const std::string_view pair : Split(text, " ", EmptyPieces::Drop)) {
    const size_t equals = pair.find('=');
    cells[std::string(pair.substr(0, equals))] = pair.substr(equals + 1);
  }
  return cells;
}

// The map sorts the columns, so "id=1 hp=50" becomes "hp,id" over "50,1".
SheetEdit RowEdit(const std::string& sheet, const std::string& text) {
  std::string columns;
  std::string values;
  for (const auto& [column, value] : ReadCells(text)) {
    columns += (columns.empty() ? "" : ",") + column;
    values += (values.empty() ? "" : ",") + value;
  }
  return {sheet, columns + "\n" + values};
}

MatchSetup SetupWith(const std::vector<TestProp>& props) {
  MatchSetup setup{.edits = {cards::kRows,
                             {"CardGroupData", "groupID,cardIDs\n900,2"},
                             {"GameBalanceData", "ID,level1,level2,level3\n901,1,2,3"}}};
  std::string hero = "id=19000011 hp=50 maxHp=100 ap=10 maxAp=99 mp=5 maxMp=10 defaultCoin=20";
  std::set<uint32_t> slots;
  for (const TestProp& entry : props) {
    const std::string id = std::to_string(entry.slot);
    // A property must name its applyTimingType, or at() throws. The condition row gets the same id
    // and timing.
    const std::string key = "id=" + id + " applyTimingType=" + ReadCells(entry.prop).at("applyTimingType") + " ";
    // Slots 1, 1 and 2 give two skill rows but three property rows.
    if (slots.insert(entry.slot).second) {
      setup.edits.push_back(
          RowEdit("SkillData", "id=" + id + " enableType=OnSkillLevelUp applyTiming=OnSkillLevelUp " + entry.skill));
      hero += " skill" + id + "=" + id;
    }
    setup.edits.push_back(RowEdit(
        "SkillProp",
        key + "applyPlayersType=Enemy applyProcess=Attack refProbability=100 refChainProbability=100 " + entry.prop));
    setup.edits.push_back(RowEdit("SkillCondition", key + entry.condition));
  }
  // The hero's row waits for the loop, which is still adding skill columns to it.
  setup.edits.push_back(RowEdit("CharacterInfo", hero));
  setup.edits.push_back(RowEdit("CharacterUpgrade", "id=19000011 grade=1 enableSkillSlot=3 activeSkillSlot=3"));
  setup.edits.push_back(RowEdit("CharacterSkin", "characterid=19000011 skinid=19000012 isDefault=true"));
  setup.seat1.heroID = 19000011;
  return setup;
}

}  // namespace

SkillMatch::SkillMatch(const std::vector<TestProp>& props) : match(SetupWith(props)) {
  me.BlockNumber = 3;
  enemy.BlockNumber = 5;
}

}  // namespace orvane::test
