#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/account/collection/collection_records.h"
#include "client/account/collection/user_sort_util.h"
#include "core/ordered_map.h"
#include "protocol/records/account.h"
#include "protocol/records/collection.h"
#include "protocol/records/mail.h"
#include "tables/match/equipment_table.h"

namespace orvane::inline client {

/// What a deck costs and what it may cost.
struct DeckCost {
  int32_t totalCost = 0;
  int32_t MaxDeckCost = 0;
};

/// Everything that the player owns or could own: heroes, forts, cards, equipment, chests and workshops. A full load
/// makes new records; look-ups answer null, and changes do nothing, for an id that has none.
class UserCollection {
 public:
  // A record for each hero, fort and card that the tables show, in the order that the player has chosen.
  std::vector<UserCharacterItemPtr> charCollection;
  std::vector<UserBaseItemPtr> baseCollection;
  std::vector<UserCardItemPtr> cardCollection;
  // Those that were owned at the last full load.
  std::vector<UserCharacterItemPtr> DefaultCharList;
  std::vector<uint32_t> DefaultBaseList;
  // The hero and the fort to fall back on; 0 while none is owned.
  uint32_t DefaultCharID = 0;
  uint32_t DefaultBaseID = 0;

  OrderedMap<uint32_t, UserEquipPtr> equipCollection;
  OrderedMap<uint32_t, UserCraftDataPtr> craftCollection;
  std::vector<UserItemPtr> keyItem;
  UserSortUtil DeckSort;
  /// The heroes whose unlocking has yet to be announced.
  std::deque<uint32_t> UnlockCharIDList;

  // Replies and pushes.

  void ApplyProtocol(const protocol::SC_UNIT_LIST& reply);
  void ApplyProtocol(const protocol::SC_UNIT_INFO& push);
  /// The reply's gold and experience are for the screen to apply.
  void ApplyProtocol(const protocol::SC_UPGRADE_UNIT& reply);
  void ApplyProtocol(const protocol::SC_CARD_INFO& push);
  void ApplyProtocol(const protocol::EQUIP_INFO& info);
  void ApplyProtocol(const protocol::SC_PLAYER_LEVEL& push) { BoxData.invenCount = push.invenCount; }
  void ApplyProtocol(const std::vector<uint32_t>& cardArray, const protocol::SC_CARD_PRESET& reply);
  void ApplyProtocol(uint32_t skinId, const protocol::SC_SHOP_BUY_ITEM& reply);
  /// A skin has come by mail.
  void ApplyMailedSkin(uint32_t skinId);
  void ApplyProtocol(const protocol::SC_UPGRADE_UNIT_OPTION& reply);
  void ApplyProtocol(const protocol::SC_BASE_CRAFT_START& reply, const std::vector<uint32_t>& charList);
  void ApplyProtocol(const protocol::SC_BASE_CRAFT_END& reply);
  void ApplyProtocol(const protocol::SC_BASESHOP_INFO_ALL& reply);
  void ApplyProtocol(const protocol::SC_BASESHOP_REFRESH& reply);
  /// Also updates the rank and the dungeon pass.
  void ApplyProtocol(const protocol::SC_ARENA_MATCH_RESULT& reply);
  void ApplyMobjackResult(bool victory, const std::vector<protocol::REWARD_ITEM>& items, int32_t count);

  // The last results; null when there is none.
  std::shared_ptr<client::MatchResultData> MatchResultData;
  std::shared_ptr<DidezovUrazResultData> didezovUrazResultData;

  // Heroes and forts.

  UserCharacterItemPtr FindCharacterItemWithID(uint32_t heroId) const;
  UserCharacterAbilityPtr FindCharacterAbility(uint32_t heroId) const;
  UserBaseItemPtr FindBaseItemWithID(uint32_t fortId) const;
  int32_t GetCountUnlockedCharacter() const;
  int32_t GetCountUnlockedBase() const;
  /// Free heroes before working ones, each by falling grade, and the locked ones last.
  std::vector<uint32_t> CharGradeIDSortList() const;
  std::vector<uint32_t> GetRandomPlayableGradeCharacters() const;
  /// 0 when no fort is good enough.
  uint32_t GetRandomPlayBase() const;

  /// Whether the hero owns the skin.
  bool FindCharacterSkinCheck(uint32_t heroId, uint32_t skinId) const;
  void DefaultCharacterSkinChange(uint32_t skinId);
  /// The skin chosen for the event modes, kept on the device; at first that of the selected hero.
  uint32_t SavedMobjackSkinId() const;
  void SetSavedMobjackSkinId(uint32_t skinId) const;

  // Cards and decks.

  UserCardItemPtr FindCardItem(uint32_t cardId) const;
  int32_t GetCountUnlockedCard() const;
  /// The card, if it was obtained and has not been looked at.
  UserCardItemPtr NewCardFind(uint32_t cardId) const;
  void RemoveNewCard(uint32_t cardId);
  DeckCost CalcCardDeckCost(std::span<const uint32_t> cardIDs) const;

  int32_t GetCardCategoryAllCount(tables::CardCategory category) const;
  void CardDeckListAddCategory(tables::CardCategory category);
  void CardDeckListRemoveCategory(tables::CardCategory category);

  /// The cards that the deck editor offers, and the hero it edits.
  std::vector<UserCardItemPtr> cardCollectionDeckSettingList;
  uint32_t NowCardDeckSettingCharId = 0;
  uint8_t DeckNumber = 0;
  uint8_t DefaultMaxDeckCost = 0;

  // Equipment.

  UserEquipPtr FindEquipItemWithType(uint32_t equipItemId) const;
  std::vector<UserEquipPtr> GetEquipsArrayAll() const;
  std::vector<UserEquipPtr> GetEquipsArrayWithCharacterID(uint32_t heroId) const;
  int32_t GetTotalEquipGrade(uint32_t heroId) const;
  /// Gives the hero the attack or health of that piece at that grade.
  void EquipSortDataUpdate(uint32_t heroId, uint32_t equipItemId, int32_t grade);
  std::vector<tables::EquipStatusData> GenerateEquipStatusDataList(uint32_t heroId) const;
  /// The sum of that list; nothing while the player owns no equipment at all.
  std::optional<tables::EquipStatusData> CalculateEquipStatusData(uint32_t heroId) const;
  /// Whether the grade limit of one of the hero's pieces can be raised.
  bool CanEquipTranscendense(uint32_t heroId) const;
  /// The step of the piece that is furthest behind; `EquipmentTable::kNoLimitBreak` when there is none.
  int32_t GetEquipTranscendenseStep(uint32_t heroId) const;
  bool IsAllSameTranscendenseStep(uint32_t heroId) const;

  // Chests and extra items.

  /// Replaces what the slot held, and makes it glow.
  void BoxInsert(uint32_t boxId, uint8_t slot);
  /// Inserts those that found a slot, and answers the id of the last; 0 for none.
  uint32_t InsertRewardBoxes(std::span<const protocol::REWARD_BOX> boxes);
  void RemoveBox(uint8_t slot) { m_boxCollection.erase(slot); }
  void StartBoxUnlock(uint8_t slot, int64_t readyTime);
  UserBoxItemPtr FindBoxItemSlot(uint8_t slot) const;
  void NewBoxDataSet(int32_t slot) { NewBoxData.push_back({.slot = slot}); }
  void NewBoxReset(int32_t slot);
  void NewBoxAllReset();

  UserBoxData BoxData;
  std::vector<client::NewBoxData> NewBoxData;

  /// Sets the size of the stack, which it adds if there is none.
  void AddItemData(uint32_t itemId, int32_t stack);
  UserItemPtr FindItemData(uint32_t itemId) const;
  /// The last, if several items are of that type.
  UserItemPtr FindItemData(tables::ItemType type) const;
  int32_t GetCraftCrystalCount() const;

  // The forts' workshops and shops.

  UserCraftDataPtr FindCraftItemWithType(uint32_t fortId) const;
  BaseCraftEquipCharListPtr FindCraftClientEquipData(uint32_t fortId) const;
  /// Replaces the heroes picked for the fort, and marks them as working.
  void BaseCraftFindEquipID(uint32_t fortId, const std::vector<uint32_t>& heroIds);
  void CraftCharacterEquipCharcter(std::span<const uint32_t> heroIds);
  void CraftCharcterOutCharacter(uint32_t heroId);
  UserBaseShopDataPtr GetUserBaseShopData(uint32_t fortId) const;

  // Orders; `DeckSort` chooses among them.

  void CharSort(SortData sort);
  void BaseSort(SortData sort);
  void CardSort(SortData sort);
  void CardDeckListSort(SortData sort);

  // The lobby's red dots. An id of 0 asks about all heroes or forts.

  bool CheckCharUpgrade(uint32_t heroId = 0) const;
  bool CheckEquipUpgrade(uint32_t heroId = 0) const;
  bool CheckHeroPassReward(uint32_t heroId = 0) const;
  bool CheckBaseUpgrade(uint32_t fortId = 0) const;
  /// Only the first running craft is looked at.
  bool CheckBaseCraftComplete(uint32_t fortId = 0) const;
  bool CheckBaseCraftUpgrade(uint32_t fortId = 0) const;
  bool CheckBaseShopRefresh(uint32_t fortId = 0) const;
  bool CheckCardGet() const { return !m_newCardGet.empty(); }

 private:
  void ClearAllItems();
  void LoadHeroes(const protocol::SC_UNIT_LIST& reply);
  void LoadForts(const protocol::SC_UNIT_LIST& reply);
  void LoadWorkshops(const protocol::SC_UNIT_LIST& reply);
  void LoadCards(const protocol::SC_UNIT_LIST& reply);
  void LoadItems(const protocol::SC_UNIT_LIST& reply);

  // These three answer the record, which they make if the id is in the tables.
  UserCharacterItemPtr AddCharacterData(uint32_t heroId);
  UserBaseItemPtr AddBaseData(uint32_t fortId);
  UserCardItemPtr AddCardData(uint32_t cardId);
  void AddOwnedHero(const protocol::UNIT_INFO& unit);
  void AddOwnedFort(const protocol::UNIT_INFO& unit);
  void AddEquip(const protocol::EQUIP_INFO& info);
  void AddOwnedSkin(uint32_t skinId);
  void UpgradeHero(const protocol::UNIT_INFO& unit);
  void UpdateLevelBonus(const UserCharacterItem& hero);
  void ApplyBaseShop(const protocol::BASE_SHOP_INFO& info);
  bool CanUpgradeEquip(const UserEquip& equip) const;

  std::vector<UserCharacterAbilityPtr> m_charAbility;
  std::vector<BaseCraftEquipCharListPtr> m_baseCraftEquipCharList;
  std::map<uint8_t, UserBoxItemPtr> m_boxCollection;
  std::map<uint32_t, UserCardItemPtr> m_newCardGet;
  std::map<uint32_t, UserBaseShopDataPtr> m_userBaseShopDatas;
};

}  // namespace orvane::inline client
