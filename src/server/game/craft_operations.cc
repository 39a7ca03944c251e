#include <algorithm>

#include "core/lists.h"
#include "server/draws.h"
#include "server/game/inventory.h"
#include "server/game/journal_operations.h"
#include "server/game/shop_rules.h"
#include "tables/lobby/card_random_craft_table.h"
#include "tables/match/equipment_table.h"

// Card crafting and the limit breaks of a hero's equipment. Neither reply carries the money, so the new totals are
// pushed before it.

namespace orvane::server {

using namespace protocol;

namespace {

constexpr int32_t kCertain = 100;

uint32_t CrystalId(const Call& call) { return ItemIdOf(call.tables, tables::ItemType::CraftCrystal); }

void PushMoney(Call& call) {
  call.Send(op::ResourceInfo.Encode({{ItemIdOf(call.tables, tables::ItemType::Gold), call.account.gold}}));
  call.Send(op::ResourceInfo.Encode({{ItemIdOf(call.tables, tables::ItemType::Cash), call.account.gems}}));
}

// Both prices are checked before either is paid, so that a refusal takes nothing.
void PayBoth(Call& call, std::pair<uint32_t, int64_t> first, std::pair<uint32_t, int64_t> second, ErrorCode shortage) {
  Require(HeldOf(call, first.first) >= first.second && HeldOf(call, second.first) >= second.second, shortage);
  Pay(call, first.first, first.second, shortage);
  Pay(call, second.first, second.second, shortage);
  PushMoney(call);
}

// A card already owned comes back as half the crystals that it cost.
SC_CARD_CRAFT CraftCard(Call& call, const CS_CARD_CRAFT& request) {
  RenewShops(call);
  const auto& crafts = call.tables.cardRandomCraftTable();
  Require(!request.checkDiscount, ErrorCode::DISCOUNT_EVENT_INACTIVE);
  Require(crafts.FindRandomCraftInfo(request.craftId) != nullptr, ErrorCode::UNLOCK_CARD_NOT_USE);
  Require(LevelOf(call.tables, call.account.exp) >= IntOf(call.tables, Constant::CARD_CRAFT_ACCOUNT_LEVEL_LIMIT),
          ErrorCode::UNLOCK_CARD_SHORTAGE_LEVEL);
  uint8_t& made = call.account.shop.crafts[request.craftId];
  const tables::PaidItemInfo* price = crafts.GetPaidItemInfo(request.craftId, made + 1);
  const std::vector<uint32_t> cards = crafts.GetCraftCardList(request.craftId);
  Require(price != nullptr && !cards.empty(), ErrorCode::UNLOCK_CARD_NOT_USE);

  PayBoth(call, {CrystalId(call), price->value1}, {price->paiditemId2, price->value2},
          ErrorCode::UNLOCK_CARD_SHORT_GOODS);
  if (made < std::numeric_limits<uint8_t>::max()) ++made;
  const uint32_t card = DrawOne(call.world.random, cards);
  SC_CARD_CRAFT reply{.craftId = request.craftId,
                      .craftCount = static_cast<uint8_t>(std::min(made + 1, 255)),
                      .rewardItem = {card, 1, 1}};
  if (Contains(call.account.cards, card)) {
    reply.refundItem = Give(call, CrystalId(call), price->value1 / 2);
  } else {
    call.account.cards.push_back(card);
    call.Send(op::CardInfo.Encode({{card, 1}}));
  }
  CountProgress(call, tables::QuestInfoTable::CheckCode::CardCraftCount);
  return reply;
}

/// The pieces of a hero's set, in slot order, with what the account holds of each.
struct SetPiece {
  uint32_t id = 0;
  Unit* unit = nullptr;
  int32_t maxGrade = 0;
};

std::vector<SetPiece> SetOf(Call& call, uint32_t heroId) {
  const auto defaultMax = IntOf(call.tables, Constant::DEFAULT_EQUIPMENT_MAXGRADE);
  std::vector<SetPiece> set;
  for (const tables::EquipmentInfo* piece : call.tables.equipmentTable().GetEquipmentInfos(heroId)) {
    const auto owned = call.account.equipment.find(piece->id);
    Unit* unit = owned == call.account.equipment.end() ? nullptr : &owned->second;
    set.push_back({piece->id, unit, unit && unit->maxGrade > 0 ? unit->maxGrade : defaultMax});
  }
  return set;
}

// As the equipment page decides: every piece owned and past the lowest limit, and either some pieces a step ahead of
// the others, or the whole set at its limit with a step beyond.
bool MayBreakLimit(const Call& call, uint32_t heroId, const std::vector<SetPiece>& set) {
  const auto& equipment = call.tables.equipmentTable();
  const int32_t lowest = equipment.GetLimitBreakMinLevel(heroId);
  const bool isOwned =
      std::ranges::all_of(set, [&](const SetPiece& piece) { return piece.unit && piece.unit->grade >= lowest; });
  if (set.empty() || !isOwned) return false;
  if (std::ranges::any_of(set, [&](const SetPiece& piece) { return piece.maxGrade != set.front().maxGrade; })) {
    return true;
  }
  return std::ranges::all_of(set, [](const SetPiece& piece) { return piece.unit->grade >= piece.maxGrade; }) &&
         equipment.GetLimitBreakStep(heroId, set.front().maxGrade) != tables::EquipmentTable::kNoLimitBreak;
}

// A failed try costs as much as a successful one, and answers item 0.
SC_EQUIP_LIMIT_UNLOCK BreakLimit(Call& call, const CS_EQUIP_LIMIT_UNLOCK& request) {
  const auto& equipment = call.tables.equipmentTable();
  std::vector<SetPiece> set = SetOf(call, request.itemId);
  Require(MayBreakLimit(call, request.itemId, set), ErrorCode::EQUIP_LIMIT_INACTIVE);
  int32_t step = tables::EquipmentTable::kNoLimitBreak;
  for (const SetPiece& piece : set) step = std::min(step, equipment.GetLimitBreakStep(request.itemId, piece.maxGrade));
  const tables::LimitBreak* row = equipment.GetLimitBreak(request.itemId, step);
  Require(row != nullptr, ErrorCode::EQUIP_LIMIT_INACTIVE);
  const int32_t chance = row->chance + request.plusChanceCount * row->plusChance;
  Require(request.plusChanceCount == 0 || chance <= kCertain, ErrorCode::EQUIP_LIMIT_CHANCE_FINALITY);

  PayBoth(call, {ItemIdOf(call.tables, tables::ItemType::Gold), row->value},
          {CrystalId(call), int64_t{request.plusChanceCount} * row->plusValue}, ErrorCode::EQUIP_LIMIT_SHORT_GOODS);
  if (DrawBetween(call.world.random, 0, kCertain - 1) >= chance) return {};

  std::vector<SetPiece*> behind;
  for (SetPiece& piece : set) {
    if (equipment.GetLimitBreakStep(request.itemId, piece.maxGrade) == step) behind.push_back(&piece);
  }
  SetPiece& raised = *DrawOne(call.world.random, behind);
  raised.unit->maxGrade = static_cast<uint8_t>(row->nextMaxLevel);
  return {EquipmentInfo(call.tables, raised.id, *raised.unit)};
}

}  // namespace

void Operations::AddCrafts() {
  OnceOn(op::RequestCardCraft, CraftCard);
  OnceOn(op::UnlockEquipLimit, BreakLimit);
}

}  // namespace orvane::server
