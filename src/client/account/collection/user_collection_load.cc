/*
 * Rebuilds the collection from the server's full unit list, and holds the helpers that make or
 * update single records. Heroes, forts and cards are loaded in two passes: the tables first give a
 * record for each row they show, then the reply fills in what the player owns. The `Add...Data`
 * helpers answer the record already held, so both passes can call them for the same id. Heroes are
 * loaded before cards because decks are stored on hero records.
 */
#include "client/account/client_data.h"
#include "client/account/collection/user_collection.h"
#include "client/account/reply_lists.h"
#include "client/account/server_clock.h"
#include "client/account/user_data_manager.h"
#include "client/assets/client_tables.h"
#include "tables/const_data_table.h"
#include "tables/match/base_info_table.h"
#include "tables/match/character_skin_table.h"

namespace orvane::inline client {

void UserCollection::ApplyProtocol(const protocol::SC_UNIT_LIST& reply) {
  ClearAllItems();
  ClientData::Instance().charSave(0);
  LoadHeroes(reply);
  LoadForts(reply);
  LoadWorkshops(reply);
  LoadCards(reply);
  LoadItems(reply);
  ServerTimeRefresh(reply.serverTime);
}

// What only the client knows, such as glows and new-card marks, survives.
void UserCollection::ClearAllItems() {
  // The records are shared, so a pointer kept from before the load stays valid, but it no longer
  // refers to the record that the collection holds and updates.
  charCollection.clear();
  baseCollection.clear();
  cardCollection.clear();
  DefaultCharList.clear();
  DefaultBaseList.clear();
  DefaultCharID = DefaultBaseID = 0;
  equipCollection.clear();
  craftCollection.clear();
  keyItem.clear();
  m_charAbility.clear();
  m_baseCraftEquipCharList.clear();
  m_boxCollection.clear();
}

void UserCollection::LoadHeroes(const protocol::SC_UNIT_LIST& reply) {
  const tables::CharacterInfoTable& heroes = Tables().characterInfoTable();
  // The records must exist before the skins are read, since `AddOwnedSkin` looks up the hero and
  // has nowhere to note the skin without one.
  for (const tables::CharacterInfo* row : heroes.characterInfoView) AddCharacterData(row->id);
  for (const int32_t skinId : Counted(reply.skinList, reply.skinCount)) AddOwnedSkin(skinId);
  for (const protocol::UNIT_INFO& unit : Counted(reply.chrList, reply.chrCount)) {
    // `AddCharacterData` would also make a record for a hero that has a row but is not in the
    // view, so such units are dropped here.
    if (heroes.FindPlayerCharacterView(unit.itemId)) AddOwnedHero(unit);
  }
  for (const protocol::EQUIP_INFO& equip : Counted(reply.equipList, reply.equipCount)) {
    AddEquip(equip);
    // In this message `equipId` is the hero and `itemId` the piece. The ability record that this
    // writes to was made along with the hero above.
    if (equip.grade != 0) EquipSortDataUpdate(equip.equipId, equip.itemId, equip.grade);
  }

  // The account keeps its own copy of the selected hero's skin, which is taken again now that the
  // reply has set `equipSkinID`.
  if (MyAccount().characterID != 0) {
    const UserCharacterItemPtr selected = FindCharacterItemWithID(MyAccount().characterID);
    MyAccount().skinId = selected ? selected->equipSkinID : 0;
  }
  // The list only tells whether a hero is owned at all; the id itself comes from the constants and
  // need not be in the list.
  if (!DefaultCharList.empty()) {
    DefaultCharID = Tables().constDataTable().FindConstValueToUint(tables::ConstEnumType::DEFAULT_HERO_ID);
  }
  UserData().userEvent.ShopSkinDataInit();
}

void UserCollection::LoadForts(const protocol::SC_UNIT_LIST& reply) {
  const tables::BaseInfoTable& forts = Tables().baseInfoTable();
  for (const tables::BaseInfo* row : forts.baseInfoView) AddBaseData(row->id);
  for (const protocol::UNIT_INFO& unit : Counted(reply.blockList, reply.blockCount)) {
    if (forts.FindPlayerBaseView(unit.itemId)) AddOwnedFort(unit);
  }
  if (!DefaultBaseList.empty()) {
    DefaultBaseID = Tables().constDataTable().FindConstValueToUint(tables::ConstEnumType::DEFAULT_BASE_ID);
  }
}

void UserCollection::LoadWorkshops(const protocol::SC_UNIT_LIST& reply) {
  // Goes through all rows, not just the view, so forts that are not shown get a workshop record as
  // well.
  for (const tables::BaseInfo& fort : Tables().baseInfoTable().records_BaseInfo) {
    craftCollection[fort.id] = std::make_shared<UserCraftData>();
    craftCollection[fort.id]->id = fort.id;
  }
  for (const protocol::CRAFT_INFO& info : Counted(reply.craftList, reply.blockCount)) {
    const UserCraftDataPtr craft = FindCraftItemWithType(info.baseId);
    if (!craft) continue;
    craft->equipChrList = info.equipChrList;
    craft->equipId = info.equipId;
    craft->updateTime = info.updateTime;
    craft->flag = info.craftFlag;
    craft->SetOptionLevels(info.craftOptions);
    // The client's own list of picked heroes starts out equal to the server's.
    m_baseCraftEquipCharList.push_back(std::make_shared<BaseCraftEquipCharList>(info.baseId, info.equipChrList));
    CraftCharacterEquipCharcter(info.equipChrList);
  }
}

void UserCollection::LoadCards(const protocol::SC_UNIT_LIST& reply) {
  for (const tables::ActionCardData* row : Tables().actionCardDataTable().actionCardInfoView) AddCardData(row->id);
  for (const protocol::CARD_INFO& info : Counted(reply.cardList, reply.cardCount)) {
    // Only ownership is set, as the grade, cost and category came from the tables. No new-card
    // mark is made, so a full load does not present old cards as new.
    if (const UserCardItemPtr card = FindCardItem(info.itemId)) card->get = true;
  }
  for (const protocol::CARD_PRESET_INFO& deck : Counted(reply.cardPresetList, reply.cardPresetCount)) {
    if (const UserCharacterItemPtr hero = FindCharacterItemWithID(deck.chrId)) hero->cardArray = deck.cardset;
  }
  DeckNumber = reply.cardset;
  DefaultMaxDeckCost = reply.deckCost;
}

void UserCollection::LoadItems(const protocol::SC_UNIT_LIST& reply) {
  for (const protocol::REWARD_BOX& box : Counted(reply.boxList, reply.boxCount)) {
    // Written straight to the map because `BoxInsert` would make the slot glow, and these chests
    // are not new.
    m_boxCollection[box.slot] = std::make_shared<UserBoxItem>(box.itemId, box.slot);
  }
  // Assigning the whole aggregate leaves no value from an earlier load behind.
  BoxData = {.unlockTime = reply.unlockTime,
             .boxSlotCount = reply.boxCount,
             .unlockSlot = reply.unlockSlot,
             .invenCount = reply.slotCount};
  for (const protocol::ITEM_INFO& item : Counted(reply.extraItemList, reply.extraItemCount))
    AddItemData(item.itemId, item.stack);
}

// Makes the hero and its ability record as a pair. `CharSort` uses the ability without a null
// check, so a hero must not enter `charCollection` without one. The hero also keeps a pointer to
// its table row, which must outlive it.
UserCharacterItemPtr UserCollection::AddCharacterData(uint32_t heroId) {
  if (UserCharacterItemPtr held = FindCharacterItemWithID(heroId)) return held;
  const tables::CharacterInfo* row = Tables().characterInfoTable().FindPlayerCharacterInfo(heroId);
  if (!row) return nullptr;

  const UserCharacterItemPtr hero = charCollection.emplace_back(std::make_shared<UserCharacterItem>());
  hero->id = heroId;
  hero->CharacterInfo = row;
  m_charAbility.push_back(std::make_shared<UserCharacterAbility>(UserCharacterAbility{
      .characterId = heroId,
      .charDefaultAtk = static_cast<int32_t>(row->ap),
      .charDefaultHp = static_cast<int32_t>(row->hp),
  }));
  return hero;
}

// A record is made only for an id with a table row; `RowOf` in the fort order relies on that.
UserBaseItemPtr UserCollection::AddBaseData(uint32_t fortId) {
  if (UserBaseItemPtr held = FindBaseItemWithID(fortId)) return held;
  if (!Tables().baseInfoTable().FindBaseInfo(fortId)) return nullptr;

  const UserBaseItemPtr fort = baseCollection.emplace_back(std::make_shared<UserBaseItem>());
  fort->id = fortId;
  return fort;
}

UserCardItemPtr UserCollection::AddCardData(uint32_t cardId) {
  if (UserCardItemPtr held = FindCardItem(cardId)) return held;
  const tables::ActionCardData* row = Tables().actionCardDataTable().FindCard(cardId);
  if (!row) return nullptr;

  const UserCardItemPtr card = cardCollection.emplace_back(std::make_shared<UserCardItem>());
  card->id = cardId;
  // This is the card's fixed grade from the tables and says nothing about ownership, which is what
  // `get` is for.
  card->grade = static_cast<int16_t>(row->cardGrade);
  card->cardCost = row->cardCost;
  card->category = row->category;
  return card;
}

// A unit at grade 0 still updates the record, but the hero stays locked: no level bonus, no `get`,
// no place in `DefaultCharList`.
void UserCollection::AddOwnedHero(const protocol::UNIT_INFO& unit) {
  const UserCharacterItemPtr hero = AddCharacterData(unit.itemId);
  if (!hero) return;
  hero->Apply(unit);
  hero->equipSkinID = unit.skinId;
  if (unit.grade == 0) return;
  // Reads the grade from the record, not from the unit, so `Apply` has to come first.
  UpdateLevelBonus(*hero);
  // `exchange` answers the old flag, so a hero that comes twice in the reply is listed once.
  if (!std::exchange(hero->get, true)) DefaultCharList.push_back(hero);
}

void UserCollection::AddOwnedFort(const protocol::UNIT_INFO& unit) {
  const UserBaseItemPtr fort = AddBaseData(unit.itemId);
  if (!fort) return;
  fort->Apply(unit);
  // The grade is tested first, so for a locked fort the exchange does not run and `get` stays
  // unset.
  if (unit.grade != 0 && !std::exchange(fort->get, true)) DefaultBaseList.push_back(fort->id);
}

void UserCollection::AddEquip(const protocol::EQUIP_INFO& info) {
  // `equip` refers to the map's own entry, which is null for a new id and is filled in place. A
  // known piece keeps its record, so whoever holds it sees the new grade.
  UserEquipPtr& equip = equipCollection[info.itemId];
  if (!equip) {
    equip = std::make_shared<UserEquip>();
    equip->id = info.equipId;
    equip->equipItemId = info.itemId;
  }
  equip->grade = info.grade;
  equip->maxGrade = info.maxGrade;
  equip->numPiece = info.piece;
}

void UserCollection::AddOwnedSkin(uint32_t skinId) {
  tables::CharacterSkinTable& skins = ClientTables::Instance().data().characterSkinTable();
  const tables::CharacterSkin* skin = skins.FindCharacterSkin(skinId);
  if (!skin) return;
  // This changes the shared skin table, not the collection, so `ClearAllItems` does not undo it.
  // It happens even when the hero has no record.
  skins.AddSkinViewSet(skinId);
  const UserCharacterItemPtr hero = FindCharacterItemWithID(skin->characterid);
  if (hero && !Contains(hero->skinID, skinId)) hero->skinID.push_back(skinId);
}

// If the tables have no row for the hero's grade, the earlier bonus stays.
void UserCollection::UpdateLevelBonus(const UserCharacterItem& hero) {
  const tables::CharacterUpgrade* upgrade = Tables().characterInfoTable().FindUpgradeCost(hero.id, hero.grade);
  const UserCharacterAbilityPtr ability = FindCharacterAbility(hero.id);
  if (!upgrade || !ability) return;
  ability->charLevelAtk = upgrade->addAp;
  ability->charLevelHp = upgrade->addHp;
}

}  // namespace orvane::inline client
