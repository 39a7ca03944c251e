#pragma once

#include <cstdint>
#include <string>

namespace orvane::inline client {

// Every time that the account holds is in ticks on the server's clock.

/// Sets the clock from a reply that carries the server's time; a time of 0, which no reply names, changes nothing.
void ServerTimeRefresh(int64_t time);
int64_t ServerNow();
/// Never negative.
int64_t GetRemainCoolTicks(int64_t time);
bool IsTimeCoolEnded(int64_t time);

/// The time left in its largest unit and at most `timeCount` further ones; empty once it has passed.
std::string GetRemainTimeText(int64_t time, int32_t timeCount);
/// A duration in all units from its largest down to seconds.
std::string TimePlus(int64_t duration);
/// The gems it costs to open now a chest that would be ready at `time`.
int32_t BoxRemainTimeMinute(int64_t time, int32_t secondsPerGem);

}  // namespace orvane::inline client
