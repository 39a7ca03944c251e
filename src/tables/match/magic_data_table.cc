/*
 * Keeps the enabled spells with their values parsed, and finds or draws them by id, type, level or
 * weight. Initialize has to run before GetIntValue and FirstIntValue have anything to read, since
 * it fills magicIntValues from the text column. The draws take their generator from the caller,
 * who thereby decides which random sequence advances.
 */
#include "tables/match/magic_data_table.h"

#include "core/random.h"
#include "tables/format/row_search.h"
#include "tables/format/sheet_list.h"

namespace orvane::tables {
namespace {

/// Magics of higher levels come only from the effects that ask for their level.
constexpr uint32_t kHighestCommonMagicLevel = 3;

}  // namespace

int32_t MagicData::GetIntValue(IRandomNumbers& random) const { return PickValue(magicIntValues, random); }

void MagicDataTable::ListSheets(SheetList& sheets) { sheets.Add("MagicData", records_MagicData); }

void MagicDataTable::Initialize() {
  // The exchange empties the member and keeps the old rows alive until the loop ends, so the
  // enabled ones can go back into the same map.
  for (MagicData& magic : std::exchange(records_MagicData, {})) {
    if (!magic.enable) continue;
    // Parsed before the row is copied back, so that the stored copy carries the list.
    magic.magicIntValues = ParseLeadingList<int32_t>(magic.magicValues);
    records_MagicData.Add(magic.id, MagicData(magic));
  }
}

const MagicData* MagicDataTable::FindMagic(uint32_t id) const { return records_MagicData.Find(id); }

const MagicData* MagicDataTable::FindMagicByType(MagicType type) const {
  return LastRow(RowsWith(records_MagicData, &MagicData::magic, type));
}

const MagicData* MagicDataTable::GetRandomMagic(IRandomNumbers& random) const {
  const auto isCommon = [](const MagicData& magic) {
    return magic.level >= 1 && magic.level <= kHighestCommonMagicLevel;
  };
  return PickRow(RowsIf(records_MagicData, isCommon), random);
}

const MagicData* MagicDataTable::GetRandomMagicByLevel(uint32_t level, IRandomNumbers& random) const {
  return PickRow(RowsWith(records_MagicData, &MagicData::level, level), random);
}

const MagicData* MagicDataTable::GetRandomMagicByRate(IRandomNumbers& random, uint32_t level) const {
  const Rows<MagicData> candidates = RowsIf(records_MagicData, [&](const MagicData& magic) {
    // Rows without a positive weight stay out, so each step of the walk below lowers `rest`.
    return magic.randomMagicRate > 0 && (level == 0 || magic.level == level);
  });
  int32_t total = 0;
  for (const MagicData* magic : candidates) total += magic->randomMagicRate;

  // Weights 5, 3 and 2 give a number from 0 to 9. A 6 becomes 1 after the first row and -2 after
  // the second, which is returned.
  int32_t rest = random.GetRandomNumber(0, total);
  for (const MagicData* magic : candidates) {
    rest -= magic->randomMagicRate;
    if (rest < 0) return magic;
  }
  return nullptr;
}

BlockType GetBlockTypeWithMagicType(MagicType magicType, IRandomNumbers& random) {
  // Tossed before the type is looked at, so each call uses one draw whatever the magic.
  const bool heads = random.GetRandomNumber(0, 2) == 0;
  if (magicType == MagicType::Telekinesis) return heads ? BlockType::Trap : BlockType::MonsterNest;
  return heads ? BlockType::Attack : BlockType::Basic;
}

}  // namespace orvane::tables
