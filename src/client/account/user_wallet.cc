/*
 * Mirrors the wallet's balances, prices and badges, and shows the player what is pending when the
 * lobby asks. An info reply rebuilds the whole state and drops a pending mining result. A mining
 * result is stored first, updates its badge on success, and leaves the diamond balance alone until
 * the result is shown. The lobby routine then takes over the new balance and plays the gain, or
 * shows the error text.
 */
#include "client/account/user_wallet.h"

#include "client/account/lobby_hooks.h"
#include "client/account/reply_lists.h"
#include "client/assets/client_tables.h"
#include "client/dialogs/message_dialog.h"
#include "client/theme/texts.h"
#include "tables/const_data_table.h"

namespace orvane::inline client {

namespace {

/// Ends when the box has gone, in whatever way.
Routine ShowWalletMessage(std::string title) {
  const Ref<MessageDialog> box = MessageDialog::DoModal(title, "");
  // The reference turns false once the dialog is destroyed, so the caller resumes whichever way it
  // was closed.
  co_await Until([&] { return !box; });
}

}  // namespace

void UserWallet::ApplyProtocol(const protocol::SC_NFT_INFO& reply) {
  IsLinked = reply.linkedWallet;
  Diamond = reply.diamond;
  Stone = reply.stone;
  RandomBonusDiamond = reply.randomPlayMaxBonus;
  diamondShopPrices = reply.productInfos;
  DiamondExchangeInfo = reply.stoneSmeltingInfo;
  // Tests whether a value is present, not whether it is true. The first reply decides, and later
  // ones cannot bring the notice back.
  if (!m_isRestrictedCountry) m_isRestrictedCountry = reply.locationBlock;

  // New badge objects are made for each reply, so a pointer obtained earlier no longer receives
  // updates.
  m_userNFTBadges.clear();
  for (const protocol::NFT_INFO& badge : reply.nftInfos) {
    m_userNFTBadges.push_back(std::make_shared<UserNFTBadge>(UserNFTBadge{
        .TokenID = badge.token_id,
        .PackCount = badge.multiple,
        .NftitemInfo = Tables().constDataTable().GetNftitemInfo(badge.grade),
        .DayDurable = badge.play_games,
        .MaxDayDurable = reply.maxPlayCount,
        .Durable = badge.remain_durable,
        .MaxDurable = badge.max_durable,
    }));
  }
  // The balance above is already the server's, so the pending result is dropped without taking its
  // total.
  RefreshComplete(false);
}

void UserWallet::ApplyProtocol(const protocol::SC_NFT_MININGRESULT& result) {
  // Kept even on failure or for an unknown badge, because the lobby message needs the error too.
  NFTMiningResult = result;
  const UserNFTBadgePtr badge = GetUserNFTBadgeByTokenID(result.token_id);
  if (result.errorCode != protocol::NFTErrorCode::Success || !badge) return;
  badge->DayDurable = result.play_games;
  badge->MaxDayDurable = result.limit_games;
  badge->Durable = result.remain_durable;
  badge->MaxDurable = result.max_durable;
}

void UserWallet::RefreshComplete(bool isRefreshDiamond) {
  // Must come before the reset, which destroys the total.
  if (NFTMiningResult && isRefreshDiamond) Diamond = NFTMiningResult->total_dia;
  NFTMiningResult.reset();
}

int32_t UserWallet::GetUserNFTBadgeCount() const { return Count(m_userNFTBadges); }

UserNFTBadgePtr UserWallet::GetUserNFTBadge(int32_t index) const { return ValueAt(m_userNFTBadges, index); }

UserNFTBadgePtr UserWallet::GetUserNFTBadgeByTokenID(int32_t tokenID) const {
  return FindRecord(m_userNFTBadges, &UserNFTBadge::TokenID, tokenID);
}

UserNFTBadgePtr UserWallet::GetEquipUserNFTBadge() const {
  // 0 means that no badge is worn.
  return EquipTokenID == 0 ? nullptr : GetUserNFTBadgeByTokenID(EquipTokenID);
}

int32_t UserWallet::GetDiamondShopPrice(uint32_t shopID) const { return ValueOr(diamondShopPrices, shopID, -1); }

std::string UserWallet::GetDiamondText(double amount) { return ToText(amount, "0.00"); }

Routine UserWallet::ShowLobbyMessage() {
  // The result comes first and the country notice waits until it has finished. A country flag not
  // yet received counts as unrestricted.
  if (NFTMiningResult) co_await ShowMiningResult();
  if (m_isRestrictedCountry.value_or(false)) co_await ShowRestrictedCountry();
}

Routine UserWallet::ShowMiningResult() {
  // A copy is needed: `RefreshComplete` empties the optional, while the error is still read
  // afterwards. The caller must have checked that a result is pending.
  const protocol::SC_NFT_MININGRESULT result = *NFTMiningResult;
  const bool mined = result.errorCode == protocol::NFTErrorCode::Success;
  // Taken before the refresh overwrites `Diamond`, so the animation knows where to start.
  const double before = Diamond;
  RefreshComplete(mined);
  if (mined) {
    co_await LobbyHooks::Instance().ShowDiamondGain(before, Diamond);
  } else {
    co_await ShowWalletMessage(Tables().GetNFTErrorText(result.error));
  }
}

Routine UserWallet::ShowRestrictedCountry() {
  co_await ShowWalletMessage(Etc("NftUnavailabilityNotice"));
  // Set to false rather than emptied, so that a later info reply does not fill it again and repeat
  // the notice.
  m_isRestrictedCountry = false;
}

}  // namespace orvane::inline client
