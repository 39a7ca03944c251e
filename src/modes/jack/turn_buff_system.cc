#include "modes/jack/turn_buff_system.h"

#include <utility>

namespace orvane::modes {

bool TurnBuffSystem::BuffData::AddTurn() {
  ++countTurn;
  return countTurn >= overTurn;
}

void TurnBuffSystem::AddBuff(int32_t buffType, int32_t overTurn, bool isCoverOnce, Action onEnd) {
  if (const auto found = buffList.find(buffType); found != buffList.end()) {
    found->second.IncreaseBuffTime(overTurn);
    return;
  }
  buffList.emplace(buffType, BuffData{.overTurn = overTurn, .isCoverOnce = isCoverOnce, .onEndBuff = std::move(onEnd)});
}

int32_t TurnBuffSystem::GetOverTurn(int32_t buffType) const {
  const auto found = buffList.find(buffType);
  return found == buffList.end() ? 0 : found->second.overTurn;
}

int32_t TurnBuffSystem::RemainTurn(int32_t buffType) const {
  const auto found = buffList.find(buffType);
  return found == buffList.end() ? 0 : found->second.overTurn - found->second.countTurn;
}

bool TurnBuffSystem::ConsumeCover(int32_t buffType) {
  const auto found = buffList.find(buffType);
  if (found == buffList.end() || !found->second.isCoverOnce) return true;
  found->second.isCoverOnce = false;
  return false;
}

bool TurnBuffSystem::IncreaseTurn(int32_t buffType) {
  const auto found = buffList.find(buffType);
  if (found == buffList.end() || !found->second.AddTurn()) return false;
  // Out of the map before its callback runs, which may add a buff of the same type again.
  const BuffData ended = std::move(found->second);
  buffList.erase(found);
  ended.OnEndBuff();
  return true;
}

void TurnBuffSystem::Release() {
  // The callbacks may add or look up buffs, so the map is not walked while they run.
  const std::map<int32_t, BuffData> ended = std::exchange(buffList, {});
  for (const auto& [type, buff] : ended) buff.OnEndBuff();
}

}  // namespace orvane::modes
