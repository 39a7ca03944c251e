#include "client/account/server_clock.h"

#include <array>

#include "client/account/client_data.h"
#include "client/theme/texts.h"
#include "engine/scene/clock.h"
#include "protocol/common.h"

namespace orvane::inline client {

namespace {

/// A span from its largest unit that is not 0 down to at most `maxUnits` of them, each followed by a blank.
std::string SpanText(TimeSpan span, int32_t maxUnits) {
  const std::array<std::pair<int32_t, const char*>, 4> units{{{span.Days(), "MainMenuTimerDay"},
                                                              {span.Hours(), "MainMenuTimerHour"},
                                                              {span.Minutes(), "MainMenuTimerMin"},
                                                              {span.Seconds(), "MainMenuTimerSec"}}};
  size_t first = 0;
  while (first + 1 < units.size() && units[first].first == 0) ++first;

  std::string text;
  for (size_t i = first; i < units.size() && maxUnits > 0; ++i, --maxUnits) {
    text += std::to_string(units[i].first) + Etc(units[i].second) + ' ';
  }
  return text;
}

}  // namespace

void ServerTimeRefresh(int64_t time) {
  // A record that names no time would put the clock at the start of the calendar, and every end two thousand years
  // away.
  if (time <= 0) return;
  ClientData::Instance().ServerTime = UtcNow().ticks - time;
}

int64_t ServerNow() { return UtcNow().ticks - ClientData::Instance().ServerTime; }

int64_t GetRemainCoolTicks(int64_t time) { return time > ServerNow() ? time - ServerNow() : 0; }

bool IsTimeCoolEnded(int64_t time) { return GetRemainCoolTicks(time) < 1; }

std::string GetRemainTimeText(int64_t time, int32_t timeCount) {
  if (IsTimeCoolEnded(time)) return {};
  return SpanText({GetRemainCoolTicks(time)}, timeCount + 1) + Etc("MainMenuTimerRemaining");
}

std::string TimePlus(int64_t duration) {
  return SpanText({std::max<int64_t>(duration, 0)}, std::numeric_limits<int32_t>::max());
}

int32_t BoxRemainTimeMinute(int64_t time, int32_t secondsPerGem) {
  return protocol::GetPriceOpenBox(ToInt(TimeSpan{GetRemainCoolTicks(time)}.TotalSeconds()), secondsPerGem);
}

}  // namespace orvane::inline client
