#pragma once

#include <cstdint>

#include "sim/match/match_series.h"

namespace orvane::sim {

/// What scrolling one list of the journal costs.
struct JournalListFigures {
  int entries = 0;
  /// The game's work for a frame of the scroll.
  FrameSpread work;
};

struct JournalScrollFigures {
  JournalListFigures quests;
  JournalListFigures mails;
  /// The game's work from the tap on the journal to its filled quest list, and from showing the mailbox to its filled
  /// list.
  double openMs = 0;
  double mailboxMs = 0;
};

/// In a window, gives the account 300 quests and 200 mails, opens the journal on its quests and turns the wheel over
/// them from the first to the last, then shows the mailbox and does the same there.
JournalScrollFigures MeasureJournalScroll(uint32_t seed);

}  // namespace orvane::sim
