#pragma once

#include "engine/scene/node.h"
#include "tables/art_table.h"

namespace orvane::match {

/// When a blow lands, in seconds from the start of its effect.
inline constexpr float kImpactTime = 0.3f;

/// Whether the shape shows something happening to a victim, rather than being done by its caster.
constexpr bool IsBlow(tables::EffectShape shape) {
  return shape >= tables::EffectShape::Burst && shape <= tables::EffectShape::Beam;
}

/// Whether an effect of that shape stays until it is taken away.
constexpr bool IsLasting(tables::EffectShape shape) { return shape >= tables::EffectShape::Aura; }

void BuildEffect(Node& root, const tables::EffectArt& art);

}  // namespace orvane::match
