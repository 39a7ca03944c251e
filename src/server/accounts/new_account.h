#pragma once

#include "core/random.h"
#include "server/accounts/account.h"
#include "tables/data_table.h"

namespace orvane::server {

/// An account that has the tutorial before it. It owns the default hero and fort and the sheet `StartingUnit`'s
/// heroes, forts and cards, each hero with its starting deck.
Account NewAccount(const tables::DataTable& tables, IRandomNumbers& random, uint32_t country);

/// Makes the hero usable, at grade 1 or its grade, with its default skin, its starting deck and its equipment; the
/// pieces that it has stay.
void UnlockHero(Account& account, const tables::DataTable& tables, uint32_t heroId);

}  // namespace orvane::server
