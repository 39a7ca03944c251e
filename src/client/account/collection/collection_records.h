#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "protocol/records/arena.h"
#include "protocol/records/shop.h"
#include "rules/player/account_own_data.h"
#include "tables/lobby/item_info_table.h"
#include "tables/match/action_card_data_table.h"

namespace orvane::tables {
struct CharacterInfo;
}  // namespace orvane::tables

namespace orvane::inline client {

inline constexpr size_t kDeckSlotCount = 5;
inline constexpr size_t kCraftOptionCount = 3;

/// What the records of the collection share.
struct UserDataParent {
  uint32_t id = 0;
  int16_t grade = 0;  // 0 while it is locked.
  bool get = false;   // Owned.
};

/// One hero, owned or not.
struct UserCharacterItem : UserDataParent {
  const tables::CharacterInfo* CharacterInfo = nullptr;
  int32_t numPiece = 0;
  uint32_t equipSkinID = 0;
  std::vector<uint32_t> skinID;                                             // The owned skins.
  bool craftEquip = false;                                                  // Works in a fort.
  std::vector<uint32_t> cardArray = std::vector<uint32_t>(kDeckSlotCount);  // The deck; 0 is an empty slot.
  uint32_t SelectEmoticonID = 0;
  uint32_t SelectDiceSkinID = 0;

  /// Takes all but the skin.
  void Apply(const protocol::UNIT_INFO& unit);
};

/// A hero's attack and health, and what they are made of.
struct UserCharacterAbility {
  uint32_t characterId = 0;
  int32_t charDefaultAtk = 0;
  int32_t charDefaultHp = 0;
  int32_t charLevelAtk = 0;
  int32_t charLevelHp = 0;
  int32_t equipAtkPercent = 0;
  int32_t equipAtkInteger = 0;
  int32_t equipHpPercent = 0;
  int32_t equipHpInteger = 0;

  int32_t totalAtk() const;
  int32_t totalHp() const;
};

/// One fort, owned or not.
struct UserBaseItem : UserDataParent {
  int32_t numPiece = 0;

  void Apply(const protocol::UNIT_INFO& unit);
};

/// One action card, owned or not.
struct UserCardItem : UserDataParent {
  uint32_t cardCost = 0;
  tables::CardCategory category{};
};

/// One owned piece of equipment. Its `id` is that of the hero who wears it.
struct UserEquip : UserDataParent {
  uint32_t equipItemId = 0;
  int32_t numPiece = 0;
  int16_t maxGrade = 0;

  rules::AccountOwnData::GradeData ToGradeData() const { return {equipItemId, grade}; }
};

/// The workshop of one fort.
struct UserCraftData : UserDataParent {
  uint8_t flag = 0;
  int64_t updateTime = 0;  // When the craft was started or last collected.
  uint32_t equipId = 0;    // Not 0 while a craft runs.
  std::vector<uint32_t> equipChrList;
  std::vector<uint8_t> upgradeLevelList = std::vector<uint8_t>(kCraftOptionCount);

  /// There is always a level for each option, however many a reply lists.
  void SetOptionLevels(const std::vector<uint8_t>& levels);
};

/// The heroes that the player has picked for a fort's workshop, whether or not the server knows yet.
struct BaseCraftEquipCharList {
  uint32_t BaseID = 0;
  std::vector<uint32_t> CharIDList;
};

/// A stack of extra items, such as key savers or craft crystals.
struct UserItem {
  uint32_t itemID = 0;
  int32_t itemCount = 0;
  tables::ItemType itemType{};
};

/// A chest in its slot. Slots count from 1.
struct UserBoxItem {
  uint32_t boxId = 0;
  uint8_t boxSlot = 0;
};

/// The chest slots.
struct UserBoxData {
  int64_t unlockTime = 0;    // When the chest in `unlockSlot` is ready.
  uint8_t boxSlotCount = 0;  // The chests held at the last full load.
  uint8_t unlockSlot = 0;
  int32_t invenCount = 0;  // The number of slots.
};

/// The glow of a slot that has just received a chest.
struct NewBoxData {
  int32_t slot = 0;
  bool showGlow = true;
};

/// One offer of a fort's shop.
struct UserBaseShopGoodsData {
  uint32_t ShopID = 0;
  uint32_t ItemID = 0;
  int32_t Stack = 0;
  int32_t Price = 0;
  bool IsSpecial = false;
  bool IsSoldOut = false;
  std::weak_ptr<struct UserBaseShopData> UserBaseShopData;
};
using UserBaseShopGoodsDataPtr = std::shared_ptr<UserBaseShopGoodsData>;

/// The shop of one fort.
struct UserBaseShopData {
  uint32_t BaseID = 0;
  int32_t SeasonIndex = 0;
  int64_t RefreshTime = 0;
  int32_t Discount = 0;
  std::vector<UserBaseShopGoodsDataPtr> ShopData;

  UserBaseShopGoodsDataPtr GetGoodsDataAt(int32_t index) const;
  UserBaseShopGoodsDataPtr GetGoodsDataByShopID(uint32_t shopID) const;
};

/// What the last arena match has brought.
struct MatchResultData {
  std::string PlayGuid;
  protocol::MatchResult Result{};
  float LadderScore = 0;
  float BattleScore = 0;
  float BonusScore = 0;
  uint32_t PreLeague = 0;
  uint32_t CurLeague = 0;
  uint8_t WinStreak = 0;
  bool KeySaved = false;
  std::vector<protocol::REWARD_BOX> RewardBox;
  std::vector<protocol::REWARD_ITEM> RewardItem;
  protocol::MATCH_BONUS MatchBonus;

  void Apply(const protocol::SC_ARENA_MATCH_RESULT& reply);
};

/// What the last event-mode match has brought.
struct DidezovUrazResultData {
  protocol::MatchResult matchResult = protocol::MatchResult::None;
  std::vector<protocol::REWARD_ITEM> rewardItemId;
  int32_t rewardCount = 0;

  /// The items join those that have not been cleared yet.
  void Apply(protocol::MatchResult result, const std::vector<protocol::REWARD_ITEM>& items, int32_t count);
  void Clear() { *this = {}; }
};

using UserCharacterItemPtr = std::shared_ptr<UserCharacterItem>;
using UserCharacterAbilityPtr = std::shared_ptr<UserCharacterAbility>;
using UserBaseItemPtr = std::shared_ptr<UserBaseItem>;
using UserCardItemPtr = std::shared_ptr<UserCardItem>;
using UserEquipPtr = std::shared_ptr<UserEquip>;
using UserCraftDataPtr = std::shared_ptr<UserCraftData>;
using BaseCraftEquipCharListPtr = std::shared_ptr<BaseCraftEquipCharList>;
using UserItemPtr = std::shared_ptr<UserItem>;
using UserBoxItemPtr = std::shared_ptr<UserBoxItem>;
using UserBaseShopDataPtr = std::shared_ptr<UserBaseShopData>;

}  // namespace orvane::inline client
