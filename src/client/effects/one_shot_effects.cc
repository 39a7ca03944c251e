/*
 * Starts effects at a place, reports their moments to the caller, and arranges for them to be
 * given back. The variants that take a path or template create the node and pass it to the variant
 * for an existing node, which restarts it. The end is learned through the `onPlayEnd` of the
 * ParticlePlayer on the node, and the event time through its ReportMoments.
 */
#include "client/effects/one_shot_effects.h"

#include "client/assets/asset_manager.h"
#include "client/assets/sound_manager.h"
#include "client/effects/particle_player.h"

namespace orvane::inline client {
namespace {

void RestartAt(Node& effect, const EffectPlace& place) {
  // Switching the node off and on makes its ParticlePlayer run OnEnabled again, which starts the
  // particles if `playOnAwake` is set. Placing it in between means it starts at the new position.
  effect.SetActive(false);
  effect.SetPosition(place.position);
  if (place.scale) effect.SetLocalScale(*place.scale);
  if (place.rotation) effect.SetRotation(*place.rotation);
  effect.SetActive(true);
}

}  // namespace

Node* StartParticlePlayerOnce(NodeArg effect, const EffectPlace& place, std::string_view audio, Action onEnd) {
  // The sound belongs to the moment, so it is heard even when the effect could not be made.
  if (!audio.empty()) PlaySFX(audio);
  if (effect) RestartAt(*effect, place);

  ParticlePlayer* player = effect ? effect->Get<ParticlePlayer>() : nullptr;
  // Without a player nothing times the end, and a negative `destroyTime` marks an effect that
  // stays. In both cases `onEnd` runs now and the effect is not given back here.
  if (!player || player->destroyTime < 0) {
    onEnd();
    return effect;
  }
  player->onPlayEnd = {player, [player, onEnd] {
                         // A player with `selfDestroy` gives itself back after this callback, so
                         // doing it here too would do it twice.
                         if (!player->selfDestroy) AssetManager::DestroyGameObject(player);
                         onEnd();
                       }};
  return effect;
}

Node* StartParticlePlayerOnceWithPrefabPath(std::string_view templatePath, const EffectPlace& place,
                                            std::string_view audio, Action onEnd) {
  return StartParticlePlayerOnce(AssetManager::CreateGameObject(templatePath), place, audio, std::move(onEnd));
}

Node* StartParticlePlayerOnceWithPrefab(const TemplatePtr& source, const EffectPlace& place, std::string_view audio,
                                        Action onEnd) {
  return StartParticlePlayerOnce(AssetManager::CreateGameObject(source), place, audio, std::move(onEnd));
}

Node* StartParticlePlayerOnceWithEventTime(NodeArg effect, const EffectPlace& place, Action onEvent, Action onEnd) {
  // The restart must come first: it disables the node, and ParticlePlayer::OnDisabled drops
  // callbacks that were registered before. It also sees to giving the effect back.
  StartParticlePlayerOnce(effect, place);
  ProcessParticleEventManual(effect, std::move(onEvent), std::move(onEnd));
  return effect;
}

Node* StartParticlePlayerOnceWithPrefabEventTime(std::string_view templatePath, const EffectPlace& place,
                                                 Action onEvent, Action onEnd) {
  Node* effect = AssetManager::CreateGameObject(templatePath);
  return StartParticlePlayerOnceWithEventTime(effect, place, std::move(onEvent), std::move(onEnd));
}

Node* StartParticlePlayerOnceWithPrefabEventTime(const TemplatePtr& source, const EffectPlace& place, Action onEvent,
                                                 Action onEnd) {
  Node* effect = AssetManager::CreateGameObject(source);
  return StartParticlePlayerOnceWithEventTime(effect, place, std::move(onEvent), std::move(onEnd));
}

void ProcessParticleEventManual(NodeArg effect, Action onEvent, Action onEnd) {
  ParticlePlayer* player = effect ? effect->Get<ParticlePlayer>() : nullptr;
  // With an `eventTime` of 0.3 and a `destroyTime` of 1, the calls come after 0.3 and 1 seconds.
  // With a `destroyTime` of 0, both come at once.
  if (player) return player->ReportMoments(std::move(onEvent), std::move(onEnd));
  onEvent();
  onEnd();
}

}  // namespace orvane::inline client
