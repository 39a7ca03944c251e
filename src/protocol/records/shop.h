#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/common.h"
#include "protocol/records/items.h"

namespace orvane::protocol {

/// A purchase counter per shop category.
struct BUY_INFO {
  std::string category;
  uint8_t counter = 0;

  void Fields(auto& wire) {
    wire.Field(1, category);
    wire.Field(2, counter);
  }
};

/// A time-limited shop offer.
struct EVENT_SHOP {
  int64_t endTime = 0;
  uint32_t shopId = 0;
  int64_t newTypeEndTime = 0;

  void Fields(auto& wire) {
    wire.Field(1, endTime);
    wire.Field(2, shopId);
    wire.Field(3, newTypeEndTime);
  }
};

/// A sale offer.
struct SALE_SHOP {
  int64_t endTime = 0;
  uint32_t shopId = 0;
  int32_t bonus = 0;
  int64_t newTypeEndTime = 0;

  void Fields(auto& wire) {
    wire.Field(1, endTime);
    wire.Field(2, shopId);
    wire.Field(3, bonus);
    wire.Field(4, newTypeEndTime);
  }
};

/// A shop entry with a cool-down.
struct COOLTIME_SHOP {
  uint32_t shopId = 0;
  int64_t cooltime = 0;

  void Fields(auto& wire) {
    wire.Field(1, shopId);
    wire.Field(2, cooltime);
  }
};

/// One slot of the random shop.
struct RANDOM_SHOP {
  uint8_t slot = 0;
  uint32_t shopId = 0;
  uint32_t itemId = 0;

  void Fields(auto& wire) {
    wire.Field(1, slot);
    wire.Field(2, shopId);
    wire.Field(3, itemId);
  }
};

/// The state of the gamble shop.
struct GAMBLE_SHOP_INFO {
  bool active = false;
  bool visible = false;
  int64_t resetTime = 0;

  void Fields(auto& wire) {
    wire.Field(1, active);
    wire.Field(2, visible);
    wire.Field(3, resetTime);
  }
};

/// One slot of the gamble shop.
struct GAMBLE_SHOP {
  uint8_t slot = 0;
  uint32_t shopId = 0;
  uint32_t itemId = 0;
  int32_t stack = 0;
  bool status = false;
  int32_t price = 0;

  void Fields(auto& wire) {
    wire.Field(1, slot);
    wire.Field(2, shopId);
    wire.Field(3, itemId);
    wire.Field(4, stack);
    wire.Field(5, status);
    wire.Field(6, price);
  }
};

/// One slot of a fort's shop.
struct BASE_SHOP {
  uint8_t slot = 0;
  uint32_t shopId = 0;
  uint32_t itemId = 0;
  int32_t stack = 0;
  bool special = false;
  bool status = false;
  int32_t price = 0;

  void Fields(auto& wire) {
    wire.Field(1, slot);
    wire.Field(2, shopId);
    wire.Field(3, itemId);
    wire.Field(4, stack);
    wire.Field(5, special);
    wire.Field(6, status);
    wire.Field(7, price);
  }
};

/// The shop of one fort.
struct BASE_SHOP_INFO {
  uint32_t baseId = 0;
  int32_t discount = 0;
  int32_t season = 0;
  int64_t resetTime = 0;
  uint8_t baseShopCount = 0;
  std::vector<BASE_SHOP> baseShop;

  void Fields(auto& wire) {
    wire.Field(1, baseId);
    wire.Field(2, discount);
    wire.Field(3, season);
    wire.Field(4, resetTime);
    wire.Counted(5, baseShopCount, 10, baseShop);
  }
};

/// Buys an entry of the catalogue.
struct CS_SHOP_BUY_ITEM {
  uint32_t shopId = 0;
  std::string orderId;
  bool applySale = false;
  bool applyBuff = false;

  void Fields(auto& wire) {
    wire.Field(1, shopId);
    wire.Field(2, orderId);
    wire.Field(3, applySale);
    wire.Field(4, applyBuff);
  }
};

/// What a catalogue purchase has brought.
struct SC_SHOP_BUY_ITEM {
  uint32_t shopId = 0;
  uint32_t gachaId = 0;
  int64_t coin = 0;
  int64_t cash = 0;
  BUY_INFO buyInfo;
  COOLTIME_SHOP cooltimeInfo;
  uint8_t buyItemCount = 0;
  std::vector<REWARD_ITEM> buyItemList;
  uint8_t buyBuffCount = 0;
  std::vector<BUFF_INFO> buyBuffList;
  int16_t totalGemPurchaseCount = 0;
  int64_t serverTime = 0;

  void Fields(auto& wire) {
    wire.Field(1, shopId);
    wire.Field(2, gachaId);
    wire.Field(3, coin);
    wire.Field(4, cash);
    wire.Field(5, buyInfo);
    wire.Field(7, cooltimeInfo);
    wire.Run(10, buyItemCount, 20, buyItemList);
    wire.Run(11, buyBuffCount, 20 + buyItemCount, buyBuffList);
    wire.Field(8, totalGemPurchaseCount);
    wire.Field(9, serverTime);
  }
};

/// Restocks the random shop.
struct CS_SHOP_REFRESH_RANDOM {
  bool adPlay = false;

  void Fields(auto& wire) { wire.Field(1, adPlay); }
};

/// The random shop's new stock.
struct SC_SHOP_REFRESH_RANDOM {
  int64_t coin = 0;
  int64_t cash = 0;
  uint8_t shopRefreshCount = 0;
  uint8_t randomShopCount = 0;
  std::vector<RANDOM_SHOP> randomShop;
  uint8_t buyInfoCount = 0;
  std::vector<BUY_INFO> resetBuyInfo;

  void Fields(auto& wire) {
    wire.Field(1, coin);
    wire.Field(2, cash);
    wire.Field(3, shopRefreshCount);
    wire.Counted(4, randomShopCount, 10, randomShop);
    wire.Counted(5, buyInfoCount, 11, resetBuyInfo);
  }
};

/// Buys in the gamble shop.
struct CS_GAMBLESHOP_BUY_ITEM {
  uint32_t shopId = 0;

  void Fields(auto& wire) { wire.Field(1, shopId); }
};

/// What a gamble has brought, and the stock that is left.
struct SC_GAMBLESHOP_BUY_ITEM {
  uint32_t shopId = 0;
  int64_t coin = 0;
  int64_t cash = 0;
  bool freeGamble = false;
  uint8_t buyItemCount = 0;
  std::vector<REWARD_ITEM> buyItemList;
  uint8_t gambleShopCount = 0;
  std::vector<GAMBLE_SHOP> gambleShop;

  void Fields(auto& wire) {
    wire.Field(1, shopId);
    wire.Field(2, coin);
    wire.Field(3, cash);
    wire.Field(6, freeGamble);
    wire.Run(7, buyItemCount, 10, buyItemList);
    wire.Run(8, gambleShopCount, 10 + buyItemCount, gambleShop);
  }
};

/// The gamble shop's stock.
struct SC_GAMBLESHOP_ENTER {
  GambleType gambleType{};
  bool visible = false;
  bool freeGamble = false;
  uint8_t refreshCount = 0;
  bool changeType = false;
  uint8_t gambleShopCount = 0;
  std::vector<GAMBLE_SHOP> gambleShop;

  void Fields(auto& wire) {
    wire.Field(1, gambleType);
    wire.Field(2, visible);
    wire.Field(3, freeGamble);
    wire.Field(4, refreshCount);
    wire.Optional(7, changeType);
    wire.Counted(8, gambleShopCount, 10, gambleShop);
  }
};

/// Restocks the gamble shop.
struct CS_GAMBLESHOP_REFRESH {
  bool adPlay = false;
  bool changeType = false;

  void Fields(auto& wire) {
    wire.Field(1, adPlay);
    wire.Field(2, changeType);
  }
};

/// The gamble shop's new stock and the money left.
struct SC_GAMBLESHOP_REFRESH : SC_GAMBLESHOP_ENTER {
  int64_t coin = 0;
  int64_t cash = 0;

  void Fields(auto& wire) {
    SC_GAMBLESHOP_ENTER::Fields(wire);
    wire.Field(5, coin);
    wire.Field(6, cash);
  }
};

/// The state in which the gamble shop was left.
struct SC_GAMBLESHOP_EXIT {
  GAMBLE_SHOP_INFO gambleShopInfo;

  void Fields(auto& wire) { wire.Field(1, gambleShopInfo); }
};

/// Buys in a fort's shop.
struct CS_BASESHOP_BUY_ITEM {
  uint32_t baseId = 0;
  uint32_t shopId = 0;
  int32_t season = 0;

  void Fields(auto& wire) {
    wire.Field(1, baseId);
    wire.Field(2, shopId);
    wire.Field(3, season);
  }
};

/// What a purchase in a fort's shop has brought.
struct SC_BASESHOP_BUY_ITEM {
  uint32_t baseId = 0;
  uint32_t shopId = 0;
  int64_t coin = 0;
  int64_t cash = 0;
  uint8_t buyItemCount = 0;
  std::vector<REWARD_ITEM> buyItemList;

  void Fields(auto& wire) {
    wire.Field(1, baseId);
    wire.Field(2, shopId);
    wire.Field(3, coin);
    wire.Field(4, cash);
    wire.Run(8, buyItemCount, 10, buyItemList);
  }
};

/// Restocks a fort's shop.
struct CS_BASESHOP_REFRESH {
  uint32_t baseId = 0;

  void Fields(auto& wire) { wire.Field(1, baseId); }
};

/// The new stock of a fort's shop.
struct SC_BASESHOP_REFRESH {
  uint32_t baseId = 0;
  int32_t discount = 0;
  int32_t season = 0;
  int64_t resetTime = 0;
  uint8_t baseShopCount = 0;
  std::vector<BASE_SHOP> baseShop;

  void Fields(auto& wire) {
    wire.Field(1, baseId);
    wire.Field(2, discount);
    wire.Field(3, season);
    wire.Field(4, resetTime);
    wire.Counted(8, baseShopCount, 10, baseShop);
  }
};

/// The shops of all forts.
struct SC_BASESHOP_INFO_ALL {
  uint8_t baseShopInfoCount = 0;
  std::vector<BASE_SHOP_INFO> baseShopInfo;

  void Fields(auto& wire) { wire.Run(1, baseShopInfoCount, 10, baseShopInfo); }
};

}  // namespace orvane::protocol
