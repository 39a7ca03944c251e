#pragma once

#include <vector>

#include "authoring/content.h"

namespace orvane::authoring {

/// A row of the item catalogue for each hero, fort, piece of equipment, card, skin, title and emoticon pack.
std::vector<ContentRow> DeriveItems(const Content& content);

}  // namespace orvane::authoring
