#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/ordered_map.h"
#include "core/tracked.h"
#include "engine/scene/routine.h"
#include "protocol/records/wallet.h"

namespace orvane::tables {
struct NftitemInfo;
}  // namespace orvane::tables

namespace orvane::inline client {

/// A badge, which mines diamonds in matches while it is worn.
struct UserNFTBadge {
  int32_t TokenID = 0;
  int32_t PackCount = 0;
  const tables::NftitemInfo* NftitemInfo = nullptr;
  int32_t DayDurable = 0;  // The plays left today.
  int32_t MaxDayDurable = 0;
  int32_t Durable = 0;
  int32_t MaxDurable = 0;

  bool CanMining() const { return DayDurable > 0 && Durable > 0; }
  bool IsPacked() const { return PackCount > 1; }
};
using UserNFTBadgePtr = std::shared_ptr<UserNFTBadge>;

/// The wallet of the blockchain edition: badges, diamonds, stones and their prices.
class UserWallet : public Tracked {
 public:
  bool IsLinked = false;
  int32_t EquipTokenID = 0;
  double Diamond = 0;
  int32_t Stone = 0;
  int32_t RandomBonusDiamond = 0;
  protocol::STONE_SMELTING_INFO DiamondExchangeInfo;
  OrderedMap<uint32_t, int32_t> diamondShopPrices;
  /// The last result, until the player has seen it.
  std::optional<protocol::SC_NFT_MININGRESULT> NFTMiningResult;

  void ApplyProtocol(const protocol::SC_NFT_INFO& reply);
  void ApplyProtocol(const protocol::SC_NFT_MININGRESULT& result);
  /// Drops the pending mining result, after taking its balance if asked to.
  void RefreshComplete(bool isRefreshDiamond);

  int32_t GetUserNFTBadgeCount() const;
  UserNFTBadgePtr GetUserNFTBadge(int32_t index) const;
  UserNFTBadgePtr GetUserNFTBadgeByTokenID(int32_t tokenID) const;
  UserNFTBadgePtr GetEquipUserNFTBadge() const;
  /// -1 for a product that diamonds do not buy.
  int32_t GetDiamondShopPrice(uint32_t shopID) const;
  bool CanExchangeStone() const { return Stone >= DiamondExchangeInfo.min_stone_amount; }
  static std::string GetDiamondText(double amount);

  /// Shows the pending mining result and, once, that the wallet is unavailable in this country.
  Routine ShowLobbyMessage();

 private:
  Routine ShowMiningResult();
  Routine ShowRestrictedCountry();

  std::vector<UserNFTBadgePtr> m_userNFTBadges;
  std::optional<bool> m_isRestrictedCountry;
};

}  // namespace orvane::inline client
