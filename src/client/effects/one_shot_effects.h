#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "core/callback.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

// Effects that play once and are given back. Each function answers with the effect; where there is none, it calls its
// callbacks at once.

namespace orvane::inline client {

/// Where an effect plays. A plain position converts to it; what is left out stays as its template has it.
struct EffectPlace {
  EffectPlace(Vec3 position, std::optional<Quat> rotation = {}, std::optional<Vec3> scale = {})
      : position(position), rotation(std::move(rotation)), scale(std::move(scale)) {}

  Vec3 position;
  std::optional<Quat> rotation;
  std::optional<Vec3> scale;
};

/// Restarts an effect that exists, with the sound `audio` unless that is empty.
Node* StartParticlePlayerOnce(NodeArg effect, const EffectPlace& place, std::string_view audio = {}, Action onEnd = {});
Node* StartParticlePlayerOnceWithPrefabPath(std::string_view templatePath, const EffectPlace& place,
                                            std::string_view audio = {}, Action onEnd = {});
Node* StartParticlePlayerOnceWithPrefab(const TemplatePtr& source, const EffectPlace& place,
                                        std::string_view audio = {}, Action onEnd = {});

// The same without a sound, and with `onEvent` at the effect's `eventTime`.
Node* StartParticlePlayerOnceWithEventTime(NodeArg effect, const EffectPlace& place, Action onEvent, Action onEnd);
Node* StartParticlePlayerOnceWithPrefabEventTime(std::string_view templatePath, const EffectPlace& place,
                                                 Action onEvent, Action onEnd);
Node* StartParticlePlayerOnceWithPrefabEventTime(const TemplatePtr& source, const EffectPlace& place, Action onEvent,
                                                 Action onEnd);

/// Only the two calls, for an effect that is playing already.
void ProcessParticleEventManual(NodeArg effect, Action onEvent, Action onEnd);

}  // namespace orvane::inline client
