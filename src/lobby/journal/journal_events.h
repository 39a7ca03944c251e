#pragma once

#include <cstdint>

// The records by which the journal's rows ask the page to redraw, so that a row need not know the page.
namespace orvane::lobby::events {

/// A daily, weekly or event quest was claimed.
struct AchievementQuestRefresh {};
/// An achievement was claimed.
struct AchievementChildClear {};
/// A tab of the journal is to be shown again from the account: 0 quests, 1 achievements, 2 mail.
struct AchievementSelectTab {
  int32_t tabType = 0;
};

}  // namespace orvane::lobby::events
