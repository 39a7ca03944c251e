/*
 * Answers look-ups on the player's heroes, forts, cards, items and workshops, and makes small
 * changes to them. The look-ups hand out shared pointers, so a caller that writes through one
 * changes the collection's own record. Heroes and forts have records while still locked, so there
 * a grade above 0 tells what is unlocked, while cards carry a `get` flag for it. The deck editor
 * works on a list of its own, filled from the card collection one category at a time.
 */
#include "client/account/collection/user_collection.h"

#include "client/account/lobby_hooks.h"
#include "client/account/reply_lists.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "client/toolbox/random_picks.h"
#include "engine/platform/preferences.h"
#include "tables/const_data_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::inline client {

namespace {

// The size of the list would count locked records too: grades 0, 3 and 1 give 2.
int32_t CountUnlocked(const auto& records) {
  return static_cast<int32_t>(std::ranges::count_if(records, [](const auto& record) { return record->grade > 0; }));
}

// The bound is inclusive: with a reference grade of 3, records at grades 2, 3 and 5 yield the ids
// of the last two.
std::vector<uint32_t> RandomPlayIDs(const auto& records) {
  const int32_t lowest =
      Tables().constDataTable().FindConstValueToInt(tables::ConstEnumType::RANDOMPLAY_REFERENCE_GRADE);
  std::vector<uint32_t> ids;
  for (const auto& record : records) {
    if (record->grade >= lowest) ids.push_back(record->id);
  }
  return ids;
}

// The player code is part of the key, so accounts that share a device keep separate choices.
std::string MobjackSkinKey() { return Format("MobjackSkinId_{0}", MyAccount().playerCode); }

}  // namespace

UserCharacterItemPtr UserCollection::FindCharacterItemWithID(uint32_t heroId) const {
  return FindRecord(charCollection, &UserDataParent::id, heroId);
}

UserCharacterAbilityPtr UserCollection::FindCharacterAbility(uint32_t heroId) const {
  return FindRecord(m_charAbility, &UserCharacterAbility::characterId, heroId);
}

UserBaseItemPtr UserCollection::FindBaseItemWithID(uint32_t fortId) const {
  return FindRecord(baseCollection, &UserDataParent::id, fortId);
}

int32_t UserCollection::GetCountUnlockedCharacter() const { return CountUnlocked(charCollection); }

int32_t UserCollection::GetCountUnlockedBase() const { return CountUnlocked(baseCollection); }

std::vector<uint32_t> UserCollection::GetRandomPlayableGradeCharacters() const { return RandomPlayIDs(charCollection); }

uint32_t UserCollection::GetRandomPlayBase() const { return RandomPick(RandomPlayIDs(baseCollection)); }

bool UserCollection::FindCharacterSkinCheck(uint32_t heroId, uint32_t skinId) const {
  const UserCharacterItemPtr hero = FindCharacterItemWithID(heroId);
  return hero && Contains(hero->skinID, skinId);
}

// The skin's own table row names the hero, so the skin id is enough. Only the local record changes
// here.
void UserCollection::DefaultCharacterSkinChange(uint32_t skinId) {
  const tables::CharacterSkin* skin = Tables().characterSkinTable().FindCharacterSkin(skinId);
  if (!skin) return;
  if (const UserCharacterItemPtr hero = FindCharacterItemWithID(skin->characterid)) hero->equipSkinID = skinId;
}

// The first read stores the default, so a later change of the hero's equipped skin does not alter
// the answer. Without a record for the selected hero, 0 is stored and kept in the same way.
uint32_t UserCollection::SavedMobjackSkinId() const {
  if (!Prefs().Has(MobjackSkinKey())) {
    const UserCharacterItemPtr hero = FindCharacterItemWithID(MyAccount().characterID);
    SetSavedMobjackSkinId(hero ? hero->equipSkinID : 0);
  }
  return static_cast<uint32_t>(Prefs().GetInt(MobjackSkinKey()));
}

void UserCollection::SetSavedMobjackSkinId(uint32_t skinId) const {
  // The id is stored as a signed number and cast back on reading. Both casts wrap, so large ids
  // survive: 4294967295 is kept as -1 and read as 4294967295.
  Prefs().SetInt(MobjackSkinKey(), static_cast<int32_t>(skinId));
}

UserCardItemPtr UserCollection::FindCardItem(uint32_t cardId) const {
  return FindRecord(cardCollection, &UserDataParent::id, cardId);
}

// Counts by `get`, since `AddCardData` gives a card its table grade whether or not it is owned.
int32_t UserCollection::GetCountUnlockedCard() const {
  return static_cast<int32_t>(std::ranges::count(cardCollection, true, &UserDataParent::get));
}

UserCardItemPtr UserCollection::NewCardFind(uint32_t cardId) const { return ValueOr(m_newCardGet, cardId); }

// The mark goes before the notice, so that a `CheckCardGet` made in answer to it no longer sees
// this card. The notice is sent even if the card had no mark.
void UserCollection::RemoveNewCard(uint32_t cardId) {
  m_newCardGet.erase(cardId);
  LobbyHooks::Instance().NoticeUIInit();
}

// Cards can raise the limit as well as use it up. From a default limit of 20, cards with cost 3
// and `addCost` 0, and cost 5 and `addCost` 2, give a total of 8 and a limit of 22. Comparing the
// two is left to the caller.
DeckCost UserCollection::CalcCardDeckCost(std::span<const uint32_t> cardIDs) const {
  DeckCost cost{.MaxDeckCost = DefaultMaxDeckCost};
  for (const tables::ActionCardData* card : Tables().actionCardDataTable().FindCards(cardIDs)) {
    if (!card) continue;
    cost.totalCost += static_cast<int32_t>(card->cardCost);
    cost.MaxDeckCost += card->addCost;
  }
  return cost;
}

// Counts within the deck editor's list, not the whole collection, so a category that was not added
// gives 0.
int32_t UserCollection::GetCardCategoryAllCount(tables::CardCategory category) const {
  return static_cast<int32_t>(std::ranges::count(cardCollectionDeckSettingList, category, &UserCardItem::category));
}

// Does not look at `get`, so cards that the player has yet to obtain are added too.
void UserCollection::CardDeckListAddCategory(tables::CardCategory category) {
  AppendAll(cardCollectionDeckSettingList,
            Filter(cardCollection, [&](const auto& card) { return card->category == category; }));
}

void UserCollection::CardDeckListRemoveCategory(tables::CardCategory category) {
  std::erase_if(cardCollectionDeckSettingList, [&](const auto& card) { return card->category == category; });
}

UserBoxItemPtr UserCollection::FindBoxItemSlot(uint8_t slot) const { return ValueOr(m_boxCollection, slot); }

UserItemPtr UserCollection::FindItemData(uint32_t itemId) const {
  return FindRecord(keyItem, &UserItem::itemID, itemId);
}

UserItemPtr UserCollection::FindItemData(tables::ItemType type) const {
  const auto last = std::ranges::find(keyItem.rbegin(), keyItem.rend(), type, &UserItem::itemType);
  return last != keyItem.rend() ? *last : nullptr;
}

// Reads a single record, the last of that type, and does not add up several stacks.
int32_t UserCollection::GetCraftCrystalCount() const {
  const UserItemPtr crystals = FindItemData(tables::ItemType::CraftCrystal);
  return crystals ? crystals->itemCount : 0;
}

UserCraftDataPtr UserCollection::FindCraftItemWithType(uint32_t fortId) const {
  return ValueOr(craftCollection, fortId);
}

// A full load adds an entry only for forts in the reply's craft list, so null is common here,
// whereas `FindCraftItemWithType` then has a record for each fort in the tables.
BaseCraftEquipCharListPtr UserCollection::FindCraftClientEquipData(uint32_t fortId) const {
  return FindRecord(m_baseCraftEquipCharList, &BaseCraftEquipCharList::BaseID, fortId);
}

UserBaseShopDataPtr UserCollection::GetUserBaseShopData(uint32_t fortId) const {
  return ValueOr(m_userBaseShopDatas, fortId);
}

}  // namespace orvane::inline client
