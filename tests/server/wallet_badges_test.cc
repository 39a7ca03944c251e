/*
 * Takes one guest account through linking a wallet, wearing a badge and smelting stones, all over
 * its game link. The steps build on each other: the first request needs an account without a
 * wallet, and the smelting uses the balances read after linking.
 */
#include <gmock/gmock.h>

#include "protocol/operations/numbering.h"
#include "server/support/test_world.h"

namespace orvane::test {
namespace {

using namespace protocol;

TEST(WalletBadges, ALinkedWalletWearsOnlyItsOwnBadgesAndSmeltsAllItsStonesOnce) {
  TestWorld world;
  TestLink& game = *world.AddPlayer().game;
  EXPECT_EQ(game.Ask(op::RequestEquipNFTBadge, {1001}).errorCode, NFTErrorCode::HaveNotNFTBadge) << "no wallet yet";
  game.Ask(op::RequestAuthOTP);
  const SC_NFT_INFO wallet = game.Ask(op::RequestNFTInfo);
  ASSERT_EQ(wallet.nftInfos.size(), 3u);
  EXPECT_EQ(wallet.stone, 1500);
  EXPECT_EQ(std::tuple(wallet.stoneSmeltingInfo.min_stone_amount, wallet.stoneSmeltingInfo.ratio),
            std::tuple(1000, 100));

  // Taken from the wallet's own list, unlike the 4242 below, which has to be refused and leave no
  // badge equipped.
  const int32_t token = wallet.nftInfos[1].token_id;
  EXPECT_EQ(game.Ask(op::RequestEquipNFTBadge, {4242}).errorCode, NFTErrorCode::HaveNotNFTBadge);
  EXPECT_EQ(game.Ask(op::GetPlayerInfo).equippedNFTBadgeTokenID, 0);
  EXPECT_EQ(game.Ask(op::RequestEquipNFTBadge, {token}).errorCode, NFTErrorCode::Success);
  EXPECT_EQ(game.Ask(op::GetPlayerInfo).equippedNFTBadgeTokenID, token);
  // Token 0 takes the badge off, which counts as a success.
  EXPECT_EQ(game.Ask(op::RequestEquipNFTBadge, {0}).errorCode, NFTErrorCode::Success);
  EXPECT_EQ(game.Ask(op::GetPlayerInfo).equippedNFTBadgeTokenID, 0);

  // Terms that the client no longer has are answered with the current ones, and change nothing.
  const SC_NFT_STONESMELTING stale = game.Ask(op::RequestNFTStoneSmelting, {wallet.stone, 50});
  // The amount is right and the ratio of 50 is not, so the refusal is due to the ratio.
  EXPECT_EQ(stale.errorCode, NFTErrorCode::Error);
  EXPECT_EQ(stale.stoneSmeltingInfo.ratio, 100);
  const SC_NFT_STONESMELTING smelted = game.Ask(op::RequestNFTStoneSmelting, {wallet.stone, 100});
  ASSERT_EQ(smelted.errorCode, NFTErrorCode::Success);
  // 1500 stones at 100 to a diamond make 15.
  EXPECT_DOUBLE_EQ(smelted.dia, wallet.diamond + 15);
  EXPECT_EQ(smelted.stone, 0);
  EXPECT_EQ(game.Ask(op::RequestNFTStoneSmelting, {0, 100}).errorCode, NFTErrorCode::Error) << "below the least";
  // Asked for anew, to show that the balance was stored and that the refused repeat paid nothing.
  EXPECT_DOUBLE_EQ(game.Ask(op::RequestNFTInfo).diamond, wallet.diamond + 15);
}

}  // namespace
}  // namespace orvane::test
