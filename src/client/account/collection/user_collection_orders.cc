/*
 * Sorts the hero, fort, card and deck editor lists in place, and answers hero ids by grade without
 * disturbing the shown order. Heroes and forts get at most one further sort after the pass by id,
 * while cards go through a chain of them. The keys come from ability, workshop and table data as
 * it stands at the call, so a list does not follow later changes until it is sorted again.
 */
#include <tuple>

#include "client/account/collection/user_collection.h"
#include "client/account/reply_lists.h"
#include "client/assets/client_tables.h"
#include "client/theme/texts.h"
#include "core/text.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_info_table.h"

namespace orvane::inline client {

// Every order falls back on the highest id, so each list is put in that order first and then sorted stably.

namespace {

// In a chain of stable sorts the last key weighs most, so ownership must come last. Take card 9
// (cost 5, not owned), 7 (cost 2, owned) and 4 (cost 3, owned) under `CardCostUp`: by id 9, 7, 4,
// by cost 9, 4, 7, and finally 4, 7, 9.
void SortCards(std::vector<UserCardItemPtr>& cards, SortData sort) {
  SortHighestFirst(cards, &UserDataParent::id);
  if (sort == SortData::CardCostUp) SortHighestFirst(cards, &UserCardItem::cardCost);
  if (sort == SortData::CardCostDown) StableSortBy(cards, &UserCardItem::cardCost);
  if (sort == SortData::CardGradeUp) SortHighestFirst(cards, &UserDataParent::grade);
  SortHighestFirst(cards, &UserDataParent::get);
}

const tables::BaseInfo& RowOf(const UserBaseItem& fort) { return *Tables().baseInfoTable().FindBaseInfo(fort.id); }

}  // namespace

void UserCollection::CharSort(SortData sort) {
  SortHighestFirst(charCollection, &UserDataParent::id);
  switch (sort) {
    case SortData::Name:
      return StableSortBy(charCollection,
                          [](const auto& hero) { return ToLower(HeroText(hero->CharacterInfo->nameAlias)); });
    case SortData::Grade: return SortHighestFirst(charCollection, &UserDataParent::grade);
    case SortData::Attack:
      return SortHighestFirst(charCollection,
                              [&](const auto& hero) { return FindCharacterAbility(hero->id)->totalAtk(); });
    case SortData::Health:
      return SortHighestFirst(charCollection,
                              [&](const auto& hero) { return FindCharacterAbility(hero->id)->totalHp(); });
    default: return;
  }
}

void UserCollection::BaseSort(SortData sort) {
  SortHighestFirst(baseCollection, &UserDataParent::id);
  if (sort == SortData::Name) {
    StableSortBy(baseCollection, [](const auto& fort) { return ToLower(BaseText(RowOf(*fort).nameAlias)); });
  } else if (sort == SortData::Grade) {
    // A running craft counts only between two forts that both have their workshop. That is no consistent order
    // across forts of one grade with and without one, which the merge sort tolerates.
    const auto hasWorkshop = [](const UserBaseItem& fort) {
      // The first test keeps locked forts out even where the start level is 0.
      return fort.grade > 0 && fort.grade >= RowOf(fort).baseCraftStartLevel;
    };
    const auto isCrafting = [this](const UserBaseItem& fort) {
      const UserCraftDataPtr craft = FindCraftItemWithType(fort.id);
      return craft && craft->equipId != 0;
    };
    // Take three forts of grade 4: 1 is crafting, 3 has an idle workshop, 2 has none yet. Then 1
    // goes before 3, 3 before 2, and 2 before 1. `std::sort` must not be given such a comparison,
    // as its behaviour would be undefined.
    StableSort(baseCollection, [&](const UserBaseItemPtr& a, const UserBaseItemPtr& b) {
      if (a->grade != b->grade) return a->grade > b->grade;
      if (hasWorkshop(*a) && hasWorkshop(*b) && isCrafting(*a) != isCrafting(*b)) return isCrafting(*a);
      return a->id > b->id;
    });
  }
}

void UserCollection::CardSort(SortData sort) { SortCards(cardCollection, sort); }

void UserCollection::CardDeckListSort(SortData sort) { SortCards(cardCollectionDeckSettingList, sort); }

std::vector<uint32_t> UserCollection::CharGradeIDSortList() const {
  std::vector<UserCharacterItemPtr> heroes = charCollection;
  SortHighestFirst(heroes, [](const UserCharacterItemPtr& hero) {
    // Working and locked heroes both start with false, and the grade then puts the locked ones
    // last. Hero 1 working at grade 5, hero 2 free at grade 3 and hero 3 locked at grade 0 come
    // out as 2, 1, 3.
    return std::tuple(hero->grade > 0 && !hero->craftEquip, hero->grade, hero->id);
  });
  std::vector<uint32_t> ids;
  for (const UserCharacterItemPtr& hero : heroes) ids.push_back(hero->id);
  return ids;
}

}  // namespace orvane::inline client
