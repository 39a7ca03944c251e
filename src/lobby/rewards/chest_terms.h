#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/color.h"
#include "tables/lobby/gacha_box_table.h"

namespace orvane::lobby {

/// The looks of chests. The first six are also the grades that the tables give them.
enum ChestArt : int32_t {
  kTimeChest,
  kWoodenChest,
  kSilverChest,
  kGoldenChest,
  kPlatinumChest,
  kLegendaryChest,
  kGemChest = 7,
  kSelectionChest
};

/// How long the chest takes to unlock, in its largest unit.
std::string OpenDelayText(const tables::BoxList& chest);
/// Whether the chest can be opened for free without being unlocked first.
bool NeedsNoUnlocking(const tables::BoxList& chest);
/// The gems that open a chest whose unlocking has not begun.
int32_t GemsToOpen(const tables::BoxList& chest);
/// The same for one that will be ready at that time.
int32_t GemsToOpen(int64_t readyTime);
/// The chest in a slot of the account, or null.
const tables::BoxList* ChestInSlot(uint8_t slot);
/// Which model shows the item; nothing for one that is no chest.
std::optional<int32_t> ChestArtIndex(uint32_t itemId);
Color ChestColor(int32_t artIndex);

}  // namespace orvane::lobby
