/*
 * Runs the parts of a map: a number lookup, an ambient light that is swapped in on enabling and
 * put back on disabling, and clouds that start after loading ends.
 */
#include "match/board/map_parts.h"

#include "client/app/loading.h"
#include "client/app/scene_manager.h"
#include "core/lists.h"
#include "engine/render/lighting.h"

namespace orvane::match {
namespace {

constexpr float kShortestLoadScreen = 5;

}  // namespace

bool EditorGameBlock::HasBlockNumber(uint32_t number) const { return Contains(blockNums, number); }

void EnvironmentLightingData::OnEnabled() { m_ambientBefore = std::exchange(Atmosphere::Current().ambient, m_ambient); }

void EnvironmentLightingData::OnDisabled() { Atmosphere::Current().ambient = m_ambientBefore; }

Routine MapCloudEffect::ShowClouds() {
  OrvaneSceneManager::Instance().cloudDelay = cloudDelay;
  co_await Until([] { return Loading::Instance().LoadEnd; });
  co_await Seconds(OrvaneSceneManager::Instance().GetDelayMatchLoad(kShortestLoadScreen) - cloudDelay);
  // Emptying the list as it is read leaves nothing to switch on a second time.
  for (const Ref<Node>& effect : std::exchange(effectList, {})) effect->SetActive(true);
}

}  // namespace orvane::match
