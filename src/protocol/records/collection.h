#pragma once

#include <cstdint>
#include <vector>

#include "protocol/records/items.h"
#include "protocol/wire/layout.h"

namespace orvane::protocol {

/// A hero or a fort in the collection.
struct UNIT_INFO {
  uint32_t itemId = 0;
  uint8_t grade = 0;
  int32_t piece = 0;
  uint32_t skinId = 0;
  uint32_t selEmoticonId = 0;
  uint32_t selDiceSkinId = 0;

  void Fields(auto& wire) {
    wire.Field(1, itemId);
    wire.Field(2, grade);
    wire.Field(3, piece);
    wire.Optional(4, skinId);
    wire.Optional(6, selEmoticonId);
    wire.Optional(7, selDiceSkinId);
  }
};

/// An equipment item.
struct EQUIP_INFO {
  uint32_t itemId = 0;
  uint8_t grade = 0;
  uint8_t maxGrade = 0;
  int32_t piece = 0;
  uint32_t equipId = 0;

  void Fields(auto& wire) {
    wire.Field(1, itemId);
    wire.Field(2, grade);
    wire.Optional(5, maxGrade);
    wire.Field(3, piece);
    wire.Field(4, equipId);
  }
};

/// An action card.
struct CARD_INFO {
  uint32_t itemId = 0;
  uint8_t grade = 0;

  bool isRent() const { return grade == 0; }

  void Fields(auto& wire) {
    wire.Field(1, itemId);
    wire.Field(2, grade);
  }
};

/// A hero's saved deck.
struct CARD_PRESET_INFO {
  uint32_t chrId = 0;
  std::vector<uint32_t> cardset;

  void Fields(auto& wire) {
    wire.Field(2, chrId, kAsUnsigned);
    wire.Field(3, cardset);
  }
};

/// The crafting state of a fort.
struct CRAFT_INFO {
  uint32_t baseId = 0;
  uint32_t equipId = 0;
  uint8_t craftFlag = 0;
  int64_t updateTime = 0;
  std::vector<uint32_t> equipChrList;
  std::vector<uint8_t> craftOptions;

  void Fields(auto& wire) {
    wire.Field(1, baseId);
    wire.Field(2, equipId);
    wire.Field(3, craftFlag);
    wire.Field(4, updateTime);
    wire.Field(5, equipChrList, kAsSignedArray);
    wire.Field(6, craftOptions);
  }
};

/// The whole collection; `craftList` runs parallel to `blockList`.
struct SC_UNIT_LIST {
  uint8_t slotCount = 0;
  uint8_t deckCost = 0;
  uint8_t unlockSlot = 0;
  int64_t unlockTime = 0;
  uint8_t boxCount = 0;
  std::vector<REWARD_BOX> boxList;
  int16_t chrCount = 0;
  std::vector<UNIT_INFO> chrList;
  int16_t blockCount = 0;
  std::vector<UNIT_INFO> blockList;
  int16_t equipCount = 0;
  std::vector<EQUIP_INFO> equipList;
  int16_t cardCount = 0;
  std::vector<CARD_INFO> cardList;
  std::vector<CRAFT_INFO> craftList;
  int64_t serverTime = 0;
  uint8_t cardset = 0;
  uint8_t cardPresetCount = 0;
  std::vector<CARD_PRESET_INFO> cardPresetList;
  int16_t skinCount = 0;
  std::vector<int32_t> skinList;
  int16_t extraItemCount = 0;
  std::vector<ITEM_INFO> extraItemList;
  int16_t emoticonCount = 0;
  std::vector<int32_t> emoticonList;
  int16_t diceSkinCount = 0;
  std::vector<int32_t> diceSkinList;

  void Fields(auto& wire) {
    wire.Field(1, slotCount);
    wire.Field(2, deckCost);
    wire.Field(17, unlockSlot);
    wire.Field(18, unlockTime);
    wire.Listed(3, boxCount, 8, boxList);
    wire.Listed(4, chrCount, 9, chrList);
    wire.Listed(5, blockCount, 10, blockList);
    wire.Listed(6, equipCount, 11, equipList);
    wire.Listed(7, cardCount, 12, cardList);
    wire.Array(13, craftList, std::ssize(blockList));
    wire.Field(14, serverTime);
    wire.Field(15, cardset);
    wire.Listed(16, cardPresetCount, 30, cardPresetList);
    wire.Listed(19, skinCount, 20, skinList);
    wire.Counted(21, extraItemCount, 22, extraItemList);
    wire.Listed(23, emoticonCount, 24, emoticonList);
    if (wire.Has(25, 26)) wire.Listed(25, diceSkinCount, 26, diceSkinList);
  }
};

/// A stack of items has changed.
struct SC_ITEM_INFO {
  ITEM_INFO updatedItem;

  void Fields(auto& wire) { wire.Field(1, updatedItem); }
};

/// A hero or a fort has changed.
struct SC_UNIT_INFO {
  UNIT_INFO updatedUnit;

  void Fields(auto& wire) { wire.Field(1, updatedUnit); }
};

/// The new total of a currency.
struct SC_RESOURCE_INFO {
  RESOURCE_INFO updatedResource;

  void Fields(auto& wire) { wire.Field(1, updatedResource); }
};

/// A card has changed.
struct SC_CARD_INFO {
  CARD_INFO updatedCard;

  void Fields(auto& wire) { wire.Field(1, updatedCard); }
};

/// An equipment item has changed.
struct SC_EQUIP_INFO {
  EQUIP_INFO updatedEquip;

  void Fields(auto& wire) { wire.Field(1, updatedEquip); }
};

/// Upgrades a hero, a fort or an equipment item.
struct CS_TARGET_ITEM {
  uint32_t itemId = 0;
  bool checkEvent = false;

  void Fields(auto& wire) {
    wire.Field(1, itemId);
    wire.Field(2, checkEvent);
  }
};

/// The unit after its upgrade.
struct SC_UPGRADE_UNIT {
  int64_t coin = 0;
  int32_t exp = 0;
  UNIT_INFO updatedUnit;

  void Fields(auto& wire) {
    wire.Field(1, coin);
    wire.Field(2, exp);
    wire.Field(3, updatedUnit);
  }
};

/// Upgrades one crafting option of a fort.
struct CS_TARGET_UNIT_OPTION {
  uint32_t itemId = 0;
  uint8_t optionIndex = 0;

  void Fields(auto& wire) {
    wire.Field(1, itemId);
    wire.Field(2, optionIndex);
  }
};

/// The fort and its crafting options after the upgrade.
struct SC_UPGRADE_UNIT_OPTION {
  UNIT_INFO updatedUnit;
  std::vector<uint8_t> updatedOptions;

  void Fields(auto& wire) {
    wire.Field(1, updatedUnit);
    wire.Field(2, updatedOptions);
  }
};

/// Tries to raise the grade limit of an equipment item.
struct CS_EQUIP_LIMIT_UNLOCK {
  uint32_t itemId = 0;
  uint8_t plusChanceCount = 0;

  void Fields(auto& wire) {
    wire.Field(1, itemId);
    wire.Field(2, plusChanceCount);
  }
};

/// The equipment item after the attempt.
struct SC_EQUIP_LIMIT_UNLOCK {
  EQUIP_INFO updatedEquip;

  void Fields(auto& wire) { wire.Field(1, updatedEquip); }
};

/// Sets heroes to craft in a fort.
struct CS_BASE_CRAFT_START {
  uint32_t baseId = 0;
  std::vector<int32_t> heroSlot;

  void Fields(auto& wire) {
    wire.Field(1, baseId);
    wire.Field(2, heroSlot);
  }
};

/// The craft that has begun.
struct SC_BASE_CRAFT_START {
  uint32_t baseId = 0;
  int64_t updateTime = 0;
  int64_t serverTime = 0;
  uint32_t equipId = 0;
  uint8_t craftFlag = 0;

  void Fields(auto& wire) {
    wire.Field(1, baseId);
    wire.Field(2, updateTime);
    wire.Field(3, serverTime);
    wire.Field(4, equipId);
    wire.Field(5, craftFlag);
  }
};

/// Collects a finished craft.
struct CS_BASE_CRAFT_END {
  uint32_t baseId = 0;

  void Fields(auto& wire) { wire.Field(1, baseId); }
};

/// What the craft has yielded.
struct SC_BASE_CRAFT_END {
  uint32_t baseId = 0;
  int64_t updateTime = 0;
  uint8_t craftFlag = 0;
  uint8_t rewardCnt = 0;
  std::vector<REWARD_ITEM> rewardItem;

  void Fields(auto& wire) {
    wire.Field(1, baseId);
    wire.Field(2, updateTime);
    wire.Field(3, craftFlag);
    wire.Run(5, rewardCnt, 6, rewardItem);
  }
};

/// Saves a hero's deck.
struct CS_CARD_PRESET {
  uint32_t chrId = 0;
  std::vector<uint32_t> cardset;

  void Fields(auto& wire) {
    wire.Field(2, chrId, kAsUnsigned);
    wire.Field(3, cardset);
  }
};

/// The hero whose deck was saved.
struct SC_CARD_PRESET {
  uint32_t chrId = 0;

  void Fields(auto& wire) { wire.Field(2, chrId, kAsUnsigned); }
};

/// Crafts a card.
struct CS_CARD_CRAFT {
  uint32_t craftId = 0;
  bool checkDiscount = false;

  void Fields(auto& wire) {
    wire.Field(1, craftId);
    wire.Field(2, checkDiscount);
  }
};

/// The crafted card, and the refund if it was already owned.
struct SC_CARD_CRAFT {
  uint32_t craftId = 0;
  uint8_t craftCount = 1;
  REWARD_ITEM rewardItem;
  REWARD_ITEM refundItem;

  bool IsNewItem() const { return refundItem.itemId == 0; }

  void Fields(auto& wire) {
    wire.Field(1, craftId);
    wire.Optional(3, craftCount);
    wire.Field(2, rewardItem);
    wire.Field(10, refundItem);
  }
};

/// Buys a skin.
struct CS_SKIN_BUY {
  uint32_t skinId = 0;

  void Fields(auto& wire) { wire.Field(1, skinId); }
};

/// The skin bought and the money left.
struct SC_SKIN_BUY {
  uint32_t skinId = 0;
  int64_t coin = 0;
  int64_t cash = 0;

  void Fields(auto& wire) {
    wire.Field(1, skinId);
    wire.Field(2, coin);
    wire.Field(3, cash);
  }
};

/// Chooses a hero's skin.
struct CS_SKIN_SELECT {
  uint32_t chrId = 0;
  uint32_t skinId = 0;

  void Fields(auto& wire) {
    wire.Field(1, chrId);
    wire.Field(2, skinId);
  }
};

/// The skin that the hero now wears.
struct SC_SKIN_SELECT {
  uint32_t chrId = 0;
  uint32_t skinId = 0;

  void Fields(auto& wire) {
    wire.Field(1, chrId);
    wire.Field(2, skinId);
  }
};

/// Chooses a hero's emoticon pack.
struct CS_EMOTICON_SELECT {
  uint32_t chrId = 0;
  uint32_t emoticonId = 0;

  void Fields(auto& wire) {
    wire.Field(2, chrId);
    wire.Field(1, emoticonId);
  }
};

/// The emoticon pack that the hero now uses.
struct SC_EMOTICON_SELECT {
  uint32_t chrId = 0;
  uint32_t emoticonId = 0;

  void Fields(auto& wire) {
    wire.Optional(2, chrId);
    wire.Field(1, emoticonId);
  }
};

/// Chooses a hero's dice.
struct CS_DICESKIN_SELECT {
  uint32_t chrId = 0;
  uint32_t diceSkinId = 0;

  void Fields(auto& wire) {
    wire.Field(2, chrId);
    wire.Field(1, diceSkinId);
  }
};

/// The dice that the hero now uses.
struct SC_DICESKIN_SELECT {
  uint32_t chrId = 0;
  uint32_t diceSkinId = 0;

  void Fields(auto& wire) {
    wire.Optional(2, chrId);
    wire.Field(1, diceSkinId);
  }
};

}  // namespace orvane::protocol
