/*
 * Describes which objects to pool, how many of each to make ahead and for which use. The table
 * offers no finder: its rows sit in a public vector for callers to go through.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/format/loadable_table.h"

namespace orvane::tables {

// Defined after the table, whose enums it uses, but declared here for the vector.
struct ObjectPool;

/// What the object pools make ahead of time.
class ObjectPoolTable final : public LoadableTable {
 public:
  ORVANE_NESTED_ENUM(ObjectDataType, int32_t, SceneObject, Sprite, AudioSource);
  ORVANE_NESTED_ENUM(UsageType, int32_t, None, Common, Character, LobbyOnly, InGameCommon, InGameMonster, MapOnly,
                     DidezovUraz);

  std::vector<ObjectPool> records_ObjectPool;

 private:
  void ListSheets(SheetList& sheets) override;
};

/// One pooled template, sprite or sound.
struct ObjectPool {
  ORVANE_RECORD();
  ORVANE_COLUMN(uint32_t, id, .key = true);
  ORVANE_COLUMN(uint32_t, preloadCount);
  ORVANE_COLUMN(ObjectPoolTable::ObjectDataType, objectData);
  ORVANE_COLUMN(std::string, prefabPath);
  ORVANE_COLUMN(ObjectPoolTable::UsageType, usageType);
  ORVANE_COLUMN(std::string, loadKey);
};

}  // namespace orvane::tables
