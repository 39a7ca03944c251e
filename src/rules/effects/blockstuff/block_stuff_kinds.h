#pragma once

#include "rules/effects/blockstuff/block_stuff_element.h"

// The families of objects that need no header of their own. Each answers null for a type that is not its own.

namespace orvane::rules {

BlockStuffElementPtr CreateBomb(tables::StuffAction type);
BlockStuffElementPtr CreateFire(tables::StuffAction type);
BlockStuffElementPtr CreateIce(tables::StuffAction type);
BlockStuffElementPtr CreateSpirit(tables::StuffAction type);

}  // namespace orvane::rules
