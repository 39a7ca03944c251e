/*
 * Adds rewards to an account and describes owned units on the wire. Grant looks the item up,
 * Deposit chooses by its type where the amount is stored and under which cap, and the packet that
 * goes out carries the new total rather than the gain. GrantExp treats experience in a similar
 * way, with the level derived from the total.
 */
#include "server/game/inventory.h"

#include <algorithm>

#include "tables/match/equipment_table.h"

namespace orvane::server {

using namespace protocol;

namespace {

constexpr int32_t kMaxPieces = 999'999;

// The sum is formed in 64 bits, so a narrower amount cannot overflow before the cap is applied:
// 999,990 pieces plus 20 gives 999,999.
template <class Amount>
Amount Raise(Amount& amount, int32_t gain, int64_t limit) {
  return amount = static_cast<Amount>(std::min(int64_t{amount} + gain, limit));
}

template <class Owned>
const Owned& AddPieces(Owned& unit, int32_t pieces) {
  Raise(unit.pieces, pieces, kMaxPieces);
  return unit;
}

// Adds the id at most once and returns 1 either way, which is the count that the packet shows.
int32_t Own(std::vector<uint32_t>& owned, uint32_t id) {
  if (std::ranges::find(owned, id) == owned.end()) owned.push_back(id);
  return 1;
}

Packet Deposit(Account& account, const tables::DataTable& tables, const tables::ItemList& item, int32_t amount) {
  const uint32_t id = item.id;
  switch (item.type) {
    case tables::ItemType::Gold: return op::ResourceInfo.Encode({{id, Raise(account.gold, amount, item.maxStack)}});
    case tables::ItemType::Cash: return op::ResourceInfo.Encode({{id, Raise(account.gems, amount, item.maxStack)}});
    case tables::ItemType::Character: return op::UnitInfo.Encode({HeroInfo(id, AddPieces(account.heroes[id], amount))});
    case tables::ItemType::Base: return op::UnitInfo.Encode({FortInfo(id, AddPieces(account.forts[id], amount))});
    case tables::ItemType::EquipItem:
      return op::EquipInfo.Encode({EquipmentInfo(tables, id, AddPieces(account.equipment[id], amount))});
    // A dice skin or an emoticon pack is had or not; a second one adds nothing.
    case tables::ItemType::DiceSkin: return op::ItemInfo.Encode({{id, Own(account.diceSkins, id)}});
    case tables::ItemType::Emoticon: return op::ItemInfo.Encode({{id, Own(account.emoticons, id)}});
    default: return op::ItemInfo.Encode({{id, Raise(account.items[id], amount, item.maxStack)}});
  }
}

}  // namespace

UNIT_INFO HeroInfo(uint32_t id, const Hero& hero) {
  return {id, hero.grade, hero.pieces, hero.skinId, hero.emoticonId, hero.diceSkinId};
}

UNIT_INFO FortInfo(uint32_t id, const Unit& fort) { return {id, fort.grade, fort.pieces}; }

EQUIP_INFO EquipmentInfo(const tables::DataTable& tables, uint32_t id, const Unit& equipment) {
  const auto* row = tables.equipmentTable().FindEquipInfo(id);
  // A maxGrade of 0 means that the unit has none of its own; the table's default is sent then, and
  // the account is not changed.
  const auto maxGrade = equipment.maxGrade > 0
                            ? equipment.maxGrade
                            : static_cast<uint8_t>(IntOf(tables, Constant::DEFAULT_EQUIPMENT_MAXGRADE));
  return {id, equipment.grade, maxGrade, equipment.pieces, row ? row->equipId : 0};
}

// An unknown item, or a stack of zero or less, changes nothing and sends nothing, without an
// error.
void Grant(Call& call, const REWARD_ITEM& reward) {
  const tables::ItemList* item = call.tables.iteminfoTable().FindItem(reward.itemId);
  if (item && reward.stack > 0) call.Send(Deposit(call.account, call.tables, *item, reward.stack));
}

void GrantExp(Call& call, int32_t exp) {
  // The level is compared before and after the gain, so a gain that crosses several levels sends
  // one packet and one that crosses none sends nothing.
  const uint8_t levelBefore = LevelOf(call.tables, call.account.exp);
  call.account.exp += exp;
  const uint8_t level = LevelOf(call.tables, call.account.exp);
  if (level != levelBefore) call.Send(op::PlayerLevel.Encode({level, call.account.exp, ChestSlotCount(call.tables)}));
}

}  // namespace orvane::server
