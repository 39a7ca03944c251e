#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"
#include "tables/match/block_property_table.h"

namespace orvane::inline core {
class IRandomNumbers;
}

namespace orvane::tables {

struct MagicData;

/// The one-shot spells. Disabled rows are dropped on loading.
class MagicDataTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(MagicType, int32_t, Teleport, Telekinesis, Realization, Meteor, Alchemy, Thunderbolt, Blizzard,
                     Earthquake, Fireball, AddAP, Blessing, Blink, SmallChaos, Chaos, StartingPoint, Balance, Mastery,
                     MeteorEvent, BlizzardEvent, EarthquakeEvent);
  ORVANE_NESTED_ENUM(TargetType, int32_t, Me, Enemy);

  const MagicData* FindMagic(uint32_t id) const;
  /// The last of that type.
  const MagicData* FindMagicByType(MagicType type) const;
  /// One of levels 1 to 3.
  const MagicData* GetRandomMagic(IRandomNumbers& random) const;
  const MagicData* GetRandomMagicByLevel(uint32_t level, IRandomNumbers& random) const;
  /// By weight; level 0 means any. Draws even when there is no candidate.
  const MagicData* GetRandomMagicByRate(IRandomNumbers& random, uint32_t level) const;

  RowMap<uint32_t, MagicData> records_MagicData;

 private:
  void ListSheets(SheetList& sheets) override;
  void Initialize() override;
};

using MagicType = MagicDataTable::MagicType;

/// One spell.
struct MagicData {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(bool, enable);
  ORVANE_COLUMN(std::string, nameAlias, .text = "TextData");
  ORVANE_COLUMN(std::string, descAlias, .text = "TextData");
  ORVANE_COLUMN(uint32_t, level);
  ORVANE_COLUMN(MagicType, magic);
  ORVANE_COLUMN(MagicDataTable::TargetType, target);
  ORVANE_COLUMN(int32_t, magicValue);
  ORVANE_COLUMN(std::string, magicValues);
  ORVANE_COLUMN(uint32_t, statusEffectID, .row = "StatusEffectData.ID");
  ORVANE_COLUMN(int32_t, statusApplyValue);
  ORVANE_COLUMN(int32_t, statusStackValue);
  ORVANE_COLUMN(int32_t, randomMagicRate);  // Its weight in weighted draws.
  ORVANE_COLUMN(std::string, atlasName);
  ORVANE_COLUMN(std::string, imageNameInAtlas, .atlas = "atlasName");
  ORVANE_COLUMN(std::string, inPrefabFile);
  ORVANE_COLUMN(std::string, outPrefabFile);

  /// One of the values; 0, without a draw, when there is none.
  int32_t GetIntValue(IRandomNumbers& random) const;
  int32_t FirstIntValue() const { return magicIntValues.empty() ? 0 : magicIntValues.front(); }

  std::vector<int32_t> magicIntValues;
};

/// One of two block types for a magic, by the toss of a coin. Never pass the match's generator.
BlockType GetBlockTypeWithMagicType(MagicType magicType, IRandomNumbers& random);

}  // namespace orvane::tables
