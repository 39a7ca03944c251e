#pragma once

#include <optional>

#include "engine/scene/geometry.h"
#include "engine/scene/routine.h"
#include "match/fwd.h"

// What a status effect's job shows before and after the effect's own visual.
namespace orvane::match::status_jobs {

/// One change of a status effect, while it is being shown on its owner.
struct Showing {
  OrvaneGame& game;
  GamePlayer& owner;
  const rules::ProcessStatusEffect& change;
  /// Set while this showing keeps the owner out of sight.
  std::optional<Vec3> visibleScale = {};
};

// Both end at once for a change that has no job.
Routine PreProcessJob(Showing& showing);
Routine PostProcessJob(Showing& showing);

}  // namespace orvane::match::status_jobs
