#pragma once

#include "engine/scene/node.h"
#include "tables/art_table.h"

namespace orvane::match {

/// Builds an avatar: the picture of the skin with that path, on a disc in its side's colour. It needs the tables, but
/// no match.
void BuildHero(Node& root, const tables::HeroArt& art);

}  // namespace orvane::match
