#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "protocol/common.h"

namespace orvane::protocol {

/// One badge token of the wallet edition.
struct NFT_INFO {
  int32_t token_id = 0;
  int32_t remain_durable = 0;
  int32_t max_durable = 0;
  int32_t play_games = 0;
  int32_t multiple = 0;
  std::string grade;

  void Fields(auto& wire) {
    wire.Field(1, token_id);
    wire.Field(2, remain_durable);
    wire.Field(3, max_durable);
    wire.Field(4, play_games);
    wire.Field(5, multiple);
    wire.Field(6, grade);
  }
};

/// The terms on which stones are smelted.
struct STONE_SMELTING_INFO {
  int32_t min_stone_amount = 0;
  int32_t ratio = 0;
};

/// The price of one gem product.
struct WalletProduct {
  uint32_t id = 0;
  int32_t price = 0;

  void Fields(auto& wire) {
    wire.Field(1, id);
    wire.Field(2, price);
  }
};

/// A price list that travels as an array of products, in which no id may come twice.
void PriceList(auto& wire, int key, OrderedMap<uint32_t, int32_t>& prices) {
  std::vector<WalletProduct> products;
  for (const auto& [id, price] : prices) products.push_back({id, price});
  wire.Field(key, products);
  for (const WalletProduct& product : products) prices[product.id] = product.price;
  wire.Require(prices.size() == products.size(), key);
}

/// What every wallet reply begins with: the result, and a detail if it is a failure.
struct WalletResult {
  NFTErrorCode errorCode{};
  int32_t error = 0;

  /// Returns whether the payload follows.
  bool ResultFields(auto& wire) {
    wire.Field(1, errorCode);
    if (errorCode == NFTErrorCode::Success) return true;
    wire.Field(2, error);
    return false;
  }
};

/// A one-time password for linking a wallet.
struct SC_NFT_AUTHOTP : WalletResult {
  std::string otp;

  void Fields(auto& wire) {
    if (!ResultFields(wire)) return;
    wire.Field(10, otp);
  }
};

/// The linked wallet with its badges and prices.
struct SC_NFT_INFO : WalletResult {
  bool locationBlock = false;
  bool linkedWallet = false;
  double diamond = 0;
  int32_t stone = 0;
  int32_t maxPlayCount = 0;
  int32_t randomPlayMaxBonus = 0;
  std::vector<NFT_INFO> nftInfos;
  OrderedMap<uint32_t, int32_t> productInfos;
  STONE_SMELTING_INFO stoneSmeltingInfo;

  void Fields(auto& wire) {
    if (!ResultFields(wire)) return;
    wire.Field(9, locationBlock);
    wire.Field(10, linkedWallet);
    if (!linkedWallet) return;
    wire.Field(11, diamond);
    wire.Field(12, stone);
    wire.Field(17, maxPlayCount);
    wire.Field(18, randomPlayMaxBonus);
    int32_t badgeCount = 0;
    wire.Count(15, badgeCount, nftInfos);
    if (badgeCount > 0) wire.Field(16, nftInfos);
    PriceList(wire, 20, productInfos);
    wire.Field(25, stoneSmeltingInfo.min_stone_amount);
    wire.Field(26, stoneSmeltingInfo.ratio);
  }
};

/// Wears a badge.
struct CS_NFT_EQUIP_NFTBADGE {
  int32_t nftTokenID = 0;

  void Fields(auto& wire) { wire.Field(1, nftTokenID); }
};

/// Whether the badge is worn; the detail of a failure is fixed and does not travel.
struct SC_NFT_EQUIP_NFTBADGE : WalletResult {
  static constexpr int32_t kBadgeError = -8887;

  void Fields(auto& wire) {
    wire.Field(1, errorCode);
    if (errorCode != NFTErrorCode::Success) error = kBadgeError;
  }
};

/// Buys gems for diamonds.
struct CS_NFT_PURCHASEGEM {
  uint32_t shopID = 0;
  int32_t diaAmount = 0;

  void Fields(auto& wire) {
    wire.Field(1, shopID);
    wire.Field(2, diaAmount);
  }
};

/// The gems bought or, on failure, the current prices.
struct SC_NFT_PURCHASEGEM : WalletResult {
  OrderedMap<uint32_t, int32_t> productInfos;
  double dia = 0;
  int32_t itemID = 0;
  int32_t amount = 0;

  void Fields(auto& wire) {
    if (!ResultFields(wire)) {
      PriceList(wire, 3, productInfos);
      return;
    }
    wire.Field(10, dia);
    wire.Field(11, itemID);
    wire.Field(12, amount);
  }
};

/// Smelts stones into diamonds.
struct CS_NFT_STONESMELTING {
  int32_t stoneAmount = 0;
  int32_t ratio = 0;

  void Fields(auto& wire) {
    wire.Field(1, stoneAmount);
    wire.Field(2, ratio);
  }
};

/// The balances after smelting or, on failure, the current terms.
struct SC_NFT_STONESMELTING : WalletResult {
  STONE_SMELTING_INFO stoneSmeltingInfo;
  double dia = 0;
  int32_t stone = 0;

  void Fields(auto& wire) {
    if (!ResultFields(wire)) {
      wire.Field(3, stoneSmeltingInfo.min_stone_amount);
      wire.Field(4, stoneSmeltingInfo.ratio);
      return;
    }
    wire.Field(10, dia);
    wire.Field(11, stone);
  }
};

/// The diamonds that a badge has mined in a match.
struct SC_NFT_MININGRESULT : WalletResult {
  int32_t token_id = 0;
  double total_dia = 0;
  double dia = 0;
  double win_dia = 0;
  int32_t play_games = 0;
  int32_t limit_games = 0;
  int32_t remain_durable = 0;
  int32_t max_durable = 0;

  void Fields(auto& wire) {
    if (!ResultFields(wire)) return;
    wire.Field(10, token_id);
    wire.Field(11, total_dia);
    wire.Field(12, dia);
    wire.Field(13, win_dia);
    wire.Field(14, play_games);
    wire.Field(15, limit_games);
    wire.Field(16, remain_durable);
    wire.Field(17, max_durable);
  }
};

/// The stones mined in a match.
struct SC_NFT_STONEMINING : WalletResult {
  int32_t stone = 0;

  void Fields(auto& wire) {
    if (!ResultFields(wire)) return;
    wire.Field(10, stone);
  }
};

}  // namespace orvane::protocol
