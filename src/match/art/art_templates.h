#pragma once

#include "tables/art_table.h"

namespace orvane::match {

/// The built-in sheets of effects and heroes.
const tables::ArtTable& BuiltInArt();

/// Registers a template for each of their rows.
void AddArtTemplates();

}  // namespace orvane::match
