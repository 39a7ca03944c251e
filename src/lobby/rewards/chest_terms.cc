/*
 * Answers what a chest costs, how long it takes and how it looks, for the slot and scene code
 * around it. The functions keep no state: they read the tables and the account on each call. A
 * look is an index from ChestArt, which ChestArtIndex derives from an item and ChestColor turns
 * into a colour.
 */
#include "lobby/rewards/chest_terms.h"

#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/theme/sprites.h"
#include "client/theme/texts.h"
#include "protocol/common.h"
#include "tables/const_data_table.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {
namespace {

int32_t SecondsPerGem() {
  return Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::OPEN_BOX_SECONDS_PERGEM);
}

}  // namespace

// The delay is in seconds, and the division drops the remainder: 5400 reads as 1 hour, 90 as 1
// minute and 45 as 45 seconds.
std::string OpenDelayText(const tables::BoxList& chest) {
  constexpr int32_t kMinute = 60;
  constexpr int32_t kHour = 60 * kMinute;
  if (chest.openDelay >= kHour) return Etc("MainMenuSlotOpenNeedCostTimeText", chest.openDelay / kHour);
  if (chest.openDelay >= kMinute) return Etc("MainMenuSlotOpenNeedCostMinTimeText", chest.openDelay / kMinute);
  return Etc("MainMenuSlotOpenNeedCostScondTimeText", chest.openDelay);
}

bool NeedsNoUnlocking(const tables::BoxList& chest) { return chest.openDelay <= 0; }

int32_t GemsToOpen(const tables::BoxList& chest) { return protocol::GetPriceOpenBox(chest.openDelay, SecondsPerGem()); }

// Uses the time that is left instead of the full delay, at the same rate, so the price falls as
// the unlocking goes on.
int32_t GemsToOpen(int64_t readyTime) { return BoxRemainTimeMinute(readyTime, SecondsPerGem()); }

const tables::BoxList* ChestInSlot(uint8_t slot) {
  const UserBoxItemPtr held = MyCollection().FindBoxItemSlot(slot);
  // Null both for an empty slot and for a chest whose id the table does not know.
  return held ? Tables().gachaBoxTable().FindBoxInfo(held->boxId) : nullptr;
}

std::optional<int32_t> ChestArtIndex(uint32_t itemId) {
  // A chest listed in the table brings its grade, which doubles as the index. Other items are
  // judged by their type.
  if (const tables::BoxList* chest = Tables().gachaBoxTable().FindBoxInfo(itemId)) return chest->gachaGrade;
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(itemId);
  if (!item) return std::nullopt;
  switch (item->type) {
    using enum tables::ItemType;
    case BronzeChest: return kWoodenChest;
    case SilverChest: return kSilverChest;
    case GoldChest: return kGoldenChest;
    case PlatinumChest: return kPlatinumChest;
    case LegendChest: return kLegendaryChest;
    case GemChest: return kGemChest;
    case SelectionBox: return kSelectionChest;
    default: return std::nullopt;
  }
}

Color ChestColor(int32_t artIndex) {
  switch (artIndex) {
    using enum tables::ColorEnum;
    case kTimeChest: return ColorOf(BOX_CHESTTIME_COLOR);
    case kWoodenChest: return ColorOf(BOX_CHESTWOOD_COLOR);
    case kSilverChest: return ColorOf(BOX_CHESTSILVER_COLOR);
    case kPlatinumChest: return ColorOf(BOX_CHESTPLATINUM_COLOR);
    case kLegendaryChest: return ColorOf(BOX_CHESTLEGEND_COLOR);
    case kGemChest: return ColorOf(RESOURSE_GEM_COLOR);
    case kSelectionChest: return ColorOf(TEAM_COLOR_MINE);
    // kGoldenChest has no case of its own and lands here, as do indexes outside ChestArt, such as
    // the 6 it leaves out.
    default: return ColorOf(BOX_CHESTGOLD_COLOR);
  }
}

}  // namespace orvane::lobby
