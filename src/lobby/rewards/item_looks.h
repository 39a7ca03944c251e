#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/color.h"
#include "tables/lobby/item_info_table.h"

namespace orvane::lobby {

/// The picture of any kind of item; none for one whose own table lacks it.
Sprite ItemPicture(const tables::ItemList& item);
/// The colour of the card that presents it.
Color ItemColor(const tables::ItemList& item);
/// Whether the player has the pieces for the next grade of this hero, fort or equipment.
bool HasPiecesToUpgrade(const tables::ItemList& item);

}  // namespace orvane::lobby
