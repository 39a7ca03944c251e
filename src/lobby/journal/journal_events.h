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

/// A step of a hero's pass was chosen.
struct HeroPassSelected {};
/// The quest of the chosen step was finished for gems.
struct HeroPassSkip {};
/// A reward of a hero's pass was taken, or its premium pass bought.
struct HeroPassReward {};
struct HeroPassSelectDialogClose {};
struct HeroPassDialogClose {
  uint32_t CharacterID = 0;
};

}  // namespace orvane::lobby::events
