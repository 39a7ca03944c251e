#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace orvane::server {

/// How far a held quest has come, and which of its rewards were taken.
struct QuestState {
  int32_t goal = 0;
  bool isRewarded = false;
  bool isBonusRewarded = false;  ///< A hero pass step's premium reward.

  bool operator==(const QuestState&) const = default;
};

/// One mail in the mailbox, with the item that opening it gives.
struct Mail {
  int64_t index = 0;
  uint8_t type = 0;     ///< A `protocol::MailType`.
  std::string sender;   ///< A key of the server texts.
  std::string content;  ///< Another, whose places `values` fill.
  std::vector<int64_t> values;
  uint32_t itemId = 0;
  int32_t stack = 0;
  int64_t receivedAt = 0;  ///< UTC ticks.
  int64_t expiresAt = 0;

  bool operator==(const Mail&) const = default;
};

/// One attendance sheet: how many days are stamped and the day of the last stamp.
struct StampSheet {
  uint32_t table = 0;
  uint8_t stamps = 0;
  int64_t stampedOn = 0;  ///< UTC ticks at the start of the day of the last stamp.
  int64_t endsAt = 0;     ///< When the sheet starts again from its first day.

  bool operator==(const StampSheet&) const = default;
};

/// The season's dungeon pass of one player.
struct DungeonPass {
  int32_t season = 0;
  int32_t points = 0;
  int32_t storage = 0;
  uint32_t takenFree = 0;     ///< Bit i: the common reward of level i + 1 was taken.
  uint32_t takenPremium = 0;  ///< Bit i: its premium reward.
  bool hasPremium = false;

  bool operator==(const DungeonPass&) const = default;
};

/// Quests, achievements, passes, attendance and mail: what the journal and the passes show.
struct Journal {
  std::map<uint32_t, QuestState> quests;  ///< The quests held, by id.
  std::vector<uint32_t> finished;         ///< One-off quests whose rewards are all taken, never dealt again.
  std::vector<uint32_t> titles;           ///< Titles and icons won, beyond the one shown.
  int64_t dailyUntil = 0;                 ///< When the daily quests are dealt anew (UTC ticks).
  int64_t weeklyUntil = 0;
  int32_t season = 0;  ///< The season of the season quests held.
  StampSheet monthly;
  StampSheet weekly;
  DungeonPass dungeon;
  std::vector<Mail> mail;
  int64_t nextMailIndex = 1;
  bool isWelcomed = false;

  bool operator==(const Journal&) const = default;
};

}  // namespace orvane::server
