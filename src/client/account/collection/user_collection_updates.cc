/*
 * Writes the server's pushes and replies into the player's collection: units, cards, skins,
 * workshops, fort shops, match results and reward boxes. Most methods look up the record by id and
 * change it in place, so whoever holds the pointer sees the new values, and an id that matches
 * nothing is usually ignored. Where a reply leaves out what the player asked for, such as the
 * chosen heroes or cards, the caller passes it in. Some changes also call for follow-up work, such
 * as sorting again or renewing the skin shop's data, and that comes after the record is updated.
 */
#include "client/account/collection/user_collection.h"
#include "client/account/reply_lists.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"

namespace orvane::inline client {

namespace {

// An unknown id gives None, so a unit push for it falls through both of the branches that add
// something.
tables::ItemType TypeOfItem(uint32_t itemId) {
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(itemId);
  return item ? item->type : tables::ItemType::None;
}

}  // namespace

void UserCollection::ApplyProtocol(const protocol::SC_UNIT_INFO& push) {
  const protocol::UNIT_INFO& unit = push.updatedUnit;
  // Owned records are tried first; the item table is asked only for a unit that the player does
  // not have yet, to decide whether it becomes a fort or a hero.
  if (const UserBaseItemPtr fort = FindBaseItemWithID(unit.itemId)) {
    fort->Apply(unit);
  } else if (const UserCharacterItemPtr hero = FindCharacterItemWithID(unit.itemId)) {
    hero->Apply(unit);
  } else if (TypeOfItem(unit.itemId) == tables::ItemType::Base) {
    AddOwnedFort(unit);
  } else if (TypeOfItem(unit.itemId) == tables::ItemType::Character) {
    AddOwnedHero(unit);
    UserData().userEvent.ShopSkinDataInit();
  }
}

// Unlike the push above, this reply never adds a fort or a hero. What is neither a known fort nor
// known equipment is taken for a hero, and dropped by UpgradeHero if that is unknown too.
void UserCollection::ApplyProtocol(const protocol::SC_UPGRADE_UNIT& reply) {
  const protocol::UNIT_INFO& unit = reply.updatedUnit;
  if (const UserBaseItemPtr fort = FindBaseItemWithID(unit.itemId)) {
    fort->Apply(unit);
  } else if (const UserEquipPtr equip = FindEquipItemWithType(unit.itemId)) {
    equip->grade = unit.grade;
    equip->numPiece = unit.piece;
    // Comes after the grade is set, since it hands the new grade on to the sort data.
    EquipSortDataUpdate(equip->id, equip->equipItemId, equip->grade);
  } else {
    UpgradeHero(unit);
  }
}

void UserCollection::UpgradeHero(const protocol::UNIT_INFO& unit) {
  const UserCharacterItemPtr hero = FindCharacterItemWithID(unit.itemId);
  if (!hero) return;
  hero->Apply(unit);
  // Needs the hero with its new grade, so it follows Apply.
  UpdateLevelBonus(*hero);
  // The grade is the one after the upgrade: going from 0 to 1 continues below, going from 4 to 5
  // ends here and leaves the worn skin alone.
  if (unit.grade != 1) return;
  // Just unlocked, so it gets its first skin.
  AddOwnedSkin(unit.skinId);
  hero->equipSkinID = unit.skinId;
}

void UserCollection::ApplyProtocol(const protocol::SC_CARD_INFO& push) {
  const uint32_t cardId = push.updatedCard.itemId;
  // Has to be asked before AddCardData, which may put the card on the list.
  const bool isListed = FindCardItem(cardId) != nullptr;
  const UserCardItemPtr card = AddCardData(cardId);
  if (!card) return;
  // Sets the ownership and keeps the former state in one step. A listed card that was not owned is
  // marked as new and the list is sorted again; one that was already owned only leads to the
  // sorting.
  const bool wasOwned = std::exchange(card->get, true);
  if (!isListed) return;
  if (!wasOwned) m_newCardGet[cardId] = card;
  DeckSort.ResortCards();
}

void UserCollection::ApplyProtocol(const protocol::EQUIP_INFO& info) {
  const tables::ItemList* item = Tables().iteminfoTable().FindItem(info.itemId);
  // Items of other categories, and ids without a table row, are ignored.
  if (item && item->category == tables::ItemInfoTable::ItemCategory::Equipment) AddEquip(info);
}

void UserCollection::ApplyProtocol(const std::vector<uint32_t>& cardArray, const protocol::SC_CARD_PRESET& reply) {
  // The reply names only the hero; the cards are those that the caller sent.
  if (const UserCharacterItemPtr hero = FindCharacterItemWithID(reply.chrId)) hero->cardArray = cardArray;
}

void UserCollection::ApplyProtocol(uint32_t skinId, const protocol::SC_SHOP_BUY_ITEM& reply) {
  AddOwnedSkin(skinId);
  UserData().moneyData.ApplyData(reply.coin, reply.cash);
}

void UserCollection::ApplyMailedSkin(uint32_t skinId) {
  AddOwnedSkin(skinId);
  // Runs once the skin is among the owned ones.
  UserData().userEvent.ShopSkinDataInit();
}

void UserCollection::ApplyProtocol(const protocol::SC_UPGRADE_UNIT_OPTION& reply) {
  const uint32_t fortId = reply.updatedUnit.itemId;
  // Only the pieces are taken from the unit; its grade is not touched. The fort and its workshop
  // are looked up separately, so either is updated without the other.
  if (const UserBaseItemPtr fort = FindBaseItemWithID(fortId)) fort->numPiece = reply.updatedUnit.piece;
  if (const UserCraftDataPtr craft = FindCraftItemWithType(fortId)) craft->SetOptionLevels(reply.updatedOptions);
}

void UserCollection::ApplyProtocol(const protocol::SC_BASE_CRAFT_START& reply, const std::vector<uint32_t>& charList) {
  const UserCraftDataPtr craft = FindCraftItemWithType(reply.baseId);
  if (!craft) return;
  // IsStoreFull counts its periods from this time.
  craft->updateTime = reply.updateTime;
  craft->equipId = reply.equipId;
  craft->flag = reply.craftFlag;
  craft->equipChrList = charList;
}

void UserCollection::ApplyProtocol(const protocol::SC_BASE_CRAFT_END& reply) {
  const UserCraftDataPtr craft = FindCraftItemWithType(reply.baseId);
  if (!craft) return;
  // equipId and equipChrList keep their values from the start of the craft; the flag is what tells
  // whether it still runs.
  craft->updateTime = reply.updateTime;
  craft->flag = reply.craftFlag;
}

void UserCollection::ApplyProtocol(const protocol::SC_BASESHOP_INFO_ALL& reply) {
  for (const protocol::BASE_SHOP_INFO& shop : reply.baseShopInfo) ApplyBaseShop(shop);
}

void UserCollection::ApplyProtocol(const protocol::SC_BASESHOP_REFRESH& reply) {
  // Repacked as a one-shop record, so that a refresh and the full list go through the same code.
  ApplyBaseShop({.baseId = reply.baseId,
                 .discount = reply.discount,
                 .season = reply.season,
                 .resetTime = reply.resetTime,
                 .baseShop = reply.baseShop});
}

// In place, because an open shop holds on to its offers.
void UserCollection::ApplyBaseShop(const protocol::BASE_SHOP_INFO& info) {
  // A reference into the map: for a fort without a shop the lookup creates an empty entry, and the
  // next line fills it. CheckBaseShopRefresh dereferences every entry, so none may stay null.
  UserBaseShopDataPtr& shop = m_userBaseShopDatas[info.baseId];
  if (!shop) shop = std::make_shared<UserBaseShopData>();
  shop->BaseID = info.baseId;
  shop->SeasonIndex = info.season;
  shop->RefreshTime = info.resetTime;
  shop->Discount = info.discount;
  for (size_t i = 0; i < info.baseShop.size(); ++i) {
    // The index rises by one, so it can meet the end of the list but never skip past it. With 4
    // offers held and 6 received, 0 to 3 are overwritten and 4 and 5 appended.
    if (i == shop->ShopData.size()) shop->ShopData.push_back(std::make_shared<UserBaseShopGoodsData>());
    // The whole object is assigned, so a field not named here returns to its default. The status
    // is inverted: false means sold out.
    const protocol::BASE_SHOP& offer = info.baseShop[i];
    *shop->ShopData[i] = {
        .ShopID = offer.shopId,
        .ItemID = offer.itemId,
        .Stack = offer.stack,
        .Price = offer.price,
        .IsSpecial = offer.special,
        .IsSoldOut = !offer.status,
        .UserBaseShopData = shop,
    };
  }
}

void UserCollection::ApplyProtocol(const protocol::SC_ARENA_MATCH_RESULT& reply) {
  // Each match gets a new object, so a holder of the previous result keeps it unchanged. The type
  // is qualified because the member of the same name hides it.
  MatchResultData = std::make_shared<client::MatchResultData>();
  MatchResultData->Apply(reply);
  // Reads the boxes that Apply has just filled in.
  InsertRewardBoxes(MatchResultData->RewardBox);
  UserData().UserRank.ApplyProtocol(reply);
  UserData().userEvent.dungeonPassInfo.ApplyDungeonPassPointData(reply.dungeonPointInfo);
}

void UserCollection::ApplyMobjackResult(bool victory, const std::vector<protocol::REWARD_ITEM>& items, int32_t count) {
  // Created once and then reused, so later results overwrite the earlier one for everybody who
  // holds it.
  if (!didezovUrazResultData) didezovUrazResultData = std::make_shared<DidezovUrazResultData>();
  didezovUrazResultData->Apply(victory ? protocol::MatchResult::Win : protocol::MatchResult::Lose, items, count);
}

void UserCollection::BoxInsert(uint32_t boxId, uint8_t slot) {
  NewBoxDataSet(slot);
  // Boxes are kept by slot; a new one takes the place of whatever the slot held.
  m_boxCollection[slot] = std::make_shared<UserBoxItem>(boxId, slot);
}

// Answers the id of the last box that was put into a slot, or 0 if there was none. Boxes 11, 12
// and 13 for slots 2, 3 and 0 give 12, because slot 0 is skipped.
uint32_t UserCollection::InsertRewardBoxes(std::span<const protocol::REWARD_BOX> boxes) {
  uint32_t last = 0;
  for (const protocol::REWARD_BOX& box : boxes) {
    if (box.slot == 0) continue;
    BoxInsert(box.itemId, box.slot);
    last = box.itemId;
  }
  return last;
}

void UserCollection::StartBoxUnlock(uint8_t slot, int64_t readyTime) {
  // There is room for one unlock only; starting another replaces it.
  BoxData.unlockSlot = slot;
  BoxData.unlockTime = readyTime;
}

void UserCollection::NewBoxReset(int32_t slot) {
  for (client::NewBoxData& mark : NewBoxData) {
    // The mark itself stays in the list; only its glow goes out.
    if (mark.slot == slot) mark.showGlow = false;
  }
}

void UserCollection::NewBoxAllReset() {
  for (client::NewBoxData& mark : NewBoxData) mark.showGlow = false;
}

void UserCollection::AddItemData(uint32_t itemId, int32_t stack) {
  if (const UserItemPtr held = FindItemData(itemId)) {
    // The stack is the new total, not an addition: holding 3 and receiving 5 leaves 5.
    held->itemCount = stack;
  } else if (const tables::ItemList* row = Tables().iteminfoTable().FindItem(itemId)) {
    keyItem.push_back(std::make_shared<UserItem>(itemId, stack, row->type));
  }
}

void UserCollection::BaseCraftFindEquipID(uint32_t fortId, const std::vector<uint32_t>& heroIds) {
  const BaseCraftEquipCharListPtr picked = FindCraftClientEquipData(fortId);
  // Without an entry for this fort no hero is marked either.
  if (!picked) return;
  picked->CharIDList = heroIds;
  CraftCharacterEquipCharcter(heroIds);
}

void UserCollection::CraftCharacterEquipCharcter(std::span<const uint32_t> heroIds) {
  for (const uint32_t heroId : heroIds) {
    // Only sets the mark. It stays until CraftCharcterOutCharacter is called for that hero.
    if (const UserCharacterItemPtr hero = FindCharacterItemWithID(heroId)) hero->craftEquip = true;
  }
}

void UserCollection::CraftCharcterOutCharacter(uint32_t heroId) {
  if (const UserCharacterItemPtr hero = FindCharacterItemWithID(heroId)) hero->craftEquip = false;
}

}  // namespace orvane::inline client
