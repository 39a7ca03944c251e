#pragma once

#include "protocol/records/collection.h"
#include "server/game/operations.h"

namespace orvane::server {

protocol::UNIT_INFO HeroInfo(uint32_t id, const Hero& hero);
protocol::UNIT_INFO FortInfo(uint32_t id, const Unit& fort);
protocol::EQUIP_INFO EquipmentInfo(const tables::DataTable& tables, uint32_t id, const Unit& equipment);

/// Adds money, pieces or items to the account, and pushes the new total.
void Grant(Call& call, const protocol::REWARD_ITEM& reward);

/// Adds experience, and pushes the level if it has risen.
void GrantExp(Call& call, int32_t exp);

}  // namespace orvane::server
