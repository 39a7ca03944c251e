#include <algorithm>
#include <string>

#include "server/draws.h"
#include "server/game/shop_rules.h"

// The blockchain edition's wallet, as a stand-in for its service: asking for a code links the wallet at once, as if
// the player had typed the code into the wallet's app, and a wallet linked for the first time holds some DIA, stones
// and three badges, one of each grade, the finest with no plays left today. Stones smelt into DIA at a fixed ratio,
// all at once. The price
// of a gem pack in DIA moves from day to day, as an exchange rate would, so that a price shown yesterday is refused
// today with the new one.

namespace orvane::server {

using namespace protocol;

namespace {

constexpr double kDiamondsOfANewWallet = 100;
constexpr int32_t kCodeDigits = 6;
constexpr int32_t kFullRatePercent = 100;
// The day's price is the pack's own price raised by 0, 10 or 20 percent.
constexpr int32_t kRateStep = 10;
constexpr int32_t kRateDays = 3;
constexpr int32_t kStonesOfANewWallet = 1500;
constexpr STONE_SMELTING_INFO kSmeltingTerms{.min_stone_amount = 1000, .ratio = 100};
constexpr int32_t kPlaysADay = 5;
constexpr int32_t kBadgePlays = 30;

// The wallet's error numbers, whose texts the client has.
enum WalletError : int32_t {
  kPriceChanged = 1001,
  kTooFewDiamonds = 1002,
  kNotLinked = 1003,
  kBoughtOut = 1004,
  kSmeltingChanged = 1005,
  kTooFewStones = 1006,
};

Wallet NewWallet() {
  return {
      .isLinked = true,
      .diamonds = kDiamondsOfANewWallet,
      .stones = kStonesOfANewWallet,
      .badges = {
          {.tokenId = 1001, .grade = "N", .durable = kBadgePlays, .maxDurable = kBadgePlays, .playsToday = kPlaysADay},
          {.tokenId = 1002,
           .grade = "R",
           .durable = kBadgePlays / 2,
           .maxDurable = kBadgePlays,
           .playsToday = kPlaysADay,
           .packCount = 2},
          {.tokenId = 1003, .grade = "SR", .durable = kBadgePlays, .maxDurable = kBadgePlays}}};
}

bool IsDiamondPack(const tables::ShopList& row) {
  return row.shopType == ShopItems::ShopType::Gem && row.payType == ShopItems::PayType::DIA;
}

int32_t DiamondPriceOf(const Call& call, const tables::ShopList& row) {
  const int64_t day = call.now.ticks / kTicksPerDay;
  const auto rate = static_cast<int32_t>(kFullRatePercent + day % kRateDays * kRateStep);
  return ToInt<int32_t>(row.price) * rate / kFullRatePercent;
}

OrderedMap<uint32_t, int32_t> PricesOf(const Call& call) {
  OrderedMap<uint32_t, int32_t> prices;
  for (const tables::ShopList& row : call.tables.shopItemTable().records_ShopList) {
    if (IsDiamondPack(row)) prices[row.shopId] = DiamondPriceOf(call, row);
  }
  return prices;
}

SC_NFT_INFO WalletInfo(Call& call) {
  const Wallet& wallet = call.account.wallet;
  SC_NFT_INFO info{{NFTErrorCode::Success}};
  info.linkedWallet = wallet.isLinked;
  info.diamond = wallet.diamonds;
  info.stone = wallet.stones;
  info.maxPlayCount = kPlaysADay;
  for (const WalletBadge& badge : wallet.badges) {
    info.nftInfos.push_back({.token_id = badge.tokenId,
                             .remain_durable = badge.durable,
                             .max_durable = badge.maxDurable,
                             .play_games = badge.playsToday,
                             .multiple = badge.packCount,
                             .grade = badge.grade});
  }
  info.productInfos = PricesOf(call);
  info.stoneSmeltingInfo = kSmeltingTerms;
  return info;
}

// Token 0 takes the badge off.
SC_NFT_EQUIP_NFTBADGE WearBadge(Call& call, const CS_NFT_EQUIP_NFTBADGE& request) {
  Wallet& wallet = call.account.wallet;
  const bool isHeld =
      std::ranges::any_of(wallet.badges, [&](const WalletBadge& badge) { return badge.tokenId == request.nftTokenID; });
  if (!wallet.isLinked || (request.nftTokenID != 0 && !isHeld)) return {{NFTErrorCode::HaveNotNFTBadge}};
  wallet.wornBadge = request.nftTokenID;
  return {{NFTErrorCode::Success}};
}

// The client names the stones and the ratio that it showed, so that a change of terms is refused with the new ones.
SC_NFT_STONESMELTING SmeltStones(Call& call, const CS_NFT_STONESMELTING& request) {
  Wallet& wallet = call.account.wallet;
  const auto refuse = [](WalletError error) {
    SC_NFT_STONESMELTING reply{{NFTErrorCode::Error, error}};
    reply.stoneSmeltingInfo = kSmeltingTerms;
    return reply;
  };
  if (!wallet.isLinked) return refuse(kNotLinked);
  if (request.ratio != kSmeltingTerms.ratio) return refuse(kSmeltingChanged);
  if (request.stoneAmount != wallet.stones || wallet.stones < kSmeltingTerms.min_stone_amount) {
    return refuse(kTooFewStones);
  }
  wallet.diamonds += static_cast<double>(wallet.stones) / kSmeltingTerms.ratio;
  wallet.stones = 0;
  SC_NFT_STONESMELTING reply{{NFTErrorCode::Success}};
  reply.dia = wallet.diamonds;
  reply.stone = wallet.stones;
  return reply;
}

SC_NFT_AUTHOTP LinkWallet(Call& call) {
  Wallet& wallet = call.account.wallet;
  if (!wallet.isLinked) wallet = NewWallet();

  std::string code;
  for (int32_t digit = 0; digit < kCodeDigits; ++digit)
    code += static_cast<char>('0' + DrawBetween(call.world.random, 0, 9));
  SC_NFT_AUTHOTP reply{{NFTErrorCode::Success}};
  reply.otp = code;
  return reply;
}

SC_NFT_PURCHASEGEM Failure(const Call& call, WalletError error) {
  SC_NFT_PURCHASEGEM reply{{NFTErrorCode::Error, error}};
  reply.productInfos = PricesOf(call);
  return reply;
}

SC_NFT_PURCHASEGEM BuyGemsForDiamonds(Call& call, const CS_NFT_PURCHASEGEM& request) {
  RenewShops(call);
  const tables::ShopList& row = ShopRowOf(call, request.shopID);
  Require(IsDiamondPack(row), "That entry is not sold for DIA.");
  Wallet& wallet = call.account.wallet;
  const int32_t price = DiamondPriceOf(call, row);
  if (!wallet.isLinked) return Failure(call, kNotLinked);
  if (request.diaAmount != price) return Failure(call, kPriceChanged);
  if (wallet.diamonds < price) return Failure(call, kTooFewDiamonds);
  if (row.buyLimit != 0 && PurchasesOf(call, row) >= row.buyLimit) return Failure(call, kBoughtOut);

  wallet.diamonds -= price;
  CountPurchase(call, row);
  const REWARD_ITEM gems = Give(call, row.buyItem, row.buyCount);
  SC_NFT_PURCHASEGEM reply{{NFTErrorCode::Success}};
  reply.dia = wallet.diamonds;
  reply.itemID = static_cast<int32_t>(gems.itemId);
  reply.amount = gems.stack;
  return reply;
}

}  // namespace

void Operations::AddWallet() {
  On(op::RequestNFTInfo, WalletInfo);
  OnceOn(op::RequestAuthOTP, LinkWallet);
  OnceOn(op::RequestNFTPurchaseGem, BuyGemsForDiamonds);
  On(op::RequestEquipNFTBadge, WearBadge);
  OnceOn(op::RequestNFTStoneSmelting, SmeltStones);
}

}  // namespace orvane::server
