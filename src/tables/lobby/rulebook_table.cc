/*
 * Serves the rule book's pages by tab and tells whether a chapter reward is still open. Card pages
 * are a derived row type with their own id list, parsed in Initialize, yet they are returned as
 * plain pages like the rest.
 */
#include "tables/lobby/rulebook_table.h"

#include <algorithm>

#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {

void RulebookTable::ListSheets(SheetList& sheets) {
  sheets.Add("RulebookFlow", records_RulebookFlow);
  sheets.Add("RulebookScenario", records_RulebookScenario);
  sheets.Add("RulebookBattle", records_RulebookBattle);
  sheets.Add("RulebookHero", records_RulebookHero);
  sheets.Add("RulebookBase", records_RulebookBase);
  sheets.Add("RulebookCard", records_RulebookCard);
  sheets.Add("RulebookLeague", records_RulebookLeague);
  sheets.Add("RulebookChest", records_RulebookChest);
  sheets.Add("RulebookEventMode", records_RulebookEventMode);
}

void RulebookTable::Initialize() {
  for (RulebookCard& page : records_RulebookCard) page.cardIDsInPage = ParseLeadingList<uint32_t>(page.cardId);
}

Rows<RulebookPage> RulebookTable::FindRuleBookCategoryWithTabType(TabType tab) const {
  switch (tab) {
    case TabType::TabScenario: return AllRows(records_RulebookScenario);
    case TabType::TabBattle: return AllRows(records_RulebookBattle);
    case TabType::TabHero: return AllRows(records_RulebookHero);
    case TabType::TabBase: return AllRows(records_RulebookBase);
    case TabType::TabLeague: return AllRows(records_RulebookLeague);
    case TabType::TabChest: return AllRows(records_RulebookChest);
    case TabType::TabEventMode: return AllRows(records_RulebookEventMode);
    case TabType::TabCard: {
      // Rows of the derived type don't convert as a whole, so the list is rebuilt, turning each
      // pointer into one to its base.
      const Rows<RulebookCard> pages = AllRows(records_RulebookCard);
      return {pages.begin(), pages.end()};
    }
  }
  // Reached only by a value outside the enum.
  return {};
}

bool RulebookTable::IsRemainReward(int32_t flag) const {
  constexpr uint32_t kFlagBits = 32;
  return std::ranges::any_of(records_RulebookFlow, [&](const RulebookFlow& chapter) {
    // The remainder keeps the shift between 0 and 31, so a rewardBit of 33 reads bit 1. With flag
    // 5 and chapters on bits 0, 1 and 2, bit 1 is clear and the result is true. Without chapters
    // it is false.
    return (flag >> (static_cast<uint32_t>(chapter.rewardBit) % kFlagBits) & 1) == 0;
  });
}

}  // namespace orvane::tables
