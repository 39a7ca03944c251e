/*
 * Prepares the sets of blocks that fill a board and draws from them at random. Initialize parses
 * the death match layouts and links them to their turns. InitializePost expands the counts of each
 * block set into a list of properties, for which the block property table must already be loaded.
 * A board then comes from CopyBlockSet, which draws a set through DrawBlockSet and shuffles a copy
 * of its list.
 */
#include "tables/match/block_set_table.h"

#include <fmt/core.h>

#include <optional>
#include <string_view>

#include "core/lists.h"
#include "core/random.h"
#include "tables/data_table.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"
#include "tables/format/table_error.h"
#include "tables/match/block_property_table.h"

namespace orvane::tables {
namespace {

/// Far more than all boards take; it keeps damaged counts from exhausting the memory.
constexpr uint32_t kMaxCopiesInAllSets = 100'000;

/// Adds to a set the copies that each of its columns asks for.
struct BlockSetExpander {
  // The column's name carries the property ID after its first character, so one letter followed by
  // 12 asks for copies of property 12. Columns whose name holds no such number, or an ID without a
  // property, are passed over.
  void Add(std::string_view column, uint32_t BlockSetInfo::* count, ColumnRules /*rules*/) {
    const std::optional<uint32_t> id = Parse<uint32_t>(column.substr(1));
    const BlockProperty* property = id ? properties.FindPropertyByID(*id) : nullptr;
    if (!property) return;
    // Checked before the subtraction, which would otherwise wrap around, and before the insertion,
    // which takes the memory.
    if (set.*count > copiesLeft) throw TableError(fmt::format("Block set {} is too large", set.blockSetId));
    copiesLeft -= set.*count;
    set.properties.insert(set.properties.end(), set.*count, property);
  }

  BlockSetInfo& set;
  const BlockPropertyTable& properties;
  // A reference, so that all sets draw on one budget. If the first takes 60,000 of the 100,000, a
  // later request for 50,000 throws.
  uint32_t& copiesLeft;
};

const std::string& SetGroupOf(const MapBlockSetData& map, int64_t setNumber) {
  switch (setNumber) {
    case 1: return map.setGroupId01;
    case 2: return map.setGroupId02;
    case 3: return map.setGroupId03;
    case 4: return map.setGroupId04;
    case 5: return map.setGroupId05;
    // Covers set 6 and also every number outside 1 to 6.
    default: return map.setGroupId06;
  }
}

}  // namespace

void BlockSetTable::ListSheets(SheetList& sheets) {
  sheets.Add("BlockSetInfo", records_BlockSetInfo);
  sheets.Add("MapBlockSetData", records_MapBlockSetData);
  sheets.Add("DeathMatchTurnData", records_DeathMatchTurnData);
  sheets.Add("DeathMatchBlockSet", records_DeathMatchBlockSet);
}

void BlockSetTable::Initialize() {
  for (DeathMatchBlockSet& layout : records_DeathMatchBlockSet)
    layout.blockIDsList = ParseLeadingList<uint32_t>(layout.blockIDList);
  for (DeathMatchTurnData& turn : records_DeathMatchTurnData) {
    for (const uint32_t id : ParseLeadingList<uint32_t>(turn.setIds)) {
      // IDs without a layout are dropped, so the list can be shorter than the column or even
      // empty. The pointers lead into records_DeathMatchBlockSet, which must not change size
      // afterwards.
      if (const DeathMatchBlockSet* layout = FindDeathMatchBlockSetWithID(id)) turn.ownBlockSetList.push_back(layout);
    }
  }
}

void BlockSetTable::InitializePost(const DataTable& tables) {
  uint32_t copiesLeft = kMaxCopiesInAllSets;
  for (BlockSetInfo& set : records_BlockSetInfo) {
    BlockSetExpander expander{set, tables.blockPropertyTable(), copiesLeft};
    VisitColumns<BlockSetInfo>(expander);
  }
}

// A map without a row of its own uses the first row. The result is null when the group is empty or
// the drawn ID is not a number or names no set.
const BlockSetInfo* BlockSetTable::DrawBlockSet(uint32_t mapID, int64_t setNumber, IRandomNumbers& random) const {
  if (records_MapBlockSetData.empty()) return nullptr;
  const MapBlockSetData* map = records_MapBlockSetData.Find(mapID);
  const auto pieces =
      Split(SetGroupOf(map ? *map : records_MapBlockSetData.front(), setNumber), ",;", EmptyPieces::Drop);
  if (pieces.empty()) return nullptr;
  const std::optional<uint32_t> id = Parse<uint32_t>(pieces[random.GetRandomNumber(0, Count(pieces))]);
  return id ? records_BlockSetInfo.Find(*id) : nullptr;
}

Rows<BlockProperty> BlockSetTable::CopyBlockSet(uint32_t mapID, int64_t setNumber, IRandomNumbers& random) const {
  if (records_BlockSetInfo.empty()) return {};
  const BlockSetInfo* drawn = DrawBlockSet(mapID, setNumber, random);
  // Works on a copy, so that the shuffle leaves the stored set alone. When nothing was drawn, the
  // first set steps in.
  Rows<BlockProperty> properties = (drawn ? *drawn : records_BlockSetInfo.front()).properties;
  Shuffle(properties, random);
  return properties;
}

const DeathMatchBlockSet* BlockSetTable::FindDeathMatchBlockSetWithID(uint32_t setID) const {
  return FindRow(records_DeathMatchBlockSet, &DeathMatchBlockSet::setID, setID);
}

const DeathMatchBlockSet* BlockSetTable::GetRandomDeathMatchBlockSetFromCard(IRandomNumbers& random) const {
  return PickRow(AllRows(records_DeathMatchBlockSet), random);
}

const DeathMatchBlockSet* DeathMatchTurnData::GetRandomBlockSet(IRandomNumbers& random) const {
  // A single layout is returned without touching the random numbers.
  return ownBlockSetList.size() == 1 ? ownBlockSetList.front() : PickRow(ownBlockSetList, random);
}

}  // namespace orvane::tables
