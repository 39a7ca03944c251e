#pragma once

#include <cstdint>
#include <vector>

#include "tables/const_data_table.h"
#include "tables/data_table.h"
#include "tables/lobby/item_info_table.h"
#include "tables/lobby/ranking_mode_table.h"

// Look-ups in the tables that several themes need. Those that answer a reference throw if the content lacks the row.

namespace orvane::server {

using Constant = tables::ConstEnumType;

int32_t IntOf(const tables::DataTable& tables, Constant constant);
uint32_t IdOf(const tables::DataTable& tables, Constant constant);

/// The first item of that type, or 0.
uint32_t ItemIdOf(const tables::DataTable& tables, tables::ItemType type);

const tables::Rank& RankOf(const tables::DataTable& tables, int32_t score);
uint8_t LevelOf(const tables::DataTable& tables, int32_t exp);
uint8_t ChestSlotCount(const tables::DataTable& tables);

uint32_t DefaultSkinOf(const tables::DataTable& tables, uint32_t heroId);

inline constexpr size_t kDeckSize = 5;
/// Has `kDeckSize` places, of which the empty ones are 0.
std::vector<uint32_t> StartingDeckOf(const tables::DataTable& tables, uint32_t heroId);

}  // namespace orvane::server
