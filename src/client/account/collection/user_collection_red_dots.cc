/*
 * Answers yes-or-no questions about the player's collection: whether something can be upgraded,
 * claimed or collected at this moment. The public checks take an id, where 0 asks about the whole
 * collection, and narrow the records through AnyRecord or WorkshopsOf before testing them with the
 * helpers above. Nothing is stored or changed here; each answer is worked out afresh from the
 * records, the static tables, the gold and the server's clock. An answer can therefore change with
 * time alone, as when a discount ends or a workshop's store fills up.
 */
#include <utility>

#include "client/account/collection/user_collection.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "core/lists.h"
#include "tables/const_data_table.h"
#include "tables/lobby/base_craft_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::inline client {

namespace {

/// Whether the record of that id, or for 0 any record, passes the test.
bool AnyRecord(const auto& records, uint32_t id, auto test) {
  // The id is compared before the test runs, so a costly test is spent only on the wanted record.
  return std::ranges::any_of(records,
                             [&](const auto& record) { return (id == 0 || record->id == id) && test(*record); });
}

/// Whether the player has the pieces and the gold for the next grade of a hero or a fort.
bool CanAffordNextGrade(const auto& table, const auto& unit) {
  // At the highest grade the table has no row for the next one, and the answer is no.
  const auto* next = table.FindUpgradeCost(unit.id, unit.grade + 1);
  if (!next || unit.numPiece < next->usePiece) return false;
  // The price is the one after any running event discount: at 20 percent off, a cost of 1000 is
  // met by 800 gold.
  const UserEventDiscount& discount = UserData().UserEventDiscount;
  return UserData().moneyData.gold >=
         discount.GetDiscountPrice(protocol::EventDiscountType::UnitUpgrade, unit.id, next->priceGold);
}

// The flag has to be tested along with equipId, because the reply that ends a craft replaces the
// flag and leaves equipId as it was.
bool IsCrafting(const UserCraftData& craft) {
  const tables::BaseCraft* workshop = Tables().baseCraftTable().FindBaseCraft(craft.id);
  return workshop && workshop->type == tables::BaseCraftTable::Type::Craft && craft.flag != 0 && craft.equipId != 0;
}

bool IsStoreFull(const UserCraftData& craft) {
  const tables::ConstDataTable& constants = Tables().constDataTable();
  // In clock ticks, like the times it is compared with. The check below also keeps the later
  // division from dividing by zero.
  const int64_t period = constants.FindConstValueToInt(tables::ConstEnumType::BASECRAFT_REWARD_TICK) * kTicksPerSecond;
  if (period <= 0) return false;
  // The first entry of the level list belongs to the extension; without a row for that level
  // nothing is added to the base capacity.
  const tables::BaseCraftOption* extension = Tables().baseCraftTable().FindCraftOption(
      tables::BaseCraftTable::CraftOption::Extend, ValueAt(craft.upgradeLevelList, 0));
  const int32_t capacity = constants.FindConstValueToInt(tables::ConstEnumType::BASECRAFT_REWARD_MAXSTACK) +
                           (extension ? extension->min : 0);
  // The division counts whole periods only. With a period of 600 seconds and a capacity of 10 + 2,
  // 7199 seconds give 11 and the store is not full; 7200 give 12 and it is.
  return (ServerNow() - craft.updateTime) / period >= capacity;
}

bool CanUpgradeWorkshop(const UserCraftData& craft, const UserBaseItem& fort) {
  const tables::BaseCraft* workshop = Tables().baseCraftTable().FindBaseCraft(fort.id);
  const tables::BaseInfo* row = Tables().baseInfoTable().FindBaseInfo(fort.id);
  if (!workshop || !row || fort.grade < row->baseCraftStartLevel) return false;

  // Positions here match those in upgradeLevelList, so the order of the three options matters.
  const std::array options{workshop->option1, workshop->option2, workshop->option3};
  for (int32_t i = 0; i < Count(options); ++i) {
    // A level missing from the list reads as 0, so level 1 is looked up. A null row means that the
    // option has no further level. Only pieces are compared, not gold.
    const auto* next = Tables().baseCraftTable().FindCraftOption(options[i], ValueAt(craft.upgradeLevelList, i) + 1);
    if (next && fort.numPiece >= next->upgradePiece) return true;
  }
  return false;
}

std::vector<UserCraftDataPtr> WorkshopsOf(const UserCollection& collection, uint32_t fortId) {
  std::vector<UserCraftDataPtr> workshops;
  for (const auto& [id, craft] : collection.craftCollection) {
    if (fortId == 0 || id == fortId) workshops.push_back(craft);
  }
  return workshops;
}

}  // namespace

bool UserCollection::CheckCharUpgrade(uint32_t heroId) const {
  return AnyRecord(charCollection, heroId,
                   [](const auto& hero) { return CanAffordNextGrade(Tables().characterInfoTable(), hero); });
}

bool UserCollection::CheckBaseUpgrade(uint32_t fortId) const {
  return AnyRecord(baseCollection, fortId,
                   [](const auto& fort) { return CanAffordNextGrade(Tables().baseInfoTable(), fort); });
}

bool UserCollection::CheckEquipUpgrade(uint32_t heroId) const {
  return AnyRecord(GetEquipsArrayAll(), heroId, [&](const UserEquip& equip) { return CanUpgradeEquip(equip); });
}

bool UserCollection::CanUpgradeEquip(const UserEquip& equip) const {
  const tables::EquipmentTable& table = Tables().equipmentTable();
  // An equip record carries the id of its hero, which is why the caller can filter equipment by
  // hero id.
  const UserCharacterItemPtr hero = FindCharacterItemWithID(equip.id);
  const tables::EquipmentUpgrade* next = table.FindEquipUpgrade(equip.equipItemId, equip.grade + 1);
  if (!hero || hero->grade <= 0 || !next) return false;

  const bool hasPieces = equip.numPiece >= next->usePiece && hero->numPiece >= next->heroPieceCount;
  // The comparison goes by value even if the two levels differ in signedness.
  const bool isAllowed =
      std::cmp_greater_equal(hero->grade, hero->CharacterInfo->equipLimitLevel) && equip.grade < equip.maxGrade;
  if (hasPieces && isAllowed) return true;

  // The second way to a yes: when the ordinary upgrade is out of reach, a hero that can transcend
  // needs only the gold for its present step.
  if (!CanEquipTranscendense(hero->id)) return false;
  const tables::LimitBreak* limitBreak = table.GetLimitBreak(hero->id, GetEquipTranscendenseStep(hero->id));
  return limitBreak && UserData().moneyData.gold >= limitBreak->value;
}

bool UserCollection::CheckHeroPassReward(uint32_t heroId) const {
  return AnyRecord(charCollection, heroId,
                   [](const auto& hero) { return UserData().questListData.HasHeroPassReward(hero.id); });
}

bool UserCollection::CheckBaseCraftComplete(uint32_t fortId) const {
  // Null when no workshop in question is crafting, which makes the answer no.
  const UserCraftDataPtr running =
      FirstOrDefault(WorkshopsOf(*this, fortId), [](const auto& craft) { return IsCrafting(*craft); });
  return running && IsStoreFull(*running);
}

bool UserCollection::CheckBaseCraftUpgrade(uint32_t fortId) const {
  return std::ranges::any_of(WorkshopsOf(*this, fortId), [&](const UserCraftDataPtr& craft) {
    // A workshop and its fort share one id; the fort supplies the grade and the pieces.
    const UserBaseItemPtr fort = FindBaseItemWithID(craft->id);
    return fort && CanUpgradeWorkshop(*craft, *fort);
  });
}

bool UserCollection::CheckBaseShopRefresh(uint32_t fortId) const {
  return std::ranges::any_of(m_userBaseShopDatas, [&](const auto& shop) {
    return (fortId == 0 || shop.first == fortId) && IsTimeCoolEnded(shop.second->RefreshTime);
  });
}

}  // namespace orvane::inline client
