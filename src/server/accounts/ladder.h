#pragma once

#include <cstdint>

#include "core/time.h"
#include "server/accounts/account.h"
#include "tables/data_table.h"

namespace orvane::server {

/// A season of the ladder, which is a month of the calendar.
struct Season {
  int32_t number = 0;
  DateTime start;
  DateTime end;
};

Season SeasonAt(DateTime now);

/// Closes the account's open match: moves its score, streak and victory keys, and starts its `lastSettlement`.
void ScoreMatch(Account& account, const tables::DataTable& tables, bool won);

}  // namespace orvane::server
