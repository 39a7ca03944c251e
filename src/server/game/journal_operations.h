#pragma once

#include <cstdint>

#include "protocol/records/events.h"
#include "protocol/records/quest_report.h"
#include "server/game/operations.h"
#include "tables/lobby/quest_info_table.h"

namespace orvane::server {

/// Counts something that the player did towards every held quest, achievement and pass step that counts it: a quest
/// with that check code whose `checkId` is 0 or `id`. Quests that move are pushed before the reply, and one that
/// becomes complete counts on in turn. Call it from any operation that sees such a thing happen.
void CountProgress(Call& call, tables::QuestInfoTable::CheckCode code, int32_t amount = 1, uint32_t id = 0);

/// Deals the quests, stamps and passes whose period the calendar has ended or begun, and sends the mail that this
/// brings. Every journal handler runs it first, so nothing needs a timer.
void RenewJournal(Call& call);

/// Fills the event information with the attendance sheets, stamping today's log-in, the event quests and the dungeon
/// pass.
void DescribeJournal(Call& call, protocol::SC_EVENT_INFO& info);

/// Counts a ranked match that has ended, with what its report tells of it, and adds its dungeon pass points.
void CountRankedMatch(Call& call, bool won, const protocol::INGAME_QUEST_INFO& report);

}  // namespace orvane::server
