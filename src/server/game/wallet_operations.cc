#include <string>

#include "server/draws.h"
#include "server/game/shop_rules.h"

// The blockchain edition's wallet, as a stand-in for its service: asking for a code links the wallet at once, as if
// the player had typed the code into the wallet's app, and a wallet linked for the first time holds some DIA. The price
// of a gem pack in DIA moves from day to day, as an exchange rate would, so that a price shown yesterday is refused
// today with the new one.

namespace orvane::server {

using namespace protocol;

namespace {

constexpr double kDiamondsOfANewWallet = 100;
constexpr int32_t kCodeDigits = 6;
constexpr int32_t kPercent = 100;
// The day's price is the pack's own price raised by 0, 10 or 20 percent.
constexpr int32_t kRateStep = 10;
constexpr int32_t kRateDays = 3;

// The wallet's error numbers, whose texts the client has.
enum WalletError : int32_t {
  kPriceChanged = 1001,
  kTooFewDiamonds = 1002,
  kNotLinked = 1003,
  kBoughtOut = 1004,
};

bool IsDiamondPack(const tables::ShopList& row) {
  return row.shopType == ShopItems::ShopType::Gem && row.payType == ShopItems::PayType::DIA;
}

int32_t DiamondPriceOf(const Call& call, const tables::ShopList& row) {
  const int64_t day = call.now.ticks / kTicksPerDay;
  const auto rate = static_cast<int32_t>(kPercent + day % kRateDays * kRateStep);
  return ToInt<int32_t>(row.price) * rate / kPercent;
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
  info.productInfos = PricesOf(call);
  return info;
}

SC_NFT_AUTHOTP LinkWallet(Call& call) {
  Wallet& wallet = call.account.wallet;
  if (!wallet.isLinked) wallet = {.isLinked = true, .diamonds = kDiamondsOfANewWallet};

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
}

}  // namespace orvane::server
